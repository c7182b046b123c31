// Atomic writes (also when they fail half-way), reads, listing, deleting and folders.
#include "engine/storage/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/log_capture.h"
#include "tests/support/temp_data_directory.h"

namespace {

using engine::Files;
using engine::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Listing;
using testing_support::LogCapture;

// Exercises the file functions on real files, in a temporary folder that is new for each test. A
// write goes to a temporary file first, which then replaces the target, so the tests look at
// folder listings as well as contents: a leftover temporary would show there. Failures come back
// as false or nullopt with an error in the log, while reading a file that is merely missing gives
// nullopt and logs nothing.
class FilesTest : public testing::Test {
protected:
    testing_support::TempDataDirectory dir;
};

TEST_F(FilesTest, WritesReplaceTheFileWholeAndLeaveNoTemporary) {
    const auto file = dir / "saves/deep/block";
    // Neither saves nor deep exists yet, so the write has to make both.
    ASSERT_TRUE(Files::WriteText(file, "first, and longer than the second"));
    // The second text is shorter, so writing over the first without truncating it would leave a
    // tail behind.
    ASSERT_TRUE(Files::WriteText(file, "second"));
    EXPECT_EQ(Files::ReadText(file), "second");
    EXPECT_THAT(Listing(file.parent_path()), ElementsAre("block"));

    // Zero bytes, a newline and bytes above 0x7f would come back cut short or altered if they were
    // handled as text.
    const std::vector<uint8_t> bytes = {0, 0xff, '\n', 0x80, 0};
    ASSERT_TRUE(Files::WriteBytes(file, bytes));
    EXPECT_EQ(Files::ReadBytes(file), bytes);
    // An empty file reads as empty text, which is different from the nullopt of a missing file.
    ASSERT_TRUE(Files::WriteText(file, ""));
    EXPECT_EQ(Files::ReadText(file), "");
}

TEST_F(FilesTest, AWriteInterruptedHalfWayKeepsTheOldFile) {
    struct Case {
        const char* name;
        bool hadOldFile;
    };
    for (const Case& c : {Case{"kept", true}, Case{"fresh", false}}) {
        SCOPED_TRACE(c.name);
        const auto file = dir / c.name;
        if (c.hadOldFile) {
            ASSERT_TRUE(Files::WriteText(file, "old content"));
        }
        std::string seenInTemporary;
        // The hook is called once the temporary is written and before it replaces the target.
        // Returning false makes the write fail at that point.
        Files::SetWriteInterruptionForTests([&](const std::filesystem::path& temporary) {
            seenInTemporary = Files::ReadText(temporary).value_or("(none)");
            return false;
        });
        LogCapture log;

        EXPECT_FALSE(Files::WriteText(file, "new content"));

        // The hook stays set until it is replaced, and it refers to a local of this loop body, so
        // it must be cleared before the body ends.
        Files::SetWriteInterruptionForTests({});
        EXPECT_EQ(seenInTemporary, "new content");  // the failure came after the bytes were out
        EXPECT_EQ(Files::ReadText(file),
                  c.hadOldFile ? std::optional<std::string>("old content") : std::nullopt);
        // The temporary is gone as well: the folder holds just the old file in the first case and
        // nothing in the second.
        EXPECT_EQ(Listing(dir.path()),
                  c.hadOldFile ? std::vector<std::string>{c.name} : std::vector<std::string>{});
        EXPECT_EQ(log.At(LogLevel::Error).size(), 1u);
        // The second case expects an empty folder, so the first case's file has to go. For the
        // second case there is nothing to remove, which is not an error.
        std::filesystem::remove(file);
    }
}

TEST_F(FilesTest, AFailedRenameRemovesTheTemporary) {
    // A folder with something in it cannot be replaced by a file.
    ASSERT_TRUE(Files::WriteText(dir / "busy/inside", "x"));
    LogCapture log;
    EXPECT_FALSE(Files::WriteText(dir / "busy", "data"));
    EXPECT_THAT(Listing(dir.path()), ElementsAre("busy/"));
    EXPECT_EQ(Files::ReadText(dir / "busy/inside"), "x");
    // One error, and it names the target that could not be replaced.
    EXPECT_THAT(log.At(LogLevel::Error), ElementsAre(testing::HasSubstr("busy")));
}

TEST_F(FilesTest, FailuresAreAnswersNotCrashes) {
    ASSERT_TRUE(Files::WriteText(dir / "plain", "x"));
    LogCapture log;
    EXPECT_FALSE(Files::WriteText(dir / "plain/child", "under a file"));
    // A plain file in the folder's place is a failure, whereas a folder that already exists counts
    // as success.
    EXPECT_FALSE(Files::CreateDirectory(dir / "plain"));
    EXPECT_FALSE(Files::CreateDirectory(dir / "plain/sub"));
    EXPECT_EQ(Files::ReadText(dir.path()), std::nullopt);  // a folder is not a file
    EXPECT_EQ(Files::List(dir / "plain"), std::nullopt);
    EXPECT_FALSE(Files::Move(dir / "absent", dir / "elsewhere"));
    // One error for each of the six calls since the capture began.
    EXPECT_EQ(log.At(LogLevel::Error).size(), 6u);
    EXPECT_EQ(Files::ReadText(dir / "plain"), "x");
}

TEST_F(FilesTest, AMissingFileReadsAsNothingWithoutALogLine) {
    LogCapture log;
    EXPECT_FALSE(Files::Exists(dir / "missing"));
    EXPECT_EQ(Files::ReadText(dir / "missing"), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(dir / "missing"), std::nullopt);
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(FilesTest, ListsFoldersAndFilesByName) {
    ASSERT_TRUE(Files::WriteText(dir / "b.txt", "b"));
    ASSERT_TRUE(Files::CreateDirectory(dir / "a/nested/deeper"));
    ASSERT_TRUE(Files::WriteText(dir / "C", "c"));
    // The order is by byte value, so the capital C comes before a.
    EXPECT_THAT(Listing(dir.path()), ElementsAre("C", "a/", "b.txt"));
    EXPECT_THAT(Listing(dir / "a"), ElementsAre("nested/"));
    EXPECT_TRUE(Files::CreateDirectory(dir / "a/nested"));  // already there
}

TEST_F(FilesTest, DeletesFilesAndEmptyFolders) {
    ASSERT_TRUE(Files::WriteText(dir / "full/file", "x"));
    EXPECT_TRUE(Files::Delete(dir / "full/file"));
    EXPECT_FALSE(Files::Exists(dir / "full/file"));
    EXPECT_TRUE(Files::Delete(dir / "full/file"));  // nothing left to delete
    ASSERT_TRUE(Files::WriteText(dir / "full/other", "x"));
    {
        LogCapture log;
        // Deleting is not recursive: a folder goes only once it is empty.
        EXPECT_FALSE(Files::Delete(dir / "full"));
        EXPECT_EQ(log.At(LogLevel::Error).size(), 1u);
    }
    EXPECT_TRUE(Files::Delete(dir / "full/other"));
    EXPECT_TRUE(Files::Delete(dir / "full"));
    EXPECT_THAT(Listing(dir.path()), IsEmpty());
}

TEST_F(FilesTest, MoveReplacesTheTarget) {
    ASSERT_TRUE(Files::WriteText(dir / "from", "new"));
    ASSERT_TRUE(Files::WriteText(dir / "to", "old"));
    // The target need not be deleted first, and its old content is lost.
    EXPECT_TRUE(Files::Move(dir / "from", dir / "to"));
    EXPECT_EQ(Files::ReadText(dir / "to"), "new");
    EXPECT_THAT(Listing(dir.path()), ElementsAre("to"));
}

}  // namespace
