/*
 * Passes taps on to the tab's group and decides nothing about selection itself. Until SetTabGroup
 * has been called, a tap is dropped without even the click sound.
 */
#include "game/screens/tab_button.h"

#include "game/audio/audio_manager.h"
#include "game/screens/tab_group.h"
#include "game/ui/ui_button_base.h"

namespace game {

void TabButton::OnPointerClick(const engine::PointerEventData&) {
    TabGroup* group = _tabGroup.get();
    if (!group) return;
    AudioManager::Play(UIButtonBase::DefaultClickSound(), false);
    group->OnTabTapped(*this);
}

TabGroup* TabButton::tabGroup() const {
    return _tabGroup.get();
}

void TabButton::SetTabGroup(TabGroup& group) {
    _tabGroup = engine::Ref<TabGroup>(&group);
}

}  // namespace game
