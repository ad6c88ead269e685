#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Orvane::Engine {

/// The device that the application runs on. What is left unset is asked of the operating system.
struct Options {
    bool isPhone = false;
    std::filesystem::path dataFolder;
    Int2 size{1280, 720};
    bool fullscreen = false;
    std::optional<std::string> systemLanguage;
    std::optional<bool> network;
    std::optional<std::string> userName;
    /// Loaded in place of the project's first scene.
    std::string scene;
    bool gizmos = false;
    bool verbose = false;
    std::uint32_t seed = 1;
    /// Searched before the folders beside the program.
    std::vector<std::filesystem::path> extraAssetFolders;
};

}  // namespace Orvane::Engine
