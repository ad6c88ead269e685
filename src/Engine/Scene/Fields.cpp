/*
 * Turns authored data into typed values, each FieldValue carrying its place in the data so that
 * Fail can name it. Items and Members give children a longer place and the same context, and the
 * Read overloads check a value's type before storing it. Fields lays several objects over one
 * another: Take notes each name asked for and picks the value, and Finish, which must come after
 * the last Take, rejects the names that were not asked for.
 */
#include "Engine/Scene/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace Orvane::Engine {
namespace {

void CollectNamed(const SceneObject& parent, std::string_view name, std::vector<SceneObject*>& found) {
    for (const auto& child : parent.Children()) {
        if (child->Name() == name) {
            found.push_back(child.get());
        }
        // The search goes on below a match, so nested objects of the same name are all found.
        CollectNamed(*child, name, found);
    }
}

/// The objects that "A/B/C" leads to, each name being that of any descendant of the one before.
std::vector<SceneObject*> Follow(SceneObject& from, std::string_view path) {
    std::vector<SceneObject*> reached{&from};
    for (const auto part : std::views::split(path, '/')) {
        // The exchange empties the list while the loop walks the old one, so each part of the path
        // starts from just what the part before it reached.
        for (const SceneObject* parent : std::exchange(reached, {})) {
            CollectNamed(*parent, std::string_view(part.begin(), part.end()), reached);
        }
    }
    return reached;
}

}  // namespace

FieldValue FieldValue::OfFile(const std::string& path, const Context& context) {
    // The trailing space tells Fail and Member that the place needs no separator after it.
    return {context.assets->ReadData(path), "assets/" + path + ": ", context};
}

void FieldValue::Fail(std::string_view message) const {
    throw ContentError("{}{}{}", _place, _place.ends_with(' ') ? "" : ": ", message);
}

std::vector<FieldValue> FieldValue::Items() const {
    const auto* items = _data->As<Data::Array>();
    if (!items) {
        Fail("expected a list");
    }
    std::vector<FieldValue> values;
    for (const Data& item : *items) {
        // The size before the append is the item's index, so the third item is named "[2]".
        values.emplace_back(item, fmt::format("{}[{}]", _place, values.size()), _context);
    }
    return values;
}

std::vector<std::pair<std::string, FieldValue>> FieldValue::Members() const {
    const auto* members = _data->As<Data::Object>();
    if (!members) {
        Fail("expected an object");
    }
    std::vector<std::pair<std::string, FieldValue>> values;
    for (const auto& [name, data] : *members) {
        values.emplace_back(name, Member(name, data));
    }
    return values;
}

FieldValue FieldValue::Member(std::string_view name, const Data& data) const {
    // Under "assets/a.json: ", a member "size" becomes "assets/a.json: size", and its own member
    // "x" becomes "assets/a.json: size.x".
    return {data, fmt::format("{}{}{}", _place, _place.ends_with(' ') ? "" : ".", name), _context};
}

void FieldValue::Read(bool& value) const {
    if (!_data->As<bool>()) {
        Fail("expected true or false");
    }
    value = *_data->As<bool>();
}

void FieldValue::Read(int& value) const {
    const auto* number = _data->As<std::int64_t>();
    // A number too big for int, such as 3000000000, fails instead of wrapping round. One held as a
    // double fails too.
    if (!number || !std::in_range<int>(*number)) {
        Fail("expected a whole number");
    }
    value = static_cast<int>(*number);
}

void FieldValue::Read(float& value) const {
    const auto* fraction = _data->As<double>();
    // Whole numbers are a type of their own in the data, so both are accepted. The limit below
    // turns away 1e39, which a float cannot hold, and also NaN, for which the comparison is false.
    if (const auto* whole = _data->As<std::int64_t>()) {
        value = static_cast<float>(*whole);
    } else if (fraction && std::abs(*fraction) <= std::numeric_limits<float>::max()) {
        value = static_cast<float>(*fraction);
    } else {
        Fail("expected a number");
    }
}

void FieldValue::Read(std::string& value) const {
    if (!_data->As<std::string>()) {
        Fail("expected a text");
    }
    value = *_data->As<std::string>();
}

void FieldValue::Read(Color& value) const {
    const auto color = Color::FromHex(As<std::string>());
    if (!color) {
        Fail(R"(expected a colour, "#rrggbb" or "#rrggbbaa")");
    }
    value = *color;
}

std::string FieldValue::ExistingPath() const {
    auto path = As<std::string>();
    if (!_context.assets->Exists(path)) {
        Fail(fmt::format("no file \"{}\"", path));
    }
    return path;
}

void FieldValue::ReadNumbers(std::span<float> numbers) const {
    const auto* items = _data->As<Data::Array>();
    if (!items || items->size() != numbers.size()) {
        Fail(fmt::format("expected a list of {} numbers", numbers.size()));
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Each number keeps the list's place, so an error names the list and not the index.
        // Numbers before the bad one have been written by then.
        FieldValue((*items)[i], _place, _context).Read(numbers[i]);
    }
}

std::size_t FieldValue::IndexAmong(std::span<const char* const> names) const {
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end()) {
        Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    }
    // The result is a position, so the order of the names matters to the caller.
    return static_cast<std::size_t>(found - names.begin());
}

SceneObject& FieldValue::FindObject() const {
    const auto path = As<std::string>();
    // The search widens from the context's object through its parents, so the nearest match wins.
    // Without an object it fails at once.
    for (SceneObject* from = _context.object; from;) {
        if (path == "." || path == from->Name()) {
            return *from;
        }
        const std::vector<SceneObject*> found = Follow(*from, path);
        // Two matches at one level are an error, even if a level further out would have just one.
        if (found.size() > 1) {
            Fail(fmt::format("\"{}\" could be {} or {}", path, found[0]->Path(), found[1]->Path()));
        }
        if (!found.empty()) {
            return *found.front();
        }
        if (from == _context.top) {
            break;
        }
        // An object without a parent goes on to the top, which is searched last; if that is null,
        // the loop ends.
        from = from->Parent() ? from->Parent() : _context.top;
    }
    Fail(fmt::format("no object \"{}\"", path));
}

Fields::Fields(std::vector<FieldValue> layers) : _layers(std::move(layers)) {
    for (const FieldValue& layer : _layers) {
        // Finish relies on this check when it dereferences each layer as an object.
        if (!layer.Raw().As<Data::Object>()) {
            layer.Fail("expected an object");
        }
    }
}

std::optional<FieldValue> Fields::Take(std::string_view name) {
    // Noted even when no layer has it, so that Finish can list it among the expected names.
    _listed.push_back(name);
    // Later layers win: with a speed of 1 in the first and 2 in the second, the result is 2. The
    // value is taken whole, not merged with those below it.
    for (const FieldValue& layer : std::views::reverse(_layers)) {
        if (const Data* data = layer.Raw().Find(name)) {
            return layer.Member(name, *data);
        }
    }
    return std::nullopt;
}

void Fields::Finish() const {
    // Unknown fields first: a misspelt required field is both, and its spelling is the news.
    for (const FieldValue& layer : _layers) {
        for (const auto& [name, data] : *layer.Raw().As<Data::Object>()) {
            if (std::ranges::find(_listed, name) == _listed.end()) {
                layer.Member(name, data).Fail(fmt::format("unknown field; expected {}", fmt::join(_listed, ", ")));
            }
        }
    }
    if (!_missing.empty()) {
        Fail(fmt::format("the required field \"{}\" is missing", _missing.front()));
    }
}

}  // namespace Orvane::Engine
