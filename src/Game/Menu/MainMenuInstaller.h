#pragma once

#include "Game/Common/Cursor/ICursorService.h"
#include "Game/Menu/MainMenuPresenter.h"

namespace Orvane::Menu {

/// Builds the menu's logic when its scene starts, and owns it for as long as the scene lasts.
class MainMenuInstaller : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override { container.Call(this, &MainMenuInstaller::Initialize); }
    void Initialize(Settings::SettingsModel& settings, Platforms::IPlatform& platform,
                    Common::Cursor::ICursorService& cursor);
    void Start() override;

private:
    Engine::Ref<MainMenuView> _view;
    std::vector<LanguageData> _languages;
    MainMenuRouter::SceneNames _sceneNames;

    Settings::SettingsModel* _settings = nullptr;
    Platforms::IPlatform* _platform = nullptr;
    Common::Cursor::ICursorService* _cursor = nullptr;

    std::optional<MainMenuRouter> _router;
    std::optional<MainMenuInteractor> _interactor;
    std::optional<MainMenuPresenter> _presenter;
};

}  // namespace Orvane::Menu
