/*
 * Formats messages by severity and passes each finished line to Write, which feeds the console and
 * the listeners of Written. Format strings are checked against their arguments at compile time.
 */
#pragma once

#include "Engine/Core/Event.h"

#include <fmt/core.h>

#include <string>

namespace Orvane::Engine::Log {

// The values serve as indices into the table in Convert, so both must change together.
enum class Level { Debug, Info, Warning, Error, Off };

/// Lines below this level stay off the console. Listeners get them all.
void SetConsoleLevel(Level level);
void Write(Level level, const std::string& line);
// Keep the Subscription that Subscribe returns; dropping it disconnects the handler.
Event<Level, const std::string&>& Written();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    // Formatting happens even when the console hides the level, because listeners still get the
    // line.
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Orvane::Engine::Log
