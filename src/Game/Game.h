#pragma once

namespace Orvane::Engine {
class Application;
}

namespace Orvane {

/// Makes the game's components known to the engine and builds the project's scope. No scene is loaded yet.
void InstallGame(Engine::Application& application);

/// Installs the game and loads its first scene.
void StartGame(Engine::Application& application);

}  // namespace Orvane
