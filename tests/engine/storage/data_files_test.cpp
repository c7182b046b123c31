// Names in the data directory: inside it only, and the directory made when first needed.
#include "engine/storage/data_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/data_directory.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_directory.h"

namespace {

using engine::DataFiles;
using engine::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Listing;
using testing_support::LogCapture;

// Checks that names reach only what lies inside the data directory, and that the directory appears
// with the first write. The fixture puts the data directory one level below a temporary folder, so
// a name that climbs out with .. would leave a trace in the outer listing. The refusal test tries
// each bad name on every kind of call and counts the errors logged.
class DataFilesTest : public testing::Test {
protected:
    testing_support::TempDataDirectory outer;  // holds the data directory, to see escapes land
    // Only chooses the path; the folder itself is not made here.
    void SetUp() override { engine::DataDirectory::Set(outer / "data"); }
};

TEST_F(DataFilesTest, RejectsNamesThatLeaveTheDataDirectory) {
    const std::string absolute = (outer / "x").string();
    // a/.. does not climb above the data directory, yet it is refused, as is the empty name.
    for (const std::string& name : {absolute, std::string("../x"), std::string("a/../../x"),
                                    std::string("a/.."), std::string(".."), std::string("")}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(DataFiles::Resolve(name), std::nullopt);
        EXPECT_FALSE(DataFiles::WriteText(name, "escaped"));
        EXPECT_FALSE(DataFiles::CreateDirectory(name));
        EXPECT_FALSE(DataFiles::Delete(name));
        // The source is a good name, so the refusal must come from the target.
        EXPECT_FALSE(DataFiles::Move("inside", name));
        EXPECT_FALSE(DataFiles::Exists(name));
        EXPECT_EQ(DataFiles::ReadText(name), std::nullopt);
        EXPECT_EQ(DataFiles::List(name), std::nullopt);
        // One error for each of the eight calls above.
        EXPECT_EQ(log.At(LogLevel::Error).size(), 8u);
    }
    // Not even the data folder was made by the refused calls.
    EXPECT_THAT(Listing(outer.path()), IsEmpty());
}

TEST_F(DataFilesTest, AcceptsDotsThatStayInside) {
    for (const char* name : {"a/./b", "a..b", "...", "./c"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(DataFiles::WriteText(name, name));
        EXPECT_EQ(DataFiles::ReadText(name), name);
    }
    // a/./b landed as b inside a, and ./c as c.
    EXPECT_THAT(Listing(outer / "data"), ElementsAre("...", "a/", "a..b", "c"));
    EXPECT_THAT(Listing(outer / "data/a"), ElementsAre("b"));
}

TEST_F(DataFilesTest, TheDataDirectoryIsMadeByTheFirstWrite) {
    // The dot names the data directory itself.
    EXPECT_FALSE(DataFiles::Exists("."));
    ASSERT_TRUE(DataFiles::WriteText("Vantle.Framework/Game.DataRoom", "{}"));
    ASSERT_TRUE(DataFiles::Move("Vantle.Framework/Game.DataRoom", "Vantle.Framework/Game.Old"));
    EXPECT_EQ(DataFiles::ReadText("Vantle.Framework/Game.Old"), "{}");
    const auto entries = DataFiles::List("Vantle.Framework");
    ASSERT_TRUE(entries);
    // A single entry shows that the move left nothing under the old name.
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ((*entries)[0].name, "Game.Old");
}

}  // namespace
