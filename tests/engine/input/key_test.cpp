// Key names as input scripts write them.
#include "engine/input/key.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using engine::Key;

TEST(KeyNameTest, EveryKeyHasItsOwnNameAndReadsBack) {
    std::set<std::string> names;
    for (int i = 0; i < engine::kKeyCount; ++i) {
        const auto key = static_cast<Key>(i);
        const std::string name(engine::KeyName(key));
        EXPECT_FALSE(name.empty()) << "key " << i;
        EXPECT_TRUE(names.insert(name).second) << name << " used twice";
        EXPECT_EQ(engine::KeyFromName(name), key) << name;
    }
}

TEST(KeyNameTest, NamesAreTheEnumeratorsSpelledExactly) {
    EXPECT_EQ(engine::KeyFromName("Escape"), Key::Escape);
    EXPECT_EQ(engine::KeyFromName("Z"), Key::Z);
    EXPECT_EQ(engine::KeyFromName("Digit9"), Key::Digit9);
    EXPECT_EQ(engine::KeyFromName("F12"), Key::F12);
    for (const char* wrong : {"escape", "Esc", "9", "", "Count"})
        EXPECT_EQ(engine::KeyFromName(wrong), std::nullopt) << wrong;
}

}  // namespace
