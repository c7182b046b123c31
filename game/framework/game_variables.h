#pragma once
// The few variables the screens share from launch to quit: where the player came from, a
// request to the dress-up scene, the rating cool-down and the room character whose emoji
// buttons act. One instance survives every scene change; each launch starts with the indices at
// -1 and the cool-down off.

#include "engine/core/frame_task.h"
#include "engine/core/object.h"
#include "game/framework/mono_singleton.h"

namespace game {

class CharacterAnimationInRoom;

class GameVariables : public MonoSingleton<GameVariables> {
public:
    // How long the rating popup stays blocked after StartShowRate, in seconds of game time.
    static constexpr float kRateCooldownSeconds = 120;

    // Build index of the scene the dress-up back button returns to; -1: the scene at index 1.
    int LastSceneIndex = -1;
    // Request to the dress-up scene: other than -1 starts costume choice there.
    int CharacterIndex = -1;
    // Build index of the last dress-up scene or room visited since launch; -1: none yet.
    int LastSceneIndexRate = -1;
    // While true the city map does not offer the rating popup.
    bool isCantShowRate = false;
    // The room character or pet whose emoji buttons act; empty when none.
    engine::Ref<CharacterAnimationInRoom> CharacterAnimation;

    // Clears CharacterAnimation when it holds a live component.
    void RemoveCharacter();
    // Blocks the rating popup for kRateCooldownSeconds from now; a running cool-down restarts.
    void StartShowRate();
    // The cool-down: waits, then lets the rating popup be offered again.
    engine::FrameTask Rate();

    // The running cool-down task; empty when none was started.
    [[nodiscard]] engine::TaskHandle rateTask() const { return _rateTask; }

private:
    engine::TaskHandle _rateTask;
};

}  // namespace game
