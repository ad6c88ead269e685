/*
 * Runs a branching talk as a loop over dialogue nodes. Interact shows the current node, the view
 * calls back into AfterText once the text is printed, and from there either a chosen answer or a
 * timed fallback leads through GoTo to the next ShowNode. Cleanup is the single way out, reached
 * by the exit answer, by a missing next node, by a node whose answers are all used up, or by the
 * HUD changing to another state. The current node points into the tree held here, so the two have
 * to be replaced together.
 */
#include "Game/WorldInteractions/HudTextPrintingWithOptions.h"

#include "Engine/Core/Log.h"
#include "Game/Hud/Views/TextPrintingWithOptionsView.h"
#include "Game/WorldInteractions/VoiceLines.h"

namespace Orvane::WorldInteractions {

using namespace Engine;
using Common::DialogueNode;
using Common::DialogueOption;
using Hud::HudScreenState;
using Hud::Views::TextPrintingWithOptionsView;

namespace {

constexpr float NoAnswersDelay = 2.0f;  ///< Seconds that a node without answers stays up after its text.

}  // namespace

void HudTextPrintingWithOptions::Describe(Fields& fields) {
    fields.Optional("dialogueTree", _dialogueTree);
    fields.Optional("optionsDelay", _optionsDelay, 0.0f);
    fields.Required("exitText", _exitText);
    _currentNode = _dialogueTree.RootNode();
}

void HudTextPrintingWithOptions::Initialize(Hud::HudScreen& hudScreen, Character::CharacterFactory& characterFactory,
                                            Common::Cursor::ICursorService& cursorService,
                                            const Settings::SettingsModel& settingsModel,
                                            InteractionService& interactionService) {
    _hudScreen = hudScreen;
    _characterFactory = characterFactory;
    _cursorService = &cursorService;
    _settings = &settingsModel;
    _interactionService = &interactionService;
    // Nobody else can reach an authored tree to load the nodes beyond its root.
    _dialogueTree.LoadAllSounds();
}

// The old node pointer leads into the tree that is overwritten here, so it is set anew at once. A
// talk already running is not stopped: its callbacks carry copies of their node, and GoTo looks
// the next id up in the new tree.
void HudTextPrintingWithOptions::SetParameters(Common::DialogueTree dialogueTree, float optionsDelay) {
    _dialogueTree = std::move(dialogueTree);
    _currentNode = _dialogueTree.RootNode();
    _optionsDelay = optionsDelay;
}

void HudTextPrintingWithOptions::Interact() {
    if (_isPrinting || !CanInteract() || !_currentNode) {
        return;
    }
    _interactionService->StartInteraction();
    _isPrinting = true;
    _hasMadeFirstChoice = false;
    // Whatever takes the HUD from the dialogue ends the talk, and keeps the HUD.
    _hudLeft = _hudScreen->StateChanged.Subscribe([this](HudScreenState state) {
        if (state != HudScreenState::TextPrintingWithOptions) {
            Cleanup();
        }
    });
    ShowNode(*_currentNode);
}

void HudTextPrintingWithOptions::ShowNode(const DialogueNode& node) {
    _currentNode = &node;
    _hudScreen->SwitchState(HudScreenState::TextPrintingWithOptions);
    if (const auto& player = _characterFactory->Character()) {
        player->Movement().LockMovement();
    }
    TextPrintingWithOptionsView& view = *Ref(_hudScreen->GetView<TextPrintingWithOptionsView>());
    _view = view;
    view.ClearOptions();

    // A copy, so that dropping the used answers leaves the tree's own list whole.
    Options visible = node.options;
    std::erase_if(visible, [this, &node](const DialogueOption& option) {
        return option.showOnce && _usedOptions.contains(GetOptionKey(node, option));
    });
    // A node that had answers but has none left ends the talk before its text is printed. A node
    // written without answers passes this test, prints its text and goes on to its fallback.
    if (visible.empty() && !node.options.empty()) {
        Cleanup();
        return;
    }
    // Node and answers are captured by value, because the reference would dangle if SetParameters
    // replaced the tree before the text is finished. The Ref lets the callback refer to this
    // component without a bare pointer.
    const auto afterText = [self = Ref(this), shown = node, visible] { self->AfterText(shown, visible); };
    view.PrintText(node.text.GetValue(_settings->Language()), true, afterText,
                   VoiceLines(node.text, *_characterFactory, *_settings, *this));
}

void HudTextPrintingWithOptions::AfterText(const DialogueNode& shown, const Options& visibleOptions) {
    if (visibleOptions.empty()) {
        _optionsRoutine = StartRoutine(GoOnWithoutAnswers(shown.fallbackNodeId));
        return;
    }
    std::vector<std::string> texts;
    for (const DialogueOption& option : visibleOptions) {
        texts.push_back(option.text.GetValue(_settings->Language()));
    }
    // The way out is offered only once the player has given an answer in this talk, and it comes
    // last. With two visible answers, indexes 0 and 1 are theirs and index 2 is the exit, which is
    // why the callback compares the index with the size of visibleOptions.
    if (_hasMadeFirstChoice) {
        texts.push_back(_exitText.GetValue(_settings->Language()));
    }
    Ref(View())->SetOptions(texts, [self = Ref(this), shown, visibleOptions](int index) {
        if (self->_hasMadeFirstChoice && index == std::ssize(visibleOptions)) {
            self->Cleanup();
        } else if (index >= 0 && index < std::ssize(visibleOptions)) {
            self->OnOptionSelected(shown, visibleOptions[static_cast<std::size_t>(index)]);
        }
    });
    _optionsRoutine = StartRoutine(ShowOptionsLater());
}

// The id is taken by value because the routine outlives the call: a reference could dangle across
// the wait.
Routine HudTextPrintingWithOptions::GoOnWithoutAnswers(std::string fallbackNodeId) {
    // An empty id is a normal end and is not logged. An unknown one is logged before the wait, and
    // GoTo then ends the talk after the two seconds.
    if (!fallbackNodeId.empty() && !_dialogueTree.GetNodeByID(fallbackNodeId)) {
        Log::Error("Fallback node not found: {}", fallbackNodeId);
    }
    co_await Seconds(NoAnswersDelay);
    GoTo(fallbackNodeId);
}

Routine HudTextPrintingWithOptions::ShowOptionsLater() {
    co_await Seconds(_optionsDelay);
    _cursorService->ShowCursor();
    Ref(View())->ShowOptions();
}

void HudTextPrintingWithOptions::OnOptionSelected(const DialogueNode& shown, const DialogueOption& option) {
    // Set before GoTo, so the next node's answers already include the exit.
    _hasMadeFirstChoice = true;
    if (option.showOnce) {
        _usedOptions.insert(GetOptionKey(shown, option));
    }
    GoTo(option.nextNodeId);
}

void HudTextPrintingWithOptions::GoTo(const std::string& nodeId) {
    if (const DialogueNode* node = nodeId.empty() ? nullptr : _dialogueTree.GetNodeByID(nodeId)) {
        ShowNode(*node);
    } else {
        Cleanup();
    }
}

void HudTextPrintingWithOptions::Cleanup() {
    _isPrinting = false;
    // Dropped before the switch to Default below, or that switch would call the handler and run
    // Cleanup a second time.
    _hudLeft.Reset();
    _optionsRoutine.Stop();
    // Whatever has taken the HUD from the dialogue keeps it.
    if (View()) {
        _hudScreen->SwitchState(HudScreenState::Default);
    }
    if (const auto& player = _characterFactory->Character()) {
        player->Movement().UnlockMovement();
    }
    _cursorService->HideCursor();
    // Raised while the service is still busy, so a listener can take a hold here and
    // EndInteraction will then leave the service occupied, without an InteractionEnded in between.
    Interacted().Raise();
    _interactionService->EndInteraction();
}

// For example, the answer "Who are you?" in node "intro" gives "intro_Who are you?". Answers of
// one node with the same English text share a key, so using one hides the other if it is also
// marked showOnce.
std::string HudTextPrintingWithOptions::GetOptionKey(const DialogueNode& node, const DialogueOption& option) {
    // Always in English, so that a choice stays made when the language changes.
    return node.nodeId + "_" + option.text.GetValue("en");
}

TextPrintingWithOptionsView* HudTextPrintingWithOptions::View() const {
    TextPrintingWithOptionsView* shown = _hudScreen->GetView<TextPrintingWithOptionsView>();
    return shown == _view.Get() ? shown : nullptr;
}

}  // namespace Orvane::WorldInteractions
