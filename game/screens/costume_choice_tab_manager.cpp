/*
 * Adds layout and reset rules to the tab group for one page of costume types. A switch made by the
 * base class ends in OnSwitched, which sets the grid's top offset and backdrop from the chosen
 * tab's type. The start and shuffle events lead back to SelectDefault, but only while this page's
 * node is active.
 */
#include "game/screens/costume_choice_tab_manager.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/framework/static_bus.h"
#include "game/screens/costume_choice_tab_item.h"

namespace game {

void CostumeChoiceTabManager::Awake() {
    // The base links the buttons and picks the default, so OnSwitched can already run inside this
    // call, before the bus subscriptions exist.
    TabGroup::Awake();
    StaticBus<EventCostumeChoiceStart>::Subscribe<&CostumeChoiceTabManager::OnStart>(*this);
    StaticBus<EventCostumeChoiceCharacterShuffle>::Subscribe<&CostumeChoiceTabManager::OnShuffle>(
        *this);
}

void CostumeChoiceTabManager::OnDestroy() {
    StaticBus<EventCostumeChoiceStart>::Unsubscribe<&CostumeChoiceTabManager::OnStart>(*this);
    StaticBus<EventCostumeChoiceCharacterShuffle>::Unsubscribe<&CostumeChoiceTabManager::OnShuffle>(
        *this);
}

void CostumeChoiceTabManager::OnSwitched(TabButton& button) {
    // A button of another kind gives null here and counts as not listed, so the backdrop stays.
    const auto* tab = dynamic_cast<const CostumeChoiceTabItem*>(&button);
    const bool hidesBackdrop = tab && std::find(_configToHideTab.begin(), _configToHideTab.end(),
                                                tab->costumeType()) != _configToHideTab.end();
    // With only BodySize listed, opening that tab gives offset 0 and no backdrop, while a Hat tab
    // gives -100 and the backdrop.
    if (_scrollRect) _scrollRect->SetTopOffset(hidesBackdrop ? 0 : kTopOffsetWithBackdrop);
    if (_imgBG) _imgBG->SetActive(!hidesBackdrop);
}

bool CostumeChoiceTabManager::isPageShown() const {
    // One manager per page of the vertical strip: only the page on show answers.
    return node().activeSelf();
}

void CostumeChoiceTabManager::OnStart(const EventCostumeChoiceStart&) {
    if (isPageShown()) SelectDefault();
}

void CostumeChoiceTabManager::OnShuffle(const EventCostumeChoiceCharacterShuffle&) {
    if (isPageShown()) SelectDefault();
}

void CostumeChoiceTabManager::ReadFields(CostumeChoiceTabManager& self,
                                         const engine::FieldReader& in) {
    TabGroup::ReadFields(self, in);
    in("scrollRect", self._scrollRect);
    in("imgBG", self._imgBG);
    in("configToHideTab", self._configToHideTab);
}

REGISTER_COMPONENT(CostumeChoiceTabManager, &CostumeChoiceTabManager::ReadFields);

}  // namespace game
