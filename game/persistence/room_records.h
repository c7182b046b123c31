#pragma once
// The records the room block keeps: one per room item, the drawing board's strokes and the
// barber chairs.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/persistence/unknown_fields.h"

namespace game {

namespace internal {
struct FieldAccess;
}  // namespace internal

// An item's saved flags. The live item and its save record share one of these.
struct DataStatus {
    bool isOn = false;
    bool isEated = false;
    bool isRipe = false;
    bool isWear = false;
    bool onBin = false;
    UnknownFields unknownFields;

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("isOn", self.isOn);
        visit("isEated", self.isEated);
        visit("isRipe", self.isRipe);
        visit("isWear", self.isWear);
        visit("onBin", self.onBin);
    }
};

// One room item, under its save key: every field empty or zero until the room saves it.
struct ItemData {
    engine::Vec3 position;
    engine::Vec3 rotation;  // Euler angles
    engine::Vec3 scale;
    std::shared_ptr<DataStatus> dataStatus;  // the live item's own flags once saved
    std::string itemContain;                 // key of the containing item, or empty
    std::string itemOnOff;                   // key of the item that switches this one, or empty
    std::string costume;                     // garments: the costume's name
    engine::Color costumeColor{0, 0, 0, 0};  // garments: the colour
    std::vector<std::string> itemPutOns;     // keys of the items resting on or in this one
    UnknownFields unknownFields;

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("position", self.position);
        visit("rotation", self.rotation);
        visit("scale", self.scale);
        visit("dataStatus", self.dataStatus);
        visit("itemContain", self.itemContain);
        visit("itemOnOff", self.itemOnOff);
        visit("costume", self.costume);
        visit("costumeColor", self.costumeColor);
        visit("itemPutOns", self.itemPutOns);
    }
};

// One stroke of the drawing board.
struct BoardData {
    engine::Color color{0, 0, 0, 0};
    float width = 0;
    std::vector<engine::Vec3> posLines;  // the stroke's points in drawing order
    UnknownFields unknownFields;

    bool operator==(const BoardData&) const = default;

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("color", self.color);
        visit("width", self.width);
        visit("posLines", self.posLines);
    }
};

// One barber chair.
struct BaBerData {
    int indexCharacter = -1;  // the seated character; -1 for none
    int lastHairStyle = 0;
    UnknownFields unknownFields;

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("indexCharacter", self.indexCharacter);
        visit("lastHairStyle", self.lastHairStyle);
    }
};

}  // namespace game
