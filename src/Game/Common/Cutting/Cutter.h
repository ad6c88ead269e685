#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Orvane::Common::Cutter {

/// Cuts an object's mesh in two along a plane given in world space, and closes both parts with a flat cap. The part
/// that `cutNormal` points to becomes a new loose object, which is returned; the object keeps the other. A plane that
/// misses leaves one of the two empty. Without a mesh, or with one that lacks normals or texture coordinates, it logs
/// an error and returns null.
///
/// A cap shows the middle of the texture, one unit of it to a metre.
Engine::SceneObject* Cut(Engine::SceneObject& object, Engine::Vec3 contactPoint, Engine::Vec3 cutNormal);

}  // namespace Orvane::Common::Cutter
