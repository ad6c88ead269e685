/*
 * Turns a loaded Model into scene objects in two passes. The first walks down the tree, creates an
 * object for each node with its transform, layer and markers, and notes it under the node's index.
 * The second goes through those objects and adds colliders or renderers. Skins find their joints
 * through the same list, so it must be complete before the second pass starts.
 */
#include "Engine/Models/ModelBuilder.h"

#include "Engine/Models/Model.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"

namespace Orvane::Engine {
namespace {

void AddMarkers(const Model::Node& node, const Mat4& toModel, SceneObject& object) {
    if (node.room) {
        // The box is given in the model's space, and the inverse brings it into the node's own.
        // For a node moved by 5 along x, a box from 4 to 8 becomes one from -1 to 3.
        object.AddComponent<Room>().SetBox(node.room->Transformed(glm::inverse(toModel)));
    }
    if (node.portal) {
        object.AddComponent<Portal>().SetBox(node.portal->Transformed(glm::inverse(toModel)));
    }
    if (node.probe) {
        object.AddComponent<LightProbe>(*node.probe);
    }
    if (node.light) {
        auto& light = object.AddComponent<Light>();
        light.SetLinearColor(node.light->color);
        light.SetIntensity(node.light->intensity);
        light.SetRange(node.light->range);
    }
}

void AddNode(const Model& model, std::size_t index, SceneObject& parent, const Mat4& parentToModel,
             std::vector<SceneObject*>& objects) {
    const Model::Node& node = model.nodes[index];
    SceneObject& object = parent.GetWorld().CreateObject(node.name, &parent);
    objects[index] = &object;
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    if (node.layer) {
        object.SetLayer(*node.layer);
    }
    // Starts from the identity at the top nodes, so it leaves out where the model's own parent
    // object stands in the world.
    const Mat4 toModel = parentToModel * Compose(node.position, node.rotation, node.scale);
    AddMarkers(node, toModel, object);
    for (const std::size_t child : node.children) {
        AddNode(model, child, object, toModel, objects);
    }
}

// Needs a node with a mesh. The importer reads a collider only for such nodes.
void AddCollider(const Model::Node& node, SceneObject& object) {
    if (node.collider == Model::Collider::Mesh) {
        object.AddComponent<MeshCollider>().SetMesh(node.mesh);
        return;
    }
    Bounds box;
    for (const Vec3 position : node.mesh->positions) {
        box.Encapsulate(position);
    }
    object.AddComponent<BoxCollider>().SetBox(box);
}

MeshRenderer& AddSkin(const Model::Node& node, SceneObject& object, const std::vector<SceneObject*>& objects) {
    std::vector<SkinnedMeshRenderer::Joint> joints;
    joints.reserve(node.joints.size());
    for (const Model::Joint& joint : node.joints) {
        // Turns the joint's node index into the object made for that node.
        joints.push_back({objects[joint.node], joint.inverseBindPose});
    }
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
    renderer.SetJoints(std::move(joints));
    return renderer;
}

}  // namespace

void BuildModel(SceneObject& object, const std::string& path) {
    const auto model = object.GetWorld().Service<Assets>().Load<Model>(path);
    // Every slot gets filled, because the importer refuses a file with nodes outside the tree.
    std::vector<SceneObject*> objects(model->nodes.size());
    for (const std::size_t top : model->topNodes) {
        AddNode(*model, top, object, Mat4(1.0f), objects);
    }
    // Only now, since a skin's joints may come after it in the file.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Model::Node& node = model->nodes[i];
        // A node with a collider gets no renderer, so its mesh is not drawn.
        if (node.collider != Model::Collider::None) {
            AddCollider(node, *objects[i]);
        } else if (node.mesh) {
            MeshRenderer& renderer =
                node.joints.empty() ? objects[i]->AddComponent<MeshRenderer>() : AddSkin(node, *objects[i], objects);
            renderer.SetMesh(node.mesh);
            renderer.SetMaterials(node.materials);
            renderer.SetLightmap(node.lightmap, node.lightmapRange);
        }
    }
}

}  // namespace Orvane::Engine
