// Positional sound: the fall-off curves, and the distance from the listener (or the camera)
// reaching the channel's volume.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/audio/audio_listener.h"
#include "engine/audio/distance_gain.h"
#include "engine/render/camera.h"
#include "tests/engine/audio/audio_fixture.h"

namespace {

using audio_test::AudioTest;
using audio_test::Clip;
using engine::AudioRolloff;
using engine::DistanceGain;

struct GainCase {
    AudioRolloff rolloff;
    float min;
    float max;
    float distance;
    float gain;
};

// GoogleTest prints the parameter of a failing case with this. The expected gain is left out
// because EXPECT_NEAR reports it anyway.
std::ostream& operator<<(std::ostream& out, const GainCase& c) {
    return out << (c.rolloff == AudioRolloff::Linear ? "linear" : "log") << " " << c.min << ".."
               << c.max << " at " << c.distance;
}

class DistanceGainCurve : public ::testing::TestWithParam<GainCase> {};

TEST_P(DistanceGainCurve, FallsFromFullAtMinDistance) {
    const GainCase c = GetParam();
    EXPECT_NEAR(DistanceGain(c.rolloff, c.min, c.max, c.distance), c.gain, 1e-6f);
}

// The linear rows follow (max - distance) / (max - min): 5.5 gives 4.5 / 9 = 0.5. The logarithmic
// rows with a real range follow min / distance, 2 / 4 = 0.5, and stop falling at max: 400 gives
// the same 2 / 100 = 0.02 as 100, not silence. In the last row max lies below min, and there even
// the logarithmic curve drops to 0 past min.
INSTANTIATE_TEST_SUITE_P(Table, DistanceGainCurve,
                         ::testing::Values(GainCase{AudioRolloff::Linear, 1, 10, 0, 1},
                                           GainCase{AudioRolloff::Linear, 1, 10, 1, 1},
                                           GainCase{AudioRolloff::Linear, 1, 10, 5.5f, 0.5f},
                                           GainCase{AudioRolloff::Linear, 1, 10, 10, 0},
                                           GainCase{AudioRolloff::Linear, 1, 10, 50, 0},
                                           GainCase{AudioRolloff::Logarithmic, 2, 100, 1, 1},
                                           GainCase{AudioRolloff::Logarithmic, 2, 100, 4, 0.5f},
                                           GainCase{AudioRolloff::Logarithmic, 2, 100, 100, 0.02f},
                                           GainCase{AudioRolloff::Logarithmic, 2, 100, 400, 0.02f},
                                           // A range of no width cuts off just past it.
                                           GainCase{AudioRolloff::Linear, 3, 3, 3, 1},
                                           GainCase{AudioRolloff::Linear, 3, 3, 3.01f, 0},
                                           GainCase{AudioRolloff::Logarithmic, 3, 1, 4, 0}));

class SpatialTest : public AudioTest {
protected:
    // With the linear curve from 1 to 11 the positional gain is (11 - distance) / 10, which the
    // expected volumes below are worked out from. The source is returned unplayed, so the test
    // decides when its sound starts.
    engine::AudioSource& Positioned(engine::Vec3 at, float blend) {
        auto& s = Source(Clip("spot", 10));
        s.transform().SetPosition(at);
        s.spatialBlend = blend;
        s.rolloff = AudioRolloff::Linear;
        s.minDistance = 1;
        s.maxDistance = 11;
        return s;
    }
};

TEST_F(SpatialTest, TheListenerHearsBy2DDistance) {
    auto& ears = world.CreateNode("ears");
    ears.AddComponent<engine::AudioListener>();
    ears.transform().SetPosition({10, 0, 0});
    // 6 units away in x and y; z does not count.
    auto& source = Positioned({10, 6, -500}, 1);
    source.Play();
    // 6 units give (11 - 6) / 10 = 0.5. No frame has run since Play, so the distance must already
    // count when the sound starts.
    EXPECT_FLOAT_EQ(audio().record().back().volume, 0.5f);
    ears.transform().SetPosition({10, 1, 0});
    // The source is not played again: this frame has to carry the listener's move to the running
    // channel. 5 units give (11 - 5) / 10 = 0.6.
    Frames(1);
    EXPECT_FLOAT_EQ(ChannelVolume(source.channel()), 0.6f);
}

TEST_F(SpatialTest, TheBlendMixesPlainAndPositionalVolume) {
    world.CreateNode("ears").AddComponent<engine::AudioListener>();
    auto& half = Positioned({0, 11, 0}, 0.5f);  // out of range: silent where positional
    auto& plain = Positioned({0, 11, 0}, 0);
    half.Play();
    plain.Play();
    // Half of the plain volume 1 plus half of the positional volume 0.
    EXPECT_FLOAT_EQ(ChannelVolume(half.channel()), 0.5f);
    EXPECT_FLOAT_EQ(ChannelVolume(plain.channel()), 1);
}

TEST_F(SpatialTest, WithoutAListenerTheMainCameraHears) {
    auto& camera = world.CreateNode("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    camera.transform().SetPosition({-3.5f, 0, 0});
    auto& source = Positioned({0, 0, 0}, 1);
    source.Play();
    // 3.5 units from the camera give (11 - 3.5) / 10 = 0.75.
    EXPECT_FLOAT_EQ(audio().record().back().volume, 0.75f);
}

TEST_F(SpatialTest, TheListenerEnabledFirstHearsAndADisabledOneNoLonger) {
    auto& first = world.CreateNode("first").AddComponent<engine::AudioListener>();
    auto& second = world.CreateNode("second").AddComponent<engine::AudioListener>();
    second.transform().SetPosition({0, 11, 0});
    auto& source = Positioned({0, 11, 0}, 1);
    source.Play();
    // The second listener stands on the source, so silence shows that the first, 11 units away, is
    // the one that counts.
    EXPECT_FLOAT_EQ(ChannelVolume(source.channel()), 0);
    first.SetEnabled(false);
    Frames(1);
    // The second listener has taken over at distance 0, which is inside minDistance and so at full
    // volume.
    EXPECT_FLOAT_EQ(ChannelVolume(source.channel()), 1);
}

TEST_F(SpatialTest, WithNoOneListeningNothingFades) {
    auto& source = Positioned({0, 500, 0}, 1);
    source.Play();
    // 500 units is far past maxDistance, so a listener near the origin would make this 0.
    EXPECT_FLOAT_EQ(audio().record().back().volume, 1);
}

}  // namespace
