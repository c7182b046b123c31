/*
 * Gives the audio types the names designers write in data.
 */
#include "game/audio/audio_type.h"

#include "engine/scene/enum_names.h"

namespace game {

REGISTER_ENUM(AudioType, {"Sound", AudioType::Sound}, {"Music", AudioType::Music});

}  // namespace game
