#pragma once

#include "Game/Common/ObjectPool.h"
#include "Game/Hud/Views/DancingWithNyraMiniGame/DancingWithNyraMiniGameView.h"

#include <map>

namespace Orvane::Hud::Views {

/// Runs a level of the dance: it sends the arrows off in the level's rhythm and takes them back.
class DancingWithNyraPresenter {
public:
    using Lane = DancingWithNyraMiniGameView::CurrentArrowStates;

    /// The view owns the presenter, the level list and the lanes.
    DancingWithNyraPresenter(const DancingWithNyraLevelSettings& levelSettings, DancingWithNyraMiniGameView& view,
                             Engine::SceneObject& container, std::span<const Lane> lanes, int startArrowsInPool);

    /// In the order in which they appeared.
    const std::vector<Engine::Ref<Arrow>>& ArrowsInScene() const { return _arrowsInScene; }
    /// Being played or last played; 0 before the first.
    int CurrentLevelNumber() const { return _currentLevelNumber; }
    bool IsLevelRunning() const { return _levelSequenceIsPlaying || !_arrowsInScene.empty(); }

    /// A level that cannot be read does not start, and one without entries has ended by the time this returns.
    void StartGenerateArrowInLevel(int levelNumber);
    /// Ends the running level at once, unrated: no arrow of it lands or is hit afterwards.
    void StopLevel();
    /// Takes an arrow out of play, back into the pool that it came from.
    void AddArrowInPool(Arrow& arrow);

private:
    using LevelSettings = DancingWithNyraLevelSettings::LevelSettings;

    Engine::Routine PlayGenerateArrowsSequence(int levelNumber);
    void SpawnArrow(const FallingArrowState& entry, const LevelSettings& level);
    void EndLevelIfOver();

    const DancingWithNyraLevelSettings& _dancingWithNyraLevelSettings;
    DancingWithNyraMiniGameView& _dancingWithNyraView;
    std::span<const Lane> _currentArrowStates;
    std::vector<Common::ObjectPool<Arrow>> _arrowsPool;  ///< One for each lane, of the arrows of its direction.
    /// Of each arrow that has been in play: an arrow may fall in a lane other than its direction's.
    std::map<const Arrow*, std::size_t> _poolOfArrow;
    std::vector<Engine::Ref<Arrow>> _arrowsInScene;
    Engine::RoutineHandle _generateRoutine;
    int _currentLevelNumber = 0;
    bool _levelSequenceIsPlaying = false;
};

}  // namespace Orvane::Hud::Views
