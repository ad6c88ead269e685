#pragma once

#include "Engine/Host/Options.h"

#include <memory>

namespace CLI {
class App;
}

namespace Orvane::Engine {

/// Reads the device's options. A program may add commands and options of its own before parsing.
class CommandLine {
public:
    /// What the command line does not mention keeps its value in `options`, which must outlive this.
    CommandLine(const std::string& description, Options& options);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;
    ~CommandLine();

    /// The device's options are accepted after a command too.
    CLI::App& Parser() { return *_parser; }
    /// The exit code when the program is to end here: the help, the version or one error message has been printed.
    std::optional<int> Parse(int argc, const char* const* argv);

private:
    std::unique_ptr<CLI::App> _parser;
};

}  // namespace Orvane::Engine
