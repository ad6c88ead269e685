/*
 * Runs the dance's screens and scores a level, while the presenter decides when arrows spawn and
 * when the level is over. StartLevel clears the hit count and hands the level to the presenter,
 * which calls ShowArrow for each arrow it spawns; clicks on a lane's button then count hits. Once
 * the level is over the presenter calls EndPlayingLevel, which turns hits into stars, stores them
 * and unlocks the next level. Leaving early goes through LeaveLevel and skips the rating.
 * Initialized has to run before a level can be played, since it sets the platform and builds the
 * presenter.
 */
#include "Game/Hud/Views/DancingWithNyraMiniGame/DancingWithNyraMiniGameView.h"

#include "Game/Hud/Views/DancingWithNyraMiniGame/DancingWithNyraPresenter.h"

namespace Orvane::Hud::Views {

using namespace Engine;

namespace {

constexpr int MostStars = 3;

std::string SaveKeyOf(int levelNumber) {
    return fmt::format("{}_{}", DancingWithNyraMiniGameView::CompletedLevelSaveKey, levelNumber);
}

/// Nothing when the level has no stored value.
std::optional<int> StoredRating(const Platforms::IPlatform& platform, int levelNumber) {
    const std::string key = SaveKeyOf(levelNumber);
    if (!platform.HasKey(key)) {
        return std::nullopt;
    }
    // The range bounds what ShowStars may index: a stored 7 becomes 3, and Describe makes sure a
    // row has at least that many stars.
    return static_cast<int>(std::lrint(std::clamp(platform.GetFloat(key, 0.0f), -1.0f, float{MostStars})));
}

int CalculateStarsCountInCompletedLevel(int fallingArrowsCount, int completedArrowsCount) {
    // Integer division rounds the thresholds down. Of 25 arrows, 25 * 90 / 100 is 22, so 23 hits
    // earn three stars; 25 * 50 / 100 is 12, so 12 hits earn two.
    if (completedArrowsCount > fallingArrowsCount * 90 / 100) {
        return MostStars;
    }
    return completedArrowsCount >= fallingArrowsCount * 50 / 100 ? 2 : 1;
}

}  // namespace

void DancingWithNyraMiniGameView::CurrentArrowStates::Describe(Fields& fields) {
    fields.Required("fallingArrowTemplate", fallingArrowTemplate);
    fields.Required("currentArrowButton", currentArrowButton);
    fields.Required("arrowDirection", arrowDirection);
}

void DancingWithNyraMiniGameView::PanelForStartLevel::Describe(Fields& fields) {
    fields.Optional("startLevelNumber", startLevelNumber, 1);
    fields.Required("buttonStartMiniGame", buttonStartMiniGame);
    fields.Required("lockImage", lockImage);
    if (!fields.Optional("stars", stars) || stars.size() < MostStars) {
        fields.Fail(fmt::format("expected at least {} stars", MostStars));
    }
}

void DancingWithNyraMiniGameView::PanelForStartLevel::SetLocked(bool isLocked) const {
    lockImage->Object().SetActive(isLocked);
    buttonStartMiniGame->SetInteractable(!isLocked);
}

// Defined here because the header only forward-declares DancingWithNyraPresenter, and unique_ptr
// needs the full type to delete it.
DancingWithNyraMiniGameView::DancingWithNyraMiniGameView() = default;
DancingWithNyraMiniGameView::~DancingWithNyraMiniGameView() = default;

void DancingWithNyraMiniGameView::Describe(Fields& fields) {
    fields.Optional("offsetYForSpawnArrowsInCurrentArrow", _offsetYForSpawnArrowsInCurrentArrow, 0.0f);
    fields.Optional("offsetYForDisableArrowsInCurrentArrow", _offsetYForDisableArrowsInCurrentArrow);
    fields.Optional("offsetForClickArrowsInCurrentArrow", _offsetForClickArrowsInCurrentArrow, 0.0f);
    fields.Optional("startArrowsInPool", _startArrowsInPool, 0);
    fields.Required("arrowsParent", _arrowsParent);
    fields.Required("infoPanel", _infoPanel);
    fields.Required("levelsPanel", _levelsPanel);
    fields.Required("continueGameButton", _continueGameButton);
    fields.Required("exitButton", _exitButton);
    fields.Required("compeledStar", _compeledStar);
    fields.Required("currentArrowStates", _currentArrowStates);
    fields.Required("panelsForStartLevels", _panelsForStartLevels);
    fields.Required("dancingWithNyraLevelSettings", _dancingWithNyraLevelSettings);
}

void DancingWithNyraMiniGameView::Initialized(Platforms::IPlatform& platform) {
    // The presenter is created last and doubles as the mark that setup is done, so the handlers
    // are subscribed once.
    if (_dancingWithNyraPresenter) {
        return;
    }
    _platform = &platform;
    LoadSaves();
    _backgroundMusicSwitcher = GetWorld().FindFirst<Common::BackgroundMusicSwitcher>();
    _clicks += _continueGameButton->Clicked.Subscribe(this, &DancingWithNyraMiniGameView::Continue);
    _clicks += _exitButton->Clicked.Subscribe(this, &DancingWithNyraMiniGameView::ClosePanel);
    for (const PanelForStartLevel& panel : _panelsForStartLevels) {
        // The handler keeps a reference to the row, so _panelsForStartLevels must not be resized
        // from here on.
        _clicks += panel.buttonStartMiniGame->Clicked.Subscribe([this, &panel] { StartLevel(panel.startLevelNumber); });
    }
    for (int number = 1; const CurrentArrowStates& lane : _currentArrowStates) {
        _clicks += lane.currentArrowButton->Clicked.Subscribe([this, number] { TryCompleteFallingArrow(number); });
        ++number;
    }
    _dancingWithNyraPresenter = std::make_unique<DancingWithNyraPresenter>(
        _dancingWithNyraLevelSettings, *this, Object(), _currentArrowStates, _startArrowsInPool);
}

void DancingWithNyraMiniGameView::LoadSaves() {
    for (int number = 1; const PanelForStartLevel& panel : _panelsForStartLevels) {
        if (const std::optional<int> rating = StoredRating(*_platform, number)) {
            ShowStars(panel, *rating);
            // A stored -1 locks the row and draws no stars, except that level 1 stays open. A row
            // without a stored value keeps its authored look.
            panel.SetLocked(*rating < 0 && number > 1);
        }
        ++number;
    }
}

void DancingWithNyraMiniGameView::ShowInfoPanel(bool startFirstLevel) {
    ShowOnly(_infoPanel);
    _currentLevelIsQuest = startFirstLevel;
}

int DancingWithNyraMiniGameView::CurrentLevelPlaying() const { return _dancingWithNyraPresenter->CurrentLevelNumber(); }

void DancingWithNyraMiniGameView::Continue() {
    if (_currentLevelIsQuest) {
        StartLevel(1);
    } else {
        ShowOnly(_levelsPanel);
    }
}

void DancingWithNyraMiniGameView::StartLevel(int levelNumber) {
    _completedFallingArrowsInCurrentPlayingLevel = 0;
    ShowOnly(_arrowsParent);
    _dancingWithNyraPresenter->StartGenerateArrowInLevel(levelNumber);
    if (!_dancingWithNyraPresenter->IsLevelRunning()) {
        // It is unreadable or empty, so no end is to come that would stop its song or Nyra.
        ShowOnly(_levelsPanel);
        return;
    }
    // The music changes only after the level is known to run, so a level that fails to start
    // leaves the current music alone.
    const auto* level = _dancingWithNyraLevelSettings.GetLevelSettingsByLevelNumber(levelNumber);
    if (_backgroundMusicSwitcher && level) {
        _backgroundMusicSwitcher->SwitchMusic(level->Clip());
    }
    OnStartLevel.Raise();
}

void DancingWithNyraMiniGameView::ShowArrow(Arrow& createdArrow, int fallingLineNumber, float fallingArrowTime,
                                            Ease fallingEase) {
    // The parent comes first, because the positions that follow are local to the lane's button.
    // With the default offsets an arrow falls from 1000 to -200, so a linear fall reaches the
    // button at 1000 / 1200 of its time, which is 1.5 s into a fall of 1.8 s.
    createdArrow.Object().SetParent(&_currentArrowStates.at(fallingLineNumber - 1).currentArrowButton->Object());
    createdArrow.Object().SetLocalPosition(WorldUp * _offsetYForSpawnArrowsInCurrentArrow);
    createdArrow.MoveArrow(WorldUp * _offsetYForDisableArrowsInCurrentArrow, fallingArrowTime, fallingEase,
                           TakeOutOfPlay(createdArrow));
}

void DancingWithNyraMiniGameView::TryCompleteFallingArrow(int lineNumber) {
    const auto& arrows = _dancingWithNyraPresenter->ArrowsInScene();
    // The presenter appends arrows as they spawn, so this finds the oldest one in the lane that is
    // not yet hit. Only that one is measured, even if a later arrow is closer.
    const auto candidate = std::ranges::find_if(
        arrows, [&](const Ref<Arrow>& arrow) { return arrow->FallingLineNumber() == lineNumber && !arrow->IsHit(); });
    if (candidate == arrows.end()) {
        return;
    }
    // The button is the parent, so the local position is the offset from it. By default the window
    // runs from 50 above to 50 below.
    if (Arrow& arrow = **candidate;
        glm::length(arrow.Object().LocalPosition()) <= _offsetForClickArrowsInCurrentArrow) {
        arrow.PlayIncreaseAnimationInClick(TakeOutOfPlay(arrow));
        ++_completedFallingArrowsInCurrentPlayingLevel;
    }
}

// The end of a fall and the end of a pulse both use this callback, which returns the arrow and
// lets the presenter check whether the level is over.
std::function<void()> DancingWithNyraMiniGameView::TakeOutOfPlay(Arrow& arrow) {
    return [self = Ref(this), arrow = Ref(arrow)] { self->_dancingWithNyraPresenter->AddArrowInPool(*arrow); };
}

void DancingWithNyraMiniGameView::EndPlayingLevel(int levelNumber) {
    ShowOnly(_levelsPanel);
    const auto* level = _dancingWithNyraLevelSettings.GetLevelSettingsByLevelNumber(levelNumber);
    const auto total = level->GetLevelSequence(Service<Assets>()).value_or(LevelSequence{}).sequence.size();
    const int stars =
        CalculateStarsCountInCompletedLevel(static_cast<int>(total), _completedFallingArrowsInCurrentPlayingLevel);

    if (levelNumber <= std::ssize(_panelsForStartLevels)) {
        ShowStars(_panelsForStartLevels[levelNumber - 1], stars);
    }
    if (levelNumber < std::ssize(_panelsForStartLevels)) {
        // Levels count from 1 and rows from 0, so index levelNumber is the next row: finishing
        // level 1 unlocks element 1, which is level 2.
        _panelsForStartLevels[levelNumber].SetLocked(false);
        // Only a missing or locked entry becomes 0, so replaying an earlier level keeps the stars
        // already stored for the next one.
        if (StoredRating(*_platform, levelNumber + 1).value_or(-1) < 0) {
            _platform->SetFloat(SaveKeyOf(levelNumber + 1), 0.0f);
        }
    }
    _platform->SetFloat(SaveKeyOf(levelNumber), static_cast<float>(stars));
    RestoreMusic();
    OnCompletedLevel.Raise(levelNumber);
}

void DancingWithNyraMiniGameView::OnDisable() {
    // The component can be disabled before Initialized has made the presenter.
    if (_dancingWithNyraPresenter && _dancingWithNyraPresenter->IsLevelRunning()) {
        LeaveLevel();
        ShowOnly(_levelsPanel);
    }
}

void DancingWithNyraMiniGameView::ClosePanel() {
    ShowOnly(nullptr);
    if (_dancingWithNyraPresenter->IsLevelRunning()) {
        LeaveLevel();
    }
    OnClosed.Raise();
}

void DancingWithNyraMiniGameView::LeaveLevel() const {
    // StopLevel does not call EndPlayingLevel, so nothing is rated, stored or unlocked.
    _dancingWithNyraPresenter->StopLevel();
    RestoreMusic();
}

void DancingWithNyraMiniGameView::ShowOnly(const Ref<SceneObject>& part) const {
    for (const Ref<SceneObject>& each : {_infoPanel, _levelsPanel, _arrowsParent}) {
        each->SetActive(each == part);
    }
}

void DancingWithNyraMiniGameView::ShowStars(const PanelForStartLevel& panel, int count) const {
    for (int i = 0; i < count; ++i) {
        panel.stars[i]->SetSprite(_compeledStar);
    }
}

void DancingWithNyraMiniGameView::RestoreMusic() const {
    if (_backgroundMusicSwitcher) {
        _backgroundMusicSwitcher->SwitchToDefaultMusic();
    }
}

}  // namespace Orvane::Hud::Views
