#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace Orvane::Engine {

class FieldValue;

enum class Layer {
    Default,       ///< The level: what is stood on, and what the navigation mesh is built from.
    Movable,       ///< Solid, but left out of the navigation mesh: doors, loose things.
    Character,     ///< People, who give way to a character controller instead of blocking it.
    IgnoreRaycast  ///< Solid, but not hit by casts that name no mask. Part of the level: the fills that close gaps.
};

constexpr auto EnumNames(Layer) { return std::array{"Default", "Movable", "Character", "IgnoreRaycast"}; }

/// Authored as a list of layer names.
class LayerMask {
public:
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) {
            _bits |= Bit(layer);
        }
    }

    constexpr bool Contains(Layer layer) const { return (_bits & Bit(layer)) != 0; }
    void Read(const FieldValue& value);

private:
    static constexpr std::uint32_t Bit(Layer layer) { return 1U << static_cast<unsigned>(layer); }

    std::uint32_t _bits = 0;
};

inline constexpr LayerMask AllLayers{Layer::Default, Layer::Movable, Layer::Character, Layer::IgnoreRaycast};
inline constexpr LayerMask DefaultRaycastLayers{Layer::Default, Layer::Movable, Layer::Character};
/// What the navigation mesh is built from and what agents stand on: the level, with the fills that a click passes.
inline constexpr LayerMask LevelLayers{Layer::Default, Layer::IgnoreRaycast};

}  // namespace Orvane::Engine
