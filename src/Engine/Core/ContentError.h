#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace Orvane::Engine {

/// A fault in a file or in how a scene is wired. The message says what, where and what was expected.
class ContentError : public std::runtime_error {
public:
    template <class... Args>
    explicit ContentError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace Orvane::Engine
