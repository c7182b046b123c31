#pragma once
// A character's voice: its interaction sounds, played one after the other, starting over after
// the last.
//
//   {"type": "CharacterSFX", "interacts": [{"clip": "kid_hello"}, {"clip": "kid_giggle"}]}

#include <vector>

#include "game/audio/audio_config.h"
#include "game/framework/mono_cached.h"

namespace engine {
class FieldReader;
}

namespace game {

class CharacterSFX final : public MonoCached {
public:
    // Plays the next interaction sound; nothing when there are none.
    void PlayInteract();

    void SetInteracts(std::vector<AudioConfig> interacts) { _interacts = std::move(interacts); }

private:
    friend void ReadCharacterSFXFields(CharacterSFX& self, const engine::FieldReader& in);

    std::vector<AudioConfig> _interacts;
    size_t _index = 0;
};

void ReadCharacterSFXFields(CharacterSFX& self, const engine::FieldReader& in);

}  // namespace game
