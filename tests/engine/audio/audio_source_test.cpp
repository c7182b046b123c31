// Sources over frames: what the record shows of each start, when one-shots end, loops, pauses,
// stops, the volumes that reach the channel and fades.

#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/audio/audio_tweens.h"
#include "engine/core/world.h"
#include "engine/tween/ease.h"
#include "tests/engine/audio/audio_fixture.h"

namespace {

using audio_test::AudioTest;
using audio_test::Clip;
using engine::AudioOutput;
using engine::AudioPlayRecord;
using engine::AudioSystem;

TEST_F(AudioTest, EachStartIsRecordedWithItsClipChannelVolumeLoopPitchAndFrame) {
    // Steps the world first, so that the recorded frame is seen to be the world's count: 3 for
    // pop, and 4 for hum after one more frame.
    Frames(3);
    auto& pop = Source(Clip("pop", 0.2f));
    pop.volume = 0.5f;
    pop.Play();
    auto& hum = Source(Clip("hum", 1));
    hum.loop = true;
    hum.pitch = 1.5f;
    Frames(1);
    hum.Play();
    ASSERT_EQ(audio().record().size(), 2u);
    // Music channels come first in the numbering, so the first sound gets the index kMusicChannels
    // and the next one the index after it.
    EXPECT_EQ(audio().record()[0], (AudioPlayRecord{"pop", AudioSystem::kMusicChannels, 0.5f, false,
                                                    1, AudioOutput::Sound, 3}));
    EXPECT_EQ(audio().record()[1], (AudioPlayRecord{"hum", AudioSystem::kMusicChannels + 1, 1, true,
                                                    1.5f, AudioOutput::Sound, 4}));
    EXPECT_TRUE(pop.isPlaying());
    EXPECT_EQ(hum.channel(), AudioSystem::kMusicChannels + 1);
}

TEST_F(AudioTest, WithoutAClipNothingPlays) {
    auto& source = Source(nullptr);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    // -1 stands for no channel.
    EXPECT_EQ(source.channel(), -1);
    EXPECT_TRUE(audio().record().empty());
}

// One row of the table: a clip's length, the pitch it plays at and the frame in which it should
// end.
struct EndCase {
    float seconds;
    float pitch;
    int endFrame;  // the frame it ends in, at 60 frames a second
};

std::ostream& operator<<(std::ostream& out, const EndCase& c) {
    return out << c.seconds << " s at pitch " << c.pitch;
}

class OneShotEnd : public AudioTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(OneShotEnd, ComesAfterTheClipsLengthOverItsPitchInRealTime) {
    const EndCase c = GetParam();
    world.time().timeScale = 0;  // game time stopped: sound goes on
    auto& source = Source(Clip("one", c.seconds));
    source.pitch = c.pitch;
    source.Play();
    // Kept now, because the source forgets its channel when the sound ends.
    const int channel = source.channel();
    // Checks one frame to either side of the end, which leaves room for rounding. For 0.5 s at
    // pitch 2 the end is frame 15: the sound still plays after 14 frames and is over after 16.
    Frames(c.endFrame - 1);
    EXPECT_TRUE(source.isPlaying());
    Frames(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.channel(), -1);
    EXPECT_FALSE(audio().channelState(channel));
}

// The end frame is seconds / pitch * 60, so 0.5 s at pitch 0.5 gives 60.
INSTANTIATE_TEST_SUITE_P(Table, OneShotEnd,
                         ::testing::Values(EndCase{0.5f, 1, 30}, EndCase{0.5f, 2, 15},
                                           EndCase{0.5f, 0.5f, 60}, EndCase{2, 1, 120}));

TEST_F(AudioTest, ALoopPlaysOnUntilStopped) {
    auto& source = Source(Clip("loop", 0.25f));
    source.loop = true;
    source.Play();
    const int channel = source.channel();
    // Twelve times the clip's length. The rounds are not new starts, so the record still holds one
    // entry at the end.
    Seconds(3);
    EXPECT_TRUE(source.isPlaying());
    ASSERT_TRUE(audio().channelState(channel));
    EXPECT_TRUE(audio().channelState(channel)->loop);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(audio().channelState(channel));
    EXPECT_EQ(audio().record().size(), 1u);
}

TEST_F(AudioTest, APausedSoundHoldsItsPlaceAndGoesOnFromThere) {
    auto& source = Source(Clip("held", 1));
    source.Play();
    Seconds(0.5f);
    source.Pause();
    // A paused source does not count as playing, so code that waits for a sound to end must ask
    // isPaused too.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    Seconds(5);
    EXPECT_TRUE(source.isPaused());
    source.UnPause();
    // 0.5 s before the pause and 0.45 s after it make 0.95 s of a 1 s clip. The next 0.1 s passes
    // the end, and the 5 s on hold count for nothing.
    Seconds(0.45f);
    EXPECT_TRUE(source.isPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
}

TEST_F(AudioTest, PlayingAgainStartsOverOnAFreshChannel) {
    auto& source = Source(Clip("again", 1));
    source.Play();
    const int first = source.channel();
    Seconds(0.8f);
    source.Play();
    // The second start takes another channel and the first one is freed at once, so one source
    // never sounds twice.
    EXPECT_NE(source.channel(), first);
    EXPECT_FALSE(audio().channelState(first));
    Seconds(0.8f);
    EXPECT_TRUE(source.isPlaying());  // a second from the second start, not the first
    EXPECT_EQ(audio().record().size(), 2u);
}

TEST_F(AudioTest, DisablingOrDestroyingASourceStopsIt) {
    auto& disabled = Source(Clip("a", 5));
    auto& deactivated = Source(Clip("b", 5));
    auto& destroyed = Source(Clip("c", 5));
    disabled.Play();
    deactivated.Play();
    destroyed.Play();
    // Kept before the node is destroyed, since the source must not be touched afterwards; its
    // channel shows whether it stopped.
    const int channel = destroyed.channel();
    disabled.SetEnabled(false);
    deactivated.node().SetActive(false);
    destroyed.node().Destroy();
    Frames(1);
    EXPECT_FALSE(disabled.isPlaying());
    EXPECT_FALSE(deactivated.isPlaying());
    EXPECT_FALSE(audio().channelState(channel));
}

TEST_F(AudioTest, ADisabledSourceDoesNotPlay) {
    auto& disabled = Source(Clip("a", 5));
    disabled.SetEnabled(false);
    disabled.Play();
    auto& inactive = Source(Clip("b", 5));
    inactive.node().SetActive(false);
    inactive.Play();
    EXPECT_FALSE(disabled.isPlaying());
    EXPECT_FALSE(inactive.isPlaying());
    // A refused start leaves no entry in the record either.
    EXPECT_TRUE(audio().record().empty());
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    auto& node = world.CreateNode("jingle");
    // The node is switched off before the component is added, so the source is not enabled until
    // its clip and flag are set.
    node.SetActive(false);
    auto& source = node.AddComponent<engine::AudioSource>();
    source.clip = Clip("jingle", 0.2f);
    source.playOnAwake = true;
    EXPECT_TRUE(audio().record().empty());
    node.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    node.SetActive(false);
    node.SetActive(true);
    // Two activations give two starts, though the first sound was cut short by the switch-off.
    EXPECT_EQ(audio().record().size(), 2u);
}

// One row of the table: the source's own settings, the three volumes of the audio system, and the
// volume that should reach the channel.
struct VolumeCase {
    const char* what;
    float sourceVolume;
    bool mute;
    float master;
    float sound;
    float music;
    AudioOutput output;
    float heard;
};

std::ostream& operator<<(std::ostream& out, const VolumeCase& c) {
    return out << c.what;
}

class HeardVolume : public AudioTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(HeardVolume, MultipliesTheSourceWithItsOutputAndTheMaster) {
    const VolumeCase c = GetParam();
    audio().SetMasterVolume(c.master);
    audio().SetSoundVolume(c.sound);
    audio().SetMusicVolume(c.music);
    auto& source = Source(Clip("v", 5), c.output);
    source.volume = c.sourceVolume;
    source.mute = c.mute;
    source.Play();
    // The volume is checked twice: as recorded at the start, and on the channel after a frame has
    // updated it.
    EXPECT_FLOAT_EQ(audio().record().back().volume, c.heard);
    Frames(1);
    EXPECT_FLOAT_EQ(ChannelVolume(source.channel()), c.heard);
    EXPECT_TRUE(source.isPlaying());  // muted or not, it runs on
}

// The source's volume is multiplied by the one for its output and by the master, then kept within
// 0..1. The master row gives 0.8 * 0.5 * 0.5 = 0.2, and the clamped row would give 3 * 2 = 6 but
// ends at 1. The two "leaves" rows set the other output's volume to 0 to show that it plays no
// part.
INSTANTIATE_TEST_SUITE_P(
    Table, HeardVolume,
    ::testing::Values(
        VolumeCase{"full", 1, false, 1, 1, 1, AudioOutput::Sound, 1},
        VolumeCase{"half a sound", 0.5f, false, 1, 1, 1, AudioOutput::Sound, 0.5f},
        VolumeCase{"sound volume", 0.5f, false, 1, 0.5f, 1, AudioOutput::Sound, 0.25f},
        VolumeCase{"music volume leaves sounds", 1, false, 1, 1, 0, AudioOutput::Sound, 1},
        VolumeCase{"sound volume leaves music", 1, false, 1, 0, 0.5f, AudioOutput::Music, 0.5f},
        VolumeCase{"master", 0.8f, false, 0.5f, 0.5f, 1, AudioOutput::Sound, 0.2f},
        VolumeCase{"muted", 1, true, 1, 1, 1, AudioOutput::Sound, 0},
        VolumeCase{"clamped", 3, false, 2, 1, 1, AudioOutput::Sound, 1},
        VolumeCase{"below zero", -1, false, 1, 1, 1, AudioOutput::Sound, 0}));

TEST_F(AudioTest, AVolumeChangeReachesAPlayingSoundAtTheEndOfTheFrame) {
    auto& music = Source(Clip("music", 10), AudioOutput::Music);
    auto& sound = Source(Clip("sound", 10));
    music.Play();
    sound.Play();
    audio().SetMusicVolume(0);  // the settings' music switch: music goes quiet, sounds go on
    // Still the old volume: the setter does not touch the channel, the end of the frame does.
    EXPECT_FLOAT_EQ(ChannelVolume(music.channel()), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(ChannelVolume(music.channel()), 0);
    EXPECT_FLOAT_EQ(ChannelVolume(sound.channel()), 1);
    EXPECT_TRUE(music.isPlaying());
    sound.volume = 0.25f;
    Frames(1);
    EXPECT_FLOAT_EQ(ChannelVolume(sound.channel()), 0.25f);
}

TEST_F(AudioTest, AVolumeTweenFadesTheChannelFrameByFrame) {
    auto& source = Source(Clip("fade", 10));
    source.Play();
    const int channel = source.channel();
    bool done = false;
    engine::Tweens::Volume(source, 0, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([&] {
            done = true;
            source.Stop();
        });
    world.time().timeScale = 0;  // on real time, the fade goes on in a paused game
    float last = ChannelVolume(channel);
    EXPECT_FLOAT_EQ(last, 1);
    // The fade lasts 0.5 s, which is 30 frames, and drops by 1/30 in each: after frame 15 the
    // volume is 0.5. The loop stops at frame 29, before the callback ends the sound.
    for (int frame = 1; frame < 30; ++frame) {
        Frames(1);
        const float now = ChannelVolume(channel);
        EXPECT_LT(now, last) << "frame " << frame;
        EXPECT_NEAR(now, 1 - frame / 30.0f, 1e-4f) << "frame " << frame;
        last = now;
    }
    // The 30th frame completes the tween, whose callback stops the source and frees the channel.
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(audio().channelState(channel));
}

TEST_F(AudioTest, AFadeInFromSilenceStartsTheChannelAtZero) {
    auto& source = Source(Clip("in", 10));
    // Set before Play, because the channel takes its first volume from the source at the start;
    // otherwise the sound would begin loud.
    source.volume = 0;
    source.Play();
    engine::Tweens::Volume(source, 0.8f, 0.25f).SetEase(engine::Ease::Linear);
    EXPECT_FLOAT_EQ(audio().record().back().volume, 0);
    // 15 frames, the full length of the fade.
    Seconds(0.25f);
    EXPECT_NEAR(ChannelVolume(source.channel()), 0.8f, 1e-4f);
}

TEST_F(AudioTest, PausingTheApplicationHoldsEverySound) {
    auto& source = Source(Clip("app", 1));
    source.Play();
    Seconds(0.5f);
    // The source itself is not paused by the test: the world's notice alone holds it. The sums are
    // those of a paused source, 0.95 s and then 1.05 s of a 1 s clip.
    world.NotifyPause(true);
    Seconds(5);
    world.NotifyPause(false);
    EXPECT_TRUE(source.isPlaying());
    Seconds(0.45f);
    EXPECT_TRUE(source.isPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, StopAllEndsEverything) {
    auto& music = Source(Clip("music", 10), AudioOutput::Music);
    auto& sound = Source(Clip("sound", 10));
    music.Play();
    sound.Play();
    // Takes effect at once, as no frame is stepped before the checks.
    audio().StopAll();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(sound.isPlaying());
    // Goes through the music channels as well as the effect ones.
    for (int channel = 0; channel < AudioSystem::kChannelCount; ++channel)
        EXPECT_FALSE(audio().channelState(channel)) << channel;
}

}  // namespace
