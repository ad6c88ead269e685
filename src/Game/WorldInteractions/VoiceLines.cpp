/*
 * Builds the callback that voices a printed text line by line, looking up player and language at
 * each call.
 */
#include "Game/WorldInteractions/VoiceLines.h"

namespace Orvane::WorldInteractions {

using namespace Engine;

Common::TextPrintingView::LineCallback VoiceLines(const Settings::LocalizationParameters& text,
                                                  Character::CharacterFactory& characterFactory,
                                                  const Settings::SettingsModel& settings, Component& owner) {
    // The text is copied, but settings is held by reference and must outlive the callback. Without
    // a player or owner the line stays silent.
    return [text, factory = Ref(characterFactory), &settings, speaker = Ref(owner)](int line) {
        if (const auto& player = factory->Character(); player && speaker) {
            text.PlayOneShotReplica(player->PlayDialogSoundsAudioSource(), settings.Language(), *speaker, line);
        }
    };
}

}  // namespace Orvane::WorldInteractions
