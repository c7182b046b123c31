#pragma once
// A garment lying in a room (type Clothes): shown open (a skeletal view of the costume, with the
// collider a finger presses) or folded (a small sprite), hung on a hanger, dressed on a character
// by a drop, and locked behind a rewarded advertisement until its costume is unlocked.
//
//   {"type": "ItemClothes", "itemType": "Clothes", "move": true, "size": 1, "fall": true,
//    "open": "@Open", "folded": "@Folded", "costume": "shirt/shirt_3",
//    "itemSlots": ["shirt"], "adsObject": "@Badge"}
//
// "costume" names a costume of the catalogue's full list by its skin name.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/rooms/item.h"
#include "game/rooms/room_garment.h"

namespace engine {
class FieldReader;
class Node;
class Slot;
}  // namespace engine

namespace game {

class Costume;
class ItemHanger;

class ItemClothes final : public Item, public RoomGarment {
public:
    // Seconds after its first frame before it settles (folds, or drops on a first visit).
    static constexpr float kSettleDelay = 2;
    // Below the hanger's hook, and just in front of the hanger.
    static constexpr float kBelowHook = 0.25f;
    static constexpr float kInFrontOfHanger = 0.0001f;
    // A garment pushed off a hanger drops from this far below it.
    static constexpr float kPushedDown = 0.5f;

    // ---- Designer fields ----
    engine::Ref<engine::Node> open;
    engine::Ref<engine::Node> folded;
    engine::Ref<Costume> costume;
    engine::Ref<engine::Node> adsObject;
    bool isItemNotFolded = false;
    bool isSuitTechGarment = false;
    std::vector<engine::Ref<Costume>> costumeTechs;

    [[nodiscard]] ItemHanger* itemHanger() const { return _itemHanger.get(); }
    // Shows the lock badge exactly while it is locked (a tech suit: while the room's suit lock
    // holds).
    void SetAds(bool isAds);
    // The lock key of its costume: the costume's name without "costume_".
    [[nodiscard]] std::string LockKey() const;

    // ---- RoomGarment ----
    void Fold(bool isFold) override;
    void Hanger(Item& rail) override;
    void ChangeCostume(const engine::Ref<Costume>& costume, engine::Color color) override;
    [[nodiscard]] bool isSuitTech() const override { return isSuitTechGarment; }
    void ShowAds(const std::string& sceneName) override;
    void LeaveHanger() override;
    [[nodiscard]] std::string costumeName() const override;
    [[nodiscard]] engine::Color color() const override { return _color; }
    void RestoreCostume(const std::string& costumeName, engine::Color color) override;

protected:
    // Replaces the item's first-frame step.
    void Start() override;
    void OnDestroy() override;

private:
    friend void ReadItemClothesFields(ItemClothes& self, const engine::FieldReader& in);

    [[nodiscard]] engine::Node* Badge() const;
    void Settle();

    std::vector<std::string> _itemSlots;
    std::vector<engine::Slot*> _slots;
    engine::Color _color = engine::Color::White();
    engine::Ref<ItemHanger> _itemHanger;
    engine::Tween _twSettle;
};

void ReadItemClothesFields(ItemClothes& self, const engine::FieldReader& in);

}  // namespace game
