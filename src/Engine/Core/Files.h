#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Engine {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file so that a kill or a power cut at any instant leaves either the old content or the new.
/// Creates missing folders. Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace Orvane::Engine
