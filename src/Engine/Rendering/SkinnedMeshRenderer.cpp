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
