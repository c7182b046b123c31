#pragma once
// A sprite whose alpha marks a region of the screen for sprite renderers that interact with masks
// (SpriteRenderer::maskInteraction). The mask itself is never seen.
//
// By default a mask affects every masked renderer; with a sorting range it affects only those
// whose sorting order lies in [backSortingOrder, frontSortingOrder]. Where several masks affect a
// renderer, their regions add up. A mask sits on its node like a sprite renderer's sprite (pivot,
// rotation, scale).
//
// Scene fields: "sprite" (an art name), "sortingRange": [back, front].

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite_pose.h"

namespace engine {

class SpriteMask final : public Component {
public:
    struct SortingRange {
        int back = 0;
        int front = 0;
    };

    [[nodiscard]] const std::string& spriteName() const { return _spriteName; }
    void SetSprite(std::string name) { _spriteName = std::move(name); }

    // The renderers it affects by sorting order: none set means all of them.
    [[nodiscard]] const std::optional<SortingRange>& sortingRange() const { return _range; }
    // back <= front; a reversed range is put in order.
    void SetSortingRange(int back, int front);
    void ClearSortingRange() { _range.reset(); }
    [[nodiscard]] bool Affects(int sortingOrder) const;

    // Where its sprite lands in the world this frame.
    [[nodiscard]] SpritePose pose() const;
    // None without a sprite name.
    [[nodiscard]] std::optional<Rect> worldBounds() const;

private:
    std::string _spriteName;
    std::optional<SortingRange> _range;
};

}  // namespace engine
