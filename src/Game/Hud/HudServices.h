/*
 * Bundles references to the services that the HUD's states work with, so that a state takes one
 * argument instead of seven. Copying the struct copies just the references, so the services must
 * outlive the factory and the states that keep a copy.
 */
#pragma once

#include "Game/Character/Input/IInputService.h"
#include "Game/Common/Cursor/ICursorService.h"
#include "Game/Common/Text/NicknameService.h"
#include "Game/Common/Text/TextPrintingContainer.h"
#include "Game/Platforms/IPlatform.h"
#include "Game/Settings/LanguageFontsStorage.h"
#include "Game/Settings/SettingsModel.h"

namespace Orvane::Hud {

/// What the HUD's states work with.
struct HudServices {
    Common::Cursor::ICursorService& cursor;
    Platforms::IPlatform& platform;
    Settings::SettingsModel& settings;
    Character::Input::IInputService& input;
    const Common::NicknameService& nickname;
    Common::TextPrintingContainer& printingContainer;
    const Settings::LanguageFontsStorage& languageFonts;
};

}  // namespace Orvane::Hud
