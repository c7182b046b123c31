/*
 * Runs a carousel with one slot for each stored record and a locked slot behind them, so that a
 * slot's index is also its record's index. Awake builds the slots and subscribes to the events;
 * Start centres the saved character. A panel reported by the carousel or a pressed slot moves
 * _curCharIndex into _lastCharIndex, sets the new one and calls SelectCharacterHandle, which
 * updates the stored index, the slots and the delete button. Creating and deleting records also
 * happens here, and each is followed by a save.
 */
#include "game/screens/character_selection.h"

#include <algorithm>
#include <memory>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_scroll_snap.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/character.h"
#include "game/characters/character_outfit.h"
#include "game/characters/character_skin.h"
#include "game/framework/static_bus.h"
#include "game/persistence/character_data.h"
#include "game/persistence/data_character.h"
#include "game/screens/character_selection_slot.h"
#include "game/ui/ui_group.h"
#include "game/ui/ui_popup_helper.h"

namespace game {

namespace {
constexpr const char* kDeleteQuestion = "Delete this character?";

// A record with a costume list that dresses a character.
bool HasCharacter(const std::shared_ptr<CharacterData>& record) {
    if (!record) return false;
    // A missing outfit and an empty one both count as no character.
    const std::optional<Outfit> outfit = GetCostumeDictFull(*record);
    return outfit && !outfit->empty();
}
}  // namespace

int CharacterSelection::RecordCount() {
    return DataCharacter::count();
}

void CharacterSelection::Awake() {
    const int n = RecordCount();
    // The stored index may lie outside the records. With no records n - 1 would be -1, and
    // std::clamp must not get an upper bound below its lower one, hence the inner max.
    _curCharIndex = std::clamp(DataCharacter::index(), 0, std::max(0, n - 1));
    const CharacterData empty;
    for (int i = 0; i < n; ++i) {
        const std::shared_ptr<CharacterData> record = DataCharacter::Get(i);
        // A missing record still gets a slot, built from an empty one, so the slots after it keep
        // the same index as their records.
        AddSlot(record ? *record : empty, i, false);
    }
    AddLockedSlot();
    UpdateBtnDelete();

    if (engine::HorizontalScrollSnap* snap = _scrollSnap.get()) {
        _snapSubscribed = snap;
        // The handlers added here capture this, so their tokens are kept for OnDestroy to remove
        // them.
        _snapToken =
            snap->onPanelCentred.Add([this](int index) { OnCharacterSelected(index, index); });
    }
    if (engine::Button* remove = _btnDelete.get()) {
        _deleteSubscribed = remove;
        _deleteToken = remove->onClick.Add([this] { AskDelete(); });
    }
    StaticBus<EventCostumeChoiceStart>::Subscribe<&CharacterSelection::OnCostumeChoiceStart>(*this);
    StaticBus<EventCostumeChoiceEnd>::Subscribe<&CharacterSelection::OnCostumeChoiceEnd>(*this);
    StaticBus<EventCharacterSelectionNewSlot>::Subscribe<&CharacterSelection::OnNewSlot>(*this);
    StaticBus<EventCharacterSlotSelected>::Subscribe<&CharacterSelection::OnSlotSelected>(*this);
    StaticBus<EventCharacterDelete>::Subscribe<&CharacterSelection::OnDelete>(*this);
}

void CharacterSelection::Start() {
    for (const engine::Ref<CharacterSelectionISlot>& slot : _slots)
        if (slot) slot->LowerNow();
    // The saved character is centred at once and stays the current one: the carousel, the record
    // index and the delete button never start out of step.
    _lastCharIndex = _curCharIndex;
    // Both indexes are equal here, so a direct SelectCharacterHandle raises the slot without
    // lowering another or playing hello.
    if (_scrollSnap)
        _scrollSnap->GoToPanel(_curCharIndex, false);
    else
        SelectCharacterHandle(false);
    // Once the canvas has its first layout, centre it again (the panels may have moved) and raise
    // it.
    _firstRaise = engine::Tweens::DelayedCall(
                      kFirstRaiseDelay,
                      [this] {
                          if (_scrollSnap)
                              _scrollSnap->GoToPanel(_curCharIndex, false);
                          else
                              SelectCharacterHandle(false);
                      },
                      true)
                      .SetTarget(*this);
}

void CharacterSelection::OnDestroy() {
    StaticBus<EventCostumeChoiceStart>::Unsubscribe<&CharacterSelection::OnCostumeChoiceStart>(
        *this);
    StaticBus<EventCostumeChoiceEnd>::Unsubscribe<&CharacterSelection::OnCostumeChoiceEnd>(*this);
    StaticBus<EventCharacterSelectionNewSlot>::Unsubscribe<&CharacterSelection::OnNewSlot>(*this);
    StaticBus<EventCharacterSlotSelected>::Unsubscribe<&CharacterSelection::OnSlotSelected>(*this);
    StaticBus<EventCharacterDelete>::Unsubscribe<&CharacterSelection::OnDelete>(*this);
    // The carousel and the button may be destroyed before this component, and then there is
    // nothing left to remove from them.
    if (engine::HorizontalScrollSnap* snap = _snapSubscribed.get())
        snap->onPanelCentred.Remove(_snapToken);
    if (engine::Button* remove = _deleteSubscribed.get()) remove->onClick.Remove(_deleteToken);
    // The delayed centring captures this, so it has to be killed along with the component.
    _firstRaise.Kill();
}

CharacterSelectionISlot* CharacterSelection::AddSlot(const CharacterData& record, int index,
                                                     bool isLast) {
    if (!_characterItem.valid() || !_container) return nullptr;
    engine::Node* made = world().System<engine::SceneManager>().Instantiate(
        _characterItem, &_container->node(), false);
    CharacterSelectionISlot* slot = made ? made->GetComponent<CharacterSelectionISlot>() : nullptr;
    // The slot is checked before the panel is added, so the carousel and _slots grow together and
    // a panel's index can be used as a slot's index.
    if (!slot) return nullptr;
    if (_scrollSnap) _scrollSnap->AddPanel(*made);
    slot->Construct(record, index, isLast);
    _slots.emplace_back(slot);
    return slot;
}

void CharacterSelection::AddLockedSlot() {
    // A record of its own, never stored: the slot only shows the advertisement sign.
    const CharacterData locked;
    // The size is read before the slot is appended, so after four record slots, 0 to 3, the locked
    // one gets index 4.
    AddSlot(locked, static_cast<int>(_slots.size()), true);
}

CharacterSelectionISlot* CharacterSelection::SlotAt(int index) const {
    // The locked slot or an old index may be asked for freely: out of range gives nullptr, as does
    // a slot that has been destroyed.
    if (index < 0 || index >= static_cast<int>(_slots.size())) return nullptr;
    return _slots[static_cast<size_t>(index)].get();
}

void CharacterSelection::UpdateBtnDelete() {
    if (!_btnDelete) return;
    // On the locked slot the index equals RecordCount(), so the range check refuses it before a
    // record is asked for.
    const bool deletable = _curCharIndex >= 0 && _curCharIndex < RecordCount() &&
                           HasCharacter(DataCharacter::Get(_curCharIndex));
    _btnDelete->node().SetActive(deletable);
}

void CharacterSelection::SelectCharacterHandle(bool isSnap) {
    const int n = RecordCount();
    // The current index may reach n, the locked slot, but the stored one must name a record. With
    // three records, index 3 stays current while 2 is stored, and 9 becomes 3 and 2.
    _curCharIndex = std::clamp(_curCharIndex, 0, n);
    DataCharacter::SetIndex(std::clamp(_curCharIndex, 0, std::max(0, n - 1)));
    UpdateBtnDelete();
    // All slots are set again, not just the two that changed, so slots made since the last
    // selection are covered as well.
    for (size_t i = 0; i < _slots.size(); ++i)
        if (CharacterSelectionISlot* slot = _slots[i].get())
            slot->SetCanBeSelected(static_cast<int>(i) == _curCharIndex);
    // When the same slot is reported again, nothing is lowered and no hello plays, but the raise
    // below is still repeated.
    if (_curCharIndex != _lastCharIndex) {
        if (CharacterSelectionISlot* previous = SlotAt(_lastCharIndex)) previous->Lower();
        if (CharacterSelectionISlot* centred = SlotAt(_curCharIndex);
            centred && centred->character())
            centred->character()->PlayHello();
    }
    if (CharacterSelectionISlot* centred = SlotAt(_curCharIndex)) centred->Raise();
    // Only a pressed slot asks for the scroll. When the carousel itself reported the panel, it is
    // already there.
    if (isSnap && _scrollSnap) _scrollSnap->GoToPanel(_curCharIndex, true);
}

void CharacterSelection::OnCharacterSelected(int centeredIndex, int /*selectedIndex*/) {
    // The old index has to be saved before it is overwritten, since SelectCharacterHandle lowers
    // the slot it names.
    _lastCharIndex = _curCharIndex;
    _curCharIndex = centeredIndex;
    SelectCharacterHandle(false);
}

void CharacterSelection::OnSlotSelected(const EventCharacterSlotSelected& event) {
    // With slot 1 centred, a press on slot 3 lowers 1, raises 3 and scrolls to it. If the carousel
    // then reports panel 3, both indexes become 3 and hello does not play twice.
    _lastCharIndex = _curCharIndex;
    _curCharIndex = event.index;
    SelectCharacterHandle(true);
}

void CharacterSelection::OnCostumeChoiceStart(const EventCostumeChoiceStart&) {
    if (_root) _root->Hide(true);
}

void CharacterSelection::OnCostumeChoiceEnd(const EventCostumeChoiceEnd&) {
    // The dress-up screen edited the current record: that slot is redrawn and centred.
    const int n = RecordCount();
    _lastCharIndex = _curCharIndex;
    // The index is read back from DataCharacter rather than kept, because the stored one names the
    // record that was edited.
    _curCharIndex = std::clamp(DataCharacter::index(), 0, std::max(0, n - 1));
    const std::shared_ptr<CharacterData> record = DataCharacter::Get(_curCharIndex);
    if (CharacterSelectionISlot* slot = SlotAt(_curCharIndex); slot && record)
        slot->Construct(*record, _curCharIndex, false);
    if (_root) _root->Show();
    if (_scrollSnap)
        _scrollSnap->GoToPanel(_curCharIndex, false);
    else
        SelectCharacterHandle(false);
    // The outfit may have changed while the index did not, so the button is refreshed whatever the
    // carousel reports.
    UpdateBtnDelete();
}

void CharacterSelection::OnNewSlot(const EventCharacterSelectionNewSlot&) {
    // Only a slot that was really unlocked adds one: never two records for one advertisement.
    const CharacterSelectionISlot* tail = _slots.empty() ? nullptr : _slots.back().get();
    // A tail that still counts as the last slot was not unlocked, so a repeated event changes
    // nothing.
    if (!tail || tail->isLast()) return;
    // The unlocked tail already stands in the carousel and serves the new record, so only a new
    // locked slot has to be added behind it.
    DataCharacter::CreateNew();
    DataCharacter::Save();
    AddLockedSlot();
    UpdateBtnDelete();
}

void CharacterSelection::AskDelete() {
    if (!_popupDelete.valid() || !HasCharacter(DataCharacter::Get(_curCharIndex)) ||
        _curCharIndex >= RecordCount())
        return;
    // The answer deletes the character that was centred when the button was pressed, or nothing.
    engine::Ref<CharacterSelection> self(this);
    const int asked = _curCharIndex;
    UIPopupHelper::CreateConfirm(_popupDelete, kDeleteQuestion, "", [self, asked](bool yes) {
        // The popup may be answered after this component is gone, so the Ref is checked before the
        // index is compared.
        const CharacterSelection* selection = self.get();
        if (yes && selection && selection->_curCharIndex == asked)
            StaticBus<EventCharacterDelete>::Post();
    });
}

void CharacterSelection::OnDelete(const EventCharacterDelete&) {
    if (_curCharIndex >= RecordCount()) return;
    const std::shared_ptr<CharacterData> old = DataCharacter::Get(_curCharIndex);
    // A record without costumes is already empty, so there is nothing to delete or save.
    if (!old || !old->costumes()) return;
    // A fresh empty record takes the slot: this character, if it already stands in a room, holds
    // the old record and keeps its look there.
    auto emptied = std::make_shared<CharacterData>();
    // The record is replaced, not removed: the count and the indexes of the other slots stay as
    // they are, and the id and kind carry over.
    emptied->SetId(old->id());
    emptied->SetSkinType(old->skinType());
    DataCharacter::Set(emptied, _curCharIndex);
    DataCharacter::Save();
    if (CharacterSelectionISlot* slot = SlotAt(_curCharIndex)) {
        Character* preview = slot->character();
        // The old look is taken off before Construct fills the slot from the emptied record. A
        // slot may have no preview character, so each step checks for one.
        if (CharacterSkin* skin = preview ? preview->skin() : nullptr) skin->Clear(true);
        slot->Construct(*emptied, _curCharIndex, false);
        if (preview) preview->StopAnim();
    }
    // The index is the same but its record no longer dresses a character, so the delete button has
    // to be hidden here.
    UpdateBtnDelete();
}

void CharacterSelection::ReadFields(CharacterSelection& self, const engine::FieldReader& in) {
    in("root", self._root);
    in("container", self._container);
    in("btnDelete", self._btnDelete);
    in("characterItem", self._characterItem);
    in("scrollSnap", self._scrollSnap);
    in("popupDelete", self._popupDelete);
}

REGISTER_COMPONENT(CharacterSelection, &CharacterSelection::ReadFields);

}  // namespace game
