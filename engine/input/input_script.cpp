/*
 * Turns JSON text into a flat list of raw input events sorted by frame. Load reads the file and
 * hands its text to Parse, which checks the outer object and passes each entry of "events" to
 * ReadEntry. That finds the entry's row in kTypes, rejects unlisted fields, and lets the row's
 * expand function read values through an EntryReader and append one or more events. Any mistake
 * throws InputScriptError, so a caller gets a whole script or none.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace engine {
namespace {

using nlohmann::json;
using TimedEvent = InputScript::TimedEvent;
using Type = InputEvent::Type;

// Bounds that keep a typing mistake from expanding into millions of events.
constexpr int64_t kMaxFrame = 100'000'000;
// Also limits memory, since a drag adds one move for each of its frames.
constexpr int64_t kMaxDuration = 100'000;  // frames of one tap or drag: about half an hour

// Joins the parts as "source: location: what"; an empty location is left out with its colon, for
// errors about the file as a whole.
[[noreturn]] void Fail(std::string_view source, std::string_view location, std::string_view what) {
    std::string message(source);
    message += ": ";
    if (!location.empty()) {
        message += location;
        message += ": ";
    }
    message += what;
    throw InputScriptError(message);
}

// Reads the fields of one entry of "events"; errors name the entry and the field.
class EntryReader {
public:
    // Keeps a view of the source and a reference to the entry, so a reader must not outlive
    // either; ReadEntry uses it only as a local.
    EntryReader(std::string_view source, size_t index, const json& entry)
        : _source(source), _entry(entry), _location("events[" + std::to_string(index) + "]") {}

    // An empty field blames the entry itself, "events[3]", and a named one gives "events[3].key".
    // The engine:: prefix is needed because this member hides the free function.
    [[noreturn]] void Fail(std::string_view field, std::string_view what) const {
        engine::Fail(_source, field.empty() ? _location : _location + "." + std::string(field),
                     what);
    }

    // A whole number in [min, max]; `fallback` when missing, required when there is none.
    [[nodiscard]] int64_t Integer(std::string_view field, int64_t min, int64_t max,
                                  std::optional<int64_t> fallback = std::nullopt) const {
        const json* value = Find(field);
        if (!value) {
            if (!fallback) Fail(field, "missing");
            return *fallback;
        }
        if (!value->is_number_integer()) Fail(field, "expected a whole number");
        // A huge unsigned value would wrap to a negative number when read as int64_t. It becomes
        // max + 1 instead, which fails the range check below, so max must stay under the int64_t
        // limit.
        const bool tooLarge =
            value->is_number_unsigned() && value->get<uint64_t>() > static_cast<uint64_t>(max);
        const int64_t n = tooLarge ? max + 1 : value->get<int64_t>();
        if (n < min || n > max)
            Fail(field,
                 "expected a number from " + std::to_string(min) + " to " + std::to_string(max));
        return n;
    }

    // [x, y] in reference pixels, on the reference screen.
    [[nodiscard]] Vec2 Position(std::string_view field) const {
        const json* value = Find(field);
        if (!value) Fail(field, "missing");
        if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() ||
            !(*value)[1].is_number())
            Fail(field, "expected [x, y] in reference pixels");
        const double x = (*value)[0].get<double>(), y = (*value)[1].get<double>();
        const Vec2 size = InputScript::kReferenceSize;
        // Compared as double, before narrowing to float. The edges are included, so x = 1280
        // passes and 1280.5 fails.
        if (!(x >= 0 && x <= size.x && y >= 0 && y <= size.y))
            Fail(field, "outside the 1280x720 reference screen");
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    [[nodiscard]] Key KeyField(std::string_view field) const {
        const json* value = Find(field);
        if (!value) Fail(field, "missing");
        if (!value->is_string()) Fail(field, "expected a key name");
        const auto& name = value->get_ref<const std::string&>();
        const std::optional<Key> key = KeyFromName(name);
        if (!key) Fail(field, "unknown key '" + name + "'");
        return *key;
    }

    // The int32_t limit also leaves room for the max + 1 in Integer.
    [[nodiscard]] FingerId Finger() const {
        return Integer("finger", 0, std::numeric_limits<int32_t>::max(), 0);
    }

    [[nodiscard]] const json& entry() const { return _entry; }

private:
    // Returns null for a missing field and leaves it to the caller whether that is an error or
    // means a default.
    [[nodiscard]] const json* Find(std::string_view field) const {
        auto it = _entry.find(field);
        return it == _entry.end() ? nullptr : &*it;
    }

    std::string_view _source;
    const json& _entry;
    std::string _location;
};

// Appends the raw events of one entry due at `frame`.
using Expand = void (*)(const EntryReader&, int64_t frame, std::vector<TimedEvent>&);

// One row of kTypes: the name matched against "type", the fields allowed with it, and the function
// that makes its events.
struct EventType {
    std::string_view name;
    // Unused slots stay empty strings, which is why ReadEntry must not look up an empty key here.
    std::array<std::string_view, 4> fields;  // besides "frame" and "type"
    Expand expand;
};

void Add(std::vector<TimedEvent>& out, int64_t frame, InputEvent event) {
    out.push_back({frame, event});
}

// A field that an expand function reads must also be in its row's list, or ReadEntry rejects the
// entry before the function runs.
constexpr EventType kTypes[] = {
    {"down",
     {"at", "finger"},
     [](const EntryReader& in, int64_t frame, std::vector<TimedEvent>& out) {
         Add(out, frame, {Type::PointerDown, in.Finger(), in.Position("at")});
     }},
    {"move",
     {"at", "finger"},
     [](const EntryReader& in, int64_t frame, std::vector<TimedEvent>& out) {
         Add(out, frame, {Type::PointerMove, in.Finger(), in.Position("at")});
     }},
    {"up",
     {"at", "finger"},
     [](const EntryReader& in, int64_t frame, std::vector<TimedEvent>& out) {
         Add(out, frame, {Type::PointerUp, in.Finger(), in.Position("at")});
     }},
    {"cancel",
     {"finger"},
     [](const EntryReader& in, int64_t frame, std::vector<TimedEvent>& out) {
         Add(out, frame, {Type::PointerCancel, in.Finger()});
     }},
    {"tap",
     {"at", "finger", "frames"},
     [](const EntryReader& in, int64_t frame, std::vector<TimedEvent>& out) {
         const FingerId finger = in.Finger();
         const Vec2 at = in.Position("at");
         // At least 1, because InputSystem shows a press for a full frame before it accepts the
         // lift.
         const int64_t held = in.Integer("frames", 1, kMaxDuration, 1);
         Add(out, frame, {Type::PointerDown, finger, at});
         Add(out, frame + held, {Type::PointerUp, finger, at});
     }},
    {"drag",
     {"from", "to", "frames", "finger"},
     [](const EntryReader& in, int64_t frame, std::vector<TimedEvent>& out) {
         const FingerId finger = in.Finger();
         const Vec2 from = in.Position("from");
         const Vec2 to = in.Position("to");
         // No fallback is passed, so a drag without "frames" is an error, unlike a tap.
         const int64_t frames = in.Integer("frames", 1, kMaxDuration);
         Add(out, frame, {Type::PointerDown, finger, from});
         // Starts at 1 because a move in the frame of the down would be put off by InputSystem. A
         // drag at frame 60 with 20 frames goes down at 60, moves at 61 to 80 and lifts at 81;
         // from x = 200 to 900, frame 65 has t = 0.25 and x = 375.
         for (int64_t i = 1; i <= frames; ++i) {
             const float t = static_cast<float>(i) / static_cast<float>(frames);
             Add(out, frame + i, {Type::PointerMove, finger, Vec2::Lerp(from, to, t)});
         }
         // One frame after the last move, so that move is still reported with the finger held.
         Add(out, frame + frames + 1, {Type::PointerUp, finger, to});
     }},
    {"keyDown",
     {"key"},
     [](const EntryReader& in, int64_t frame, std::vector<TimedEvent>& out) {
         Add(out, frame, {.type = Type::KeyDown, .key = in.KeyField("key")});
     }},
    {"keyUp",
     {"key"},
     [](const EntryReader& in, int64_t frame, std::vector<TimedEvent>& out) {
         Add(out, frame, {.type = Type::KeyUp, .key = in.KeyField("key")});
     }},
    {"keyPress",
     {"key"},
     [](const EntryReader& in, int64_t frame, std::vector<TimedEvent>& out) {
         const Key key = in.KeyField("key");
         Add(out, frame, {.type = Type::KeyDown, .key = key});
         // The release comes a frame later, so the key reads as held in between.
         Add(out, frame + 1, {.type = Type::KeyUp, .key = key});
     }},
    {"focusLost",
     {},
     [](const EntryReader&, int64_t frame, std::vector<TimedEvent>& out) {
         Add(out, frame, {.type = Type::FocusLost});
     }},
};

std::string KnownTypes() {
    std::string list;
    for (const EventType& t : kTypes) {
        if (!list.empty()) list += ", ";
        list += t.name;
    }
    return list;
}

// Checks in a fixed order: object, type, field names, then values. The field names can only be
// judged once the type's row is known.
void ReadEntry(std::string_view source, size_t index, const json& entry,
               std::vector<TimedEvent>& out) {
    const EntryReader in(source, index, entry);
    if (!entry.is_object()) in.Fail("", "expected an object");
    auto typeField = entry.find("type");
    if (typeField == entry.end()) in.Fail("type", "missing");
    if (!typeField->is_string()) in.Fail("type", "expected a name");
    const auto& typeName = typeField->get_ref<const std::string&>();
    const EventType* type = nullptr;
    for (const EventType& t : kTypes)
        if (t.name == typeName) type = &t;
    if (!type) in.Fail("type", "unknown type '" + typeName + "' (known: " + KnownTypes() + ")");

    // Without this check a misspelled optional field, such as "fingr", would silently fall back to
    // its default.
    for (const auto& [key, value] : entry.items()) {
        const bool known =
            key == "frame" || key == "type" ||
            (!key.empty() && std::ranges::find(type->fields, key) != type->fields.end());
        if (!known) in.Fail(key, "not a field of a '" + typeName + "' event");
    }
    const int64_t frame = in.Integer("frame", 1, kMaxFrame);
    // Expanded events may fall after kMaxFrame, by at most kMaxDuration + 1 frames, far from
    // overflowing.
    type->expand(in, frame, out);
}

}  // namespace

InputScript InputScript::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail(path, "", "cannot open the file");
    // An empty file gives empty text here, which Parse then reports as invalid JSON.
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
    json root;
    try {
        root = json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const json::parse_error& e) {
        // Rethrown as InputScriptError so callers handle one exception type, with the parser's own
        // description kept in the message.
        Fail(source, "", std::string("not valid JSON: ") + e.what());
    }
    if (!root.is_object()) Fail(source, "", "expected an object with \"events\"");
    for (const auto& [key, value] : root.items())
        if (key != "version" && key != "events") Fail(source, key, "unknown field");
    if (auto version = root.find("version"); version != root.end())
        if (!version->is_number_integer() || version->get<int64_t>() != 1)
            Fail(source, "version", "only version 1 is known");
    auto events = root.find("events");
    if (events == root.end()) Fail(source, "events", "missing");
    if (!events->is_array()) Fail(source, "events", "expected a list of events");

    InputScript script;
    for (size_t i = 0; i < events->size(); ++i)
        ReadEntry(source, i, (*events)[i], script._events);
    // Expansion can overlap later entries: a drag from frame 60 to 81 comes before a tap at 70 in
    // the list. Feed stops at the first event not yet due and lastFrame reads the final one, so
    // both need this order. The sort must be stable to keep file order within a frame.
    std::ranges::stable_sort(script._events, {}, &TimedEvent::frame);
    return script;
}

}  // namespace engine
