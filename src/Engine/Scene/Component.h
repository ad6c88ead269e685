#pragma once

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/World.h"

namespace Orvane::Engine {

/// A piece of behaviour on a scene object. Its callbacks come in the order in which they are declared here.
/// A destructor must not touch other objects: that is what OnDestroy is for.
class Component : public Referable {
public:
    /// Lists the authored fields.
    virtual void Describe(Fields& /*fields*/) {}
    /// Fills what can be worked out from the rest of the tree, and throws ContentError for what is wrong.
    virtual void Validate() {}
    /// Makes this component an installer of its scene's container (or the project's).
    virtual void InstallBindings(Container& /*container*/) {}
    /// Takes its dependencies, usually by `container.Call(this, &Class::Initialize)`. Inactive objects are included.
    virtual void Inject(Container& /*container*/) {}
    /// Once, when its object is first active, even if the component is not enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first Update.
    virtual void Start() {}
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnTriggerStay(SceneObject& /*other*/) {}
    virtual void OnTriggerExit(SceneObject& /*other*/) {}
    virtual void OnDisable() {}
    /// Only after Awake.
    virtual void OnDestroy() {}

    /// Its object's world transform has changed since it was last read. Only note that here; do not read it.
    virtual void OnMoved() {}
    virtual void DrawGizmos(Gizmos& /*gizmos*/) const {}

    SceneObject& Object() const { return *_object; }
    World& GetWorld() const { return _object->GetWorld(); }
    Clock& Time() const { return GetWorld().Time(); }

    /// One of the engine's services. The game's own come by injection.
    template <class T>
    T& Service() const {
        return GetWorld().Service<T>();
    }

    template <class T>
    T& Instantiate(const Template<T>& source, const Placement& placement = {}) const {
        return GetWorld().Instantiate(source, placement);
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return _live; }
    /// Removes this component alone from its object at the end of the frame.
    void DestroyComponent();

    /// Runs the routine's first step now. It ends when this object is deactivated or destroyed, but not when the
    /// component is merely disabled. On an inactive object nothing starts (see CanStartRoutines).
    RoutineHandle StartRoutine(Routine routine);
    /// False on an inactive or destroyed object, where a routine would never run: for a caller that has promised a
    /// callback at the routine's end, and must keep that promise another way.
    bool CanStartRoutines() const { return _object->IsActive() && !_retired; }

private:
    friend class SceneObject;
    friend class World;

    /// Every frame while active and enabled. A component that does not override it drops out of the frame loop.
    virtual void Update() { _updates = false; }

    void Refresh();
    void Retire();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _updates = true;
    bool _retired = false;
    bool _hasRoutines = false;
};

}  // namespace Orvane::Engine
