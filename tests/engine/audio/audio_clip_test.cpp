// Clips: the built sounds found by name, WAV bytes of other formats, and what a missing or bad
// sound does.

#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/sound_folder.h"
#include "tests/support/log_capture.h"

namespace {

using engine::AudioClip;
using engine::SoundFolder;

// A WAV of 8-bit unsigned samples (the format the synthesiser never writes).
std::vector<uint8_t> EightBitWav(int rate, int channels, const std::vector<uint8_t>& samples) {
    // The header is 44 bytes and is written field by field, in the order the WAV layout fixes; the
    // samples follow it unchanged.
    std::vector<uint8_t> out;
    // WAV numbers are little-endian, so the lowest byte goes first: 22050 (0x5622) in 4 bytes
    // becomes 22 56 00 00.
    const auto put = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    // Copies exactly four characters, so the string's closing zero stays out of the file.
    const auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 bytes of header, plus the
    // samples.
    put(36 + static_cast<uint32_t>(samples.size()), 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    // Format 1 is plain PCM.
    put(1, 2);
    put(static_cast<uint32_t>(channels), 2);
    put(static_cast<uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame. A sample is one byte here, so stereo at 22050 Hz
    // gives 44100 and 2.
    put(static_cast<uint32_t>(rate * channels), 4);
    put(static_cast<uint32_t>(channels), 2);
    put(8, 2);
    tag("data");
    put(static_cast<uint32_t>(samples.size()), 4);
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

TEST(AudioClip, EveryBuiltSoundLoadsByName) {
    for (const char* name :
         {"pop",    "pop_small",      "click",      "tap",        "tap_soft",
          "whoosh", "swish",          "chime",      "sparkle",    "pickup",
          "drop",   "thud",           "door_open",  "door_close", "success",
          "boing",  "camera_shutter", "music_room", "music_city", "music_title"}) {
        const auto clip = AudioClip::Load(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->sampleRate(), 44100) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_GT(clip->length(), 0.03f) << name;
    }
    // A loop is as long as its bars: 32 beats at 80 bpm.
    EXPECT_NEAR(AudioClip::Load("music_room")->length(), 24, 1e-4);
}

TEST(AudioClip, LoadingAgainGivesTheSameClip) {
    // Compares the pointers, not the contents: both calls must hand out one shared clip.
    EXPECT_EQ(AudioClip::Load("pop"), AudioClip::Load("pop"));
}

TEST(AudioClip, AMissingSoundIsReportedOnce) {
    testing_support::LogCapture log;
    EXPECT_FALSE(AudioClip::Load("no_such_sound"));
    EXPECT_FALSE(AudioClip::Load("no_such_sound"));
    // Two failed loads leave one error line. The assert guards the index on the next line.
    ASSERT_EQ(log.At(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.At(engine::LogLevel::Error)[0].find("no_such_sound"), std::string::npos);
}

TEST(AudioClip, NamesLeavingTheSoundFolderAreRefused) {
    testing_support::LogCapture log;
    for (const char* name : {"../pop", "/etc/passwd", "a//b", "", "a\\b"})
        EXPECT_FALSE(AudioClip::Load(name)) << name;
    // Five different names, so the report-once rule still gives one line for each, the empty name
    // included.
    EXPECT_EQ(log.At(engine::LogLevel::Error).size(), 5u);
}

TEST(AudioClip, OtherWavFormatsBecomeSixteenBitAtTheirOwnRate) {
    // Stereo frames: silence (128), then full up and full down.
    const auto clip =
        AudioClip::FromWav("eight", EightBitWav(22050, 2, {128, 128, 255, 0, 0, 255}));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    // Six samples in two channels make three frames.
    ASSERT_EQ(clip->frameCount(), 3u);
    const std::vector<int16_t>& s = clip->samples();
    EXPECT_EQ(s[0], 0);
    // Samples are interleaved, so s[2] and s[3] are the left and right of the second frame.
    // Centred on 128 and scaled by 256, 255 becomes 32512 and 0 becomes -32768, within both
    // bounds.
    EXPECT_GT(s[2], 32000);
    EXPECT_LT(s[3], -32000);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f / 22050);
}

TEST(AudioClip, BytesThatAreNotAWavGiveNoClipAndAReason) {
    const std::vector<uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'};
    std::string error;
    EXPECT_FALSE(AudioClip::FromWav("text", text, &error));
    EXPECT_FALSE(error.empty());
}

class SoundFolderTest : public ::testing::Test {
protected:
    // The variable and the set path outlive a test, so both are undone here, even after a failed
    // assert. The variable goes first, so that clearing the path leads back to the built folder.
    void TearDown() override {
        ::unsetenv("PLAYTOWN_SOUNDS_DIR");
        SoundFolder::SetPath({});
        std::filesystem::remove_all(_dir);
    }

    std::filesystem::path _dir = std::filesystem::temp_directory_path() / "playtown-sounds-test";
};

TEST_F(SoundFolderTest, TheEnvironmentOrAPathSetChoosesTheFolder) {
    const std::filesystem::path built = SoundFolder::path();
    EXPECT_TRUE(std::filesystem::exists(built / "pop.wav")) << built;

    std::filesystem::create_directories(_dir);
    // The copy gets a name that is not among the built sounds, so loading it proves that the
    // lookup moved to the new folder.
    std::filesystem::copy_file(built / "pop.wav", _dir / "bubble.wav");
    ::setenv("PLAYTOWN_SOUNDS_DIR", _dir.c_str(), 1);
    // An empty path means no path is set, which lets the variable decide.
    SoundFolder::SetPath({});
    EXPECT_EQ(SoundFolder::path(), _dir);
    EXPECT_TRUE(AudioClip::Load("bubble"));

    ::unsetenv("PLAYTOWN_SOUNDS_DIR");
    SoundFolder::SetPath({});
    EXPECT_EQ(SoundFolder::path(), built);
    SoundFolder::SetPath(_dir);
    EXPECT_EQ(SoundFolder::path(), _dir);
}

}  // namespace
