/*
 * Ties the grid's scroll view to the tab event on the static bus: each event halts the scrolling
 * and jumps to the top. The subscription lasts from Awake to OnDestroy, and the handler keeps no
 * state between events.
 */
#include "game/screens/costume_choice_scroll_rect.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/framework/static_bus.h"

namespace game {

void CostumeChoiceScrollRect::Awake() {
    StaticBus<EventCostumeChoiceTabItem>::Subscribe<&CostumeChoiceScrollRect::OnTabItem>(*this);
}

void CostumeChoiceScrollRect::OnDestroy() {
    StaticBus<EventCostumeChoiceTabItem>::Unsubscribe<&CostumeChoiceScrollRect::OnTabItem>(*this);
}

void CostumeChoiceScrollRect::OnTabItem(const EventCostumeChoiceTabItem&) {
    engine::ScrollRect* scroll = _itemScrollRect.get();
    if (!scroll) return;
    // Stopped first, so speed left from a fling cannot carry the grid off the position set next.
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
}

void CostumeChoiceScrollRect::ReadFields(CostumeChoiceScrollRect& self,
                                         const engine::FieldReader& in) {
    in("itemScrollRect", self._itemScrollRect);
}

REGISTER_COMPONENT(CostumeChoiceScrollRect, &CostumeChoiceScrollRect::ReadFields);

}  // namespace game
