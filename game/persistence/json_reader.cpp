/*
 * Reads JSON text strictly from front to back: callers ask for the value they expect, and the
 * position moves past it. Containers are opened with a Begin call and walked with a Next call
 * before each value until it answers false. The first failure is recorded and moves the position
 * to the end of the text, so scanning stops there. Because a Next call answers false both at the
 * closing bracket and after a failure, a caller must check for failure once its loop ends.
 */
#include "game/persistence/json_reader.h"

#include <array>
#include <charconv>
#include <system_error>
#include <utility>

#include "game/persistence/utf8.h"

namespace game::internal {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Integers of at most this many characters (a sign and six digits) are exact as floats.
constexpr size_t kExactIntegerDigits = 7;

// Bytes a string cannot take as they are: the quote and backslash end a run, control characters
// are faults, and bytes from 0x80 start a multi-byte sequence to check.
constexpr std::array<bool, 256> kStringStop = [] {
    std::array<bool, 256> stop{};
    for (int c = 0; c < 256; ++c)
        stop[c] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return stop;
}();

// Gives -1 for anything but a hex digit, which ScanEscape turns into a failure; both cases are
// taken, so 'b' and 'B' give 11.
int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Keeps only the first message, since later failures merely follow from it. The offset must be
// written before the position jumps to the end. The result is always false, so a caller can fail
// and return in one statement.
bool JsonReader::Fail(std::string_view why) {
    if (_error.empty()) _error = std::string(why) + " at offset " + std::to_string(_pos);
    _pos = _text.size();
    return false;
}

bool JsonReader::Expect(char c, std::string_view what) {
    return !failed() && (Consume(c) || Fail(std::string("expected ") + std::string(what)));
}

// Judges by the first character alone and consumes nothing but white space. Text such as "txt" is
// therefore reported as Bool, and it is ReadLiteral that rejects it.
JsonReader::Kind JsonReader::Peek() {
    SkipWhiteSpace();
    if (failed() || _pos >= _text.size()) return Kind::Invalid;
    switch (_text[_pos]) {
        case 'n':
            return Kind::Null;
        case 't':
        case 'f':
            return Kind::Bool;
        case '"':
            return Kind::String;
        case '[':
            return Kind::Array;
        case '{':
            return Kind::Object;
        default:
            return _text[_pos] == '-' || IsDigit(_text[_pos]) ? Kind::Number : Kind::Invalid;
    }
}

// Compares only the literal's own length: "truex" passes here and leaves the x for the next Expect
// or Finish to reject.
bool JsonReader::ReadLiteral(std::string_view literal) {
    if (_text.substr(_pos, literal.size()) != literal) return Fail("expected a value");
    _pos += literal.size();
    return true;
}

bool JsonReader::ReadBool(bool& out) {
    if (Peek() != Kind::Bool) return Fail("expected true or false");
    out = _text[_pos] == 't';
    return ReadLiteral(out ? "true" : "false");
}

// Checks the JSON grammar and leaves conversion to the caller. The integral flag describes the
// spelling, not the value, so 2.0 and 1e3 are not integral and ReadInt refuses them.
bool JsonReader::ScanNumber(std::string_view& token, bool& integral) {
    const size_t start = _pos;
    auto digits = [&] {
        const size_t from = _pos;
        while (_pos < _text.size() && IsDigit(_text[_pos]))
            ++_pos;
        return _pos > from;
    };
    if (_pos < _text.size() && _text[_pos] == '-') ++_pos;
    if (_pos < _text.size() && _text[_pos] == '0') {
        // A leading zero stands alone: 012 yields the token 0, and the 12 left behind fails
        // whatever is read next.
        ++_pos;
    } else if (!digits()) {
        return Fail("expected a number");
    }
    integral = true;
    if (_pos < _text.size() && _text[_pos] == '.') {
        ++_pos;
        integral = false;
        if (!digits()) return Fail("expected digits after the decimal point");
    }
    if (_pos < _text.size() && (_text[_pos] == 'e' || _text[_pos] == 'E')) {
        ++_pos;
        integral = false;
        if (_pos < _text.size() && (_text[_pos] == '+' || _text[_pos] == '-')) ++_pos;
        if (!digits()) return Fail("expected digits in the exponent");
    }
    token = _text.substr(start, _pos - start);
    return true;
}

bool JsonReader::ReadInt(int64_t& out) {
    if (Peek() != Kind::Number) return Fail("expected an integer");
    std::string_view token;
    bool integral = false;
    if (!ScanNumber(token, integral)) return false;
    if (!integral) return Fail("expected an integer, not " + std::string(token));
    // On an out of range value from_chars leaves out as it was.
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), out);
    if (error != std::errc() || end != token.data() + token.size())
        return Fail("integer out of range");
    return true;
}

bool JsonReader::ReadFloat(float& out) {
    if (Peek() != Kind::Number) return Fail("expected a number");
    std::string_view token;
    bool integral = false;
    if (!ScanNumber(token, integral)) return false;
    // Short whole numbers are exact as floats: the quicker integer path reads them (but -0, whose
    // sign only the float path keeps).
    int32_t whole = 0;
    // Without a sign the limit admits seven digits, still exact: 9,999,999 is below 2^24 =
    // 16,777,216, up to which a float holds every whole number.
    if (integral && token.size() <= kExactIntegerDigits &&
        std::from_chars(token.data(), token.data() + token.size(), whole).ec == std::errc() &&
        (whole != 0 || token[0] != '-')) {
        out = static_cast<float>(whole);
        return true;
    }
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), out);
    if (error != std::errc() || end != token.data() + token.size())
        return Fail("number out of the float range");
    return true;
}

// Starts just after the backslash. With a null out the escape is checked in full but nothing is
// stored.
bool JsonReader::ScanEscape(std::string* out) {
    if (_pos >= _text.size()) return Fail("unfinished escape");
    const char c = _text[_pos++];
    char plain = 0;
    switch (c) {
        case '"':
            plain = '"';
            break;
        case '\\':
            plain = '\\';
            break;
        case '/':
            plain = '/';
            break;
        case 'b':
            plain = '\b';
            break;
        case 'f':
            plain = '\f';
            break;
        case 'n':
            plain = '\n';
            break;
        case 'r':
            plain = '\r';
            break;
        case 't':
            plain = '\t';
            break;
        case 'u':
            break;
        default:
            return Fail("unknown escape");
    }
    if (plain) {
        if (out) *out += plain;
        return true;
    }
    auto hex4 = [&](char32_t& unit) {
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = _pos < _text.size() ? HexValue(_text[_pos]) : -1;
            if (digit < 0) return Fail("expected four hex digits");
            unit = (unit << 4) | static_cast<char32_t>(digit);
            ++_pos;
        }
        return true;
    };
    char32_t unit = 0;
    if (!hex4(unit)) return false;
    if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail("lone low surrogate");
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        char32_t low = 0;
        // At the end of the text substr gives an empty view, so a missing second half fails here
        // too.
        if (_text.substr(_pos, 2) != "\\u") return Fail("lone high surrogate");
        _pos += 2;
        if (!hex4(low)) return false;
        if (low < 0xDC00 || low > 0xDFFF) return Fail("lone high surrogate");
        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    if (out) AppendUtf8(*out, unit);
    return true;
}

// Replaces the contents of out, which may hold part of the string after a failure; a null out only
// checks the text.
bool JsonReader::ScanString(std::string* out) {
    if (!Expect('"', "a string")) return false;
    if (out) out->clear();
    size_t run = _pos;  // start of the bytes taken as they are
    while (_pos < _text.size()) {
        const auto c = static_cast<unsigned char>(_text[_pos]);
        if (!kStringStop[c]) {
            ++_pos;
        } else if (c == '"' || c == '\\') {
            // Plain bytes are copied a run at a time: for ab\tc, ab is appended here, ScanEscape
            // adds the tab, and a new run starts at c.
            if (out) out->append(_text, run, _pos - run);
            ++_pos;
            if (c == '"') return true;
            if (!ScanEscape(out)) return false;
            run = _pos;
        } else if (c < 0x20) {
            return Fail("control character in a string");
        } else {
            // Only bytes from 0x80 get here. A valid sequence is stepped over whole and stays in
            // the current run, to be copied with it.
            const size_t length = Utf8SequenceLength(_text.substr(_pos));
            if (length == 0) return Fail("a string that is not UTF-8");
            _pos += length;
        }
    }
    return Fail("unfinished string");
}

bool JsonReader::ReadString(std::string& out) {
    return ScanString(&out);
}

bool JsonReader::Enter() {
    // The limit also bounds the recursion of SkipValue, which goes one call deeper for each nested
    // container.
    if (++_depth > kMaxDepth) return Fail("nested too deeply");
    _first = true;
    return true;
}

bool JsonReader::BeginObject() {
    return Expect('{', "an object") && Enter();
}

bool JsonReader::BeginArray() {
    return Expect('[', "an array") && Enter();
}

bool JsonReader::NextMember(std::string& key) {
    if (failed()) return false;
    // One flag serves all depths. It is cleared before the member's value is read, and an inner
    // object leaves it cleared when it closes, so the outer object then rightly expects a comma.
    const bool first = std::exchange(_first, false);
    // The brace is looked for before the comma, so a comma is always followed by a member.
    if (Consume('}')) {
        --_depth;
        return false;
    }
    if (!first && !Expect(',', "a comma or the end of the object")) return false;
    SkipWhiteSpace();
    return ScanString(&key) && Expect(':', "a colon after the member name");
}

bool JsonReader::SkipValue(std::string_view* raw) {
    const Kind kind = Peek();
    // Taken after Peek has passed the white space, so raw begins at the value's first character.
    // It is a view into the reader's text, not a copy.
    const size_t start = _pos;
    bool ok = false;
    switch (kind) {
        case Kind::Null:
            ok = ReadLiteral("null");
            break;
        case Kind::Bool: {
            bool ignored = false;
            ok = ReadBool(ignored);
            break;
        }
        case Kind::Number: {
            std::string_view token;
            bool integral = false;
            ok = ScanNumber(token, integral);
            break;
        }
        case Kind::String:
            ok = ScanString(nullptr);
            break;
        case Kind::Array:
            ok = BeginArray();
            while (ok && NextElement())
                ok = SkipValue();
            ok = ok && !failed();
            break;
        case Kind::Object: {
            std::string key;
            ok = BeginObject();
            while (ok && NextMember(key))
                ok = SkipValue();
            // Tells a closed object from a failure inside NextMember, which ends the loop with ok
            // still true.
            ok = ok && !failed();
            break;
        }
        case Kind::Invalid:
            ok = Fail("expected a value");
            break;
    }
    if (ok && raw) *raw = _text.substr(start, _pos - start);
    return ok;
}

bool JsonReader::Finish() {
    SkipWhiteSpace();
    // The failure test must come first, because a failed reader also stands at the end of the
    // text.
    return !failed() && (_pos == _text.size() || Fail("unexpected text after the value"));
}

}  // namespace game::internal
