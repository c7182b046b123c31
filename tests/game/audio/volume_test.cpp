// The two global volumes: each sound's configured share of them, every player following a change
// at once, and boot keeping them (and the vibration switch) equal to the stored settings.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/haptics.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_script.h"
#include "game/framework/game_master_init.h"
#include "game/persistence/data_settings.h"
#include "tests/game/audio/audio_fixture.h"

namespace audio_test {
namespace {

using game::AudioManager;
using game::AudioScriptRef;
using game::AudioType;
using game::DataSettings;

// Resets the haptics switch after each test, because the switch is shared by the whole process and
// not owned by the test's world. The vibration test ends with it off, and a later test in the same
// run would otherwise start that way.
class VolumeTest : public AudioGameTest {
protected:
    ~VolumeTest() override { engine::Haptics::SetEnabled(true); }

    // The volume the source's channel was last set to, at the end of a frame.
    float ChannelVolume(const AudioScriptRef& sound) {
        // The state can be absent, and -1 then stands in for the volume. None of the tests expects
        // a negative number, so a sound without a channel fails its check instead of passing for a
        // silent one.
        const auto state = audio().channelState(sound->audioSource().channel());
        return state ? state->volume : -1.0f;
    }
};

TEST_F(VolumeTest, ASoundPlaysAtItsShareOfItsGlobalVolume) {
    struct Case {
        AudioType type;
        float volumeScale;
        float volumeMusic;
        float volumeSound;
        float expected;
    };
    // The expected volume is the scale times the global volume of the sound's own type: 0.5 of a
    // sound volume of 0.8 gives 0.4. Rows three and four share both volumes and differ only in
    // type, so mixing the two up would swap 0.6 and 0.2.
    const Case cases[] = {
        {AudioType::Sound, 0.5f, 1, 1, 0.5f},     {AudioType::Sound, 0.5f, 1, 0.8f, 0.4f},
        {AudioType::Sound, 1, 0.2f, 0.6f, 0.6f},  {AudioType::Music, 1, 0.2f, 0.6f, 0.2f},
        {AudioType::Music, 0.5f, 0.5f, 1, 0.25f},
    };
    for (const Case& c : cases) {
        AudioManager::volumeMusic().SetValue(c.volumeMusic);
        AudioManager::volumeSound().SetValue(c.volumeSound);
        // Drops the earlier cases' plays, so that entry 0 below belongs to this case.
        audio().ClearRecord();
        const AudioScriptRef sound =
            AudioManager::Play(Config("clip", 1, c.type, c.volumeScale), true);
        EXPECT_FLOAT_EQ(sound->GetVolume(), c.expected) << c.volumeScale;
        EXPECT_FLOAT_EQ(sound->audioSource().volume, c.expected) << c.volumeScale;
        // An assertion that ends the test, because the next line indexes the record.
        ASSERT_EQ(audio().record().size(), 1u);
        EXPECT_FLOAT_EQ(audio().record()[0].volume, c.expected) << c.volumeScale;
        sound->Stop();
    }
}

TEST_F(VolumeTest, MutingMusicSilencesEveryMusicPlayerAtOnceWhileSoundsPlayOn) {
    const AudioScriptRef music = AudioManager::Play(Config("theme", 4, AudioType::Music), true);
    const AudioScriptRef shower = AudioManager::Play(Config("shower", 4), true);
    Frames();
    AudioManager::volumeMusic().SetValue(0);
    // Read before another frame runs: the change has to reach the source inside SetValue. The
    // channel is checked only after Frames(), since it takes over the source's state during a
    // frame.
    EXPECT_TRUE(music->audioSource().mute);
    EXPECT_FALSE(shower->audioSource().mute);
    EXPECT_FLOAT_EQ(shower->audioSource().volume, 1);
    Frames();
    EXPECT_EQ(ChannelVolume(music), 0);
    EXPECT_FLOAT_EQ(ChannelVolume(shower), 1);

    AudioManager::volumeMusic().SetValue(0.7f);
    EXPECT_FALSE(music->audioSource().mute);
    // Unmuting alone is not enough. The volume has to be worked out again from the new value, here
    // a full share of 0.7.
    EXPECT_FLOAT_EQ(music->audioSource().volume, 0.7f);
}

TEST_F(VolumeTest, AnIdlePlayerFollowsTheVolumesToo) {
    const AudioScriptRef pop = AudioManager::Play(Config("pop", 0.1f), false);
    // Taken while the sound is playing, so that the same player can still be examined once it has
    // gone back to the pool.
    game::AudioScript* player = pop.get();
    Seconds(0.2f);
    ASSERT_TRUE(player->isInPool());
    AudioManager::volumeSound().SetValue(0);
    EXPECT_TRUE(player->audioSource().mute);
    EXPECT_EQ(player->GetVolume(), 0);
}

TEST_F(VolumeTest, ASoundStartedAtVolumeZeroIsMutedUntilTheVolumeRises) {
    AudioManager::volumeSound().SetValue(0);
    const AudioScriptRef sink = AudioManager::Play(Config("sink", 2), true);
    EXPECT_TRUE(sink->audioSource().mute);
    // A sound started at volume zero is still played and recorded, not skipped. That is why
    // raising the volume later can make it heard without a second Play.
    EXPECT_EQ(audio().record()[0].volume, 0);
    AudioManager::volumeSound().SetValue(1);
    EXPECT_FALSE(sink->audioSource().mute);
    Frames();
    EXPECT_FLOAT_EQ(ChannelVolume(sink), 1);
}

TEST_F(VolumeTest, BootCopiesTheStoredVolumesAndFollowsEveryChangeInTheSameCall) {
    DataSettings::musicVolume().SetValue(0.25f);
    DataSettings::soundVolume().SetValue(0.5f);
    game::GameMasterInit::InitSettings();
    EXPECT_FLOAT_EQ(AudioManager::volumeMusic().value(), 0.25f);
    EXPECT_FLOAT_EQ(AudioManager::volumeSound().value(), 0.5f);

    const AudioScriptRef music = AudioManager::Play(Config("theme", 4, AudioType::Music), true);
    const AudioScriptRef tap = AudioManager::Play(Config("tap", 4), true);
    // From here on only the stored settings are written. The manager's volumes and the playing
    // sources must follow through the link InitSettings made, without another boot and without a
    // frame in between.
    DataSettings::musicVolume().SetValue(0);
    EXPECT_EQ(AudioManager::volumeMusic().value(), 0);
    EXPECT_TRUE(music->audioSource().mute);
    EXPECT_FALSE(tap->audioSource().mute);

    DataSettings::soundVolume().SetValue(1);
    EXPECT_FLOAT_EQ(tap->audioSource().volume, 1);
}

TEST_F(VolumeTest, BootSwitchesTheHapticsToTheStoredVibrationAndFollowsIt) {
    DataSettings::vibration().SetValue(false);
    game::GameMasterInit::InitSettings();
    EXPECT_FALSE(engine::Haptics::enabled());
    // Both directions are tried after a single InitSettings, so a value copied once at boot would
    // fail here.
    DataSettings::vibration().SetValue(true);
    EXPECT_TRUE(engine::Haptics::enabled());
    DataSettings::vibration().SetValue(false);
    EXPECT_FALSE(engine::Haptics::enabled());
}

}  // namespace
}  // namespace audio_test
