// Reading recipes: what each statement sets, times in seconds and beats, notes, chords and
// repeats, and the line and reason of every mistake.

#include "tools/synth/recipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "tools/synth/note_name.h"

namespace playtown::synth {
namespace {

TEST(SynthRecipe, ReadsTheWholeSoundAndItsLayers) {
    const Recipe r = ParseRecipe(R"(# a comment line
volume 0.3   # a comment after a value
tempo 90
loop
length 8 beats
seed 42

layer lead
  wave square
  gain 0.5
  envelope 0.01 0.2 0.5 0.3
  sweep -12 -> +3 over 0.1
  vibrato 5 0.2
  ratio 2
  gate 0.5
  lowpass 400 -> 4000 over 0.5 q 2
  highpass 80
  echo 0.25 0.3
  notes C4:1
)");
    EXPECT_DOUBLE_EQ(r.volume, 0.3);
    EXPECT_DOUBLE_EQ(r.tempo, 90);
    EXPECT_TRUE(r.loop);
    // A beat lasts 60 / tempo seconds, so 8 beats at 90 are about 5.33 s.
    EXPECT_DOUBLE_EQ(r.length, 8 * 60.0 / 90);
    EXPECT_EQ(r.seed, 42u);
    ASSERT_EQ(r.layers.size(), 1u);
    const Layer& l = r.layers[0];
    EXPECT_EQ(l.name, "lead");
    EXPECT_EQ(l.line, 8);
    EXPECT_EQ(l.wave, Wave::Square);
    EXPECT_DOUBLE_EQ(l.gain, 0.5);
    EXPECT_DOUBLE_EQ(l.envelope.attack, 0.01);
    EXPECT_DOUBLE_EQ(l.envelope.decay, 0.2);
    EXPECT_DOUBLE_EQ(l.envelope.sustain, 0.5);
    EXPECT_DOUBLE_EQ(l.envelope.release, 0.3);
    EXPECT_DOUBLE_EQ(l.sweep.from, -12);
    EXPECT_DOUBLE_EQ(l.sweep.to, 3);
    EXPECT_DOUBLE_EQ(l.sweep.seconds, 0.1);
    EXPECT_DOUBLE_EQ(l.vibratoRate, 5);
    EXPECT_DOUBLE_EQ(l.vibratoDepth, 0.2);
    EXPECT_DOUBLE_EQ(l.ratio, 2);
    // Filters are kept in the order they are written, so the lowpass is first.
    ASSERT_EQ(l.filters.size(), 2u);
    EXPECT_EQ(l.filters[0].kind, FilterKind::Lowpass);
    EXPECT_DOUBLE_EQ(l.filters[0].cutoff.from, 400);
    EXPECT_DOUBLE_EQ(l.filters[0].cutoff.to, 4000);
    EXPECT_DOUBLE_EQ(l.filters[0].resonance, 2);
    EXPECT_EQ(l.filters[1].kind, FilterKind::Highpass);
    // A cutoff without \"-> ... over\" doesn't move, which is stored as a glide of 0 seconds.
    EXPECT_DOUBLE_EQ(l.filters[1].cutoff.seconds, 0);
    EXPECT_DOUBLE_EQ(l.echoDelay, 0.25);
    EXPECT_DOUBLE_EQ(l.echoFeedback, 0.3);
    ASSERT_EQ(l.notes.size(), 1u);
    EXPECT_DOUBLE_EQ(l.notes[0].held, 0.5 * 60 / 90);  // one beat, gated to half
}

// A chord becomes one Note per pitch with a shared start and length, and a rest only moves the
// time on. One pass lasts 1 + 0.5 + 2 = 3.5 beats. The gate of 1 holds notes for their full
// length, so held can be compared with beats directly.
TEST(SynthRecipe, NotesFollowEachOtherInBeatsWithChordsRestsAndRepeats) {
    const Recipe r = ParseRecipe(R"(tempo 120
layer l
  gate 1
  notes C4:1 r:0.5 C4+E4+G4:2 x2
)");
    const std::vector<Note>& n = r.layers[0].notes;
    ASSERT_EQ(n.size(), 8u);  // (1 + 3) per pass, twice
    // 60 / 120 seconds.
    const double beat = 0.5;
    EXPECT_DOUBLE_EQ(n[0].start, 0);
    EXPECT_DOUBLE_EQ(n[0].held, beat);
    for (int i = 1; i <= 3; ++i) {
        // The chord starts after one beat of C4 and half a beat of rest: 1.5 beats, or 0.75 s.
        EXPECT_DOUBLE_EQ(n[static_cast<size_t>(i)].start, 1.5 * beat);
        EXPECT_DOUBLE_EQ(n[static_cast<size_t>(i)].held, 2 * beat);
    }
    EXPECT_NEAR(n[2].frequency, 329.63, 0.01);  // E4
    // Index 4 is the first note of the second pass, which starts where the first pass ended.
    EXPECT_DOUBLE_EQ(n[4].start, 3.5 * beat);
    EXPECT_DOUBLE_EQ(r.layers[0].end, 7 * beat);
    EXPECT_DOUBLE_EQ(r.BodySeconds(), 7 * beat);
}

// A bare number is in seconds, and a unit word may follow it. At tempo 60 a beat is one second, so
// the expected values read the same in both units.
TEST(SynthRecipe, TonesRestsAndStartsPlaceNotesInSecondsOrBeats) {
    const Recipe r = ParseRecipe(R"(tempo 60
layer a
  tone 440 0.25
  rest 0.5 s
  tone A5 1 beat
layer noise
  wave noise
  at 2 beats
  hold 0.1 seconds
)");
    const std::vector<Note>& a = r.layers[0].notes;
    ASSERT_EQ(a.size(), 2u);
    EXPECT_DOUBLE_EQ(a[0].held, 0.25);
    // 0.25 s of tone and 0.5 s of rest come first.
    EXPECT_DOUBLE_EQ(a[1].start, 0.75);
    EXPECT_DOUBLE_EQ(a[1].held, 1);
    EXPECT_DOUBLE_EQ(a[1].frequency, 880);
    EXPECT_DOUBLE_EQ(r.layers[1].notes[0].start, 2);
    // Layers run side by side, so the latest end counts: layer a stops at 0.75 + 1 = 1.75 s, the
    // noise at 2 + 0.1 = 2.1 s.
    EXPECT_DOUBLE_EQ(r.BodySeconds(), 2.1);
}

struct NoteCase {
    const char* name;
    double hertz;  // 0: not a note

    friend std::ostream& operator<<(std::ostream& out, const NoteCase& c) { return out << c.name; }
};

class SynthNoteNames : public ::testing::TestWithParam<NoteCase> {};

TEST_P(SynthNoteNames, AreEqualTemperedFromA440) {
    const NoteCase c = GetParam();
    const std::optional<double> f = NoteFrequency(c.name);
    // Comparing a double with 0 is exact here, since the table's literal arrives unchanged.
    if (c.hertz == 0) {
        EXPECT_FALSE(f) << c.name;
    } else {
        // Must be an ASSERT: the next line dereferences the optional.
        ASSERT_TRUE(f) << c.name;
        EXPECT_NEAR(*f, c.hertz, 0.01) << c.name;
    }
}

// Each semitone is a factor of 2^(1/12): C4 is nine below A4, so 440 * 2^(-9/12) = 261.63. The
// octave number belongs to the letter, which makes Cb4 the same pitch as B3 and not B4. C0 and B8
// are accepted while C9 is out of range, and letters must be upper case with a single octave
// digit.
INSTANTIATE_TEST_SUITE_P(Table, SynthNoteNames,
                         ::testing::Values(NoteCase{"A4", 440}, NoteCase{"C4", 261.63},
                                           NoteCase{"C#5", 554.37}, NoteCase{"Db5", 554.37},
                                           NoteCase{"Bb3", 233.08}, NoteCase{"B3", 246.94},
                                           NoteCase{"Cb4", 246.94}, NoteCase{"C0", 16.35},
                                           NoteCase{"B8", 7902.13}, NoteCase{"H4", 0},
                                           NoteCase{"a4", 0}, NoteCase{"C9", 0}, NoteCase{"C", 0},
                                           NoteCase{"C#", 0}, NoteCase{"C44", 0}));

struct ErrorCase {
    const char* text;
    int line;
    const char* says;  // part of the message

    friend std::ostream& operator<<(std::ostream& out, const ErrorCase& c) { return out << c.says; }
};

class SynthRecipeErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(SynthRecipeErrors, NameTheLineAndTheReason) {
    const ErrorCase c = GetParam();
    try {
        (void)ParseRecipe(c.text);
        // Reached only if the recipe was accepted, which is the failure this test looks for.
        FAIL() << "parsed: " << c.text;
    } catch (const RecipeError& e) {
        EXPECT_EQ(e.line(), c.line) << e.what();
        // Looks for a part of the message, so the wording around it can change without touching
        // the table.
        EXPECT_NE(e.message().find(c.says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SynthRecipeErrors,
    ::testing::Values(
        ErrorCase{"", 0, "no layer"}, ErrorCase{"volume 0.5\n", 0, "no layer"},
        ErrorCase{"volume loud\nlayer a\ntone 440 1\n", 1, "'loud' is not a number"},
        ErrorCase{"volume 2\nlayer a\ntone 440 1\n", 1, "volume must be in 0..1"},
        ErrorCase{"volume\n", 1, "'volume' needs"},
        ErrorCase{"volume 0.5 0.6\n", 1, "unexpected '0.6'"},
        ErrorCase{"colour red\n", 1, "unknown word 'colour'"},
        ErrorCase{"wave sine\n", 1, "belongs in a layer"},
        ErrorCase{"layer a\n  tempo 90\n", 2, "belongs before the first layer"},
        ErrorCase{"layer a\n  wave sin\n", 2, "unknown wave 'sin'"},
        ErrorCase{"length 8 beats\ntempo 90\n", 2, "'tempo' must come before any time in beats"},
        ErrorCase{"layer a\n  tone 440 1\nlayer a\n", 3, "a second layer named 'a'"},
        ErrorCase{"\n\nlayer quiet\n  wave sine\n", 3, "layer 'quiet' plays nothing"},
        ErrorCase{"layer a\n  envelope 0 0.1 0.5 0.1\n", 2, "attack must be in"},
        ErrorCase{"layer a\n  envelope 0.01 0.1 0.5 0\n", 2, "release must be in"},
        ErrorCase{"layer a\n  envelope 0.01 0.1 0.5\n", 2, "needs release"},
        ErrorCase{"layer a\n  sweep 0 -> 12\n", 2, "needs 'over'"},
        ErrorCase{"layer a\n  sweep 0 to 12 over 1\n", 2, "unexpected 'to'"},
        ErrorCase{"layer a\n  lowpass 10\n", 2, "cutoff must be in 20..20000"},
        ErrorCase{"layer a\n  lowpass 800 q 50\n", 2, "q must be in"},
        ErrorCase{"layer a\n  tone 5 1\n", 2, "frequency must be in"},
        ErrorCase{"layer a\n  tone Z4 1\n", 2, "neither a note name nor a number"},
        ErrorCase{"layer a\n  tone 440 200\n", 2, "longer than the longest sound (120 s)"},
        ErrorCase{"tempo 60\nlayer a\n  tone 440 121 beats\n", 3, "longer than the longest"},
        ErrorCase{"layer a\n  hold 0.1\n", 2, "'hold' sounds a noise layer"},
        ErrorCase{"layer a\n  notes C4\n", 2, "needs a length in beats"},
        ErrorCase{"layer a\n  notes C4:0\n", 2, "length of beats"},
        ErrorCase{"layer a\n  notes X4:1\n", 2, "'X4' is not a note name"},
        ErrorCase{"layer a\n  notes C4+:1\n", 2, "'' is not a note name"},
        ErrorCase{"layer a\n  notes x4\n", 2, "at least one note"},
        ErrorCase{"layer a\n  notes C4:1 x0\n", 2, "repeat 'x0'"},
        ErrorCase{"layer a\n  notes\n", 2, "at least one note"},
        ErrorCase{"layer a\n  echo 0.2 1\n", 2, "echo feedback must be in"},
        ErrorCase{"loop\nlayer a\n  at 1\n  rest 0\n", 4, "rest must be in"}));

}  // namespace
}  // namespace playtown::synth
