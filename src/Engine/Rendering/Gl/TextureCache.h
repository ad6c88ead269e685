#pragma once

#include "Engine/Rendering/Gl/GlObject.h"
#include "Engine/Rendering/Texture.h"

#include <functional>
#include <list>
#include <map>

namespace Orvane::Engine {

/// Keeps the GPU's copies of textures. A texture and the cache may die in either order.
class TextureCache {
public:
    enum class Use {
        Repeating,
        Clamped,
        Magnified,  ///< Repeating, without mipmaps, which an image that is never drawn smaller does not need.
        Lightmap,   ///< Without mipmaps, which would bleed between its islands.
        Overlay     ///< Premultiplied by alpha, so that filtering leaves no dark fringe.
    };

    /// What of a texture the driver's shaders for it depend on: how it is sampled, and which of its sides are powers
    /// of two. A draw with a stand-in of the same shape needs the same shaders.
    struct Shape {
        Use use = Use::Repeating;
        bool isWidthPowerOfTwo = false;
        bool isHeightPowerOfTwo = false;

        auto operator<=>(const Shape&) const = default;
    };

    struct Request {
        const Texture* texture = nullptr;
        Use use = Use::Repeating;
    };

    TextureCache();

    /// Uploads those that are not there yet, decoding several at a time. Whenever it would wait for an image, it calls
    /// `meanwhile` instead, until that returns false.
    void Prepare(std::span<const Request> requests, const std::function<bool()>& meanwhile);
    void Bind(int unit, const Texture& texture, Use use);
    static Shape ShapeOf(const Texture& texture, Use use);
    /// A tiny texture of that shape.
    void BindStandIn(int unit, const Shape& shape);

private:
    struct Copy {
        GlTexture name;
        Use use = Use::Repeating;
        bool isUploaded = false;
    };

    struct Ticket;

    struct Copies {
        std::list<Copy> list;
        bool hasDeleted = false;  ///< Since the driver and the C library were last asked to let go of freed memory.
    };

    /// What is uploaded: the image as it is to be sampled, and each smaller level.
    struct Levels {
        std::vector<std::uint8_t> premultiplied;  ///< Only for an overlay.
        std::vector<std::vector<std::uint8_t>> smaller;
    };

    /// Null when this cache has none.
    Copy* CopyOf(const Texture& texture, Use use) const;
    /// Decodes the image if need be; safe on any thread.
    static Levels MakeLevels(const Texture& texture, Use use);
    void Bind(int unit, const Texture& texture, Use use, const Levels* levels);
    static void Upload(const Texture& texture, Copy& copy, const Levels& levels);

    std::shared_ptr<Copies> _copies = std::make_shared<Copies>();
    std::map<Shape, Texture> _standIns;
};

}  // namespace Orvane::Engine
