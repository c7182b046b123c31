#pragma once
// Base of everything a canvas draws (images, raw images, texts): a colour, and whether the pointer
// hits it (raycastTarget). Only graphics are hit by the UI event system; a hit lands on the
// graphic's node and travels up to the first handler.
//
// Graphics draw in hierarchy order within their canvas: parents before children, earlier
// siblings before later ones, so the later one is in front.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    [[nodiscard]] Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    [[nodiscard]] bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The colour's alpha times the alphas of the canvas groups at and above the node: what
    // drawing uses.
    [[nodiscard]] float effectiveAlpha() const;
    // The node's rect transform (every graphic has one once awake).
    [[nodiscard]] RectTransform& rectTransform() const;
    // The nearest canvas at or above the node, or nullptr.
    [[nodiscard]] Canvas* canvas() const;

protected:
    // Gives the node a rect transform.
    void Awake() override;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
