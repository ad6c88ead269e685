#include "Game/Hud/States/DefaultState.h"

#include "Game/Hud/Views/PauseButtonView.h"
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

    auto& questView = AddView(Context().QuestViewTemplate());
    questView.Initialize(Services().settings, Services().languageFonts);
    questView.Hide();
}

void DefaultState::Exit() {
    _clicks.Reset();
    DestroyViews();
}

}  // namespace Orvane::Hud::States
