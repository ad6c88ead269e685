/*
 * Plays the story by looking at the present state and taking one small action per turn of a loop.
 * Play repeats DoNextThing, which tries the screens that may cover the game first and pursues the
 * quest only when the player is free. WatchProgress runs after every frame through Stepped, so a
 * quest that changes during a wait inside some action is still noticed. It renews the deadline and
 * sets the flag that IsDone reads. The constructor needs a session in which the text container is
 * already registered.
 */
#include "playtest/StoryPlayer.h"

#include "Engine/Services/PlaceholderAdCard.h"
#include "Engine/Services/Preferences.h"
#include "Engine/Ui/Button.h"
#include "Game/Common/Text/TextPrintingContainer.h"
#include "Game/Hud/HudScreen.h"
#include "Game/Hud/Views/PausedView.h"
#include "Game/Hud/Views/TextPrintingWithOptionsView.h"
#include "Game/Quests/Act1/Act1Teleport.h"
#include "Game/Quests/MainGameQuestService.h"
#include "playtest/Monkey.h"

#include <algorithm>

namespace Orvane::Playtest {

using namespace Engine;
using enum Quests::Types::QuestType;
using WorldInteractions::InteractiveObject;

namespace {

/// Game seconds in which every quest can be done several times over.
constexpr double Patience = 900.0;

}  // namespace

StoryPlayer::StoryPlayer(Session& session, Settings settings)
    : _session(session), _settings(std::move(settings)), _hands(session), _walker(session, _hands) {
    _subscriptions += session.Stepped.Subscribe(this, &StoryPlayer::WatchProgress);
    // The delay lets the line finish printing before the picture. Lines printed one after another
    // share the name "text", so only the first is pictured until some other name comes between.
    _subscriptions += session.Find<Common::TextPrintingContainer>()->MessagePrinted.Subscribe(
        [this](const Common::PrintingMessage& line) { _session.Shoot("text", line.duration + 0.2f); });
}

void StoryPlayer::Play() {
    // The bursts share these hands, and their time is added to the deadline below so that random
    // input does not count as being stuck.
    Monkey monkey(_session, _hands, _settings.monkeySeconds);
    _deadline = _session.Now() + Patience;
    try {
        // Picks up a quest that is already under way, before the first frame is played.
        WatchProgress();
        while (!IsDone()) {
            if (_session.Now() > _deadline) {
                _session.Shoot("stuck");
                throw Failure("stuck");
            }
            _deadline += monkey.InterruptIfDue();
            DoNextThing();
        }
        // The wait is slightly longer than the delay of the picture, which is saved only while
        // frames are being played.
        if (_settings.until.empty()) {
            _session.Shoot("ending", 8.0f);
            _session.Wait(8.1f);
        } else if (!_hasReachedGoal) {
            throw Failure("the story ended before " + _settings.until);
        }
    } catch (const Failure& failure) {
        throw Failure(fmt::format("{} in {}: {}", _quest.empty() ? "no quest" : _quest, _session.GetWorld().SceneName(),
                                  failure.what()));
    }
}

void StoryPlayer::WatchProgress() {
    const auto* service = _session.Find<Quests::BaseQuestService>();
    const std::string quest = service ? service->CurrentQuestId() : "";
    // The exchange stores the new id even when it is empty, so a quest that comes back after a gap
    // counts as started again and gets a fresh 900 seconds.
    if (std::exchange(_quest, quest) != quest && !quest.empty()) {
        _deadline = _session.Now() + Patience;
        _hasReachedGoal = _hasReachedGoal || quest == _settings.until;
        _session.Shoot("quest-" + quest, 0.8f);
        QuestStarted.Raise(quest);
    }
}

// An empty quest alone does not mean the end, since it is also what WatchProgress records when
// there is no quest service. The saved value must say that the story has ended.
bool StoryPlayer::IsDone() const {
    using Quests::MainGameQuestService;
    return _hasReachedGoal || (_quest.empty() && _session.Find<Quests::BaseQuestService>() &&
                               _session.Find<Preferences>()->GetString(MainGameQuestService::SaveKey, "") ==
                                   MainGameQuestService::EndedSaveValue);
}

void StoryPlayer::DoNextThing() {
    // The order is the priority: the first that returns true has had its turn, and the rest are
    // not asked until the next pass.
    if (CloseAd() || LeaveMenu() || ResumeFromPause() || Answer() || PlayMiniGame()) {
        return;
    }
    // The quest is tested first, so that without one neither the interaction service nor the
    // player is looked up.
    const bool isFree = !_quest.empty() && !_session.Find<WorldInteractions::InteractionService>()->IsInteracting() &&
                        !_walker.Player().Movement().IsMovementLocked();
    if (isFree) {
        PursueQuest();
    } else {
        if (const Camera* camera = Camera::Main(_session.GetWorld()); camera && camera->Object().Name() == "Rig") {
            // The number changes every three seconds and Shoot skips a repeated name, so a long
            // cut-scene gives a picture each three seconds: 7.4 s is cut-scene-2 and 9.1 s is
            // cut-scene-3.
            _session.Shoot(fmt::format("cut-scene-{}", static_cast<int>(_session.Now() / 3.0)));
        }
        _hands.Rest();
        _session.Wait(0.1f);
    }
}

bool StoryPlayer::CloseAd() {
    const auto* card = _session.IsPhone() ? _session.GetWorld().FindFirst<PlaceholderAdCard>() : nullptr;
    if (!card) {
        return false;
    }
    _hands.Rest();
    _session.Shoot("ad", 1.0f);
    if (card->IsWatched()) {
        _hands.Click(_hands.FindButton("AdClose"));
    }
    _session.Wait(0.2f);
    // True even while the card cannot be closed yet, which keeps the other actions from playing on
    // behind it.
    return true;
}

bool StoryPlayer::LeaveMenu() {
    if (_session.GetWorld().SceneName() != "MenuScene") {
        return false;
    }
    _hands.Rest();
    _session.Wait(1.5f);
    const auto click = [this](std::string_view name) {
        const Button* button = _hands.FindButton(name);
        if (_hands.CanClick(button)) {
            _session.Shoot(fmt::format("menu-{}", name));
        }
        return _hands.Click(button);
    };
    // The first that is in plain view; the others are behind it or off the screen.
    if (_settings.newGame) {
        // The first pass finds no "Yes" and clicks "NewGame"; a later one clicks "Yes" and clears
        // the flag. From then on the list below is used, so a return to the menu continues the new
        // game instead of starting another.
        _settings.newGame = !click("Yes");
        if (_settings.newGame) {
            click("NewGame");
        }
    } else {
        // any_of stops at the first click that succeeds, so the order of the names matters:
        // dialogs and panels are closed before "Continue" is tried, and "NewGame" is the last
        // resort.
        std::ranges::any_of(std::array{"No", "Close", "Back", "Continue", "NewGame"}, click);
    }
    return true;
}

bool StoryPlayer::ResumeFromPause() {
    const auto* hud = _session.Find<Hud::HudScreen>();
    const auto* menu = hud ? hud->GetView<Hud::Views::PausedView>() : nullptr;
    if (!menu) {
        return false;
    }
    _hands.Click(&menu->ResumeButton());
    _session.Wait(0.2f);
    return true;
}

bool StoryPlayer::Answer() {
    const auto* hud = _session.Find<Hud::HudScreen>();
    // Held as a Ref because the box may go away during the wait below, after which it is tested
    // again.
    const Ref<Component> box = hud ? hud->GetView<Hud::Views::TextPrintingWithOptionsView>() : nullptr;
    if (!box) {
        _hasAnswered = false;
        return false;
    }
    _hands.Rest();
    const auto answers = box->Object().GetComponentsInChildren<Button>(Inactive::Include);
    // Inactive buttons are included so that the count is right from the start. The last one being
    // clickable is taken to mean that all are shown.
    const bool areAllUp = !answers.empty() && _hands.CanClick(answers.back().Get());
    _session.Wait(0.4f);
    if (areAllUp && box) {
        _session.Shoot("answers");
        // After the first choice the last answer leaves the talk.
        const int choices = static_cast<int>(answers.size()) - (_hasAnswered ? 1 : 0);
        // Three answers give a bound of 3 for the first choice and 2 after it. The flag stays set
        // until the box is gone, so the next talk starts afresh.
        _hasAnswered = _hands.Click(answers[_session.Dice().Range(0, choices)].Get()) || _hasAnswered;
    }
    return true;
}

void StoryPlayer::PursueQuest() {
    if (_quest == Id(CharacterControl)) {
        PractiseControls();
    } else if (_quest == Id(Act1GoToTeleport) || _quest == Id(Act1FinalTeleport)) {
        EnterTeleporter();
    } else if (_quest == Id(FindNyra) && !_session.Find<Nyra::NyraFactory>()->CurrentNyra()) {
        _hands.Turn({120.0f * _session.FrameTime(), 0.0f});
        _session.Step();
    } else if (InteractiveObject* object = NextObject()) {
        // Read before Use, which plays frames in which the object may disappear.
        const bool isVentilation = object->Object().Name() == "Ventilation";
        // Use stands on the left so that it is called even when the flag is already set.
        _hasSeenVentilation = (_walker.Use(*object) && isVentilation) || _hasSeenVentilation;
    } else {
        _hands.Rest();
        _session.Wait(0.1f);
    }
}

void StoryPlayer::PractiseControls() {
    // Following the clock, the view swings left and right by up to 90 degrees a second, and the
    // sidestep changes direction about once a second.
    const auto phase = static_cast<float>(_session.Now()) * 3.0f;
    _hands.Turn({std::cos(phase) * 90.0f * _session.FrameTime(), 0.0f});
    _hands.Push({std::sin(phase) > 0.0f ? 1.0f : -1.0f, 0.0f});
    _session.Step();
}

void StoryPlayer::EnterTeleporter() {
    // From some way in front of it: only walking in sets it off, not standing in it.
    const SceneObject& frame = _session.GetWorld().FindFirst<Quests::Act1Teleport>()->Object();
    const Vec3 goal = frame.Position() - frame.Forward() * (_isLinedUpWithTeleporter ? 0.0f : 1.6f);
    if (_walker.WalkTo(goal)) {
        // Reaching the spot 1.6 m off makes the frame itself the next goal. Reaching the frame
        // flips the flag back and waits, so if the quest is still the same the whole approach is
        // repeated.
        _isLinedUpWithTeleporter = !_isLinedUpWithTeleporter;
        _session.Wait(_isLinedUpWithTeleporter ? 0.0f : 1.5f);
    }
}

// Picks the first object of the current quest that can be interacted with now, or null, in which
// case the caller waits and asks again.
InteractiveObject* StoryPlayer::NextObject() const {
    const auto& groups = *_session.Find<Quests::QuestInteractiveObjectCollection>();
    Quests::Types::InteractiveObjects objects;
    if (_quest == Id(TalkToNyra) || _quest == Id(BringScissorToNyra)) {
        objects = {_session.Find<Nyra::NyraFactory>()->CurrentNyra()->InteractiveObject()};
    } else if (_quest == Id(FindScissor) && !_hasSeenVentilation) {
        objects = groups["CheckVentilation"];
    } else if (groups.ContainsKey(_quest)) {
        objects = groups[_quest];
    }
    // Lets different seeds take the objects in a different order: an even seed turns A, B, C into
    // C, B, A.
    if (_session.App().GetOptions().seed % 2 == 0) {
        std::ranges::reverse(objects);
    }
    // Objects that carry the prologue's end mark go last, with the order otherwise kept, so the
    // others are used while they still can be. If B is marked, C, B, A becomes C, A, B.
    std::ranges::stable_partition(objects, [](const auto& object) {
        return !object->Object().template GetComponent<Quests::PrologueEndInteractionMark>();
    });
    const auto armed = std::ranges::find_if(objects, [](const auto& object) { return object->CanInteract(); });
    return armed == objects.end() ? nullptr : armed->Get();
}

}  // namespace Orvane::Playtest
