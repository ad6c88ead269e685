#pragma once

#include "Game/Character/CharacterFactory.h"
#include "Game/Common/Text/TextPrintingView.h"
#include "Game/Settings/LocalizationParameters.h"

namespace Orvane::WorldInteractions {

/// A line callback that plays each line's clip of a text on the player's voice source, in the language of the moment.
/// The text's sounds must be loaded by now. `owner` is named in the warning when they are not.
Common::TextPrintingView::LineCallback VoiceLines(const Settings::LocalizationParameters& text,
                                                  Character::CharacterFactory& characterFactory,
                                                  const Settings::SettingsModel& settings, Engine::Component& owner);

}  // namespace Orvane::WorldInteractions
