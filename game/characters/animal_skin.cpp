/*
 * Dresses a pet's skeleton view from its base skins and an outfit. Start fills the outfit from the
 * catalogue's base costumes when asked, then UpdateCombinedSkin hands skins and outfit to
 * WearCombinedSkin and tints the body slots.
 */
#include "game/characters/animal_skin.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton_view.h"
#include "game/characters/costume.h"
#include "game/characters/costume_manager.h"
#include "game/characters/skin_cache.h"
#include "game/characters/skin_composition.h"

namespace game {

struct AnimalSkinFields {
    static void Read(AnimalSkin& self, const engine::FieldReader& in) {
        in("skinBase", self._skinBase);
        in("skinBases", self._skinBases);
        in("bodySlots", self._bodySlots);
        in("equipCostumeBaseAtStart", self._equipCostumeBaseAtStart);
    }
};

REGISTER_COMPONENT(AnimalSkin, &AnimalSkinFields::Read);

namespace {

// The pets' rigs are not the humans': their own cache.
SkinCache& PetSkins() {
    // One cache shared by all AnimalSkin components, built on first use.
    static SkinCache cache;
    return cache;
}

}  // namespace

engine::SkeletonView* AnimalSkin::view() const {
    return AsSkeletonView(FindSkeletonViewComponent(node()));
}

void AnimalSkin::Start() {
    if (_equipCostumeBaseAtStart) {
        // Clearing first means the outfit holds nothing but base costumes afterwards; empty
        // catalogue entries are passed over.
        _costumeDict.Clear();
        for (const engine::Ref<Costume>& costume : CostumeManager::baseCostume())
            if (Costume* worn = costume.get()) _costumeDict.Put(*worn);
    }
    UpdateCombinedSkin();
}

void AnimalSkin::UpdateCombinedSkin() {
    engine::SkeletonView* skeletal = view();
    // Without a view or its rig there is nothing to dress. The outfit stays filled, so a later
    // call can still put it on.
    if (!skeletal || !skeletal->hasRig()) return;
    WearCombinedSkin(*skeletal, PetSkins(), _skinBase, _skinBases, _costumeDict);
    const Costume* skinTone = _costumeDict.Get(CostumeType::Skin);
    // White leaves the slots' own colours unchanged when no Skin costume is worn.
    const engine::Color body = skinTone ? skinTone->color() : engine::Color::White();
    // Names that the rig does not have are passed over.
    for (const std::string& name : _bodySlots)
        if (engine::Slot* slot = skeletal->skeleton().FindSlot(name)) slot->SetColor(body);
}

}  // namespace game
