#pragma once

#include "Engine/Core/Assets.h"
#include "Engine/Core/ContentError.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/RoutineScheduler.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"

#include <map>
#include <optional>

namespace Orvane::Engine {

class Gizmos;

/// Where an instance goes: under a parent with its authored local pose, or at the top of the scene; a position or
/// rotation given here is in world space. It is in place before it wakes.
struct Placement {
    SceneObject* parent = nullptr;
    std::optional<Vec3> position{};
    std::optional<Quat> rotation{};
};

/// All objects there are: those of the current scene and those kept across loads, with the containers of both.
class World {
public:
    /// Gives an object the nodes of a model file as its children.
    using ModelBuilder = std::function<void(SceneObject&, const std::string& path)>;

    /// The engine's services must include a Clock and Assets. They are the outermost scope of injection.
    explicit World(Container& services);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();  // NOLINT(bugprone-exception-escape): a component that throws while it is torn down ends the program.

    template <class T>
    T& Service() const {
        return _services.Resolve<T>();
    }

    Clock& Time() const { return _clock; }
    ComponentRegistry& Registry() { return _registry; }
    void SetModelBuilder(ModelBuilder builder) { _modelBuilder = std::move(builder); }

    /// The innermost scope there is: the scene's, else the project's.
    Container& Scope() const { return _sceneScope ? *_sceneScope : *_projectScope; }
    /// Instantiates the template that carries the project's installers, keeps it, and builds the project's scope.
    void LoadProject(const std::string& path);

    void AddScene(const std::string& name, const std::string& path) { _scenes[name] = path; }
    const std::map<std::string, std::string>& Scenes() const { return _scenes; }
    const std::string& SceneName() const { return _sceneName; }
    /// Replaces the current scene at the end of this frame. Throws ContentError for an unknown name.
    void LoadScene(const std::string& name);
    /// Reads the scene's heavy files one a frame while the current scene runs on, then replaces it.
    void LoadSceneAsync(const std::string& name);
    bool IsLoading() const { return _pendingLoad.has_value(); }

    /// Every object of the old scene is gone.
    Event<> SceneUnloaded;

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    void KeepAcrossLoads(SceneObject& object);

    /// The instance wakes inside the call and is not injected: its maker initialises it. The exception is one made by
    /// an installer, which is injected and woken with the rest of the scene.
    template <class T>
    T& Instantiate(const Template<T>& source, const Placement& placement = {}) {
        SceneObject& root = InstantiateTree(source.path, placement);
        if constexpr (std::same_as<T, SceneObject>) {
            return root;
        } else {
            T* component = root.GetComponent<T>();
            if (!component) {
                throw ContentError("assets/{}: expected a {} on the root object", source.path, TypeName<T>());
            }
            return *component;
        }
    }

    /// Builds a template and throws it away without waking it, for the ContentError that this may throw.
    void CheckTemplate(const std::string& path);

    /// Every component that is a T: the kept objects' first, then the scene's, in tree order.
    template <class T>
    std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        _keptRoot->CollectBelow(found, inactive);
        _sceneRoot->CollectBelow(found, inactive);
        return found;
    }

    template <class T>
    T* FindFirst(Inactive inactive = Inactive::Skip) const {
        const auto found = FindAll<T>(inactive);
        return found.empty() ? nullptr : found.front().Get();
    }

    /// The first object of that name, active or not, or null.
    SceneObject* FindObject(std::string_view name) const;

    // The phases of a frame, for the host to call in this order.
    void RunStarts();
    void RunUpdates();
    void RunRoutines() { _routines.Update(); }
    void FlushDestroyed();
    void AdvanceSceneLoad();
    void DrawGizmos(Gizmos& gizmos) const;

private:
    friend class Component;
    friend class SceneBuilder;
    friend class SceneObject;

    struct PendingLoad {
        std::string name;
        std::vector<std::string> unread;
        bool isAsync = false;
    };

    SceneObject& InstantiateTree(const std::string& path, const Placement& placement);
    void RequestLoad(const std::string& name, bool isAsync);
    void BuildScene(const std::string& name);
    void SetUp(SceneObject& root, Container& scope, const std::string& path);
    static void Release(SceneObject& root);
    void TearDown(const std::vector<Ref<SceneObject>>& roots);
    void Clear(SceneObject& root);

    Container& _services;
    Clock& _clock;
    Assets& _assets;
    ComponentRegistry _registry;
    ModelBuilder _modelBuilder;
    std::map<std::string, std::string> _scenes;
    std::string _sceneName;
    std::optional<PendingLoad> _pendingLoad;

    std::unique_ptr<Container> _projectScope;
    std::unique_ptr<Container> _sceneScope;
    std::unique_ptr<SceneObject> _keptRoot;
    std::unique_ptr<SceneObject> _sceneRoot;
    RoutineScheduler _routines;

    bool _holdNewObjects = false;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
};

}  // namespace Orvane::Engine
