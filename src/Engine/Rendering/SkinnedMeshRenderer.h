#pragma once

#include "Engine/Rendering/MeshRenderer.h"

namespace Orvane::Engine {

/// A mesh that follows its joints rather than its own object. Only a model's node brings one.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    struct Joint {
        Ref<SceneObject> object;
        Mat4 inverseBindPose{1.0f};
    };

    void SetJoints(std::vector<Joint> joints) {
        _joints = std::move(joints);
        _reaches.clear();
    }
    /// Where the joints and the blend shapes put the mesh's vertices and normals, in the world. A vertex that no
    /// joint moves, or whose joints are gone, stays where the object puts it.
    void Pose(std::vector<Vec3>& positions, std::vector<Vec3>& normals) const;
    /// The same for all meshes of a skeleton, so that they are lit alike.
    Bounds WorldBounds() const;
    /// Where this mesh can be: round each joint, as far as the vertices that it moves reach from it.
    Bounds SkinBounds() const;

    /// -1 when the mesh has no such shape.
    int BlendShapeIndex(std::string_view name) const;
    /// From 0 to 100. An index of no shape reads as 0, and writing to it does nothing.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

private:
    bool HasBlendShape(int index) const;

    /// From the mesh to the world for the vertices that the joint moves. A joint that is gone keeps its bind pose on
    /// this object, as the vertices that no joint moves do.
    Mat4 ToWorld(const Joint& joint) const;
    Vec3 PlaceOf(const Joint& joint) const;

    /// For each joint, metres from it to the farthest vertex that it moves, with every blend shape at full weight.
    const std::vector<float>& Reaches() const;

    std::vector<Joint> _joints;
    Vec4 _weights{0.0f};
    mutable std::weak_ptr<const Mesh> _reachedMesh;
    mutable std::vector<float> _reaches;
};

}  // namespace Orvane::Engine
