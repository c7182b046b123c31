#pragma once
// One configured sound: its clip, which global volume it follows, whether it fades with distance
// and its share of the global volume. Designers write it wherever a sound is set, as an object:
//
//   "dropSound": {"clip": "drop", "volumeScale": 0.8}
//   "houseBGM": {"clip": "music_room", "type": "Music"}
//   "radio": {"clip": "radio_tune", "is3D": true, "distance": [2, 12]}
//
// A clip name the sound folder lacks stops loading with an error naming it; a config without a
// clip plays nothing. Copies share the clip.

#include <memory>

#include "engine/core/math.h"
#include "game/audio/audio_type.h"

namespace engine {
class AudioClip;
class FieldReader;
}  // namespace engine

namespace game {

class AudioConfig {
public:
    AudioConfig() = default;
    // A sound made in code (tests, tools); the designer fields' defaults otherwise.
    explicit AudioConfig(std::shared_ptr<const engine::AudioClip> clip,
                         AudioType type = AudioType::Sound, float volumeScale = 1,
                         bool is3D = false, engine::Vec2 distance = {1, 10});

    [[nodiscard]] const std::shared_ptr<const engine::AudioClip>& clip() const { return _clip; }
    [[nodiscard]] AudioType type() const { return _type; }
    [[nodiscard]] bool is3D() const { return _is3D; }
    // Full volume up to x world units from the listener, silent from y on (linear in between).
    [[nodiscard]] engine::Vec2 distance() const { return _distance; }
    // This sound's share of its global volume, 0..1.
    [[nodiscard]] float volumeScale() const { return _volumeScale; }

private:
    friend void ReadFields(const engine::FieldReader& in, AudioConfig& self);

    std::shared_ptr<const engine::AudioClip> _clip;
    AudioType _type = AudioType::Sound;
    bool _is3D = false;
    engine::Vec2 _distance{1, 10};
    float _volumeScale = 1;
};

// Reads the designer fields "clip" (a sound name), "type", "is3D", "distance" and "volumeScale".
void ReadFields(const engine::FieldReader& in, AudioConfig& self);

}  // namespace game
