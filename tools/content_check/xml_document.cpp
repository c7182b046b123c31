/*
 * Builds an element tree from text in one forward pass. Reader looks at the characters at its
 * position, picks the matching read method, and each of those moves on past what it consumed.
 * Start tags are placed in the tree and pushed on a stack of open elements, which end tags pop and
 * text is attached to. The first error ends the loop, so a document with errors may hold a partial
 * tree.
 */
#include "tools/content_check/xml_document.h"

#include <algorithm>
#include <cctype>

namespace content_check {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
           c == '.';
}

// Good for one parse: Read moves the finished document out, and the stack of open elements points
// into that document.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    XmlDocument Read() {
        while (!AtEnd() && _document.errors.empty()) {
            // Longer openings are tested before the shorter ones they begin with: "<!--" and
            // "<![CDATA[" before "<!", and a plain '<' last. In another order a comment would be
            // refused as a declaration.
            if (StartsWith("<!--")) {
                ReadComment();
            } else if (StartsWith("<?")) {
                SkipPast("?>", "a <? declaration never ends");
            } else if (StartsWith("<![CDATA[")) {
                Fail("CDATA sections are not supported: write plain attributes");
            } else if (StartsWith("<!")) {
                Fail("<!DOCTYPE> and other declarations are not supported");
            } else if (StartsWith("</")) {
                ReadEndTag();
            } else if (Peek() == '<') {
                ReadStartTag();
            } else {
                ReadText();
            }
        }
        if (_document.errors.empty()) {
            if (!_open.empty()) {
                // The back of the stack is the innermost open element, so for "<a><b>" the message
                // names b.
                const XmlElement& unclosed = *_open.back();
                FailAt(unclosed.line, "<" + unclosed.name + "> is never closed");
            } else if (!_document.root) {
                Fail("no root element");
            }
        }
        return std::move(_document);
    }

private:
    [[nodiscard]] bool AtEnd() const { return _at >= _text.size(); }
    [[nodiscard]] char Peek() const { return AtEnd() ? '\0' : _text[_at]; }
    [[nodiscard]] bool StartsWith(std::string_view prefix) const {
        return _text.substr(_at).starts_with(prefix);
    }

    // The one place that moves the position. It counts the newlines it passes, which keeps _line
    // right, and stops at the end of the text if the count goes beyond it.
    void Advance(size_t count = 1) {
        const size_t end = std::min(_text.size(), _at + count);
        _line +=
            static_cast<int>(std::count(_text.begin() + static_cast<std::ptrdiff_t>(_at),
                                        _text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
        _at = end;
    }

    void SkipSpace() {
        while (!AtEnd() && IsSpace(Peek()))
            Advance();
    }

    void FailAt(int line, std::string message) {
        _document.errors.push_back({line, std::move(message)});
    }
    void Fail(std::string message) { FailAt(_line, std::move(message)); }

    void SkipPast(std::string_view end, const char* unterminated) {
        const size_t found = _text.find(end, _at);
        // Failing before any move leaves _line where the construct began, so the error names its
        // first line.
        if (found == std::string_view::npos) return Fail(unterminated);
        Advance(found + end.size() - _at);
    }

    // Gives an empty string when no name character is here; callers that require a name test for
    // that.
    std::string ReadName() {
        const size_t start = _at;
        while (!AtEnd() && IsNameChar(Peek()))
            Advance();
        return std::string(_text.substr(start, _at - start));
    }

    void ReadComment() {
        const int line = _line;
        Advance(4);
        // Searching for "--" and not "-->" finds both the proper end and a forbidden double
        // hyphen, whichever comes first: "<!-- a -- b -->" fails at the middle one.
        const size_t end = _text.find("--", _at);
        if (end == std::string_view::npos) return Fail("a comment never ends");
        if (!_text.substr(end).starts_with("-->")) {
            return Fail("\"--\" inside a comment is not allowed in XML");
        }
        _document.comments.push_back({std::string(_text.substr(_at, end - _at)), line});
        Advance(end + 3 - _at);
    }

    // White space is accepted anywhere and dropped. Other text needs an open element, and only the
    // first such run in an element is kept; later runs are skipped.
    void ReadText() {
        const size_t end = std::min(_text.find('<', _at), _text.size());
        const std::string_view text = _text.substr(_at, end - _at);
        const auto first = std::find_if_not(text.begin(), text.end(), IsSpace);
        if (first != text.end()) {
            const int line = _line + static_cast<int>(std::count(text.begin(), first, '\n'));
            if (_open.empty()) return FailAt(line, "text outside the root element");
            XmlElement& element = *_open.back();
            if (element.text.empty()) {
                element.text = std::string(first, text.end());
                element.textLine = line;
            }
        }
        Advance(end - _at);
    }

    // An end tag may only close the innermost open element, so "<a><b></a>" fails here with the
    // line where b was opened.
    void ReadEndTag() {
        Advance(2);
        const std::string name = ReadName();
        SkipSpace();
        if (Peek() != '>') return Fail("</" + name + " must end with '>'");
        Advance();
        if (_open.empty()) return Fail("</" + name + "> closes nothing");
        const XmlElement& open = *_open.back();
        if (open.name != name) {
            return Fail("</" + name + "> closes <" + open.name + "> opened on line " +
                        std::to_string(open.line));
        }
        _open.pop_back();
    }

    // Collects the tag in a local element and places it in the tree once it is complete, so a tag
    // that fails halfway never gets there.
    void ReadStartTag() {
        XmlElement element;
        element.line = _line;
        Advance();
        element.name = ReadName();
        if (element.name.empty()) return Fail("'<' must start a tag name");
        bool selfClosing = false;
        while (_document.errors.empty()) {
            // Noted before the space is skipped, but judged only after the tag's end has been
            // ruled out: "<a/>" needs no space, while a second attribute right after a closing
            // quote is an error.
            const bool spaced = IsSpace(Peek());
            SkipSpace();
            if (AtEnd()) return FailAt(element.line, "<" + element.name + " never ends");
            if (StartsWith("/>")) {
                Advance(2);
                selfClosing = true;
                break;
            }
            if (Peek() == '>') {
                Advance();
                break;
            }
            if (!spaced) return Fail("attributes must be separated by white space");
            ReadAttribute(element);
        }
        // ReadAttribute reports failure only through the error list, which also ends the loop
        // above.
        if (!_document.errors.empty()) return;
        XmlElement* placed = Place(std::move(element));
        // A self-closing element gets no end tag; pushing it would make the next end tag close the
        // wrong element.
        if (placed && !selfClosing) _open.push_back(placed);
    }

    void ReadAttribute(XmlElement& element) {
        XmlAttribute attribute;
        attribute.line = _line;
        attribute.name = ReadName();
        if (attribute.name.empty()) {
            return Fail(std::string("unexpected '") + Peek() + "' in <" + element.name + ">");
        }
        SkipSpace();
        if (Peek() != '=') return Fail("attribute " + attribute.name + " has no value");
        Advance();
        SkipSpace();
        const char quote = Peek();
        if (quote != '"' && quote != '\'') {
            return Fail("the value of " + attribute.name + " must be in quotes");
        }
        Advance();
        // The value runs to the next quote of the same kind, so the other kind may appear inside
        // it.
        const size_t end = _text.find(quote, _at);
        if (end == std::string_view::npos)
            return Fail("the value of " + attribute.name + " never ends");
        attribute.value = std::string(_text.substr(_at, end - _at));
        if (attribute.value.find('<') != std::string::npos) {
            return Fail("'<' inside the value of " + attribute.name);
        }
        Advance(end + 1 - _at);
        // Looked up before the attribute is added, or it would find itself.
        if (element.Find(attribute.name))
            return Fail("attribute " + attribute.name + " appears twice");
        element.attributes.push_back(std::move(attribute));
    }

    // Hangs the element in the tree; answers where it now lives, or nullptr on error.
    XmlElement* Place(XmlElement element) {
        if (_open.empty()) {
            if (_document.root) {
                FailAt(element.line, "a second root element <" + element.name + ">");
                return nullptr;
            }
            // Set once per document, as a second root is refused above; the pointer handed out
            // therefore stays good during the parse.
            _document.root = std::move(element);
            return &*_document.root;
        }
        // Only the last child of an open element is itself open, so earlier pointers stay valid.
        return &_open.back()->children.emplace_back(std::move(element));
    }

    std::string_view _text;
    size_t _at = 0;
    int _line = 1;
    XmlDocument _document;
    // The path from the root to the innermost open element, as pointers into the tree in
    // _document.
    std::vector<XmlElement*> _open;
};

}  // namespace

// Searches in document order. The pointer leads into the element's own vector, so it must not be
// kept across changes to that vector.
const XmlAttribute* XmlElement::Find(std::string_view attribute) const {
    for (const XmlAttribute& a : attributes)
        if (a.name == attribute) return &a;
    return nullptr;
}

// Names, values and text are copied into strings, so they do not depend on the input text
// afterwards.
XmlDocument ParseXml(std::string_view text) {
    return Reader(text).Read();
}

}  // namespace content_check
