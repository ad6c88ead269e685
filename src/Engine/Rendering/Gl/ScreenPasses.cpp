/*
 * Draws full-screen passes over a finished picture, each with the same two steps: Use makes the
 * pass's program current and resets the shared state, then Cover binds the picture and draws one
 * triangle over the whole target. Uniforms and extra state such as blending belong between the
 * two, since Use switches blending off. PostEffects gathers the volumes' settings once, when it is
 * constructed, and DrawEffects turns them and the time into uniforms. A program is built the first
 * time its pass runs and kept in its own slot from then on.
 */
#include "Engine/Rendering/Gl/ScreenPasses.h"

#include "Engine/Rendering/PostProcessVolume.h"

namespace Orvane::Engine {
namespace {

// One noise pattern holds for a twelfth of a second, so at 60 frames a second five frames in a row
// share it.
constexpr float GlitchPatternsPerSecond = 12.0f;

// Needs no vertex buffer. Vertices 0, 1 and 2 get vUv (0, 0), (2, 0) and (0, 2), which puts them
// at (-1, -1), (3, -1) and (-1, 3). That triangle covers the screen, and over its visible part vUv
// runs from 0 to 1.
constexpr std::string_view VertexShader = R"(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Pixels are shaded in blocks of 2 x 2. Each reads the mean of the four at its outer corner, so with one read apiece
// the block sees the 4 x 4 round it.
constexpr std::string_view FindEdgesShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
out vec4 pixel;

void main() {
    vec2 corner = floor(gl_FragCoord.xy * 0.5 + 0.5) * 2.0;
    vec4 mean = textureLod(picture, corner * texel, 0.0);
    if (fwidth(dot(mean, vec4(0.3, 0.5, 0.2, 0.5))) < 0.05) {
        discard;
    }
    pixel = vec4(0.0);
}
)";

// A slanted edge is a staircase. Finding both ends of the pixel's step tells how much of it the true edge cuts off.
constexpr std::string_view SmoothEdgesShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 vUv;
out vec4 pixel;

vec4 At(vec2 offset) { return textureLod(picture, vUv + offset * texel, 0.0); }

float Tone(vec4 color) { return dot(color, vec4(0.3, 0.5, 0.2, 0.5)); }

float Tone(vec2 offset) { return Tone(At(offset)); }

// A whole pixel away needs no filtering, which a software driver does slowly.
float ToneOfPixel(ivec2 offset) {
    ivec2 pixel = clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), textureSize(picture, 0) - 1);
    return Tone(texelFetch(picture, pixel, 0));
}

void main() {
    float here = ToneOfPixel(ivec2(0));
    vec4 sides = vec4(ToneOfPixel(ivec2(0, 1)), ToneOfPixel(ivec2(0, -1)), ToneOfPixel(ivec2(1, 0)),
                      ToneOfPixel(ivec2(-1, 0))) - here;
    // At the end of a step there is an edge both ways; the rest of the block tells which of them goes on.
    vec2 change = abs(sides.xz) + abs(sides.yw);
    vec2 inward = 0.5 - vec2(ivec2(gl_FragCoord.xy) & 1);
    change += vec2(dFdx(change.x), dFdy(change.y)) * inward;
    bool isLevel = change.x >= change.y;
    vec2 pair = isLevel ? sides.xy : sides.zw;
    bool isFirst = abs(pair.x) >= abs(pair.y);
    float contrast = isFirst ? pair.x : pair.y;
    vec2 along = isLevel ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
    vec2 across = isFirst ? along.yx : -along.yx;

    // Both ways along the border between the two rows, for as long as its tone stays halfway.
    vec2 reach = vec2(0.0);
    vec2 drift = vec2(0.0);
    vec2 isOn = vec2(1.0);
    float stride = 1.25;
    do {
        reach += isOn * stride;
        drift = vec2(Tone(across * 0.5 + along * reach.x), Tone(across * 0.5 - along * reach.y)) - here - contrast * 0.5;
        isOn = vec2(lessThan(abs(drift), vec2(abs(contrast) * 0.25)));
        stride *= 2.0;
    } while (isOn.x + isOn.y > 0.0 && stride < 10.0 && abs(contrast) > 0.06);

    // Only the half of the step next to where the other side takes over is cut.
    bool isCut = (reach.x < reach.y ? drift.x : drift.y) * contrast > 0.0;
    float share = isCut ? 0.5 - (min(reach.x, reach.y) - 0.5) / (reach.x + reach.y - 1.0) : 0.0;
    // A pixel unlike all round it is a corner or a thin line, which has no steps to follow.
    float isolation = min(abs(dot(sides, vec4(0.25))) / (abs(contrast) + 0.02), 1.0);
    pixel = At(across * max(share, 0.4 * isolation * isolation));
}
)";

// Sums the alpha at eight points, 45 degrees apart, on a circle round the pixel. One marked point
// gives a strength of 0.6, and two already reach the cap of 1. Where the pixel itself has alpha 1,
// mix leaves only the 0.06 wash.
constexpr std::string_view OutlineShader = R"(
uniform sampler2D picture;
uniform vec2 reach;
uniform vec4 color;
in vec2 vUv;
out vec4 pixel;

float Pair(vec2 direction) {
    return texture(picture, vUv + direction * reach).a + texture(picture, vUv - direction * reach).a;
}

void main() {
    float near = Pair(vec2(0.924, 0.383)) + Pair(vec2(0.383, 0.924)) + Pair(vec2(-0.383, 0.924)) +
                 Pair(vec2(-0.924, 0.383));
    // The faint wash inside shows the highlight even when the thing fills the view.
    float strength = mix(min(near * 0.6, 1.0), 0.06, texture(picture, vUv).a);
    pixel = vec4(color.rgb, color.a * strength);
}
)";

// The effects only move the picture's own colours about, so none of them can flash.
constexpr std::string_view EffectsShader = R"(
uniform sampler2D picture;
uniform float lens;
uniform float digital;
uniform float jitter;
uniform float drift;
uniform vec2 displacement;
uniform float pattern;
in vec2 vUv;
out vec4 pixel;

float Noise(vec2 cell) {
    vec2 scattered = fract((cell + pattern) * vec2(0.7549, 0.5698) + cell.yx * 0.3183);
    return fract((scattered.x * 37.0 + 11.3) * (scattered.y * 29.0 + 7.7));
}

void main() {
    vec2 fromCenter = vUv - 0.5;
    float bend = 0.8 * abs(lens);
    float stretch = 1.0 + bend * 2.0 * dot(fromCenter, fromCenter);
    vec2 uv = 0.5 + fromCenter * (lens < 0.0 ? 1.0 / stretch : stretch / (1.0 + bend));
#ifdef GLITCH
    float band = floor(vUv.y * 26.0);
    vec2 block = vec2(floor(vUv.x * (3.0 + 12.0 * Noise(vec2(band, 3.0)))), band);
    float torn = step(Noise(block), digital * 0.6) * sign(digital);
    vec2 tear = vec2(Noise(block + 41.0), Noise(block + 83.0)) - 0.5;
    uv += torn * tear * vec2(0.3, 0.08) * (0.4 + digital);

    float line = Noise(vec2(7.0, floor(vUv.y * 360.0))) - 0.5;
    uv.x += line * abs(line) * jitter * 0.2 + displacement.x;
    uv.y = fract(uv.y + displacement.y);

    float wave = abs(fract(vUv.y * 1.5 + pattern * 0.07) - 0.5);
    vec2 split = vec2(drift * (0.012 + 0.05 * wave) + torn * tear.y * 0.04, 0.0);
    vec3 color = vec3(texture(picture, uv + split).r, texture(picture, uv).gb);
    pixel = vec4(mix(color, color.gbr, torn * step(0.3, tear.y) * 0.7), 1.0);
#else
    pixel = vec4(texture(picture, uv).rgb, 1.0);
#endif
}
)";

constexpr std::string_view ProductShader = R"(
uniform sampler2D picture;
uniform sampler2D other;
in vec2 vUv;
out vec4 pixel;

void main() { pixel = texture(picture, vUv) * texture(other, vUv); }
)";

}  // namespace

// Intensities of the same kind add up over the active volumes, and a volume without an effect adds
// nothing. With no volumes all stays 0, so IsActive is false.
PostEffects::PostEffects(const World& world) : time(world.Time().Now()) {
    for (PostProcessVolume* volume : PostProcessVolume::AllActive(world)) {
        if (const auto* effect = volume->GetLensDistortion()) {
            lens += effect->intensity;
        }
        if (const auto* effect = volume->GetDigitalGlitch()) {
            digital += effect->intensity;
        }
        if (const auto* effect = volume->GetAnalogGlitch()) {
            analog += Vec4(effect->scanLineJitter, effect->verticalJump, effect->horizontalShake, effect->colorDrift);
        }
    }
    // Limited only after the sum, so that opposite volumes cancel properly: 0.8, 0.7 and -0.6 give
    // 0.9, where limiting at each step would give 0.4. The sign is kept because the shader bends
    // the other way below 0. Up to 1 either way, the bend alone never reads outside the picture.
    lens = glm::clamp(lens, -1.0f, 1.0f);
    digital = Clamp01(digital);
    analog = glm::clamp(analog, 0.0f, 1.0f);
}

// Works in two passes: the first marks edge pixels in the stencil, the second redraws just those
// from the picture. Unmarked pixels are never written, which is why the framebuffer must already
// hold the copy, and a mark left over from before would be smoothed too.
void ScreenPasses::SmoothEdges(GLuint picture, Int2 size) {
    // The stencil keeps the costly shader to the few pixels that need it.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    // A discarded fragment never gets as far as the stencil, so the 1 is written only where
    // FindEdgesShader lets a pixel through.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    Use(_findEdges, "", FindEdgesShader).Set("texel", 1.0f / Vec2(size));
    Cover(picture);

    glStencilFunc(GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Colour writes must be back on before the second pass, or it would change nothing.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    Use(_smoothEdges, "", SmoothEdgesShader).Set("texel", 1.0f / Vec2(size));
    Cover(picture);
    glDisable(GL_STENCIL_TEST);
}

void ScreenPasses::DrawOutline(GLuint picture, Int2 size, const Rect& area, const Outline& outline) {
    // The outline's width counts in pixels of a picture 1080 high: 4 becomes 8 at a height of
    // 2160. The lower limit of 1.5 pixels keeps the rim visible in small frames.
    const float width = std::max(outline.Width() * static_cast<float>(size.y) / 1080.0f, 1.5f);
    // Turns the area from -1..1 into pixels and widens it by the rim. With a frame 1920 wide, a
    // width of 3 and x from -0.5 to 0.5, the box runs from 476 to 1445. The upper side gets one
    // pixel more because the conversion to integers drops the fraction.
    const Int2 min = (area.min + 1.0f) * 0.5f * Vec2(size) - width - 1.0f;
    const Int2 max = (area.max + 1.0f) * 0.5f * Vec2(size) + width + 2.0f;
    const Color color = outline.GetColor();

    Program& program = Use(_outline, "", OutlineShader);
    // Divided by each side separately, so that the circle of samples stays round in a frame that
    // is not square.
    program.Set("reach", width / Vec2(size));
    program.Set("color", Vec4(color.r, color.g, color.b, color.a));
    // Has to follow Use, which turns blending off. It stays on after this pass until the next Use.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    Cover(picture);
    // Left on, it would clip whatever is drawn next to this outline's box.
    glDisable(GL_SCISSOR_TEST);
}

void ScreenPasses::DrawEffects(GLuint picture, const PostEffects& effects) {
    // The remainder is taken in double precision, before the narrowing to float, so the pattern
    // stays a small whole number however long the game runs. At 10.3 seconds it is 123; the
    // sequence starts again after about 83 seconds.
    const auto pattern = static_cast<float>(std::floor(std::fmod(effects.time * GlitchPatternsPerSecond, 997.0)));
    // Swings between 0.1 and 0.5 of the picture's height, scaled below by the vertical jump. The
    // shader wraps the shifted row round with fract.
    const auto roll = static_cast<float>(0.3 + 0.2 * std::sin(effects.time * 9.0));
    // Follows the pattern rather than the time, so the picture jumps sideways in step with the
    // noise, by at most 0.06 of its width.
    const float shake = 0.06f * std::cos(pattern * 2.4f);

    // The glitch variant bends the lens as well, so one pass does for both. Without GLITCH, main
    // reads only the picture and `lens`, and the values set after `lens` have no effect.
    Program& program =
        effects.HasGlitch() ? Use(_glitch, "#define GLITCH\n", EffectsShader) : Use(_lens, "", EffectsShader);
    program.Set("lens", effects.lens);
    program.Set("digital", effects.digital);
    program.Set("jitter", effects.analog.x);
    program.Set("displacement", Vec2(effects.analog.z * shake, effects.analog.y * roll));
    program.Set("drift", effects.analog.w);
    program.Set("pattern", pattern);
    Cover(picture);
}

void ScreenPasses::DrawProduct(GLuint picture, GLuint other) {
    // Matches the texture unit that `other` is bound to below; Cover then goes back to unit 0 for
    // the picture.
    Use(_product, "", ProductShader).Set("other", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, other);
    Cover(picture);
}

// The sources count only while the slot is empty, so a slot must always be passed with the same
// prelude and shader.
Program& ScreenPasses::Use(std::optional<Program>& program, std::string_view prelude, std::string_view fragmentShader) {
    if (!program) {
        program.emplace(prelude, VertexShader, fragmentShader);
    }
    program->Use();
    // The vertices come from gl_VertexID alone, yet a core profile refuses to draw with no vertex
    // array bound.
    glBindVertexArray(_noAttributes);
    glDisable(GL_BLEND);
    return *program;
}

// Expects the program from Use to be current. No pass sets the `picture` sampler: samplers start
// at unit 0, which is the unit bound here.
void ScreenPasses::Cover(GLuint picture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Counted for each pass, so SmoothEdges adds two triangles and two draw calls.
    ++_stats.triangles;
    ++_stats.drawCalls;
}

}  // namespace Orvane::Engine
