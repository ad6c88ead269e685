/*
 * Advances the game one fixed frame at a time and turns a logged error into a Failure. Each step
 * runs the application, tells the Stepped subscribers, saves the pictures that are due and only
 * then throws, so the pictures due in a failing frame are still written. Without a shots folder
 * there is no window and Shoot does nothing.
 */
#include "playtest/Session.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/Window.h"

namespace Orvane::Playtest {

using namespace Engine;

Session::Session(Application& application, Settings settings)
    : _application(application), _settings(std::move(settings)), _dice(application.GetOptions().seed) {
    if (!_settings.shotsFolder.empty()) {
        _window = std::make_unique<Window>(application.GetOptions(), Window::Mode::Offscreen);
    }
    _logWritten = Log::Written().Subscribe([this](Log::Level level, const std::string& line) {
        // Only the first error is kept, and it is thrown by Step rather than from inside the
        // logger.
        if (level == Log::Level::Error && !_error) {
            _error = line;
        }
    });
}

Session::~Session() = default;

Vec2 Session::ScreenSize() const { return _application.Service<Screen>().Size(); }

double Session::Now() const { return GetWorld().Time().Now(TimeBase::Real); }

void Session::Step() {
    _application.Step(FrameTime());
    Stepped.Raise();
    SaveDueShots();
    if (_error) {
        throw Failure("an error was logged: " + *_error);
    }
}

void Session::Wait(float seconds) {
    for (const double end = Now() + seconds; Now() < end;) {
        Step();
    }
}

void Session::Shoot(const std::string& name, float delay) {
    // Asking for "text" twice running gives one picture; "text", "ad", "text" gives three.
    if (_window && std::exchange(_lastShotName, name) != name) {
        _pendingShots.push_back({name, Now() + delay});
        SaveDueShots();
    }
}

void Session::SaveDueShots() {
    std::erase_if(_pendingShots, [this](const Shot& shot) {
        if (shot.time > Now()) {
            return false;
        }
        _window->SaveScreenshot(_application,
                                _settings.shotsFolder / fmt::format("{:03}-{}.png", ++_shotCount, shot.name));
        return true;
    });
}

}  // namespace Orvane::Playtest
