/*
 * Runs a panel of clothing tabs, switches between them and applies every tab's cloth on closing.
 * Initialize passes the shared button looks and the services on to the tabs, whose selection
 * events then lead to SelectClothType. ClosePanel drops all subscriptions, so tabs and exit button
 * reach the panel again only after another Initialize.
 */
#include "Game/Hud/Views/NyraCustomizationView.h"

#include "Game/Common/DisableOnDesktop.h"

namespace Orvane::Hud::Views {

using namespace Engine;

void NyraCustomizationView::Describe(Fields& fields) {
    fields.Required("openButtonStateLocalization", _looks.open.label);
    fields.Required("closeButtonLocalization", _looks.closed.label);
    fields.Required("selectedButtonLocalization", _looks.selected.label);
    fields.Required("useButtonSprite", _looks.open.sprite);
    fields.Required("buyButtonSprite", _looks.closed.sprite);
    fields.Required("usingButtonSprite", _looks.selected.sprite);
    fields.Required("exitButton", _exitButton);
    fields.Required("clothTypes", _clothTypes);
    if (_clothTypes.empty()) {
        fields.Fail("expected at least one tab in \"clothTypes\"");
    }
}

void NyraCustomizationView::Initialize(Nyra::NyraClothSwither& nyraClothSwither, Platforms::IPlatform& platform,
                                       const Settings::SettingsModel& settingsModel) {
    _clothSwither = nyraClothSwither;
    // On desktop a cloth is unlocked without an ad, so nothing there announces one.
    for (const auto& phoneOnly : Object().GetComponentsInChildren<Common::DisableOnDesktop>(Inactive::Include)) {
        phoneOnly->Initialize(platform);
    }
    for (const auto& clothType : _clothTypes) {
        _subscriptions += clothType->OnSelectClothType.Subscribe(this, &NyraCustomizationView::SelectClothType);
        clothType->Initialize(platform, nyraClothSwither, settingsModel, _looks);
    }
    // Describe reports an empty list as a failure, so there is a first tab to take.
    _currentClothType = _clothTypes.front();
    _subscriptions += _exitButton->Clicked.Subscribe(this, &NyraCustomizationView::ClosePanel);
}

void NyraCustomizationView::SelectClothType(ClothType& clothType) {
    // Hiding comes first so that choosing the current tab again leaves it shown.
    _currentClothType->Hide();
    clothType.Show();
    _currentClothType = clothType;
}

void NyraCustomizationView::ClosePanel() {
    _subscriptions.Reset();
    for (const auto& clothType : _clothTypes) {
        clothType->Hide();
        // Applied for each tab, not just the current one, and before OnClosePanel, whose listeners
        // may rely on the finished outfit.
        _clothSwither->SwithCloth(clothType->GetCurrentOpenCloth());
    }
    OnClosePanel.Raise();
}

}  // namespace Orvane::Hud::Views
