#include "Engine/Rendering/Gl/GpuMesh.h"

#include <algorithm>
#include <span>

namespace Orvane::Engine {
namespace {

/// A room's walls and floor come as one mesh. In pieces of about a room's size or less, what is out of sight is
/// left out and each piece takes only the lights that reach it.
constexpr float PieceSize = 4.0f;
constexpr std::size_t FewestTrianglesInPiece = 128;

using Corners = std::vector<std::uint32_t>;

Bounds BoundsOf(std::span<const std::uint32_t> corners, const std::vector<Vec3>& positions) {
    Bounds bounds;
    for (const std::uint32_t corner : corners) {
        bounds.Encapsulate(positions.at(corner));
    }
    return bounds;
}

/// Halves the triangles at the middle of their centres along the box's longest side, until the pieces are small.
void Cut(Corners triangles, const std::vector<Vec3>& positions, std::vector<Corners>& pieces) {
    const Vec3 size = BoundsOf(triangles, positions).Size();
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
    if (triangles.size() / 3 < 2 * FewestTrianglesInPiece || size[axis] <= PieceSize) {
        pieces.push_back(std::move(triangles));
        return;
    }
    std::vector<std::pair<float, std::size_t>> centres;
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        const float sum = positions.at(triangles[first])[axis] + positions.at(triangles[first + 1])[axis] +
                          positions.at(triangles[first + 2])[axis];
        centres.emplace_back(sum, first);
    }
    const auto middle = centres.begin() + static_cast<std::ptrdiff_t>(centres.size() / 2);
    std::ranges::nth_element(centres, middle);
    // Kept in their first order, so that coplanar triangles overlap as they did.
    std::vector<bool> isLow(triangles.size() / 3, false);
    for (auto low = centres.begin(); low != middle; ++low) {
        isLow[low->second / 3] = true;
    }
    Corners low;
    Corners high;
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        Corners& side = isLow[first / 3] ? low : high;
        const auto corner = triangles.begin() + static_cast<std::ptrdiff_t>(first);
        side.insert(side.end(), corner, corner + 3);
    }
    Cut(std::move(low), positions, pieces);
    Cut(std::move(high), positions, pieces);
}

}  // namespace

GpuMesh::GpuMesh(const std::shared_ptr<const Mesh>& mesh, bool isPosed) : _source(mesh) {
    glBindVertexArray(_layout);
    GLuint location = 0;
    // Each in a buffer of its own, so that the layout that the driver sees depends only on which attributes there
    // are. A driver may merge nearby blocks of one buffer into one stream, and a software driver compiles the
    // vertex shader again for every new set of offsets: 17 more compiles over the bench, 1.3 s with a new cache.
    const auto addAttribute = [&]<class T>(const std::vector<T>& values, GLenum usage = GL_STATIC_DRAW) {
        GLuint buffer = 0;
        if (!values.empty()) {
            buffer = _attributes.emplace_back();
            glBindBuffer(GL_ARRAY_BUFFER, buffer);
            glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(values))), values.data(), usage);
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, T::length(), GL_FLOAT, GL_FALSE, 0, nullptr);
        }
        ++location;
        return buffer;
    };
    const GLenum poseUsage = isPosed ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    _positions = addAttribute(mesh->positions, poseUsage);
    _normals = addAttribute(mesh->normals, poseUsage);
    addAttribute(mesh->uvs);
    addAttribute(mesh->lightmapUvs);
    addAttribute(mesh->colors);

    // A skinned or shaped mesh moves out of the bounds of its rest pose, and is not cut.
    const bool isCut = mesh->joints.empty() && mesh->blendShapes.empty();
    std::vector<std::uint32_t> indices;
    for (const auto& corners : mesh->subMeshes) {
        Part& part = _parts.emplace_back();
        part.firstIndex = indices.size();
        part.indexCount = static_cast<int>(corners.size());
        part.bounds = BoundsOf(corners, mesh->positions);
        indices.insert(indices.end(), corners.begin(), corners.end());

        std::vector<Corners> pieces;
        if (isCut) {
            Cut(corners, mesh->positions, pieces);
        }
        if (pieces.size() < 2) {
            part.pieces.push_back(part);
            continue;
        }
        for (const Corners& piece : pieces) {
            part.pieces.push_back({indices.size(), static_cast<int>(piece.size()), BoundsOf(piece, mesh->positions)});
            indices.insert(indices.end(), piece.begin(), piece.end());
        }
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
                 GL_STATIC_DRAW);
}

GpuMesh::Layout GpuMesh::LayoutOf(const Mesh& mesh) {
    return {!mesh.normals.empty(), !mesh.uvs.empty(), !mesh.lightmapUvs.empty(), !mesh.colors.empty()};
}

std::shared_ptr<const Mesh> GpuMesh::StandIn(const Layout& layout) {
    constexpr std::size_t Corners = 3;
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {Vec3(-1.0f, -1.0f, 0.0f), Vec3(1.0f, -1.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f)};
    mesh->normals.resize(layout.normals ? Corners : 0, Vec3(0.0f, 0.0f, 1.0f));
    mesh->uvs.resize(layout.uvs ? Corners : 0);
    mesh->lightmapUvs.resize(layout.lightmapUvs ? Corners : 0);
    mesh->colors.resize(layout.colors ? Corners : 0, Vec4(1.0f));
    mesh->subMeshes = {{0, 1, 2}};
    return mesh;
}

void GpuMesh::Repose(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals) {
    for (const auto& [buffer, values] : {std::pair(_positions, &positions), std::pair(_normals, &normals)}) {
        if (buffer != 0) {
            glBindBuffer(GL_ARRAY_BUFFER, buffer);
            glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(*values))), values->data(),
                         GL_STREAM_DRAW);
        }
    }
}

void GpuMesh::Draw(const Piece& piece) const {
    glBindVertexArray(_layout);
    glDrawElements(GL_TRIANGLES, piece.indexCount, GL_UNSIGNED_INT,
                   BufferOffset(piece.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace Orvane::Engine
