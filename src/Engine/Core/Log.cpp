/*
 * Sends each line to a coloured stderr logger and then to listeners. Both the logger and the event
 * are built on first use, so other static initialisers can already log.
 */
#include "Engine/Core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>

namespace Orvane::Engine::Log {
namespace {

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        // The _st sink takes no lock, so lines must not be written from several threads at once.
        spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        logger.set_pattern("%^%l%$: %v");
        return logger;
    }();
    return console;
}

spdlog::level::level_enum Convert(Level level) {
    // Indexed by Level, so the order must match that enum.
    constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                spdlog::level::off};
    return Levels.at(static_cast<std::size_t>(level));
}

}  // namespace

void SetConsoleLevel(Level level) { Console().set_level(Convert(level)); }

void Write(Level level, const std::string& line) {
    Console().log(Convert(level), line);
    // Raised whatever the console level is. A handler that logs unconditionally would re-enter
    // here without end.
    Written().Raise(level, line);
}

Event<Level, const std::string&>& Written() {
    static Event<Level, const std::string&> written;
    return written;
}

}  // namespace Orvane::Engine::Log
