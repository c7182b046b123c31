/*
 * Awake finds the button and subscribes HandleClick to it; a click then plays a sound and calls
 * the virtual Button_OnClick, and OnDestroy removes the subscription.
 */
#include "game/ui/ui_button_base.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/button.h"
#include "game/audio/audio_manager.h"

namespace game {

engine::Button* UIButtonBase::button() const {
    // A search that finds nothing is not remembered, so the next call searches again.
    if (!_button) _button = node().GetComponentInChildren<engine::Button>(true);
    return _button.get();
}

const AudioConfig& UIButtonBase::DefaultClickSound() {
    // Loaded on the first click, so a build without its sound folder only logs then.
    static const AudioConfig s_click(engine::AudioClip::Load("click"));
    return s_click;
}

void UIButtonBase::Awake() {
    engine::Button* clicked = button();
    if (!clicked) return;
    // Kept apart from _button, which button() may look up afresh, so the token is removed from the
    // button that issued it.
    _subscribed = clicked;
    _clickToken = clicked->onClick.Add([this] { HandleClick(); });
}

void UIButtonBase::OnDestroy() {
    if (engine::Button* clicked = _subscribed.get()) clicked->onClick.Remove(_clickToken);
}

void UIButtonBase::HandleClick() {
    AudioManager::Play(_clickSound ? *_clickSound : DefaultClickSound(), false);
    Button_OnClick();
}

void UIButtonBase::ReadFields(UIButtonBase& self, const engine::FieldReader& in) {
    in("button", self._button);
    AudioConfig sound;
    // Set only when the field is present: an empty sound stays silent, while an absent one falls
    // back to the default.
    if (in("clickSound", sound)) self._clickSound = sound;
}

REGISTER_COMPONENT(UIButtonBase, &UIButtonBase::ReadFields);

}  // namespace game
