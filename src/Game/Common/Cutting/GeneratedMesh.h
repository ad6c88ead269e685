#pragma once

#include "Engine/Rendering/Mesh.h"
#include "Game/Common/Cutting/MeshTriangle.h"

namespace Orvane::Common {

/// A mesh under construction. Its triangles share no corners.
class GeneratedMesh {
public:
    void AddTriangle(const MeshTriangle& triangle);
    std::shared_ptr<const Engine::Mesh> GetGeneratedMesh() &&;

private:
    Engine::Mesh _mesh;
};

}  // namespace Orvane::Common
