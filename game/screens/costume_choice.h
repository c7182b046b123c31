#pragma once
// The dress-up screen as a whole: it opens over the character selection for the current
// character record, dresses the preview from it, saves every change straight to the record, and
// closes again with its back button.
//
//   {"type": "CostumeChoice", "uiGroup": "@Panel/UIGroup", "btnBack": "@Panel/Back/Button",
//    "itemManager": "@./CostumeChoiceItemManager", "character": "@./CostumeChoiceCharacter"}
//
// A shuffle is saved through the preview's own update once it is dressed (a save on the shuffle
// itself would depend on which of the two hears it first). The panel and the preview start hidden
// from the moment the screen is made, so an opening asked for on any first frame is never hidden
// again by another.

#include <memory>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_cached.h"

namespace engine {
class Button;
class FieldReader;
}  // namespace engine

namespace game {

class CharacterData;
class CostumeChoiceCharacter;
class CostumeChoiceItemManager;
class UIGroup;

class CostumeChoice final : public MonoCached {
public:
    [[nodiscard]] bool isOpen() const { return _isOpen; }
    // Writes the preview's costumes and colours into the record, and the record's file at the end
    // of the frame (at once on back).
    void SaveDataCharacter();
    // Saves, closes and hands back to the selection.
    void Back();

    static void ReadFields(CostumeChoice& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnStart(const EventCostumeChoiceStart&);
    void OnCostumeUpdate(const EventCharacterCostumeUpdate&);
    void SetPreviewActive(bool active);
    void WriteFile();

    engine::Ref<UIGroup> _uiGroup;
    engine::Ref<engine::Button> _btnBack;
    engine::Ref<CostumeChoiceItemManager> _itemManager;
    engine::Ref<CostumeChoiceCharacter> _character;
    std::shared_ptr<CharacterData> _data;
    bool _isOpen = false;
    bool _fileBehind = false;
    engine::SignalToken _backToken = 0;
};

}  // namespace game
