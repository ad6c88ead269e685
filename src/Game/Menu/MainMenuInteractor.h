#pragma once

#include "Game/Menu/LanguageData.h"
#include "Game/Menu/MainMenuRouter.h"
#include "Game/Platforms/IPlatform.h"
#include "Game/Settings/SettingsModel.h"

namespace Orvane::Menu {

/// The menu's decisions: where Continue leads, what a new game wipes, and which language is chosen.
class MainMenuInteractor {
public:
    MainMenuInteractor(Settings::SettingsModel& settings, const MainMenuRouter& router,
                       std::vector<LanguageData> languages, Platforms::IPlatform& platform);

    /// As it was when the menu opened.
    bool HasSave() const { return _hasSave; }

    void ContinueGame() const;
    /// Asks first when there is progress to lose.
    void RequestNewGame() const;
    /// Wipes the story's progress. Settings, stars and outfits stay.
    void ConfirmNewGame() const;
    void CancelNewGame() const { _router.ShowPopup(false); }

    void OpenLanguageMenu() const { _router.ShowLanguageLayout(); }
    void CloseLanguageMenu() const { _router.ShowMainLayout(); }
    /// By -1 or 1, wrapping round.
    void ChangeLanguage(int direction);
    /// Null while the language is not one of those listed.
    const LanguageData* GetCurrentLanguage() const;

private:
    Settings::SettingsModel& _settings;
    const MainMenuRouter& _router;
    std::vector<LanguageData> _languages;
    Platforms::IPlatform& _platform;
    int _currentLangIndex = -1;
    bool _hasSave;
};

}  // namespace Orvane::Menu
