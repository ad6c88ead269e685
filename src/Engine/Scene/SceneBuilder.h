#pragma once

#include "Engine/Scene/Fields.h"

namespace Orvane::Engine {

class World;

/// Turns one scene or template file into objects. The whole tree is made first and the components' fields are read
/// afterwards, so that they can refer to anything in it. docs/authoring.md describes the format.
class SceneBuilder {
public:
    explicit SceneBuilder(World& world) : _world(world) {}

    void BuildScene(const std::string& path, SceneObject& root);
    void BuildTemplate(const std::string& path, SceneObject& root);

private:
    struct Source {
        std::string path;
        SceneObject* top;
    };

    struct AuthoredComponent {
        Component* component;
        std::string type;
        std::vector<FieldValue> layers;
    };

    void Apply(const Data& data, SceneObject& object, const Source& source);
    void ApplyTemplate(const FieldValue& path, SceneObject& object);
    void ApplyModel(const FieldValue& path, SceneObject& object) const;
    void AddChildren(const FieldValue& list, SceneObject& parent, const Source& source);
    void AddComponents(const std::string& type, const FieldValue& value, SceneObject& object);
    void ReadComponents() const;

    World& _world;
    std::vector<AuthoredComponent> _components;
    std::vector<std::string> _openTemplates;
};

}  // namespace Orvane::Engine
