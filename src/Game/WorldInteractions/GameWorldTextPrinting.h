#pragma once

#include "Game/Common/Text/TextPrintingView.h"
#include "Game/Settings/LocalizationParameters.h"
#include "Game/WorldInteractions/InteractionService.h"
#include "Game/WorldInteractions/MonoInteractable.h"

namespace Orvane::WorldInteractions {

/// Prints a text on a view that stands in the scene. The HUD does not change, and the player may walk on.
class GameWorldTextPrinting : public MonoInteractable {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override { container.Call(this, &GameWorldTextPrinting::Initialize); }
    void Initialize(const Settings::SettingsModel& settings, InteractionService& interactionService);

    bool IsInteracting() const override { return _isPrinting; }
    void Interact() override;

private:
    void End();

    Settings::LocalizationParameters _textToPrint;
    Engine::Ref<Common::TextPrintingView> _textToPrintView;

    const Settings::SettingsModel* _settings = nullptr;
    InteractionService* _interactionService = nullptr;
    bool _isPrinting = false;
};

}  // namespace Orvane::WorldInteractions
