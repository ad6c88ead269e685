/*
 * Builds the object tree of a scene or template by recursion through its data, in two phases.
 * Apply fills in one object and goes on into its template, children and nodes, while AddComponents
 * attaches components and queues their authored values in `_components`. ReadComponents runs once
 * the tree stands, describes the queued components from their layers and then validates them. The
 * order of steps within Apply decides which values override which.
 */
#include "Engine/Scene/SceneBuilder.h"

#include "Engine/Scene/Component.h"

#include <algorithm>

namespace Orvane::Engine {
namespace {

void ApplyProperties(Fields& fields, SceneObject& object) {
    if (std::string tag; fields.Optional("tag", tag)) {
        object.SetTag(tag);
    }
    if (Layer layer{}; fields.Optional("layer", layer)) {
        // This reaches the whole subtree as it stands, which includes what the model and the
        // template have made. Objects from "children" are added only afterwards.
        object.SetLayer(layer);
    }
    if (bool active{}; fields.Optional("active", active)) {
        object.SetActive(active);
    }
    if (Vec3 position{}; fields.Optional("position", position)) {
        object.SetLocalPosition(position);
    }
    if (Quat rotation{}; fields.Optional("rotation", rotation)) {
        object.SetLocalRotation(rotation);
    }
    if (Vec3 scale{}; fields.Optional("scale", scale)) {
        object.SetLocalScale(scale);
    }
}

}  // namespace

void SceneBuilder::BuildScene(const std::string& path, SceneObject& root) {
    Fields fields({FieldValue::OfFile(path, {&_world._assets})});
    std::optional<FieldValue> objects;
    fields.Required("objects", objects);
    fields.Finish();
    AddChildren(objects.value(), root, {path, &root});
    ReadComponents();
}

void SceneBuilder::BuildTemplate(const std::string& path, SceneObject& root) {
    Apply(_world._assets.ReadData(path), root, {path, &root});
    ReadComponents();
}

void SceneBuilder::Apply(const Data& data, SceneObject& object, const Source& source) {
    const Data* name = data.Find("name");
    const bool isNamed = name && name->As<std::string>();
    // The name is needed for every message; a template that is pulled in does not rename its object.
    if (isNamed && (source.top != &object || _openTemplates.empty())) {
        object.SetName(*name->As<std::string>());
    }
    const FieldValue value(data, fmt::format("assets/{}: {}: ", source.path, object.Path()),
                           {&_world._assets, &object, source.top});
    Fields fields({value});
    std::string checkedName;
    // Already applied above; it is read again because Finish throws for an authored field that was
    // not listed.
    fields.Optional("name", checkedName);

    std::optional<FieldValue> part;
    // Model, then template, then the object's own properties: a later step writes over what an
    // earlier one set. If the template authors scale [2, 2, 2] and the object [3, 3, 3], the
    // object ends at 3.
    if (fields.Optional("model", part)) {
        ApplyModel(part.value(), object);
    }
    if (fields.Optional("template", part)) {
        ApplyTemplate(part.value(), object);
    }
    ApplyProperties(fields, object);
    if (fields.Optional("components", part)) {
        for (const auto& [type, component] : part.value().Members()) {
            AddComponents(type, value.Member(type, component.Raw()), object);
        }
    }
    if (fields.Optional("children", part)) {
        AddChildren(part.value(), object, source);
    }
    // Last, so that the names can match what the model, the template and the children have added.
    if (fields.Optional("nodes", part)) {
        for (const auto& [nodeName, node] : part.value().Members()) {
            SceneObject* target = object.Find(nodeName);
            if (!target) {
                node.Fail("no such node");
            }
            Apply(node.Raw(), *target, source);
        }
    }
    fields.Finish();
}

void SceneBuilder::ApplyTemplate(const FieldValue& path, SceneObject& object) {
    const std::string file = path.ExistingPath();
    // The stack holds the templates that are being applied right now. One file may thus be used by
    // two siblings, but not within itself.
    if (std::ranges::find(_openTemplates, file) != _openTemplates.end()) {
        path.Fail(fmt::format("\"{}\" pulls itself in", file));
    }
    _openTemplates.push_back(file);
    // The object becomes the top of the template's source, so references in that file reach no
    // higher than it.
    Apply(_world._assets.ReadData(file), object, {file, &object});
    _openTemplates.pop_back();
}

void SceneBuilder::ApplyModel(const FieldValue& path, SceneObject& object) const {
    _world._modelBuilder(object, path.ExistingPath());
}

void SceneBuilder::AddChildren(const FieldValue& list, SceneObject& parent, const Source& source) {
    for (const FieldValue& child : list.Items()) {
        Apply(child.Raw(), _world.CreateObject("Object", &parent), source);
    }
}

void SceneBuilder::AddComponents(const std::string& type, const FieldValue& value, SceneObject& object) {
    const bool isList = value.Raw().As<Data::Array>() != nullptr;
    const auto authored = std::ranges::find_if(_components, [&](const AuthoredComponent& candidate) {
        return &candidate.component->Object() == &object && candidate.type == type;
    });
    // The type is already authored on this object, by its template for example: the new value
    // becomes a later layer of the same component. A list skips this and makes a new component for
    // each of its items.
    if (!isList && authored != _components.end()) {
        authored->layers.push_back(value);
        return;
    }
    for (const FieldValue& item : isList ? value.Items() : std::vector{value}) {
        auto made = _world._registry.Create(type);
        if (!made) {
            item.Fail("unknown component");
        }
        // A model's node may have brought one, which is then tuned rather than doubled.
        const Component& wanted = *made;
        const auto own = std::ranges::find_if(object.Components(), [&](const auto& existing) {
            const Component& candidate = *existing;
            return !isList && typeid(candidate) == typeid(wanted);
        });
        Component& component = own != object.Components().end() ? **own : object.AddComponent(std::move(made));
        _components.push_back({&component, type, {item}});
    }
}

void SceneBuilder::ReadComponents() const {
    for (const AuthoredComponent& authored : _components) {
        Fields fields(authored.layers);
        if (bool enabled{}; fields.Optional("enabled", enabled)) {
            authored.component->SetEnabled(enabled);
        }
        authored.component->Describe(fields);
        fields.Finish();
    }
    // A second pass, so that a Validate which looks at another queued component finds its fields
    // read.
    for (const AuthoredComponent& authored : _components) {
        try {
            authored.component->Validate();
        } catch (const ContentError& error) {
            authored.layers.back().Fail(error.what());
        }
    }
}

}  // namespace Orvane::Engine
