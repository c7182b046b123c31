/*
 * Finds a skeletal view in a node tree and dresses it by merging cached skins into one temporary
 * skin. AsSkeletonView turns the component the search returns into the view that WearCombinedSkin
 * takes. Skins are looked up against the view's own rig, so without a rig the call changes
 * nothing.
 */
#include "game/characters/skin_composition.h"

#include "engine/core/node.h"
#include "engine/skeleton/skeleton_view.h"
#include "game/characters/costume.h"
#include "game/characters/costume_names.h"
#include "game/characters/costume_type_helper.h"
#include "game/characters/skin_cache.h"

namespace game {

engine::Component* FindSkeletonViewComponent(const engine::Node& node) {
    // The search is depth first: a view deep under the first child wins over one directly on the
    // second child.
    for (const auto& component : node.components())
        if (!component->isDestroying() && dynamic_cast<engine::SkeletonView*>(component.get()))
            return component.get();
    for (const engine::Node* child : node.children())
        if (engine::Component* found = FindSkeletonViewComponent(*child)) return found;
    return nullptr;
}

engine::SkeletonView* AsSkeletonView(engine::Component* component) {
    return dynamic_cast<engine::SkeletonView*>(component);
}

void WearCombinedSkin(engine::SkeletonView& view, SkinCache& cache, std::string_view skinBase,
                      const std::vector<std::string>& skinBases, const Outfit& outfit) {
    if (!view.hasRig()) return;
    const engine::SkeletonData& rig = view.skeletonData();
    engine::Skin combined("character-combined");
    const auto add = [&](std::string_view name) {
        // A name the cache cannot find adds nothing, and the remaining skins are still merged.
        if (const engine::Skin* skin = cache.Find(rig, name)) combined.AddSkin(*skin);
    };
    if (!skinBase.empty()) add(skinBase);
    for (const std::string& name : skinBases)
        add(name);
    for (const CostumeType type : CostumeTypeHelper::types) {
        if (type == CostumeType::BodySize || type == CostumeType::Skin) continue;
        const Costume* costume = outfit.Get(type);
        // Validity is tested before the skin name is read, because a type may have no costume to
        // read from.
        if (!CostumeExtensions::IsValid(costume) || IsNoneSkin(costume->skin())) continue;
        add(costume->skin());
    }
    engine::Skeleton& skeleton = view.skeleton();
    skeleton.SetSkin(combined);
    skeleton.SetSlotsToSetupPose();
    view.ApplyPose();
}

}  // namespace game
