/*
 * Ties a button's click to an interstitial: the fields may name the button and placement, Awake
 * subscribes to the click, and ShowInter decides at that moment.
 */
#include "game/sdk/button_show_inter.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/button.h"
#include "game/sdk/remote_config.h"
#include "game/sdk/vantle_ads_sdk.h"

namespace game {

void ButtonShowInter::ShowInter() {
    // Read at each click, so a switch changed after Awake still counts.
    if (RemoteConfig::CONFIG.adsInterConfig.isShowBtnAddCharacter)
        VantleAdsSdk::ShowInterstitial(log, {});
}

void ButtonShowInter::Awake() {
    // The button on the same node, unless the designer named one.
    if (!_button) _button = node().GetComponent<engine::Button>();
    // With no button found, nothing is subscribed.
    if (engine::Button* button = _button.get()) button->onClick.Add([this] { ShowInter(); });
}

void ButtonShowInter::ReadFields(ButtonShowInter& self, const engine::FieldReader& in) {
    in("button", self._button);
    in("log", self.log);
}

REGISTER_COMPONENT(ButtonShowInter, &ButtonShowInter::ReadFields);

}  // namespace game
