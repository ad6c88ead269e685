/*
 * Turns a set of surface features into a shader program and keeps it for the next draw that asks
 * for the same set. Prelude writes the features as preprocessor definitions and appends the light
 * code that both stages call, and the #if blocks in the two sources then keep only what the
 * variant needs. Use looks the set up in the map and compiles only when it is new. Colours are lit
 * in linear light and encoded to sRGB at the very end.
 */
#include "Engine/Rendering/Gl/SurfaceShaders.h"

#include <fmt/core.h>

namespace Orvane::Engine {
namespace {

// A character is dense enough to take its lights at the vertices; a wall is not.
constexpr std::string_view Shared = R"(
#define PIXEL_LIGHTS (LIGHTS == 1 && VERTEX_LIGHTS == 0)
#if LIGHTS
uniform highp int lightCount;
uniform vec4 lightPlaces[MAX_LIGHTS];  // From the eye; w is 1 / range^2.
uniform vec3 lightColors[MAX_LIGHTS];

vec3 RealTimeLight(vec3 point, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight = lightPlaces[i].xyz - point;
        float squared = dot(toLight, toLight) + 1e-6;
        float falloff = max(1.0 - squared * lightPlaces[i].w, 0.0);
        sum += lightColors[i] * (falloff * falloff * max(dot(normal, toLight), 0.0) * inversesqrt(squared));
    }
    return sum;
}
#endif
)";

// The ambient light is a blend of six colours, one for each direction along the axes, weighted by
// the squares of the normal's components. These add up to 1 for a unit normal: facing (0.6, 0,
// -0.8) takes 0.36 of ambientCube[0] and 0.64 of ambientCube[5]. Lights are placed relative to the
// eye, so RealTimeLight must be given vFromEye and not the world position.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec2 lightmapUv;
layout(location = 4) in vec4 color;

uniform mat4 viewProjection;
uniform mat4 toWorld;
uniform mat4 normalToWorld;
uniform vec3 eye;
uniform vec2 uvOffset;
uniform vec3 ambientCube[6];
uniform vec4 tint;

out vec4 vUvs;
out vec4 vColor;
out vec3 vLight;
out vec3 vFromEye;
out vec3 vNormal;

void main() {
    vec3 point = (toWorld * vec4(position, 1.0)).xyz;
    vec3 facing = normalize(mat3(normalToWorld) * normal);
    gl_Position = viewProjection * vec4(point, 1.0);
    vUvs = vec4(uv + uvOffset, lightmapUv);
    // Taken with the tint here, once a corner rather than once a pixel; a colour in 0..1 stays so between corners.
    vColor = clamp(color, 0.0, 1.0) * tint;
    vFromEye = point - eye;
    vNormal = facing;

    vec3 along = max(facing, 0.0) * facing;
    vec3 against = min(facing, 0.0) * facing;
    vLight = along.x * ambientCube[0] + against.x * ambientCube[1] + along.y * ambientCube[2] +
             against.y * ambientCube[3] + along.z * ambientCube[4] + against.z * ambientCube[5];
#if LIGHTS && !PIXEL_LIGHTS
    vLight += RealTimeLight(vFromEye, facing);
#endif
}
)";

// Without LIGHTMAP or PROBES a surface shows its plain albedo, with no emission and no shoulder;
// with both, the lightmap wins. The shoulder starts at 0.8 and never reaches 1: a value of 1
// becomes 0.9, and 2 becomes about 0.97. Fog leaves exp(-(density * distance)^2) of the colour, so
// about 0.37 at distance 20 with a density of 0.05. An opaque surface writes outlineMark as its
// alpha for the outline pass to find, while a transparent one needs its alpha for blending.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D albedoMap;
uniform sampler2D lightmap;
uniform sampler2D emissionMap;
uniform vec4 tint;
uniform vec3 emission;
uniform float lightmapScale;
uniform float alphaCutoff;
uniform float outlineMark;
uniform vec4 fog;  // The colour, and -density^2 / ln 2.

in vec4 vUvs;
in vec4 vColor;
in vec3 vLight;
in vec3 vFromEye;
in vec3 vNormal;
out vec4 pixel;

// Fits of the sRGB curves, within one step in 255 and far cheaper than pow.
vec3 ToLinear(vec3 c) {
    return mix(0.00188 + c * (0.00954 + c * (0.66818 + c * 0.32371)), c * 0.0774, lessThan(c, vec3(0.04045)));
}

vec3 ToSrgb(vec3 c) {
    vec3 root = sqrt(c);
    return mix(0.81940 * root + 0.31050 * sqrt(root) - 0.05072 * c - 0.07961, c * 12.92, lessThan(c, vec3(0.0031308)));
}

void main() {
#if VERTEX_COLORS
    vec4 albedo = vColor;
#else
    vec4 albedo = tint;
#endif
#if TEXTURE
    vec4 texel = texture(albedoMap, vUvs.xy);
    albedo *= vec4(ToLinear(texel.rgb), texel.a);
#endif
#if CUTOUT
    if (albedo.a < alphaCutoff) {
        discard;
    }
#endif

    vec3 color = albedo.rgb;
#if LIGHTMAP || PROBES
#if LIGHTMAP
    vec3 light = ToLinear(texture(lightmap, vUvs.zw).rgb) * lightmapScale;
#else
    vec3 light = max(vLight, 0.0);
#endif
#if PIXEL_LIGHTS
    light += RealTimeLight(vFromEye, normalize(gl_FrontFacing ? vNormal : -vNormal));
#endif
#if EMISSION_TEXTURE
    color = color * light + emission * ToLinear(texture(emissionMap, vUvs.xy).rgb);
#else
    color = color * light + emission;
#endif
    // A soft shoulder, so that a lamp's pool keeps its shading.
    vec3 excess = max(color - 0.8, 0.0);
    color -= excess * excess / (excess + 0.2);
#endif

#if FOG
    color = mix(fog.rgb, color, exp2(fog.a * dot(vFromEye, vFromEye)));
#endif
#if TRANSPARENT
    pixel = vec4(ToSrgb(color), albedo.a);
#else
    pixel = vec4(ToSrgb(color), outlineMark);
#endif
}
)";

// Features that are off are written too, as 0, so that each #if in the sources tests a defined
// name. With only fog on, the text has "#define FOG 1" and "#define TEXTURE 0".
std::string Prelude(const SurfaceFeatures& features) {
    std::string prelude;
    for (const auto& [name, value] :
         std::initializer_list<std::pair<std::string_view, std::size_t>>{{"TEXTURE", features.texture},
                                                                         {"EMISSION_TEXTURE", features.emissionTexture},
                                                                         {"VERTEX_COLORS", features.vertexColors},
                                                                         {"LIGHTMAP", features.lightmap},
                                                                         {"PROBES", features.probes},
                                                                         {"LIGHTS", features.lights},
                                                                         {"FOG", features.fog},
                                                                         {"CUTOUT", features.cutout},
                                                                         {"TRANSPARENT", features.transparent},
                                                                         {"VERTEX_LIGHTS", features.vertexLights},
                                                                         {"MAX_LIGHTS", SurfaceShaders::MaxLights}}) {
        prelude += fmt::format("#define {} {}\n", name, value);
    }
    // Has to come last, since the shared code tests LIGHTS and sizes its arrays by MAX_LIGHTS.
    return prelude.append(Shared);
}

}  // namespace

// The first call for a set of features compiles, which can hold up a frame; later ones only look
// it up. The reference stays good as more variants are added, because a map does not move its
// entries. Uniforms belong to one program, so values set on one variant do not carry over to
// another.
Program& SurfaceShaders::Use(const SurfaceFeatures& features) {
    if (const auto variant = _variants.find(features); variant != _variants.end()) {
        // The sampler units were set when the variant was built, and the program remembers them.
        variant->second.Use();
        return variant->second;
    }
    Program& program = _variants.try_emplace(features, Prelude(features), VertexShader, FragmentShader).first->second;
    // The program is made current before its samplers are set. The units are the constants that
    // callers bind their textures to.
    program.Use();
    program.Set("albedoMap", AlbedoUnit);
    program.Set("lightmap", LightmapUnit);
    program.Set("emissionMap", EmissionUnit);
    return program;
}

}  // namespace Orvane::Engine
