#pragma once
// What drops ask of a garment lying in a room. ItemClothes derives from Item and from this.

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

class Costume;
class Item;

class RoomGarment {
public:
    // Shows the folded view (true) or the open one.
    virtual void Fold(bool isFold) = 0;
    // Hangs on the hanger item, which takes it; a garment hanging there before falls off.
    virtual void Hanger(Item& rail) = 0;
    // Becomes this costume, keeping the colour it was worn in.
    virtual void ChangeCostume(const engine::Ref<Costume>& costume, engine::Color color) = 0;

protected:
    RoomGarment() = default;
    RoomGarment(const RoomGarment&) = delete;  // part of a component
    RoomGarment& operator=(const RoomGarment&) = delete;
    virtual ~RoomGarment() = default;
};

}  // namespace game
