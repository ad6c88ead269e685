/*
 * Starts a mesh build on waking, with its object's position as the seed from which floor must be
 * reachable, and clears the mesh when destroyed.
 */
#include "Engine/Navigation/NavigationSurface.h"

#include "Engine/Navigation/Navigation.h"

namespace Orvane::Engine {

void NavigationSurface::Describe(Fields& fields) { fields.Optional("agentRadius", _agentRadius, 0.0f); }

void NavigationSurface::Awake() { Service<Navigation>().Build(GetWorld(), Object().Position(), _agentRadius); }

void NavigationSurface::OnDestroy() { Service<Navigation>().Clear(); }

}  // namespace Orvane::Engine
