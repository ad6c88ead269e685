/*
 * Builds the mesh on a worker thread and walks the agents over it once a frame. Build gathers the
 * triangles before the worker starts, so the worker never reads the world, which may go on
 * changing. Mesh joins the worker, and Update lets one frame pass before it asks.
 */
#include "Engine/Navigation/Navigation.h"

namespace Orvane::Engine {

void Navigation::Build(const World& world, Vec3 seed, float radius) {
    Clear();
    _building = std::async(std::launch::async, [triangles = NavMesh::Triangles(world), seed, radius] {
        return std::make_unique<NavMesh>(triangles, seed, radius);
    });
    _hasBuildJustBegun = true;
}

void Navigation::Clear() {
    if (_building.valid()) {
        _building.wait();
    }
    _building = {};
    _mesh.reset();
}

const NavMesh* Navigation::Mesh() {
    if (_building.valid()) {
        // get empties the future, so a failed build throws here once; after that the mesh is null,
        // as Clear left it.
        _mesh = _building.get();
    }
    return _mesh.get();
}

void Navigation::Add(NavigationAgent& agent) { _agents.push_back(&agent); }

void Navigation::Remove(const NavigationAgent& agent) { std::erase(_agents, &agent); }

void Navigation::Update(float deltaTime) {
    if (std::exchange(_hasBuildJustBegun, false)) {
        return;
    }
    if (const NavMesh* mesh = Mesh()) {
        for (NavigationAgent* agent : _agents) {
            agent->Walk(*mesh, deltaTime);
        }
    }
}

}  // namespace Orvane::Engine
