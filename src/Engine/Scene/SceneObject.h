#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Layer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Engine {

class Component;
class World;

/// Whether a search looks into inactive objects.
enum class Inactive { Skip, Include };

/// A named, placed node of the scene tree that carries components. Its parent owns it; World::CreateObject makes one.
class SceneObject : public Referable {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& GetWorld() const { return _world; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the tree down, for messages.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    /// Sets it on the descendants too.
    void SetLayer(Layer layer);

    bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself and through all its ancestors.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    /// Takes effect at the end of the frame, on the descendants too.
    void Destroy();
    /// Destroy has been called on it or on one of its ancestors, so it goes at the end of the frame.
    bool IsDestroyed() const;

    /// Null at the top of the tree.
    SceneObject* Parent() const;
    /// Null moves it to the top of the current scene.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    /// Among UI siblings the last is drawn on top.
    void SetAsLastSibling();
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    /// The first descendant of that name, depth first, or null.
    SceneObject* Find(std::string_view name) const;
    bool IsSelfOrDescendantOf(const SceneObject& other) const;

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return ToWorld()[3]; }
    Quat Rotation() const;
    /// The scale in the world, as far as it can be told apart from rotation.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// Turns the forward axis towards a point in the world.
    void LookAt(Vec3 point);

    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }
    Vec3 Forward() const { return Rotation() * WorldForward; }
    const Mat4& ToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return ToWorld() * Vec4(local, 1.0f); }
    Vec3 InverseTransformPoint(Vec3 point) const;

    /// On a live, active object the component wakes inside the call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    Component& AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !_parent ? match : _parent->GetComponentInParent<T>();
    }

    /// On this object and below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, inactive);
        return found;
    }

    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        const auto found = GetComponentsInChildren<T>(inactive);
        return found.empty() ? nullptr : found.front().Get();
    }

private:
    friend class Component;
    friend class World;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.emplace_back(match, *component);
            }
        }
    }

    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, Inactive inactive) const {
        Collect(found);
        for (const auto& child : _children) {
            if (child->_activeSelf || inactive == Inactive::Include) {
                child->CollectBelow(found, inactive);
            }
        }
    }

    /// This object and its descendants, parents first.
    std::vector<SceneObject*> Subtree();
    std::unique_ptr<SceneObject> Detach();
    void RefreshActive();
    void RefreshComponents();
    void MarkMoved();

    World& _world;
    std::string _name;
    std::string _tag;
    Layer _layer = Layer::Default;
    bool _activeSelf = true;
    bool _active = true;
    bool _destroyed = false;
    bool _held = false;  ///< Still being built or injected: its components do not wake yet.

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition = Zero;
    Quat _localRotation = NoRotation;
    Vec3 _localScale = One;
    mutable Mat4 _toWorld{1.0f};
    mutable Quat _rotation = NoRotation;
    mutable bool _moved = true;
};

}  // namespace Orvane::Engine
