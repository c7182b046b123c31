/*
 * Carries a character's look from its record to the preview and back. EventCostumeChoiceStart
 * dresses the preview, each EventCharacterCostumeUpdate copies its look into the record while the
 * screen is open, and Back ends with EventCostumeChoiceEnd. Saving has two stages:
 * SaveDataCharacter updates the record in memory and sets _fileBehind, and WriteFile clears that
 * flag and writes the file.
 */
#include "game/screens/costume_choice.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/characters/character_outfit.h"
#include "game/characters/character_skin.h"
#include "game/framework/static_bus.h"
#include "game/persistence/data_character.h"
#include "game/screens/costume_choice_character.h"
#include "game/screens/costume_choice_item_manager.h"
#include "game/ui/ui_group.h"

namespace game {

void CostumeChoice::Awake() {
    if (_uiGroup) {
        _uiGroup->canvasGroup().SetAlpha(0);
        _uiGroup->Hide(true);
    }
    SetPreviewActive(false);
    if (_btnBack) _backToken = _btnBack->onClick.Add([this] { Back(); });
    StaticBus<EventCostumeChoiceStart>::Subscribe<&CostumeChoice::OnStart>(*this);
    StaticBus<EventCharacterCostumeUpdate>::Subscribe<&CostumeChoice::OnCostumeUpdate>(*this);
}

void CostumeChoice::OnDestroy() {
    // A change made since the last LateUpdate would otherwise miss the file.
    WriteFile();
    StaticBus<EventCostumeChoiceStart>::Unsubscribe<&CostumeChoice::OnStart>(*this);
    StaticBus<EventCharacterCostumeUpdate>::Unsubscribe<&CostumeChoice::OnCostumeUpdate>(*this);
    if (engine::Button* back = _btnBack.get()) back->onClick.Remove(_backToken);
}

void CostumeChoice::SetPreviewActive(bool active) {
    if (CostumeChoiceCharacter* preview = _character.get()) {
        if (CharacterSkin* skin = preview->character()) skin->node().SetActive(active);
    }
}

void CostumeChoice::OnStart(const EventCostumeChoiceStart&) {
    std::shared_ptr<CharacterData> record = DataCharacter::Get(DataCharacter::index());
    CharacterSkin* preview = _character ? _character->character() : nullptr;
    // Leaves before any state changes, so a start without a record or preview keeps the screen
    // closed.
    if (!record || !preview) return;
    _data = record;
    _isOpen = true;
    if (_uiGroup) _uiGroup->Show();
    // The preview must be active before the item manager is constructed, since
    // CostumeChoiceCharacter ignores item events while its character is inactive.
    SetPreviewActive(true);
    preview->Equip(GetCostumeDictFull(*record), true);
    preview->ColorItems(record->typeWithColor());
    if (_itemManager) _itemManager->Construct();
    // Stores what the preview reports wearing at once, so the record is up to date even if the
    // player goes back without a change.
    SaveDataCharacter();
}

void CostumeChoice::OnCostumeUpdate(const EventCharacterCostumeUpdate&) {
    // After closing, _data still points to the last record, and saving it then would put it under
    // whatever index is current by that time.
    if (_isOpen) SaveDataCharacter();
}

void CostumeChoice::SaveDataCharacter() {
    const CharacterSkin* preview = _character ? _character->character() : nullptr;
    if (!_data || !preview) return;
    _data->costumes() = preview->GetCostumesString();
    _data->typeWithColor() = preview->colorDict();
    DataCharacter::Set(_data, DataCharacter::index());
    // The file follows at the end of the frame: one write however many changes a tap made.
    _fileBehind = true;
}

void CostumeChoice::LateUpdate() {
    WriteFile();
}

void CostumeChoice::WriteFile() {
    if (!_fileBehind) return;
    _fileBehind = false;
    DataCharacter::Save();
}

void CostumeChoice::Back() {
    // A second back in the same frame, or one after the screen closed, does nothing.
    if (!_isOpen) return;
    // The look is read and written to the file while the screen still counts as open. The end
    // event comes last, so its listeners find the record saved and the screen closed.
    SaveDataCharacter();
    WriteFile();
    _isOpen = false;
    if (_uiGroup) _uiGroup->Hide(false);
    SetPreviewActive(false);
    StaticBus<EventCostumeChoiceEnd>::Post();
}

void CostumeChoice::ReadFields(CostumeChoice& self, const engine::FieldReader& in) {
    in("uiGroup", self._uiGroup);
    in("btnBack", self._btnBack);
    in("itemManager", self._itemManager);
    in("character", self._character);
}

REGISTER_COMPONENT(CostumeChoice, &CostumeChoice::ReadFields);

}  // namespace game
