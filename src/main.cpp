#include "Engine/Core/Log.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/CommandLine.h"
#include "Engine/Host/RunLoop.h"
#include "Engine/Host/Window.h"
#include "Game/Game.h"

#include <random>

int main(int argc, char** argv) {
    using namespace Orvane::Engine;
    try {
        Options options;
        options.seed = std::random_device()();
        if (const auto exitCode = CommandLine("Orvane, a first-person story game.", options).Parse(argc, argv)) {
            return *exitCode;
        }
        // The window comes first and goes last, so that a signal cannot cut short the saving at the end.
        Window window(options, Window::Mode::Visible);
        Application application(options);
        Orvane::StartGame(application);
        RunInRealTime(application, window);
        return 0;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
