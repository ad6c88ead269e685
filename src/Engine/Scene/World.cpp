/*
 * Takes the trees of the current scene and of the kept objects from building to tear-down. A new
 * tree is built while _holdNewObjects is set, so its components sleep until Release. For a scene
 * or project, SetUp first installs bindings, builds the scope and injects. Destruction is
 * deferred: FlushDestroyed retires the doomed components before it frees them. A scene load is
 * only noted at the request, and AdvanceSceneLoad carries it out later.
 */
#include "Engine/Scene/World.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneBuilder.h"

#include <algorithm>

namespace Orvane::Engine {
namespace {

/// Sets a flag until it goes out of scope.
class ScopedFlag {
public:
    // Restoring the earlier value instead of false lets holds nest: when InstantiateTree runs
    // inside the hold of SetUp, the flag is still true after the inner scope ends.
    explicit ScopedFlag(bool& flag) : _flag(flag), _before(std::exchange(flag, true)) {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { _flag = _before; }

private:
    bool& _flag;
    bool _before;
};

}  // namespace

World::World(Container& services)
    : _services(services),
      _clock(services.Resolve<Clock>()),
      _assets(services.Resolve<Assets>()),
      _projectScope(std::make_unique<Container>(&services)),
      _keptRoot(std::make_unique<SceneObject>(*this, "")),
      _sceneRoot(std::make_unique<SceneObject>(*this, "")),
      _routines(_clock) {}

World::~World() {  // NOLINT(bugprone-exception-escape)
    // The scene's objects go before the scope they were injected from. The project's scope is a
    // member declared ahead of both roots, so it outlives them.
    Clear(*_sceneRoot);
    _sceneScope.reset();
    Clear(*_keptRoot);
}

void World::LoadProject(const std::string& path) {
    {
        const ScopedFlag hold(_holdNewObjects);
        KeepAcrossLoads(InstantiateTree(path, {}));
    }
    SetUp(*_keptRoot, *_projectScope, path);
}

void World::LoadScene(const std::string& name) { RequestLoad(name, false); }

void World::LoadSceneAsync(const std::string& name) { RequestLoad(name, true); }

void World::RequestLoad(const std::string& name, bool isAsync) {
    const auto scene = _scenes.find(name);
    if (scene == _scenes.end()) {
        throw ContentError("no scene \"{}\" in assets/project.json", name);
    }
    _pendingLoad = {name, _assets.DependenciesOf(scene->second), isAsync};
}

void World::AdvanceSceneLoad() {
    if (!_pendingLoad) {
        return;
    }
    // An async load reads one file a call: with three unread files, the first three calls read one
    // each and the fourth replaces the scene. Otherwise one call does it all.
    for (auto& unread = _pendingLoad->unread; !unread.empty();) {
        _assets.Preload(unread.back());
        unread.pop_back();
        if (_pendingLoad->isAsync) {
            return;
        }
    }
    const std::string name = std::move(_pendingLoad->name);
    // Reset before the new scene is built, so that a load requested by its components as they wake
    // or start is kept for the next call.
    _pendingLoad.reset();

    Clear(*_sceneRoot);
    _sceneScope.reset();
    SceneUnloaded.Raise();

    BuildScene(name);
    // Starting before the frame is drawn keeps a scene from showing for one frame what its Start steps put away.
    RunStarts();
    // Only now, so that what both scenes use is not loaded anew.
    _assets.DropUnused();
}

void World::BuildScene(const std::string& name) {
    _sceneName = name;
    _sceneScope = std::make_unique<Container>(_projectScope.get());
    const std::string& path = _scenes.at(name);
    {
        const ScopedFlag hold(_holdNewObjects);
        SceneBuilder(*this).BuildScene(path, *_sceneRoot);
    }
    SetUp(*_sceneRoot, *_sceneScope, path);
}

void World::SetUp(SceneObject& root, Container& scope, const std::string& path) {
    const auto forEachComponent = [&](const auto& step) {
        for (const auto& component : root.GetComponentsInChildren<Component>(Inactive::Include)) {
            try {
                step(*component);
            } catch (const ContentError& error) {
                throw ContentError("assets/{}: {}: {}", path, component->Object().Path(), error.what());
            }
        }
    };
    {
        const ScopedFlag hold(_holdNewObjects);
        // Installers may instantiate objects here. The hold keeps these asleep, and the injection
        // pass collects the components anew, so those under the root are injected too.
        forEachComponent([&](Component& component) { component.InstallBindings(scope); });
    }
    scope.Build();
    forEachComponent([&](Component& component) {
        // Objects made after the hold ended, for instance during scope.Build, are not held and are
        // skipped.
        if (component.Object()._held) {
            component.Inject(scope);
        }
    });
    Release(root);
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    SceneObject& owner = parent ? *parent : *_sceneRoot;
    SceneObject& object = *owner._children.emplace_back(std::make_unique<SceneObject>(*this, std::move(name)));
    object._parent = &owner;
    object._active = owner._active;
    object._layer = owner._layer;
    object._held = _holdNewObjects;
    return object;
}

void World::KeepAcrossLoads(SceneObject& object) { object.SetParent(_keptRoot.get()); }

SceneObject& World::InstantiateTree(const std::string& path, const Placement& placement) {
    SceneObject* root = nullptr;
    {
        const ScopedFlag hold(_holdNewObjects);
        root = &CreateObject(std::filesystem::path(path).stem(), placement.parent);
        SceneBuilder(*this).BuildTemplate(path, *root);
    }
    if (placement.position) {
        root->SetPosition(*placement.position);
    }
    if (placement.rotation) {
        root->SetRotation(*placement.rotation);
    }
    // Under an outer hold the tree stays asleep, and the code that set that hold decides what
    // becomes of it.
    if (!_holdNewObjects) {
        Release(*root);
    }
    return *root;
}

void World::CheckTemplate(const std::string& path) {
    const ScopedFlag hold(_holdNewObjects);
    SceneObject& bench = CreateObject("Check");
    // Marked before the build, so that a later flush still frees the partial tree if the build
    // throws.
    bench.Destroy();
    InstantiateTree(path, {&bench});
    FlushDestroyed();
}

void World::Release(SceneObject& root) {
    const std::vector<SceneObject*> objects = root.Subtree();
    // All flags are cleared before the first component wakes, so that its callback does not meet
    // objects of the tree that are still held.
    for (SceneObject* object : objects) {
        object->_held = false;
    }
    for (SceneObject* object : objects) {
        object->RefreshComponents();
    }
}

SceneObject* World::FindObject(std::string_view name) const {
    SceneObject* found = _sceneRoot->Find(name);
    return found ? found : _keptRoot->Find(name);
}

void World::RunStarts() {
    while (!_unstarted.empty()) {
        // Taking the list out lets Start queue more components, which the outer loop starts in the
        // same call. The exchange on _started keeps a component that was queued twice from
        // starting twice.
        for (const auto& component : std::exchange(_unstarted, {})) {
            if (component && component->_live && !std::exchange(component->_started, true)) {
                _updating.push_back(component);
                component->Start();
            }
        }
    }
}

void World::RunUpdates() {
    RunStarts();
    for (const auto& component : _updating) {
        if (component && component->_live) {
            component->Update();
        }
    }
    // A component that is merely not live stays listed and updates again once it is.
    std::erase_if(_updating, [](const auto& component) { return !component || !component->_updates; });
}

void World::FlushDestroyed() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const auto& doomed : std::exchange(_doomedComponents, {})) {
            if (Component* component = doomed.Get()) {
                component->Retire();
                _routines.Sweep();
                std::erase_if(component->Object()._components, [&](const auto& own) { return own.get() == component; });
            }
        }
        TearDown(std::exchange(_doomedObjects, {}));
    }
}

void World::TearDown(const std::vector<Ref<SceneObject>>& roots) {
    // Nothing is freed until every last callback has run, so those may still use each other's components.
    // A callback may add components or children, which are then retired in another round.
    for (bool retiredAny = true; retiredAny;) {
        retiredAny = false;
        for (const auto& root : roots) {
            if (root) {
                for (const auto& component : root->GetComponentsInChildren<Component>(Inactive::Include)) {
                    // Read before Retire changes it. If retiring A adds B to the same object,
                    // round one retires A, round two B, and round three finds nothing new and ends
                    // the loop.
                    retiredAny = retiredAny || !component->_retired;
                    component->Retire();
                }
            }
        }
    }
    _routines.Sweep();
    for (const auto& root : roots) {
        // A root below another root was freed along with it, which leaves its Ref empty. Dropping
        // the pointer that Detach returns frees the subtree.
        if (root) {
            root->Detach();
        }
    }
}

void World::Clear(SceneObject& root) {
    // Last callbacks may add children to the root, hence the repeat until none is left.
    while (!root._children.empty()) {
        for (const auto& child : root._children) {
            child->Destroy();
        }
        FlushDestroyed();
    }
}

void World::DrawGizmos(Gizmos& gizmos) const {
    for (const auto& component : FindAll<Component>()) {
        component->DrawGizmos(gizmos);
    }
}

}  // namespace Orvane::Engine
