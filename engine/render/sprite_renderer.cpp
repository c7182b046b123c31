/*
 * Poses and bounds are worked out from the current name, flips and transform on each call, while
 * static registrations let scene files fill those fields through the setters.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite.h"
#include "engine/scene/component_registry.h"

namespace engine {

const Sprite& SpriteRenderer::sprite() const {
    return Sprites::Find(_spriteName);
}

// The flips combine with the node's own mirroring, so flipX on a node with a negative x scale
// draws the picture unmirrored.
SpritePose SpriteRenderer::pose() const {
    return SpritePose::Of(sprite(), transform(), _flipX, _flipY);
}

std::optional<Rect> SpriteRenderer::worldBounds() const {
    if (_spriteName.empty()) return std::nullopt;
    return pose().Bounds();
}

// Scene files spell these strings exactly, so renaming one breaks the files that use it.
REGISTER_ENUM(SpriteMaskInteraction, {"None", SpriteMaskInteraction::None},
              {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
              {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask});

REGISTER_COMPONENT(SpriteRenderer, [](SpriteRenderer& self, const FieldReader& in) {
    ReadRendererFields(in, self);
    in("sprite", [&self](std::string name) { self.SetSprite(std::move(name)); });
    in("color", [&self](Color color) { self.SetColor(color); });
    in("flipX", [&self](bool flip) { self.SetFlipX(flip); });
    in("flipY", [&self](bool flip) { self.SetFlipY(flip); });
    in("maskInteraction",
       [&self](SpriteMaskInteraction interaction) { self.SetMaskInteraction(interaction); });
});

}  // namespace engine
