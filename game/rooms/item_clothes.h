#pragma once
// A garment lying in a room (type Clothes): shown open (a skeletal view of the costume, with the
// collider a finger presses) or folded (a small sprite), hung on a hanger, dressed on a character
// by a drop, and locked behind a rewarded advertisement until its costume is unlocked.
//
//   {"type": "ItemClothes", "itemType": "Clothes", "move": true, "size": 1, "fall": true,
//    "open": "@Open", "folded": "@Folded", "costume": "shirt/avatar_3",
//    "adsObject": "@Badge", "garmentTemplate": "characters/garment"}
//
// "costume" names a costume of the catalogue's full list by its skin name. The colour it was
// worn in tints it when its costume takes colours.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/rooms/item.h"
#include "game/rooms/room_garment.h"

namespace engine {
class FieldReader;
class Node;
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
    engine::Ref<engine::Node> adsObject;
    bool isItemNotFolded = false;
    bool isSuitTechGarment = false;
    // What garments like this one are made from: a character changing into a dress drops its
    // pants as a second one.
    engine::Template garmentTemplate;

    // The costume it is, and the pieces a tech suit puts on (found in the catalogue by the skin
    // names of "costume" and "costumeTechs" on the first frame).
    engine::Ref<Costume> costume;
    std::vector<engine::Ref<Costume>> costumeTechs;

    // The hanger it hangs on, or nullptr.
    [[nodiscard]] ItemHanger* itemHanger() const;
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
    // Finds the designer's costumes in the catalogue.
    void ResolveCostumes();
    // Folds (or drops, on a first visit) and shows its lock.
    void Settle();

    std::string _costumeSkin;
    std::vector<std::string> _costumeTechSkins;

    engine::Color _color = engine::Color::White();
    engine::Ref<ItemHanger> _itemHanger;
    engine::Tween _twSettle;
};

void ReadItemClothesFields(ItemClothes& self, const engine::FieldReader& in);

}  // namespace game
