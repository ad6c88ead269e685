/*
 * Reads a whole file into a string, and replaces a file by filling a temporary neighbour and
 * renaming it over the target.
 */
#include "Engine/Core/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

namespace Orvane::Engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string content(size, '\0');
    // A file that shrank after it was measured makes the read fall short and fail, rather than
    // return padding.
    if (!std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return content;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    // Staying in the same folder keeps the rename within one file system, as an atomic replacement
    // requires.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(temporary.c_str(), "wb"), &std::fclose);
        // The order matters: fflush empties the stdio buffer into the system, and only then can
        // fsync force those bytes to disk.
        if (!file || std::fwrite(content.data(), 1, content.size(), file.get()) != content.size() ||
            std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) {
            throw std::system_error(errno, std::generic_category(), temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace Orvane::Engine
