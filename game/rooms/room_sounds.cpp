/*
 * Plays factory sounds once or looped, both through Play, which returns an empty handle without
 * the asset.
 */
#include "game/rooms/room_sounds.h"

#include "game/audio/audio_manager.h"

namespace game {

namespace {

AudioScriptRef Play(RoomSounds::Slot slot, bool loop) {
    const FactorySound* sounds = FactorySound::instance();
    if (!sounds) return {};
    return AudioManager::Play(sounds->*slot, loop);
}

}  // namespace

void RoomSounds::PlayOnce(Slot slot) {
    (void)Play(slot, false);
}

AudioScriptRef RoomSounds::PlayLoop(Slot slot) {
    return Play(slot, true);
}

void RoomSounds::Stop(AudioScriptRef& loop) {
    if (loop) loop->Stop();
    // Emptying the handle makes a second Stop do nothing.
    loop = {};
}

}  // namespace game
