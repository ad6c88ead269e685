#pragma once

#include "Engine/Host/InputTranslator.h"
#include "Engine/Host/Options.h"
#include "Engine/Rendering/Renderer.h"

struct SDL_Window;

namespace Orvane::Engine {

class Application;

/// Where applications are drawn and get their input from. There is one at a time; it and they may end in any order.
class Window {
public:
    enum class Mode { Visible, Offscreen };

    /// Throws std::runtime_error when there is no display for a visible one, or no OpenGL ES 3.0.
    Window(const Options& options, Mode mode, std::optional<AntiAliasing> antiAliasing = {});

    /// Hands the application its input and the screen's size. False once the player or a signal has asked to quit.
    bool PollEvents(Application& application);
    FrameStats Draw(Application& application);
    /// Shows what was drawn.
    void Present();

    /// Draws a frame and reads it back.
    Texture Capture(Application& application);
    /// Draws a frame into a PNG file, creating missing folders.
    void SaveScreenshot(Application& application, const std::filesystem::path& path);

    /// Another context for the renderer's rehearsals; see Renderer. Throws std::runtime_error.
    std::unique_ptr<SideContext> MakeSideContext();

    /// For benchmarks: see Renderer.
    void DrawYardstick() { _renderer->DrawYardstick(Size()); }
    int CountTriangles(const Camera& camera) { return _renderer->CountTriangles(camera); }

private:
    /// The window system, from its start to its end.
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Int2 Size() const;
    void FollowCursorLock(bool isLocked);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<Renderer> _renderer;
    InputTranslator _input;
    bool _isCursorLocked = false;
};

}  // namespace Orvane::Engine
