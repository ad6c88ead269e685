/*
 * Converts between JSON text and the Data tree, with ordered_json in between so that member order
 * survives both ways. Parse checks nesting and repeated names while the library reads, then
 * FromLibrary copies the result recursively. ToJson goes back through the ToLibrary visitor.
 */
#include "Engine/Core/Data.h"

#include "Engine/Core/ContentError.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Orvane::Engine {
namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any real file; it keeps a damaged one from overflowing the stack.
constexpr int MaxDepth = 100;

Data FromLibrary(const Json& json) {
    if (json.is_object()) {
        Data::Object members;
        for (const auto& [name, value] : json.items()) {
            members.emplace_back(name, FromLibrary(value));
        }
        return Data(std::move(members));
    }
    if (json.is_array()) {
        Data::Array items;
        for (const Json& item : json) {
            items.push_back(FromLibrary(item));
        }
        return Data(std::move(items));
    }
    if (json.is_string()) {
        return Data(json.get<std::string>());
    }
    if (json.is_boolean()) {
        return Data(json.get<bool>());
    }
    // The library holds non-negative integers as unsigned. Up to 9223372036854775807 they fit and
    // stay integers; 9223372036854775808 falls through and becomes a double.
    if (json.is_number_integer() && (!json.is_number_unsigned() || json.get<std::uint64_t>() <= INT64_MAX)) {
        return Data(json.get<std::int64_t>());
    }
    return json.is_number() ? Data(json.get<double>()) : Data();
}

struct ToLibrary {
    Json operator()(std::monostate /*null*/) const { return nullptr; }
    // Takes bool, integers, doubles and strings; the non-template overloads win for arrays and
    // objects.
    Json operator()(const auto& scalar) const { return scalar; }

    Json operator()(const Data::Array& items) const {
        Json json = Json::array();
        for (const Data& item : items) {
            json.push_back(std::visit(*this, item.Get()));
        }
        return json;
    }

    Json operator()(const Data::Object& members) const {
        Json json = Json::object();
        for (const auto& [name, value] : members) {
            json[name] = std::visit(*this, value.Get());
        }
        return json;
    }
};

}  // namespace

Data Data::Parse(std::string_view text, std::string_view source) {
    // One set per open object, the innermost last. {"a": {"a": 1}} therefore passes, since the two
    // names land in different sets.
    std::vector<std::set<std::string>> names;
    const auto check = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        // Has to happen during parsing, because FromLibrary recurses once per level. ContentError
        // is no Json::exception, so it passes the catch below unchanged.
        if (depth > MaxDepth) {
            throw ContentError("{}: nested more than {} deep", source, MaxDepth);
        }
        if (event == Json::parse_event_t::object_start) {
            names.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            names.pop_back();
        } else if (event == Json::parse_event_t::key && !names.back().insert(parsed.get<std::string>()).second) {
            throw ContentError("{}: \"{}\" appears twice in one object", source, parsed.get<std::string>());
        }
        // False would make the library discard the value.
        return true;
    };
    try {
        return FromLibrary(Json::parse(text, check));
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Cuts the library's bracketed id: "[json.exception.parse_error.101] parse error at..."
        // becomes "parse error at...".
        throw ContentError("{}: {}", source, message.substr(message.find("] ") + 2));
    }
}

std::string Data::ToJson(bool indented) const {
    // An indent of -1 selects the one-line form. The replace handler keeps invalid UTF-8 from
    // making dump throw.
    return std::visit(ToLibrary{}, _value).dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

const Data* Data::Find(std::string_view name) const {
    if (const auto* members = As<Object>()) {
        for (const auto& [key, value] : *members) {
            if (key == name) {
                // Points into this value, so it lasts only as long as the object is neither
                // changed nor destroyed.
                return &value;
            }
        }
    }
    return nullptr;
}

}  // namespace Orvane::Engine
