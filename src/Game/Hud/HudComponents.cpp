/*
 * Registers the HUD's installer, screen and views, together with components from the common and
 * quest folders, such as the text printer and the quest views.
 */
#include "Game/Common/BackgroundMusicSwitcher.h"
#include "Game/Common/Text/TextTester.h"
#include "Game/Common/Wardrobe/NyraCustomizationServiceInstaller.h"
#include "Game/Components.h"
#include "Game/Hud/HudInstaller.h"
#include "Game/Hud/Views/CenterDot.h"
#include "Game/Hud/Views/DancingWithNyraMiniGame/DancingWithNyraMiniGameView.h"
#include "Game/Hud/Views/FixedRadioView.h"
#include "Game/Hud/Views/NyraCustomizationView.h"
#include "Game/Hud/Views/PauseButtonView.h"
#include "Game/Hud/Views/PausedView.h"
#include "Game/Hud/Views/TextPrintingWithOptionsView.h"
#include "Game/Hud/Views/TutorialProgressView.h"
#include "Game/Hud/Views/WardrobeButton.h"
#include "Game/Quests/QuestEndedView.h"
#include "Game/Quests/QuestView.h"

namespace Orvane {

void RegisterHudComponents(Engine::ComponentRegistry& registry) {
    using namespace Hud::Views;
    registry.Add<Hud::HudInstaller, Hud::HudScreen>();
    // The installer in this group supplies the wardrobe service, without which HudInstaller adds
    // no wardrobe button.
    registry.Add<ClothType, NyraCustomizationView, WardrobeButton, Common::NyraCustomizationServiceInstaller>();
    registry.Add<CenterDot, PauseButtonView, PausedView, TextPrintingWithOptionsView, TutorialProgressView>();
    // Arrow, like ClothType above, has no include under its own name and comes in through another
    // header.
    registry.Add<Arrow, Common::BackgroundMusicSwitcher, DancingWithNyraMiniGameView, FixedRadioView>();
    // TextTester has a required reference to a TextPrintingView, so it is of use only beside one.
    registry.Add<Common::TextPrintingView, Common::TextTester, Quests::QuestEndedView, Quests::QuestView>();
}

}  // namespace Orvane
