#include "Engine/Host/RunLoop.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Window.h"
#include "Engine/Services/LocalDevice.h"

#include <chrono>
#include <thread>

namespace Orvane::Engine {

void RunInRealTime(Application& application, Window& window) {
    using WallClock = std::chrono::steady_clock;
    constexpr std::chrono::nanoseconds ShortestFrame(std::nano::den / 60);

    if (!application.Service<Audio>().OpenSpeakers()) {
        Log::Warning("there is no sound device; the game plays in silence");
    }
    application.Service<LocalDevice>().AllowBrowser();

    auto previous = WallClock::now() - ShortestFrame;
    auto due = WallClock::now();
    while (window.PollEvents(application)) {
        const auto now = WallClock::now();
        application.Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        window.Draw(application);
        window.Present();

        // Counting from when the frame was due keeps oversleeping from adding up; a late frame is not made up for.
        due = std::max(due + ShortestFrame, WallClock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace Orvane::Engine
