#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Orvane::Engine {

/// A JSON value. Objects keep the order of their members, and integers stay apart from fractions.
class Data {
public:
    using Array = std::vector<Data>;
    using Object = std::vector<std::pair<std::string, Data>>;
    using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object>;

    Data() = default;
    explicit Data(Value value) : _value(std::move(value)) {}

    /// Throws ContentError naming `source` and the place in it. A repeated member is an error.
    static Data Parse(std::string_view text, std::string_view source);
    /// On one line without blanks, unless indented. Bytes that are not UTF-8 are replaced.
    std::string ToJson(bool indented = false) const;

    /// The value if it is of that kind, else null.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&_value);
    }

    /// The member of that name; null when there is none or this is not an object.
    const Data* Find(std::string_view name) const;
    const Value& Get() const { return _value; }

private:
    Value _value;
};

}  // namespace Orvane::Engine
