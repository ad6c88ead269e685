#pragma once

namespace Orvane::Engine {
class Application;
}

namespace Orvane {

/// Makes the game's components known to the engine.
void RegisterComponents(Engine::Application& application);

}  // namespace Orvane
