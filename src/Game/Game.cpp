/*
 * Brings the game up in a fixed order: component types are registered, the metrics sender is
 * activated on phones, the project is loaded, and StartGame then goes on to the first scene.
 */
#include "Game/Game.h"

#include "Engine/Host/Application.h"
#include "Game/Components.h"
#include "Game/Platforms/Android/AndroidMetricaSender.h"

namespace Orvane {

void InstallGame(Engine::Application& application) {
    Engine::ComponentRegistry& registry = application.GetWorld().Registry();
    RegisterCoreComponents(registry);
    RegisterCharacterComponents(registry);
    RegisterHudComponents(registry);
    RegisterMenuComponents(registry);
    RegisterPhoneComponents(registry);
    RegisterWorldInteractionComponents(registry);
    RegisterNyraComponents(registry);
    RegisterQuestComponents(registry);

    if (application.GetOptions().isPhone) {
        Platforms::Android::AndroidMetricaSender(application.GetWorld()).Activate();
    }
    // Comes after the registrations, since the project is built from components such as
    // ProjectInstaller.
    application.LoadProject();
}

void StartGame(Engine::Application& application) {
    InstallGame(application);
    application.LoadFirstScene();
}

}  // namespace Orvane
