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
    /// For each joint, the top three rows of the matrix from the mesh's space to the world.
    std::vector<Vec4> JointRows() const;
    /// The same for all meshes of a skeleton, so that they are lit alike.
    Bounds WorldBounds() const;
    /// Where this mesh can be: round each joint, as far as the vertices that it moves reach from it.
    Bounds SkinBounds() const;

    /// -1 when the mesh has no such shape.
    int BlendShapeIndex(std::string_view name) const;
    /// From 0 to 100. An index of no shape reads as 0, and writing to it does nothing.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    /// All weights, from 0 to 1.
    Vec4 BlendShapeFractions() const { return _weights / 100.0f; }

private:
    bool HasBlendShape(int index) const;

    /// For each joint, metres from it to the farthest vertex that it moves, with every blend shape at full weight.
    const std::vector<float>& Reaches() const;

    std::vector<Joint> _joints;
    Vec4 _weights{0.0f};
    mutable std::weak_ptr<const Mesh> _reachedMesh;
    mutable std::vector<float> _reaches;
};

}  // namespace Orvane::Engine
