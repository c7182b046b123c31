/*
 * Runs one carousel slot from setup to tap. Construct chooses between the preview, the create-new
 * sign and the advertisement sign. A click then branches on _canBeSeleted, which is set from
 * outside, and on _isLast. Results leave as bus events or through DataCharacter, so the slot holds
 * no reference to the screen around it. Raise, Lower and LowerNow share one tween on the preview's
 * root.
 */
#include "game/screens/character_selection_slot.h"

#include <string>

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/characters/character.h"
#include "game/characters/character_outfit.h"
#include "game/characters/character_skin.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/persistence/character_data.h"
#include "game/persistence/data_character.h"
#include "game/sdk/vantle_ads_sdk.h"

namespace game {

void CharacterSelectionISlot::Awake() {
    if (engine::Button* button = _btn.get()) {
        _subscribed = button;
        _clickToken = button->onClick.Add([this] { OnClick(); });
    }
}

Character* CharacterSelectionISlot::character() const {
    return _character.get();
}

engine::Button* CharacterSelectionISlot::btn() const {
    return _btn.get();
}

void CharacterSelectionISlot::OnDestroy() {
    // The token goes back to the button remembered in Awake, the one that issued it, and does
    // nothing if that button is already gone.
    if (engine::Button* button = _subscribed.get()) button->onClick.Remove(_clickToken);
    _tween.Kill();
}

void CharacterSelectionISlot::Construct(const CharacterData& record, int index, bool isLast) {
    _index = index;
    _isLast = isLast;
    Character* preview = _character.get();
    if (CharacterSkin* skin = preview ? preview->skin() : nullptr) {
        skin->Equip(GetCostumeDictFull(record), false);
        skin->ColorItems(record.typeWithColor());
    }
    // The locked slot wins over the empty one: a record without costumes shows the create-new sign
    // when isLast is false, but only the advertisement sign when it is true.
    const bool showCreateNew = !record.costumes() && !isLast;
    if (_objCreateNew) _objCreateNew->SetActive(showCreateNew);
    if (_objAds) _objAds->SetActive(isLast);
    const bool signed_ = showCreateNew || isLast;
    if (!preview) return;
    // A sign stands in the character's place.
    preview->node().SetActive(!signed_);
    if (signed_)
        preview->StopAnim();
    else
        preview->PLayIdle();
}

void CharacterSelectionISlot::OnClick() {
    if (!_canBeSeleted) {
        StaticBus<EventCharacterSlotSelected>::Post({_index});
        return;
    }
    if (_isLast) {
        AskUnlock();
        return;
    }
    // The index must be set before the event goes out, because CostumeChoice::OnStart takes the
    // record from DataCharacter::index() and not from the event.
    DataCharacter::SetIndex(_index);
    StaticBus<EventCostumeChoiceStart>::Post({_index});
}

void CharacterSelectionISlot::AskUnlock() {
    // One advertisement at a time: more taps while it shows ask for nothing.
    if (_waitingForAd) return;
    _waitingForAd = true;
    // The callback can run after the slot is destroyed, so it captures a Ref and checks it instead
    // of using this.
    engine::Ref<CharacterSelectionISlot> self(this);
    // The parameter counts slots from one: the slot at index 3 is logged as 4.
    VantleAdsSdk::ShowRewarded(
        [self](bool earned) {
            CharacterSelectionISlot* slot = self.get();
            if (!slot) {
                // The screen is gone but the reward was earned: the slot is kept.
                if (earned) {
                    // With no slot left to announce the unlock, the new record is created and
                    // saved right here.
                    DataCharacter::CreateNew();
                    DataCharacter::Save();
                }
                return;
            }
            // Cleared whether or not the reward was earned, so a declined advertisement can be
            // asked for again.
            slot->_waitingForAd = false;
            if (earned) slot->OnUnlocked();
        },
        kUnlockPlacement, {kUnlockParameter, _index + 1});
}

void CharacterSelectionISlot::OnUnlocked() {
    // An unlock counts once. The flag drops before the event is posted, so listeners already find
    // an ordinary empty slot.
    if (!_isLast) return;
    _isLast = false;
    if (_objCreateNew) _objCreateNew->SetActive(true);
    if (_objAds) _objAds->SetActive(false);
    StaticBus<EventCharacterSelectionNewSlot>::Post();
}

void CharacterSelectionISlot::MoveRoot(float anchorY, float duration) {
    // Stops the running move first; otherwise a quick Raise after Lower would leave two tweens
    // driving the same anchor.
    _tween.Kill();
    if (engine::RectTransform* root = _rootChar.get())
        _tween = engine::Tweens::AnchorMin(*root, {0, anchorY}, duration).SetUpdate(true);
}

void CharacterSelectionISlot::Raise() {
    MoveRoot(kRaisedAnchorY, _showDuration);
}

void CharacterSelectionISlot::Lower() {
    MoveRoot(0, _hideDuration);
}

void CharacterSelectionISlot::LowerNow() {
    // A tween left running would overwrite the anchor set here.
    _tween.Kill();
    if (engine::RectTransform* root = _rootChar.get()) root->SetAnchorMin({0, 0});
}

void CharacterSelectionISlot::ReadFields(CharacterSelectionISlot& self,
                                         const engine::FieldReader& in) {
    in("character", self._character);
    in("btn", self._btn);
    in("objCreateNew", self._objCreateNew);
    in("objAds", self._objAds);
    in("rootChar", self._rootChar);
    in("showDuration", self._showDuration);
    in("hideDuration", self._hideDuration);
}

REGISTER_COMPONENT(CharacterSelectionISlot, &CharacterSelectionISlot::ReadFields);

}  // namespace game
