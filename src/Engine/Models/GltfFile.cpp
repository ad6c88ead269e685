/*
 * Parses a binary glTF model from memory and hands out its data with ranges checked. ReadNumbers
 * picks a reader for the component type, gets the raw bytes through Bytes and unpacks them into
 * one flat list of floats. The remaining methods read custom properties from extras, where a
 * missing key gives an empty or false result.
 */
#include "Engine/Models/GltfFile.h"

#include <algorithm>

namespace Orvane::Engine {
namespace {

template <class T>
float ReadComponent(const char* bytes, bool isNormalized) {
    T value{};
    // Copied because the bytes may not be aligned for T.
    std::memcpy(&value, bytes, sizeof(T));
    // A normalized integer stands for a fraction of its type's maximum: the byte 51 gives 51 / 255
    // = 0.2.
    const bool isFraction = isNormalized && std::is_integral_v<T>;
    return static_cast<float>(value) / (isFraction ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f);
}

/// Null for a type that is not supported.
auto ComponentReader(int type) -> float (*)(const char*, bool) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return &ReadComponent<float>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return &ReadComponent<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return &ReadComponent<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return &ReadComponent<std::uint32_t>;
        default:
            return nullptr;
    }
}

}  // namespace

GltfFile::GltfFile(std::string_view bytes, std::string source) : _source(std::move(source)) {
    tinygltf::TinyGLTF parser;
    // Images are decoded when they are first drawn.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&_gltf, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        // Keeps only the first line of the error; without a line break find gives npos and substr
        // keeps it all.
        Fail(fmt::format("not a readable model ({})", error.substr(0, error.find('\n'))));
    }
}

std::string_view GltfFile::Bytes(int bufferView) const {
    const auto& view = At(_gltf.bufferViews, bufferView, "buffer view");
    const auto& buffer = At(_gltf.buffers, view.buffer, "buffer").data;
    // Subtracting after the first test avoids adding offset and length, a sum that could wrap
    // around.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
        Fail(fmt::format("buffer view {} reaches beyond its buffer", bufferView));
    }
    return {reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength};
}

std::vector<float> GltfFile::ReadNumbers(int index, std::size_t width) const {
    const auto& accessor = At(_gltf.accessors, index, "accessor");
    const auto read = ComponentReader(accessor.componentType);
    if (!read || accessor.sparse.isSparse) {
        Fail(fmt::format("accessor {}: expected dense floats or unsigned integers", index));
    }
    const std::string_view bytes = Bytes(accessor.bufferView);
    const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const std::size_t components = tinygltf::GetNumComponentsInType(accessor.type);
    // A byteStride of 0 means tightly packed: elements of three floats then lie 12 bytes apart.
    const std::size_t stride = std::max(_gltf.bufferViews[accessor.bufferView].byteStride, size * components);
    // The last element needs only its own bytes, not a full stride: two elements of 12 bytes at
    // stride 16 need 16 + 12 = 28.
    if (accessor.count == 0 || accessor.count > bytes.size() || accessor.byteOffset > bytes.size() ||
        accessor.byteOffset + (accessor.count - 1) * stride + size * components > bytes.size()) {
        Fail(fmt::format("accessor {} is empty or reaches beyond its buffer view", index));
    }

    // Components that the accessor lacks stay 1: (0.2, 0.4, 0.6) read at width 4 becomes (0.2,
    // 0.4, 0.6, 1). Those beyond the width are dropped.
    std::vector<float> numbers(accessor.count * width, 1.0f);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (std::size_t i = 0; i < std::min(components, width); ++i) {
            numbers[element * width + i] =
                read(&bytes[accessor.byteOffset + element * stride + i * size], accessor.normalized);
        }
    }
    if (!std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); })) {
        Fail(fmt::format("accessor {} holds a number that is not finite", index));
    }
    return numbers;
}

std::vector<float> GltfFile::Numbers(const tinygltf::Value& extras, const std::string& key, std::size_t count) const {
    std::vector<float> numbers;
    if (!extras.Has(key)) {
        return numbers;
    }
    const tinygltf::Value& value = extras.Get(key);
    // A lone number counts as a list of one. Items that are not numbers are skipped, so [1, "a",
    // 3] yields two numbers and misses a count of 3.
    for (const auto& item : value.IsArray() ? value.Get<tinygltf::Value::Array>() : std::vector{value}) {
        if (item.IsNumber()) {
            numbers.push_back(static_cast<float>(item.GetNumberAsDouble()));
        }
    }
    if (numbers.size() != count) {
        Fail(fmt::format("\"{}\": expected {} numbers", key, count));
    }
    return numbers;
}

std::string GltfFile::Text(const tinygltf::Value& extras, const std::string& key) {
    return extras.Has(key) ? extras.Get(key).Get<std::string>() : std::string();
}

bool GltfFile::Flag(const tinygltf::Value& extras, const std::string& key) {
    if (!extras.Has(key)) {
        return false;
    }
    // The modelling program exports a ticked property as 1.
    const tinygltf::Value& value = extras.Get(key);
    // A value that is neither a bool nor a number counts as false.
    return value.IsBool() ? value.Get<bool>() : value.IsNumber() && value.GetNumberAsDouble() != 0.0;
}

}  // namespace Orvane::Engine
