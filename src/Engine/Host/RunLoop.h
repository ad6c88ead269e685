#pragma once

namespace Orvane::Engine {

class Application;
class Window;

/// Steps and draws in real time, at most 60 frames a second, until the window is closed or the process is told to end.
/// Only such a run uses the speakers and may open a browser.
void RunInRealTime(Application& application, Window& window);

}  // namespace Orvane::Engine
