#pragma once

#include <cstdint>
#include <random>

namespace Orvane::Engine {

/// The same seed gives the same numbers with every standard library, which its distributions do not promise.
class Random {
public:
    explicit Random(std::uint32_t seed) : _engine(seed) {}

    /// In [0, 1].
    float Value() { return static_cast<float>(_engine() >> 8U) / static_cast<float>(0xffffff); }
    /// In [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// In [min, end); min when that is empty.
    int Range(int min, int end) {
        return end > min ? min + static_cast<int>(_engine() % static_cast<unsigned>(end - min)) : min;
    }

private:
    std::mt19937 _engine;
};

}  // namespace Orvane::Engine
