// Scene files: an AudioSource reads its designer fields, refuses values that make no sense, and
// plays on awake once loaded.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/scene/scene_load_error.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/component_loading.h"
#include "tests/support/log_capture.h"

namespace {

using audio_test::AudioTest;
using engine::AudioOutput;
using engine::AudioRolloff;
using engine::AudioSource;

// Loads one component from its type name and a JSON object of fields into the fixture's world, the
// way a scene file would describe it.
class AudioLoaderTest : public AudioTest {
protected:
    engine::Component& Load(const std::string& type, const std::string& fields) {
        return testing_support::LoadComponent(world, type, fields);
    }
};

TEST_F(AudioLoaderTest, ASourceReadsEveryField) {
    // The cast relies on the type name passed to Load being that of an AudioSource.
    auto& source = static_cast<AudioSource&>(Load("AudioSource", R"({
        "clip": "chime", "loop": true, "volume": 0.4, "mute": true, "pitch": 1.25,
        "output": "Music", "spatialBlend": 1, "minDistance": 1, "maxDistance": 10,
        "rolloff": "Linear"})"));
    ASSERT_TRUE(source.clip);
    EXPECT_EQ(source.clip->name(), "chime");
    EXPECT_TRUE(source.loop);
    EXPECT_FLOAT_EQ(source.volume, 0.4f);
    EXPECT_TRUE(source.mute);
    EXPECT_FLOAT_EQ(source.pitch, 1.25f);
    EXPECT_EQ(source.output, AudioOutput::Music);
    EXPECT_FLOAT_EQ(source.spatialBlend, 1);
    EXPECT_FLOAT_EQ(source.minDistance, 1);
    EXPECT_FLOAT_EQ(source.maxDistance, 10);
    EXPECT_EQ(source.rolloff, AudioRolloff::Linear);
    // The fields do not mention playOnAwake, so a loaded source stays silent until it is told to
    // play.
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioLoaderTest, PlayOnAwakePlaysOnceTheSourceWakes) {
    auto& source = static_cast<AudioSource&>(
        Load("AudioSource", R"({"clip": "music_room", "loop": true, "playOnAwake": true,
                                "output": "Music"})"));
    // The test never calls Play, so the start can come only from the source waking during the
    // load.
    EXPECT_TRUE(source.isPlaying());
    ASSERT_EQ(audio().record().size(), 1u);
    EXPECT_EQ(audio().record()[0].clip, "music_room");
    EXPECT_TRUE(audio().record()[0].loop);
}

TEST_F(AudioLoaderTest, AListenerHasNoFields) {
    EXPECT_NE(dynamic_cast<engine::AudioListener*>(&Load("AudioListener", "{}")), nullptr);
    // A field the component does not know stops the load instead of being ignored.
    EXPECT_THROW(Load("AudioListener", R"({"volume": 1})"), engine::SceneLoadError);
}

// One row of the table: the JSON fields to load, and a piece of text that the error must contain.
// The piece can be short, so the rest of the message may change freely.
struct BadField {
    const char* fields;
    const char* says;
};

// Lets the test framework print a failing row as its JSON instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const BadField& c) {
    return out << c.fields;
}

class AudioSourceBadFields : public AudioLoaderTest,
                             public ::testing::WithParamInterface<BadField> {};

TEST_P(AudioSourceBadFields, StopTheLoadSayingWhy) {
    const BadField c = GetParam();
    testing_support::LogCapture quiet;  // a missing clip also logs its line
    try {
        Load("AudioSource", c.fields);
        // Reached only when the load wrongly succeeds. FAIL records the failure and returns, so
        // the catch below does not see it.
        FAIL() << "loaded " << c.fields;
    } catch (const engine::SceneLoadError& e) {
        // Another type of exception would not be caught here and would fail the test by itself.
        EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
}

// The rows cover a clip that is not found, a value of the wrong type, numbers out of range, two
// distances that are each allowed but clash as a pair (5 and 2), unknown enum names, and a
// misspelt field. Where the fault is a name, the expected text is that name, so a designer can
// find it in the scene file.
INSTANTIATE_TEST_SUITE_P(
    Table, AudioSourceBadFields,
    ::testing::Values(BadField{R"({"clip": "no_such_sound"})", "no sound named 'no_such_sound'"},
                      BadField{R"({"clip": "../secret"})", "no sound named"},
                      BadField{R"({"clip": 3})", "clip"},
                      BadField{R"({"volume": 1.5})", "volume must be in 0..1"},
                      BadField{R"({"pitch": 0})", "pitch must be in 0.1..4"},
                      BadField{R"({"spatialBlend": -0.5})", "spatialBlend must be in 0..1"},
                      BadField{R"({"minDistance": -1})", "minDistance must not be negative"},
                      BadField{R"({"minDistance": 5, "maxDistance": 2})",
                               "maxDistance must not be below minDistance"},
                      BadField{R"({"output": "Speaker"})", "Speaker"},
                      BadField{R"({"rolloff": "Custom"})", "Custom"},
                      BadField{R"({"volum": 1})", "volum"}));

}  // namespace
