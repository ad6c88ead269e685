#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Host/Application.h"

namespace Orvane::Engine {
class Window;
}

namespace Orvane::Playtest {

/// The game has logged an error, or cannot be played on.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One run of the game at a fixed step, as fast as it goes, with pictures if they are asked for.
class Session {
public:
    struct Settings {
        int framesPerSecond = 60;
        std::filesystem::path shotsFolder;  ///< Empty: nothing is drawn.
    };

    /// The application must have the game installed, and outlive the session.
    Session(Engine::Application& application, Settings settings);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    Engine::Application& App() const { return _application; }
    Engine::World& GetWorld() const { return _application.GetWorld(); }
    bool IsPhone() const { return _application.GetOptions().isPhone; }
    Engine::Vec2 ScreenSize() const;
    /// The player's own dice, apart from the game's.
    Engine::Random& Dice() { return _dice; }

    /// What the project or the scene registers, or null.
    template <class T>
    T* Find() const {
        return GetWorld().Scope().Has<T>() ? &GetWorld().Scope().Resolve<T>() : nullptr;
    }

    float FrameTime() const { return 1.0f / static_cast<float>(_settings.framesPerSecond); }
    /// Game seconds since the start, pauses included.
    double Now() const;

    /// One frame. Throws Failure when the game has logged an error.
    void Step();
    void Wait(float seconds);

    /// Saves a picture after a while, unless the last one asked for had the same name.
    void Shoot(const std::string& name, float delay = 0.0f);

    Engine::Event<> Stepped;

private:
    struct Shot {
        std::string name;
        double time;
    };

    void SaveDueShots();

    Engine::Application& _application;
    Settings _settings;
    Engine::Random _dice;
    std::unique_ptr<Engine::Window> _window;
    std::vector<Shot> _pendingShots;
    std::string _lastShotName;
    int _shotCount = 0;
    std::optional<std::string> _error;
    Engine::Subscription _logWritten;
};

}  // namespace Orvane::Playtest
