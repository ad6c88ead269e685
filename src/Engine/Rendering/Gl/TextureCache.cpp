#include "Engine/Rendering/Gl/TextureCache.h"

#include "Engine/Core/Memory.h"
#include "Engine/Rendering/Gl/RenderTargets.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <future>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Orvane::Engine {
namespace {

/// More would be faster still, but each decoded image waits in memory for its upload.
constexpr std::size_t DecodedAtOnce = 4;

/// Left to itself, this C library holds on to the memory of freed images, which comes to a third of the game's.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
    constexpr int LargeBlock = 1200 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, 8 * LargeBlock);
#endif
}

/// Each pixel the mean of the 2x2 below it, as the driver would make it, but on the decoding thread. A software driver
/// draws a level at a time, and the texture stays held by those draws long after it is deleted.
std::vector<std::uint8_t> HalfSize(std::span<const std::uint8_t> pixels, Int2 size) {
    const Int2 half = glm::max(size / 2, 1);
    std::vector<std::uint8_t> result(std::size_t{4} * half.x * half.y);
    for (int y = 0; y < half.y; ++y) {
        const std::size_t top = std::size_t{4} * size.x * std::min(2 * y, size.y - 1);
        const std::size_t bottom = std::size_t{4} * size.x * std::min(2 * y + 1, size.y - 1);
        for (int x = 0; x < half.x; ++x) {
            const std::size_t left = std::size_t{4} * std::min(2 * x, size.x - 1);
            const std::size_t right = std::size_t{4} * std::min(2 * x + 1, size.x - 1);
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const unsigned sum = pixels[top + left + channel] + pixels[top + right + channel] +
                                     pixels[bottom + left + channel] + pixels[bottom + right + channel];
                result[std::size_t{4} * (std::size_t{1} * y * half.x + x) + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return result;
}

/// A software driver keeps the textures that a batch of drawing used until it takes that batch up again, and it takes
/// the first idle one. Batches that each keep it busy for a moment make it go through all of them.
void ReleaseDriverBatches() {
    constexpr int Batches = 32;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    const ImageTarget target({512, 512});
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    for (int i = 0; i < Batches; ++i) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

bool HasMipmaps(TextureCache::Use use) {
    return use != TextureCache::Use::Lightmap && use != TextureCache::Use::Magnified;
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
    explicit Ticket(const std::shared_ptr<Copies>& owner) : cache(owner) {}
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;

    ~Ticket() override {
        if (const auto all = cache.lock()) {
            for (const auto& [use, copy] : copies) {
                all->list.erase(copy);
            }
            all->hasDeleted = all->hasDeleted || !copies.empty();
        }
    }

    std::weak_ptr<Copies> cache;
    std::map<Use, std::list<Copy>::iterator> copies;
};

TextureCache::TextureCache() { ReturnLargeBlocks(); }

void TextureCache::Prepare(std::span<const Request> requests, const std::function<bool()>& meanwhile) {
    std::vector<Request> missing;
    for (const Request& request : requests) {
        if (request.texture && !CopyOf(*request.texture, request.use) &&
            std::ranges::find(missing, request.texture, &Request::texture) == missing.end()) {
            missing.push_back(request);
        }
    }
    // Lets go of what the last scene drew with before the new images take its place, even when the two scenes share
    // most of them and only a few are new.
    if (!missing.empty() && _copies->hasDeleted) {
        if (IsSoftwareDriver()) {
            ReleaseDriverBatches();
        }
        ReturnFreedMemory();
        _copies->hasDeleted = false;
    }
    // The biggest first: they take longest to decode, and what waits in memory for its upload at the end, when the
    // rest is uploaded, is then only small images.
    std::ranges::stable_sort(missing, std::greater{}, [](const Request& request) {
        const Int2 size = request.texture->Size();
        return std::size_t{1} * size.x * size.y;
    });
    std::vector<std::future<Levels>> decoding;
    bool isBusyMeanwhile = static_cast<bool>(meanwhile);
    for (std::size_t i = 0; i < missing.size(); ++i) {
        while (decoding.size() < std::min(i + DecodedAtOnce, missing.size())) {
            const Request request = missing[decoding.size()];
            decoding.push_back(
                std::async(std::launch::async, [request] { return MakeLevels(*request.texture, request.use); }));
        }
        while (isBusyMeanwhile && decoding[i].wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            isBusyMeanwhile = meanwhile();
        }
        const Levels levels = decoding[i].get();
        Bind(0, *missing[i].texture, missing[i].use, &levels);
    }
}

void TextureCache::Bind(int unit, const Texture& texture, Use use) { Bind(unit, texture, use, nullptr); }

void TextureCache::Bind(int unit, const Texture& texture, Use use, const Levels* levels) {
    Copy* copy = CopyOf(texture, use);
    if (!copy) {
        const auto* ticket = static_cast<const Ticket*>(texture.Gpu().get());
        if (!ticket || ticket->cache.lock() != _copies) {
            texture.Gpu() = std::make_unique<Ticket>(_copies);
        }
        const auto place = _copies->list.emplace(_copies->list.end());
        static_cast<Ticket&>(*texture.Gpu()).copies[use] = place;
        copy = &*place;
        copy->use = use;
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy->name);
    if (!copy->isUploaded) {
        Upload(texture, *copy, levels ? *levels : MakeLevels(texture, use));
    }
}

TextureCache::Shape TextureCache::ShapeOf(const Texture& texture, Use use) {
    const auto isPowerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    return {use, isPowerOfTwo(texture.Size().x), isPowerOfTwo(texture.Size().y)};
}

void TextureCache::BindStandIn(int unit, const Shape& shape) {
    auto standIn = _standIns.find(shape);
    if (standIn == _standIns.end()) {
        const Int2 size(shape.isWidthPowerOfTwo ? 4 : 3, shape.isHeightPowerOfTwo ? 4 : 3);
        standIn = _standIns.try_emplace(shape, size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)).first;
    }
    Bind(unit, standIn->second, shape.use);
}

TextureCache::Copy* TextureCache::CopyOf(const Texture& texture, Use use) const {
    const auto* ticket = static_cast<const Ticket*>(texture.Gpu().get());
    if (!ticket || ticket->cache.lock() != _copies) {
        return nullptr;
    }
    const auto entry = ticket->copies.find(use);
    return entry == ticket->copies.end() ? nullptr : &*entry->second;
}

TextureCache::Levels TextureCache::MakeLevels(const Texture& texture, Use use) {
    Levels levels;
    std::span<const std::uint8_t> level = texture.Pixels();
    if (use == Use::Overlay) {
        levels.premultiplied = Premultiplied(level);
        level = levels.premultiplied;
    }
    if (!HasMipmaps(use)) {
        return levels;
    }
    for (Int2 size = texture.Size(); size != Int2(1); size = glm::max(size / 2, 1)) {
        level = levels.smaller.emplace_back(HalfSize(level, size));
    }
    return levels;
}

void TextureCache::Upload(const Texture& texture, Copy& copy, const Levels& levels) {
    // First, or the driver sets memory aside for mipmaps that are never uploaded.
    const GLint wrap = copy.use == Use::Repeating || copy.use == Use::Magnified ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, HasMipmaps(copy.use) ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);

    // Not an sRGB format: a software driver filters plain bytes several times faster, and the shader decodes once.
    Int2 size = texture.Size();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 copy.use == Use::Overlay ? levels.premultiplied.data() : texture.Pixels().data());
    for (std::size_t i = 0; i < levels.smaller.size(); ++i) {
        size = glm::max(size / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     levels.smaller[i].data());
    }
    texture.ForgetPixels();
    copy.isUploaded = true;
}

}  // namespace Orvane::Engine
