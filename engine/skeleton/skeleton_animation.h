#pragma once
// A skeleton drawn in the world: a renderer whose node places the rig (one rig unit is one world
// unit), drawing each slot's attachment as a sprite in slot order, back to front, all at the
// renderer's sorting order and the node's depth. Each attachment is placed by its bone and
// tinted by its slot's colour times the view's colour.
//
// Every frame (Update) the animations advance by the frame's game time and pose the skeleton.
//
// Mask interaction works as for sprite renderers (sprite_renderer.h), for every attachment.
//
// Scene fields: those of SkeletonView ("rig", "skin", "animation", "loop", "timeScale"), and
// "color", "sortingOrder", "maskInteraction".

#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_part.h"
#include "engine/skeleton/skeleton_view.h"

namespace engine {

class SkeletonAnimation : public Renderer, public SkeletonView {
public:
    // Tints every attachment (alpha included), over the slots' own colours.
    [[nodiscard]] Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    [[nodiscard]] SpriteMaskInteraction maskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { _maskInteraction = interaction; }

    // Appends the attachments as they land in the world this frame, in draw order.
    void CollectParts(std::vector<SkeletonPart>& out) const;
    // Around every attachment; none when nothing shows.
    [[nodiscard]] std::optional<Rect> worldBounds() const override;

protected:
    void Update() override;

private:
    Color _color = Color::White();
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace engine
