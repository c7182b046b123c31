#include "engine/audio/audio_tweens.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace engine::Tweens {

Tween Volume(AudioSource& source, float end, float duration) {
    // The pointer is safe in the getter and setter: a tween never calls them once its target is
    // gone.
    AudioSource* s = &source;
    return SystemOf(source).To<float>(
        source, [s] { return s->volume; }, [s](float v) { s->volume = v; }, end, duration);
}

}  // namespace engine::Tweens
