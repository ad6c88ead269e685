#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Host/Application.h"
#include "Engine/Tween/Tween.h"

#include <gmock/gmock.h>

#include <chrono>

namespace Orvane::Tests {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Duration = std::chrono::duration<float>;

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

/// A real application without window or sound device, stepped by hand, with a data folder and extra assets of its own.
/// A test fails if an error is logged that it has not taken.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Made at the first use, from `options`.
    Engine::Application& App();
    Engine::World& GetWorld() { return App().GetWorld(); }
    /// Ends the application; the next use makes a new one on the same data folder.
    void Quit() { _application.reset(); }
    /// Called on each new application.
    virtual void SetUpApplication(Engine::Application& /*application*/) {}

    /// One of the engine's services, or whatever the project or the scene registers.
    template <class T>
    T& Get() {
        return GetWorld().Scope().Resolve<T>();
    }

    /// Adds an asset, or hides the shipped one of that path.
    void WriteAsset(const std::string& path, std::string_view content) const;
    /// Replaces the scene by one with these objects: JSON objects separated by commas.
    void LoadObjects(std::string_view objects);
    void LoadScene(const std::string& name);

    /// Throws when there is none.
    Engine::SceneObject& Object(std::string_view name);

    /// The first T on or below the object of that name, or anywhere; active or not. Throws when there is none.
    template <class T>
    T& Find(std::string_view name = {}) {
        constexpr auto Any = Engine::Inactive::Include;
        return *Engine::Ref(name.empty() ? GetWorld().FindFirst<T>(Any) : Object(name).GetComponentInChildren<T>(Any));
    }

    void RunFrames(int count = 1);
    /// Real time.
    void RunFor(Duration duration);
    /// False when the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = 60s);

    void Submit(const Engine::InputEvent& event) { Get<Engine::Input>().Submit(event); }
    /// Down for a frame, then up for a frame.
    void Press(Engine::Key key);
    /// A click, or on a phone a tap.
    void ClickAt(Engine::Vec2 pixel);
    /// Clicks or taps where a UI object's middle is on the screen; whatever covers it gets the click instead.
    void Click(const Engine::SceneObject& object);
    void Click(std::string_view name) { Click(Object(name)); }

    /// How often a clip whose path holds this text has been started.
    int TimesPlayed(std::string_view clip) const;

    /// The errors logged since the last call, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    /// How many logged lines of any level hold this text.
    int TimesLogged(std::string_view text) const;
    /// The message of the ContentError that the action throws; empty when it throws none.
    static std::string ContentErrorOf(const std::function<void()>& action);

    Engine::Options options;
    float frameTime = 1.0f / 60.0f;

private:
    std::filesystem::path _folder;
    std::vector<std::string> _log;
    std::vector<std::string> _errors;
    std::vector<std::string> _playedClips;
    Engine::Subscription _logWritten;
    Engine::Subscription _soundStarted;
    std::unique_ptr<Engine::Application> _application;
    int _sceneCount = 0;
};

}  // namespace Orvane::Tests
