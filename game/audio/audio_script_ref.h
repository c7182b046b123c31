#pragma once
// What AudioManager::Play answers: the player of one sound, for as long as that sound lasts.
// Once the player has gone back to the pool (its one-shot ended, it was stopped or faded out),
// the handle reads as none, so a kept handle can never stop or fade a later sound that reuses
// the player:
//
//   _music = AudioManager::Play(factory->houseBGM, true);
//   ...
//   if (_music) _music->FadeOut(1);
//
// Cheap to copy; owns nothing.

#include <cassert>
#include <cstdint>

#include "engine/core/object.h"
#include "game/audio/audio_script.h"

namespace game {

class AudioScriptRef {
public:
    AudioScriptRef() = default;
    // The sound the player plays now.
    explicit AudioScriptRef(AudioScript& player)
        : _player(player), _playToken(player.playToken()) {}

    // The player while it still plays this handle's sound, else nullptr.
    [[nodiscard]] AudioScript* get() const {
        AudioScript* player = _player.get();
        return player && player->playToken() == _playToken ? player : nullptr;
    }
    [[nodiscard]] explicit operator bool() const { return get() != nullptr; }
    AudioScript* operator->() const {
        AudioScript* player = get();
        assert(player && "the sound of this AudioScriptRef is over: check it first");
        return player;
    }

private:
    engine::Ref<AudioScript> _player;
    uint64_t _playToken = 0;
};

}  // namespace game
