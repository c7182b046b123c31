#pragma once
// Every costume type in ascending order (loops over all types walk this array), the member names
// that key the costume tabs, and which types the dress-up screen lets a character wear nothing of.

#include <array>
#include <string_view>

#include "game/characters/ads_tab.h"
#include "game/persistence/costume_type.h"

namespace game {

class CostumeTypeHelper {
public:
    static constexpr std::array<CostumeType, 20> types{
        CostumeType::Unset,   CostumeType::BodySize, CostumeType::Skin,  CostumeType::Hair,
        CostumeType::Eye,     CostumeType::Eyebrow,  CostumeType::Mouth, CostumeType::FaceDecor,
        CostumeType::Shirt,   CostumeType::Coat,     CostumeType::Pant,  CostumeType::Shoes,
        CostumeType::Glasses, CostumeType::Bag,      CostumeType::Dress, CostumeType::Hat,
        CostumeType::Tie,     CostumeType::Cloak,    CostumeType::Mask,  CostumeType::Wing,
    };

    // Whether the dress-up screen offers a "wear nothing" button for the type (also for a number
    // that is no type).
    [[nodiscard]] static bool IsNone(CostumeType type);
    // The member name ("Eyebrow"), the type's tab key; empty for a number that is no type.
    [[nodiscard]] static std::string_view Name(CostumeType type);
};

// The member name ("Glass"), the vertical tab's key; empty for a number that is no tab.
[[nodiscard]] std::string_view AdsTabName(AdsTab tab);

}  // namespace game
