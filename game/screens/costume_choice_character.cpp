/*
 * Turns the dress-up screen's bus events into changes on one CharacterSkin and answers with
 * confirm and unconfirm events for the costumes affected. Picked items go through PutOn or
 * TakeOff, which also settle the conflict between a dress and a shirt or trousers. _curType
 * remembers the type last touched by an item or a tab, and a chosen colour goes to that type.
 * Except for tab changes, events are dropped while the preview is inactive.
 */
#include "game/screens/costume_choice_character.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "game/characters/character_skin.h"
#include "game/characters/costume.h"
#include "game/characters/costume_manager.h"
#include "game/framework/static_bus.h"
#include "game/screens/character_dress_effect.h"
#include "game/screens/costume_choice_item_manager.h"
#include "game/screens/costume_choice_unlock.h"

namespace game {

// A type not listed here falls to the default and plays no effect, so a new costume type has to be
// added to a case to get one.
CostumeChoiceCharacter::DressEffect CostumeChoiceCharacter::EffectOf(CostumeType type) {
    switch (type) {
        case CostumeType::BodySize:
        case CostumeType::Skin:
        case CostumeType::Shirt:
        case CostumeType::Coat:
        case CostumeType::Pant:
        case CostumeType::Shoes:
        case CostumeType::Dress:
        case CostumeType::Cloak:
            return DressEffect::Big;
        case CostumeType::Hair:
        case CostumeType::Eye:
        case CostumeType::Eyebrow:
        case CostumeType::Mouth:
        case CostumeType::FaceDecor:
        case CostumeType::Glasses:
        case CostumeType::Tie:
            return DressEffect::Small;
        default:
            return DressEffect::None;
    }
}

void CostumeChoiceCharacter::Awake() {
    StaticBus<EventCostumeChoiceItem>::Subscribe<&CostumeChoiceCharacter::OnItem>(*this);
    StaticBus<EventCostumeChoiceItemNone>::Subscribe<&CostumeChoiceCharacter::OnItemNone>(*this);
    StaticBus<EventCostumeChoiceTabItem>::Subscribe<&CostumeChoiceCharacter::OnTabItem>(*this);
    StaticBus<EventCostumeChoiceColor>::Subscribe<&CostumeChoiceCharacter::OnColor>(*this);
    StaticBus<EventCostumeChoiceCharacterShuffle>::Subscribe<&CostumeChoiceCharacter::OnShuffle>(
        *this);
}

void CostumeChoiceCharacter::OnDestroy() {
    StaticBus<EventCostumeChoiceItem>::Unsubscribe<&CostumeChoiceCharacter::OnItem>(*this);
    StaticBus<EventCostumeChoiceItemNone>::Unsubscribe<&CostumeChoiceCharacter::OnItemNone>(*this);
    StaticBus<EventCostumeChoiceTabItem>::Unsubscribe<&CostumeChoiceCharacter::OnTabItem>(*this);
    StaticBus<EventCostumeChoiceColor>::Unsubscribe<&CostumeChoiceCharacter::OnColor>(*this);
    StaticBus<EventCostumeChoiceCharacterShuffle>::Unsubscribe<&CostumeChoiceCharacter::OnShuffle>(
        *this);
}

// Looks at the whole hierarchy, so a hidden parent stops changes as well as a hidden character.
bool CostumeChoiceCharacter::isDressing() const {
    const CharacterSkin* preview = _character.get();
    return preview && preview->node().activeInHierarchy();
}

void CostumeChoiceCharacter::OnItem(const EventCostumeChoiceItem& event) {
    Costume* costume = event.costume.get();
    if (!costume || !_character || !isDressing()) return;
    // Set before the construct check, so items reported while the grid is built also move the type
    // that a colour will apply to.
    _curType = costume->type();
    if (event.isConstruct) {
        // The grid learning what is already worn: nothing to put on again.
        StaticBus<EventCostumeChoiceItemConfirm>::Post({event.costume});
        return;
    }
    if (event.isEquip)
        PutOn(*costume);
    else
        TakeOff(*costume);
}

void CostumeChoiceCharacter::PutOn(Costume& costume) {
    // Conflicting garments go first, before the picked costume is put on.
    KeepOutfitWhole(costume);
    const engine::Ref<Costume> ref(costume);
    // A default costume is confirmed before it is equipped, any other one after. Only the second
    // branch can pass a still locked costume to _unlock.
    if (costume.isDefault()) {
        StaticBus<EventCostumeChoiceItemConfirm>::Post({ref});
        _character->Equip(costume, true, true);
    } else {
        _character->Equip(costume, true, true);
        StaticBus<EventCostumeChoiceItemConfirm>::Post({ref});
        if (!costume.isUnlocked() && _unlock && _unlock->enabled()) _unlock->Remember(costume);
    }
    PlayEffect(costume.type());
}

void CostumeChoiceCharacter::KeepOutfitWhole(const Costume& costume) {
    CharacterSkin& skin = *_character;
    const CostumeType type = costume.type();
    if ((type == CostumeType::Shirt || type == CostumeType::Pant) &&
        skin.GetCostume(CostumeType::Dress)) {
        // Both halves get their base costume before the dress comes off. Picking a shirt while a
        // dress is worn puts on base shirt and base trousers, removes the dress, and then PutOn
        // replaces the base shirt with the picked one, leaving the base trousers. A part without a
        // base costume is skipped.
        for (CostumeType part : {CostumeType::Shirt, CostumeType::Pant})
            if (Costume* base = CostumeManager::GetBaseCostume(part)) {
                skin.Equip(*base, true, false);
                StaticBus<EventCostumeChoiceItemConfirm>::Post({engine::Ref<Costume>(base)});
            }
        skin.Unequip(CostumeType::Dress, true, false);
        StaticBus<EventCostumeChoiceItemUnconfirm>::Post({CostumeType::Dress});
    } else if (type == CostumeType::Dress) {
        // No unconfirmation here: the shirt and trousers that have a default would put it back.
        skin.Unequip(CostumeType::Shirt, false, false);
        skin.Unequip(CostumeType::Pant, false, false);
    }
}

// Removing a dress first puts on the base shirt and trousers where they exist, so the character is
// not left without them. Any other type is simply unequipped. The unconfirmation names only the
// type, not the costume.
void CostumeChoiceCharacter::TakeOff(Costume& costume) {
    CharacterSkin& skin = *_character;
    if (costume.type() == CostumeType::Dress) {
        for (CostumeType part : {CostumeType::Shirt, CostumeType::Pant})
            if (Costume* base = CostumeManager::GetBaseCostume(part)) {
                skin.Equip(*base, false, false);
                StaticBus<EventCostumeChoiceItemConfirm>::Post({engine::Ref<Costume>(base)});
            }
    }
    skin.Unequip(costume.type(), true, false);
    StaticBus<EventCostumeChoiceItemUnconfirm>::Post({costume.type()});
}

void CostumeChoiceCharacter::OnItemNone(const EventCostumeChoiceItemNone& event) {
    if (!_character || !isDressing()) return;
    // Already worn as nothing (the grid learning the look): no rebuild.
    if (_character->costumeDict().Get(event.costumeType))
        _character->Unequip(event.costumeType, true, false);
    // Posted even when nothing of that type was worn, so the buttons hear the answer in both
    // cases.
    StaticBus<EventCostumeChoiceItemUnconfirm>::Post({event.costumeType});
}

void CostumeChoiceCharacter::OnTabItem(const EventCostumeChoiceTabItem& event) {
    // Needs no active preview, since it only notes the type and changes nothing on the character.
    _curType = event.costumeType;
}

void CostumeChoiceCharacter::OnColor(const EventCostumeChoiceColor& event) {
    if (!_character || !isDressing()) return;
    // The target is the type last touched: after picking a hair costume, a colour recolours the
    // hair; after switching to another tab, it recolours that tab's type.
    _character->ColorItem(_curType, event.color);
    // A new colour is a change of the character like a new costume: saved at once.
    StaticBus<EventCharacterCostumeUpdate>::Post();
}

void CostumeChoiceCharacter::OnShuffle(const EventCostumeChoiceCharacterShuffle&) {
    if (!_character || !isDressing()) return;
    CharacterSkin& skin = *_character;
    // The order matters: colours are called with none before the outfit changes, and the random
    // colours are asked for only once the new outfit is on.
    skin.ColorItems(std::nullopt);
    skin.Equip(skin.GetRandomCostume(true, true, BodySize::Medium), false);
    skin.ColorItems(skin.GetRandomColor());
    // Built after the skin has changed, so the grid meets the new outfit and not the old one.
    if (_itemManager) _itemManager->Construct();
    // BodySize maps to the big effect, which stands for the whole outfit instead of one effect per
    // garment.
    PlayEffect(CostumeType::BodySize);
    // Saved once the new outfit is on, whoever else hears the shuffle first.
    StaticBus<EventCharacterCostumeUpdate>::Post();
}

void CostumeChoiceCharacter::PlayEffect(CostumeType type) {
    CharacterSkin* character = _character.get();
    CharacterDressEffect* effects =
        character ? character->GetComponent<CharacterDressEffect>() : nullptr;
    // A character without a CharacterDressEffect component is dressed all the same, just without
    // an effect.
    if (!effects) return;
    switch (EffectOf(type)) {
        case DressEffect::Big:
            effects->PlayBigEffect();
            break;
        case DressEffect::Small:
            effects->PlaySmallEffect();
            break;
        case DressEffect::None:
            break;
    }
}

void CostumeChoiceCharacter::ReadFields(CostumeChoiceCharacter& self,
                                        const engine::FieldReader& in) {
    in("character", self._character);
    in("itemManager", self._itemManager);
    in("unlock", self._unlock);
}

REGISTER_COMPONENT(CostumeChoiceCharacter, &CostumeChoiceCharacter::ReadFields);

}  // namespace game
