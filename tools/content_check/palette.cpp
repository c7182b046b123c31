/*
 * Brings hex colours to one lowercase six-digit form and uses it as the map key, so "#FFF" and
 * "#ffffff" are the same colour. FromGuide reads Markdown line by line, splits table rows with
 * Cells and gives rows with a hex second cell to Add. Contains and Nearest normalise their
 * argument in the same way before they search.
 */
#include "tools/content_check/palette.h"

#include <array>
#include <cctype>
#include <sstream>
#include <vector>

namespace content_check {
namespace {

std::string_view Trim(std::string_view text) {
    // Backquotes go as well as blanks, since the guide may quote its colours, and so does the
    // carriage return of a CRLF line.
    const auto notTrimmed = [](char c) { return c != ' ' && c != '\t' && c != '`' && c != '\r'; };
    while (!text.empty() && !notTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && !notTrimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

// The cells of a "| a | b |" table row.
std::vector<std::string_view> Cells(std::string_view row) {
    std::vector<std::string_view> cells;
    row = Trim(row);
    if (!row.starts_with('|')) return cells;
    row.remove_prefix(1);
    // A cell counts only once its closing bar is found: "| Sky | #8cf |" gives "Sky" and "#8cf",
    // while text after the last bar is dropped.
    for (size_t bar = row.find('|'); bar != std::string_view::npos; bar = row.find('|')) {
        cells.push_back(Trim(row.substr(0, bar)));
        row.remove_prefix(bar + 1);
    }
    return cells;
}

}  // namespace

std::optional<std::string> NormalizeHex(std::string_view colour) {
    // The lengths include the #. This also rules out an empty view before front() is called.
    if (colour.size() != 4 && colour.size() != 7) return std::nullopt;
    if (colour.front() != '#') return std::nullopt;
    std::string hex = "#";
    for (char c : colour.substr(1)) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        hex += lower;
        // The short form doubles each digit: "#8cf" becomes "#88ccff".
        if (colour.size() == 4) hex += lower;
    }
    return hex;
}

Palette Palette::FromGuide(std::string_view markdown) {
    Palette palette;
    std::istringstream lines{std::string(markdown)};
    bool inPalette = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("#")) {
            // Any line starting with # switches the section, so a deeper heading such as "###
            // Skin" ends the palette too. getline leaves the carriage return on, hence the second
            // comparison.
            inPalette = line == "## Palette" || line == "## Palette\r";
            continue;
        }
        if (!inPalette) continue;
        const auto cells = Cells(line);
        // The table's title row and dashed line drop out here, as their second cells are not hex
        // colours.
        if (cells.size() >= 2 && NormalizeHex(cells[1]))
            palette.Add(cells[1], std::string(cells[0]));
    }
    return palette;
}

void Palette::Add(std::string_view hex, std::string name) {
    // A malformed colour is ignored without notice, and a colour added twice keeps the later name.
    if (const auto normal = NormalizeHex(hex)) _colours[*normal] = std::move(name);
}

bool Palette::Contains(std::string_view hex) const {
    const auto normal = NormalizeHex(hex);
    return normal && (_colours.empty() || _colours.contains(*normal));
}

std::string Palette::Nearest(std::string_view hex) const {
    const auto normal = NormalizeHex(hex);
    if (!normal) return {};
    const auto channels = [](const std::string& h) {
        // "#88ccff" splits into 136, 204 and 255.
        const unsigned long value = std::stoul(h.substr(1), nullptr, 16);
        return std::array<long, 3>{static_cast<long>(value >> 16),
                                   static_cast<long>((value >> 8) & 0xff),
                                   static_cast<long>(value & 0xff)};
    };
    const auto wanted = channels(*normal);
    std::string best;
    long bestDistance = 0;
    for (const auto& [colour, name] : _colours) {
        const auto have = channels(colour);
        long distance = 0;
        for (size_t i = 0; i < 3; ++i)
            distance += (have[i] - wanted[i]) * (have[i] - wanted[i]);
        // An empty best marks the first candidate. The strict comparison keeps the earlier colour
        // in key order on a tie, and squared distances are enough to rank by.
        if (best.empty() || distance < bestDistance) {
            best = name + " " + colour;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace content_check
