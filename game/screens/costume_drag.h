#pragma once
// Carries a costume's icon under the finger from the grid to the preview; let go over the
// preview's drop area, the costume is put on and the character saved, like a tap on its button.
//
//   {"type": "CostumeDrag", "canvas": "@./Canvas", "characterPos":
//   "@Panel/Preview/DropArea/RectTransform",
//    "target": "@Drag/Icon/Image"}
//
// One per screen, reached through Instance(); the icon is a node of the template, shown while
// dragging.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/framework/mono_cached.h"

namespace engine {
class Canvas;
class FieldReader;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class Costume;

class CostumeDrag final : public MonoCached {
public:
    static constexpr float kIconScale = 0.5f;

    [[nodiscard]] static CostumeDrag* Instance() { return s_instance.get(); }

    // Starts carrying the costume's icon from a screen point.
    void Begin(Costume& costume, engine::Vec2 screenPoint);
    void MoveTo(engine::Vec2 screenPoint);
    // Lets go at a screen point: over the drop area the costume goes on. Answers whether a drag
    // was running.
    bool Release(engine::Vec2 screenPoint);

    [[nodiscard]] bool isDrag() const { return _isDrag; }
    [[nodiscard]] Costume* costume() const { return _costume.get(); }

    static void ReadFields(CostumeDrag& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CostumeDrag> s_instance;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _characterPos;
    engine::Ref<engine::Image> _target;
    engine::Ref<Costume> _costume;
    bool _isDrag = false;
};

}  // namespace game
