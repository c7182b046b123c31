#include "game/persistence/json_writer.h"

#include <algorithm>
#include <array>
#include <cassert>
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

// Floats this close to zero or further from it than this are not all integers.
constexpr float kExactIntegers = 16777216.0f;  // 2^24

}  // namespace

void JsonWriter::Separate() {
    if (_text.empty()) return;
    const char last = _text.back();
    if (last != '[' && last != '{' && last != ':') _text += ',';
}

void JsonWriter::BeginObject() {
    Separate();
    _text += '{';
}

void JsonWriter::BeginArray() {
    Separate();
    _text += '[';
}

void JsonWriter::Key(std::string_view key) {
    Separate();
    AppendEscaped(key);
    _text += ':';
}

void JsonWriter::Name(std::string_view name) {
    assert(std::none_of(name.begin(), name.end(), NeedsCare) && "a field name needing escapes");
    Separate();
    _text += '"';
    _text += name;
    _text += "\":";
}

void JsonWriter::Null() {
    Separate();
    _text += "null";
}

void JsonWriter::Bool(bool value) {
    Separate();
    _text += value ? "true" : "false";
}

void JsonWriter::Int(int64_t value) {
    Separate();
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    _text.append(buffer, end);
}

void JsonWriter::Float(float value) {
    if (!std::isfinite(value)) return Null();
    // Whole numbers (zeros, unit scales and colours) take the quicker integer path; either text
    // reads back as the same float. -0 keeps its sign through the float path.
    if (std::fabs(value) < kExactIntegers && value == std::trunc(value) && !std::signbit(value))
        return Int(static_cast<int64_t>(value));
    Separate();
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    _text.append(buffer, end);
}

void JsonWriter::String(std::string_view text) {
    Separate();
    AppendEscaped(text);
}

void JsonWriter::Raw(std::string_view json) {
    Separate();
    _text += json;
}

void JsonWriter::AppendEscaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    _text += '"';
    size_t i = 0;
    while (i < text.size()) {
        size_t run = i;  // bytes copied as they are
        while (run < text.size() && !NeedsCare(text[run]))
            ++run;
        _text.append(text, i, run - i);
        if (run == text.size()) break;
        i = run;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = Utf8SequenceLength(text.substr(i));
            if (length) {
                _text.append(text, i, length);
            } else {
                _text += kReplacementCharacter;
            }
            i += length ? length : 1;
            continue;
        }
        switch (c) {
            case '"':
                _text += "\\\"";
                break;
            case '\\':
                _text += "\\\\";
                break;
            case '\n':
                _text += "\\n";
                break;
            case '\r':
                _text += "\\r";
                break;
            case '\t':
                _text += "\\t";
                break;
            default:
                _text += "\\u00";
                _text += kHex[c >> 4];
                _text += kHex[c & 0xf];
        }
        ++i;
    }
    _text += '"';
}

}  // namespace game::internal
