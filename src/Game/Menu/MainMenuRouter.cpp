/*
 * Swaps the view's layouts by hiding the one on show before bringing in the other, and closes the
 * popup without asking to be told when it has gone.
 */
#include "Game/Menu/MainMenuRouter.h"

namespace Orvane::Menu {

void MainMenuRouter::ShowPopup(bool show) const {
    if (show) {
        _view->ShowPopup();
    } else {
        _view->HidePopup(nullptr);
    }
}

void MainMenuRouter::ShowLanguageLayout() const {
    _view->HideMainLayout();
    _view->ShowLangLayout();
}

void MainMenuRouter::ShowMainLayout() const {
    _view->HideLangLayout();
    _view->ShowMainLayout();
}

}  // namespace Orvane::Menu
