/*
 * Drives a chain of quests of which one at a time is current: Start launches the first, Update
 * ticks the current one, and the quests move on through the callback from GoToQuest. A move goes
 * through StartQuest, which completes and reports the old quest, starts the new one, sets the
 * doors and refreshes the panel. Inject, InitializeInternal and AddQuest must have run in that
 * order before Start, since they fill the pointers and the table used here.
 */
#include "Game/Quests/BaseQuestService.h"

#include "Engine/Core/Log.h"
#include "Game/Hud/HudScreen.h"
#include "Game/Platforms/MetricaNames.h"
#include "Game/Quests/QuestEndedView.h"
#include "Game/Quests/QuestView.h"
#include "Game/Quests/Types/ICountingQuest.h"

namespace Orvane::Quests {

using namespace Engine;
using namespace Types;
namespace MetricaNames = Platforms::MetricaNames;

void BaseQuestService::Describe(Fields& fields) { fields.Required("audio", _audio); }

void BaseQuestService::Inject(Container& container) {
    _interactionService = &container.Resolve<WorldInteractions::InteractionService>();
}

void BaseQuestService::Start() {
    StartFirstQuest();
    UpdateView();
}

void BaseQuestService::Update() {
    if (_currentQuest) {
        _currentQuest->OnUpdate();
    }
}

void BaseQuestService::InitializeInternal(const QuestInteractiveObjectCollection& interactiveObjectCollection,
                                          const QuestDoorCollection& questDoors, Hud::HudScreen& hudScreen,
                                          Settings::SettingsModel& settings, Platforms::IPlatform& platform) {
    _questDoors = &questDoors;
    _hudScreen = hudScreen;
    _settings = &settings;
    _platform = &platform;
    for (const auto& object : std::views::join(interactiveObjectCollection.Values())) {
        object->SetCanInteract(false);
    }
    // UpdateView gives up while either view is missing, so a quest change made in another HUD
    // state may not have been shown. This catches up.
    _subscriptions += hudScreen.StateChanged.Subscribe([this](Hud::HudScreenState state) {
        if (state == Hud::HudScreenState::Default) {
            UpdateView();
        }
    });
    _subscriptions += settings.LanguageChanged.Subscribe([this](const std::string&) { UpdateView(); });
}

void BaseQuestService::AddQuest(QuestType id, Quest& quest) {
    quest.SetInteractionService(*_interactionService);
    _quests.emplace(Id(id), &quest);
}

Quest::GoToQuestCallback BaseQuestService::GoToQuest() {
    return [this](const std::string& id) { StartQuestWithSound(id); };
}

void BaseQuestService::StartQuest(const std::string& id) {
    if (_currentQuest) {
        _currentQuest->OnComplete();
    }
    // Empty until a quest has started, so resuming from a save reports no quest as passed.
    if (!_lastId.empty()) {
        _platform->SendEvent(MetricaNames::QuestPassed, Platforms::IPlatform::Parameters{{"Name", _lastId}});
    }
    const auto found = _quests.find(id);
    if (found == _quests.end()) {
        Log::Warning("This scene has no quest \"{}\"", id);
        return;
    }
    if (id == Id(QuestType::Prologue)) {
        _platform->SendEvent(MetricaNames::GameStarted);
    }

    Quest& quest = *found->second;
    _currentQuest = &quest;
    OnQuestStarted(id);
    quest.OnStart();
    _lastId = id;
    // Unlocking comes first, so a door in both lists ends up locked. Doors in neither list keep
    // the state that earlier quests left.
    SetDoorsLocked(quest.OpenedDoors(), false);
    SetDoorsLocked(quest.ClosedDoors(), true);
    // Comes after OnStart, so that the counter shows whatever counts the quest has set up there.
    UpdateView();
}

void BaseQuestService::StartQuestWithSound(const std::string& id) {
    StartQuest(id);
    if (_currentQuest) {
        _audio->PlayOneShot(_currentQuest->StartAudio());
    }
}

void BaseQuestService::UpdateView() const {
    const auto questView = _hudScreen->GetView<QuestView>();
    const auto endedView = _hudScreen->GetView<QuestEndedView>();
    if (!questView || !endedView) {
        return;
    }
    // Reached when the chain has ended, and also at the start if the save holds the end marker or
    // an id that this scene does not know.
    if (!_currentQuest) {
        questView->Hide();
        endedView->Show();
        return;
    }
    questView->Show();
    endedView->Hide();
    questView->SetQuest(_currentQuest->Title().GetValue(_settings->Language()), _currentQuest->Icon());
    // A quest gets a counter by also deriving from ICountingQuest. For the others it is turned
    // off, as the quest before may have left it on.
    if (const auto* counting = dynamic_cast<const ICountingQuest*>(_currentQuest)) {
        questView->EnableCounter();
        questView->UpdateCounter(counting->CurrentCount(), counting->TotalCount());
    } else {
        questView->DisableCounter();
    }
}

std::optional<std::string> BaseQuestService::SavedQuest(const char* key) const {
    const std::string saved = _platform->GetString(key, "");
    // A lone space counts as no save, just like an empty string.
    return saved.empty() || saved == " " ? std::nullopt : std::optional(saved);
}

void BaseQuestService::SaveQuest(const char* key, const std::string& id) const {
    _platform->SetString(key, id);
    _platform->Save();
}

void BaseQuestService::SetDoorsLocked(const std::vector<std::string>& ids, bool locked) const {
    for (const std::string& id : ids) {
        const auto* door = _questDoors->TryGetValue(id);
        // There are two levels of absence: a null pointer means that no marker has the id, which
        // is logged, while an empty reference under a known id is passed over silently.
        if (!door) {
            Log::Error("The scene has no QuestDoor with the id \"{}\"", id);
        } else if (*door) {
            (*door)->SetLocked(locked);
        }
    }
}

}  // namespace Orvane::Quests
