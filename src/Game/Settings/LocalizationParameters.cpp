/*
 * Turns a table and a key into text in a given language, with optional voice clips. Describe
 * checks the key and counts the clips, LoadAllSounds fetches them for each locale, and
 * PlayOneShotReplica plays one by index. Loading has to come before playing, and a missing load
 * leaves a warning instead of a sound.
 */
#include "Game/Settings/LocalizationParameters.h"

#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"

namespace Orvane::Settings {

using namespace Engine;

void LocalizationParameters::Describe(Fields& fields) {
    std::string voices;
    fields.Required("table", _tableName);
    fields.Required("key", _key);
    fields.Optional("voices", voices);
    fields.Finish();

    // The world, and so the localisation, is reached through the object whose data this is.
    SceneObject* owner = fields.GetContext().object;
    if (!owner) {
        fields.Fail("a localised text can only be authored in a scene or a template");
    }
    _localization = &owner->GetWorld().Service<Localization>();
    if (!_localization->HasString(_tableName, _key)) {
        fields.Fail(fmt::format(R"(no string "{}" in the table "{}")", _key, _tableName));
    }
    if (voices.empty()) {
        return;
    }
    // With the key "intro" this gives "intro.0", then "intro.1" once the first clip is stored. The
    // search stops at the first gap, so "intro.3" goes unnoticed without "intro.2".
    const auto nextKey = [this] { return fmt::format("{}.{}", _key, _soundReplicaStates.size()); };
    while (_localization->HasAsset(voices, nextKey())) {
        _soundReplicaStates.emplace_back(voices, nextKey());
    }
    if (_soundReplicaStates.empty()) {
        fields.Fail(fmt::format(R"(no voice clip "{}" in the table "{}")", nextKey(), voices));
    }
}

std::string LocalizationParameters::GetValue(const std::string& lang) const {
    // Parameters that were never described have no localization and give an empty text.
    return _localization ? _localization->GetString(_tableName, _key, lang) : "";
}

void LocalizationParameters::LoadAllSounds() {
    if (!_localization) {
        return;
    }
    if (!_sounds.empty()) {
        Log::Error("The voice clips of {} are loaded already", _key);
        return;
    }
    for (const std::string& locale : _localization->Locales()) {
        auto& clips = _sounds[locale];
        for (const SoundReplicaStates& replica : _soundReplicaStates) {
            // Clips are added in replica order, so a clip's index is the same in each locale.
            clips.push_back(
                _localization->GetAsset<AudioClip>(replica.TableNameWithSounds(), replica.KeyForSound(), locale));
        }
    }
}

void LocalizationParameters::PlayOneShotReplica(AudioSource& audioSource, const std::string& lang,
                                                const Component& owner, int soundIndex) const {
    // With two clips, 0 and 1 pass, while -1 and 2 play nothing.
    if (soundIndex < 0 || soundIndex >= std::ssize(_soundReplicaStates)) {
        return;
    }
    const auto clips = _sounds.find(lang);
    if (clips == _sounds.end()) {
        Log::Warning(
            "<color=white>Sound not founded in dictionary by lang: {} in {}\nMore likely here not loaded</color>", lang,
            owner.Object().Path());
        return;
    }
    const auto& clip = clips->second.at(static_cast<std::size_t>(soundIndex));
    if (audioSource.Object().IsActive()) {
        audioSource.PlayOneShot(clip);
    } else {
        audioSource.PlayDetached(clip);
    }
}

}  // namespace Orvane::Settings
