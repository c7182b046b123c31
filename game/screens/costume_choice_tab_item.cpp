/*
 * Joins a costume-type tab to its saved lock record, its group and the static bus. While the tab
 * is held back, its group sends taps to OnHeldBackTap, which asks for a rewarded advertisement; an
 * earned one opens and saves the record, hides the icon and has the group switch here. Being
 * selected then posts the costume type for listeners such as the grid's scroll.
 */
#include "game/screens/costume_choice_tab_item.h"

#include <string>

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/image.h"
#include "game/characters/costume_type_helper.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/persistence/unlock_blocks.h"
#include "game/screens/tab_group.h"
#include "game/sdk/vantle_ads_sdk.h"

namespace game {

void CostumeChoiceTabItem::Awake() {
    // Set when the tab is made, before any group asks whether it is held back.
    if (adsIcon && isRecordUnlocked()) adsIcon->SetActive(false);
}

bool CostumeChoiceTabItem::isRecordUnlocked() const {
    return DataCostume::GetDataTab(std::string(CostumeTypeHelper::Name(_costumeType))).isUnlocked;
}

bool CostumeChoiceTabItem::IsHeldBack() const {
    // A tab with no icon, or with its icon switched off, is free whatever its record says.
    return adsIcon && adsIcon->activeSelf() && !isRecordUnlocked();
}

void CostumeChoiceTabItem::OnHeldBackTap() {
    // One request per tap: a second tap while the first is answered asks nothing more.
    if (_waitingForAd) return;
    _waitingForAd = true;
    // The answer may come after the tab is destroyed, so the callback holds a Ref and checks it
    // instead of using a bare this.
    engine::Ref<CostumeChoiceTabItem> self(this);
    VantleAdsSdk::ShowRewarded(
        [self](bool earned) {
            CostumeChoiceTabItem* tab = self.get();
            if (!tab) return;
            // Cleared before the result is looked at, so after an unearned advertisement another
            // tap can ask again.
            tab->_waitingForAd = false;
            if (!earned) return;
            DataCostume::GetDataTab(std::string(CostumeTypeHelper::Name(tab->_costumeType)))
                .Unlock();
            DataCostume::Save();
            if (tab->adsIcon) tab->adsIcon->SetActive(false);
            if (TabGroup* group = tab->tabGroup()) group->SwitchTo(*tab, false);
        },
        "Costume_Choice_Button_Tab",
        {"Tab_Item", std::string(CostumeTypeHelper::Name(_costumeType))});
}

void CostumeChoiceTabItem::SetSelected(bool) {
    if (_imgBG) _imgBG->SetActive(true);
    if (_imgIcon) _imgIcon->SetColor(engine::Color::White());
    // Posted at each selection, even of the tab already open, so tapping it again also sends the
    // grid to its top.
    StaticBus<EventCostumeChoiceTabItem>::Post({_costumeType});
}

void CostumeChoiceTabItem::SetDeselected() {
    if (_imgBG) _imgBG->SetActive(false);
    if (_imgIcon) _imgIcon->SetColor(_deactiveColor);
}

void CostumeChoiceTabItem::ReadFields(CostumeChoiceTabItem& self, const engine::FieldReader& in) {
    in("costumeType", self._costumeType);
    in("imgBG", self._imgBG);
    in("imgIcon", self._imgIcon);
    in("adsIcon", self.adsIcon);
    in("deactiveColor", self._deactiveColor);
}

REGISTER_COMPONENT(CostumeChoiceTabItem, &CostumeChoiceTabItem::ReadFields);

}  // namespace game
