/*
 * Adds the start-up, settings and shared scene components to the engine's registry. Some
 * components of the common folder, such as TextPrintingView and TextTester, are registered with
 * the HUD's instead.
 */
#include "Game/Bootstrap/Bootstrapper.h"
#include "Game/Common/DisableInMobile.h"
#include "Game/Common/Doors/Door.h"
#include "Game/Common/SceneTransitionLoader.h"
#include "Game/Components.h"
#include "Game/DI/ProjectInstaller.h"
#include "Game/Settings/TMPFontChange.h"
#include "Game/Settings/TMPTranslate.h"

namespace Orvane {

void RegisterCoreComponents(Engine::ComponentRegistry& registry) {
    registry.Add<Bootstrap::Bootstrapper, DI::ProjectInstaller>();
    registry.Add<Settings::TMPFontChange, Settings::TMPTranslate>();
    registry.Add<Common::DisableInMobile, Common::Door, Common::SceneTransitionLoader>();
}

}  // namespace Orvane
