#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Nyra {

// Where she walks to, and how she faces there. Each must lie on the navigation mesh, or she never arrives.
class NyraCookingPoint : public Engine::Component {};
class NyraDinnerConversationPoint : public Engine::Component {};

}  // namespace Orvane::Nyra
