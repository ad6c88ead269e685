#pragma once

#include "Game/Quests/Types/ICountingQuest.h"
#include "Game/Quests/Types/Quest.h"
#include "Game/Quests/Types/QuestTarget.h"

namespace Orvane::Quests::Types {

/// The base of the quests that are done when each of a group of objects has been used once, in any order.
class CountingQuest : public Quest, public ICountingQuest {
public:
    int CurrentCount() const override { return _currentCount; }
    int TotalCount() const override { return static_cast<int>(_targets.size()); }

protected:
    void Initialize(GoToQuestCallback goToQuest, const InteractiveObjects& objects, Hud::HudScreen& hudScreen,
                    const Settings::SettingsModel& settings);
    void ArmAll(std::string nextQuestName);
    /// Does nothing while the HUD has no quest panel.
    void ShowCounter() const;

private:
    /// Whether the counter also brings back a panel that was hidden.
    virtual bool ShowsPanelWhenCounting() const { return false; }
    /// The object has been disarmed and counted.
    virtual void OnCounted(Engine::SceneObject& /*object*/) {}
    void OnUsed(QuestTarget& target);

    std::vector<QuestTarget> _targets;
    Engine::Ref<Hud::HudScreen> _hudScreen;
    const Settings::SettingsModel* _settings = nullptr;
    std::string _nextQuest;
    int _currentCount = 0;
};

}  // namespace Orvane::Quests::Types
