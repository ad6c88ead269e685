#pragma once

#include <string>

namespace Orvane::Common {

/// Says that a line has begun to print.
struct PrintingMessage {
    static constexpr const char* NyraTag = "NYRA";
    static constexpr const char* PlayerTag = "PLAYER";

    std::string text;       ///< With its line feed, if it has one.
    std::string tagName;    ///< Its speaker; empty when it has none.
    float duration = 0.0f;  ///< Seconds that it takes to appear.
};

}  // namespace Orvane::Common
