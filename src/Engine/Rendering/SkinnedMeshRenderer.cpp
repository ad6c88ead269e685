/*
 * Poses a mesh on the CPU and works out where it can be. Pose adds the blend shapes to each vertex
 * and then moves it by a weighted sum of joint matrices. WorldBounds looks at the joints alone,
 * while SkinBounds widens each joint by its entry in Reaches, which is cached per mesh and joint
 * list. ToWorld and PlaceOf hold the rule for a joint whose object is gone. Pose dereferences the
 * mesh, so there must be one.
 */
#include "Engine/Rendering/SkinnedMeshRenderer.h"

#include <algorithm>

namespace Orvane::Engine {
namespace {

/// Metres that skin, hair and hats reach beyond the joints.
constexpr float FleshMargin = 0.35f;

}  // namespace

void SkinnedMeshRenderer::Pose(std::vector<Vec3>& positions, std::vector<Vec3>& normals) const {
    const Mesh& mesh = *GetMesh();
    const std::size_t count = mesh.positions.size();
    // Joint data counts only with one entry per vertex; otherwise the object places the whole mesh
    // rigidly.
    const bool hasJoints = mesh.joints.size() == count && mesh.jointWeights.size() == count;
    const bool hasNormals = mesh.normals.size() == count;
    positions.resize(count);
    normals.resize(count);

    // The top three rows of each joint's matrix from the mesh to the world, so that a weighted sum of them is the
    // vertex's own matrix.
    std::vector<glm::mat3x4> rows;
    rows.reserve(_joints.size());
    for (const Joint& joint : _joints) {
        rows.emplace_back(glm::transpose(ToWorld(joint)));
    }
    // GLM stores columns, so after the transpose matrix[0] to matrix[2] are the rows that give x,
    // y and z, and each dot product below yields one coordinate.
    const glm::mat3x4 rigid(glm::transpose(Object().ToWorld()));
    std::vector<std::pair<const std::vector<Vec3>*, float>> shapes;
    for (std::size_t shape = 0; shape < mesh.blendShapes.size(); ++shape) {
        const auto& offsets = mesh.blendShapes[shape].offsets;
        // Weights are percentages: 50 adds half of each offset. The size check here is what lets
        // the vertex loop index the offsets unchecked.
        if (const float weight = BlendShapeWeight(static_cast<int>(shape)); weight != 0.0f && offsets.size() == count) {
            shapes.emplace_back(&offsets, weight / 100.0f);
        }
    }

    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        Vec3 place = mesh.positions[vertex];
        for (const auto& [offsets, weight] : shapes) {
            place += (*offsets)[vertex] * weight;
        }
        glm::mat3x4 matrix(0.0f);
        bool isMoved = false;
        for (int influence = 0; hasJoints && influence < 4; ++influence) {
            const float weight = mesh.jointWeights[vertex][influence];
            const auto joint = static_cast<std::size_t>(mesh.joints[vertex][influence]);
            if (weight != 0.0f && joint < rows.size()) {
                // With weights 0.75 and 0.25 on joints that shift x by 4 and by 0, the vertex
                // shifts by 3. The sum is not divided by the total weight.
                matrix += rows[joint] * weight;
                isMoved = true;
            }
        }
        // Without this, a vertex that no joint moves would keep the zero matrix and collapse to
        // the world's origin.
        if (!isMoved) {
            matrix = rigid;
        }
        const Vec4 point(place, 1.0f);
        positions[vertex] = Vec3(glm::dot(point, matrix[0]), glm::dot(point, matrix[1]), glm::dot(point, matrix[2]));
        // A w of 0 keeps translation out of the normal; scale is taken out by the division by its
        // length below.
        const Vec4 normal(hasNormals ? mesh.normals[vertex] : WorldUp, 0.0f);
        const Vec3 facing(glm::dot(normal, matrix[0]), glm::dot(normal, matrix[1]), glm::dot(normal, matrix[2]));
        const float length = glm::length(facing);
        normals[vertex] = length > 0.0f ? facing / length : WorldUp;
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Joint& joint : _joints) {
        bounds.Encapsulate(PlaceOf(joint));
    }
    // The margin is added in world units, whatever the scale of the joints.
    return {bounds.min - FleshMargin, bounds.max + FleshMargin};
}

Bounds SkinnedMeshRenderer::SkinBounds() const {
    const std::vector<float>& reaches = Reaches();
    Bounds bounds;
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        // A joint with no reach moves no vertex away from itself, so it adds nothing to the box.
        if (reaches[i] > 0.0f) {
            const glm::mat3 toWorld(ToWorld(_joints[i]));
            // Reaches are in the mesh's units, so the longest column scales them: 0.5 under axis
            // scales of 1, 2 and 1 becomes 1.
            const float reach =
                reaches[i] * std::max({glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])});
            bounds.Encapsulate(PlaceOf(_joints[i]) - reach);
            bounds.Encapsulate(PlaceOf(_joints[i]) + reach);
        }
    }
    return bounds;
}

Mat4 SkinnedMeshRenderer::ToWorld(const Joint& joint) const {
    // The inverse bind pose applies first, taking the vertex into the joint's space, and the
    // joint's object then takes it to the world.
    return joint.object ? joint.object->ToWorld() * joint.inverseBindPose : Object().ToWorld();
}

Vec3 SkinnedMeshRenderer::PlaceOf(const Joint& joint) const {
    return joint.object ? joint.object->Position()
                        : Object().TransformPoint(Vec3(glm::inverse(joint.inverseBindPose)[3]));
}

const std::vector<float>& SkinnedMeshRenderer::Reaches() const {
    const std::shared_ptr<const Mesh>& mesh = GetMesh();
    // SetJoints empties _reaches, so the size check notices new joints. The weak pointer locks to
    // null once its mesh is freed, so a later mesh at the same address is not mistaken for it.
    if (_reachedMesh.lock() == mesh && _reaches.size() == _joints.size()) {
        return _reaches;
    }
    _reachedMesh = mesh;
    // Zeros come first, so that a mesh without usable joint data leaves an entry for each joint,
    // which SkinBounds indexes.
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
            // Adding the lengths covers any mix of shapes up to full weight: a vertex 0.3 from its
            // joint with offsets of 0.1 and 0.05 reaches at most 0.45.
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
    // Of several shapes with one name, the first is found.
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
    // The weights have a fixed number of slots, so shapes from Mesh::MaxBlendShapes on count as
    // absent even if the mesh has them.
    return index >= 0 && index < std::ssize(GetMesh()->blendShapes) &&
           static_cast<std::size_t>(index) < Mesh::MaxBlendShapes;
}

}  // namespace Orvane::Engine
