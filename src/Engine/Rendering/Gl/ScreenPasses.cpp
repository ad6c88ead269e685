#include "Engine/Rendering/Gl/ScreenPasses.h"

#include "Engine/Rendering/PostProcessVolume.h"

namespace Orvane::Engine {
namespace {

constexpr float GlitchPatternsPerSecond = 12.0f;

constexpr std::string_view VertexShader = R"(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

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
    lens = glm::clamp(lens, -1.0f, 1.0f);
    digital = Clamp01(digital);
    analog = glm::clamp(analog, 0.0f, 1.0f);
}

void ScreenPasses::DrawOutline(GLuint picture, Int2 size, const Rect& area, const Outline& outline) {
    const float width = std::max(outline.Width() * static_cast<float>(size.y) / 1080.0f, 1.5f);
    const Int2 min = (area.min + 1.0f) * 0.5f * Vec2(size) - width - 1.0f;
    const Int2 max = (area.max + 1.0f) * 0.5f * Vec2(size) + width + 2.0f;
    const Color color = outline.GetColor();

    Program& program = Use(_outline, "", OutlineShader);
    program.Set("reach", width / Vec2(size));
    program.Set("color", Vec4(color.r, color.g, color.b, color.a));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    Cover(picture);
    glDisable(GL_SCISSOR_TEST);
}

void ScreenPasses::DrawEffects(GLuint picture, const PostEffects& effects) {
    const auto pattern = static_cast<float>(std::floor(std::fmod(effects.time * GlitchPatternsPerSecond, 997.0)));
    const auto roll = static_cast<float>(0.3 + 0.2 * std::sin(effects.time * 9.0));
    const float shake = 0.06f * std::cos(pattern * 2.4f);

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
    Use(_product, "", ProductShader).Set("other", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, other);
    Cover(picture);
}

Program& ScreenPasses::Use(std::optional<Program>& program, std::string_view prelude, std::string_view fragmentShader) {
    if (!program) {
        program.emplace(prelude, VertexShader, fragmentShader);
    }
    program->Use();
    glBindVertexArray(_noAttributes);
    glDisable(GL_BLEND);
    return *program;
}

void ScreenPasses::Cover(GLuint picture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.triangles;
    ++_stats.drawCalls;
}

}  // namespace Orvane::Engine
