// Fades: rising from silence and falling to it on real time, the stop that follows a one-shot's
// fade-in or any fade-out, and volume changes in the middle of a fade.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_script.h"
#include "tests/game/audio/audio_fixture.h"

namespace audio_test {
namespace {

using game::AudioManager;
using game::AudioScript;
using game::AudioScriptRef;
using game::AudioType;

class FadeTest : public AudioGameTest {
protected:
    // A looping player of a 4 s clip, handed out at full volume.
    AudioScript& LoopingPlayer(AudioType type = AudioType::Sound) {
        // The handle is kept in the fixture, while the tests get the player itself, so they can
        // still ask isInPool() after a fade-out has ended the handle.
        _sound = AudioManager::Play(Config("theme", 4, type), true);
        return *_sound.get();
    }

private:
    AudioScriptRef _sound;
};

TEST_F(FadeTest, AFadeInRisesFromSilenceToTheSoundsVolumeOnRealTime) {
    world.time().timeScale = 0;
    AudioScript& player = LoopingPlayer();
    // Set before the fade starts, so the fade has to aim at 0.8 and not at full volume.
    AudioManager::volumeSound().SetValue(0.8f);
    player.PlayFadeIn(Config("theme", 4), 1, true);
    // Silent within the same call, before any frame has run, so no loud first frame is heard.
    EXPECT_EQ(player.audioSource().volume, 0);
    Seconds(0.5f);
    const float halfway = player.audioSource().volume;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 0.8f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(player.audioSource().volume, 0.8f);
    // Passes the end of the 4 s clip, where a one-shot would have been given back; the loop must
    // stay out.
    Seconds(5);
    EXPECT_FALSE(player.isInPool());
    EXPECT_TRUE(player.audioSource().isPlaying());
}

TEST_F(FadeTest, AOneShotFadingInStopsWhenItsClipHasPlayedOut) {
    struct Case {
        float clip;
        float fade;
    };
    // A fade longer than the clip fades over the clip's length and stops at once after it.
    for (const Case c : {Case{2, 0.5f}, Case{1, 3}}) {
        // This first sound only obtains a player. The fade-in then takes it over with a clip of
        // equal length.
        const AudioScriptRef sound = AudioManager::Play(Config("first", c.clip), false);
        AudioScript* player = sound.get();
        player->PlayFadeIn(Config("chime", c.clip), c.fade, false);
        // For the 2 s clip the checks fall at 1.9 s and 2.05 s; for the 1 s clip at 0.9 s and 1.05
        // s, although its fade was asked to last 3 s.
        Seconds(c.clip - 0.1f);
        EXPECT_FALSE(player->isInPool()) << c.fade;
        EXPECT_GT(player->audioSource().volume, 0) << c.fade;
        Seconds(0.15f);
        EXPECT_TRUE(player->isInPool()) << c.fade;
    }
}

TEST_F(FadeTest, AFadeOutFallsToSilenceAndGivesThePlayerBack) {
    world.time().timeScale = 0;
    AudioScript& player = LoopingPlayer();
    player.FadeOut(1);
    Seconds(0.5f);
    const float halfway = player.audioSource().volume;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    EXPECT_FALSE(player.isInPool());
    Seconds(0.6f);
    // The player was looping, so only the end of the fade can have returned it.
    EXPECT_TRUE(player.isInPool());
    EXPECT_FALSE(player.audioSource().isPlaying());
}

TEST_F(FadeTest, PlayingAgainCancelsARunningFadeOut) {
    AudioScript& player = LoopingPlayer();
    player.FadeOut(1);
    Seconds(0.5f);
    player.Play(Config("theme", 4), true);
    EXPECT_FLOAT_EQ(player.audioSource().volume, 1);
    // Reaches 1.5 s after FadeOut(1) was called. A fade still running would have silenced and
    // returned the player at 1 s.
    Seconds(1);
    EXPECT_FALSE(player.isInPool());
    EXPECT_FLOAT_EQ(player.audioSource().volume, 1);
}

TEST_F(FadeTest, AVolumeChangeDuringAFadeAppliesAtOnceAndTheFadeGoesOnFromThere) {
    AudioScript& player = LoopingPlayer(AudioType::Music);
    player.PlayFadeIn(Config("theme", 4, AudioType::Music), 1, true);
    Seconds(0.5f);
    const float before = player.audioSource().volume;
    AudioManager::volumeMusic().SetValue(0.5f);
    // The running fade is rescaled on the spot: a level of 0.6 would become 0.3 in the same call,
    // and the fade then ends at 0.5 instead of 1.
    EXPECT_FLOAT_EQ(player.audioSource().volume, before * 0.5f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(player.audioSource().volume, 0.5f);
}

TEST_F(FadeTest, MusicTurnedOnDuringAFadeInEndsAtFullVolume) {
    AudioManager::volumeMusic().SetValue(0);
    AudioScript& player = LoopingPlayer(AudioType::Music);
    player.PlayFadeIn(Config("theme", 4, AudioType::Music), 1, true);
    Seconds(0.3f);
    EXPECT_TRUE(player.audioSource().mute);
    // The fade began while the music volume was 0. Had it fixed its goal at that moment, the music
    // would be unmuted here but stay silent.
    AudioManager::volumeMusic().SetValue(1);
    EXPECT_FALSE(player.audioSource().mute);
    Seconds(1);
    EXPECT_FLOAT_EQ(player.audioSource().volume, 1);
}

}  // namespace
}  // namespace audio_test
