#pragma once
// Remembers the last costume put on the dress-up preview while it was still locked, so a
// rewarded advertisement watched for it can open it.
//
//   {"type": "CostumeChoiceUnlock"}   // beside CostumeChoiceCharacter

#include "engine/core/object.h"
#include "game/framework/mono_cached.h"

namespace game {

class Costume;

class CostumeChoiceUnlock final : public MonoCached {
public:
    void Remember(Costume& costume);
    [[nodiscard]] Costume* costume() const { return _costume.get(); }
    // Only a successful advertisement opens the remembered costume; every button then shows its
    // lock as it is.
    void Unlock(bool isSuccess);

private:
    engine::Ref<Costume> _costume;
};

}  // namespace game
