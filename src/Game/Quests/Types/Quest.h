#pragma once

#include "Engine/Rendering/Texture.h"
#include "Game/Quests/Types/QuestType.h"
#include "Game/Settings/LocalizationParameters.h"
#include "Game/WorldInteractions/InteractiveObject.h"

namespace Orvane::Hud {
class HudScreen;
}

namespace Orvane::Quests::Types {

using WorldInteractions::InteractiveObject;
using InteractiveObjects = std::vector<Engine::Ref<InteractiveObject>>;

/// One step of a scene's story: it arms its objects, waits, and names the next quest. It is authored inside its
/// scene's quest service, which owns it, so nothing in the scene outlives it.
class Quest {
public:
    using GoToQuestCallback = std::function<void(const std::string& id)>;

    Quest() = default;
    Quest(const Quest&) = delete;
    Quest& operator=(const Quest&) = delete;
    virtual ~Quest() = default;

    virtual void Describe(Engine::Fields& fields);
    void SetInteractionService(WorldInteractions::InteractionService& service) { _interactionService = &service; }

    const Settings::LocalizationParameters& Title() const { return _title; }
    const std::shared_ptr<const Engine::Texture>& Icon() const { return _icon; }
    const std::shared_ptr<const Engine::AudioClip>& StartAudio() const { return _startAudio; }
    const std::vector<std::string>& OpenedDoors() const { return _openedDoors; }
    const std::vector<std::string>& ClosedDoors() const { return _closedDoors; }
    /// The start point at which a saved house game resumes this quest.
    const std::string& PlayerPoint() const { return _playerPoint; }

    virtual QuestType Type() const = 0;
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// Just before the next quest starts. The last quest of a scene never gets it.
    virtual void OnComplete() {}

protected:
    /// What a quest needs to print a text.
    struct Voice {
        Engine::Ref<Hud::HudScreen> hudScreen;
        const Settings::SettingsModel* settings = nullptr;
        Engine::Ref<Character::CharacterFactory> characterFactory;
    };

    void Initialize(GoToQuestCallback goToQuest) { _goToQuest = std::move(goToQuest); }
    /// The next quest has started by the time this returns.
    void GoToQuest(const std::string& id) const { _goToQuest(id); }
    bool IsPlayerBusy() const { return _interactionService->IsInteracting(); }
    WorldInteractions::InteractionService::Hold HoldInteractions() { return _interactionService->HoldInteractions(); }

    /// Prints on the HUD with a voice clip for each line, returns the HUD to its default state and calls `onEnd`.
    /// No interaction can start meanwhile: it would replace the text, and `onEnd` would never come.
    void PrintWithVoice(const Voice& voice, const Settings::LocalizationParameters& text, std::function<void()> onEnd,
                        bool dontClearLastMessage = false);

private:
    Settings::LocalizationParameters _title;
    std::shared_ptr<const Engine::Texture> _icon;
    std::shared_ptr<const Engine::AudioClip> _startAudio;
    std::vector<std::string> _openedDoors;
    std::vector<std::string> _closedDoors;
    std::string _playerPoint;

    GoToQuestCallback _goToQuest;
    WorldInteractions::InteractionService* _interactionService = nullptr;
    WorldInteractions::InteractionService::Hold _interactionsHeld;
};

}  // namespace Orvane::Quests::Types
