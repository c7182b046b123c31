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

#include <cstdint>
#include <string>
#include <string_view>

namespace game::internal {

class JsonWriter {
public:
    // Writes into `text`, replacing what it held but keeping its room, so a buffer kept from one
    // save to the next is neither copied as it grows nor allocated again.
    explicit JsonWriter(std::string& text) : _text(text) { _text.clear(); }
    JsonWriter(const JsonWriter&) = delete;  // writes into the one text
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject();
    void EndObject() { _text += '}'; }
    void BeginArray();
    void EndArray() { _text += ']'; }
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
    // A comma when the value or key follows another one in the same container.
    void Separate();
    void AppendEscaped(std::string_view text);

    std::string& _text;
};

}  // namespace game::internal
