/*
 * Adds the menu's components, then those of its animations, to the registry. The router,
 * interactor and presenter are absent because they are plain objects, which the installer builds
 * itself.
 */
#include "Game/Components.h"
#include "Game/Menu/Animations/LogoReveal.h"
#include "Game/Menu/Animations/RecommendationsReveal.h"
#include "Game/Menu/Animations/VersionReveal.h"
#include "Game/Menu/GameLoadedChecker.h"
#include "Game/Menu/MainMenuInstaller.h"
#include "Game/Menu/OpenURL.h"
#include "Game/Menu/VersionLabel.h"

namespace Orvane {

void RegisterMenuComponents(Engine::ComponentRegistry& registry) {
    using namespace Menu;
    using namespace Menu::Animations;
    registry.Add<GameLoadedChecker, MainMenuInstaller, MainMenuView, OpenURL, VersionLabel>();
    registry.Add<ButtonHoverEffect, LayoutAnimator, LogoReveal, PopupAnimator, RecommendationsReveal, VersionReveal>();
}

}  // namespace Orvane
