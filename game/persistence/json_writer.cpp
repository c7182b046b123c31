#include "game/persistence/json_writer.h"

#include <charconv>
#include <cmath>

#include "game/persistence/utf8.h"

namespace game::internal {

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
    size_t run = 0;  // start of the bytes copied as they are
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (const size_t length = Utf8SequenceLength(text.substr(i))) {
                i += length;
                continue;
            }
        }
        _text.append(text, run, i - run);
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
                if (c < 0x20) {
                    _text += "\\u00";
                    _text += kHex[c >> 4];
                    _text += kHex[c & 0xf];
                } else {
                    _text += kReplacementCharacter;
                }
        }
        run = ++i;
    }
    _text.append(text, run, text.size() - run);
    _text += '"';
}

}  // namespace game::internal
