#pragma once
// A table of overlapping sprites and the order they must draw in, shared by the headless draw
// list test and the SDL test that reads the same order back from a screenshot's pixels.

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace backend_test {

struct PlacedSprite {
    std::string sprite;  // fixture/red, fixture/green or fixture/blue
    int sortingOrder = 0;
    float z = 0;
    float parentZ = 0;  // when not 0, the sprite hangs below a node at this z
};

struct DrawOrderCase {
    const char* what;
    std::vector<PlacedSprite> sprites;  // in hierarchy order
    std::vector<std::string> order;     // back to front
};

inline const std::vector<DrawOrderCase>& DrawOrderCases() {
    static const std::vector<DrawOrderCase> cases = {
        {"a higher sorting order is in front, however far back",
         {{"fixture/red", 1, 5}, {"fixture/green", 0, -5}},
         {"fixture/green", "fixture/red"}},
        {"in one sorting order a smaller z is in front",
         {{"fixture/red", 0, 0}, {"fixture/green", 0, -1}, {"fixture/blue", 0, 1}},
         {"fixture/blue", "fixture/red", "fixture/green"}},
        {"equal order and z keep the hierarchy order, later in front",
         {{"fixture/red", 2, 0}, {"fixture/green", 2, 0}, {"fixture/blue", 2, 0}},
         {"fixture/red", "fixture/green", "fixture/blue"}},
        {"z adds up through parents",
         {{"fixture/red", 0, 1, -2}, {"fixture/green", 0, -1.5f}},
         {"fixture/red", "fixture/green"}},
        {"negative orders draw before zero",
         {{"fixture/red", 0, 100}, {"fixture/blue", -1, -100}},
         {"fixture/blue", "fixture/red"}},
    };
    return cases;
}

// Builds a case's sprites with their pivots at (x, y).
inline void Place(engine::World& world, const DrawOrderCase& c, float x, float y) {
    for (const PlacedSprite& s : c.sprites) {
        engine::Node* parent = nullptr;
        if (s.parentZ != 0) {
            parent = &world.CreateNode("Parent");
            parent->transform().SetLocalPosition({x, y, s.parentZ});
        }
        engine::Node& n = world.CreateNode(s.sprite, parent);
        n.transform().SetPosition({x, y, s.z + s.parentZ});
        auto& r = n.AddComponent<engine::SpriteRenderer>();
        r.SetSprite(s.sprite);
        r.SetSortingOrder(s.sortingOrder);
    }
}

}  // namespace backend_test
