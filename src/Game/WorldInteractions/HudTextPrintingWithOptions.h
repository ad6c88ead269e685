#pragma once

#include "Game/Character/CharacterFactory.h"
#include "Game/Common/Dialogue/DialogueTree.h"
#include "Game/Hud/HudScreen.h"
#include "Game/WorldInteractions/InteractionService.h"
#include "Game/WorldInteractions/MonoInteractable.h"

#include <set>

namespace Orvane::WorldInteractions {

/// Plays a branching dialogue on the HUD. A later talk resumes at the node where the last one ended.
class HudTextPrintingWithOptions : public MonoInteractable {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override {
        container.Call(this, &HudTextPrintingWithOptions::Initialize);
    }
    void Initialize(Hud::HudScreen& hudScreen, Character::CharacterFactory& characterFactory,
                    Common::Cursor::ICursorService& cursorService, const Settings::SettingsModel& settingsModel,
                    InteractionService& interactionService);

    /// The next talk starts at this tree's root. Whoever supplies the tree has loaded its sounds.
    void SetParameters(Common::DialogueTree dialogueTree, float optionsDelay);

    bool IsInteracting() const override { return _isPrinting; }
    /// Does nothing until it has a tree.
    void Interact() override;

private:
    using Options = std::vector<Common::DialogueOption>;

    void ShowNode(const Common::DialogueNode& node);
    /// Takes the node that was shown, since the tree may have been replaced while its text printed.
    void AfterText(const Common::DialogueNode& shown, const Options& visibleOptions);
    Engine::Routine GoOnWithoutAnswers(std::string fallbackNodeId);
    Engine::Routine ShowOptionsLater();
    void OnOptionSelected(const Common::DialogueNode& shown, const Common::DialogueOption& option);
    /// Ends the talk when there is no such node.
    void GoTo(const std::string& nodeId);
    void Cleanup();

    static std::string GetOptionKey(const Common::DialogueNode& node, const Common::DialogueOption& option);
    /// The box that this talk prints on, while the HUD shows it; else null.
    Hud::Views::TextPrintingWithOptionsView* View() const;

    Common::DialogueTree _dialogueTree;
    float _optionsDelay = 1.0f;  ///< Seconds from the end of a node's text to its answers.
    Settings::LocalizationParameters _exitText;

    Engine::Ref<Hud::HudScreen> _hudScreen;
    Engine::Ref<Character::CharacterFactory> _characterFactory;
    Common::Cursor::ICursorService* _cursorService = nullptr;
    const Settings::SettingsModel* _settings = nullptr;
    InteractionService* _interactionService = nullptr;

    const Common::DialogueNode* _currentNode = nullptr;  ///< Within the tree.
    std::set<std::string> _usedOptions;
    Engine::Ref<Hud::Views::TextPrintingWithOptionsView> _view;
    Engine::Subscription _hudLeft;
    Engine::RoutineHandle _optionsRoutine;  ///< The step due after a node's text: its answers, or the next node.
    bool _isPrinting = false;
    bool _hasMadeFirstChoice = false;
};

}  // namespace Orvane::WorldInteractions
