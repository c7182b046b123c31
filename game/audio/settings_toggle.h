#pragma once
// A button of the settings screen that switches the sound, the music or the vibration setting
// in the stored settings (DataSettings); boot forwards the change to the audio manager or the
// haptics at once. It shows the on or the off background and, while off, a slash:
//
//   {"type": "SettingsToggle", "toggleType": "Music", "imgBg": "@Bg/RawImage",
//    "objSlash": "@Slash", "txrBgOn": "ui/settings/on", "txrBgOff": "ui/settings/off"}
//
// Its click comes from the button set as "button", else the first one on its node or below.

#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/audio/settings_toggle_type.h"
#include "game/framework/mono_cached.h"

namespace engine {
class Button;
class FieldReader;
class Node;
class RawImage;
}  // namespace engine

namespace game {

class SettingsToggle final : public MonoCached {
public:
    // The setting is on: a volume above 0, or vibration on.
    [[nodiscard]] bool isOn() const;
    // Stores the setting: a volume of 1 or 0, or the vibration flag.
    void SetIsOn(bool on);

    // The scene-file loader of the designer fields: "button", "imgBg", "objSlash", "txrBgOn",
    // "txrBgOff" and "toggleType" (the component's "type" key names the component itself).
    static void ReadFields(SettingsToggle& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Button_OnClick();
    void UpdateUI();

    // Designer fields.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::RawImage> _imgBg;
    engine::Ref<engine::Node> _objSlash;
    std::string _txrBgOn;
    std::string _txrBgOff;
    SettingsToggleType _type = SettingsToggleType::Sound;

    engine::SignalToken _clickToken = 0;
};

}  // namespace game
