#pragma once
// What items ask of the skeletal animation view in their subtree: an animation on a track and
// the order it draws at. The engine has no skeletal runtime yet; its view (a renderer, or an
// adapter beside it) implements this, and items find it in their subtree by casting.

#include <string_view>

namespace game {

class ItemSkeleton {
public:
    // Plays the named animation on the track, replacing what played there.
    virtual void SetAnimation(int track, std::string_view animation, bool loop) = 0;
    virtual void SetSortingOrder(int order) = 0;

protected:
    ItemSkeleton() = default;
    ItemSkeleton(const ItemSkeleton&) = delete;  // part of a component
    ItemSkeleton& operator=(const ItemSkeleton&) = delete;
    virtual ~ItemSkeleton() = default;
};

}  // namespace game
