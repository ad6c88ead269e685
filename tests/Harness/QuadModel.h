#pragma once

#include <fmt/core.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Tests {

/// The text of a small model with these nodes, of which `tops` are at the top of its scene.
///
/// Mesh 0 is a white square, 1 m a side, that faces the game's -Z; its blend shape "Aside" moves it 1 m along +X.
/// Mesh 1 is the same square, half transparent.
/// Skin 0 binds it to node 0. The one-second clips move node 0: "Slide" from the origin to (2, 0, 2) in the game's
/// space, "Hover" holds it at (0, 1, 0), and "Turn" turns it a quarter to the right.
inline std::string QuadModelText(std::string_view nodes, std::string_view tops = "0") {
    constexpr std::string_view Rest = R"(
        "asset": {"version": "2.0"},
        "buffers": [{"byteLength": 512}],
        "bufferViews": [{"buffer": 0, "byteLength": 512}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "byteOffset": 0, "type": "VEC3", "count": 6},
            {"bufferView": 0, "componentType": 5126, "byteOffset": 72, "type": "VEC3", "count": 6},
            {"bufferView": 0, "componentType": 5126, "byteOffset": 144, "type": "VEC3", "count": 6},
            {"bufferView": 0, "componentType": 5126, "byteOffset": 216, "type": "VEC4", "count": 6},
            {"bufferView": 0, "componentType": 5126, "byteOffset": 312, "type": "MAT4", "count": 1},
            {"bufferView": 0, "componentType": 5126, "byteOffset": 376, "type": "SCALAR", "count": 2},
            {"bufferView": 0, "componentType": 5126, "byteOffset": 384, "type": "VEC3", "count": 2},
            {"bufferView": 0, "componentType": 5126, "byteOffset": 408, "type": "VEC3", "count": 2},
            {"bufferView": 0, "componentType": 5126, "byteOffset": 432, "type": "VEC4", "count": 2},
            {"bufferView": 0, "componentType": 5121, "byteOffset": 464, "type": "VEC4", "count": 6},
            {"bufferView": 0, "componentType": 5121, "byteOffset": 464, "type": "VEC2", "count": 6}],
        "materials": [{"name": "White"},
                      {"name": "Haze", "alphaMode": "BLEND", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 0.5]}}],
        "meshes": [{"name": "Square", "extras": {"targetNames": ["Aside"]}, "primitives": [{
            "attributes": {"POSITION": 0, "NORMAL": 1, "WEIGHTS_0": 3, "JOINTS_0": 9, "TEXCOORD_1": 10},
            "targets": [{"POSITION": 2}], "material": 0}]},
                   {"name": "HazySquare", "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "material": 1}]}],
        "skins": [{"joints": [0], "inverseBindMatrices": 4}],
        "animations": [
            {"name": "Slide", "samplers": [{"input": 5, "output": 6}],
             "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]},
            {"name": "Hover", "samplers": [{"input": 5, "output": 7}],
             "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]},
            {"name": "Turn", "samplers": [{"input": 5, "output": 8}],
             "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}])";
    return fmt::format(R"({{"nodes": [{}], "scenes": [{{"nodes": [{}]}}], {}}})", nodes, tops, Rest);
}

/// The .glb file of such a text.
inline std::string PackQuadModel(std::string text) {
    std::vector<float> numbers;
    const auto add = [&](int times, std::initializer_list<float> values) {
        for (int i = 0; i < times; ++i) {
            numbers.insert(numbers.end(), values);
        }
    };
    add(1, {-0.5, -0.5, 0, 0.5, -0.5, 0, 0.5, 0.5, 0, -0.5, -0.5, 0, 0.5, 0.5, 0, -0.5, 0.5, 0});
    add(6, {0, 0, 1});
    add(6, {1, 0, 0});
    add(6, {1, 0, 0, 0});
    add(1, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    add(1, {0, 1});
    add(1, {0, 0, 0, 2, 0, -2});
    add(2, {0, 1, 0});
    add(1, {0, 0, 0, 1, 0, -0.70711, 0, 0.70711});
    numbers.resize(128);

    const auto word = [](std::size_t value) {
        const auto bytes = std::bit_cast<std::array<char, 4>>(static_cast<std::uint32_t>(value));
        return std::string(bytes.begin(), bytes.end());
    };
    text.resize((text.size() + 3) / 4 * 4, ' ');
    const std::string buffer(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(float));
    const std::string chunks = word(text.size()) + "JSON" + text + word(buffer.size()) + "BIN" + '\0' + buffer;
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

inline std::string QuadModel(std::string_view nodes, std::string_view tops = "0") {
    return PackQuadModel(QuadModelText(nodes, tops));
}

}  // namespace Orvane::Tests
