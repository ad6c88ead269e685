#include "Engine/Rendering/Gl/TextureCache.h"

#include <algorithm>
#include <future>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Orvane::Engine {
namespace {

/// More would be faster still, but each decoded image waits in memory for its upload.
constexpr std::size_t DecodedAtOnce = 4;

/// Left to itself, this C library holds on to the memory of freed images, which comes to a third of the game's.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    constexpr int LargeBlock = 1200 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, 8 * LargeBlock);
    malloc_trim(0);
#endif
}

std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> pixels) {
    std::vector<std::uint8_t> result(pixels.begin(), pixels.end());
    for (std::size_t i = 0; i < result.size(); i += 4) {
        const unsigned alpha = result[i + 3];
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            result[channel] = static_cast<std::uint8_t>((result[channel] * alpha + 127U) / 255U);
        }
    }
    return result;
}

}  // namespace

/// A texture's claim on its copies, one for each use.
struct TextureCache::Ticket : GpuResource {
    explicit Ticket(const std::shared_ptr<std::list<Copy>>& owner) : cache(owner) {}
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;

    ~Ticket() override {
        if (const auto all = cache.lock()) {
            for (const auto& [use, copy] : copies) {
                all->erase(copy);
            }
        }
    }

    std::weak_ptr<std::list<Copy>> cache;
    std::map<Use, std::list<Copy>::iterator> copies;
};

void TextureCache::Prepare(std::span<const Request> requests) {
    std::vector<Request> missing;
    for (const Request& request : requests) {
        if (request.texture && !CopyOf(*request.texture, request.use) &&
            std::ranges::find(missing, request.texture, &Request::texture) == missing.end()) {
            missing.push_back(request);
        }
    }
    if (missing.size() > DecodedAtOnce) {
        ReturnFreedMemory();
    }
    std::vector<std::future<void>> decoding;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        while (decoding.size() < std::min(i + DecodedAtOnce, missing.size())) {
            const Texture* texture = missing[decoding.size()].texture;
            decoding.push_back(std::async(std::launch::async, [texture] { texture->Pixels(); }));
        }
        decoding[i].get();
        Bind(0, *missing[i].texture, missing[i].use);
    }
}

void TextureCache::Bind(int unit, const Texture& texture, Use use) {
    Copy* copy = CopyOf(texture, use);
    if (!copy) {
        const auto* ticket = static_cast<const Ticket*>(texture.Gpu().get());
        if (!ticket || ticket->cache.lock() != _copies) {
            texture.Gpu() = std::make_unique<Ticket>(_copies);
        }
        const auto place = _copies->emplace(_copies->end());
        static_cast<Ticket&>(*texture.Gpu()).copies[use] = place;
        copy = &*place;
        copy->use = use;
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy->name);
    if (copy->version != texture.Version()) {
        Upload(texture, *copy);
    }
}

TextureCache::Copy* TextureCache::CopyOf(const Texture& texture, Use use) const {
    const auto* ticket = static_cast<const Ticket*>(texture.Gpu().get());
    if (!ticket || ticket->cache.lock() != _copies) {
        return nullptr;
    }
    const auto entry = ticket->copies.find(use);
    return entry == ticket->copies.end() ? nullptr : &*entry->second;
}

void TextureCache::Upload(const Texture& texture, Copy& copy) {
    // First, or the driver sets memory aside for mipmaps that a lightmap never gets.
    const GLint wrap = copy.use == Use::Repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    copy.use == Use::Lightmap ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);

    // Not an sRGB format: a software driver filters plain bytes several times faster, and the shader decodes once.
    const auto premultiplied = copy.use == Use::Overlay ? Premultiplied(texture.Pixels()) : std::vector<std::uint8_t>();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Size().x, texture.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 copy.use == Use::Overlay ? premultiplied.data() : texture.Pixels().data());
    texture.ForgetPixels();
    copy.version = texture.Version();

    if (copy.use != Use::Lightmap) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace Orvane::Engine
