#include "Game/Game.h"

#include "Engine/Host/Application.h"
#include "Game/Components.h"

namespace Orvane {

void InstallGame(Engine::Application& application) {
    Engine::ComponentRegistry& registry = application.GetWorld().Registry();
    RegisterCoreComponents(registry);
    RegisterCharacterComponents(registry);
    RegisterHudComponents(registry);
    RegisterWorldInteractionComponents(registry);

    application.LoadProject();
}

void StartGame(Engine::Application& application) {
    InstallGame(application);
    application.LoadFirstScene();
}

}  // namespace Orvane
