#include "game/persistence/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "game/persistence/utf8.h"

namespace game::internal {
namespace {

// Bytes that cannot be copied into a JSON string as they are: control characters, the quote,
// the backslash, and every byte of a multi-byte sequence (checked as UTF-8).
constexpr std::array<bool, 256> kNeedsCare = [] {
    std::array<bool, 256> care{};
    for (int c = 0; c < 256; ++c)
        care[c] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return care;
}();

bool NeedsCare(char c) {
    return kNeedsCare[static_cast<unsigned char>(c)];
}

// Room enough for any int64_t or float as text.
constexpr size_t kMaxNumberText = 32;

// Below this magnitude every whole float is an integer that int64_t holds exactly.
constexpr float kExactIntegers = 16777216.0f;  // 2^24

}  // namespace

void JsonWriter::Grow(size_t bytes) {
    // Doubling, so a text written from nothing is copied only a few times.
    _text.resize(std::max(_text.size() * 2, _size + bytes + 4096));
}

void JsonWriter::Key(std::string_view key) {
    Separate();
    AppendEscaped(key);
    Put(':');
}

void JsonWriter::Null() {
    Separate();
    Put("null");
}

void JsonWriter::Int(int64_t value) {
    Separate();
    char* room = Room(kMaxNumberText);
    _size += static_cast<size_t>(std::to_chars(room, room + kMaxNumberText, value).ptr - room);
}

void JsonWriter::Float(float value) {
    if (!std::isfinite(value)) return Null();
    // Whole numbers (zeros, unit scales and colours) take the quicker integer path; either text
    // reads back as the same float. -0 keeps its sign through the float path.
    if (std::fabs(value) < kExactIntegers && value == std::trunc(value) && !std::signbit(value))
        return Int(static_cast<int64_t>(value));
    Separate();
    char* room = Room(kMaxNumberText);
    _size += static_cast<size_t>(std::to_chars(room, room + kMaxNumberText, value).ptr - room);
}

void JsonWriter::String(std::string_view text) {
    Separate();
    AppendEscaped(text);
}

void JsonWriter::Raw(std::string_view json) {
    Separate();
    Put(json);
}

void JsonWriter::AppendEscaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    Put('"');
    size_t i = 0;
    while (i < text.size()) {
        size_t run = i;  // bytes copied as they are
        while (run < text.size() && !NeedsCare(text[run]))
            ++run;
        Put(text.substr(i, run - i));
        if (run == text.size()) break;
        i = run;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = Utf8SequenceLength(text.substr(i));
            Put(length ? text.substr(i, length) : kReplacementCharacter);
            i += length ? length : 1;
            continue;
        }
        switch (c) {
            case '"':
                Put("\\\"");
                break;
            case '\\':
                Put("\\\\");
                break;
            case '\n':
                Put("\\n");
                break;
            case '\r':
                Put("\\r");
                break;
            case '\t':
                Put("\\t");
                break;
            default:
                Put("\\u00");
                Put(kHex[c >> 4]);
                Put(kHex[c & 0xf]);
        }
        ++i;
    }
    Put('"');
}

}  // namespace game::internal
