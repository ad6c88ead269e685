#include "Game/Game.h"

#include "Engine/Host/Application.h"

namespace Orvane {

void RegisterComponents(Engine::Application&) {}

}  // namespace Orvane
