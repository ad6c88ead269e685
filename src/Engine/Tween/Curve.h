#pragma once

#include "Engine/Scene/Fields.h"

namespace Orvane::Engine {

/// A value over time, authored as a list of [time, value] pairs and joined by straight lines.
class Curve {
public:
    /// The straight line from (0, 0) to (1, 1).
    Curve() = default;

    void Read(const FieldValue& value);
    /// Level before the first key and after the last.
    float Evaluate(float time) const;

private:
    std::vector<Vec2> _keys{Vec2(0.0f), Vec2(1.0f)};
};

}  // namespace Orvane::Engine
