#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>
#include <optional>
#include <string>

namespace Orvane::Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline const Vec3 Zero{0.0f};
inline const Vec3 One{1.0f};
inline const Vec3 WorldRight{1.0f, 0.0f, 0.0f};
inline const Vec3 WorldUp{0.0f, 1.0f, 0.0f};
inline const Vec3 WorldForward{0.0f, 0.0f, 1.0f};
inline const Quat NoRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// An sRGB colour with straight alpha.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec3 Linear() const;
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    void Encapsulate(Vec2 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
};

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};  ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box; empty until it is given a point.
struct Bounds {
    Vec3 min{Infinity};
    Vec3 max{-Infinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// The three lowest bits choose the far side along x, y and z.
    Vec3 Corner(unsigned bits) const { return glm::mix(min, max, glm::bvec3(bits & 1U, bits & 2U, bits & 4U)); }
    bool Contains(Vec3 point) const;
    bool Overlaps(const Bounds& other) const;
    float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
    void Encapsulate(Vec3 point);
    Bounds Transformed(const Mat4& matrix) const;

    /// How far along the ray it enters the box; 0 when it starts inside.
    std::optional<float> Intersect(const Ray& ray) const;
};

/// Limits a value to 0..1; NaN gives 0.
inline float Clamp01(float value) { return value > 0.0f ? glm::min(value, 1.0f) : 0.0f; }

/// The fraction is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

float SmoothStep(float fraction);
/// A triangle wave between 0 and 1 with period 2.
float PingPong(float value);
bool Approximately(float a, float b);

inline float LengthSquared(Vec2 v) { return glm::dot(v, v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
/// The vector without its vertical component.
inline Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }
/// Too short a vector gives zero rather than NaN.
Vec3 Normalized(Vec3 v);
/// Unsigned, in degrees; 0 when either vector is degenerate.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// A critically damped step towards the target that never passes it.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

Quat AngleAxis(float degrees, Vec3 axis);
/// Degrees, applied Z, then X, then Y.
Quat Euler(Vec3 degrees);
Quat LookRotation(Vec3 forward, Vec3 up = WorldUp);
/// The fraction is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float fraction);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

std::string ToString(Vec3 v);
std::string ToString(Quat q);

}  // namespace Orvane::Engine
