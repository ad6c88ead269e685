/*
 * Keeps a tree in which each parent owns its children, with two kinds of derived state. World
 * transforms are cached: MarkMoved flags an object and what is below it, and ToWorld recomputes on
 * demand. Activity is pushed instead: RefreshActive recomputes `_active` through the subtree and
 * then refreshes the components. A new parent affects both, so SetParent runs the two of them.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Scene/Component.h"

#include <algorithm>
#include <ranges>

namespace Orvane::Engine {
namespace {

/// Dividing by a scale of zero, as every pop-up has for a frame, gives zero.
Vec3 Divide(Vec3 value, Vec3 scale) { return glm::mix(value / scale, Zero, glm::equal(scale, Zero)); }

}  // namespace

SceneObject::SceneObject(World& world, std::string name) : _world(world), _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const { return Parent() ? Parent()->Path() + "/" + _name : _name; }

void SceneObject::SetLayer(Layer layer) {
    for (SceneObject* object : Subtree()) {
        object->_layer = layer;
    }
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void SceneObject::Destroy() {
    _destroyed = true;
    _world._doomedObjects.emplace_back(this);
}

bool SceneObject::IsDestroyed() const { return _destroyed || (_parent && _parent->IsDestroyed()); }

// The tree hangs from hidden roots, the only objects without a parent.
SceneObject* SceneObject::Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    SceneObject& adopter = parent ? *parent : *_world._sceneRoot;
    if (&adopter == _parent) {
        return;
    }
    if (adopter.IsSelfOrDescendantOf(*this)) {
        throw std::logic_error(Path() + " cannot become its own descendant");
    }
    // Read while the old parent still holds; after the move these would give the pose under the
    // new one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    adopter._children.push_back(Detach());
    _parent = &adopter;
    MarkMoved();
    if (keepWorldPose) {
        SetPose(position, rotation);
        // A world scale of 2 under an adopter of scale 4 becomes a local 0.5.
        SetLocalScale(Divide(scale, adopter.Scale()));
    }
    RefreshActive();
}

void SceneObject::SetAsLastSibling() {
    auto self = Detach();
    _parent->_children.push_back(std::move(self));
}

SceneObject* SceneObject::Find(std::string_view name) const {
    for (const auto& child : _children) {
        // Depth first: a child is tested before what is below it, and all of that before the next
        // child. The object itself is not tested.
        if (SceneObject* found = child->_name == name ? child.get() : child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

bool SceneObject::IsSelfOrDescendantOf(const SceneObject& other) const {
    return this == &other || (_parent && _parent->IsSelfOrDescendantOf(other));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkMoved();
}

Quat SceneObject::Rotation() const {
    ToWorld();
    return _rotation;
}

Vec3 SceneObject::Scale() const { return _parent ? _parent->Scale() * _localScale : _localScale; }

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? _parent->InverseTransformPoint(position) : position);
}

// A world turn of 120 degrees about Y, under a parent turned by 90 about Y, is stored as 30. The
// conjugate is the inverse only for unit quaternions, which SetLocalRotation keeps by normalizing.
void SceneObject::SetRotation(Quat rotation) { SetLocalRotation(glm::conjugate(_parent->Rotation()) * rotation); }

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

const Mat4& SceneObject::ToWorld() const {
    if (_moved) {
        _toWorld = Compose(_localPosition, _localRotation, _localScale);
        _rotation = _localRotation;
        if (_parent) {
            // This must come before the next line, because the call also brings the parent's
            // `_rotation` up to date.
            _toWorld = _parent->ToWorld() * _toWorld;
            _rotation = _parent->_rotation * _rotation;
        }
        _moved = false;
    }
    return _toWorld;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 point) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    // Undoes one level at a time instead of inverting the matrix, so a scale of zero still gives a
    // result. With position (10, 0, 0), no rotation and scale 2, the point (14, 0, 0) comes out as
    // (2, 0, 0).
    return Divide(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added.Refresh();
    return added;
}

std::vector<SceneObject*> SceneObject::Subtree() {
    std::vector<SceneObject*> objects;
    std::vector<SceneObject*> pending{this};
    while (!pending.empty()) {
        SceneObject* object = objects.emplace_back(pending.back());
        pending.pop_back();
        // Reversed, because the stack hands back the last one first. The result lists parents
        // before their children, which RefreshActive needs, and siblings in order.
        for (const auto& child : object->_children | std::views::reverse) {
            pending.push_back(child.get());
        }
    }
    return objects;
}

// Leaves `_parent` pointing at the old parent, which SetAsLastSibling relies on. The returned
// pointer owns the object, so dropping it deletes the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::RefreshActive() {
    // Under an inactive parent, SetActive(true) ends here: `_activeSelf` is remembered and counts
    // once the parent becomes active.
    if (_active == (_activeSelf && _parent->_active)) {
        return;
    }
    // All flags first: a callback must see the whole subtree in its new state.
    const std::vector<SceneObject*> objects = Subtree();
    for (SceneObject* object : objects) {
        object->_active = object->_activeSelf && object->_parent->_active;
    }
    for (SceneObject* object : objects) {
        object->RefreshComponents();
    }
}

void SceneObject::RefreshComponents() {
    // By index: a component may add others, which refresh when they wake.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        _components[i]->Refresh();
    }
}

void SceneObject::MarkMoved() {
    // The walk can stop here: ToWorld clears parents before children, so what is below a flagged
    // object is flagged too. Two moves with no ToWorld between them thus call OnMoved once.
    if (std::exchange(_moved, true)) {
        return;
    }
    for (const auto& component : _components) {
        component->OnMoved();
    }
    for (const auto& child : _children) {
        child->MarkMoved();
    }
}

}  // namespace Orvane::Engine
