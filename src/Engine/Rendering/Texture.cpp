/*
 * Holds an image as file bytes, as alpha alone or as plain pixels, and gives out RGBA on demand.
 * Decode reads the size from the header; Pixels does the costly part at its first call and keeps
 * the result in _decoded until ForgetPixels drops it. SavePng goes through Pixels, so it may
 * decode too.
 */
#include "Engine/Rendering/Texture.h"

#include "Engine/Core/ContentError.h"
#include "Engine/Core/Files.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace Orvane::Engine {
namespace {

const stbi_uc* BytesOf(std::string_view file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

[[noreturn]] void FailToRead(std::string_view source) {
    throw ContentError("{}: not a readable image ({})", source, stbi_failure_reason());
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(Assets& assets, const std::string& path) {
    return Decode(assets.Read(path), "assets/" + path);
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, std::string_view source) {
    Int2 size{0};
    if (stbi_info_from_memory(BytesOf(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr) == 0) {
        FailToRead(source);
    }
    auto texture = std::make_shared<Texture>(size, std::vector<std::uint8_t>());
    texture->_file = bytes;
    texture->_source = source;
    return texture;
}

std::unique_ptr<Texture> Texture::White(Int2 size, std::vector<std::uint8_t> alpha) {
    auto texture = std::make_unique<Texture>(size, std::vector<std::uint8_t>());
    texture->_alpha = std::move(alpha);
    return texture;
}

// The span points into this texture's own memory. One that comes from _decoded must not be used
// after ForgetPixels.
std::span<const std::uint8_t> Texture::Pixels() const {
    if (_file.empty() && _alpha.empty()) {
        return _pixels;
    }
    if (!_decoded && !_alpha.empty()) {
        // Filling with 255 makes every pixel white and opaque; the loop then overwrites the fourth
        // byte of each.
        auto pixels = std::make_shared<std::vector<std::uint8_t>>(_alpha.size() * 4, std::uint8_t{255});
        for (std::size_t pixel = 0; pixel < _alpha.size(); ++pixel) {
            (*pixels)[pixel * 4 + 3] = _alpha[pixel];
        }
        // This pointer shares ownership of the vector but points at its bytes, so _decoded can
        // hold either this or stb's buffer.
        _decoded = std::shared_ptr<std::uint8_t>(pixels, pixels->data());
    }
    if (!_decoded) {
        Int2 size{0};
        // STBI_rgb_alpha forces four channels, whatever the file has.
        _decoded.reset(stbi_load_from_memory(BytesOf(_file), static_cast<int>(_file.size()), &size.x, &size.y, nullptr,
                                             STBI_rgb_alpha),
                       &stbi_image_free);
        if (!_decoded) {
            FailToRead(_source);
        }
    }
    return {_decoded.get(), std::size_t{4} * _size.x * _size.y};
}

void Texture::SavePng(const std::filesystem::path& path) const {
    const auto pixels = Pixels();
    std::vector<std::uint8_t> opaque;
    opaque.reserve(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // The end is exclusive, so this copies three bytes and skips the alpha.
        opaque.insert(opaque.end(), &pixels[i], &pixels[i + 3]);
    }
    std::string file;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    // A stride of 0 means tightly packed rows.
    stbi_write_png_to_func(append, &file, _size.x, _size.y, STBI_rgb, opaque.data(), 0);
    WriteFileAtomically(std::filesystem::absolute(path), file);
}

}  // namespace Orvane::Engine
