#pragma once

#include "Engine/Rendering/Gl/GlObject.h"
#include "Engine/Rendering/Mesh.h"

#include <deque>

namespace Orvane::Engine {

/// A mesh's buffers, with its attributes where the surface shader expects them.
class GpuMesh {
public:
    /// Which attributes there are: all that the driver's vertex shaders depend on, since each has a buffer of its own.
    struct Layout {
        bool normals = false;
        bool uvs = false;
        bool lightmapUvs = false;
        bool colors = false;

        auto operator<=>(const Layout&) const = default;
    };

    struct Piece {
        std::size_t firstIndex = 0;
        int indexCount = 0;
        Bounds bounds;
    };

    /// A sub-mesh whole, in its own order, and cut into pieces that can be culled and lit on their own. A small one
    /// is a single piece.
    struct Part : Piece {
        std::vector<Piece> pieces;
    };

    /// Joints and blend shapes are left out: a skinned mesh is posed before it is drawn, and its vertices and
    /// normals come anew from Repose.
    explicit GpuMesh(const std::shared_ptr<const Mesh>& mesh, bool isPosed = false);

    static Layout LayoutOf(const Mesh& mesh);
    /// A triangle with those attributes.
    static std::shared_ptr<const Mesh> StandIn(const Layout& layout);

    bool IsOrphaned() const { return _source.expired(); }
    bool IsOf(const std::shared_ptr<const Mesh>& mesh) const { return _source.lock() == mesh; }
    /// As many as the mesh has.
    void Repose(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals);
    /// One for each sub-mesh.
    const std::vector<Part>& Parts() const { return _parts; }
    void Draw(const Piece& piece) const;

private:
    std::weak_ptr<const Mesh> _source;
    GlVertexArray _layout;
    std::deque<GlBuffer> _attributes;  ///< Which do not move as more are added.
    GLuint _positions = 0;
    GLuint _normals = 0;
    GlBuffer _indices;
    std::vector<Part> _parts;
};

}  // namespace Orvane::Engine
