#include "Engine/Rendering/Texture.h"

#include "Engine/Core/ContentError.h"

#include <stb_image.h>

namespace Orvane::Engine {

std::shared_ptr<Texture> Texture::Load(Assets& assets, const std::string& path) {
    return Decode(assets.Read(path), "assets/" + path);
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, std::string_view source) {
    Int2 size{0};
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &size.x,
                              &size.y, nullptr, STBI_rgb_alpha),
        &stbi_image_free);
    if (!pixels) {
        throw ContentError("{}: not a readable image ({})", source, stbi_failure_reason());
    }
    const std::size_t length = std::size_t{4} * size.x * size.y;
    return std::make_shared<Texture>(size, std::vector<std::uint8_t>(pixels.get(), pixels.get() + length));
}

}  // namespace Orvane::Engine
