#pragma once
// A part of a screen that fades in and out as a whole through its canvas group, and is inactive
// while hidden. Showing a half-faded group takes half the fade-in time.
//
//   {"type": "UIGroup", "fadeInDuration": 0.3, "fadeInEase": "OutSine", "fadeOutDuration": 0.2}

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/framework/mono_cached.h"

namespace engine {
class CanvasGroup;
class FieldReader;
}  // namespace engine

namespace game {

class UIGroup final : public MonoCached {
public:
    // Activates the node and fades in; it takes taps at once.
    void Show();
    // Stops taking taps and fades out, then deactivates the node (at once when immediately).
    // Does nothing to a group that is not shown.
    void Hide(bool immediately);

    [[nodiscard]] engine::CanvasGroup& canvasGroup();

    engine::Signal<> eventShow;
    engine::Signal<> eventHide;

    // Reads "fadeInDuration", "fadeInEase", "fadeOutDuration" and "fadeOutEase".
    static void ReadFields(UIGroup& self, const engine::FieldReader& in);

protected:
    void OnDestroy() override;

private:
    float _fadeInDuration = 0.3f;
    engine::Ease _fadeInEase = engine::Ease::OutSine;
    float _fadeOutDuration = 0.2f;
    engine::Ease _fadeOutEase = engine::Ease::Linear;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Tween _tween;
};

}  // namespace game
