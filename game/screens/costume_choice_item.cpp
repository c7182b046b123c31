/*
 * Drives one costume button: binding to a costume, showing and hiding, marking, unlocking, tapping
 * and dragging. Construct has to run first, because the other steps read the costume and mostly
 * return when it is gone. A tap does not mark the button; it posts a costume event, and the mark
 * changes when OnConfirm or OnUnconfirm reports what the preview wears. No separate flag records
 * the selection: the active state of the selected frame is the record. A press starts a hold
 * timer, and whether that timer fires first decides if the movement drags the costume or scrolls
 * the grid.
 */
#include "game/screens/costume_choice_item.h"

#include "engine/core/haptics.h"
#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/audio/audio_manager.h"
#include "game/characters/costume.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/persistence/unlock_blocks.h"
#include "game/screens/costume_drag.h"
#include "game/screens/grid_button_pop.h"
#include "game/sdk/vantle_ads_sdk.h"
#include "game/ui/ui_button_base.h"

namespace game {

namespace {

// The types a tap only replaces: a character always has a body, hair, eyes and a mouth.
bool IsReplaceOnly(CostumeType type) {
    return type == CostumeType::Skin || type == CostumeType::Hair || type == CostumeType::Eye ||
           type == CostumeType::Mouth;
}

}  // namespace

void CostumeChoiceItem::OnDestroy() {
    // Both tweens must end with the button, since the hold's callback captures a bare `this`.
    _tween.Kill();
    _hold.Kill();
}

// The costume is stored before the last two calls because both of them read it.
void CostumeChoiceItem::Construct(Costume& costume) {
    _costume = engine::Ref<Costume>(costume);
    node().SetName(costume.node().name());
    SetSelected(false);
    SetLockMarkers();
}

// Without a selected frame this is false for good, so a tap then always asks to put the costume
// on.
bool CostumeChoiceItem::isSelected() const {
    return _objBGSelected && _objBGSelected->activeSelf();
}

void CostumeChoiceItem::SetSelected(bool selected) {
    if (_objBGSelected) _objBGSelected->SetActive(selected);
    if (_objBGNormal) _objBGNormal->SetActive(!selected);
    const Costume* costume = _costume.get();
    // The tint goes on the body size icon while it is not selected, and white while it is,
    // whatever the constant's name suggests.
    if (_costumeObj && costume && costume->type() == CostumeType::BodySize)
        _costumeObj->SetColor(selected ? engine::Color::White() : s_iconBodySelectedColor);
}

// The two markers exclude each other: the palette needs an unlocked costume, the badge a locked
// one. A locked costume that is not a reward shows neither.
void CostumeChoiceItem::SetLockMarkers() {
    const Costume* costume = _costume.get();
    if (!costume) return;
    const bool unlocked = costume->isUnlocked();
    if (_objColor) _objColor->SetActive(unlocked && costume->isChangeColor());
    if (_objUnlockAd) _objUnlockAd->SetActive(!unlocked && costume->isReward());
}

bool CostumeChoiceItem::isLockShown() const {
    return _objUnlockAd && _objUnlockAd->activeSelf();
}

// Runs on each Show but builds the picture once, so a costume whose tab is never opened gets no
// icon. A missing root, an invalid costume or an empty icon name leaves the button without one.
void CostumeChoiceItem::MakeIcon() {
    const Costume* costume = _costume.get();
    if (_costumeObj || !_root || !costume || !CostumeExtensions::IsValid(costume) ||
        costume->icon().empty())
        return;
    engine::Node& icon = world().CreateNode("Icon", _root.get());
    auto& rect = engine::RectTransform::Require(icon);
    // Anchors on opposite corners with a zero size delta make the icon fill the root at whatever
    // size it has.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    engine::Image& image = icon.AddComponent<engine::Image>();
    image.SetSprite(costume->icon());
    image.SetPreserveAspect(true);
    // The picture must not catch the pointer, which is meant for the button under it.
    image.SetRaycastTarget(false);
    _costumeObj = engine::Ref<engine::Image>(image);
    // The selection may have been set before the icon existed, so it is applied again to give a
    // body size icon its tint.
    SetSelected(isSelected());
}

// Stops a running hide first, so the two animations do not work on the same node. The markers are
// read afresh because the lock may have changed since the last showing.
void CostumeChoiceItem::Show() {
    _tween.Kill();
    node().SetActive(true);
    if (!_objRender) return;
    _objRender->SetActive(true);
    MakeIcon();
    SetLockMarkers();
    _tween = PopIn(*_objRender, kShowSeconds, _easeShow);
}

void CostumeChoiceItem::Hide() {
    // The hold is dropped even if the button is already inactive, so a press begun before a tab
    // change cannot start a drag afterwards.
    _hold.Kill();
    if (!node().activeSelf()) return;
    _tween.Kill();
    if (!_objRender) {
        node().SetActive(false);
        return;
    }
    _tween = PopOut(*_objRender, node(), kHideSeconds);
}

void CostumeChoiceItem::OnConfirm(const Costume& worn) {
    const Costume* mine = _costume.get();
    if (!mine || worn.type() != mine->type()) return;
    // Compares addresses, so among the buttons of one type just the one holding this very object
    // ends up marked. If the second of three hair costumes is confirmed, the first and third are
    // cleared by the same call.
    SetSelected(&worn == mine);
}

void CostumeChoiceItem::OnUnconfirm(CostumeType type) {
    Costume* mine = _costume.get();
    if (!mine || type != mine->type()) return;
    // A type with a default costume falls back to it.
    if (!isSelected() && mine->isDefault())
        StaticBus<EventCostumeChoiceItem>::Post({engine::Ref<Costume>(mine), true, false});
    // A default is marked here without waiting for a confirmation, and the type's other buttons
    // are cleared. The check above keeps a default that is already marked from posting again.
    SetSelected(mine->isDefault());
}

void CostumeChoiceItem::OnTabItem(CostumeType type) {
    const Costume* mine = _costume.get();
    if (mine && mine->type() == type)
        Show();
    else
        Hide();
}

// The click that ends a costume drag is used up before anything else. After that a tap needs a
// costume, an interactable button and no advertisement pending.
void CostumeChoiceItem::OnPointerClick(const engine::PointerEventData&) {
    if (_swallowClick) {
        _swallowClick = false;
        return;
    }
    Costume* costume = _costume.get();
    if (!costume || !_interactable || _waitingForAd) return;
    AudioManager::Play(UIButtonBase::DefaultClickSound(), false);
    engine::Haptics::Medium();
    // A worn default stays on, because taking it off would only make OnUnconfirm put it back. The
    // tap has still given its sound and vibration by now.
    if (costume->isDefault() && isSelected()) return;
    if (costume->isUnlocked()) {
        // The interstitial goes only with putting a costume on, not with tapping a worn one. The
        // change below does not wait for it.
        if (!isSelected())
            VantleAdsSdk::ShowInterstitial("CustomChar_Screen_CostumeChoiceSelect", {});
        UpdateItem();
        return;
    }
    AskToUnlock();
}

// Relies on the caller having checked the costume, which is read for the event's parameters. The
// waiting flag makes further taps do nothing until the callback has run.
void CostumeChoiceItem::AskToUnlock() {
    _waitingForAd = true;
    engine::Ref<CostumeChoiceItem> self(this);
    VantleAdsSdk::ShowRewarded(
        [self](bool earned) {
            // The button may be destroyed while the advertisement plays, so the callback holds a
            // reference and looks it up again instead of using `this`.
            CostumeChoiceItem* item = self.get();
            if (!item) return;
            // Cleared before the result is looked at, so an advertisement that earned nothing
            // leaves the button ready for another try.
            item->_waitingForAd = false;
            Costume* costume = item->_costume.get();
            if (!earned || !costume) return;
            // The unlock is recorded and saved before the markers are refreshed, since they read
            // the lock state, and only then is the costume put on.
            costume->data().Unlock();
            DataCostume::Save();
            item->SetLockMarkers();
            item->UpdateItem();
        },
        "CostumeChoiceUnlock", {"item_unlock", costume()->skin()});
}

void CostumeChoiceItem::UpdateItem() {
    Costume* costume = _costume.get();
    if (!costume) return;
    // Read once before posting, because handlers of the event may change the mark. A worn hair
    // costume posts no costume event, a worn one of a type that can be bare posts false and comes
    // off, and an unworn one posts true. The character update follows in all three cases.
    const bool selected = isSelected();
    if (!(selected && IsReplaceOnly(costume->type())))
        StaticBus<EventCostumeChoiceItem>::Post({engine::Ref<Costume>(costume), !selected, false});
    StaticBus<EventCharacterCostumeUpdate>::Post();
}

// The drag is matched by costume, so one begun from another costume's button is not taken for this
// button's own.
bool CostumeChoiceItem::ownsDrag() const {
    const CostumeDrag* drag = CostumeDrag::Instance();
    return drag && drag->isDrag() && drag->costume() == _costume.get();
}

// Null without a parent or without a scroll view above it; the movement is then dropped.
engine::ScrollRect* CostumeChoiceItem::scrollView() const {
    const engine::Node* parent = node().parent();
    return parent ? parent->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

void CostumeChoiceItem::OnPointerDown(const engine::PointerEventData& data) {
    _pointer = data.position;
    // Clears what an earlier press left behind, in case its lift brought no click; otherwise the
    // next real tap would be lost.
    _swallowClick = false;
    _hold.Kill();
    if (isLockShown() || !_interactable || !_costume) return;
    _hold = engine::Tweens::DelayedCall(
                kHoldSeconds,
                [this] {
                    // Looked up when the timer fires, as the drag object or the costume may have
                    // gone during the 0.2 seconds of holding.
                    CostumeDrag* drag = CostumeDrag::Instance();
                    if (drag && _costume) drag->Begin(*_costume, _pointer);
                },
                true)
                .SetTarget(*this);
}

void CostumeChoiceItem::OnPointerUp(const engine::PointerEventData& data) {
    // A lift before the hold is over leaves an ordinary tap. Once a drag has begun, the lift drops
    // the costume and the click that follows is ignored.
    _hold.Kill();
    if (!ownsDrag()) return;
    CostumeDrag::Instance()->Release(data.position);
    _swallowClick = true;
}

void CostumeChoiceItem::OnBeginDrag(const engine::PointerEventData& data) {
    _pointer = data.position;
    // With a costume drag under way the scroll view hears nothing of the movement, so the grid
    // stays still beneath the finger.
    if (ownsDrag()) return;
    // A finger sliding before the hold is over scrolls the grid instead.
    _hold.Kill();
    if (engine::ScrollRect* scroll = scrollView()) scroll->OnBeginDrag(data);
}

void CostumeChoiceItem::OnDrag(const engine::PointerEventData& data) {
    _pointer = data.position;
    if (ownsDrag()) {
        CostumeDrag::Instance()->MoveTo(data.position);
        return;
    }
    if (engine::ScrollRect* scroll = scrollView()) scroll->OnDrag(data);
}

void CostumeChoiceItem::OnEndDrag(const engine::PointerEventData& data) {
    // Ownership is asked again here: a drag still held by this costume is released, and anything
    // else ends as a scroll.
    if (ownsDrag()) {
        CostumeDrag::Instance()->Release(data.position);
        return;
    }
    if (engine::ScrollRect* scroll = scrollView()) scroll->OnEndDrag(data);
}

void CostumeChoiceItem::ReadFields(CostumeChoiceItem& self, const engine::FieldReader& in) {
    in("root", self._root);
    in("objBGNormal", self._objBGNormal);
    in("objBGSelected", self._objBGSelected);
    in("objUnlockAd", self._objUnlockAd);
    in("objRender", self._objRender);
    in("objColor", self._objColor);
    in("easeShow", self._easeShow);
}

REGISTER_COMPONENT(CostumeChoiceItem, &CostumeChoiceItem::ReadFields);

}  // namespace game
