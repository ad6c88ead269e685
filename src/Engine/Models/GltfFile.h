#pragma once

#include "Engine/Core/ContentError.h"
#include "Engine/Core/Math.h"

#include <tiny_gltf.h>

#include <cstring>

namespace Orvane::Engine {

/// A parsed .glb file whose every read is checked: a fault in it throws ContentError. Private to the importer.
class GltfFile {
public:
    GltfFile(std::string_view bytes, std::string source);

    const tinygltf::Model* operator->() const { return &_gltf; }
    const std::string& Source() const { return _source; }
    [[noreturn]] void Fail(std::string_view message) const { throw ContentError("{}: {}", _source, message); }

    template <class List>
    const auto& At(const List& list, int index, std::string_view what) const {
        if (index < 0 || index >= std::ssize(list)) {
            Fail(fmt::format("there is no {} {}", what, index));
        }
        return list[index];
    }

    std::string_view Bytes(int bufferView) const;

    /// An accessor's elements as float, a vector or a matrix. Components that the accessor lacks are 1.
    template <class T>
    std::vector<T> Read(int accessor) const {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): for a float it is 1, as it should be.
        const std::vector<float> numbers = ReadNumbers(accessor, sizeof(T) / sizeof(float));
        std::vector<T> elements(numbers.size() * sizeof(float) / sizeof(T));
        std::memcpy(static_cast<void*>(elements.data()), numbers.data(), numbers.size() * sizeof(float));
        return elements;
    }

    /// A custom property that is a list of `count` numbers, or one number; empty when it is not there.
    std::vector<float> Numbers(const tinygltf::Value& extras, const std::string& key, std::size_t count) const;
    static std::string Text(const tinygltf::Value& extras, const std::string& key);
    static bool Flag(const tinygltf::Value& extras, const std::string& key);

private:
    /// Never empty.
    std::vector<float> ReadNumbers(int index, std::size_t width) const;

    std::string _source;
    tinygltf::Model _gltf;
};

}  // namespace Orvane::Engine
