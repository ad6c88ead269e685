#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Localization/Localization.h"

#include <utility>

namespace Orvane::Settings {

/// Where the voice clip of one line is found.
class SoundReplicaStates {
public:
    SoundReplicaStates(std::string tableNameWithSounds, std::string keyForSound)
        : _tableNameWithSounds(std::move(tableNameWithSounds)), _keyForSound(std::move(keyForSound)) {}

    const std::string& TableNameWithSounds() const { return _tableNameWithSounds; }
    const std::string& KeyForSound() const { return _keyForSound; }

private:
    std::string _tableNameWithSounds;
    std::string _keyForSound;
};

/// A localised text and, if it is spoken, a voice clip for each of its lines.
/// Authored as `{"table": "Story", "key": "Radio", "voices": "Voices"}`; the clips are then "Radio.0", "Radio.1"...
class LocalizationParameters {
public:
    void Describe(Engine::Fields& fields);

    const std::string& TableName() const { return _tableName; }
    const std::string& Key() const { return _key; }

    /// Does not depend on the selected locale. Empty when nothing was authored.
    std::string GetValue(const std::string& lang) const;
    /// The text as a format, "{0}" for the first argument. One that does not fit is logged and shown unformatted.
    template <class... Args>
    std::string Format(const std::string& lang, const Args&... args) const {
        return _localization ? _localization->FormatString(_tableName, _key, lang, args...) : "";
    }
    /// Logs the languages whose text does not fit the arguments; for a component's Validate.
    template <class... Args>
    void CheckFormat(const Args&... args) const {
        if (_localization) {
            _localization->CheckFormat(_tableName, _key, args...);
        }
    }

    /// Finds the clips in every language. Call it once, before PlayOneShotReplica.
    void LoadAllSounds();
    /// A line without a clip is silent. `owner` is named in the warning about clips that are not loaded.
    void PlayOneShotReplica(Engine::AudioSource& audioSource, const std::string& lang, const Engine::Component& owner,
                            int soundIndex) const;

private:
    const Engine::Localization* _localization = nullptr;
    std::string _tableName;
    std::string _key;
    std::vector<SoundReplicaStates> _soundReplicaStates;
    std::map<std::string, std::vector<std::shared_ptr<const Engine::AudioClip>>> _sounds;
};

}  // namespace Orvane::Settings
