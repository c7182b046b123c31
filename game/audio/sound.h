#pragma once
// A named sound of the common layer's SoundManager: a node (whose name is the sound's name)
// with an audio source. Music follows SoundManager::onMusic by its volume; other sounds play
// only while SoundManager::onSound.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class AudioSource;
class FieldReader;
}  // namespace engine

namespace game::VantleCommon {

class Sound final : public engine::Component {
public:
    // Designer field: this sound is music.
    bool isMusic = false;

    // The node's audio source, or nullptr.
    [[nodiscard]] engine::AudioSource* audioSound() const;
    // The source's volume when this component was created; 1 before.
    [[nodiscard]] float startVolumn() const { return _startVolumn; }

    void Play();
    void Stop();
    // Back to startVolumn.
    void ResetVolumn();
    void SetVolumn(float volume);

protected:
    void Awake() override;

private:
    engine::Ref<engine::AudioSource> _audioSound;
    float _startVolumn = 1;
};

}  // namespace game::VantleCommon
