#pragma once
// Reads the designer fields of one component (or asset, or nested struct) from its JSON object in
// a scene, template or resource file.
//
//   in("size", self.size);                        // reads when present, answers whether it was
//   in("color", [&](Color c) { self.SetColor(c); });  // through a setter
//   in("camera", self.camera);                    // Ref<Camera> from "@Main Camera/Camera"
//   in.Object("padding", [&](const FieldReader& p) { p("left", self.left); });
//
// Readable types: bool, int, float, double, std::string, Vec2 ([x, y]), Vec3 ([x, y] or
// [x, y, z]), Color ("#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1), enums registered with
// REGISTER_ENUM (a name or a number), LayerMask (a number or a list of layer names), Template (a
// template name), Ref<Node> ("@path"), Ref<C> for a component type C ("@path/Type"), null for an
// empty Ref, std::vector<T> and std::map<std::string or enum, T> of those, and any struct S with
// a `void ReadFields(const FieldReader&, S&)` found by argument-dependent lookup (a JSON object).
//
// Strict: a value of the wrong type, and after the loader ran every key it did not read (other
// than "type" and "enabled"), stops loading with a SceneLoadError naming the file and the JSON
// location. References are resolved after the whole tree exists, before Awake: read them
// straight into the component's members (or through a setter, which is then called with the
// resolved Ref), never into locals that are copied away.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/enum_names.h"

namespace engine {

class FieldReader;
class FieldValue;
class Node;
class Template;
struct LayerMask;

namespace scene_detail {

class ReadContext;

// Where a value sits in its file: a chain of keys and indices, rendered as a JSON pointer only
// when an error needs it.
struct JsonLocation {
    const JsonLocation* parent = nullptr;
    std::string_view key;
    int index = -1;  // an array element when >= 0

    [[nodiscard]] std::string Pointer() const;
};

// The element of a JSON array (the array's type is opaque here).
[[nodiscard]] const nlohmann::json& ArrayElement(const nlohmann::json& array, size_t index);

// A callable's single parameter type, for setters.
template <class M>
struct CallSignature {};
template <class C, class R, class A>
struct CallSignature<R (C::*)(A) const> {
    using Arg = std::remove_cvref_t<A>;
};
template <class C, class R, class A>
struct CallSignature<R (C::*)(A)> {
    using Arg = std::remove_cvref_t<A>;
};
template <class R, class A>
struct CallSignature<R (*)(A)> {
    using Arg = std::remove_cvref_t<A>;
};
template <class F>
struct SetterTraits : CallSignature<std::decay_t<F>> {};
template <class F>
requires requires {
    &std::remove_cvref_t<F>::operator();
}
struct SetterTraits<F> : CallSignature<decltype(&std::remove_cvref_t<F>::operator())> {};

template <class F>
concept Setter = requires {
    typename SetterTraits<F>::Arg;
};

template <class T>
concept HasReadFields = requires(const FieldReader& in, T& out) {
    ReadFields(in, out);
};

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

// What a reference wants and where the resolved object goes.
struct ReferenceRequest {
    const std::type_info* componentType = nullptr;  // nullptr: a node
    bool (*accepts)(const Component&) = nullptr;
    std::function<void(Node*, Component*)> deliver;
};

}  // namespace scene_detail

// One JSON value being read, with where it is (for error messages). Made by FieldReader.
class FieldValue {
public:
    FieldValue(const scene_detail::ReadContext& context, const nlohmann::json& json,
               const scene_detail::JsonLocation& location)
        : _context(context), _json(json), _location(location) {}
    FieldValue(const FieldValue&) = delete;  // children point at this value's location

    [[nodiscard]] const nlohmann::json& json() const { return _json; }
    [[nodiscard]] const scene_detail::ReadContext& context() const { return _context; }
    [[nodiscard]] const scene_detail::JsonLocation& location() const { return _location; }
    // Stops loading with an error at this value.
    [[noreturn]] void Fail(std::string_view message) const;

    [[nodiscard]] size_t ArraySize(std::string_view expected) const;  // fails unless an array
    // Reads the value as an object with its own unknown-field check.
    void ReadObject(const std::function<void(const FieldReader&)>& fn) const;
    // Calls fn(key, value) for each entry of an object value.
    void ForEachEntry(const std::function<void(std::string_view, const FieldValue&)>& fn) const;
    // Queues a reference for resolution once the tree exists.
    void DeferReference(scene_detail::ReferenceRequest request) const;

private:
    const scene_detail::ReadContext& _context;
    const nlohmann::json& _json;
    scene_detail::JsonLocation _location;
};

class FieldReader {
public:
    FieldReader(const scene_detail::ReadContext& context, const nlohmann::json& object,
                const scene_detail::JsonLocation& location);
    FieldReader(const FieldReader&) = delete;  // tracks which keys were read
    FieldReader& operator=(const FieldReader&) = delete;

    // Reads key into field when present; answers whether it was.
    template <class T>
    requires(!scene_detail::Setter<T>) bool operator()(std::string_view key, T& field) const;
    // Reads key and passes the value to setter; a Ref reaches the setter once resolved.
    template <class F>
    requires scene_detail::Setter<F>
    bool operator()(std::string_view key, F&& setter) const;
    // Reads a nested object; its unread keys are unknown fields too.
    bool Object(std::string_view key, const std::function<void(const FieldReader&)>& fn) const;
    // The raw JSON value of key (counts as read), for loaders that read a sub-tree themselves;
    // nullptr when absent. Include <nlohmann/json.hpp> where it is used.
    [[nodiscard]] const nlohmann::json* Raw(std::string_view key) const;

    [[nodiscard]] bool has(std::string_view key) const;
    // Stops loading with an error at key (a value that reads but makes no sense).
    [[noreturn]] void Fail(std::string_view key, std::string_view message) const;

    // Throws an unknown-field error for the first key nothing read; loaders need not call it.
    void CheckAllRead() const;

private:
    template <class Fn>
    bool WithValue(std::string_view key, Fn&& fn) const;
    // The value of key marked as read, or nullptr.
    const nlohmann::json* Take(std::string_view key, std::string_view& storedKey) const;

    const scene_detail::ReadContext& _context;
    const nlohmann::json& _object;
    const scene_detail::JsonLocation& _location;
    // Values read so far; most objects have few keys, so no allocation below the inline size.
    mutable std::array<const nlohmann::json*, 12> _readInline{};
    mutable std::vector<const nlohmann::json*> _readMore;
    mutable size_t _readCount = 0;
};

// ---- Reading one value by type -------------------------------------------------------------

void ReadField(const FieldValue& value, bool& out);
void ReadField(const FieldValue& value, int& out);
void ReadField(const FieldValue& value, float& out);
void ReadField(const FieldValue& value, double& out);
void ReadField(const FieldValue& value, std::string& out);
void ReadField(const FieldValue& value, Vec2& out);
void ReadField(const FieldValue& value, Vec3& out);
void ReadField(const FieldValue& value, Color& out);
void ReadField(const FieldValue& value, LayerMask& out);
void ReadField(const FieldValue& value, Template& out);
// An enum value by name, or by number; fails for a name the enum does not know.
int64_t ReadEnumValue(const FieldValue& value, const EnumTable& table);
// A map key as the enum value it names.
int64_t EnumValueOfKey(const FieldValue& value, std::string_view key, const EnumTable& table);

// Queues a reference to a C (a Node or a component type); deliver(Ref<C>) gets it once resolved.
template <class C, class Deliver>
void DeferReference(const FieldValue& value, Deliver deliver) {
    scene_detail::ReferenceRequest request;
    if constexpr (std::is_same_v<C, Node>) {
        request.deliver = [deliver](Node* n, Component*) { deliver(Ref<Node>(n)); };
    } else {
        static_assert(std::is_base_of_v<Component, C>, "Ref fields name a Node or a Component");
        request.componentType = &typeid(C);
        request.accepts = [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
        request.deliver = [deliver](Node*, Component* c) { deliver(Ref<C>(dynamic_cast<C*>(c))); };
    }
    value.DeferReference(std::move(request));
}

template <class C>
void ReadField(const FieldValue& value, Ref<C>& out) {
    DeferReference<C>(value, [&out](Ref<C> resolved) { out = resolved; });
}

template <class T>
void ReadField(const FieldValue& value, std::vector<T>& out);
template <class K, class T>
void ReadField(const FieldValue& value, std::map<K, T>& out);

template <class T>
void ReadField(const FieldValue& value, T& out) {
    if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(ReadEnumValue(value, EnumNames<T>()));
    } else if constexpr (scene_detail::HasReadFields<T>) {
        value.ReadObject([&out](const FieldReader& in) { ReadFields(in, out); });
    } else {
        static_assert(std::is_enum_v<T>,
                      "FieldReader cannot read this type: give it a ReadFields(in, value)");
    }
}

template <class T>
void ReadField(const FieldValue& value, std::vector<T>& out) {
    const size_t count = value.ArraySize("an array");
    // Sized first, so element addresses stay put for references resolved later.
    out.assign(count, T{});
    for (size_t i = 0; i < count; ++i) {
        const scene_detail::JsonLocation where{&value.location(), {}, static_cast<int>(i)};
        const FieldValue element(value.context(), scene_detail::ArrayElement(value.json(), i),
                                 where);
        if constexpr (std::is_same_v<T, bool>) {
            bool b = false;
            ReadField(element, b);
            out[i] = b;
        } else {
            ReadField(element, out[i]);
        }
    }
}

template <class K, class T>
void ReadField(const FieldValue& value, std::map<K, T>& out) {
    static_assert(std::is_same_v<K, std::string> || std::is_enum_v<K>,
                  "map keys are strings or registered enums");
    out.clear();
    value.ForEachEntry([&](std::string_view key, const FieldValue& entry) {
        if constexpr (std::is_enum_v<K>) {
            ReadField(entry, out[static_cast<K>(EnumValueOfKey(entry, key, EnumNames<K>()))]);
        } else {
            ReadField(entry, out[std::string(key)]);
        }
    });
}

// ---- FieldReader templates -----------------------------------------------------------------

template <class T>
requires(!scene_detail::Setter<T>) bool FieldReader::operator()(std::string_view key,
                                                                T& field) const {
    return WithValue(key, [&field](const FieldValue& v) { ReadField(v, field); });
}

template <class F>
requires scene_detail::Setter<F>
bool FieldReader::operator()(std::string_view key, F&& setter) const {
    using Arg = typename scene_detail::SetterTraits<F>::Arg;
    return WithValue(key, [&setter](const FieldValue& v) {
        if constexpr (scene_detail::kIsRef<Arg>) {
            using Target = std::remove_cvref_t<decltype(*std::declval<Arg>())>;
            DeferReference<Target>(v, setter);
        } else {
            Arg value{};
            ReadField(v, value);
            setter(std::move(value));
        }
    });
}

template <class Fn>
bool FieldReader::WithValue(std::string_view key, Fn&& fn) const {
    std::string_view storedKey;
    const nlohmann::json* json = Take(key, storedKey);
    if (!json) return false;
    const scene_detail::JsonLocation where{&_location, storedKey};
    fn(FieldValue(_context, *json, where));
    return true;
}

}  // namespace engine
