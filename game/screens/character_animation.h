#pragma once
// Plays the short animations of a character shown on a screen (the selection slots, the dress-up
// preview): idle, hello, pose, win, lose and photo. A hello or pose plays once and then the
// character loops idle again; lose loops and a photo holds its last pose until something else
// is played.
//
//   {"type": "CharacterAnimation", "animIdle": "idle", "animHello": ["hello", "hello_jump"],
//    "animPose": ["pose_1", "pose_2", "pose_3"], "animWin": ["win"], "animLose": ["lose"],
//    "animPhoto": ["photo_1", "photo_2", "photo_3"]}
//
// It drives the first SkeletonGraphic on its node or below. The Character face beside it finds
// it as its screen animation player.

#include <string>
#include <vector>

#include "engine/core/frame_task.h"
#include "engine/core/object.h"
#include "game/characters/character_screen_animation.h"
#include "game/framework/mono_cached.h"

namespace engine {
class FieldReader;
class SkeletonGraphic;
}  // namespace engine

namespace game {

class CharacterAnimation final : public MonoCached, public CharacterScreenAnimation {
public:
    // Every animation plays on this track.
    static constexpr int s_layerAll = 0;
    // Crossfades set on the rig when the player starts.
    static constexpr float kMixIdleToPose = 0.2f;
    static constexpr float kMixPoseToIdle = 0.4f;
    static constexpr float kMixIdleToPhoto = 0.1f;

    void PlayIdle() override;
    void PlayHello() override;
    void PlayPose() override;
    // A random win, then idle; later calls do not cut it short.
    void PlayWin();
    // A random lose, looping.
    void PlayLose();
    // The photo pose of that index (clamped to the list), once, held at its end.
    void PlayPhoto(int index);
    void SetTimeScale(float timeScale);
    void Stop() override;

    // Reads "animIdle", "animHello", "animPose", "animWin", "animLose" and "animPhoto".
    static void ReadFields(CharacterAnimation& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Choices = std::vector<std::string>;

    // Plays the animation once on the track, waits for its length of game time, then loops idle.
    engine::FrameTask PlayOnceThenIdle(std::string animation);
    // Stops the running task and starts the play-once-then-idle one on the shared runner.
    void StartPlay(const std::string& animation);
    // A uniformly random entry; nullptr for an empty list.
    [[nodiscard]] static const std::string* Pick(const Choices& choices);
    void SetMixes();

    std::string _animIdle = "idle";
    Choices _animHello{"hello"};
    Choices _animPose{"pose_1", "pose_2", "pose_3"};
    Choices _animLose{"lose"};
    Choices _animWin{"win"};
    Choices _animPhoto{"photo_1", "photo_2", "photo_3"};

    engine::Ref<engine::SkeletonGraphic> _skeleton;
    engine::TaskHandle _coPlay;
};

}  // namespace game
