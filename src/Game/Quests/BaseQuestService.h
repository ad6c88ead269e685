#pragma once

#include "Game/Quests/Collections.h"
#include "Game/Quests/Types/Quest.h"

namespace Orvane::Quests {

/// Runs a scene's chain of quests, and keeps the doors and the quest panel in step with it.
class BaseQuestService : public Engine::Component {
public:
    using QuestTable = std::map<std::string, Types::Quest*>;

    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override;
    void Start() override;
    void Update() override;

    const QuestTable& Quests() const { return _quests; }
    /// Empty before the first quest and after the last.
    std::string CurrentQuestId() const { return _currentQuest ? _lastId : ""; }

protected:
    /// The first step of a service's Initialize. It disarms every quest object.
    void InitializeInternal(const QuestInteractiveObjectCollection& interactiveObjectCollection,
                            const QuestDoorCollection& questDoors, Hud::HudScreen& hudScreen,
                            Settings::SettingsModel& settings, Platforms::IPlatform& platform);
    void AddQuest(Types::QuestType id, Types::Quest& quest);
    /// What the quests call to move on.
    Types::Quest::GoToQuestCallback GoToQuest();

    /// An unknown id completes and reports the current quest but starts nothing.
    void StartQuest(const std::string& id);
    void StartQuestWithSound(const std::string& id);
    void ClearCurrentQuest() { _currentQuest = nullptr; }
    void UpdateView() const;

    /// The id saved under a key; nothing for a new game.
    std::optional<std::string> SavedQuest(const char* key) const;
    void SaveQuest(const char* key, const std::string& id) const;

    Platforms::IPlatform& Platform() const { return *_platform; }
    Engine::AudioSource& Audio() const { return *_audio; }

private:
    /// The quest is current but its OnStart has not run.
    virtual void OnQuestStarted(const std::string& /*id*/) {}
    virtual void StartFirstQuest() = 0;

    void SetDoorsLocked(const std::vector<std::string>& ids, bool locked) const;

    Engine::Ref<Engine::AudioSource> _audio;

    QuestTable _quests;
    Types::Quest* _currentQuest = nullptr;
    std::string _lastId;
    const QuestDoorCollection* _questDoors = nullptr;
    Engine::Ref<Hud::HudScreen> _hudScreen;
    const Settings::SettingsModel* _settings = nullptr;
    Platforms::IPlatform* _platform = nullptr;
    WorldInteractions::InteractionService* _interactionService = nullptr;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Orvane::Quests
