#pragma once
// The look of a pet: composed once, on its first frame, from its base skins and, when asked, the
// costume catalogue's base outfit; the body slots take the worn Skin costume's colour. Pets are
// not dressed, recoloured or resized afterwards.
//
// Designer fields: "skinBase", "skinBases", "bodySlots", "equipCostumeBaseAtStart".

#include <string>
#include <vector>

#include "game/characters/outfit.h"
#include "game/framework/mono_cached.h"

namespace engine {
class SkeletonView;
}

namespace game {

class AnimalSkin : public MonoCached {
public:
    [[nodiscard]] const Outfit& costumeDict() const { return _costumeDict; }
    // Builds and puts on the combined skin.
    void UpdateCombinedSkin();

    void SetSkinBase(std::string skin) { _skinBase = std::move(skin); }
    void SetSkinBases(std::vector<std::string> skins) { _skinBases = std::move(skins); }
    void SetBodySlots(std::vector<std::string> slots) { _bodySlots = std::move(slots); }
    void SetEquipCostumeBaseAtStart(bool equip) { _equipCostumeBaseAtStart = equip; }

protected:
    void Start() override;

private:
    friend struct AnimalSkinFields;

    [[nodiscard]] engine::SkeletonView* view() const;

    std::string _skinBase;
    std::vector<std::string> _skinBases;
    std::vector<std::string> _bodySlots;
    bool _equipCostumeBaseAtStart = false;
    Outfit _costumeDict;
};

}  // namespace game
