/*
 * Runs the button that takes off whatever is worn of one costume type. Construct ties it to that
 * type, and from then on it ignores confirmations, removals and tabs meant for others, except that
 * another type's tab hides it. A click posts events and leaves the mark alone; the mark follows
 * OnConfirm and OnUnconfirm.
 */
#include "game/screens/costume_choice_item_none.h"

#include "engine/core/haptics.h"
#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/image.h"
#include "game/audio/audio_manager.h"
#include "game/characters/costume_type_helper.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/screens/grid_button_pop.h"
#include "game/ui/ui_button_base.h"

namespace game {

void CostumeChoiceItemNone::OnDestroy() {
    _tween.Kill();
}

void CostumeChoiceItemNone::Construct(CostumeType type) {
    _costumeType = type;
    node().SetName("none_" + std::string(CostumeTypeHelper::Name(type)));
    // Starts unmarked; the manager marks it afterwards if the preview is bare of this type.
    SetMarked(false);
}

// The selected frame is the only record of the mark, so without that frame the answer is false.
bool CostumeChoiceItemNone::isMarked() const {
    return _objBGSelected && _objBGSelected->activeSelf();
}

void CostumeChoiceItemNone::SetMarked(bool marked) {
    if (_objBGSelected) _objBGSelected->SetActive(marked);
    if (_objBGNormal) _objBGNormal->SetActive(!marked);
    if (_imgIcon) _imgIcon->SetColor(marked ? engine::Color::White() : _deactiveColor);
}

void CostumeChoiceItemNone::Show() {
    // Ends a hide still in progress, so it does not work against the reveal.
    _tween.Kill();
    node().SetActive(true);
    if (!_objRender) return;
    _tween = PopIn(*_objRender, kShowSeconds, _easeShow);
}

void CostumeChoiceItemNone::Hide() {
    // A sleeping button has nothing to animate, so a tab change leaves it alone.
    if (!node().activeSelf()) return;
    _tween.Kill();
    // With nothing to animate, the whole button is switched off at once.
    if (!_objRender) {
        node().SetActive(false);
        return;
    }
    _tween = PopOut(*_objRender, node(), kHideSeconds);
}

// The mark is the reverse of a costume's: something worn of the type clears it, and nothing worn
// sets it.
void CostumeChoiceItemNone::OnConfirm(CostumeType type) {
    if (type == _costumeType) SetMarked(false);
}

void CostumeChoiceItemNone::OnUnconfirm(CostumeType type) {
    if (type == _costumeType) SetMarked(true);
}

void CostumeChoiceItemNone::OnTabItem(CostumeType type) {
    if (type == _costumeType)
        Show();
    else
        Hide();
}

void CostumeChoiceItemNone::OnPointerClick(const engine::PointerEventData&) {
    AudioManager::Play(UIButtonBase::DefaultClickSound(), false);
    engine::Haptics::Medium();
    // The removal is posted before the character update, so the update is announced after the
    // change it is about. A button already marked posts both again.
    StaticBus<EventCostumeChoiceItemNone>::Post({_costumeType});
    // Taking a type off is a change of the character like any other: saved at once.
    StaticBus<EventCharacterCostumeUpdate>::Post();
}

void CostumeChoiceItemNone::ReadFields(CostumeChoiceItemNone& self, const engine::FieldReader& in) {
    in("objRender", self._objRender);
    in("objBGNormal", self._objBGNormal);
    in("objBGSelected", self._objBGSelected);
    in("imgIcon", self._imgIcon);
    in("deactiveColor", self._deactiveColor);
    in("easeShow", self._easeShow);
}

REGISTER_COMPONENT(CostumeChoiceItemNone, &CostumeChoiceItemNone::ReadFields);

}  // namespace game
