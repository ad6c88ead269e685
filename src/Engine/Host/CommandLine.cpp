/*
 * Declares the device's options on a CLI11 parser, whose callbacks write them into the caller's
 * Options during Parse. Parse turns every CLI11 parse error into an exit code, so none of them
 * reaches the caller.
 */
#include "Engine/Host/CommandLine.h"

#include "Engine/Core/Log.h"

#include <CLI/CLI.hpp>

#include <sstream>

namespace Orvane::Engine {
namespace {

Int2 ParseSize(const std::string& text) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;
    // Starting from zero makes a failed read fall below Smallest: "1280x" leaves the height 0 and
    // is refused.
    Int2 size{0};
    char separator = 0;
    std::istringstream stream(text);
    stream >> size.x >> separator >> size.y;
    // "1280x720" ends exactly at the end of the stream, whereas "1280x720p" stops before the p and
    // is refused. One side out of range is enough to fail the clamp comparison.
    if (!stream.eof() || separator != 'x' || glm::clamp(size, Smallest, Largest) != size) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}, not \"{}\"", Smallest, Largest, text));
    }
    return size;
}

}  // namespace

CommandLine::CommandLine(const std::string& description, Options& options)
    : _parser(std::make_unique<CLI::App>(description)) {
    // CLI11 commands copy this setting from their parent when they are added, so it has to be set
    // before a program adds its own.
    _parser->fallthrough();
    _parser->failure_message([](const CLI::App*, const CLI::Error& error) { return error.what() + std::string("\n"); });
    _parser->set_version_flag("--version", "Orvane " ORVANE_VERSION);

    const auto add = [this](const std::string& name, const std::string& help,
                            const std::function<void(const std::string&)>& apply) {
        return _parser->add_option_function<std::string>(name, apply, help);
    };
    // The check runs before the callback, so a name other than "phone" can only be "desktop"
    // there. The same goes for "on" and "off" below.
    add("--platform", "A phone has the touch controls (the mouse acts as a finger) and the phone's services",
        [&options](const std::string& name) { options.isPhone = name == "phone"; })
        ->check(CLI::IsMember({"desktop", "phone"}));
    add("--data-dir", "Where saves are kept; by default the user's data folder", [&options](const std::string& folder) {
        options.dataFolder = folder;
    })->type_name("DIR");
    add("--size", "The window's size in pixels", [&options](const std::string& size) {
        options.size = ParseSize(size);
    })->type_name("WxH");
    _parser->add_flag("--fullscreen", options.fullscreen, "Cover the whole display");
    add("--system-language", "In place of the system's language, such as en or ru",
        [&options](const std::string& code) { options.systemLanguage = code; })
        ->type_name("CODE");
    add("--network", "In place of the system's network state", [&options](const std::string& state) {
        options.network = state == "on";
    })->check(CLI::IsMember({"on", "off"}));
    _parser->add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    _parser->add_flag("--gizmos", options.gizmos, "Draw the authoring aids");
    _parser->add_flag("--verbose", options.verbose, "Show debug lines in the log");
}

CommandLine::~CommandLine() = default;

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
    try {
        _parser->parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return _parser->exit(error);
    }
    if (_parser->count("--verbose") > 0) {
        Log::SetConsoleLevel(Log::Level::Debug);
    }
    return std::nullopt;
}

}  // namespace Orvane::Engine
