/*
 * Prepares one slowly decoding image and counts how often the cache calls back for other work in
 * the meantime. The image must have its GPU texture when Prepare returns, even though the work ran
 * out first.
 */
#include "Engine/Core/Files.h"
#include "Engine/Rendering/Gl/TextureCache.h"
#include "Harness/WindowTest.h"

#include <random>

namespace Orvane::Tests {
namespace {

using namespace Engine;

using TextureCacheTest = WindowTest;

TEST_F(TextureCacheTest, WhileAnImageDecodesItDoesOtherWorkUntilThereIsNoneLeft) {
    // Noise does not compress, so the file takes a good while to decode.
    constexpr Int2 Size{512, 512};
    // A fixed seed gives the same file on every run.
    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(std::size_t{4} * Size.x * Size.y);
    std::ranges::generate(noise, [&random] { return static_cast<std::uint8_t>(random()); });
    const auto file = options.dataFolder / "noise.png";
    Texture(Size, std::move(noise)).SavePng(file);
    const auto image = Texture::Decode(ReadFile(file).value(), "noise.png");

    TextureCache cache;
    int calls = 0;
    // The callback returns true while work is left, so calls 1 and 2 ask for more and call 3 ends
    // it.
    cache.Prepare(std::array{TextureCache::Request{image.get()}}, [&calls] { return ++calls < 3; });
    EXPECT_EQ(calls, 3);
    EXPECT_NE(image->Gpu(), nullptr);
}

}  // namespace
}  // namespace Orvane::Tests
