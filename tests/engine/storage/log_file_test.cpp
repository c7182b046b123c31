// The game's log file in the data directory, and a grown one set aside.
#include "engine/storage/log_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "tests/support/temp_data_directory.h"

namespace {

using engine::Files;
using engine::Log;
using testing::HasSubstr;
using testing::Not;

// Checks that log lines reach a file in the data directory, and that a log past the size limit is
// set aside under another name before new lines are written. Both tests choose the directory,
// start the file log, write a line and read the files back.
class LogFileTest : public testing::Test {
protected:
    // Runs before dir is destroyed, so the log's file is reset while its folder still exists.
    void TearDown() override { Log::SetFile(""); }
    testing_support::TempDataDirectory dir;
};

TEST_F(LogFileTest, LinesGoToTheDataDirectory) {
    engine::DataDirectory::Set(dir / "not yet made");
    ASSERT_TRUE(engine::LogToDataDirectory());
    Log::Info("to the file");
    EXPECT_THAT(Files::ReadText(dir / "not yet made/playtown.log").value_or(""),
                HasSubstr("to the file"));
}

TEST_F(LogFileTest, AGrownLogIsSetAside) {
    // One byte past the limit.
    const std::string grown(engine::kMaxLogFileBytes + 1, 'x');
    ASSERT_TRUE(Files::WriteText(dir / "playtown.log", grown));
    // A log set aside earlier is already there and must be replaced, not block the move.
    ASSERT_TRUE(Files::WriteText(dir / "playtown.log.old", "older"));
    ASSERT_TRUE(engine::LogToDataDirectory());
    Log::Info("fresh");
    EXPECT_EQ(Files::ReadText(dir / "playtown.log.old"), grown);
    const std::string log = Files::ReadText(dir / "playtown.log").value_or("");
    EXPECT_THAT(log, HasSubstr("fresh"));
    EXPECT_THAT(log, Not(HasSubstr("xxx")));
}

}  // namespace
