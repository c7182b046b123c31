/*
 * Works out which characters of a label show once its style tags are removed, and registers the
 * label's scene fields and alignment names. visibleText walks the string and asks IsMarkup about
 * each bracketed run, dropping the run when it is markup and otherwise copying it one character at
 * a time.
 */
#include "engine/ui/text.h"

#include <array>
#include <string_view>

#include "engine/scene/component_registry.h"
#include "engine/ui/ui_fields.h"

namespace engine {
namespace {

// Whether the inside of a tag (between the brackets) is markup: b and i, size and color with a
// value, or the closing tag of one of them.
bool IsMarkup(std::string_view tag) {
    const bool closing = tag.starts_with('/');
    if (closing) tag.remove_prefix(1);
    static constexpr std::array<std::string_view, 4> kNames{"b", "i", "size", "color"};
    for (std::string_view name : kNames) {
        const bool valued = name.size() > 1;
        // A bare name counts for b and i, or for any closing tag; an opening "size" without a
        // value shows as written.
        if (tag == name) return closing || !valued;
        // At least one character must follow the equals sign: "size=4" is markup, "size=" is not.
        // The value itself is not checked.
        if (!closing && valued && tag.size() > name.size() + 1 && tag.starts_with(name) &&
            tag[name.size()] == '=')
            return true;
    }
    return false;
}

}  // namespace

std::string Text::visibleText() const {
    if (!_richText) return _text;
    std::string out;
    out.reserve(_text.size());
    size_t i = 0;
    while (i < _text.size()) {
        // Without a closing bracket the '<' is ordinary text.
        const size_t close = _text[i] == '<' ? _text.find('>', i) : std::string::npos;
        if (close != std::string::npos &&
            IsMarkup(std::string_view(_text).substr(i + 1, close - i - 1))) {
            i = close + 1;
            continue;
        }
        // Only one character is copied after a failed match, so a tag starting inside the run is
        // still found: "a<<b>" gives "a<".
        out += _text[i++];
    }
    return out;
}

REGISTER_ENUM(
    Text::Alignment, {"UpperLeft", Text::Alignment::UpperLeft},
    {"UpperCenter", Text::Alignment::UpperCenter}, {"UpperRight", Text::Alignment::UpperRight},
    {"MiddleLeft", Text::Alignment::MiddleLeft}, {"MiddleCenter", Text::Alignment::MiddleCenter},
    {"MiddleRight", Text::Alignment::MiddleRight}, {"LowerLeft", Text::Alignment::LowerLeft},
    {"LowerCenter", Text::Alignment::LowerCenter}, {"LowerRight", Text::Alignment::LowerRight});

REGISTER_COMPONENT(Text, [](Text& self, const FieldReader& in) {
    internal::ReadGraphicFields(self, in);
    in("text", [&self](std::string text) { self.SetText(std::move(text)); });
    internal::ReadAtLeast(in, "fontSize", 1, [&self](int size) { self.SetFontSize(size); });
    in("alignment", [&self](Text::Alignment alignment) { self.SetAlignment(alignment); });
    in("bold", [&self](bool bold) { self.SetBold(bold); });
    in("outlineColor", [&self](Color color) { self.SetOutlineColor(color); });
    internal::ReadAtLeast(in, "outlineWidth", 0.0f,
                          [&self](float width) { self.SetOutlineWidth(width); });
    in("richText", [&self](bool rich) { self.SetRichText(rich); });
});

}  // namespace engine
