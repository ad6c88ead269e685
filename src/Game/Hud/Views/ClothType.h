#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Game/Nyra/NyraClothSwither.h"
#include "Game/Settings/LocalizationParameters.h"
#include "Game/Settings/SettingsModel.h"

namespace Orvane::Hud::Views {

/// A tab of the wardrobe: a carousel of the cloths of one slot. Nyra tries on whichever it turns to.
class ClothType : public Engine::Component {
public:
    struct ClothState {
        std::string clothNameInNyra;
        Settings::LocalizationParameters localizationParameters;
        bool isOpen = false;

        void Describe(Engine::Fields& fields);
    };

    struct ButtonLook {
        Settings::LocalizationParameters label;
        std::shared_ptr<const Engine::Texture> sprite;
    };

    /// Of the select button, for a cloth that is unlocked, locked and in use.
    struct ButtonLooks {
        ButtonLook open;
        ButtonLook closed;
        ButtonLook selected;
    };

    static constexpr const char* SaveClothKey = "SaveClothKey";
    static constexpr const char* OpenClothSaveKey = "ClothIsOpen";
    static constexpr const char* CloseClothSaveKey = "ClothIsClose";

    void Describe(Engine::Fields& fields) override;
    void Validate() override;
    void Initialize(Platforms::IPlatform& platform, Nyra::NyraClothSwither& nyraClothSwither,
                    const Settings::SettingsModel& settingsModel, const ButtonLooks& looks);

    void Show();
    /// Also stores which cloths are unlocked.
    void Hide();
    /// The name of the selected cloth.
    const std::string& GetCurrentOpenCloth() const { return _clothNamesInNyra[_selected].clothNameInNyra; }

    Engine::Event<ClothType&> OnSelectClothType;

private:
    void TurnTo(std::size_t index);
    void TrySelectCloth();
    void SelectOpenCloth(std::size_t index);
    void UpdateCloth() const;
    void FindWornCloth();
    void LoadSaveCloths();
    void SaveCloths() const;

    Engine::Ref<Engine::Text> _clothName;
    Engine::Ref<Engine::Text> _textInSelectButton;
    Engine::Ref<Engine::SceneObject> _advImage;  ///< Marks a locked cloth.
    Engine::Ref<Engine::Button> _buttonForSelectThisClothType;
    Engine::Ref<Engine::Button> _buttonForSelectThisCloth;
    Engine::Ref<Engine::Button> _nextCloth;
    Engine::Ref<Engine::Button> _previousCloth;
    Engine::Ref<Engine::SceneObject> _panelWithButtons;
    std::vector<ClothState> _clothNamesInNyra;  ///< The first is always unlocked.

    ButtonLooks _looks;
    Platforms::IPlatform* _platform = nullptr;
    Engine::Ref<Nyra::NyraClothSwither> _clothSwither;
    const Settings::SettingsModel* _settingsModel = nullptr;
    Engine::Subscriptions _clicks;
    std::size_t _shown = 0;
    std::size_t _selected = 0;
};

}  // namespace Orvane::Hud::Views
