#pragma once
// Press feedback: the element shrinks to its pressed scale while a finger holds it and grows back
// when the finger lifts, slides off or the touch is cancelled; sliding back on shrinks it again.
// It takes no clicks, so the button on the same node still gets them.
//
//   {"type": "UIGraphicScale", "scaleValue": [1, 0.9], "scaleSpeed": 1}
//
// scaleValue is (rest scale, pressed scale); scaleSpeed is scale units per second, so the
// defaults take 0.1 s. Real time: it works while the game is paused.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handlers.h"
#include "game/framework/mono_cached.h"

namespace engine {
class FieldReader;
class Node;
}  // namespace engine

namespace game {

class UIGraphicScale final : public MonoCached,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler,
                             public engine::PointerEnterHandler,
                             public engine::PointerExitHandler {
public:
    // Towards the pressed scale, and back to rest, for code.
    void ScaleUp();
    void ScaleDown();

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;

    // Reads "tfTarget", "scaleValue" and "scaleSpeed" (above 0).
    static void ReadFields(UIGraphicScale& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    // Back at rest; the tween is made again on the next press.
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The press tween, made on first need, rewound and paused.
    engine::Tween& tween();

    engine::Ref<engine::Node> _tfTarget;
    engine::Vec2 _scaleValue{1, 0.9f};
    float _scaleSpeed = 1;
    bool _isDown = false;
    engine::Tween _tween;
};

}  // namespace game
