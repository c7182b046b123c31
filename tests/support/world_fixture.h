#pragma once
// A fresh world per test, stepped at a fixed 60 frames per second.

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace testing_support {

class WorldTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Runs n frames of kFrame real seconds each.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
    // Runs frames until `seconds` of real time have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    engine::World world;
};

}  // namespace testing_support
