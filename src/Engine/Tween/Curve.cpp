/*
 * Checks the authored keys on reading and interpolates between the two around a given time.
 */
#include "Engine/Tween/Curve.h"

#include <algorithm>

namespace Orvane::Engine {

void Curve::Read(const FieldValue& value) {
    value.Read(_keys);
    if (_keys.empty() || !std::ranges::is_sorted(_keys, {}, [](Vec2 key) { return key.x; })) {
        value.Fail("expected [time, value] pairs in the order of time");
    }
}

float Curve::Evaluate(float time) const {
    // Strictly later, so the divisor below is above zero. Two keys may share a time, which makes a
    // jump.
    const auto after = std::ranges::find_if(_keys, [time](Vec2 key) { return key.x > time; });
    if (after == _keys.begin() || after == _keys.end()) {
        return after == _keys.begin() ? _keys.front().y : _keys.back().y;
    }
    const Vec2 before = *(after - 1);
    return Lerp(before.y, after->y, (time - before.x) / (after->x - before.x));
}

}  // namespace Orvane::Engine
