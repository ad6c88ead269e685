/*
 * Reads the data that quests have in common and prints a voiced text on the HUD. Derived quests
 * extend Describe by calling it first, and can chain their next step through the onEnd callback of
 * PrintWithVoice.
 */
#include "Game/Quests/Types/Quest.h"

#include "Game/Common/Text/TextPrintingView.h"
#include "Game/Hud/HudScreen.h"
#include "Game/WorldInteractions/VoiceLines.h"

namespace Orvane::Quests::Types {

using Hud::HudScreenState;

void Quest::Describe(Engine::Fields& fields) {
    fields.Required("title", _title);
    fields.Optional("icon", _icon);
    fields.Optional("startAudio", _startAudio);
    fields.Optional("openedDoors", _openedDoors);
    fields.Optional("closedDoors", _closedDoors);
    fields.Optional("playerPoint", _playerPoint);
}

void Quest::PrintWithVoice(const Voice& voice, const Settings::LocalizationParameters& text,
                           std::function<void()> onEnd, bool dontClearLastMessage) {
    _interactionsHeld = _interactionService->HoldInteractions();
    voice.hudScreen->SwitchState(HudScreenState::TextPrinting);
    // The callback copies voice, so it doesn't depend on the caller's reference.
    voice.hudScreen->GetView<Common::TextPrintingView>()->PrintText(
        text.GetValue(voice.settings->Language()), dontClearLastMessage,
        [this, voice, onEnd = std::move(onEnd)] {
            // The hold and the HUD state are undone before onEnd, which may start the next quest
            // at once and so change the HUD or hold interactions itself.
            _interactionsHeld.Release();
            voice.hudScreen->SwitchState(HudScreenState::Default);
            onEnd();
        },
        WorldInteractions::VoiceLines(text, *voice.characterFactory, *voice.settings,
                                      *voice.characterFactory->Character()));
}

}  // namespace Orvane::Quests::Types
