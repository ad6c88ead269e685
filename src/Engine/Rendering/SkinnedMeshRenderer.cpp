#include "Engine/Rendering/SkinnedMeshRenderer.h"

#include <algorithm>

namespace Orvane::Engine {
namespace {

/// Metres that skin, hair and hats reach beyond the joints.
constexpr float FleshMargin = 0.35f;

}  // namespace

std::vector<Vec4> SkinnedMeshRenderer::JointRows() const {
    std::vector<Vec4> rows;
    rows.reserve(_joints.size() * 3);
    for (const Joint& joint : _joints) {
        const Mat4 transposed = glm::transpose(joint.object->ToWorld() * joint.inverseBindPose);
        rows.insert(rows.end(), {transposed[0], transposed[1], transposed[2]});
    }
    return rows;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Joint& joint : _joints) {
        bounds.Encapsulate(joint.object->Position());
    }
    return {bounds.min - FleshMargin, bounds.max + FleshMargin};
}

Bounds SkinnedMeshRenderer::SkinBounds() const {
    const std::vector<float>& reaches = Reaches();
    Bounds bounds;
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        if (reaches[i] > 0.0f) {
            const glm::mat3 toWorld(_joints[i].object->ToWorld() * _joints[i].inverseBindPose);
            const float reach =
                reaches[i] * std::max({glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])});
            bounds.Encapsulate(_joints[i].object->Position() - reach);
            bounds.Encapsulate(_joints[i].object->Position() + reach);
        }
    }
    return bounds;
}

const std::vector<float>& SkinnedMeshRenderer::Reaches() const {
    const std::shared_ptr<const Mesh>& mesh = GetMesh();
    if (_reachedMesh.lock() == mesh && _reaches.size() == _joints.size()) {
        return _reaches;
    }
    _reachedMesh = mesh;
    _reaches.assign(_joints.size(), 0.0f);
    if (!mesh || mesh->joints.size() != mesh->positions.size() || mesh->jointWeights.size() != mesh->positions.size()) {
        return _reaches;
    }
    std::vector<Vec3> bindPlaces;
    bindPlaces.reserve(_joints.size());
    for (const Joint& joint : _joints) {
        bindPlaces.emplace_back(glm::inverse(joint.inverseBindPose)[3]);
    }
    for (std::size_t vertex = 0; vertex < mesh->positions.size(); ++vertex) {
        float shapeReach = 0.0f;
        for (const Mesh::BlendShape& shape : mesh->blendShapes) {
            shapeReach += vertex < shape.offsets.size() ? glm::length(shape.offsets[vertex]) : 0.0f;
        }
        for (int influence = 0; influence < 4; ++influence) {
            const auto joint = static_cast<std::size_t>(mesh->joints[vertex][influence]);
            if (mesh->jointWeights[vertex][influence] > 0.0f && joint < _joints.size()) {
                _reaches[joint] =
                    std::max(_reaches[joint], glm::distance(mesh->positions[vertex], bindPlaces[joint]) + shapeReach);
            }
        }
    }
    return _reaches;
}

int SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
    const auto& shapes = GetMesh()->blendShapes;
    const auto shape = std::ranges::find(shapes, name, &Mesh::BlendShape::name);
    return shape == shapes.end() ? -1 : static_cast<int>(shape - shapes.begin());
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const { return HasBlendShape(index) ? _weights[index] : 0.0f; }

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (HasBlendShape(index)) {
        _weights[index] = std::clamp(weight, 0.0f, 100.0f);
    }
}

bool SkinnedMeshRenderer::HasBlendShape(int index) const {
    return index >= 0 && index < std::ssize(GetMesh()->blendShapes);
}

}  // namespace Orvane::Engine
