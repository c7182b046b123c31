/*
 * Joins the engine's skeleton view to the ItemSkeleton interface: calls made through the interface
 * are passed to the engine base, and loading runs the engine's two field readers before setting
 * colour and mask.
 */
#include "game/rooms/item_skeleton_animation.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"

namespace game {

void ItemSkeletonAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
    // The qualified name reaches the base version; an unqualified call would find this override
    // again and recurse without end.
    SkeletonView::SetAnimation(track, animation, loop);
}

REGISTER_COMPONENT(ItemSkeletonAnimation,
                   [](ItemSkeletonAnimation& self, const engine::FieldReader& in) {
                       engine::ReadRendererFields(in, self);
                       engine::ReadSkeletonViewFields(in, self);
                       in("color", [&self](engine::Color color) { self.SetColor(color); });
                       in("maskInteraction", [&self](engine::SpriteMaskInteraction interaction) {
                           self.SetMaskInteraction(interaction);
                       });
                   });

}  // namespace game
