#pragma once
// The world skeleton view as room items see it (ItemSkeleton): characters, pets, garments and
// animated toys draw through this one, so the drop and the controller can play their animations
// and set their drawing order without knowing the skeletal runtime.
//
//   {"type": "ItemSkeletonAnimation", "rig": "character/human", "animation": "idle",
//    "sortingOrder": 0}
//
// Scene fields: those of engine::SkeletonAnimation.

#include <string_view>

#include "engine/skeleton/skeleton_animation.h"
#include "game/rooms/item_skeleton.h"

namespace game {

class ItemSkeletonAnimation final : public engine::SkeletonAnimation, public ItemSkeleton {
public:
    // Plays the animation on the track; an animation the rig lacks leaves the track as it was.
    void SetAnimation(int track, std::string_view animation, bool loop) override;
    void SetSortingOrder(int order) override { Renderer::SetSortingOrder(order); }
};

}  // namespace game
