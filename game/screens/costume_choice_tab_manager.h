#pragma once
// The costume-type tabs of the dress-up screen: a tab group that also makes room above the grid
// for the palette (or, for the tabs listed in "configToHideTab", hides the grid's backdrop and
// lets the grid reach up), and goes back to its default tab at each opening and each shuffle.
//
//   {"type": "CostumeChoiceTabManager", "tabButtons": [...], "tabDefaultIndex": 0,
//    "scrollRect": "@Grid/ScrollRect", "imgBG": "@Grid/Backdrop", "configToHideTab": ["BodySize"]}

#include <vector>

#include "engine/core/object.h"
#include "game/framework/game_events.h"
#include "game/persistence/costume_type.h"
#include "game/screens/tab_group.h"

namespace engine {
class FieldReader;
class Node;
class ScrollRect;
}  // namespace engine

namespace game {

class CostumeChoiceTabManager final : public TabGroup {
public:
    static constexpr float kTopOffsetWithBackdrop = -100;

    static void ReadFields(CostumeChoiceTabManager& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnSwitched(TabButton& button) override;

private:
    [[nodiscard]] bool isPageShown() const;
    void OnStart(const EventCostumeChoiceStart&);
    void OnShuffle(const EventCostumeChoiceCharacterShuffle&);

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::Node> _imgBG;
    std::vector<CostumeType> _configToHideTab;
};

}  // namespace game
