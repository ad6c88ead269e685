/*
 * Connects each of the view's events to one call on the interactor, and redraws the language
 * display when the settings report a change. Clicks never touch the display directly: they change
 * the settings, whose event leads back here. The handlers point at the interactor, so it has to
 * outlive the subscriptions.
 */
#include "Game/Menu/MainMenuPresenter.h"

namespace Orvane::Menu {

MainMenuPresenter::MainMenuPresenter(MainMenuView& view, MainMenuInteractor& interactor,
                                     Settings::SettingsModel& settings)
    : _view(view), _interactor(interactor) {
    _subscriptions += view.OnContinueClicked.Subscribe(&interactor, &MainMenuInteractor::ContinueGame);
    _subscriptions += view.OnNewGameClicked.Subscribe(&interactor, &MainMenuInteractor::RequestNewGame);
    _subscriptions += view.OnLanguageClicked.Subscribe(&interactor, &MainMenuInteractor::OpenLanguageMenu);
    _subscriptions += view.OnLangBackClicked.Subscribe(&interactor, &MainMenuInteractor::CloseLanguageMenu);
    // The event carries no argument, so a lambda supplies the direction.
    _subscriptions += view.OnLangLeftClicked.Subscribe([&interactor] { interactor.ChangeLanguage(-1); });
    _subscriptions += view.OnLangRightClicked.Subscribe([&interactor] { interactor.ChangeLanguage(1); });
    _subscriptions += view.OnPopupConfirm.Subscribe(&interactor, &MainMenuInteractor::ConfirmNewGame);
    _subscriptions += view.OnPopupCancel.Subscribe(&interactor, &MainMenuInteractor::CancelNewGame);
    _subscriptions += settings.LanguageChanged.Subscribe([this](const std::string&) { RefreshLanguageDisplay(); });

    // Sets up the display and the Continue button at once, without waiting for an event.
    RefreshLanguageDisplay();
    view.SetContinueButtonActive(interactor.HasSave());
}

void MainMenuPresenter::RefreshLanguageDisplay() const {
    // With no listed language to show, the view keeps the text and icon it has.
    if (const LanguageData* language = _interactor.GetCurrentLanguage()) {
        _view->UpdateLanguageDisplay(language->displayName, language->icon);
    }
}

}  // namespace Orvane::Menu
