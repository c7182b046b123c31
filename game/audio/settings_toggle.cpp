/*
 * Flips one of three stored settings from a button and shows its state. Awake finds the button and
 * connects the click, Start draws the first state, and a click stores the opposite value through
 * SetIsOn and then redraws. The component keeps no on/off copy of its own: isOn reads DataSettings
 * at the time of the call, so UpdateUI has to come after the write.
 */
#include "game/audio/settings_toggle.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "game/persistence/data_settings.h"

namespace game {

bool SettingsToggle::isOn() const {
    switch (_type) {
        case SettingsToggleType::Sound:
            return DataSettings::soundVolume().value() > 0;
        case SettingsToggleType::Music:
            return DataSettings::musicVolume().value() > 0;
        case SettingsToggleType::Vibration:
            return DataSettings::vibration().value();
    }
    return false;
}

void SettingsToggle::SetIsOn(bool on) {
    switch (_type) {
        case SettingsToggleType::Sound:
            // The earlier level is not remembered: a stored volume of 0.3 counts as on, one click
            // makes it 0 and the next makes it 1.
            DataSettings::soundVolume().SetValue(on ? 1.0f : 0.0f);
            break;
        case SettingsToggleType::Music:
            DataSettings::musicVolume().SetValue(on ? 1.0f : 0.0f);
            break;
        case SettingsToggleType::Vibration:
            DataSettings::vibration().SetValue(on);
            break;
    }
}

void SettingsToggle::Awake() {
    if (!_button) _button = node().GetComponentInChildren<engine::Button>();
    if (_button) _clickToken = _button->onClick.Add([this] { Button_OnClick(); });
}

void SettingsToggle::Start() {
    UpdateUI();
}

void SettingsToggle::OnDestroy() {
    // The handler captures this, so it must leave the button's signal before the component is
    // gone; the token from Awake tells which handler to remove.
    if (_button) _button->onClick.Remove(_clickToken);
}

void SettingsToggle::Button_OnClick() {
    SetIsOn(!isOn());
    UpdateUI();
}

void SettingsToggle::UpdateUI() {
    const bool on = isOn();
    if (_imgBg) _imgBg->SetTexture(on ? _txrBgOn : _txrBgOff);
    if (_objSlash) _objSlash->SetActive(!on);
}

void SettingsToggle::ReadFields(SettingsToggle& self, const engine::FieldReader& in) {
    in("button", self._button);
    in("imgBg", self._imgBg);
    in("objSlash", self._objSlash);
    in("txrBgOn", self._txrBgOn);
    in("txrBgOff", self._txrBgOff);
    in("toggleType", self._type);
}

REGISTER_COMPONENT(SettingsToggle, &SettingsToggle::ReadFields);

}  // namespace game
