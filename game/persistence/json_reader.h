#pragma once
// Reads JSON text token by token, for the save files: the decoder asks for the value it expects
// next, so a large block is read in one pass without a document tree. The first fault (bad
// syntax, a value of another kind than asked for, a number out of range) stops the reader: every
// later call answers false and error() tells what and where.
//
//   JsonReader in(text);
//   std::string key;
//   if (in.BeginObject())
//       while (in.NextMember(key)) key == "_isSaved" ? in.ReadBool(saved) : in.SkipValue();
//   bool whole = in.Finish();
//
// Strict JSON (RFC 8259): strings must be UTF-8; nesting deeper than kMaxDepth is refused.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace game::internal {

class JsonReader {
public:
    static constexpr int kMaxDepth = 128;

    enum class Kind { Null, Bool, Number, String, Array, Object, Invalid };

    explicit JsonReader(std::string_view text) : _text(text) {}

    // The kind of the next value, without reading it; Invalid at the end or after a fault.
    [[nodiscard]] Kind Peek();
    // Reads a null and answers true when the next value is null; otherwise reads nothing.
    bool SkipNull();

    bool ReadBool(bool& out);
    // An integer within int64_t.
    bool ReadInt(int64_t& out);
    // Any number, rounded to the nearest float; one beyond the float range is a fault.
    bool ReadFloat(float& out);
    bool ReadString(std::string& out);

    // Objects: BeginObject, then NextMember for each member (the key is given, its value is to be
    // read next) until it answers false at the closing brace.
    bool BeginObject();
    bool NextMember(std::string& key);
    // Arrays: BeginArray, then NextElement before each element until it answers false.
    bool BeginArray();
    bool NextElement();

    // Reads any value, checking it; its text is given in `raw` when asked for.
    bool SkipValue(std::string_view* raw = nullptr);
    // True when nothing but white space follows the value read, and no fault happened.
    bool Finish();

    // Stops the reader with this reason (also for faults the decoder finds); answers false.
    bool Fail(std::string_view why);
    [[nodiscard]] bool failed() const noexcept { return !_error.empty(); }
    [[nodiscard]] const std::string& error() const noexcept { return _error; }

private:
    void SkipWhiteSpace();
    // Consumes `c` after white space; false (without a fault) when another character is next.
    bool Consume(char c);
    bool Expect(char c, std::string_view what);
    bool ReadLiteral(std::string_view literal);
    // Checks a number token and answers its text; integral when it has no fraction or exponent.
    bool ScanNumber(std::string_view& token, bool& integral);
    // Checks a string token and, when `out` is given, decodes it into `out`.
    bool ScanString(std::string* out);
    bool ScanEscape(std::string* out);
    bool Enter();

    std::string_view _text;
    size_t _pos = 0;
    int _depth = 0;
    // The next member or element is the first of its container: no comma before it.
    bool _first = false;
    std::string _error;
};

// The calls made for every token are inline, so the decoder's loops need no call for them.

inline void JsonReader::SkipWhiteSpace() {
    while (_pos < _text.size() && (_text[_pos] == ' ' || _text[_pos] == '\n' ||
                                   _text[_pos] == '\r' || _text[_pos] == '\t'))
        ++_pos;
}

inline bool JsonReader::Consume(char c) {
    SkipWhiteSpace();
    if (_pos >= _text.size() || _text[_pos] != c) return false;
    ++_pos;
    return true;
}

inline bool JsonReader::SkipNull() {
    SkipWhiteSpace();
    return !failed() && _pos < _text.size() && _text[_pos] == 'n' && ReadLiteral("null");
}

inline bool JsonReader::NextElement() {
    if (failed()) return false;
    const bool first = std::exchange(_first, false);
    if (Consume(']')) {
        --_depth;
        return false;
    }
    return first || Expect(',', "a comma or the end of the array");
}

}  // namespace game::internal
