// Haptics: pulses pass the switch to the record and the platform hook, or go nowhere.

#include "engine/core/haptics.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using engine::HapticPulse;
using engine::Haptics;

// The switch, the record and the platform hook are static and shared by all tests in the process,
// so each test must begin and end with them in a known state.
class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Haptics::ClearRecord();
        Haptics::SetPlatform([this](HapticPulse p, int ms) { platform.emplace_back(p, ms); });
    }
    void TearDown() override {
        // The hook captured this fixture, so it has to be replaced before the fixture is
        // destroyed, or a later pulse would call into a dead object.
        Haptics::SetPlatform({});
        Haptics::SetEnabled(true);
        Haptics::ClearRecord();
    }

    std::vector<std::pair<HapticPulse, int>> platform;
};

TEST_F(HapticsTest, PulsesReachTheRecordAndThePlatformWhileSwitchedOn) {
    EXPECT_TRUE(Haptics::enabled());
    EXPECT_EQ(Haptics::lastPulse(), HapticPulse::None);
    Haptics::Short();
    EXPECT_EQ(Haptics::lastPulse(), HapticPulse::Short);
    Haptics::Medium();
    EXPECT_EQ(Haptics::lastPulse(), HapticPulse::Medium);
    EXPECT_EQ(Haptics::pulseCount(), 2);
    const std::vector<std::pair<HapticPulse, int>> expected = {
        {HapticPulse::Short, Haptics::kShortMilliseconds},
        {HapticPulse::Medium, Haptics::kMediumMilliseconds}};
    // The hook gets both the kind of pulse and its duration, in the order the pulses were made.
    EXPECT_EQ(platform, expected);
    EXPECT_LT(Haptics::kShortMilliseconds, Haptics::kMediumMilliseconds);
}

TEST_F(HapticsTest, SwitchedOffNothingVibratesOrIsRecorded) {
    Haptics::Short();
    Haptics::SetEnabled(false);
    Haptics::Medium();
    Haptics::Short();
    // The last pulse from before the switch-off stays on record. Pulses made while off are
    // dropped, not queued, so switching on again brings the count to 2 and not 4.
    EXPECT_EQ(Haptics::lastPulse(), HapticPulse::Short);
    EXPECT_EQ(Haptics::pulseCount(), 1);
    EXPECT_EQ(platform.size(), 1u);
    Haptics::SetEnabled(true);
    Haptics::Medium();
    EXPECT_EQ(Haptics::pulseCount(), 2);
}

TEST_F(HapticsTest, WithoutAPlatformAPulseIsOnlyRecorded) {
    // Replaces the hook from SetUp with an empty function, which a pulse must get past without
    // failing.
    Haptics::SetPlatform({});
    Haptics::Medium();
    EXPECT_EQ(Haptics::lastPulse(), HapticPulse::Medium);
    EXPECT_TRUE(platform.empty());
}

}  // namespace
