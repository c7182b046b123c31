// A save cut off anywhere (the process killed while it encodes, writes, flushes or renames)
// leaves a file that reads as one whole block: the old one or the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "engine/storage/data_directory.h"
#include "engine/storage/files.h"
#include "game/persistence/data_room.h"
#include "game/persistence/v_data_block.h"
#include "game/persistence/v_data_helper.h"

namespace {

using game::DataRoom;

constexpr int kRounds = 200;
constexpr int kItems = 100;  // about 20 kB: several pages, each of which a torn write could miss
constexpr uint32_t kSeed = 0x5A7E5;

// Killing the process tests the temporary file and the rename, not the disk: on a memory file
// system (when there is one) the flushes cost nothing and the rounds take a few seconds.
class CrashSaveTest : public testing::Test {
protected:
    CrashSaveTest() {
        const std::filesystem::path memory = "/dev/shm";
        std::error_code error;
        std::string pattern = ((std::filesystem::is_directory(memory, error)
                                    ? memory
                                    : std::filesystem::temp_directory_path()) /
                               "playtown-crash-XXXXXX")
                                  .string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make " << pattern;
        _root = pattern;
        engine::DataDirectory::Set(_root);
        game::internal::LoadedBlocks::ForgetAll();
        // Sleeps of a few microseconds are taken as asked, not rounded up to 50.
        ::prctl(PR_SET_TIMERSLACK, 1);
    }
    ~CrashSaveTest() override {
        ::prctl(PR_SET_TIMERSLACK, 0);  // back to the thread's default
        game::internal::LoadedBlocks::ForgetAll();
        engine::DataDirectory::Set({});
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    [[nodiscard]] std::filesystem::path BlockFile(const std::string& name) const {
        return _root / game::VDataHelper::s_rootFolder / name;
    }

    // Saves the room block over and over, stamping every save with its number in the channel
    // and in every item's x, and telling the pipe when a write reaches the disk's turn ('w') and
    // when a save is done ('s'). Never returns: the parent kills it.
    [[noreturn]] static void SaveForever(int pipe, int firstStamp) {
        engine::Files::SetWriteInterruptionForTests([pipe](const std::filesystem::path&) {
            const char written = 'w';
            return ::write(pipe, &written, 1) == 1;
        });
        for (int stamp = firstStamp;; ++stamp) {
            DataRoom::idScreenTV().SetValue(stamp);
            for (auto& [key, item] : DataRoom::datas())
                item.position.x = static_cast<float>(stamp);
            DataRoom::Save();
            const char saved = 's';
            if (::write(pipe, &saved, 1) != 1) ::_exit(1);
        }
    }

    // The block file is one whole save: every item there, all with the save's stamp.
    void ExpectWholeBlock(int round) {
        EXPECT_FALSE(engine::Files::Exists(BlockFile("Game.DataRoom.damaged"))) << round;
        const std::optional<std::string> text = engine::Files::ReadText(BlockFile("Game.DataRoom"));
        if (!text) return;  // killed before the first save of all: no file yet is whole too
        DataRoom read;
        std::string error;
        ASSERT_TRUE(game::DecodeRecord(*text, read, error)) << "round " << round << ": " << error;
        ASSERT_EQ(read.datas().size(), static_cast<size_t>(kItems)) << round;
        const int stamp = read.idScreenTV().value();
        for (const auto& [key, item] : read.datas())
            ASSERT_EQ(item.position.x, static_cast<float>(stamp)) << round << " " << key;
    }

    std::filesystem::path _root;
};

TEST_F(CrashSaveTest, AKilledSaveLeavesTheOldOrTheNewBlockWhole) {
    for (int i = 0; i < kItems; ++i) {
        game::ItemData& item =
            DataRoom::Get("House" + std::to_string(i % 10) + "Toy" + std::to_string(i));
        item.itemContain = "HouseShelf" + std::to_string(i % 7);
        item.itemPutOns = {"HouseBall" + std::to_string(i), "HouseCup" + std::to_string(i)};
        item.dataStatus = std::make_shared<game::DataStatus>();
    }
    std::mt19937 random(kSeed);
    int killedBeforeRename = 0;
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveForever(fds[1], round * 100000);
        }
        ::close(fds[1]);

        // Let the child reach a seeded point: some saves done, and maybe the bytes of the next in
        // its temporary file. Then cut it off a seeded moment later: soon after such bytes (in the
        // flush or the rename), or anywhere within the next encoding after a whole save.
        const int events = std::uniform_int_distribution<int>(1, 4)(random);
        char last = 0;
        for (int e = 0; e < events; ++e)
            ASSERT_EQ(::read(fds[0], &last, 1), 1) << round;
        const useconds_t most = last == 'w' ? 100 : 900;
        ::usleep(std::uniform_int_distribution<useconds_t>(0, most)(random));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the saver ended by itself";
        if (engine::Files::Exists(BlockFile("Game.DataRoom.tmp"))) ++killedBeforeRename;

        ExpectWholeBlock(round);
        if (HasFatalFailure()) return;
    }
    // How often the cut fell between a temporary file's first byte and its rename.
    RecordProperty("killedBeforeRename", killedBeforeRename);
}

}  // namespace
