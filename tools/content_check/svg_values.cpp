/*
 * Judges attribute values by strict parsing: a value passes only when the whole string fits.
 * Number does the base conversion; NumberOrPercent and NumberList trim or split their input and
 * hand the pieces to it. IsTransform finds each name and its parentheses, then lets NumberList
 * read the arguments. IsPathData works alone and looks at characters, not at the order of
 * commands.
 */
#include "tools/content_check/svg_values.h"

#include <charconv>

namespace content_check {
namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

// How many numbers each transform function takes, as an inclusive range.
struct Arity {
    std::string_view name;
    size_t least;
    size_t most;
};
constexpr Arity kTransforms[] = {{"matrix", 6, 6}, {"translate", 1, 2}, {"scale", 1, 2},
                                 {"rotate", 1, 3}, {"skewX", 1, 1},     {"skewY", 1, 1}};

}  // namespace

std::optional<double> Number(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    // from_chars takes a leading '-' but no leading '+'.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12em" yields 12 with "em" left
    // over; comparing the end pointer refuses it.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> NumberOrPercent(std::string_view text) {
    if (text.ends_with('%')) text.remove_suffix(1);
    return Number(text);
}

std::optional<std::vector<double>> NumberList(std::string_view text) {
    std::vector<double> numbers;
    size_t at = 0;
    while (at < text.size()) {
        // A run of separators counts as one, and blank text gives an empty list, not a failure.
        if (IsSeparator(text[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        const auto number = Number(text.substr(at, end - at));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        at = end;
    }
    return numbers;
}

bool IsPathData(std::string_view text) {
    return text.find_first_not_of("MmLlHhVvCcSsQqTtAaZz0123456789.,eE+- \t\n\r") ==
           std::string_view::npos;
}

bool IsTransform(std::string_view text) {
    size_t at = 0;
    bool any = false;
    while (true) {
        while (at < text.size() && IsSeparator(text[at]))
            ++at;
        if (at == text.size()) return any;
        const size_t open = text.find('(', at);
        const size_t close = text.find(')', at);
        // Both searches start at the same place, so a ')' ahead of the '(' shows up as close <
        // open.
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
            return false;
        }
        std::string_view name = text.substr(at, open - at);
        while (!name.empty() && IsSeparator(name.back()))
            name.remove_suffix(1);
        const auto numbers = NumberList(text.substr(open + 1, close - open - 1));
        bool known = false;
        for (const Arity& arity : kTransforms) {
            // "rotate(45, 10, 10)" gives three numbers and fits 1..3; "scale()" gives none and
            // fails its least of 1.
            known = known || (arity.name == name && numbers && numbers->size() >= arity.least &&
                              numbers->size() <= arity.most);
        }
        if (!known) return false;
        any = true;
        at = close + 1;
    }
}

}  // namespace content_check
