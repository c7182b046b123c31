#include "game/framework/idle_keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "engine/core/random.h"

namespace {

using game::IdleKeys;

// Adds and removes random keys from a small range (so runs of colliding slots form and break up
// as the table grows and shrinks) and checks every key against a plain map of counts.
TEST(IdleKeys, AgreesWithAPlainCountOverRandomAddsAndRemoves) {
    engine::Random::Seed(5);
    IdleKeys keys;
    std::map<uint64_t, int> counts;
    for (int step = 0; step < 20000; ++step) {
        const uint64_t key = static_cast<uint64_t>(engine::Random::Range(0, 300));
        if (engine::Random::Range(0, 3) == 0) {
            keys.Remove(key);
            if (counts[key] > 0) --counts[key];
        } else {
            keys.Add(key);
            if (key != 0) ++counts[key];
        }
        if (step % 500 == 0) {
            for (uint64_t k = 0; k < 300; ++k)
                ASSERT_EQ(keys.Contains(k), counts[k] > 0) << k;
        }
    }
}

TEST(IdleKeys, CountsRepeatsAndForgetsEverythingOnClear) {
    IdleKeys keys;
    EXPECT_FALSE(keys.Contains(7));
    keys.Add(7);
    keys.Add(7);
    keys.Remove(7);
    EXPECT_TRUE(keys.Contains(7));
    keys.Remove(7);
    EXPECT_FALSE(keys.Contains(7));
    keys.Add(0);
    EXPECT_FALSE(keys.Contains(0));
    for (uint64_t k = 1; k < 100; ++k)
        keys.Add(k << 32);
    keys.Clear();
    for (uint64_t k = 1; k < 100; ++k)
        EXPECT_FALSE(keys.Contains(k << 32));
}

}  // namespace
