// The executable's options: what is accepted and what is refused with a message.
#include <gtest/gtest.h>

#include "app/runner/command_line.h"

namespace {

using playtown::CommandLine;
using playtown::ParseCommandLine;

// ParseCommandLine returns a variant that holds either the filled options or the text of a
// refusal. Both tests check which one it holds before reading it, since std::get throws on the
// other.
TEST(CommandLineTest, ReadsEveryOption) {
    auto parsed =
        ParseCommandLine({"--headless", "--data-dir", "/tmp/d", "--scene", "Demo", "--frames",
                          "120", "--input", "in.json", "--screenshot", "shot.png", "--at-frame",
                          "30", "--seed", "7", "--log-service", "https://logs.example.com/log/v1"});
    // The streamed text is evaluated only when the check fails, so reading the message here does
    // not throw on a successful parse.
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
    const auto& o = std::get<CommandLine>(parsed);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.scene, "Demo");
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.inputFile, "in.json");
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.atFrame, 30);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.logServiceUrl, "https://logs.example.com/log/v1");
}

TEST(CommandLineTest, RefusesBadOptionsWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // An empty value counts as a missing one, so --scene "" is refused like --frames with nothing
    // after it. Numbers are taken whole or not at all: 12x is not read as 12. Either half of the
    // screenshot pair alone gives the same message.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--frames"}, "--frames needs a value"},
        {{"--log-service"}, "--log-service needs a value"},
        {{"--scene", ""}, "--scene needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number, not 'ten'"},
        {{"--frames", "-3"}, "--frames needs a whole number, not '-3'"},
        {{"--seed", "12x"}, "--seed needs a whole number, not '12x'"},
        {{"--screenshot", "a.png"}, "--screenshot and --at-frame go together"},
        {{"--at-frame", "5"}, "--screenshot and --at-frame go together"},
    };
    for (const Case& c : cases) {
        auto parsed = ParseCommandLine(c.args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.message;
        EXPECT_EQ(std::get<std::string>(parsed), c.message);
    }
}

}  // namespace
