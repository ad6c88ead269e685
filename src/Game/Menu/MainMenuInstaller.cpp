/*
 * Puts the menu together in Start, from the fields that Describe reads and the services that
 * Initialize stores, so both have to run first. Start resets the cursor and the time scale, then
 * builds the router, the interactor and the presenter.
 */
#include "Game/Menu/MainMenuInstaller.h"

namespace Orvane::Menu {

using namespace Engine;

void MainMenuInstaller::Describe(Fields& fields) {
    fields.Required("view", _view);
    fields.Required("languages", _languages);
    fields.Optional("gameSceneName", _sceneNames.game);
    fields.Optional("prologueSceneName", _sceneNames.prologue);
    fields.Optional("act1SceneName", _sceneNames.act1);
}

void MainMenuInstaller::Initialize(Settings::SettingsModel& settings, Platforms::IPlatform& platform,
                                   Common::Cursor::ICursorService& cursor) {
    _settings = &settings;
    _platform = &platform;
    _cursor = &cursor;
}

void MainMenuInstaller::Start() {
    // Whatever the last scene left behind, the menu needs a cursor and running time.
    _cursor->ShowCursor();
    Time().SetTimeScale(1.0f);

    // The interactor refers to the router and the presenter to the interactor, which fixes this
    // order.
    const auto& router = _router.emplace(*_view, _sceneNames);
    auto& interactor = _interactor.emplace(*_settings, router, _languages, *_platform);
    _presenter.emplace(*_view, interactor, *_settings);
    // Comes last, when the presenter has already subscribed to LanguageChanged.
    _settings->Invalidate();
}

}  // namespace Orvane::Menu
