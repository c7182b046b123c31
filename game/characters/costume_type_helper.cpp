/*
 * Registers the text names of the costume, character kind, body size and tab enums, and turns
 * values back into names from those same tables. A name is therefore spelled in one place for both
 * designer data and tab keys. IsNone stands apart from the tables and decides by a fixed list of
 * types.
 */
#include "game/characters/costume_type_helper.h"

#include <cstdint>

#include "engine/scene/enum_names.h"
#include "game/characters/body_size.h"
#include "game/persistence/skin_type.h"

namespace game {

REGISTER_ENUM(CostumeType, {"Unset", CostumeType::Unset}, {"BodySize", CostumeType::BodySize},
              {"Skin", CostumeType::Skin}, {"Hair", CostumeType::Hair}, {"Eye", CostumeType::Eye},
              {"Eyebrow", CostumeType::Eyebrow}, {"Mouth", CostumeType::Mouth},
              {"FaceDecor", CostumeType::FaceDecor}, {"Shirt", CostumeType::Shirt},
              {"Coat", CostumeType::Coat}, {"Pant", CostumeType::Pant},
              {"Shoes", CostumeType::Shoes}, {"Glasses", CostumeType::Glasses},
              {"Bag", CostumeType::Bag}, {"Dress", CostumeType::Dress}, {"Hat", CostumeType::Hat},
              {"Tie", CostumeType::Tie}, {"Cloak", CostumeType::Cloak}, {"Mask", CostumeType::Mask},
              {"Wing", CostumeType::Wing});
// CostumeManager derives its fixed outfit fields from these names, "Teacher" giving
// "teacherCostumes", so renaming an entry also renames the field that designer data must use.
REGISTER_ENUM(SkinType, {"Avatar", SkinType::Avatar}, {"Mother", SkinType::Mother},
              {"Father", SkinType::Father}, {"ClothesStaff", SkinType::ClothesStaff},
              {"Baber1", SkinType::Baber1}, {"Baber2", SkinType::Baber2},
              {"Baber3", SkinType::Baber3}, {"Guest1", SkinType::Guest1},
              {"Guest2", SkinType::Guest2}, {"Teacher", SkinType::Teacher},
              {"Student1", SkinType::Student1}, {"Student2", SkinType::Student2},
              {"Cream1", SkinType::Cream1}, {"Cream2", SkinType::Cream2},
              {"Cream3", SkinType::Cream3}, {"Hotdog1", SkinType::Hotdog1},
              {"Hotdog2", SkinType::Hotdog2}, {"Hotdog3", SkinType::Hotdog3},
              {"Tech1", SkinType::Tech1}, {"Tech2", SkinType::Tech2}, {"Tech3", SkinType::Tech3},
              {"Market1", SkinType::Market1}, {"Market2", SkinType::Market2},
              {"Market3", SkinType::Market3}, {"Market4", SkinType::Market4},
              {"Market5", SkinType::Market5});
REGISTER_ENUM(BodySize, {"Small", BodySize::Small}, {"Medium", BodySize::Medium},
              {"Large", BodySize::Large});
// Some tab names differ from the costume type's: "Glass" here, "Glasses" there. A key from one
// table need not exist in the other.
REGISTER_ENUM(AdsTab, {"None", AdsTab::None}, {"Glass", AdsTab::Glass}, {"Hat", AdsTab::Hat},
              {"Tie", AdsTab::Tie}, {"Bag", AdsTab::Bag}, {"Wing", AdsTab::Wing});

namespace {

// Scans the table and compares values as int64_t; a value without an entry falls through to an
// empty view.
template <class E>
std::string_view NameIn(E value) {
    for (const engine::EnumTable::Entry& entry : engine::EnumNames<E>().entries())
        if (entry.value == static_cast<int64_t>(value)) return entry.name;
    return {};
}

}  // namespace

bool CostumeTypeHelper::IsNone(CostumeType type) {
    switch (type) {
        case CostumeType::BodySize:
        case CostumeType::Skin:
        case CostumeType::Hair:
        case CostumeType::Eye:
        case CostumeType::Eyebrow:
        case CostumeType::Mouth:
        case CostumeType::Shirt:
        case CostumeType::Pant:
        case CostumeType::Glasses:
        case CostumeType::Bag:
        case CostumeType::Dress:
        case CostumeType::Hat:
            return false;
        // Covers Unset, FaceDecor, Coat, Shoes, Tie, Cloak, Mask and Wing, besides numbers that
        // are no type. A type added to the enum also answers true until it is listed above.
        default:
            return true;
    }
}

std::string_view CostumeTypeHelper::Name(CostumeType type) {
    return NameIn(type);
}

std::string_view AdsTabName(AdsTab tab) {
    return NameIn(tab);
}

}  // namespace game
