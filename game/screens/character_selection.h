#pragma once
// The character selection of the dress scene: the player's characters as a snapping carousel of
// slots (CharacterSelectionISlot), one per character record, then the locked slot that a
// rewarded advertisement opens. Tapping the centred character opens the dress-up screen for it;
// the delete button, after a confirmation, empties the centred slot.
//
//   {"type": "CharacterSelection", "root": "@Panel/UIGroup",
//    "container": "@Panel/Carousel/Viewport/Content/RectTransform",
//    "scrollSnap": "@Panel/Carousel/HorizontalScrollSnap", "btnDelete": "@Panel/Delete/Button",
//    "characterItem": "screens/character_selection_slot", "popupDelete": "popups/confirm"}
//
// The centred slot, the current record index of the character save record and the delete
// button always refer to the same character, from the first frame on.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_cached.h"

namespace engine {
class Button;
class FieldReader;
class HorizontalScrollSnap;
class RectTransform;
}  // namespace engine

namespace game {

class CharacterData;
class CharacterSelectionISlot;
class UIGroup;

class CharacterSelection final : public MonoCached {
public:
    // After the first frame's layout the centred slot stands up this much later.
    static constexpr float kFirstRaiseDelay = 0.05f;

    // The carousel came to rest on a panel.
    void OnCharacterSelected(int centeredIndex, int selectedIndex);
    // Makes _curCharIndex the selected character everywhere; isSnap also glides the carousel.
    void SelectCharacterHandle(bool isSnap);
    // Asks for confirmation, then empties the centred slot.
    void AskDelete();

    [[nodiscard]] int curCharIndex() const { return _curCharIndex; }
    [[nodiscard]] const std::vector<engine::Ref<CharacterSelectionISlot>>& slots() const {
        return _slots;
    }

    // Reads "root", "container", "btnDelete", "characterItem", "scrollSnap" and "popupDelete".
    static void ReadFields(CharacterSelection& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCostumeChoiceStart(const EventCostumeChoiceStart&);
    void OnCostumeChoiceEnd(const EventCostumeChoiceEnd&);
    void OnNewSlot(const EventCharacterSelectionNewSlot&);
    void OnSlotSelected(const EventCharacterSlotSelected& event);
    void OnDelete(const EventCharacterDelete&);

    CharacterSelectionISlot* AddSlot(const CharacterData& record, int index, bool isLast);
    void AddLockedSlot();
    void UpdateBtnDelete();
    [[nodiscard]] CharacterSelectionISlot* SlotAt(int index) const;
    // The number of character records: the locked slot's index.
    [[nodiscard]] static int RecordCount();

    engine::Ref<UIGroup> _root;
    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::Button> _btnDelete;
    engine::Template _characterItem;
    engine::Ref<engine::HorizontalScrollSnap> _scrollSnap;
    engine::Template _popupDelete;

    int _curCharIndex = 0;
    int _lastCharIndex = 0;
    std::vector<engine::Ref<CharacterSelectionISlot>> _slots;
    engine::Tween _firstRaise;
    engine::Ref<engine::HorizontalScrollSnap> _snapSubscribed;
    engine::SignalToken _snapToken = 0;
    engine::Ref<engine::Button> _deleteSubscribed;
    engine::SignalToken _deleteToken = 0;
};

}  // namespace game
