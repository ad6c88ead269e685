#pragma once

#include "Engine/Rendering/Texture.h"

namespace Orvane::Engine {

/// How a surface looks. Colours are linear.
struct Material {
    enum class Blending { Opaque, Cutout, Alpha, Additive };

    /// From "models/file.glb#Name". The model importer implements it.
    static std::shared_ptr<Material> Load(Assets& assets, const std::string& path);

    bool IsTransparent() const { return blending == Blending::Alpha || blending == Blending::Additive; }

    std::string name;
    Vec4 color{1.0f};
    std::shared_ptr<const Texture> texture;
    Vec3 emission{0.0f};
    std::shared_ptr<const Texture> emissionTexture;
    Blending blending = Blending::Opaque;
    float alphaCutoff = 0.5f;
    Vec2 scroll{0.0f};  ///< Texture units a second.
    bool repeats = true;
    bool isMipmapped = true;  ///< False for an image that is never drawn smaller than it is, such as the sky's.
    bool isDoubleSided = false;
    bool isLit = true;
    bool isFogged = true;
};

}  // namespace Orvane::Engine
