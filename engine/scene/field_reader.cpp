/*
 * Turns parsed JSON into engine values and stops with a SceneLoadError at the first value that
 * does not fit. A FieldReader wraps one JSON object: Take looks a key up and marks it as read, and
 * a ReadField overload converts the value, passed along as a FieldValue with its location.
 * Locations link to their parents by raw pointer, so an outer location must outlive the readers
 * and values below it. CheckAllRead has to run after the loader's reads, because it reports
 * whatever they left untouched. References are checked for shape here, then queued in the
 * context's ReferenceScope.
 */
#include "engine/scene/field_reader.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/scene/json_file.h"
#include "engine/scene/read_context.h"
#include "engine/scene/reference_scope.h"
#include "engine/scene/scene_load_error.h"

namespace engine {
namespace scene_detail {

// Walks from this value up to the root, then writes the links in reverse. A link with neither key
// nor index, such as the document root, adds nothing. Key "components", index 2 and key "size"
// give "/components/2/size".
std::string JsonLocation::Pointer() const {
    std::vector<const JsonLocation*> chain;
    for (const JsonLocation* l = this; l; l = l->parent)
        if (l->index >= 0 || !l->key.empty()) chain.push_back(l);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->index >= 0)
            out += '/' + std::to_string((*it)->index);
        else
            AppendPointerKey(out, (*it)->key);
    }
    return out;
}

// Defined here because the header sees only forward declarations of the JSON type, while its
// vector template has to index arrays.
const nlohmann::json& ArrayElement(const nlohmann::json& array, size_t index) {
    return array[index];
}

}  // namespace scene_detail

namespace {

using nlohmann::json;

// "a string \"abc\"" for messages; long values are shortened.
std::string Describe(const json& j) {
    if (j.is_null()) return "null";
    std::string text = j.dump();
    // 37 characters plus the dots keep the shortened text at 40.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(j.type_name()) + " " + text;
}

[[noreturn]] void Expected(const FieldValue& v, std::string_view what) {
    v.Fail("expected " + std::string(what) + ", got " + Describe(v.json()));
}

// The caller must have checked the array size, since a const array is indexed without a bounds
// check. On failure the message shows the whole array, not just element i.
float NumberAt(const FieldValue& v, size_t i, std::string_view what) {
    const json& e = v.json()[i];
    if (!e.is_number()) Expected(v, what);
    return e.get<float>();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// ---- FieldValue ----------------------------------------------------------------------------

void FieldValue::Fail(std::string_view message) const {
    throw SceneLoadError(_context.file(), _location.Pointer(), message);
}

size_t FieldValue::ArraySize(std::string_view expected) const {
    if (!_json.is_array()) Expected(*this, expected);
    return _json.size();
}

void FieldValue::ReadObject(const std::function<void(const FieldReader&)>& fn) const {
    if (!_json.is_object()) Expected(*this, "an object");
    // The reader is created for this call only, so fn must finish reading before it returns; after
    // that the check for unknown keys runs.
    FieldReader reader(_context, _json, _location);
    fn(reader);
    reader.CheckAllRead();
}

void FieldValue::ForEachEntry(
    const std::function<void(std::string_view, const FieldValue&)>& fn) const {
    if (!_json.is_object()) Expected(*this, "an object");
    for (auto it = _json.begin(); it != _json.end(); ++it) {
        // This link lives for one iteration, so fn must not keep the FieldValue or its location.
        const scene_detail::JsonLocation where{&_location, it.key()};
        fn(it.key(), FieldValue(_context, it.value(), where));
    }
}

void FieldValue::DeferReference(scene_detail::ReferenceRequest request) const {
    const bool null = _json.is_null();
    // Only the form is checked here: null, or a string starting with '@'. Whether the path leads
    // to anything is left to the scope.
    if (!null && !(_json.is_string() && _json.get_ref<const std::string&>().starts_with('@')))
        Expected(*this, request.componentType ? "a reference \"@path/Type\" or null"
                                              : "a reference \"@path\" or null");
    if (!_context.scope()) Fail("references are only allowed in scenes and templates");
    // The path is a view into the JSON string without its '@', so "@Main Camera/Camera" becomes
    // "Main Camera/Camera". Null gives an empty path.
    const std::string_view path =
        null ? std::string_view{} : std::string_view(_json.get_ref<const std::string&>()).substr(1);
    _context.scope()->Add(_json, path, std::move(request));
}

// ---- FieldReader ---------------------------------------------------------------------------

FieldReader::FieldReader(const scene_detail::ReadContext& context, const nlohmann::json& object,
                         const scene_detail::JsonLocation& location)
    : _context(context), _object(object), _location(location) {}

// Identifies a key by the address of its value, which is distinct per key and stays put while the
// object is unchanged. storedKey views the key inside the JSON object, so locations do not depend
// on the caller's string.
const nlohmann::json* FieldReader::Take(std::string_view key, std::string_view& storedKey) const {
    auto it = _object.find(key);
    if (it == _object.end()) return nullptr;
    storedKey = it.key();
    const json* value = &it.value();
    // _readCount also counts the entries in _readMore, so it is capped at the array size. After 14
    // distinct keys, 12 are inline and 2 in the vector.
    const auto inlineEnd = _readInline.begin() + std::min(_readCount, _readInline.size());
    const bool seen = std::find(_readInline.begin(), inlineEnd, value) != inlineEnd ||
                      std::find(_readMore.begin(), _readMore.end(), value) != _readMore.end();
    // Reading a key twice must count once, or _readCount could reach the object's size while
    // another key is still unread.
    if (!seen) {
        if (_readCount < _readInline.size())
            _readInline[_readCount] = value;
        else
            _readMore.push_back(value);
        ++_readCount;
    }
    return value;
}

// Does not mark the key as read, so a key that is only tested here still fails as unknown.
bool FieldReader::has(std::string_view key) const {
    return _object.contains(key);
}

bool FieldReader::Object(std::string_view key,
                         const std::function<void(const FieldReader&)>& fn) const {
    return WithValue(key, [&fn](const FieldValue& v) { v.ReadObject(fn); });
}

const nlohmann::json* FieldReader::Raw(std::string_view key) const {
    std::string_view storedKey;
    return Take(key, storedKey);
}

// The key need not exist in the object; the location is built from the name alone.
void FieldReader::Fail(std::string_view key, std::string_view message) const {
    const scene_detail::JsonLocation where{&_location, key};
    throw SceneLoadError(_context.file(), where.Pointer(), message);
}

void FieldReader::CheckAllRead() const {
    // Distinct reads equal to the object's size mean no key was missed, which spares the search in
    // the normal case.
    if (_readCount == _object.size()) return;
    const auto inlineEnd = _readInline.begin() + std::min(_readCount, _readInline.size());
    for (auto it = _object.begin(); it != _object.end(); ++it) {
        const json* value = &it.value();
        if (std::find(_readInline.begin(), inlineEnd, value) != inlineEnd ||
            std::find(_readMore.begin(), _readMore.end(), value) != _readMore.end())
            continue;
        Fail(it.key(), "unknown field '" + it.key() + "'");
    }
}

// ---- Values --------------------------------------------------------------------------------

void ReadField(const FieldValue& v, bool& out) {
    if (!v.json().is_boolean()) Expected(v, "true or false");
    out = v.json().get<bool>();
}

void ReadField(const FieldValue& v, int& out) {
    const json& j = v.json();
    if (!j.is_number_integer()) Expected(v, "an integer");
    // Unsigned values are compared as uint64_t, because one above the int64_t range would change
    // its value if read as signed. 3000000000 is an integer but exceeds int's maximum, so it fails
    // as out of range rather than as a wrong type.
    const bool fits = j.is_number_unsigned()
                          ? j.get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()}
                          : j.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                j.get<int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) v.Fail("integer " + j.dump() + " is out of range");
    out = j.get<int>();
}

void ReadField(const FieldValue& v, float& out) {
    if (!v.json().is_number()) Expected(v, "a number");
    out = v.json().get<float>();
}

void ReadField(const FieldValue& v, double& out) {
    if (!v.json().is_number()) Expected(v, "a number");
    out = v.json().get<double>();
}

void ReadField(const FieldValue& v, std::string& out) {
    if (!v.json().is_string()) Expected(v, "a string");
    out = v.json().get_ref<const std::string&>();
}

void ReadField(const FieldValue& v, Vec2& out) {
    if (!v.json().is_array() || v.json().size() != 2) Expected(v, "[x, y]");
    out = {NumberAt(v, 0, "[x, y]"), NumberAt(v, 1, "[x, y]")};
}

void ReadField(const FieldValue& v, Vec3& out) {
    const json& j = v.json();
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) Expected(v, "[x, y] or [x, y, z]");
    constexpr std::string_view what = "[x, y] or [x, y, z]";
    // A two-element array sets z to 0, so [1, 2] becomes (1, 2, 0).
    out = {NumberAt(v, 0, what), NumberAt(v, 1, what), j.size() == 3 ? NumberAt(v, 2, what) : 0};
}

void ReadField(const FieldValue& v, Color& out) {
    constexpr std::string_view what = "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
    const json& j = v.json();
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Expected(v, what);
        // Alpha keeps its 1 when the file gives three channels; the array form below does the
        // same.
        float channels[4] = {1, 1, 1, 1};
        // Sizes 7 and 9 leave an even number of digits after '#', so s[i + 1] stays in range.
        // "#FF8000" gives 255/255 = 1, 128/255 = about 0.502, and 0, with alpha 1.
        for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
            const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) Expected(v, what);
            channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) Expected(v, what);
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        channels[i] = NumberAt(v, i, what);
        if (channels[i] < 0 || channels[i] > 1) v.Fail("colour channels are 0..1");
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
}

int64_t ReadEnumValue(const FieldValue& v, const EnumTable& table) {
    const json& j = v.json();
    // Numbers are taken as they are, without a check that the table has an entry for them.
    if (j.is_number_integer()) return j.get<int64_t>();
    if (!j.is_string()) Expected(v, "an enum name or number");
    if (table.entries().empty()) v.Fail("this enum has no registered names: use a number");
    const std::string& name = j.get_ref<const std::string&>();
    if (const EnumTable::Entry* e = table.Find(name)) return e->value;
    v.Fail("unknown " + table.typeName() + " '" + name + "'");
}

int64_t EnumValueOfKey(const FieldValue& v, std::string_view key, const EnumTable& table) {
    // Names come first, so a registered name wins over its reading as a number.
    if (const EnumTable::Entry* e = table.Find(key)) return e->value;
    int64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key has to be consumed: "12" is accepted, "12x" is not.
    if (error == std::errc{} && end == key.data() + key.size()) return number;
    v.Fail("unknown " + (table.typeName().empty() ? std::string("enum") : table.typeName()) +
           " key '" + std::string(key) + "'");
}

}  // namespace engine
