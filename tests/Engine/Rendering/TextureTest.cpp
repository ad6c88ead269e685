/*
 * Reads a white texture's pixels, forgets them and reads them again. Both passes must give 255 for
 * each colour and the alpha given for that pixel, here 0 and 200.
 */
#include "Engine/Rendering/Texture.h"
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

TEST(TextureTest, AWhiteTextureMakesItsPixelsFromItsAlphaAsOftenAsTheyAreForgotten) {
    const auto texture = Texture::White({2, 1}, {0, 200});
    const std::vector<std::uint8_t> expected{255, 255, 255, 0, 255, 255, 255, 200};
    for (int pass = 0; pass < 2; ++pass) {
        const auto pixels = texture->Pixels();
        EXPECT_EQ(std::vector(pixels.begin(), pixels.end()), expected) << pass;
        texture->ForgetPixels();
    }
}

}  // namespace
}  // namespace Orvane::Tests
