#pragma once

#include "Game/Hud/Views/ClothType.h"

namespace Orvane::Hud::Views {

/// The wardrobe's panel, with a tab for each slot of Nyra's outfit. The first tab is authored open.
class NyraCustomizationView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(Nyra::NyraClothSwither& nyraClothSwither, Platforms::IPlatform& platform,
                    const Settings::SettingsModel& settingsModel);

    /// By then she wears the selected cloth of every tab.
    Engine::Event<> OnClosePanel;

private:
    void SelectClothType(ClothType& clothType);
    void ClosePanel();

    ClothType::ButtonLooks _looks;
    Engine::Ref<Engine::Button> _exitButton;
    std::vector<Engine::Ref<ClothType>> _clothTypes;

    Engine::Ref<Nyra::NyraClothSwither> _clothSwither;
    Engine::Ref<ClothType> _currentClothType;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Orvane::Hud::Views
