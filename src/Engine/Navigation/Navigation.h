#pragma once

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavigationAgent.h"

#include <future>

namespace Orvane::Engine {

/// The scene's navigation mesh and the enabled agents on it.
class Navigation {
public:
    /// Builds the mesh from the world as it is now, on another thread, while the frame is drawn. The agents stand
    /// still in this frame, and the next one waits for the mesh if need be, so that what they do never hangs on how
    /// fast the thread was.
    void Build(const World& world, Vec3 seed, float radius);
    void Clear();
    /// Null when there is none. Waits for a mesh under way, and throws what kept it from being built.
    const NavMesh* Mesh();

    void Add(NavigationAgent& agent);
    void Remove(const NavigationAgent& agent);
    void Update(float deltaTime);

private:
    std::unique_ptr<NavMesh> _mesh;
    std::future<std::unique_ptr<NavMesh>> _building;
    bool _hasBuildJustBegun = false;
    std::vector<NavigationAgent*> _agents;
};

}  // namespace Orvane::Engine
