#pragma once
// A costume-type tab of the dress-up screen: selected, it opens its type in the grid. A tab the
// designer gives an advertisement icon stays held back until its rewarded advertisement is
// watched; the icon goes once the tab's lock record is open.
//
//   {"type": "CostumeChoiceTabItem", "costumeType": "Hat", "imgBG": "@Selected",
//    "imgIcon": "@Icon/Image", "adsIcon": "@Lock", "deactiveColor": "#d8d0ec"}

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/persistence/costume_type.h"
#include "game/screens/tab_button.h"

namespace engine {
class FieldReader;
class Image;
class Node;
}  // namespace engine

namespace game {

class CostumeChoiceTabItem final : public TabButton {
public:
    [[nodiscard]] CostumeType costumeType() const { return _costumeType; }

    // Its advertisement icon shows: the tab record is still locked.
    [[nodiscard]] bool IsHeldBack() const override;
    void OnHeldBackTap() override;
    void SetSelected(bool byTap) override;
    void SetDeselected() override;

    static void ReadFields(CostumeChoiceTabItem& self, const engine::FieldReader& in);

protected:
    void Awake() override;

private:
    [[nodiscard]] bool isRecordUnlocked() const;

    CostumeType _costumeType = CostumeType::Unset;
    engine::Ref<engine::Node> _imgBG;
    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::Node> adsIcon;
    engine::Color _deactiveColor{0.85f, 0.82f, 0.93f, 1};
    bool _waitingForAd = false;
};

}  // namespace game
