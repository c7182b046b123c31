#pragma once
// Draws a sprite at its node: the picture's pivot on the node's position, turned and scaled with
// the node, tinted by a colour (alpha included), mirrored by flipX / flipY about the pivot.
//
// Mask interaction: VisibleInsideMask shows the sprite only where the sprite masks that affect
// its sorting order cover (their alpha, combined); VisibleOutsideMask only where they do not.
// With no mask affecting it, an inside sprite shows nothing and an outside one all of itself.
//
// Scene fields: "sprite" (an art name, sprite.h), "color", "flipX", "flipY", "sortingOrder",
// "maskInteraction" ("None", "VisibleInsideMask", "VisibleOutsideMask").

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sprite_pose.h"

namespace engine {

struct Sprite;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Renderer {
public:
    // The art name; empty draws nothing.
    [[nodiscard]] const std::string& spriteName() const { return _spriteName; }
    void SetSprite(std::string name) { _spriteName = std::move(name); }
    // The sprite's asset (Sprites::Find); for an empty name, a sprite not found.
    [[nodiscard]] const Sprite& sprite() const;

    [[nodiscard]] Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    [[nodiscard]] bool flipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    [[nodiscard]] bool flipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    [[nodiscard]] SpriteMaskInteraction maskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { _maskInteraction = interaction; }

    // Where the sprite lands in the world this frame.
    [[nodiscard]] SpritePose pose() const;
    // None without a sprite name.
    [[nodiscard]] std::optional<Rect> worldBounds() const override;

private:
    std::string _spriteName;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace engine
