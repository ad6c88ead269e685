#pragma once

#include "playtest/Cook.h"
#include "playtest/Dancer.h"
#include "playtest/Dresser.h"
#include "playtest/Tuner.h"
#include "playtest/Walker.h"

namespace Orvane::Playtest {

/// Plays the story as a player would. It keeps no plan: each time it looks at what is on the screen and does the next
/// small thing, so it carries on from any save and after any interruption.
class StoryPlayer {
public:
    struct Settings {
        std::string until;        ///< The quest at whose start to stop; empty for the end of the story.
        bool newGame = false;     ///< Starts again from the menu even though there is a game to continue.
        float monkeySeconds = 0;  ///< Of random input, in bursts along the way.
    };

    StoryPlayer(Session& session, Settings settings);

    /// Throws Failure, naming the quest, when it is stuck or an error is logged.
    void Play();

    Engine::Event<const std::string&> QuestStarted;

private:
    void WatchProgress();
    bool IsDone() const;
    void DoNextThing();

    // Each returns false when its screen is not up.
    bool CloseAd();
    bool LeaveMenu();
    bool ResumeFromPause();
    bool Answer();
    bool PlayMiniGame() { return _tuner.Play() || _dancer.Play() || _dresser.Play() || _cook.Play(); }

    void PursueQuest();
    void PractiseControls();
    void EnterTeleporter();
    WorldInteractions::InteractiveObject* NextObject() const;

    Session& _session;
    Settings _settings;
    Hands _hands;
    Walker _walker;
    Tuner _tuner{_session, _hands};
    Dancer _dancer{_session, _hands};
    Cook _cook{_session, _hands};
    Dresser _dresser{_session, _hands};

    std::string _quest;
    bool _hasReachedGoal = false;
    bool _hasAnswered = false;
    bool _isLinedUpWithTeleporter = false;
    bool _hasSeenVentilation = false;
    double _deadline = 0.0;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Orvane::Playtest
