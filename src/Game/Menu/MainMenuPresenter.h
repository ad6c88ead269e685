#pragma once

#include "Game/Menu/MainMenuInteractor.h"

namespace Orvane::Menu {

/// Wires the view's events to the interactor, and keeps the view's language display current.
class MainMenuPresenter {
public:
    MainMenuPresenter(MainMenuView& view, MainMenuInteractor& interactor, Settings::SettingsModel& settings);

private:
    void RefreshLanguageDisplay() const;

    Engine::Ref<MainMenuView> _view;
    const MainMenuInteractor& _interactor;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Orvane::Menu
