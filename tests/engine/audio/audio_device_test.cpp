// The sound device: opening on SDL's driver or the dummy one, running silently without either,
// and sources playing the same with a device as without.

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/audio/audio_clip.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using audio_test::AudioTest;
using engine::AudioOutput;
using engine::LogLevel;

class AudioDeviceTest : public AudioTest {
protected:
    void SetUp() override {
        // SDL's audio starts its event loop, which would catch the test runner's signals.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The environment belongs to the whole process, so a driver left set would reach the tests
    // that run after this one.
    void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(AudioDeviceTest, OpensOnTheDummyDriverAndCloses) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(audio().isDeviceOpen());
    EXPECT_TRUE(audio().OpenDevice());
    EXPECT_TRUE(audio().isDeviceOpen());
    EXPECT_EQ(audio().driver(), "dummy");
    audio().CloseDevice();
    EXPECT_FALSE(audio().isDeviceOpen());
    // The driver's name goes away with the device.
    EXPECT_EQ(audio().driver(), "");
}

TEST_F(AudioDeviceTest, ADriverThatFailsFallsBackToTheDummyWithOneLine) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    testing_support::LogCapture log;
    // Opening still succeeds, because the dummy driver takes over.
    EXPECT_TRUE(audio().OpenDevice());
    EXPECT_EQ(audio().driver(), "dummy");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AudioDeviceTest, WithoutADeviceTheGameRunsSilentlyAfterOneWarning) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A second world with its own audio system. It lives to the end of the test and so holds the
    // device throughout.
    engine::World other;
    ASSERT_TRUE(other.System<engine::AudioSystem>().OpenDevice());
    // SDL_mixer has one device: this world's stays closed.
    testing_support::LogCapture log;
    EXPECT_FALSE(audio().OpenDevice());
    EXPECT_EQ(log.At(LogLevel::Warning).size(), 1u);
    // Together with the count above, this rules out a further line at any other level.
    EXPECT_EQ(log.lines().size(), 1u);
    auto& source = Source(audio_test::Clip("quiet", 0.1f));
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // The start is recorded although the device never opened, so tests can rely on the record
    // without sound hardware.
    EXPECT_EQ(audio().record().size(), 1u);
}

TEST_F(AudioDeviceTest, SourcesPlayOnTheDeviceAsTheyDoWithout) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio().OpenDevice());
    testing_support::LogCapture log;
    auto& music = Source(engine::AudioClip::Load("music_city"), AudioOutput::Music);
    music.loop = true;
    music.Play();
    auto& pop = Source(engine::AudioClip::Load("pop"));
    pop.pitch = 1.5f;  // resampled for the device
    pop.Play();
    // 2 * 2205 samples are 2205 stereo frames, which last 0.1 s at 22050 Hz.
    auto& stereo = Source(
        engine::AudioClip::FromSamples("stereo", 22050, 2, std::vector<int16_t>(2 * 2205, 1000)));
    stereo.Play();
    // The whole application is held for three frames, then pop alone for three more, so both kinds
    // of pause run against the open device.
    world.NotifyPause(true);
    Frames(3);
    world.NotifyPause(false);
    pop.Pause();
    Frames(3);
    pop.UnPause();
    // Long enough for the 0.1 s stereo clip and the sped-up pop to end, while the looping music
    // goes on.
    Seconds(0.2f);
    EXPECT_FALSE(pop.isPlaying());
    EXPECT_FALSE(stereo.isPlaying());
    EXPECT_TRUE(music.isPlaying());
    // A second music track while the first still plays, so the change of track also runs on the
    // device.
    auto& next = Source(engine::AudioClip::Load("music_room"), AudioOutput::Music);
    next.Play();
    Seconds(1.5f);
    EXPECT_TRUE(next.isPlaying());
    // Four calls to Play give four entries; pausing and resuming add none.
    EXPECT_EQ(audio().record().size(), 4u);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
