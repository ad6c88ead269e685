#pragma once

#include "Engine/Core/Assets.h"
#include "Engine/Core/ContentError.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"

#include <array>
#include <map>
#include <optional>
#include <span>

namespace Orvane::Engine {

/// One value of authored data, and where it stands. It can be read as:
/// - bool, int, float, a string; Vec2, Vec3, Vec4 and Quat (Euler degrees) from lists; a Color from "#rrggbb[aa]";
/// - an enumeration with EnumNames, from its name;
/// - a vector, an optional, or a map from strings;
/// - a Ref, from "." (the object itself), a name, or names joined by "/". The nearest match wins: below the object
///   first, then below its parent, and so on up to the top of the file;
/// - a Template, or a shared_ptr to an asset, from its path;
/// - a record with `Describe(Fields&)`, from an object or from the path of a JSON file that holds one;
/// - anything with `Read(const FieldValue&)`.
class FieldValue {
public:
    struct Context {
        Assets* assets = nullptr;
        SceneObject* object = nullptr;  ///< Whose data this is; null outside scenes and templates.
        SceneObject* top = nullptr;     ///< References reach no higher than this.
    };

    FieldValue(const Data& data, std::string place, const Context& context)
        : _data(&data), _place(std::move(place)), _context(context) {}

    /// The whole of a JSON file.
    static FieldValue OfFile(const std::string& path, const Context& context);

    const Data& Raw() const { return *_data; }
    const std::string& Place() const { return _place; }
    const Context& GetContext() const { return _context; }
    [[noreturn]] void Fail(std::string_view message) const;

    std::vector<FieldValue> Items() const;
    std::vector<std::pair<std::string, FieldValue>> Members() const;
    FieldValue Member(std::string_view name, const Data& data) const;

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(std::string& value) const;
    void Read(Vec2& value) const { ReadNumbers({&value.x, 2}); }
    void Read(Vec3& value) const { ReadNumbers({&value.x, 3}); }
    void Read(Vec4& value) const { ReadNumbers({&value.x, 4}); }
    void Read(Quat& value) const { value = Euler(As<Vec3>()); }
    void Read(Color& value) const;
    void Read(FieldValue& value) const { value = *this; }

    template <class T>
    void Read(std::optional<T>& value) const {
        if constexpr (std::same_as<T, FieldValue>) {
            value = *this;
        } else {
            Read(value.emplace());
        }
    }

    template <class T>
    void Read(std::vector<T>& values) const {
        const std::vector<FieldValue> items = Items();
        values = std::vector<T>(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i].Read(values[i]);
        }
    }

    template <class T, class Compare>
    void Read(std::map<std::string, T, Compare>& values) const {
        for (const auto& [name, member] : Members()) {
            member.Read(values[name]);
        }
    }

    template <class T>
    void Read(Ref<T>& reference) const {
        SceneObject& object = FindObject();
        if constexpr (std::same_as<T, SceneObject>) {
            reference = object;
        } else {
            reference = object.GetComponent<T>();
            if (!reference) {
                Fail(fmt::format("\"{}\" has no {}", object.Name(), TypeName<T>()));
            }
        }
    }

    template <class T>
    void Read(Template<T>& source) const {
        source.path = ExistingPath();
    }

    template <class T>
    void Read(std::shared_ptr<T>& asset) const {
        const auto path = As<std::string>();
        try {
            asset = _context.assets->Load<std::remove_const_t<T>>(path);
        } catch (const ContentError& error) {
            Fail(error.what());
        }
    }

    template <class T>
    void Read(T& value) const;

    /// The text, which must be the path of an asset file.
    std::string ExistingPath() const;

private:
    void ReadNumbers(std::span<float> numbers) const;
    std::size_t IndexAmong(std::span<const char* const> names) const;
    SceneObject& FindObject() const;

    const Data* _data;
    std::string _place;
    Context _context;
};

/// What `Describe` lists its authored fields to. A field that is authored but not listed is an error.
class Fields {
public:
    /// A template's values come first and those that override them later.
    explicit Fields(std::vector<FieldValue> layers);

    template <class T>
    void Required(std::string_view name, T& value) {
        if (!Optional(name, value)) {
            _missing.push_back(name);
        }
    }

    /// Leaves the value as it is, and returns false, when the field is not authored.
    template <class T>
    bool Optional(std::string_view name, T& value) {
        const std::optional<FieldValue> field = Take(name);
        if (field) {
            field->Read(value);
        }
        return field.has_value();
    }

    /// For a number with limits.
    template <class T>
    void Optional(std::string_view name, T& value, T min, T max = std::numeric_limits<T>::max()) {
        if (Optional(name, value) && (value < min || value > max)) {
            Take(name)->Fail(value < min ? fmt::format("expected at least {}", min)
                                         : fmt::format("expected at most {}", max));
        }
    }

    const FieldValue::Context& GetContext() const { return _layers.back().GetContext(); }
    [[noreturn]] void Fail(std::string_view message) const { _layers.back().Fail(message); }
    /// Throws for a field that was not listed, or a required one that was not there.
    void Finish() const;

private:
    std::optional<FieldValue> Take(std::string_view name);

    std::vector<FieldValue> _layers;
    std::vector<std::string_view> _listed;
    std::vector<std::string_view> _missing;
};

template <class T>
void FieldValue::Read(T& value) const {
    if constexpr (NamedEnum<T>) {
        value = static_cast<T>(IndexAmong(EnumNames(value)));
    } else if constexpr (requires { value.Read(*this); }) {
        value.Read(*this);
    } else {
        Fields fields({_data->As<std::string>() ? OfFile(ExistingPath(), _context) : *this});
        value.Describe(fields);
        fields.Finish();
    }
}

}  // namespace Orvane::Engine
