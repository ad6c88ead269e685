#pragma once

#include "Engine/Host/Window.h"
#include "Harness/EngineTest.h"

namespace Orvane::Tests {

/// An engine test with a small offscreen window, for the classes that need its OpenGL context.
class WindowTest : public EngineTest {
protected:
    void SetUp() override {
        options.size = {64, 64};
        window.emplace(options, Engine::Window::Mode::Offscreen);
    }

    std::optional<Engine::Window> window;
};

}  // namespace Orvane::Tests
