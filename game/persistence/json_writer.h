#pragma once
// Writes JSON text straight into a string, one call per token, for the save files: no document
// tree is built, so a large block is encoded in one pass. The caller keeps the nesting right
// (every Begin has its End, a Key or Name precedes each member's value); separators are added
// here.
//
//   std::string text;
//   JsonWriter out(text);
//   out.BeginObject();
//   out.Name("_isSaved");
//   out.Bool(true);
//   out.EndObject();  // text: {"_isSaved":true}

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace game::internal {

class JsonWriter {
public:
    // Writes into `text`, replacing what it held but keeping its room, so a buffer kept from one
    // save to the next is neither copied as it grows nor allocated again. The text is whole once
    // the writer ends.
    explicit JsonWriter(std::string& text) : _text(text) {}
    JsonWriter(const JsonWriter&) = delete;  // writes into the one text
    JsonWriter& operator=(const JsonWriter&) = delete;
    ~JsonWriter() { _text.resize(_size); }

    void BeginObject();
    void EndObject() { Put('}'); }
    void BeginArray();
    void EndArray() { Put(']'); }
    // A member's name inside an object, escaped as any text; its value follows.
    void Key(std::string_view key);
    // A member's name that is known to need no escaping (a field name of the code).
    void Name(std::string_view name);

    void Null();
    void Bool(bool value);
    void Int(int64_t value);
    // The shortest text that reads back as the same float. JSON has no NaN or infinity: those
    // are written as null, which reads back as the field's default.
    void Float(float value);
    // Text in UTF-8; bytes that are not UTF-8 are written as replacement characters (U+FFFD), so
    // the file always reads back.
    void String(std::string_view text);
    // A value that is JSON text already (a member kept from the file that was read).
    void Raw(std::string_view json);

private:
    // The text is kept at least as long as what is written (its tail is room to write into), so
    // a token is one copy; _size is the length written.
    char* Room(size_t bytes) {
        if (_size + bytes > _text.size()) Grow(bytes);
        return _text.data() + _size;
    }
    void Grow(size_t bytes);
    void Put(char c) {
        *Room(1) = c;
        ++_size;
    }
    void Put(std::string_view bytes) {
        std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        _size += bytes.size();
    }
    // A comma when the value or key follows another one in the same container.
    void Separate();
    void AppendEscaped(std::string_view text);

    std::string& _text;
    size_t _size = 0;
};

// The calls made for every token are inline, so the encoder's loops need no call for them.

inline void JsonWriter::Separate() {
    if (_size == 0) return;
    const char last = _text[_size - 1];
    if (last != '[' && last != '{' && last != ':') Put(',');
}

inline void JsonWriter::BeginObject() {
    Separate();
    Put('{');
}

inline void JsonWriter::BeginArray() {
    Separate();
    Put('[');
}

inline void JsonWriter::Name(std::string_view name) {
    assert(name.find_first_of("\"\\") == std::string_view::npos && "a field name needing escapes");
    Separate();
    Put('"');
    Put(name);
    Put("\":");
}

inline void JsonWriter::Bool(bool value) {
    Separate();
    Put(value ? std::string_view("true") : std::string_view("false"));
}

}  // namespace game::internal
