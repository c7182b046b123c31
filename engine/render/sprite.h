#pragma once
// A sprite: a piece of art drawn in the world or on a canvas, named by its file in the content
// folder: "rooms/house/table" is content/art/rooms/house/table.svg.
//
// Its size is the SVG's own (the root element's width and height, in px or unitless, else its
// viewBox), in art pixels. Optional settings sit in a JSON file beside the art
// (content/art/rooms/house/table.json), every key optional:
//
//   {"pivot": [0.5, 0], "pixelsPerUnit": 100, "border": [12, 12, 12, 12]}
//
//   pivot          the point the node's position sits on, (0, 0) bottom-left to (1, 1) top-right
//   pixelsPerUnit  art pixels per world unit: a 200 px wide sprite is 2 units wide at 100
//   border         left, bottom, right, top insets in art pixels that a nine-sliced UI image
//                  keeps unscaled
//
// A sprite that is missing, or whose size cannot be read, is `found == false`: it keeps the
// default size (kMissingSize), one log line names the file, and the presentation draws a magenta
// placeholder in its place.

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    constexpr bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
    static constexpr Vec2 kMissingSize{100, 100};

    std::string name;
    bool found = false;
    Vec2 size = kMissingSize;  // art pixels
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    SpriteBorder border;

    // The size in world units.
    [[nodiscard]] Vec2 worldSize() const { return size / pixelsPerUnit; }
    // "art/NAME.svg", relative to the content root (for messages and loading).
    [[nodiscard]] std::string file() const;
};

class Sprites {
public:
    // The sprite of that name, read on first use and kept until the content root changes.
    // Never fails: an unknown or unsafe name answers a sprite with found == false (logged once;
    // the empty name, meaning no sprite, silently).
    [[nodiscard]] static const Sprite& Find(std::string_view name);
};

}  // namespace engine
