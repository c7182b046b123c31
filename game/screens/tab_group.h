#pragma once
// A row or column of tabs, one selected at a time; each tab may have a node of its own that is
// active exactly while the tab is selected (a page with a tab group of its own selects its
// default tab when it comes up).
//
//   {"type": "TabGroup", "tabButtons": ["@Tabs/Hair/CostumeChoiceTabItem", ...],
//    "objectsToSwap": ["@Pages/Face", ...], "tabDefaultIndex": 0}
//
// Only a tap selects a held-back tab (through the tab, once its wait is over); choosing the
// default never asks anything of the player and passes over held-back tabs.

#include <vector>

#include "engine/core/object.h"
#include "game/framework/mono_cached.h"

namespace engine {
class FieldReader;
class Node;
}  // namespace engine

namespace game {

class TabButton;

class TabGroup : public MonoCached {
public:
    // A tap on one of its tabs.
    void OnTabTapped(TabButton& button);
    // Makes the tab the selected one (it must not be held back), as a tap or not.
    void SwitchTo(TabButton& button, bool byTap);
    // The default tab, or the first after it that is not held back.
    void SelectDefault();

    [[nodiscard]] TabButton* selectedTab() const { return _selectedTab.get(); }
    [[nodiscard]] const std::vector<engine::Ref<TabButton>>& tabButtons() const {
        return _tabButtons;
    }

    // Reads "tabButtons", "objectsToSwap" and "tabDefaultIndex".
    static void ReadFields(TabGroup& self, const engine::FieldReader& in);

protected:
    // Links the tabs to the group and selects the default.
    void Awake() override;
    // After each switch, for groups that lay out more around their tabs.
    virtual void OnSwitched(TabButton& /*button*/) {}

private:
    std::vector<engine::Ref<engine::Node>> _objectsToSwap;
    std::vector<engine::Ref<TabButton>> _tabButtons;
    int _tabDefaultIndex = 0;
    engine::Ref<TabButton> _selectedTab;
    bool _linked = false;  // Awake ran: the tabs know their group
};

}  // namespace game
