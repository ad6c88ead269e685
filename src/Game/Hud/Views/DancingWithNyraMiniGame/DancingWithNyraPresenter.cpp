/*
 * Plays a level as a coroutine that spawns the file's arrows one by one, and decides when the
 * level is over. An arrow goes from its pool to _arrowsInScene and returns through AddArrowInPool,
 * while _poolOfArrow remembers which pool it came from. The end is checked both when the sequence
 * runs out and when an arrow returns, because either can come last. StopLevel ends the routine and
 * clears the scene without reporting an end to the view.
 */
#include "Game/Hud/Views/DancingWithNyraMiniGame/DancingWithNyraPresenter.h"

#include "Engine/Core/Log.h"

namespace Orvane::Hud::Views {

using namespace Engine;

DancingWithNyraPresenter::DancingWithNyraPresenter(const DancingWithNyraLevelSettings& levelSettings,
                                                   DancingWithNyraMiniGameView& view, SceneObject& container,
                                                   std::span<const Lane> lanes, int startArrowsInPool)
    : _dancingWithNyraLevelSettings(levelSettings), _dancingWithNyraView(view), _currentArrowStates(lanes) {
    // Pools are built in lane order, so a lane's index is also its pool's index. The lanes are
    // kept as a span, so the view's vector must stay in place.
    for (const Lane& lane : lanes) {
        auto& pool = _arrowsPool.emplace_back(lane.fallingArrowTemplate, container);
        while (pool.Count() < startArrowsInPool) {
            pool.InstantiateInPoolNewObject();
        }
    }
}

void DancingWithNyraPresenter::StartGenerateArrowInLevel(int levelNumber) {
    if (IsLevelRunning()) {
        Log::Warning("<color=white>Generate arrows coroutione is playing!</color>");
        return;
    }
    _generateRoutine = _dancingWithNyraView.StartRoutine(PlayGenerateArrowsSequence(levelNumber));
}

void DancingWithNyraPresenter::StopLevel() {
    _generateRoutine.Stop();
    _levelSequenceIsPlaying = false;
    // The list is emptied before the arrows are handled, and an arrow's tweens are stopped before
    // it is pooled, so no late callback returns it a second time.
    for (const Ref<Arrow>& arrow : std::exchange(_arrowsInScene, {})) {
        if (arrow) {
            arrow->Stop();
            _arrowsPool[_poolOfArrow.at(arrow.Get())].Put(*arrow);
        }
    }
}

void DancingWithNyraPresenter::AddArrowInPool(Arrow& arrow) {
    auto& pool = _arrowsPool[_poolOfArrow.at(&arrow)];
    // An arrow that is already back in its pool is ignored, so it is not put there twice.
    if (pool.PeekObject(arrow)) {
        return;
    }
    std::erase(_arrowsInScene, Ref(arrow));
    pool.Put(arrow);
    EndLevelIfOver();
}

Routine DancingWithNyraPresenter::PlayGenerateArrowsSequence(int levelNumber) {
    _currentLevelNumber = levelNumber;
    const LevelSettings* level = _dancingWithNyraLevelSettings.GetLevelSettingsByLevelNumber(levelNumber);
    const auto arrows = level ? level->GetLevelSequence(_dancingWithNyraView.Service<Assets>()) : std::nullopt;
    if (!arrows) {
        co_return;
    }
    _levelSequenceIsPlaying = true;
    for (const FallingArrowState& entry : arrows->sequence) {
        // An entry that is skipped still takes its time, so the rest stay on the beat.
        SpawnArrow(entry, *level);
        co_await Seconds(entry.delayUntilNext);
    }
    // If the last arrow lands during the final delay, its return finds the sequence still playing,
    // so the end has to be checked here too.
    _levelSequenceIsPlaying = false;
    EndLevelIfOver();
}

void DancingWithNyraPresenter::SpawnArrow(const FallingArrowState& entry, const LevelSettings& level) {
    const auto source = std::ranges::find(_currentArrowStates, entry.arrowDirection,
                                          [](const Lane& lane) { return NameOf(lane.arrowDirection); });
    if (source == _currentArrowStates.end()) {
        Log::Error("<color=white>Not founded arrow pool with direction: {}</color>", entry.arrowDirection);
        return;
    }
    if (entry.fallingLineNumber < 0 || entry.fallingLineNumber >= std::ssize(_currentArrowStates)) {
        Log::Error("<color=white>Not founded line in number: {}</color>", std::int64_t{entry.fallingLineNumber} + 1);
        return;
    }
    const auto pool = static_cast<std::size_t>(source - _currentArrowStates.begin());
    Arrow& arrow = _arrowsPool[pool].Get();
    // Recorded before the arrow starts to fall, as AddArrowInPool looks it up with at(), which
    // throws for an unknown arrow.
    _poolOfArrow[&arrow] = pool;
    arrow.Initialize(entry.fallingLineNumber + 1);
    _arrowsInScene.emplace_back(arrow);
    _dancingWithNyraView.ShowArrow(arrow, arrow.FallingLineNumber(), level.FallingArrowTime(), level.FallingEase());
}

void DancingWithNyraPresenter::EndLevelIfOver() {
    if (!IsLevelRunning()) {
        _dancingWithNyraView.EndPlayingLevel(_currentLevelNumber);
    }
}

}  // namespace Orvane::Hud::Views
