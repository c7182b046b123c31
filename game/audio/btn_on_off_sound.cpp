/*
 * Flips the flagged settings in SoundManager on a click, then shows the result. Start hooks up the
 * button if the node has one and draws the first state either way.
 */
#include "game/audio/btn_on_off_sound.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/button.h"
#include "game/audio/sound_manager.h"

namespace game::VantleCommon {

void BtnOnOffSound::Start() {
    _button = GetComponent<engine::Button>();
    if (_button) _clickToken = _button->onClick.Add([this] { OnClick(); });
    ShowState();
}

void BtnOnOffSound::OnDestroy() {
    // The click callback captures this, so it must not outlast the component.
    if (_button) _button->onClick.Remove(_clickToken);
}

void BtnOnOffSound::OnClick() {
    // Each flagged setting flips on its own: sound on and music off become sound off and music on.
    if (sound) SoundManager::OnSound(!SoundManager::onSound);
    if (music) SoundManager::OnMusic(!SoundManager::onMusic);
    if (vibration) SoundManager::OnVibration(!SoundManager::onVibration);
    ShowState();
}

void BtnOnOffSound::ShowState() {
    // Later flags overwrite earlier ones; with no flag set, bodyOff shows.
    bool on = sound && SoundManager::onSound;
    if (music) on = SoundManager::onMusic;
    if (vibration) on = SoundManager::onVibration;
    if (bodyOn) bodyOn->SetActive(on);
    if (bodyOff) bodyOff->SetActive(!on);
}

void BtnOnOffSound::ReadFields(BtnOnOffSound& self, const engine::FieldReader& in) {
    in("sound", self.sound);
    in("music", self.music);
    in("vibration", self.vibration);
    in("bodyOn", self.bodyOn);
    in("bodyOff", self.bodyOff);
}

REGISTER_COMPONENT(BtnOnOffSound, &BtnOnOffSound::ReadFields);

}  // namespace game::VantleCommon
