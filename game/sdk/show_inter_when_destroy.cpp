/*
 * Asks for an interstitial when the component is destroyed, if the remote switch allows it.
 */
#include "game/sdk/show_inter_when_destroy.h"

#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "game/sdk/remote_config.h"
#include "game/sdk/vantle_ads_sdk.h"

namespace game {

// Nothing waits for the ad or looks at the result, so closing the popup does not depend on it.
void ShowInterWhenDestroy::ShowInter() {
    if (RemoteConfig::CONFIG.adsInterConfig.isShowBtnBackPopup)
        VantleAdsSdk::ShowInterstitial(log, {});
}

void ShowInterWhenDestroy::OnDestroy() {
    // The quit check is made here alone; a direct call to ShowInter does not have it.
    if (!world().isQuitting()) ShowInter();
}

REGISTER_COMPONENT(ShowInterWhenDestroy,
                   [](ShowInterWhenDestroy& self, const engine::FieldReader& in) {
                       in("log", self.log);
                   });

}  // namespace game
