#pragma once

#include <cstddef>
#include <string_view>

namespace Orvane::Engine {

/// The name of a class without its namespaces, for authored data and error messages.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    const std::size_t scope = name.rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

/// An enumeration counts from 0 and lists its names in a function beside it:
/// `constexpr auto EnumNames(Axis) { return std::array{"X", "Y", "Z"}; }`
template <class E>
concept NamedEnum = requires(E value) {
    EnumNames(value).size();
};

template <NamedEnum E>
constexpr const char* NameOf(E value) {
    return EnumNames(value).at(static_cast<std::size_t>(value));
}

}  // namespace Orvane::Engine
