#include "Engine/Host/Window.h"

#include "Engine/Host/Application.h"
#include "Engine/Ui/Ui.h"

#include <SDL.h>

#include <cstdlib>
#include <set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>

/// Otherwise the leak checker now and then crashes on the graphics driver's thread-local storage.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace Orvane::Engine {
namespace {

constexpr Int2 SmallestSize{320, 240};

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

/// Once the graphics driver is unloaded, the leak checker takes what its globals held for leaks.
void KeepDriverLoadedForLeakCheck() {
#ifdef __SANITIZE_ADDRESS__
    for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
#endif
}

/// Without a display SDL silently falls back to a driver that shows nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

SDL_Window* OpenWindow(const Options& options, Window::Mode mode) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (mode == Window::Mode::Visible) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        flags |= options.fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0U;
    }
    SDL_Window* window = SDL_CreateWindow("Orvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                          options.size.y, flags);
    if (!window) {
        Fail("cannot open a window");
    }
    const Int2 smallest = glm::min(SmallestSize, options.size);
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    return window;
}

/// The rehearsal's shaders reach the window's context through the driver's shader cache alone. Without one, the first
/// frame of a scene would wait for them and then compile them all again.
bool HasShaderCache() {
    for (const char* name : {"MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE"}) {
        const char* value = std::getenv(name);
        if (value && std::set<std::string_view>{"1", "true", "y", "yes"}.contains(value)) {
            return false;
        }
    }
    return true;
}

/// On a hidden window of its own, since a drawable may be current on only one thread at a time.
class HiddenContext : public SideContext {
public:
    /// Leaves the window's context current, as it finds it.
    HiddenContext(SDL_Window* window, SDL_GLContext windowContext)
        : _window(SDL_CreateWindow("", 0, 0, 8, 8, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), &SDL_DestroyWindow),
          _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, &SDL_GL_DeleteContext) {
        SDL_GL_MakeCurrent(window, windowContext);
        if (!_context) {
            Fail("cannot make a side context");
        }
    }

    void MakeCurrent() override {
        if (!_context || SDL_GL_MakeCurrent(_window.get(), _context.get()) != 0) {
            Fail("cannot draw in a side context");
        }
    }

    /// On a thread of the rehearsal's, which then ends: SDL frees its storage for the thread only when told.
    void Release() override {
        SDL_GL_MakeCurrent(_window.get(), nullptr);
        _context.reset();
        SDL_TLSCleanup();
    }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace

Window::Video::Video(Mode mode) {
#ifdef __GLIBC__
    // Before any thread starts. Mipmaps are made on threads of their own, and the allocator would give them arenas
    // that keep what they once held: the process grew with each scene loaded again, for a score of loads. But the
    // driver's compilers on the rehearsal's threads allocate all the time, and with one arena they took turns: a very
    // first start took 0.2 s longer than with two. More were faster still, but each kept a few megabytes more.
    mallopt(M_ARENA_MAX, 2);
#endif
    if (mode == Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // A visible window takes SIGINT and SIGTERM as a request to quit; nobody polls an offscreen one for that.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Mode::Offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const bool isStarted = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (mode == Mode::Visible && !(isStarted && HasDisplay())) {
        SDL_Quit();
        throw std::runtime_error(
            "there is no display to open a window on; to play offscreen and save pictures, run "
            "build/orvane-playtest story --shots DIR");
    }
    if (!isStarted) {
        Fail("cannot draw offscreen");
    }
    // Or holding a key would bring up an input method.
    SDL_StopTextInput();
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const Options& options, Mode mode, std::optional<AntiAliasing> antiAliasing)
    : _video(mode),
      _window(OpenWindow(options, mode), &SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), &SDL_GL_DeleteContext),
      _input(options.isPhone) {
    if (!_context) {
        Fail("OpenGL ES 3.0 is not available");
    }
    KeepDriverLoadedForLeakCheck();
    SDL_GL_SetSwapInterval(1);
    _renderer.emplace(antiAliasing,
                      HasShaderCache() ? SideContextMaker([this] { return MakeSideContext(); }) : nullptr);
}

bool Window::PollEvents(Application& application) {
    auto& input = application.Service<Input>();
    // A mouse that stands in for a finger must stay free and in sight.
    FollowCursorLock(input.IsCursorLocked() && !application.GetOptions().isPhone);

    bool isOpen = true;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        const auto isWindowEvent = [&](SDL_WindowEventID id) {
            return event.type == SDL_WINDOWEVENT && event.window.event == id;
        };
        if (event.type == SDL_QUIT) {
            isOpen = false;
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND || isWindowEvent(SDL_WINDOWEVENT_MINIMIZED)) {
            application.Suspend();
        } else if (isWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)) {
            _input.ReleaseAll(input);
        } else {
            Int2 windowSize{1};
            SDL_GetWindowSize(_window.get(), &windowSize.x, &windowSize.y);
            _input.Translate(event, windowSize, Size(), input);
        }
    }
    application.Service<Screen>().SetSize(Size());
    return isOpen;
}

FrameStats Window::Draw(Application& application) {
    application.Service<Screen>().SetSize(Size());
    Gizmos gizmos;
    if (application.GetOptions().gizmos) {
        application.GetWorld().DrawGizmos(gizmos);
    }
    return _renderer->Draw(application.GetWorld(), application.Service<Ui>().BuildOverlay(), gizmos, Size());
}

void Window::Present() { SDL_GL_SwapWindow(_window.get()); }

std::unique_ptr<SideContext> Window::MakeSideContext() {
    return std::make_unique<HiddenContext>(_window.get(), _context.get());
}

Texture Window::Capture(Application& application) {
    Draw(application);
    return Renderer::ReadPixels(Size());
}

void Window::SaveScreenshot(Application& application, const std::filesystem::path& path) {
    Capture(application).SavePng(path);
}

Int2 Window::Size() const {
    Int2 size{1};
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::FollowCursorLock(bool isLocked) {
    if (std::exchange(_isCursorLocked, isLocked) == isLocked) {
        return;
    }
    if (!isLocked) {
        // The cursor comes back where the engine has kept it.
        Int2 size{0};
        SDL_GetWindowSize(_window.get(), &size.x, &size.y);
        SDL_WarpMouseInWindow(_window.get(), size.x / 2, size.y / 2);
    }
    SDL_SetRelativeMouseMode(isLocked ? SDL_TRUE : SDL_FALSE);
}

}  // namespace Orvane::Engine
