#pragma once
// The sounds of the factory sound asset that room items play, through the audio manager. A
// missing asset or slot plays nothing.
//
//   RoomSounds::PlayOnce(&FactorySound::dropSound);
//   _soundSink = RoomSounds::PlayLoop(&FactorySound::sinkLoopSound);
//   RoomSounds::Stop(_soundSink);

#include "game/audio/audio_script_ref.h"
#include "game/audio/factory_sound.h"

namespace game {

class RoomSounds {
public:
    using Slot = AudioConfig FactorySound::*;

    static void PlayOnce(Slot slot);
    // The running loop's handle; none when nothing plays.
    [[nodiscard]] static AudioScriptRef PlayLoop(Slot slot);
    // Stops the loop when it still runs and clears the handle.
    static void Stop(AudioScriptRef& loop);
};

}  // namespace game
