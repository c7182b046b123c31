// Rendering: the same recipe gives the same samples, pitches and sweeps land where asked,
// filters and envelopes shape the sound, loops wrap their tails, and the WAV bytes are right.

#include "tools/synth/renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "tests/tools/synth/synth_samples.h"
#include "tools/synth/envelope.h"
#include "tools/synth/wav_writer.h"

namespace playtown::synth {
namespace {

using synth_test::Peak;
using synth_test::RisingCrossings;
using synth_test::Rms;

// Parses and renders in one step. A RecipeError raised on the way passes through to the caller,
// which the clipping test below relies on.
std::vector<float> RenderText(const std::string& text) {
    return Render(ParseRecipe(text));
}

// One pitched layer and one noise layer, so a test can cover both at once. It names no seed, which
// lets the seed test put its own seed line in front.
constexpr const char* kNoisy = R"(volume 0.5
layer tone
  wave saw
  notes C4:0.5 E4:0.5 G4:1
layer air
  wave noise
  bandpass 800 -> 3000 over 0.3
  hold 0.4
)";

TEST(SynthRender, TheSameRecipeGivesTheSameBytes) {
    const std::vector<uint8_t> first = EncodeWav(RenderText(kNoisy), kSampleRate);
    // Parsed and rendered again from the text, so any state left over from the first run, such as
    // a noise generator that carried on, would show as different bytes.
    const std::vector<uint8_t> second = EncodeWav(RenderText(kNoisy), kSampleRate);
    EXPECT_EQ(first, second);
}

TEST(SynthRender, TheSeedChangesTheNoiseOnly) {
    const std::vector<float> one = RenderText(std::string("seed 1\n") + kNoisy);
    const std::vector<float> two = RenderText(std::string("seed 2\n") + kNoisy);
    ASSERT_EQ(one.size(), two.size());
    EXPECT_NE(one, two);
    // Only the noise layer differs, so the two stay alike in loudness.
    EXPECT_NEAR(Rms(one), Rms(two), 0.1 * Rms(one));
}

TEST(SynthRender, AToneHasItsPitchAndLength) {
    const std::vector<float> s = RenderText(
        "volume 0.5\nlayer a\n  envelope 0.01 0 1 0.01\n"
        "  tone 441 1\n");
    // One second of tone plus the 0.01 s release, give or take one sample of rounding.
    EXPECT_NEAR(static_cast<double>(s.size()), 1.01 * kSampleRate, 1);  // with its release
    // Counted over exactly one second, the crossings are the frequency in Hz.
    EXPECT_NEAR(RisingCrossings(s, 0, kSampleRate), 441, 2);
    EXPECT_NEAR(Peak(s), 0.5, 0.01);
}

TEST(SynthRender, ARatioAndAnUpwardSweepRaiseThePitch) {
    const std::vector<float> octave = RenderText("layer a\n  ratio 2\n  tone 220 1\n");
    EXPECT_NEAR(RisingCrossings(octave, 0, kSampleRate), 440, 3);
    // Up an octave over the first half second, then held there.
    const std::vector<float> swept =
        RenderText("layer a\n  sweep 0 -> 12 over 0.5\n  tone 220 1\n");
    const size_t half = kSampleRate / 2;
    const int rising = RisingCrossings(swept, 0, half);
    const int held = RisingCrossings(swept, half, 2 * half);
    // In half a second a steady 220 Hz would cross 110 times and a steady 440 Hz 220 times. The
    // two bounds shut out both, so the pitch has to move during the sweep.
    EXPECT_GT(rising, 115);  // more than 220 Hz on average over the sweep
    EXPECT_LT(rising, 215);
    // 440 Hz for half a second is 220 cycles.
    EXPECT_NEAR(held, 220, 3);
}

TEST(SynthRender, ALowpassDampsHighNotesMoreThanLowOnes) {
    const auto level = [](const char* note) {
        return Rms(RenderText(std::string("layer a\n  lowpass 500\n  tone ") + note + " 0.5\n"));
    };
    // The same note without the filter. Dividing by it cancels the loudness of the wave and
    // envelope and leaves only the filter's effect.
    const auto open = [](const char* note) {
        return Rms(RenderText(std::string("layer a\n  tone ") + note + " 0.5\n"));
    };
    EXPECT_GT(level("100") / open("100"), 0.9);
    EXPECT_LT(level("5000") / open("5000"), 0.05);
}

TEST(SynthRender, AHighpassLetsNoiseThroughButNotALowTone) {
    const double tone = Rms(RenderText("layer a\n  highpass 4000\n  tone 100 0.5\n"));
    const double noise = Rms(RenderText("layer a\n  wave noise\n  highpass 4000\n  hold 0.5\n"));
    // An absolute limit, not a ratio, so it also depends on the default volume and wave of a
    // recipe that sets neither.
    EXPECT_LT(tone, 0.01);
    EXPECT_GT(noise, 0.1);
}

// A row of the envelope table: the time asked about, the time the note is let go, and the level
// expected then.
struct EnvelopeCase {
    double t;
    double held;
    double level;

    // GoogleTest prints a failing parameter with this operator; without it the struct would show
    // as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const EnvelopeCase& c) {
        return out << "t " << c.t << " held " << c.held;
    }
};

class SynthEnvelope : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(SynthEnvelope, RisesFallsHoldsAndFades) {
    // Attack 0.1, decay 0.2, sustain 0.5, release 0.4. The falls are curved: halfway through one,
    // a quarter of the drop is left, not half. At t 0.2 the decay from 1 to 0.5 is half done,
    // giving 0.5 + 0.5 * 0.25 = 0.625.
    const Envelope e{0.1, 0.2, 0.5, 0.4};
    const EnvelopeCase c = GetParam();
    EXPECT_NEAR(EnvelopeLevel(e, c.t, c.held), c.level, 1e-9) << "t " << c.t;
}

// Times before the start and long after the release must give 0. In the last row the note is let
// go at 0.05 with the level at 0.5; 0.2 s later the 0.4 s release is half done, which leaves 0.5 *
// 0.25.
INSTANTIATE_TEST_SUITE_P(
    Table, SynthEnvelope,
    ::testing::Values(EnvelopeCase{-0.1, 1, 0}, EnvelopeCase{0, 1, 0}, EnvelopeCase{0.05, 1, 0.5},
                      EnvelopeCase{0.1, 1, 1}, EnvelopeCase{0.2, 1, 0.5 + 0.5 * 0.25},
                      EnvelopeCase{0.3, 1, 0.5}, EnvelopeCase{0.9, 1, 0.5},
                      EnvelopeCase{1.2, 1, 0.5 * 0.25}, EnvelopeCase{1.4, 1, 0},
                      EnvelopeCase{5, 1, 0},
                      // Let go during the attack: the fade starts from where the rise got to.
                      EnvelopeCase{0.05, 0.05, 0.5}, EnvelopeCase{0.25, 0.05, 0.5 * 0.25}));

TEST(SynthRender, AOneShotStartsAndEndsAtSilence) {
    const std::vector<float> s = RenderText(kNoisy);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
}

TEST(SynthRender, AGivenLengthCutsOrPadsAOneShot) {
    const std::vector<float> cut = RenderText("length 0.1\nlayer a\n  tone 440 1\n");
    EXPECT_EQ(cut.size(), static_cast<size_t>(kSampleRate / 10));
    // The cut falls in the middle of a one second tone, so plain truncation would leave a click
    // here; the last sample must still be exactly zero.
    EXPECT_EQ(cut.back(), 0.0f);
    const std::vector<float> padded = RenderText("length 2\nlayer a\n  tone 440 0.1\n");
    EXPECT_EQ(padded.size(), static_cast<size_t>(2 * kSampleRate));
    // Measures only the second half, long after the 0.1 s tone, where the padding must be exact
    // zeros.
    EXPECT_EQ(Rms(padded, kSampleRate), 0.0);
}

TEST(SynthRender, ALoopIsExactlyItsBeatsLongAndItsTailWrapsToTheStart) {
    // Two beats at 120 bpm; the second note's long release runs past the end.
    const std::vector<float> loop = RenderText(R"(tempo 120
loop
layer a
  envelope 0.01 0 1 0.4
  gate 1
  notes r:1 A4:1
)");
    // Two beats of 60 / 120 s make one second; the 0.4 s release must not lengthen the loop.
    ASSERT_EQ(loop.size(), static_cast<size_t>(kSampleRate));
    // The first beat is silent but for the wrapped release.
    const size_t tail = static_cast<size_t>(0.4 * kSampleRate);
    // A4 sounds from 0.5 s to the end, so its release folds onto the first 0.4 s. The first
    // quarter of that is the loudest part.
    EXPECT_GT(Rms(loop, 0, tail / 4), 0.05);
    // Between the end of the wrapped release, with ten samples to spare, and the start of A4 at
    // 0.5 s, nothing sounds.
    EXPECT_EQ(Rms(loop, tail + 10, kSampleRate / 2), 0.0);
    // Seamless: going from the last sample to the first is no bigger a step than any other.
    const double seam = std::abs(loop.front() - loop.back());
    EXPECT_LE(seam, synth_test::LargestStep(loop) + 1e-6);
}

TEST(SynthRender, AnEchoRepeatsTheSoundQuieterAfterItsDelay) {
    const std::vector<float> s = RenderText(
        "layer a\n  echo 0.3 0.5\n  envelope 0.005 0 1 0.02\n"
        "  tone 440 0.1\n");
    const auto at = [&](double from, double to) {
        return Rms(s, static_cast<size_t>(from * kSampleRate),
                   static_cast<size_t>(to * kSampleRate));
    };
    // Inside the steady part of the 0.1 s tone. The echo window is this one moved by the 0.3 s
    // delay, so their ratio is the echo's gain alone.
    const double first = at(0.02, 0.09);
    const double echo = at(0.32, 0.39);
    EXPECT_NEAR(echo / first, 0.5, 0.02);
    // The tone and its release are over by 0.12 s and the first echo starts at 0.3 s.
    EXPECT_EQ(at(0.15, 0.28), 0.0);
}

TEST(SynthRender, AMixThatWouldClipIsRefused) {
    // A gain of 2 at full volume goes beyond 1. The renderer must throw here, while EncodeWav
    // clamps such samples.
    EXPECT_THROW((void)RenderText("volume 1\nlayer a\n  gain 2\n  tone 440 0.2\n"), RecipeError);
}

// Reads four bytes, lowest first. The top byte is widened before the shift because a byte of 0x80
// or more would otherwise reach the sign bit of int.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

TEST(SynthWav, IsAPlainSixteenBitMonoFile) {
    const std::vector<uint8_t> wav = EncodeWav({0.0f, 1.0f, -1.0f, 0.5f, 2.0f}, 44100);
    ASSERT_EQ(wav.size(), 44u + 10u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Read32(wav, 16), 16u);
    EXPECT_EQ(wav[20] | (wav[21] << 8), 1);  // PCM
    EXPECT_EQ(wav[22] | (wav[23] << 8), 1);  // mono
    EXPECT_EQ(Read32(wav, 24), 44100u);
    // Bytes per second: 44100 samples of two bytes on one channel.
    EXPECT_EQ(Read32(wav, 28), 88200u);
    EXPECT_EQ(wav[34] | (wav[35] << 8), 16);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(Read32(wav, 40), 10u);
    const auto sample = [&](size_t i) {
        // The cast restores the sign: bytes 01 80 make 0x8001, which becomes -32767.
        return static_cast<int16_t>(wav[44 + 2 * i] | (wav[45 + 2 * i] << 8));
    };
    EXPECT_EQ(sample(0), 0);
    EXPECT_EQ(sample(1), 32767);
    EXPECT_EQ(sample(2), -32767);
    // 0.5 * 32767 is 16383.5, so this pins rounding to nearest; truncation would give 16383.
    EXPECT_EQ(sample(3), 16384);
    EXPECT_EQ(sample(4), 32767);  // clamped
}

}  // namespace
}  // namespace playtown::synth
