#pragma once
// The art guide's palette: the only colours art may use.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace content_check {

// "#rgb" or "#rrggbb" as lowercase "#rrggbb", or nothing for anything else.
[[nodiscard]] std::optional<std::string> NormalizeHex(std::string_view colour);

class Palette {
public:
    // Reads the table under the guide's "## Palette" heading: each row whose second cell is a
    // hex colour (backquotes allowed) adds that colour under the first cell's name.
    [[nodiscard]] static Palette FromGuide(std::string_view markdown);

    void Add(std::string_view hex, std::string name);
    // Any hex colour passes an empty palette (no guide given).
    [[nodiscard]] bool Contains(std::string_view hex) const;
    // The palette colour closest to a hex colour, as "name #rrggbb" (empty for an empty palette).
    [[nodiscard]] std::string Nearest(std::string_view hex) const;
    [[nodiscard]] bool empty() const { return _colours.empty(); }
    [[nodiscard]] size_t size() const { return _colours.size(); }

private:
    std::map<std::string, std::string> _colours;  // "#rrggbb" -> name
};

}  // namespace content_check
