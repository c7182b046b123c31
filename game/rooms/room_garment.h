#pragma once
// What drops and the room controller ask of a garment lying in a room. ItemClothes derives from
// Item and from this.

#include <string>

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

    // ---- Pressed ----
    // The tech suit (its unlock waits on the room's "_suit" lock).
    [[nodiscard]] virtual bool isSuitTech() const = 0;
    // Starts the unlock of a locked garment in that scene (a rewarded advertisement).
    virtual void ShowAds(const std::string& sceneName) = 0;
    // Leaves the hanger it hangs on, when any: neither names the other afterwards.
    virtual void LeaveHanger() = 0;

    // ---- Its room record ----
    // The name of the costume it shows, and the colour it shows it in.
    [[nodiscard]] virtual std::string costumeName() const = 0;
    [[nodiscard]] virtual engine::Color color() const = 0;
    // Becomes the costume of the full costume list with that name, in that colour; an unknown
    // name keeps the costume it has.
    virtual void RestoreCostume(const std::string& costumeName, engine::Color color) = 0;

protected:
    RoomGarment() = default;
    RoomGarment(const RoomGarment&) = delete;  // part of a component
    RoomGarment& operator=(const RoomGarment&) = delete;
    virtual ~RoomGarment() = default;
};

}  // namespace game
