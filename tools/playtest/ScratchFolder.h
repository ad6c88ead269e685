/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it in the
 * destructor; copying is disabled, as two owners would remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace Orvane::Playtest {

/// A temporary folder that is removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "orvane-XXXXXX";
        // mkdtemp writes the final name over the X's, so the pattern is the real path only after
        // this call.
        if (!mkdtemp(pattern.data())) {
            throw std::system_error(errno, std::generic_category(), pattern);
        }
        _path = pattern;
    }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Orvane::Playtest
