// The character face: hellos and poses share one cooldown of game time, the voice takes its
// sounds in turn, and a character without a screen animation player or a voice plays nothing.

#include "game/characters/character.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/node.h"
#include "game/characters/character_screen_animation.h"
#include "game/characters/character_sfx.h"
#include "tests/game/characters/characters_fixture.h"
#include "tests/support/silent_clip.h"

namespace characters_testing {
namespace {

// The screen animation player, as the face sees it: remembers what it was asked to play.
class RecordingAnimation : public engine::Component, public game::CharacterScreenAnimation {
public:
    void PlayIdle() override { played.emplace_back("idle"); }
    void PlayHello() override { played.emplace_back("hello"); }
    void PlayPose() override { played.emplace_back("pose"); }
    void Stop() override { played.emplace_back("stop"); }

    // One list for all four calls, so the order between different kinds of call can be checked
    // too.
    std::vector<std::string> played;
};

class CharacterTest : public CharactersTest {
protected:
    CharacterTest() {
        engine::Node& root = world.CreateNode("Kid");
        engine::Node& view = world.CreateNode("View", &root);
        animation = &view.AddComponent<RecordingAnimation>();
        auto& voice = view.AddComponent<game::CharacterSFX>();
        voice.SetInteracts({Sound("hi"), Sound("giggle"), Sound("wow")});
        // The face sits on the parent node, while the animation player and the voice are on its
        // child, so it has to look below its own node to find them.
        character = &root.AddComponent<game::Character>();
    }

    static game::AudioConfig Sound(std::string name) {
        return game::AudioConfig(testing_support::Clip(std::move(name), 0.1f));
    }
    // The clips started, in order.
    std::vector<std::string> Heard() {
        // The record is never cleared here, so each call returns everything heard since the test
        // began.
        std::vector<std::string> clips;
        for (const engine::AudioPlayRecord& played : world.System<engine::AudioSystem>().record())
            clips.push_back(played.clip);
        return clips;
    }

    RecordingAnimation* animation = nullptr;
    game::Character* character = nullptr;
};

TEST_F(CharacterTest, HellosAndPosesWithinTheCooldownAreIgnored) {
    character->PlayHello();
    character->PlayHello();
    // The cooldown ends between 1.9 and 2.1 seconds after the first hello. The pose at 1.9 is
    // refused and the one at 2.1 plays, which also shows that a refused call does not start the
    // wait again.
    Seconds(1.9f);
    character->PlayPose(true);
    EXPECT_EQ(animation->played, (std::vector<std::string>{"hello"}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"hi"}));

    Seconds(0.2f);
    // The quiet pose uses up the cooldown but not a turn of the voice: the next sounding pose
    // plays "giggle", the second sound, and not "wow".
    character->PlayPose(false);
    Seconds(2.1f);
    character->PlayPose(true);
    EXPECT_EQ(animation->played, (std::vector<std::string>{"hello", "pose", "pose"}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"hi", "giggle"})) << "a quiet pose plays no sound";

    character->PLayIdle();
    character->StopAnim();
    EXPECT_EQ(animation->played.back(), "stop");
    EXPECT_EQ(animation->played.end()[-2], "idle") << "idle and stop ignore the cooldown";
}

TEST_F(CharacterTest, TheVoiceStartsOverAfterItsLastSound) {
    // Four hellos for three sounds: the fourth has to come back to "hi". Waiting out the cooldown
    // each time keeps any of them from being dropped.
    for (int i = 0; i < 4; ++i) {
        character->PlayHello();
        Seconds(game::Character::s_playInteractCooldown);
    }
    EXPECT_EQ(Heard(), (std::vector<std::string>{"hi", "giggle", "wow", "hi"}));
}

TEST_F(CharacterTest, ACharacterWithoutAPlayerOrVoicePlaysNothing) {
    engine::Node& bare = world.CreateNode("Bare");
    auto& face = bare.AddComponent<game::Character>();
    // Both pointers stay null on a node with neither component, and the four calls below must cope
    // with that.
    EXPECT_EQ(face.anim(), nullptr);
    EXPECT_EQ(face.skin(), nullptr);
    face.PlayHello();
    face.PlayPose(true);
    face.PLayIdle();
    face.StopAnim();
    // The record belongs to the whole world, but the fixture's own character is never asked to
    // play here, so a sound in it could only come from the bare one.
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace characters_testing
