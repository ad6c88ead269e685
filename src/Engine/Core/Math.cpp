/*
 * Supplies colour, box, easing and rotation maths on top of glm. Angles are degrees at the
 * interface and radians inside. The rotation helpers build on one another, as RotateTowards does
 * on Angle and Slerp, and several functions answer degenerate input with a fixed result instead of
 * NaN.
 */
#include "Engine/Core/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Orvane::Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end of the text: "#12g456" stops at the g and gives nothing.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Six digits get an opaque alpha: "#ff8000" reads as 0xff8000 and becomes 0xff8000ff.
        bits = bits << 8U | 0xffU;
    }
    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xffU) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Vec3 Color::Linear() const {
    // The sRGB curve is a straight line near black and a power above it; 0.5 decodes to about
    // 0.214. Alpha is left out.
    const auto decode = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return {decode(r), decode(g), decode(b)};
}

bool Bounds::Contains(Vec3 point) const { return Overlaps({point, point}); }

bool Bounds::Overlaps(const Bounds& other) const {
    // Inclusive, so boxes that merely touch overlap. An empty box overlaps nothing, as its
    // infinite min exceeds any finite max.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The centre of an empty box would be infinity minus infinity, which is NaN.
    if (IsEmpty()) {
        return {};
    }
    const Vec3 center = matrix * Vec4(Center(), 1.0f);
    const Vec3 half = Size() * 0.5f;
    // Absolute values add up the reach of all three turned axes. A cube with half size 1, turned
    // 45 degrees about Y, reaches 0.707 + 0.707 = 1.414 along x and z.
    const Vec3 extent = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - extent, center + extent};
}

std::optional<float> Bounds::Intersect(const Ray& ray) const {
    if (IsEmpty()) {
        return std::nullopt;
    }
    // Starting at 0 gives 0 for an origin inside, and rejects a box behind the ray, whose leave is
    // negative.
    float enter = 0.0f;
    float leave = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, so it only has to start between them;
        // this also avoids dividing by zero.
        if (std::abs(ray.direction[axis]) < 1e-9f) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float first = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float second = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        // A negative direction swaps the near and far faces. From 5 along -1, a box from 2 to 4
        // gives 3 and 1, so the ray enters at 1 and leaves at 3.
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

float SmoothStep(float fraction) {
    const float s = Clamp01(fraction);
    return s * s * (3.0f - 2.0f * s);
}

// For 2.5 the floor removes one period, leaving 0.5; less 1 that is -0.5, and the result is 0.5.
// Negative values work too, because floor rounds down.
float PingPong(float value) { return 1.0f - std::abs(value - 2.0f * std::floor(value / 2.0f) - 1.0f); }

bool Approximately(float a, float b) {
    // Keeps the tolerance above zero, so that 0 equals 0 under the strict comparison.
    const float smallest = 8.0f * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), smallest);
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Zero;
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return lengths < 1e-15f ? 0.0f : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

// A quaternion and its negation are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle, hence the doubling.
float Angle(Quat a, Quat b) { return glm::degrees(2.0f * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f))); }

// The caller keeps the velocity between calls, and each step updates it.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: for x = 1 it gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec2 offset = current - target;
    const Vec2 pull = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    const Vec2 result = target + (offset + pull) * decay;
    // A positive product means the step went past the target, so it ends there with no velocity
    // left to carry it on.
    if (glm::dot(target - current, result - target) > 0.0f) {
        velocity = Vec2(0.0f);
        return target;
    }
    return result;
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, WorldUp) * AngleAxis(degrees.x, WorldRight) * AngleAxis(degrees.z, WorldForward);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Zero) {
        return NoRotation;
    }
    // Zero when forward runs along up. Looking straight up with the default up, WorldRight takes
    // its place.
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Zero) {
        x = WorldRight;
    }
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float fraction) { return glm::normalize(glm::slerp(from, to, Clamp01(fraction))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, the fraction is 1/3. For a limit of 0 or more, the
    // early return also keeps a zero angle out of the division.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // These are columns: scale applies along the local axes before the rotation, and the position
    // comes last.
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

std::string ToString(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

std::string ToString(Quat q) { return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w); }

}  // namespace Orvane::Engine
