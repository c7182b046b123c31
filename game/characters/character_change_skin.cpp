/*
 * Answers a costume choice event by equipping the character skin on its node with a random costume
 * set. The subscription lasts from Awake to OnDestroy, so the bus does not call a component that
 * is gone.
 */
#include "game/characters/character_change_skin.h"

#include "engine/scene/component_registry.h"
#include "game/characters/character_skin.h"
#include "game/framework/static_bus.h"

namespace game {

REGISTER_COMPONENT(CharacterChangeSkin);

void CharacterChangeSkin::Awake() {
    _character = GetComponent<CharacterSkin>();
    StaticBus<EventCostumeChoiceItem>::Subscribe<&CharacterChangeSkin::OnCostumeChoiceItem>(*this);
}

void CharacterChangeSkin::OnDestroy() {
    StaticBus<EventCostumeChoiceItem>::Unsubscribe<&CharacterChangeSkin::OnCostumeChoiceItem>(
        *this);
}

void CharacterChangeSkin::OnCostumeChoiceItem(const EventCostumeChoiceItem& /*event*/) {
    CharacterSkin* character = _character.get();
    // A node without a CharacterSkin is subscribed as well, and ignores the event.
    if (!character) return;
    character->Equip(character->GetRandomCostume(true, true, BodySize::Medium), false);
}

}  // namespace game
