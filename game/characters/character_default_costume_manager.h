#pragma once
// The list of every default character (character_default.h), kept beside the costume catalogue
// whose costumes they wear. A single-instance component ending with its scene.
//
// Designer field: "characterDefaults", a list of default characters.

#include <vector>

#include "game/characters/character_default.h"
#include "game/framework/mono_singleton.h"

namespace game {

class CharacterDefaultCostumeManager : public MonoSingleton<CharacterDefaultCostumeManager> {
public:
    [[nodiscard]] const std::vector<CharacterDefault>& characterDefaults() const {
        return _characterDefaults;
    }
    void SetCharacterDefaults(std::vector<CharacterDefault> characters) {
        _characterDefaults = std::move(characters);
    }

protected:
    [[nodiscard]] bool _keepAcrossScenes() const override { return false; }

private:
    friend struct CharacterDefaultCostumeManagerFields;

    std::vector<CharacterDefault> _characterDefaults;
};

}  // namespace game
