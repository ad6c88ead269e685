#pragma once

namespace Orvane::Engine {

enum class AntiAliasing {
    Multisample,  ///< The better picture, and nearly free on a GPU.
    EdgeFilter    ///< For drawing in software, where multisampling shades every hidden pixel as well.
};

}  // namespace Orvane::Engine
