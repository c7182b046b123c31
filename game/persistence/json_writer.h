#pragma once
// Writes JSON text straight into a string, one call per token, for the save files: no document
// tree is built, so a large block is encoded in one pass. The caller keeps the nesting right
// (every Begin has its End, a Key precedes each member's value); separators are added here.
//
//   JsonWriter out;
//   out.BeginObject();
//   out.Key("_isSaved");
//   out.Bool(true);
//   out.EndObject();
//   std::string text = out.Take();  // {"_isSaved":true}

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace game::internal {

class JsonWriter {
public:
    void BeginObject();
    void EndObject() { _text += '}'; }
    void BeginArray();
    void EndArray() { _text += ']'; }
    // A member's name inside an object; its value follows.
    void Key(std::string_view key);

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

    [[nodiscard]] const std::string& text() const noexcept { return _text; }
    [[nodiscard]] std::string Take() { return std::move(_text); }

private:
    // A comma when the value or key follows another one in the same container.
    void Separate();
    void AppendEscaped(std::string_view text);

    std::string _text;
};

}  // namespace game::internal
