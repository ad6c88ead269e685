/*
 * Decides what the menu's clicks lead to, from progress flags kept by the platform and the list of
 * languages. Whether there is a save is worked out once, in the constructor, while the flags that
 * choose a scene are read at the moment of the click. Changes of panel and scene go through the
 * router, and a new language goes to the settings.
 */
#include "Game/Menu/MainMenuInteractor.h"

#include "Game/Platforms/MetricaNames.h"
#include "Game/Platforms/ProgressKeys.h"

#include <algorithm>

namespace Orvane::Menu {

using namespace Platforms;

namespace {

// Any one of the three is enough; a quest string that is missing reads as empty and so counts as
// no progress.
bool HoldsProgress(const IPlatform& platform) {
    return !platform.GetString(ProgressKeys::HouseQuest, "").empty() ||
           !platform.GetString(ProgressKeys::Act1Quest, "").empty() ||
           platform.GetBool(ProgressKeys::Act1Completed, false);
}

}  // namespace

MainMenuInteractor::MainMenuInteractor(Settings::SettingsModel& settings, const MainMenuRouter& router,
                                       std::vector<LanguageData> languages, IPlatform& platform)
    : _settings(settings),
      _router(router),
      _languages(std::move(languages)),
      _platform(platform),
      _hasSave(HoldsProgress(platform)) {
    // A language that is not in the list leaves the index at -1.
    const auto current = std::ranges::find(_languages, settings.Language(), &LanguageData::code);
    if (current != _languages.end()) {
        _currentLangIndex = static_cast<int>(current - _languages.begin());
    }
}

void MainMenuInteractor::ContinueGame() const {
    if (!_hasSave) {
        return;
    }
    _platform.SendEvent(MetricaNames::GameContinued);
    // The later stage is tested first: with both flags set, the game scene is loaded and not act
    // 1.
    if (_platform.GetBool(ProgressKeys::Act1Completed, false)) {
        _router.LoadGameScene();
    } else if (_platform.GetBool(ProgressKeys::PrologueCompleted, false)) {
        _router.LoadAct1Scene();
    } else {
        _router.LoadPrologueScene();
    }
}

void MainMenuInteractor::RequestNewGame() const {
    if (_hasSave) {
        _router.ShowPopup(true);
    } else {
        ConfirmNewGame();
    }
}

void MainMenuInteractor::ConfirmNewGame() const {
    _platform.SetBool(ProgressKeys::PrologueCompleted, false);
    _platform.SetBool(ProgressKeys::Act1Completed, false);
    _platform.SetString(ProgressKeys::HouseQuest, "");
    _platform.SetString(ProgressKeys::Act1Quest, "");
    // The wipe is saved before the prologue begins to load.
    _platform.Save();
    _platform.SendEvent(MetricaNames::GameRestarted);
    _router.LoadPrologueScene();
}

void MainMenuInteractor::ChangeLanguage(int direction) {
    if (const int count = static_cast<int>(_languages.size()); count > 0) {
        // Adding count keeps the sum from going below zero, where % would give a negative index.
        // With three languages, -1 from index 0 gives (0 - 1 + 3) % 3 = 2, and 1 from index 2
        // gives 6 % 3 = 0.
        _currentLangIndex = (_currentLangIndex + direction + count) % count;
        // The index has moved by now, because the presenter's LanguageChanged handler reads the
        // current language from here.
        _settings.SetLanguage(GetCurrentLanguage()->code);
    }
}

const LanguageData* MainMenuInteractor::GetCurrentLanguage() const {
    return _currentLangIndex < 0 ? nullptr : &_languages[static_cast<std::size_t>(_currentLangIndex)];
}

}  // namespace Orvane::Menu
