/*
 * Animates two blend shapes, height and width, in step with printed text. A printed message
 * arrives through the subscription: one with her tag starts a routine that walks through its
 * characters, and any other stops it. The routine opens and closes the mouth for each character
 * found in the vowel table. The talking sound is switched on when a line starts and off by
 * ResetMouth, which every way of ending a line goes through.
 */
#include "Game/Nyra/NyraMouthOpener.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Utf8.h"

#include <algorithm>

namespace Orvane::Nyra {

using namespace Engine;

namespace {

/// How far each character opens and widens the mouth, as fractions of the authored ranges.
const std::map<char32_t, Vec2> VowelParams{
    {U'а', {0.85f, 0.30f}}, {U'о', {0.80f, 0.20f}},  {U'у', {0.70f, 0.15f}},  {U'и', {0.60f, 0.80f}},
    {U'ы', {0.65f, 0.75f}}, {U'э', {0.65f, 0.60f}},  {U'е', {0.70f, 0.55f}},  {U'ё', {0.82f, 0.25f}},
    {U'ю', {0.75f, 0.35f}}, {U'я', {0.80f, 0.40f}},  {U'a', {0.85f, 0.35f}},  {U'e', {0.70f, 0.60f}},
    {U'i', {0.60f, 0.85f}}, {U'o', {0.80f, 0.25f}},  {U'u', {0.75f, 0.20f}},  {U'y', {0.55f, 0.75f}},
    {U' ', {0.20f, 1.50f}}, {U'\n', {0.10f, 0.10f}}, {U'\t', {0.10f, 0.10f}},
};

// Lower case is needed because the vowel table has no capitals. Digits and punctuation are
// dropped, so "Hi, Anna!" becomes "hi anna", seven characters.
std::u32string LettersAndBlanks(const std::string& message) {
    std::u32string clean = Utf8::Decode(message);
    std::ranges::transform(clean, clean.begin(), Utf8::ToLower);
    std::erase_if(clean, [](char32_t c) { return !Utf8::IsLetter(c) && !Utf8::IsWhiteSpace(c); });
    return clean;
}

}  // namespace

void NyraMouthOpener::Describe(Fields& fields) {
    fields.Required("meshRenderer", _meshRenderer);
    fields.Required("bgSound", _bgSound);
    fields.Optional("heightBlendShapeName", _heightBlendShapeName);
    fields.Optional("widthBlendShapeName", _widthBlendShapeName);
    fields.Optional("animationSpeed", _animationSpeed, 0.1f, 5.0f);
    fields.Optional("randomness", _randomness, 0.0f, 1.0f);
    fields.Optional("minOpenHeight", _minOpenHeight, 0.0f, 100.0f);
    fields.Optional("maxOpenHeight", _maxOpenHeight, 0.0f, 100.0f);
    fields.Optional("minOpenWidth", _minOpenWidth, 0.0f, 100.0f);
    fields.Optional("maxOpenWidth", _maxOpenWidth, 0.0f, 100.0f);
    fields.Optional("closeSpeedMultiplier", _closeSpeedMultiplier);
}

void NyraMouthOpener::Awake() {
    _heightBlendIndex = _meshRenderer->BlendShapeIndex(_heightBlendShapeName);
    _widthBlendIndex = _meshRenderer->BlendShapeIndex(_widthBlendShapeName);
}

// Goes straight to StopMouth, because StopOpening does nothing while the object is inactive.
void NyraMouthOpener::OnDisable() { StopMouth(); }

void NyraMouthOpener::Initialize(Common::TextPrintingContainer* container) {
    if (!container) {
        Log::Warning("_printingContainer is empty!");
        return;
    }
    _messagePrinted = container->MessagePrinted.Subscribe(this, &NyraMouthOpener::OnMessagePrinted);
}

void NyraMouthOpener::StartOpening(const std::string& message, float duration) {
    if (Object().IsActive()) {
        // Ends the line before, so that two routines never fight over the weights. It also
        // switches the sound off, which is why the sound is switched on only afterwards.
        StopOpening();
        _bgSound->SetActive(true);
        _mouthRoutine = StartRoutine(AnimateMouth(message, duration));
    }
}

void NyraMouthOpener::StopOpening() {
    if (Object().IsActive()) {
        StopMouth();
    }
}

void NyraMouthOpener::StopMouth() {
    _mouthRoutine.Stop();
    ResetMouth();
}

void NyraMouthOpener::OnMessagePrinted(const Common::PrintingMessage& message) {
    if (message.tagName == Common::PrintingMessage::NyraTag) {
        StartOpening(message.text, message.duration);
    } else {
        StopOpening();
    }
}

Routine NyraMouthOpener::AnimateMouth(std::string message, float totalDuration) {
    // A duration of zero or less gives an empty text: the loop is skipped and the mouth and sound
    // are reset at once.
    const std::u32string clean = totalDuration > 0.0f ? LettersAndBlanks(message) : U"";
    for (const char32_t character : clean) {
        const auto vowel = VowelParams.find(character);
        if (vowel == VowelParams.end()) {
            continue;
        }
        const float variation = 1.0f + Service<Random>().Range(-_randomness, _randomness);
        const float speed = _animationSpeed * variation;
        // Consonants are skipped but still count in the size. For 20 characters in 2 seconds, with
        // a variation of 1, this is 2 / 20 * 0.7 = 0.07; at the default speed of 1.5 the opening
        // takes about 0.047 seconds.
        const float duration = totalDuration / static_cast<float>(clean.size()) * 0.7f * variation;
        // With the default ranges, 'o' at (0.80, 0.25) opens to a height of 15 + 0.80 * 55 = 59
        // and a width of 10 + 0.25 * 40 = 20.
        const Vec2 open(Lerp(_minOpenHeight, _maxOpenHeight, vowel->second.x),
                        Lerp(_minOpenWidth, _maxOpenWidth, vowel->second.y));
        co_await AnimateShape(open, duration, speed);
        co_await AnimateShape(Vec2(0.0f), duration * 0.5f * _closeSpeedMultiplier, _closeSpeedMultiplier * speed);
    }
    ResetMouth();
}

Routine NyraMouthOpener::AnimateShape(Vec2 target, float duration, float speed) {
    if (_heightBlendIndex < 0 || _widthBlendIndex < 0) {
        co_return;
    }
    // Starting from the present weights lets each movement continue from the one before without a
    // jump.
    const Vec2 start(_meshRenderer->BlendShapeWeight(_heightBlendIndex),
                     _meshRenderer->BlendShapeWeight(_widthBlendIndex));
    for (float timer = 0.0f; timer < duration;) {
        // Advanced before the weights are set, so the last pass is worked out at a ratio of at
        // least 1 and not just short of the target. A duration of zero skips the loop, and with it
        // the division.
        timer += Time().Delta() * speed;
        SetWeights(Lerp(start, target, SmoothStep(timer / duration)));
        co_await NextFrame();
    }
}

void NyraMouthOpener::SetWeights(Vec2 weights) const {
    _meshRenderer->SetBlendShapeWeight(_heightBlendIndex, weights.x);
    _meshRenderer->SetBlendShapeWeight(_widthBlendIndex, weights.y);
}

void NyraMouthOpener::ResetMouth() const {
    _bgSound->SetActive(false);
    SetWeights(Vec2(0.0f));
}

}  // namespace Orvane::Nyra
