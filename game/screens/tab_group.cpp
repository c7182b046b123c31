/*
 * Keeps one tab selected from a list and shows the page with the same index. Taps enter through
 * OnTabTapped, which diverts held-back tabs, and automatic choices through SelectDefault, which
 * skips them. Both lead to SwitchTo, which deselects the other tabs, swaps the pages, selects the
 * tab and then calls OnSwitched for subclasses.
 */
#include "game/screens/tab_group.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "game/screens/tab_button.h"

namespace game {

void TabGroup::Awake() {
    _linked = true;
    for (const engine::Ref<TabButton>& button : _tabButtons)
        if (button) button->SetTabGroup(*this);
    SelectDefault();
}

void TabGroup::OnTabTapped(TabButton& button) {
    if (button.IsHeldBack()) {
        button.OnHeldBackTap();
        return;
    }
    SwitchTo(button, true);
}

// Does not ask IsHeldBack itself, so the caller must have settled that, as a tab does by unlocking
// its record first.
void TabGroup::SwitchTo(TabButton& button, bool byTap) {
    _selectedTab = engine::Ref<TabButton>(&button);
    for (size_t i = 0; i < _tabButtons.size(); ++i) {
        TabButton* other = _tabButtons[i].get();
        if (other && other != &button) other->SetDeselected();
    }
    for (size_t i = 0; i < _objectsToSwap.size(); ++i) {
        engine::Node* page = _objectsToSwap[i].get();
        if (!page) continue;
        // Pages past the last tab match no button and are switched off.
        const bool mine = i < _tabButtons.size() && _tabButtons[i].get() == &button;
        TabGroup* inner = page->GetComponent<TabGroup>();
        // A page holding this very group must not reset it, or SelectDefault would call back into
        // SwitchTo without end.
        if (inner == this) inner = nullptr;
        // A page shown for the first time picks its default as it wakes: once per switch.
        const bool innerAwake = inner && inner->_linked;
        page->SetActive(mine);
        if (mine && innerAwake) inner->SelectDefault();
    }
    button.SetSelected(byTap);
    OnSwitched(button);
}

void TabGroup::SelectDefault() {
    const size_t count = _tabButtons.size();
    if (count == 0) return;
    // A default index that is negative or past the end falls back to the first tab.
    const size_t first = _tabDefaultIndex >= 0 && static_cast<size_t>(_tabDefaultIndex) < count
                             ? static_cast<size_t>(_tabDefaultIndex)
                             : 0;
    for (size_t step = 0; step < count; ++step) {
        // The search wraps round: with 4 tabs and a default of 2 it tries 2, 3, 0, 1. When all are
        // empty or held back, the selection stays as it was.
        TabButton* button = _tabButtons[(first + step) % count].get();
        if (button && !button->IsHeldBack()) {
            SwitchTo(*button, false);
            return;
        }
    }
}

void TabGroup::ReadFields(TabGroup& self, const engine::FieldReader& in) {
    in("tabButtons", self._tabButtons);
    in("objectsToSwap", self._objectsToSwap);
    in("tabDefaultIndex", self._tabDefaultIndex);
}

REGISTER_COMPONENT(TabGroup, &TabGroup::ReadFields);

}  // namespace game
