/*
 * Declares an interaction that prints one localized text through the HUD and counts as running
 * while _isPrinting is set. The container calls Initialize through Inject to hand over the HUD,
 * the settings, the shared interaction service and the character factory, so injection has to come
 * before the first use. The text itself comes from the fields read in Describe.
 */
#pragma once

#include "Game/Character/CharacterFactory.h"
#include "Game/Hud/HudScreen.h"
#include "Game/Settings/LocalizationParameters.h"
#include "Game/WorldInteractions/InteractionService.h"
#include "Game/WorldInteractions/MonoInteractable.h"

namespace Orvane::WorldInteractions {

/// Prints a text on the HUD and speaks its lines.
class HudTextPrinting : public MonoInteractable {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override { container.Call(this, &HudTextPrinting::Initialize); }
    void Initialize(Hud::HudScreen& hudScreen, const Settings::SettingsModel& settingsModel,
                    InteractionService& interactionService, Character::CharacterFactory& characterFactory);

    bool IsInteracting() const override { return _isPrinting; }
    void Interact() override;

    /// Without its text, using the object only reports the use.
    void SetShowText(bool showText) { _showText = showText; }

private:
    void End();

    Settings::LocalizationParameters _textToPrint;
    bool _showTextOnlyFirst = false;

    Engine::Ref<Hud::HudScreen> _hudScreen;
    // This pointer and the service pointer below own nothing: both objects have to outlive this
    // component.
    const Settings::SettingsModel* _settingsModel = nullptr;
    InteractionService* _interactionService = nullptr;
    Engine::Ref<Character::CharacterFactory> _characterFactory;
    bool _showText = true;
    bool _hasEndedOnce = false;
    bool _isPrinting = false;
};

}  // namespace Orvane::WorldInteractions
