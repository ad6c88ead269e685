#pragma once

#include "Engine/Host/Options.h"
#include "Engine/Host/ProjectSettings.h"
#include "Engine/Scene/World.h"

namespace Orvane::Engine {

/// Owns the clock, the random source, the services and the world, and runs their frames. It needs no window, GL
/// context or sound device, and given the same seed, steps and input it repeats exactly.
class Application {
public:
    explicit Application(Options options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Builds the project's scope. The game's components must be registered by now.
    void LoadProject();
    /// Loads the scene that the options or else the project name.
    void LoadFirstScene();
    /// Everything of a frame but drawing it.
    void Step(float realSeconds);
    /// Saves what is unsaved, as the process may not be resumed. Ending the application does the same.
    void Suspend();

    const Options& GetOptions() const { return _options; }
    World& GetWorld() const { return *_world; }
    Container& Services() { return _services; }

    template <class T>
    T& Service() {
        return _services.Resolve<T>();
    }

private:
    void AddDeviceServices();
    void RegisterComponents();

    Options _options;
    ProjectSettings _project;
    Container _services;
    std::unique_ptr<World> _world;
    Subscription _sceneUnloaded;
};

}  // namespace Orvane::Engine
