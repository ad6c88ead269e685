/*
 * Builds the views of free play and routes their clicks. A pause click switches the HUD to the
 * pause state, while a wardrobe click goes to the customization service. That service arrives
 * separately through SetNyraCustomizationService, which also decides whether the wardrobe button
 * is seen.
 */
#include "Game/Hud/States/DefaultState.h"

#include "Game/Common/Wardrobe/NyraCustomizationService.h"
#include "Game/Hud/Views/PauseButtonView.h"
#include "Game/Hud/Views/WardrobeButton.h"
#include "Game/Quests/QuestEndedView.h"
#include "Game/Quests/QuestView.h"

namespace Orvane::Hud::States {

void DefaultState::Enter() {
    auto& questEndedView = AddView(Context().QuestEndedViewTemplate());
    questEndedView.Initialize(Services().settings, Services().languageFonts);
    questEndedView.Hide();

    const auto& pauseButtonView = AddView(Context().PauseButtonViewTemplate());
    _clicks += pauseButtonView.PauseButton().Clicked.Subscribe(this, &DefaultState::OnPauseClicked);
    pauseButtonView.DisableInMobile().Initialize(Services().platform);

    const auto& wardrobeButton = AddView(Context().WardrobeButtonTemplate());
    _clicks += wardrobeButton.Button().Clicked.Subscribe(this, &DefaultState::OnWardrobeClicked);
    wardrobeButton.DisableInMobile().Initialize(Services().platform);
    // Stays hidden until SetNyraCustomizationService has a service to ask.
    wardrobeButton.Object().SetActive(false);

    auto& questView = AddView(Context().QuestViewTemplate());
    questView.Initialize(Services().settings, Services().languageFonts);
    questView.Hide();
}

void DefaultState::Exit() {
    _clicks.Reset();
    DestroyViews();
}

void DefaultState::SetNyraCustomizationService(Common::NyraCustomizationService& service) {
    // Kept even if no button is shown, for later clicks. The views are looked up through the HUD,
    // so they are those of its current state.
    _nyraCustomizationService = &service;
    // The story's last page covers the whole screen, and would cover Nyra.
    const auto* ending = Context().GetView<Quests::QuestEndedView>();
    const bool hasEnded = ending && ending->Object().IsActiveSelf();
    if (const auto* button = Context().GetView<Views::WardrobeButton>()) {
        // All three must hold: an earned wardrobe in free play still gives a hidden button while
        // the ending page is open.
        button->Object().SetActive(service.IsEarned() && service.IsFreePlay() && !hasEnded);
    }
}

void DefaultState::OnWardrobeClicked() const {
    if (_nyraCustomizationService) {
        _nyraCustomizationService->ShowCustomization();
    }
}

}  // namespace Orvane::Hud::States
