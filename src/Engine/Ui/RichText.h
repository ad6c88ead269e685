#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Orvane::Engine {

/// A text with its colour tags taken out: `<color=#rrggbb>`, `<color=#rrggbbaa>` or `<color=white>`, up to `</color>`
/// or the end. Tags nest. Anything else in angle brackets is ordinary text.
struct RichText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;  ///< One for each character.

    static RichText Parse(std::string_view markup);
};

}  // namespace Orvane::Engine
