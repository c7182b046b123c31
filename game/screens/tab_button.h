#pragma once
// One tab of a TabGroup: a tap on its graphic asks its group to select it. Subclasses say what
// selecting shows and whether the tab is held back (it waits for something, such as an
// advertisement, before its group may switch to it).
//
//   {"type": "CostumeChoiceTabItem", ...}   // subclasses are the components scenes name

#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"
#include "game/framework/mono_cached.h"

namespace game {

class TabGroup;

class TabButton : public MonoCached, public engine::PointerClickHandler {
public:
    // A tap: the group selects this tab, or hands the tap to a held-back tab.
    void OnPointerClick(const engine::PointerEventData& data) override;

    // While true its group does not switch to it; a tap goes to OnHeldBackTap instead.
    [[nodiscard]] virtual bool IsHeldBack() const { return false; }
    // A tap on the tab while it is held back (the only way a tab may ask for an advertisement).
    virtual void OnHeldBackTap() {}
    // The group switched to this tab; byTap when a tap made it, not the group's default choice.
    virtual void SetSelected(bool /*byTap*/) {}
    virtual void SetDeselected() {}

    [[nodiscard]] TabGroup* tabGroup() const;
    void SetTabGroup(TabGroup& group);

private:
    engine::Ref<TabGroup> _tabGroup;
};

}  // namespace game
