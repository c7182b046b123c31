#pragma once
// A tab of the dress-up screen's vertical strip: each opens a page of costume-type tabs (the
// clothes, or one kind of accessory). A tab with an advertisement icon stays held back, while
// the remote settings allow it, until its rewarded advertisement is watched; an open tab asks
// for an interstitial when the player taps it.
//
//   {"type": "CostumeChoiceVerticalTabItem", "adsTab": "Hat", "adsIcon": "@Lock",
//    "imgBGSeleted": "@Selected"}

#include "engine/core/object.h"
#include "game/characters/ads_tab.h"
#include "game/screens/tab_button.h"

namespace engine {
class FieldReader;
class Node;
}  // namespace engine

namespace game {

class CostumeChoiceVerticalTabItem final : public TabButton {
public:
    [[nodiscard]] AdsTab tab() const { return adsTab; }

    // Its advertisement icon shows, the remote settings ask for the advertisement and the tab
    // record is still locked.
    [[nodiscard]] bool IsHeldBack() const override;
    void OnHeldBackTap() override;
    void SetSelected(bool byTap) override;
    void SetDeselected() override;

    static void ReadFields(CostumeChoiceVerticalTabItem& self, const engine::FieldReader& in);

protected:
    void Awake() override;

private:
    [[nodiscard]] bool isLockShown() const;
    [[nodiscard]] bool isRecordUnlocked() const;

    AdsTab adsTab = AdsTab::None;
    engine::Ref<engine::Node> adsIcon;
    engine::Ref<engine::Node> _imgBGSeleted;
    bool _waitingForAd = false;
};

}  // namespace game
