/*
 * Declares a component that ties a dot's image to the state of the HUD, the cursor and the
 * interactions. It polls them instead of subscribing to events, so there is nothing to
 * unsubscribe.
 */
#pragma once

#include "Engine/Ui/Image.h"
#include "Game/Hud/HudScreen.h"
#include "Game/WorldInteractions/InteractionService.h"

namespace Orvane::Hud::Views {

/// Marks what the player is looking at, in free play only.
class CenterDot : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("image", _image); }
    void Inject(Engine::Container& container) override { container.Call(this, &CenterDot::Initialize); }
    void Initialize(HudScreen& hudScreen, const Common::Cursor::ICursorService& cursorService,
                    const WorldInteractions::InteractionService& interactionService);
    void Update() override;

private:
    Engine::Ref<Engine::Image> _image;

    Engine::Ref<HudScreen> _hudScreen;
    // Not owned, and null until Initialize, which must run before the first Update.
    const Common::Cursor::ICursorService* _cursorService = nullptr;
    const WorldInteractions::InteractionService* _interactionService = nullptr;
};

}  // namespace Orvane::Hud::Views
