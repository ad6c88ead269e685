#pragma once

#include "Engine/Core/Assets.h"
#include "Engine/Core/Math.h"

#include <cstdint>
#include <span>

namespace Orvane::Engine {

/// What the renderer keeps on the GPU for a texture. It is made at the first draw and dies with its owner.
struct GpuResource {
    virtual ~GpuResource() = default;
};

/// An image in memory: rows from the top, four bytes a pixel, sRGB with straight alpha. v = 0 is the top row.
class Texture {
public:
    Texture(Int2 size, std::vector<std::uint8_t> pixels) : _size(size), _pixels(std::move(pixels)) {}
    /// White, with a byte a pixel of alpha, such as glyphs' coverage. It keeps only that byte, and makes the pixels
    /// from it when they are asked for.
    static std::unique_ptr<Texture> White(Int2 size, std::vector<std::uint8_t> alpha);

    static std::shared_ptr<Texture> Load(Assets& assets, const std::string& path);
    /// From the bytes of a PNG or JPEG file. Only the header is read now, and the rest when the pixels are first asked
    /// for; either step throws ContentError naming `source`.
    static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string_view source);

    Int2 Size() const { return _size; }
    std::span<const std::uint8_t> Pixels() const;
    /// Frees the pixels if they can be decoded again.
    void ForgetPixels() const { _decoded.reset(); }
    /// Without alpha. Creates missing folders. Throws std::system_error.
    void SavePng(const std::filesystem::path& path) const;

    std::unique_ptr<GpuResource>& Gpu() const { return _gpu; }

private:
    Int2 _size;
    std::string _file;
    std::string _source;
    mutable std::shared_ptr<std::uint8_t> _decoded;
    std::vector<std::uint8_t> _pixels;  ///< When there is no file and no alpha alone.
    std::vector<std::uint8_t> _alpha;
    mutable std::unique_ptr<GpuResource> _gpu;
};

}  // namespace Orvane::Engine
