#include "game/screens/costume_choice_vertical_tab_item.h"

#include <string>

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "game/characters/costume_type_helper.h"
#include "game/persistence/unlock_blocks.h"
#include "game/screens/tab_group.h"
#include "game/sdk/remote_config.h"
#include "game/sdk/vantle_ads_sdk.h"

namespace game {

void CostumeChoiceVerticalTabItem::Awake() {
    // Set when the tab is made, before its group picks the default.
    if (!adsIcon) return;
    const bool lockAsked = adsIcon->activeSelf() && RemoteConfig::CONFIG.isShowAdsTabItem;
    adsIcon->SetActive(lockAsked && !isRecordUnlocked());
}

bool CostumeChoiceVerticalTabItem::isLockShown() const {
    return adsIcon && adsIcon->activeSelf() && RemoteConfig::CONFIG.isShowAdsTabItem;
}

bool CostumeChoiceVerticalTabItem::isRecordUnlocked() const {
    return DataCostume::GetDataTab(std::string(AdsTabName(adsTab))).isUnlocked;
}

bool CostumeChoiceVerticalTabItem::IsHeldBack() const {
    return isLockShown() && !isRecordUnlocked();
}

void CostumeChoiceVerticalTabItem::OnHeldBackTap() {
    // One request per tap: a second tap while the first is answered asks nothing more.
    if (_waitingForAd) return;
    _waitingForAd = true;
    engine::Ref<CostumeChoiceVerticalTabItem> self(this);
    VantleAdsSdk::ShowRewarded(
        [self](bool earned) {
            CostumeChoiceVerticalTabItem* tab = self.get();
            if (!tab) return;
            tab->_waitingForAd = false;
            if (!earned) return;
            if (tab->adsIcon) tab->adsIcon->SetActive(false);
            DataCostume::GetDataTab(std::string(AdsTabName(tab->adsTab))).Unlock();
            DataCostume::Save();
            // Now open: the switch shows the selected background and asks for no interstitial.
            if (TabGroup* group = tab->tabGroup()) group->SwitchTo(*tab, false);
        },
        "Unlock_Tab_Item", {"TabItem", std::string(AdsTabName(adsTab))});
}

void CostumeChoiceVerticalTabItem::SetSelected(bool byTap) {
    if (_imgBGSeleted) _imgBGSeleted->SetActive(true);
    // The screen's opening picks the default tab by itself: only the player's tap is paid for.
    if (byTap) VantleAdsSdk::ShowInterstitial("Custom_Char_Costume_Choice_Tab_Item", {});
}

void CostumeChoiceVerticalTabItem::SetDeselected() {
    if (_imgBGSeleted) _imgBGSeleted->SetActive(false);
}

void CostumeChoiceVerticalTabItem::ReadFields(CostumeChoiceVerticalTabItem& self,
                                              const engine::FieldReader& in) {
    in("adsTab", self.adsTab);
    in("adsIcon", self.adsIcon);
    in("imgBGSeleted", self._imgBGSeleted);
}

REGISTER_COMPONENT(CostumeChoiceVerticalTabItem, &CostumeChoiceVerticalTabItem::ReadFields);

}  // namespace game
