// The screen animation player on the real selection slot's character: one hello and one sound per
// cooldown, idle again after a hello or a pose, a photo held, and the voice taking its sounds in
// turn from the first again after the last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "game/characters/character.h"
#include "game/screens/character_animation.h"
#include "game/screens/character_selection.h"
#include "game/screens/character_selection_slot.h"
#include "tests/game/screens/dress_scene_test.h"

namespace game::screens_testing {
namespace {

// Opens the scene with one made character in slot 0 and keeps plain pointers to it, its view and
// its player. They point into the world, so they are good only until that world is replaced or
// reset.
class CharacterAnimationTest : public DressSceneTest {
protected:
    void SetUp() override {
        Open({kDressed}, 0);
        const CharacterSelection& selection = *world->FindComponent<CharacterSelection>();
        character = selection.slots().at(0)->character();
        ASSERT_NE(character, nullptr);
        view = character->node().GetComponentInChildren<engine::SkeletonGraphic>();
        player = character->node().GetComponent<CharacterAnimation>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(player, nullptr);
        // Drops whatever played while the scene opened, so voices() counts from the start of the
        // test body.
        world->System<engine::AudioSystem>().ClearRecord();
    }
    [[nodiscard]] std::string playing() const { return std::string(view->currentAnimationName(0)); }
    [[nodiscard]] float Length(const std::string& animation) const {
        const engine::Animation* clip = view->skeletonData().FindAnimation(animation);
        EXPECT_NE(clip, nullptr) << animation;
        return clip ? clip->duration() : 0;
    }
    // Rounds to the nearest whole frame: 0.1 s is 6 frames at 60 per second.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    [[nodiscard]] std::vector<std::string> voices() const {
        std::vector<std::string> clips;
        // Other sounds may play too; only clips whose name begins with "voice_" count.
        for (const engine::AudioPlayRecord& played : world->System<engine::AudioSystem>().record())
            if (played.clip.rfind("voice_", 0) == 0) clips.push_back(played.clip);
        return clips;
    }

    Character* character = nullptr;
    engine::SkeletonGraphic* view = nullptr;
    CharacterAnimation* player = nullptr;
};

// The second hello comes at half the clip's length. Had it restarted the clip, hello would run
// until one and a half lengths; the last check comes 0.1 s after one length and expects idle.
TEST_F(CharacterAnimationTest, TwoHellosWithinTheCooldownPlayOneHelloAndOneSoundThenIdle) {
    character->PlayHello();
    Frames(1);
    ASSERT_EQ(playing(), "hello");
    Seconds(Length("hello") * 0.5f);
    character->PlayHello();
    EXPECT_EQ(voices().size(), 1u);
    Seconds(Length("hello") * 0.5f + 0.1f);
    EXPECT_EQ(playing(), "idle") << "the second hello must not have started the animation over";
}

TEST_F(CharacterAnimationTest, APoseReturnsToIdleAndAPhotoHoldsItsPose) {
    character->PlayPose(false);
    Frames(1);
    const std::string pose = playing();
    // rfind with position 0 tests the prefix: it gives 0 only when the name begins with "pose_".
    // Which pose is played is left open.
    ASSERT_EQ(pose.rfind("pose_", 0), 0u) << pose;
    EXPECT_TRUE(voices().empty()) << "a pose without its sound";
    Seconds(Length(pose) + 0.1f);
    EXPECT_EQ(playing(), "idle");

    player->PlayPhoto(7);  // past the list: the last photo
    // Three seconds beyond the clip's own length, so a photo that fell back to idle at its end, as
    // a pose does, would be caught.
    Seconds(Length("photo_3") + 3);
    EXPECT_EQ(playing(), "photo_3");
    player->PlayIdle();
    Frames(1);
    EXPECT_EQ(playing(), "idle");
}

TEST_F(CharacterAnimationTest, TheVoiceTakesItsSoundsInTurnAndStartsOverAfterTheLast) {
    // Three sounds and four hellos: the fourth has to bring the first sound back.
    for (int i = 0; i < 4; ++i) {
        character->PlayHello();
        // Waits just past the cooldown; a hello inside it would make no sound and the list would
        // come out short.
        Seconds(Character::s_playInteractCooldown + 0.1f);
    }
    EXPECT_EQ(voices(), (std::vector<std::string>{"voice_hello", "voice_giggle", "voice_yay",
                                                  "voice_hello"}));
}

}  // namespace
}  // namespace game::screens_testing
