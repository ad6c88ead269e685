/*
 * Runs one wardrobe tab on two indexes into the same list: the cloth being looked at and the cloth
 * selected. Initialize has to come before the tab is shown, as it stores the platform, switcher
 * and settings that the other methods dereference. Turning the carousel moves only the looked-at
 * index and previews that cloth, while selecting moves the other index, unlocks the cloth, stores
 * the locks and puts it on. Both paths end in UpdateCloth, which redraws the tab from the two
 * indexes.
 */
#include "Game/Hud/Views/ClothType.h"

#include <algorithm>

namespace Orvane::Hud::Views {

using namespace Engine;

namespace {

// The key is built from the cloth's name, as in "SaveClothKey_Red" for a cloth named Red, so
// renaming a cloth cuts it off from its stored state.
std::string KeyOf(const ClothType::ClothState& cloth) {
    return fmt::format("{}_{}", ClothType::SaveClothKey, cloth.clothNameInNyra);
}

}  // namespace

void ClothType::ClothState::Describe(Fields& fields) {
    fields.Required("clothNameInNyra", clothNameInNyra);
    fields.Required("localizationParameters", localizationParameters);
    fields.Optional("isOpen", isOpen);
}

void ClothType::Describe(Fields& fields) {
    fields.Required("clothName", _clothName);
    fields.Required("textInSelectButton", _textInSelectButton);
    fields.Required("advImage", _advImage);
    fields.Required("buttonForSelectThisClothType", _buttonForSelectThisClothType);
    fields.Required("buttonForSelectThisCloth", _buttonForSelectThisCloth);
    fields.Required("nextCloth", _nextCloth);
    fields.Required("previousCloth", _previousCloth);
    fields.Required("panelWithButtons", _panelWithButtons);
    fields.Required("clothNamesInNyra", _clothNamesInNyra);
    // UpdateCloth, LoadSaveCloths and GetCurrentOpenCloth take an element without checking for an
    // empty list.
    if (_clothNamesInNyra.empty()) {
        fields.Fail("expected at least one cloth in \"clothNamesInNyra\"");
    }
}

void ClothType::Validate() {
    // It shows whether the cloth is locked, unlocked or in use.
    if (!_buttonForSelectThisCloth->Object().GetComponent<Image>()) {
        throw ContentError(R"(expected an Image on "{}", the button of the field "buttonForSelectThisCloth")",
                           _buttonForSelectThisCloth->Object().Name());
    }
}

void ClothType::Initialize(Platforms::IPlatform& platform, Nyra::NyraClothSwither& nyraClothSwither,
                           const Settings::SettingsModel& settingsModel, const ButtonLooks& looks) {
    _platform = &platform;
    _clothSwither = nyraClothSwither;
    _settingsModel = &settingsModel;
    _looks = looks;
    _clicks += _nextCloth->Clicked.Subscribe([this] { TurnTo(_shown + 1); });
    // At index 0 the unsigned subtraction wraps to the largest value, which TurnTo's bounds check
    // turns away.
    _clicks += _previousCloth->Clicked.Subscribe([this] { TurnTo(_shown - 1); });
    _clicks += _buttonForSelectThisCloth->Clicked.Subscribe(this, &ClothType::TrySelectCloth);
    _clicks += _buttonForSelectThisClothType->Clicked.Subscribe([this] { OnSelectClothType.Raise(*this); });
    LoadSaveCloths();
    FindWornCloth();
    UpdateCloth();
}

void ClothType::Show() {
    UpdateCloth();
    _buttonForSelectThisClothType->SetInteractable(false);
    _panelWithButtons->SetActive(true);
}

void ClothType::Hide() {
    _buttonForSelectThisClothType->SetInteractable(true);
    _panelWithButtons->SetActive(false);
    SaveCloths();
}

void ClothType::TurnTo(std::size_t index) {
    if (index < _clothNamesInNyra.size()) {
        _shown = index;
        _clothSwither->TryOn(_clothNamesInNyra[index].clothNameInNyra);
        UpdateCloth();
    }
}

void ClothType::TrySelectCloth() {
    if (_clothNamesInNyra[_shown].isOpen) {
        SelectOpenCloth(_shown);
        return;
    }
    // The reward can arrive after the player has turned to another cloth or the tab is gone, so
    // the callback keeps the index that was asked for and a reference it can test.
    const auto reward = [self = Ref(this), index = _shown] {
        if (self) {
            self->SelectOpenCloth(index);
        }
    };
    _platform->ShowRewarded(reward, {});
}

void ClothType::SelectOpenCloth(std::size_t index) {
    // GetCurrentOpenCloth reads _selected, so the index has to be set before the switcher is
    // called.
    _selected = index;
    _clothNamesInNyra[index].isOpen = true;
    SaveCloths();
    _clothSwither->SwithCloth(GetCurrentOpenCloth());
    UpdateCloth();
}

void ClothType::UpdateCloth() const {
    const ClothState& cloth = _clothNamesInNyra[_shown];
    const ButtonLook& unlockedLook = _shown == _selected ? _looks.selected : _looks.open;
    // A locked cloth gets the closed look even when its index equals _selected.
    const ButtonLook& look = cloth.isOpen ? unlockedLook : _looks.closed;
    _clothName->SetText(cloth.localizationParameters.GetValue(_settingsModel->Language()));
    _textInSelectButton->SetText(look.label.GetValue(_settingsModel->Language()));
    Ref(_buttonForSelectThisCloth->Object().GetComponent<Image>())->SetSprite(look.sprite);
    _advImage->SetActive(!cloth.isOpen);
    _previousCloth->Object().SetActive(_shown > 0);
    // With three cloths, index 2 gives 2 + 1 < 3, which is false, so the button hides on the last
    // one.
    _nextCloth->Object().SetActive(_shown + 1 < _clothNamesInNyra.size());
}

void ClothType::FindWornCloth() {
    // A later match, in the slots and in the tab, replaces an earlier one.
    for (const auto& slot : _clothSwither->ClothTypes()) {
        for (std::size_t i = 0; i < _clothNamesInNyra.size(); ++i) {
            if (_clothNamesInNyra[i].clothNameInNyra == slot.currentCloth.clothName) {
                _selected = i;
            }
        }
    }
}

void ClothType::LoadSaveCloths() {
    for (ClothState& cloth : _clothNamesInNyra) {
        // Without a stored key the authored isOpen stands. SaveCloths writes a key for each cloth,
        // so after the first save the authored values no longer count.
        if (_platform->HasKey(KeyOf(cloth))) {
            cloth.isOpen = _platform->GetString(KeyOf(cloth), "") == OpenClothSaveKey;
        }
    }
    _clothNamesInNyra.front().isOpen = true;
}

void ClothType::SaveCloths() const {
    for (const ClothState& cloth : _clothNamesInNyra) {
        _platform->SetString(KeyOf(cloth), cloth.isOpen ? OpenClothSaveKey : CloseClothSaveKey);
    }
    _platform->Save();
}

}  // namespace Orvane::Hud::Views
