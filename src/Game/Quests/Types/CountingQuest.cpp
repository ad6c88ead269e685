/*
 * Counts uses of a group of objects and goes to the next quest when the whole group has been used.
 * Initialize fills _targets, a derived quest calls ArmAll when it starts, and each use then runs
 * OnUsed.
 */
#include "Game/Quests/Types/CountingQuest.h"

#include "Game/Hud/HudScreen.h"
#include "Game/Quests/QuestView.h"

namespace Orvane::Quests::Types {

void CountingQuest::Initialize(GoToQuestCallback goToQuest, const InteractiveObjects& objects,
                               Hud::HudScreen& hudScreen, const Settings::SettingsModel& settings) {
    Quest::Initialize(std::move(goToQuest));
    for (const auto& object : objects) {
        _targets.emplace_back(*object);
    }
    _hudScreen = hudScreen;
    _settings = &settings;
}

void CountingQuest::ArmAll(std::string nextQuestName) {
    _nextQuest = std::move(nextQuestName);
    _currentCount = 0;
    for (QuestTarget& target : _targets) {
        // The callback holds a reference into _targets, so the vector must not grow once armed.
        target.Arm([this, &target] { OnUsed(target); });
    }
}

void CountingQuest::ShowCounter() const {
    if (const auto view = _hudScreen->GetView<QuestView>()) {
        view->SetQuest(Title().GetValue(_settings->Language()), Icon());
        view->UpdateCounter(CurrentCount(), TotalCount());
        if (ShowsPanelWhenCounting()) {
            view->Show();
        }
        view->EnableCounter();
    }
}

void CountingQuest::OnUsed(QuestTarget& target) {
    // Disarmed before counting, so an object is counted once per ArmAll. With three objects the
    // counts are 1, 2 and 3, and the third use calls GoToQuest after the counter and OnCounted
    // have run.
    target.Disarm();
    ++_currentCount;
    ShowCounter();
    OnCounted(target.Handle().Object());
    if (_currentCount >= TotalCount()) {
        GoToQuest(_nextQuest);
    }
}

}  // namespace Orvane::Quests::Types
