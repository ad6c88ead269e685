/*
 * Gathers separate triangles into one mesh, with three new vertices for each, and hands the
 * finished mesh over by move.
 */
#include "Game/Common/Cutting/GeneratedMesh.h"

namespace Orvane::Common {

void GeneratedMesh::AddTriangle(const MeshTriangle& triangle) {
    if (_mesh.subMeshes.size() <= triangle.submeshIndex) {
        _mesh.subMeshes.resize(triangle.submeshIndex + 1);
    }
    for (const MeshTriangle::Corner& corner : triangle.corners) {
        // Taken before the push below, the size is the index of the corner about to be stored.
        _mesh.subMeshes[triangle.submeshIndex].push_back(static_cast<std::uint32_t>(_mesh.positions.size()));
        _mesh.positions.push_back(corner.position);
        _mesh.normals.push_back(corner.normal);
        _mesh.uvs.push_back(corner.uv);
    }
}

std::shared_ptr<const Engine::Mesh> GeneratedMesh::GetGeneratedMesh() && {
    _mesh.lightmapUvs = _mesh.uvs;
    return std::make_shared<const Engine::Mesh>(std::move(_mesh));
}

}  // namespace Orvane::Common
