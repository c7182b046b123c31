#pragma once
// Dresses the character of its node in a new random outfit (open costumes only, any body size)
// whenever a costume is picked in the dress-up screen; colours stay as they are.

#include "engine/core/object.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_cached.h"

namespace game {

class CharacterSkin;

class CharacterChangeSkin : public MonoCached {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCostumeChoiceItem(const EventCostumeChoiceItem& event);

    engine::Ref<CharacterSkin> _character;
};

}  // namespace game
