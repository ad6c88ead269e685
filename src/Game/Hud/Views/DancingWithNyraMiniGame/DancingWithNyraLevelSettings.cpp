/*
 * Turns a level number into its settings, and those into the list of arrows parsed from a JSON
 * file. Failures are logged here and come back as null or an empty optional, so a malformed level
 * file does not throw ContentError at the caller.
 */
#include "Game/Hud/Views/DancingWithNyraMiniGame/DancingWithNyraLevelSettings.h"

#include "Engine/Core/Log.h"

namespace Orvane::Hud::Views {

using namespace Engine;

namespace {

/// Unlike other authored data, a level file may hold members that mean nothing to the game.
LevelSequence ReadLevel(const FieldValue& file) {
    std::vector<FallingArrowState> sequence;
    std::optional<FieldValue> entries;
    // A file without "sequence" gives an empty level, not an error.
    if (Fields({file}).Optional("sequence", entries)) {
        for (const FieldValue& entry : entries->Items()) {
            // The entry is added before it is read, so a member it lacks keeps the default of
            // FallingArrowState.
            FallingArrowState& arrow = sequence.emplace_back();
            Fields fields({entry});
            fields.Optional("ArrowDirection", arrow.arrowDirection);
            fields.Optional("DelayUntilNext", arrow.delayUntilNext);
            fields.Optional("FallingLineNumber", arrow.fallingLineNumber);
        }
    }
    return {std::move(sequence)};
}

}  // namespace

void DancingWithNyraLevelSettings::LevelSettings::Describe(Fields& fields) {
    fields.Optional("clip", _clip);
    fields.Required("levelInResourcesPath", _levelInResourcesPath);
    fields.Optional("fallingArrowTime", _fallingArrowTime, 0.01f);
    fields.Optional("fallingEase", _fallingEase);
}

std::optional<LevelSequence> DancingWithNyraLevelSettings::LevelSettings::GetLevelSequence(const Assets& assets) const {
    const std::string path = _levelInResourcesPath + ".json";
    if (!assets.Exists(path)) {
        Log::Error("Level file not found: {}", _levelInResourcesPath);
        return std::nullopt;
    }
    try {
        const std::string place = "assets/" + path;
        const Data data = Data::Parse(assets.Read(path), place);
        // Reading the entries stays inside the try block, so a ContentError from them is handled
        // like one from the parser.
        return ReadLevel(FieldValue(data, place, {}));
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

auto DancingWithNyraLevelSettings::GetLevelSettingsByLevelNumber(int levelNumber) const -> const LevelSettings* {
    if (_levelSettings.empty()) {
        Log::Error("<color=white>Level settigns in empty!</color>");
        return nullptr;
    }
    if (levelNumber < 1 || levelNumber > std::ssize(_levelSettings)) {
        Log::Error("<color=white>Not founded level settings with level number: {}!</color>", levelNumber);
        return nullptr;
    }
    // With four levels, 1 to 4 pass the check and level 4 is element 3. The pointer goes into the
    // vector, so it holds only while the list is left unchanged.
    return &_levelSettings[levelNumber - 1];
}

}  // namespace Orvane::Hud::Views
