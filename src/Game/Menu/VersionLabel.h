#pragma once

#include "Game/Settings/LanguageFollower.h"
#include "Game/Settings/LocalizationParameters.h"

namespace Orvane::Menu {

/// Shows the game's version in the current language.
class VersionLabel : public Settings::LanguageFollower {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate() override;
    void Inject(Engine::Container& container) override { container.Call(this, &VersionLabel::Initialize); }
    void Initialize(Settings::SettingsModel& settings) { Follow(settings); }

private:
    void Apply(const std::string& language, Engine::Text& text) override;

    Settings::LocalizationParameters _mask;  ///< The version takes the place of "{0}".
};

}  // namespace Orvane::Menu
