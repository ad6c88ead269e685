#include "Game/Nyra/ClickHint.h"

#include "Engine/Core/Gizmos.h"
#include "Game/Common/TweenExtensions.h"
#include "Game/Settings/LocalizedLabels.h"

namespace Orvane::Nyra {

using namespace Engine;

namespace {

/// From an empty sign to a full one, or back; a tween from a size between takes its share of it.
constexpr float ScaleDuration = 0.2f;

}  // namespace

void ClickHint::Describe(Fields& fields) {
    fields.Required("fromPoint", _fromPoint);
    fields.Required("toPoint", _toPoint);
    fields.Required("duration", _duration);
    fields.Required("animationTransform", _animationTransform);
    fields.Required("radius", _radius);
    fields.Required("yOffset", _yOffset);
}

void ClickHint::Initialize(Settings::SettingsModel& settings, Character::CharacterFactory& characterFactory,
                           WorldInteractions::InteractionService& interactionService,
                           const Settings::LanguageFontsStorage& languageFontsStorage) {
    _characterFactory = characterFactory;
    Settings::InitializeLabels(Object(), settings, languageFontsStorage);
    _interactionStarted = interactionService.InteractionStarted.Subscribe(this, &ClickHint::Hide);
}

void ClickHint::OnEnable() {
    _motionHandle = Tween(_fromPoint, _toPoint, _duration)
                        .WithEase(Ease::InOutSine)
                        .WithLoops(Forever, LoopType::Yoyo)
                        .Bind(_animationTransform, &SceneObject::SetLocalPosition);
}

void ClickHint::Update() {
    if (!_characterFactory || !_characterFactory->Character() || !Object().Parent()) {
        return;
    }
    const auto& player = *_characterFactory->Character();
    const Vec3 anchor = Object().Parent()->Position();
    const Vec3 offset = Flat(player.Object().Position() - anchor);
    const Vec3 direction = LengthSquared(offset) > 0.001f ? glm::normalize(offset) : WorldForward;
    Object().SetPosition(anchor + direction * _radius + WorldUp * _yOffset);
    Object().LookAt(player.FirstPersonCamera().Object().Position());
}

void ClickHint::DrawGizmos(Gizmos& gizmos) const {
    const Vec3 center = (Object().Parent() ? *Object().Parent() : Object()).Position() + WorldUp * _yOffset;
    gizmos.Circle(center, WorldUp, _radius, Gizmos::Green);
    gizmos.Line(center, Object().Position(), Gizmos::Green);

    const Vec3 from = Object().TransformPoint(_fromPoint);
    const Vec3 to = Object().TransformPoint(_toPoint);
    gizmos.WireSphere(from, 0.05f, Gizmos::Cyan);
    gizmos.WireSphere(to, 0.05f, Gizmos::Cyan);
    gizmos.Line(from, to, Gizmos::Cyan);
    // Dashes of 5 cm every 20 cm, which show the length of the bob at a glance.
    const float length = glm::distance(from, to);
    for (int dash = 0; static_cast<float>(dash) * 0.2f < length; ++dash) {
        const float along = static_cast<float>(dash) * 0.2f;
        gizmos.Line(glm::mix(from, to, along / length), glm::mix(from, to, std::min(along + 0.05f, length) / length),
                    {0.0f, 1.0f, 1.0f, 0.5f});
    }
    gizmos.WireSphere(_animationTransform->Position(), 0.075f, Gizmos::Yellow);
}

void ClickHint::Show() {
    if (!Object().IsActiveSelf()) {
        Object().SetLocalScale(Zero);
        Object().SetActive(true);
    }
    // A hide that is still shrinking the sign would switch it off after this.
    ScaleTo(1.0f, Ease::InQuad, nullptr);
}

void ClickHint::Hide() {
    // While she is away it is switched off all the same, or it would be back with her.
    if (Object().IsActiveSelf()) {
        ScaleTo(0.0f, Ease::OutQuad, [this] { Object().SetActive(false); });
    }
}

void ClickHint::ScaleTo(float size, Ease ease, std::function<void()> onComplete) {
    _scaleHandle.Cancel();
    const Vec3 from = Object().LocalScale();
    const float duration = ScaleDuration * std::abs(size - from.x);
    _scaleHandle = Common::BindToLocalScale(
        Tween(from, Vec3(size), duration).WithEase(ease).OnComplete(std::move(onComplete)), Object());
}

}  // namespace Orvane::Nyra
