#pragma once
// The base of the game's buttons: finds its button (the one set as "button", else the first on
// its node or below, hidden ones included), plays the click sound and calls Button_OnClick on
// every click. The engine button raises clicks only while it is interactable (itself, its node
// and every canvas group above it), so a covered popup's buttons stay silent and do nothing.
//
//   class UIButtonBack : public UIButtonBase {
//   protected:
//       void Button_OnClick() override;   // the click sound has already played
//   };
//
//   {"type": "UIButtonBase", "clickSound": {"clip": "tap"}}   // a button that only sounds
//
// "clickSound" is the sound of a click, the "click" clip when not set; an empty one ({}) is
// silent, for buttons whose own behaviour plays a sound.

#include <optional>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/audio/audio_config.h"
#include "game/framework/mono_cached.h"

namespace engine {
class Button;
class FieldReader;
}  // namespace engine

namespace game {

class UIButtonBase : public MonoCached {
public:
    // The button clicks come from; nullptr when there is none.
    [[nodiscard]] engine::Button* button() const;

    // The sound a click plays when the designer sets none.
    [[nodiscard]] static const AudioConfig& DefaultClickSound();

    // Reads "button" and "clickSound"; subclasses' loaders call it first.
    static void ReadFields(UIButtonBase& self, const engine::FieldReader& in);

protected:
    // Subscribes to the button's click. Subclasses that override it call it first.
    void Awake() override;
    void OnDestroy() override;
    // What a click does; empty here.
    virtual void Button_OnClick() {}

private:
    void HandleClick();

    mutable engine::Ref<engine::Button> _button;
    std::optional<AudioConfig> _clickSound;
    engine::Ref<engine::Button> _subscribed;
    engine::SignalToken _clickToken = 0;
};

}  // namespace game
