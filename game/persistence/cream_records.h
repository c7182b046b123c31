/*
 * Defines plain value records that carry the shop's loose objects and trays to and from saved
 * data. Each record lists its saved members once, in a private Fields template that
 * internal::FieldAccess reaches as a friend. Since Self is a template parameter, the one list
 * works on const and non-const records alike. Positions and container keys describe where an
 * object was, while the enums describe which variant it is.
 */
#pragma once
// What the ice-cream shop leaves lying about between visits: loose scoops, popsicles, cakes, and
// the state of its trays.

#include <string>

#include "engine/core/math.h"
#include "game/framework/fruit_type.h"
#include "game/persistence/unknown_fields.h"

namespace game {

namespace internal {
// Declared ahead because a friend declaration with a qualified name needs the struct to be known
// already.
struct FieldAccess;
}  // namespace internal

// Stored as numbers: never renumber.
enum class CreamType : int { Frog = 0, Rabbit = 1, Bear = 2 };
enum class StickType : int { Stick1 = 0, Stick2 = 1, Stick3 = 2 };
enum class CakeType : int { Circle = 0, Square = 1, Triangle = 2 };

// A loose scoop.
struct CreamDropData {
    engine::Vec3 position;
    std::string strItemContain;  // save key of the container, or empty
    FruitType fruitType = FruitType::None;
    // Not passed to the visitor in Fields, as it is no named member of the record.
    UnknownFields unknownFields;

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        // The quoted names are the saved keys; renaming one leaves values stored under the old key
        // unmatched.
        visit("position", self.position);
        visit("strItemContain", self.strItemContain);
        visit("fruitType", self.fruitType);
    }
};

// A popsicle.
struct CreamStickData {
    engine::Vec3 position;
    std::string strItemContain;
    FruitType fruitType = FruitType::None;
    CreamType creamType = CreamType::Frog;
    StickType stickType = StickType::Stick1;
    UnknownFields unknownFields;

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("position", self.position);
        visit("strItemContain", self.strItemContain);
        visit("fruitType", self.fruitType);
        visit("creamType", self.creamType);
        // A member added to the struct is carried by Fields only once it has a visit line here
        // too.
        visit("stickType", self.stickType);
    }
};

// A cake.
struct CreamCakeData {
    engine::Vec3 position;
    std::string strItemContain;
    CakeType cakeType = CakeType::Circle;
    UnknownFields unknownFields;

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("position", self.position);
        visit("strItemContain", self.strItemContain);
        visit("cakeType", self.cakeType);
    }
};

// One ice-cream tray.
struct TrayCreamData {
    int capacity = 0;
    bool isCreamOrigin = false;
    FruitType fruitType = FruitType::None;
    UnknownFields unknownFields;

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("capacity", self.capacity);
        visit("isCreamOrigin", self.isCreamOrigin);
        visit("fruitType", self.fruitType);
    }
};

}  // namespace game
