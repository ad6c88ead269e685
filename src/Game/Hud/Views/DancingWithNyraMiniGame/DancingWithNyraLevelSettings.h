#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Ease.h"
#include "Game/Hud/Views/DancingWithNyraMiniGame/LevelSequence.h"

namespace Orvane::Hud::Views {

/// The dance's list of levels.
class DancingWithNyraLevelSettings {
public:
    class LevelSettings {
    public:
        void Describe(Engine::Fields& fields);

        const std::shared_ptr<const Engine::AudioClip>& Clip() const { return _clip; }
        float FallingArrowTime() const { return _fallingArrowTime; }
        Engine::Ease FallingEase() const { return _fallingEase; }

        /// Reads the level file anew. Logs an error, and gives nothing, when it is missing or malformed.
        std::optional<LevelSequence> GetLevelSequence(const Engine::Assets& assets) const;

    private:
        std::shared_ptr<const Engine::AudioClip> _clip;
        std::string _levelInResourcesPath;  ///< Without ".json".
        /// Seconds for the whole fall. The songs expect an arrow to cross its button 1.5 s into it.
        float _fallingArrowTime = 1.0f;
        Engine::Ease _fallingEase = Engine::Ease::Linear;
    };

    void Describe(Engine::Fields& fields) { fields.Optional("levelSettings", _levelSettings); }

    /// Levels count from 1. Logs an error, and gives null, when there is no such level.
    const LevelSettings* GetLevelSettingsByLevelNumber(int levelNumber) const;

private:
    std::vector<LevelSettings> _levelSettings;
};

}  // namespace Orvane::Hud::Views
