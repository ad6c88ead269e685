#pragma once

#include "Engine/Ui/Button.h"
#include "Game/Common/BackgroundMusicSwitcher.h"
#include "Game/Hud/Views/DancingWithNyraMiniGame/Arrow.h"
#include "Game/Hud/Views/DancingWithNyraMiniGame/DancingWithNyraLevelSettings.h"
#include "Game/Platforms/IPlatform.h"

namespace Orvane::Hud::Views {

class DancingWithNyraPresenter;

/// The dance's panel: an explanation, a list of levels with their stars, and the lanes. One of them shows at a time.
class DancingWithNyraMiniGameView : public Engine::Component {
public:
    enum class ArrowDirection { Left, Right, Up, Down };

    friend constexpr auto EnumNames(ArrowDirection) { return std::array{"Left", "Right", "Up", "Down"}; }

    /// A lane.
    struct CurrentArrowStates {
        void Describe(Engine::Fields& fields);

        Engine::Template<Arrow> fallingArrowTemplate;
        Engine::Ref<Engine::Button> currentArrowButton;  ///< The arrows fall as its children.
        ArrowDirection arrowDirection = ArrowDirection::Left;
    };

    /// A level's row in the list.
    struct PanelForStartLevel {
        void Describe(Engine::Fields& fields);
        void SetLocked(bool isLocked) const;

        int startLevelNumber = 1;
        Engine::Ref<Engine::Button> buttonStartMiniGame;
        Engine::Ref<Engine::Image> lockImage;
        std::vector<Engine::Ref<Engine::Image>> stars;
    };

    /// Saved games depend on the spelling. Under "<this>_<level>" is -1 while locked, else the last run's stars.
    static constexpr const char* CompletedLevelSaveKey = "CompeledLevelInDanceMiniGame";

    DancingWithNyraMiniGameView();
    ~DancingWithNyraMiniGameView() override;

    void Describe(Engine::Fields& fields) override;
    /// Only the first call does anything.
    void Initialized(Platforms::IPlatform& platform);
    /// Hidden or destroyed, it ends a running level at once and unrated, as its exit button does, and shows the list
    /// of levels; the arrows' tweens would otherwise go on, and the level's song with them.
    void OnDisable() override;

    /// Its continue button starts level 1, or else opens the list of levels.
    void ShowInfoPanel(bool startFirstLevel);
    int CurrentLevelPlaying() const;

    // For the presenter. Lanes and levels count from 1.
    void ShowArrow(Arrow& createdArrow, int fallingLineNumber, float fallingArrowTime, Engine::Ease fallingEase);
    void EndPlayingLevel(int levelNumber);

    Engine::Event<> OnStartLevel;
    Engine::Event<int> OnCompletedLevel;
    /// A level that is running has ended, unrated.
    Engine::Event<> OnClosed;

private:
    void LoadSaves();
    void Continue();
    void StartLevel(int levelNumber);
    void TryCompleteFallingArrow(int lineNumber);
    void ClosePanel();
    /// Ends the running level unrated, and gives the scene its music back.
    void LeaveLevel() const;
    /// Null hides all three.
    void ShowOnly(const Engine::Ref<Engine::SceneObject>& part) const;
    void ShowStars(const PanelForStartLevel& panel, int count) const;
    void RestoreMusic() const;
    std::function<void()> TakeOutOfPlay(Arrow& arrow);

    // Units of the canvas, from the middle of a lane's button.
    float _offsetYForSpawnArrowsInCurrentArrow = 1000.0f;
    float _offsetYForDisableArrowsInCurrentArrow = -200.0f;  ///< A missed arrow blocks its lane until it gets here.
    float _offsetForClickArrowsInCurrentArrow = 50.0f;       ///< An arrow this near can be hit.
    int _startArrowsInPool = 10;                             ///< For each lane.
    Engine::Ref<Engine::SceneObject> _arrowsParent;
    Engine::Ref<Engine::SceneObject> _infoPanel;
    Engine::Ref<Engine::SceneObject> _levelsPanel;
    Engine::Ref<Engine::Button> _continueGameButton;
    Engine::Ref<Engine::Button> _exitButton;
    std::shared_ptr<const Engine::Texture> _compeledStar;
    std::vector<CurrentArrowStates> _currentArrowStates;
    std::vector<PanelForStartLevel> _panelsForStartLevels;
    DancingWithNyraLevelSettings _dancingWithNyraLevelSettings;

    int _completedFallingArrowsInCurrentPlayingLevel = 0;
    std::unique_ptr<DancingWithNyraPresenter> _dancingWithNyraPresenter;
    bool _currentLevelIsQuest = false;
    Engine::Ref<Common::BackgroundMusicSwitcher> _backgroundMusicSwitcher;
    Platforms::IPlatform* _platform = nullptr;
    Engine::Subscriptions _clicks;
};

}  // namespace Orvane::Hud::Views
