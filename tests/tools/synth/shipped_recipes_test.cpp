// Every recipe in tools/sounds builds into a sound fit for small children: audible but moderate,
// starting and ending softly, loops seamless and whole beats long.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/tools/synth/synth_samples.h"
#include "tools/synth/recipe.h"
#include "tools/synth/renderer.h"

namespace playtown::synth {
namespace {

namespace fs = std::filesystem;

// One recipe file, named by its file name without the extension. The samples stay empty if parsing
// or rendering threw.
struct Shipped {
    std::string name;
    Recipe recipe;
    std::vector<float> samples;
};

// Built on the first call and then shared, so the tests render each recipe once between them.
// Directory order is unspecified, so no test may depend on the order of the entries.
const std::vector<Shipped>& AllShipped() {
    static const std::vector<Shipped> all = [] {
        std::vector<Shipped> out;
        for (const auto& entry : fs::directory_iterator(PLAYTOWN_RECIPES_DIR)) {
            if (entry.path().extension() != ".txt") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            Shipped s{entry.path().stem().string(), {}, {}};
            try {
                s.recipe = ParseRecipe(text.str());
                s.samples = Render(s.recipe);
            } catch (const RecipeError& e) {
                // Records a failure without stopping, so the remaining recipes still load. It is
                // reported under whichever test happens to call AllShipped first.
                ADD_FAILURE() << s.name << ": " << e.what();
            }
            out.push_back(std::move(s));
        }
        return out;
    }();
    return all;
}

TEST(SynthShippedRecipes, IncludeEverySoundTheGameAsksFor) {
    std::set<std::string> names;
    for (const Shipped& s : AllShipped())
        names.insert(s.name);
    // Only a missing name fails; the folder may hold further recipes that are not listed here.
    for (const char* wanted :
         {"pop",    "pop_small",      "click",      "tap",        "tap_soft",
          "whoosh", "swish",          "chime",      "sparkle",    "pickup",
          "drop",   "thud",           "door_open",  "door_close", "success",
          "boing",  "camera_shutter", "music_room", "music_city", "music_title"})
        EXPECT_TRUE(names.contains(wanted)) << wanted;
}

TEST(SynthShippedRecipes, AreAudibleButNeverLoud) {
    for (const Shipped& s : AllShipped()) {
        ASSERT_FALSE(s.samples.empty()) << s.name;
        EXPECT_GT(synth_test::Rms(s.samples), 0.02) << s.name;
        EXPECT_LT(synth_test::Peak(s.samples), 0.8) << s.name;
    }
}

TEST(SynthShippedRecipes, OneShotsAreShortAndStartAndEndSoftly) {
    // Samples in a millisecond, rounded down: at 44100 Hz this would be 44, and the half used
    // below 22.
    const size_t ms = kSampleRate / 1000;
    for (const Shipped& s : AllShipped()) {
        if (s.recipe.loop) continue;
        const double seconds = static_cast<double>(s.samples.size()) / kSampleRate;
        EXPECT_LT(seconds, 3.5) << s.name;
        // Rising from silence, never at once: still below half its peak half a millisecond in.
        EXPECT_EQ(s.samples.front(), 0.0f) << s.name;
        const std::vector<float> start(s.samples.begin(), s.samples.begin() + ms / 2);
        EXPECT_LT(synth_test::Peak(start), 0.5 * synth_test::Peak(s.samples)) << s.name;
        // Faded out by the last millisecond.
        EXPECT_LT(synth_test::Rms(s.samples, s.samples.size() - ms), 0.01) << s.name;
    }
}

TEST(SynthShippedRecipes, LoopsAreWholeBarsAndSeamless) {
    // Counts the loops seen, so the test cannot pass merely because the folder had none to check.
    int loops = 0;
    for (const Shipped& s : AllShipped()) {
        if (!s.recipe.loop) continue;
        ++loops;
        // Seconds times beats per second: a 16 s body at tempo 120 is 32 beats.
        const double beats = s.recipe.BodySeconds() * s.recipe.tempo / 60;
        EXPECT_NEAR(beats, std::round(beats), 1e-9) << s.name;
        // Whole bars of three or four beats: 30 and 32 pass, 34 does not.
        EXPECT_EQ(static_cast<int>(std::round(beats)) % 3 == 0 ||
                      static_cast<int>(std::round(beats)) % 4 == 0,
                  true)
            << s.name << ": " << beats << " beats";
        // Longer than eight seconds.
        EXPECT_GT(s.samples.size(), static_cast<size_t>(8 * kSampleRate)) << s.name;
        // The step taken when playback jumps back to the start. LargestStep compares neighbours
        // inside the buffer only, so it does not include this one.
        const double seam = std::abs(s.samples.front() - s.samples.back());
        EXPECT_LE(seam, synth_test::LargestStep(s.samples)) << s.name;
    }
    EXPECT_GE(loops, 2);
}

}  // namespace
}  // namespace playtown::synth
