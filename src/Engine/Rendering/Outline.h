#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

/// While it is enabled, a rim is drawn round the meshes on and below its object.
class Outline : public Component {};

}  // namespace Orvane::Engine
