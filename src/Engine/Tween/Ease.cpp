/*
 * Computes the curves from the ease-in form of each family: the out form is that turned around,
 * and the in-out form joins a half-size copy of both. Evaluate clamps the fraction, splits the
 * enum value into family and direction, and calls EaseIn.
 */
#include "Engine/Tween/Ease.h"

#include "Engine/Core/Math.h"

#include <cmath>

namespace Orvane::Engine {
namespace {

/// In the order of Ease, which lists each as in, out and in-out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

float BounceOut(float t) {
    const auto arc = [t](float apex, float floor) { return 7.5625f * (t - apex) * (t - apex) + floor; };
    constexpr float Unit = 1.0f / 2.75f;
    // Four parabolas that meet at 1, with their lowest points at 0, 0.75, 0.9375 and 0.984375.
    if (t < Unit) {
        return arc(0.0f, 0.0f);
    }
    if (t < 2.0f * Unit) {
        return arc(1.5f * Unit, 0.75f);
    }
    return t < 2.5f * Unit ? arc(2.25f * Unit, 0.9375f) : arc(2.625f * Unit, 0.984375f);
}

/// Back and elastic swing wider as one half of an in-out curve.
float EaseIn(Family family, float t, bool isHalf) {
    switch (family) {
        case Family::Sine:
            return 1.0f - std::cos(t * Pi / 2.0f);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            return std::exp2(10.0f * t - 10.0f);
        case Family::Circ:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Family::Back: {
            const float overshoot = 1.70158f * (isHalf ? 1.525f : 1.0f);
            // Dips below zero on the way: at t = 0.5 a full curve gives about -0.088, so callers
            // can get values outside 0 to 1.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        }
        case Family::Elastic: {
            const float period = isHalf ? 4.5f : 3.0f;
            return std::exp2(10.0f * t - 10.0f) * std::cos((10.0f * t - 10.0f) * 2.0f * Pi / period);
        }
        case Family::Bounce:
            return 1.0f - BounceOut(1.0f - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float fraction) {
    const float t = Clamp01(fraction);
    // The ends are returned exactly because some formulas miss them: expo at 0 would give 1/1024.
    if (ease == Ease::Linear || t == 0.0f || t == 1.0f) {
        return t;
    }
    // Linear is 0 and the rest come in threes. OutCubic is 8, so index 7 gives family 2, Cubic,
    // and remainder 1, out.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0:
            return EaseIn(family, t, false);
        case 1:
            return 1.0f - EaseIn(family, 1.0f - t, false);
        default:
            // InOutQuad at 0.75 takes EaseIn of 0.5, which is 0.25, and gives 1 - 0.125 = 0.875.
            return t < 0.5f ? EaseIn(family, 2.0f * t, true) / 2.0f
                            : 1.0f - EaseIn(family, 2.0f - 2.0f * t, true) / 2.0f;
    }
}

}  // namespace Orvane::Engine
