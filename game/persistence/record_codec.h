#pragma once
// The one encoding of every saved record: a record lists its stored fields once, by name, in a
// static member template, and these functions turn any such record into JSON and back.
//
//   struct BaBerData {
//       int indexCharacter = -1;
//       int lastHairStyle = 0;
//       UnknownFields unknownFields;
//   private:
//       friend struct internal::FieldAccess;
//       template <class Self, class Visit>
//       static void Fields(Self& self, Visit& visit) {
//           visit("indexCharacter", self.indexCharacter);
//           visit("lastHairStyle", self.lastHairStyle);
//       }
//   };
//
// A record is a JSON object of its fields, under their names; members the record does not list
// are kept in its unknown fields (`unknownFields`, or `_unknownFields` where the fields are
// private) and written back after the known ones. A missing member, or a null one, leaves the
// field as the record's constructor made it. Values: bool, integers and enumerations as numbers,
// float, string, Vec3 as [x, y, z], Color as [r, g, b, a], DateTime as its ticks, VValue as its
// value, optional (null when empty), vector as an array, map as an object (a number key as its
// decimal text), shared_ptr to a record (null when empty). An object reached through two
// shared_ptrs of one record is written once with "$id" and then as {"$ref": id}, and reads back as
// one object again.
//
// Decoding is strict: a value of the wrong kind or out of its type's range fails the whole read,
// with the reason.

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "game/persistence/date_time.h"
#include "game/persistence/json_reader.h"
#include "game/persistence/json_writer.h"
#include "game/persistence/unknown_fields.h"
#include "game/persistence/v_value.h"

namespace game {

namespace internal {

// Reaches the field lists and unknown fields of records that keep them private.
struct FieldAccess {
    template <class Record, class Visit>
    static void Fields(Record& record, Visit& visit) {
        std::remove_const_t<Record>::Fields(record, visit);
    }
    template <class Record>
    static auto& Unknown(Record& record) {
        if constexpr (requires { record._unknownFields; }) {
            return record._unknownFields;
        } else {
            return record.unknownFields;
        }
    }
    // Only the declaration is looked at: any visitor type shows whether T lists fields.
    struct AnyVisit {};
    template <class T>
    static constexpr bool kIsRecord = requires(T& record, AnyVisit& visit) {
        T::Fields(record, visit);
    };
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V>
struct IsMap<std::map<K, V>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVValue : std::false_type {};
template <class T>
struct IsVValue<VValue<T>> : std::true_type {};

template <class T>
inline constexpr bool kAlwaysFalse = false;

// Which shared objects one encoding meets more than once, and the ids given to them. An object
// no one else holds (a use count of 1) cannot be met twice: it is never looked up.
class EncodeContext {
public:
    // Counts a reference; true the first time the object is met.
    bool Count(const void* object, long useCount) {
        return useCount == 1 || ++_references[object] == 1;
    }
    [[nodiscard]] bool IsShared(const void* object, long useCount) const {
        if (useCount == 1) return false;
        auto it = _references.find(object);
        return it != _references.end() && it->second > 1;
    }
    // The id already given to the object, or 0.
    [[nodiscard]] int64_t IdOf(const void* object, long useCount) const {
        if (useCount == 1) return 0;
        auto it = _ids.find(object);
        return it == _ids.end() ? 0 : it->second;
    }
    int64_t GiveId(const void* object) { return _ids[object] = ++_lastId; }

private:
    std::unordered_map<const void*, int> _references;
    std::unordered_map<const void*, int64_t> _ids;
    int64_t _lastId = 0;
};

// The shared objects read so far, by id.
struct DecodeContext {
    struct Object {
        std::shared_ptr<void> object;
        std::type_index type;
    };
    std::unordered_map<int64_t, Object> objects;
};

template <class T>
void CountShared(const T& value, EncodeContext& context);
template <class T>
void Write(JsonWriter& out, const T& value, EncodeContext& context);
template <class T>
bool Read(JsonReader& in, T& value, DecodeContext& context);

// Field visitors take the field names as the literals they are, so no length is counted.
struct SharedCounter {
    EncodeContext& context;
    template <size_t N, class T>
    void operator()(const char (&)[N], const T& field) {
        CountShared(field, context);
    }
};

template <class T>
void CountShared(const T& value, EncodeContext& context) {
    if constexpr (IsVValue<T>::value) {
        CountShared(value.value(), context);
    } else if constexpr (IsOptional<T>::value) {
        if (value) CountShared(*value, context);
    } else if constexpr (IsVector<T>::value) {
        for (const auto& element : value)
            CountShared(element, context);
    } else if constexpr (IsMap<T>::value) {
        for (const auto& entry : value)
            CountShared(entry.second, context);
    } else if constexpr (IsShared<T>::value) {
        if (value && context.Count(value.get(), value.use_count())) CountShared(*value, context);
    } else if constexpr (FieldAccess::kIsRecord<T>) {
        SharedCounter counter{context};
        FieldAccess::Fields(value, counter);
    }
}

struct FieldWriter {
    JsonWriter& out;
    EncodeContext& context;
    template <size_t N, class T>
    void operator()(const char (&name)[N], const T& field) {
        out.Name({name, N - 1});
        Write(out, field, context);
    }
};

template <class T>
void WriteRecord(JsonWriter& out, const T& record, EncodeContext& context, int64_t id = 0) {
    out.BeginObject();
    if (id) {
        out.Name("$id");
        out.Int(id);
    }
    FieldWriter writer{out, context};
    FieldAccess::Fields(record, writer);
    for (const auto& [name, json] : FieldAccess::Unknown(record).members()) {
        out.Key(name);
        out.Raw(json);
    }
    out.EndObject();
}

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        static_assert(std::is_integral_v<K>, "map keys are strings, integers or enumerations");
        return std::to_string(key);
    }
}

template <class T>
void Write(JsonWriter& out, const T& value, EncodeContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        out.Int(static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value)));
    } else if constexpr (std::is_integral_v<T>) {
        out.Int(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        out.Float(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.String(value);
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
        out.BeginArray();
        for (float component : {value.x, value.y, value.z})
            out.Float(component);
        out.EndArray();
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        out.BeginArray();
        for (float channel : {value.r, value.g, value.b, value.a})
            out.Float(channel);
        out.EndArray();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        out.Int(value.ticks());
    } else if constexpr (IsVValue<T>::value) {
        Write(out, value.value(), context);
    } else if constexpr (IsOptional<T>::value) {
        value ? Write(out, *value, context) : out.Null();
    } else if constexpr (IsVector<T>::value) {
        out.BeginArray();
        for (const auto& element : value)
            Write(out, element, context);
        out.EndArray();
    } else if constexpr (IsMap<T>::value) {
        out.BeginObject();
        for (const auto& [key, element] : value) {
            out.Key(KeyText(key));
            Write(out, element, context);
        }
        out.EndObject();
    } else if constexpr (IsShared<T>::value) {
        const void* object = value.get();
        if (!object) {
            out.Null();
        } else if (const int64_t id = context.IdOf(object, value.use_count())) {
            out.BeginObject();
            out.Name("$ref");
            out.Int(id);
            out.EndObject();
        } else {
            const bool shared = context.IsShared(object, value.use_count());
            WriteRecord(out, *value, context, shared ? context.GiveId(object) : 0);
        }
    } else if constexpr (FieldAccess::kIsRecord<T>) {
        WriteRecord(out, value, context);
    } else {
        static_assert(kAlwaysFalse<T>, "not a type the save files store");
    }
}

// The "$id" and "$ref" of an object read through a shared_ptr.
struct SharedMarks {
    int64_t id = 0;
    int64_t ref = 0;
};

// Reads the member `key` into the field of that name. Files list the fields in their order, so
// the field after the one read last is the one tried first (`expected`); a member out of order
// is looked for by a second visit that tries every field (`expected` -1).
struct FieldReader {
    JsonReader& in;
    DecodeContext& context;
    std::string_view key;
    int expected = -1;
    int index = 0;
    bool found = false;
    template <size_t N, class T>
    void operator()(const char (&name)[N], T& field) {
        const int at = index++;
        if (found || (expected >= 0 && at != expected) || std::string_view(name, N - 1) != key)
            return;
        found = true;
        expected = at + 1;
        Read(in, field, context);
    }
};

template <class T>
bool ReadRecord(JsonReader& in, T& record, DecodeContext& context, SharedMarks* marks = nullptr) {
    if (!in.BeginObject()) return false;
    std::string key;
    int expected = 0;
    while (in.NextMember(key)) {
        if (marks && !key.empty() && key[0] == '$' && (key == "$id" || key == "$ref")) {
            if (!in.ReadInt(key == "$id" ? marks->id : marks->ref)) return false;
            continue;
        }
        FieldReader reader{in, context, key, expected};
        FieldAccess::Fields(record, reader);
        if (!reader.found) {
            reader.expected = -1;
            reader.index = 0;
            FieldAccess::Fields(record, reader);
        }
        expected = reader.found ? reader.expected : expected;
        if (reader.found) continue;
        std::string_view json;
        if (!in.SkipValue(&json)) return false;
        FieldAccess::Unknown(record).Add(key, std::string(json));
    }
    return !in.failed();
}

template <class N>
bool ReadNumber(JsonReader& in, N& value) {
    int64_t number = 0;
    if (!in.ReadInt(number)) return false;
    if (number < int64_t{std::numeric_limits<N>::min()} ||
        number > int64_t{std::numeric_limits<N>::max()})
        return in.Fail("number out of range");
    value = static_cast<N>(number);
    return true;
}

template <class K>
bool ReadKey(JsonReader& in, const std::string& text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else {
        using Number = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>,
                                                   std::type_identity<K>>::type;
        Number number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size())
            return in.Fail("expected a number as the key, not \"" + text + "\"");
        key = static_cast<K>(number);
        return true;
    }
}

// An array of exactly as many numbers as there are components.
inline bool ReadFloats(JsonReader& in, std::initializer_list<float*> components) {
    const auto wrongLength = [&] {
        return in.Fail("expected an array of " + std::to_string(components.size()) + " numbers");
    };
    if (!in.BeginArray()) return false;
    for (float* component : components) {
        if (!in.NextElement()) return in.failed() ? false : wrongLength();
        if (!in.ReadFloat(*component)) return false;
    }
    return in.NextElement() ? wrongLength() : !in.failed();
}

template <class T>
bool Read(JsonReader& in, T& value, DecodeContext& context) {
    if (in.SkipNull()) {
        // Null is an empty value: a field that can be empty becomes so, any other keeps its
        // default.
        if constexpr (IsOptional<T>::value || IsShared<T>::value) value.reset();
        return true;
    }
    if constexpr (std::is_same_v<T, bool>) {
        return in.ReadBool(value);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadNumber(in, number)) return false;
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadNumber(in, value);
    } else if constexpr (std::is_same_v<T, float>) {
        return in.ReadFloat(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return in.ReadString(value);
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
        return ReadFloats(in, {&value.x, &value.y, &value.z});
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        return ReadFloats(in, {&value.r, &value.g, &value.b, &value.a});
    } else if constexpr (std::is_same_v<T, DateTime>) {
        int64_t ticks = 0;
        if (!in.ReadInt(ticks)) return false;
        value = DateTime::FromTicks(ticks);
        return true;
    } else if constexpr (IsVValue<T>::value) {
        std::remove_cvref_t<decltype(value.value())> read{value.value()};
        if (!Read(in, read, context)) return false;
        value.SetValue(std::move(read));
        return true;
    } else if constexpr (IsOptional<T>::value) {
        return Read(in, value.emplace(), context);
    } else if constexpr (IsVector<T>::value) {
        value.clear();
        if (!in.BeginArray()) return false;
        while (in.NextElement())
            if (!Read(in, value.emplace_back(), context)) return false;
        return !in.failed();
    } else if constexpr (IsMap<T>::value) {
        value.clear();
        if (!in.BeginObject()) return false;
        std::string text;
        typename T::key_type key{};
        while (in.NextMember(text)) {
            if (!ReadKey(in, text, key)) return false;
            // Files list a map in its order: each entry goes at the end, found at once.
            auto entry = value.try_emplace(value.end(), std::move(key));
            if (!Read(in, entry->second, context)) return false;
        }
        return !in.failed();
    } else if constexpr (IsShared<T>::value) {
        using Record = typename T::element_type;
        auto object = std::make_shared<Record>();
        SharedMarks marks;
        if (!ReadRecord(in, *object, context, &marks)) return false;
        if (marks.ref) {
            auto it = context.objects.find(marks.ref);
            if (it == context.objects.end() || it->second.type != typeid(Record))
                return in.Fail("\"$ref\" to no object of its type read before");
            value = std::static_pointer_cast<Record>(it->second.object);
            return true;
        }
        if (marks.id &&
            !context.objects.emplace(marks.id, DecodeContext::Object{object, typeid(Record)})
                 .second)
            return in.Fail("\"$id\" given twice");
        value = std::move(object);
        return true;
    } else if constexpr (FieldAccess::kIsRecord<T>) {
        return ReadRecord(in, value, context);
    } else {
        static_assert(kAlwaysFalse<T>, "not a type the save files store");
    }
}

}  // namespace internal

// Writes the JSON text of a record into `text`, replacing what it held (its room is reused).
template <class T>
void EncodeRecord(const T& record, std::string& text) {
    internal::EncodeContext context;
    internal::CountShared(record, context);
    internal::JsonWriter out(text);
    internal::WriteRecord(out, record, context);
}

// The JSON text of a record.
template <class T>
[[nodiscard]] std::string EncodeRecord(const T& record) {
    std::string text;
    EncodeRecord(record, text);
    return text;
}

// Fills a freshly made record from JSON text; false with the reason in `error` when the text is
// not such a record (the record may then be partly filled).
template <class T>
bool DecodeRecord(std::string_view text, T& record, std::string& error) {
    internal::JsonReader in(text);
    internal::DecodeContext context;
    if (internal::ReadRecord(in, record, context) && in.Finish()) return true;
    error = in.error();
    return false;
}

}  // namespace game
