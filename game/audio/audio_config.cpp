/*
 * Fills a sound's configuration from designer data and stops the load on a bad value. Each check
 * runs only when its key is present, so absent keys keep the defaults.
 */
#include "game/audio/audio_config.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/field_reader.h"

namespace game {

AudioConfig::AudioConfig(std::shared_ptr<const engine::AudioClip> clip, AudioType type,
                         float volumeScale, bool is3D, engine::Vec2 distance)
    : _clip(std::move(clip)),
      _type(type),
      _is3D(is3D),
      _distance(distance),
      _volumeScale(volumeScale) {}

void ReadFields(const engine::FieldReader& in, AudioConfig& self) {
    std::string clip;
    if (in("clip", clip)) {
        // Load answers null for an unknown name, which must fail here: later a null clip just
        // means silence.
        self._clip = engine::AudioClip::Load(clip);
        if (!self._clip) in.Fail("clip", "no sound named '" + clip + "'");
    }
    in("type", self._type);
    in("is3D", self._is3D);
    // [2, 12] passes, and so does [3, 3]; [5, 3] fails because max lies below min.
    if (in("distance", self._distance) &&
        (self._distance.x < 0 || self._distance.y < self._distance.x))
        in.Fail("distance", "distance is [min, max] with 0 <= min <= max");
    if (in("volumeScale", self._volumeScale) && (self._volumeScale < 0 || self._volumeScale > 1))
        in.Fail("volumeScale", "volumeScale must be in 0..1");
}

}  // namespace game
