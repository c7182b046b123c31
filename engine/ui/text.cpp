#include "engine/ui/text.h"

#include <array>
#include <string_view>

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
        if (tag == name) return closing || !valued;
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
        const size_t close = _text[i] == '<' ? _text.find('>', i) : std::string::npos;
        if (close != std::string::npos &&
            IsMarkup(std::string_view(_text).substr(i + 1, close - i - 1))) {
            i = close + 1;
            continue;
        }
        out += _text[i++];
    }
    return out;
}

}  // namespace engine
