/*
 * Builds a tappable image behind a popup and returns its fade as one part of the popup's opening.
 * The image's node is the popup's sibling, not its child, so a handler on onClosed has to remove
 * it. A tap goes back to the popup's Close, which plays this fade backwards along with the other
 * transitions.
 */
#include "game/ui/ui_popup_transition_background.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/audio/audio_manager.h"
#include "game/ui/ui_button_base.h"
#include "game/ui/ui_popup_behaviour.h"

namespace game {
namespace {

// The screen's size in the units of the canvas the node is on.
engine::Vec2 ScreenSizeUnder(engine::Node& parent) {
    // Without a RectTransform or a canvas, the size falls back to the screen's own.
    const auto* rect = parent.GetComponent<engine::RectTransform>();
    if (const engine::Canvas* canvas = rect ? rect->canvas() : nullptr) return canvas->size();
    return {static_cast<float>(engine::Screen::width()),
            static_cast<float>(engine::Screen::height())};
}

}  // namespace

engine::Tween UIPopupTransitionBackground::ConstructTransition(UIPopupBehaviour& popup) {
    engine::Node* parent = popup.node().parent();
    if (!parent) return {};
    _popup = popup;

    engine::Node& bg = world().CreateNode("BG", parent);
    // Taking over the popup's index puts the node just before it: with the popup at 2, the
    // background becomes 2 and the popup 3.
    bg.SetSiblingIndex(popup.node().siblingIndex());
    _objBG = bg;
    // The node is held by reference because it may be gone already when the popup closes.
    popup.onClosed.Add([bgRef = engine::Ref<engine::Node>(bg)] {
        if (engine::Node* shown = bgRef.get()) shown->Destroy();
    });

    auto& rect = engine::RectTransform::Require(bg);
    rect.SetAnchoredPosition({});
    rect.SetSizeDelta(ScreenSizeUnder(*parent) * 2);
    auto& image = bg.AddComponent<engine::Image>();
    image.SetColor(_color);
    // closeOnClick is copied here, so changing the field later does not affect this button.
    bg.AddComponent<engine::Button>().onClick.Add(
        [closeOnClick = _closeOnClick, popupRef = _popup] {
            UIPopupBehaviour* owner = popupRef.get();
            // A covered popup's background (seen around a popup without one) takes no tap.
            if (!closeOnClick || !owner || !owner->allowClose() || !owner->isReacting()) return;
            AudioManager::Play(UIButtonBase::DefaultClickSound(), false);
            owner->Close();
        });
    // From() turns the fade round, so it starts at 0 and ends at the alpha of _color. With
    // openDuration 0.2 and ratio 0.5 it lasts 0.1 s.
    return engine::Tweens::Fade(image, 0, popup.openDuration() * _durationRatio)
        .From()
        .SetEase(engine::Ease::Linear);
}

void UIPopupTransitionBackground::ReadFields(UIPopupTransitionBackground& self,
                                             const engine::FieldReader& in) {
    in("closeOnClick", self._closeOnClick);
    in("color", self._color);
    // A ratio of at most 1 keeps the fade within openDuration, the length the popup uses to work
    // out its closing speed.
    if (in("durationRatio", self._durationRatio) &&
        (self._durationRatio < 0.1f || self._durationRatio > 1))
        in.Fail("durationRatio", "durationRatio must be between 0.1 and 1");
}

REGISTER_COMPONENT(UIPopupTransitionBackground, &UIPopupTransitionBackground::ReadFields);

}  // namespace game
