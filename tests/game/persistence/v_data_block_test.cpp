// Save blocks over real files: lazy loading, saving at pause and quit through the lifecycle hub,
// Delete and DeleteAll, older and newer files, damaged files kept aside and failed writes.
#include "game/persistence/v_data_block.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/framework/mono_callback.h"
#include "game/persistence/data_character_in_room.h"
#include "game/persistence/data_room.h"
#include "game/persistence/data_settings.h"
#include "game/persistence/v_data_helper.h"
#include "tests/game/persistence/persistence_fixture.h"
#include "tests/support/log_capture.h"

namespace game::block_testing {

// A block that counts its hooks.
class ProbeBlock final : public VDataBlock<ProbeBlock> {
public:
    // The counters are static because Restart and Delete make the block anew, and a count kept in
    // the object would be lost with it.
    static inline int s_inits = 0;
    static inline int s_saves = 0;
    static inline int s_deletes = 0;

    // The default 7 differs from every count the tests store (1, 2 and 8), so reading 7 shows a
    // fresh block and not one read from a file.
    VValue<int> count{7};
    std::vector<std::string> names;

protected:
    void Init() override {
        VDataBlock::Init();
        ++s_inits;
    }
    void OnSaved() override { ++s_saves; }
    void OnDeleted() override { ++s_deletes; }

private:
    // Fields is private, so the block's reader and writer reach it through this friend.
    friend struct internal::FieldAccess;
    // Self is deduced, so one list can serve both a const block and a mutable one. Each string is
    // the key of that field in the file; changing it would make existing files lose the value.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("count", self.count);
        visit("names", self.names);
    }
};

}  // namespace game::block_testing

namespace {

using engine::Files;
using engine::LogLevel;
using game::DataCharacterInRoom;
using game::DataRoom;
using game::DataSettings;
using game::VDataHelper;
using game::VValue;
using game::block_testing::ProbeBlock;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing_support::Listing;
using testing_support::LogCapture;

class VDataBlockTest : public persistence_testing::PersistenceTest {
protected:
    // Statics outlive a test when several run in one process, so each test has to start them from
    // zero.
    VDataBlockTest() { ProbeBlock::s_inits = ProbeBlock::s_saves = ProbeBlock::s_deletes = 0; }

    [[nodiscard]] std::filesystem::path Folder() const { return dir / VDataHelper::s_rootFolder; }
    [[nodiscard]] json BlockJson(const std::string& name) const {
        // A block without a file reads as JSON null, so a comparison fails as an ordinary
        // expectation and not as a parse error. Text that is present but malformed still throws.
        return json::parse(BlockText(name).value_or("null"));
    }
};

TEST_F(VDataBlockTest, TheFileIsNamedByTheFullTypeName) {
    EXPECT_EQ(DataRoom::fileName(), "Game.DataRoom");
    // Each part of the name gets a capital first letter and is otherwise kept, underscore
    // included: game::block_testing becomes Game.Block_testing. Moving or renaming a block type
    // therefore changes the file it looks for.
    EXPECT_EQ(ProbeBlock::fileName(), "Game.Block_testing.ProbeBlock");
}

TEST_F(VDataBlockTest, AFirstLaunchMakesTheBlockWithItsDefaultsAndNoFile) {
    // Reading one field is enough to load the block, and the next check shows that loading alone
    // writes nothing, not even the folder.
    EXPECT_EQ(DataSettings::soundVolume().value(), 1.0f);
    EXPECT_FALSE(Files::Exists(Folder()));
    ASSERT_TRUE(DataSettings::Save());
    EXPECT_THAT(Listing(Folder()), ElementsAre("Game.DataSettings"));
    // The whole object is compared, so an extra or missing key fails too. The JSON library
    // compares numbers by value, so 1 equals 1.0.
    EXPECT_EQ(BlockJson("Game.DataSettings"),
              json::parse(R"({"_soundVolume": 1, "_musicVolume": 1, "_vibration": true})"));
}

TEST_F(VDataBlockTest, ABlockLoadsOnceAndInitRunsOnEachLoad) {
    ProbeBlock& first = ProbeBlock::instance();
    // Comparing addresses shows that the second call returns the same object and not an equal
    // copy.
    EXPECT_EQ(&ProbeBlock::instance(), &first);
    EXPECT_EQ(ProbeBlock::s_inits, 1);
    first.count.SetValue(8);
    ASSERT_TRUE(ProbeBlock::Save());
    EXPECT_EQ(ProbeBlock::s_saves, 1);

    // Restart drops the loaded blocks but leaves the files: the 8 comes back from disk, and a
    // second Init goes with it.
    Restart();
    EXPECT_EQ(ProbeBlock::instance().count.value(), 8);
    EXPECT_EQ(ProbeBlock::s_inits, 2);
}

TEST_F(VDataBlockTest, PausingWritesEveryLoadedBlockAndResumingWritesNone) {
    DataSettings::musicVolume().SetValue(0.25f);
    DataRoom::isSaved().SetValue(true);
    Frames();

    // This resume comes before anything has been saved, so the absence of the folder proves that
    // it wrote nothing.
    world.NotifyPause(false);
    EXPECT_FALSE(Files::Exists(Folder()));

    world.NotifyPause(true);
    // DataSettings was loaded first yet is listed second: the listing goes by name, so this checks
    // which files exist and not the order of writing.
    EXPECT_THAT(Listing(Folder()), ElementsAre("Game.DataRoom", "Game.DataSettings"));
    EXPECT_EQ(BlockJson("Game.DataSettings")["_musicVolume"], 0.25);
    EXPECT_EQ(BlockJson("Game.DataRoom")["_isSaved"], true);
}

TEST_F(VDataBlockTest, QuittingWritesEveryLoadedBlockOnce) {
    // The list is a plain vector, so assigning it raises no change event. The quit must write the
    // block without being told that it changed.
    ProbeBlock::instance().names = {"a"};
    Frames();
    world.NotifyQuit();
    EXPECT_EQ(ProbeBlock::s_saves, 1);
    EXPECT_EQ(BlockJson(ProbeBlock::fileName())["names"], json::parse(R"(["a"])"));
}

// A room stores its characters into their block as it hears of the pause or the quit, after the
// hub (made first) has; the write of that same pause or quit still holds them.
TEST_F(VDataBlockTest, WhatComponentsStoreAsTheyHearOfAPauseOrQuitIsWrittenThen) {
    struct Room : engine::Component {
        void Store(int id) {
            DataCharacterInRoom::instance().dataCharHouses().push_back({.id = id});
        }
        void OnApplicationPause(bool paused) override {
            if (paused) Store(1);
        }
        void OnApplicationQuit() override { Store(2); }
    };
    (void)DataCharacterInRoom::instance();
    // These frames let the hub start before the Room exists, which gives the order of hearing that
    // this test is about.
    Frames();
    world.CreateNode("Room").AddComponent<Room>();
    Frames();

    world.NotifyPause(true);
    // The pause adds one character and the quit a second to the same loaded block. Were the hub to
    // write the moment it hears, the files would hold 0 and then 1.
    EXPECT_EQ(BlockJson("Game.DataCharacterInRoom")["_dataCharHouses"].size(), 1u);
    world.NotifyQuit();
    EXPECT_EQ(BlockJson("Game.DataCharacterInRoom")["_dataCharHouses"].size(), 2u);
}

TEST_F(VDataBlockTest, APauseWritesTheBlocksInTheOrderTheyWereFirstLoaded) {
    std::vector<std::string> written;
    // The hook gets the path of the temporary file of each write, which makes it a record of the
    // order. Returning true lets the write go on.
    Files::SetWriteInterruptionForTests([&](const std::filesystem::path& temporary) {
        written.push_back(temporary.filename().string());
        return true;
    });
    (void)DataSettings::instance();
    (void)ProbeBlock::instance();
    (void)DataRoom::instance();
    ProbeBlock::Delete();  // forgotten and loaded again: still one write per pause
    (void)ProbeBlock::instance();
    Frames();  // the hub, made by the first block, hears the app from its first frame on
    // Drops whatever was written before the pause, so that the list holds the writes of the pause
    // alone.
    written.clear();

    world.NotifyPause(true);
    // ProbeBlock keeps its second place although it was loaded again after DataRoom: the first
    // load fixes the position.
    EXPECT_THAT(written, ElementsAre("Game.DataSettings.tmp", "Game.Block_testing.ProbeBlock.tmp",
                                     "Game.DataRoom.tmp"));
}

TEST_F(VDataBlockTest, AFailedWriteLeavesTheOldFileAndTheOtherBlocksAreStillWritten) {
    DataSettings::musicVolume().SetValue(0.5f);
    // Puts 0.5 on disk; the 0.75 set next exists only in memory, so the file tells whether the
    // failed write touched it.
    ASSERT_TRUE(DataSettings::Save());
    DataSettings::musicVolume().SetValue(0.75f);
    DataRoom::idScreenTV().SetValue(3);
    Frames();
    Files::SetWriteInterruptionForTests([](const std::filesystem::path& temporary) {
        return temporary.filename() != "Game.DataSettings.tmp";  // as a full disk would
    });
    LogCapture log;

    EXPECT_FALSE(DataSettings::Save());
    // DataSettings was loaded first, so its failing write comes before that of DataRoom. A loop
    // that stopped at the first failure would leave DataRoom without a file.
    world.NotifyPause(true);

    EXPECT_EQ(BlockJson("Game.DataSettings")["_musicVolume"], 0.5);
    EXPECT_EQ(BlockJson("Game.DataRoom")["_idScreenTV"], 3);
    // The exact listing also shows that the failed write left no temporary file behind.
    EXPECT_THAT(Listing(Folder()), ElementsAre("Game.DataRoom", "Game.DataSettings"));
    EXPECT_THAT(log.At(LogLevel::Error), Not(IsEmpty()));
}

TEST_F(VDataBlockTest, DeleteForgetsTheBlockAndItsFile) {
    ProbeBlock::instance().count.SetValue(1);
    ASSERT_TRUE(ProbeBlock::Save());
    ProbeBlock& old = ProbeBlock::instance();

    ProbeBlock::Delete();
    EXPECT_EQ(ProbeBlock::s_deletes, 1);
    EXPECT_THAT(Listing(Folder()), IsEmpty());
    // Whoever still holds the old block holds a live object.
    EXPECT_EQ(old.count.value(), 1);
    EXPECT_EQ(ProbeBlock::instance().count.value(), 7);
    // The old block is still alive, so its address cannot have been reused and the comparison is
    // meaningful.
    EXPECT_NE(&ProbeBlock::instance(), &old);
}

TEST_F(VDataBlockTest, DeletingABlockNeverLoadedMakesItRunsItsHookAndRemovesTheFile) {
    WriteBlockText(ProbeBlock::fileName(), R"({"count": 2})");
    // OnDeleted needs an object to run on, so Delete makes the block first; that is the single
    // Init counted below.
    ProbeBlock::Delete();
    EXPECT_EQ(ProbeBlock::s_inits, 1);
    EXPECT_EQ(ProbeBlock::s_deletes, 1);
    EXPECT_FALSE(Files::Exists(BlockFile(ProbeBlock::fileName())));
}

TEST_F(VDataBlockTest, DeleteAllRemovesFilesAndPreferencesAndAResetStaysAReset) {
    auto& prefs = world.System<engine::Preferences>();
    prefs.SetInt("onSound", 1);
    DataSettings::musicVolume().SetValue(0.1f);
    ASSERT_TRUE(DataSettings::Save());
    DataRoom::isSaved().SetValue(true);
    ASSERT_TRUE(DataRoom::Save());
    // A subfolder among the block files: DeleteAll removes the files and leaves folders in place.
    // The listing marks a folder with a trailing slash.
    ASSERT_TRUE(Files::CreateDirectory(Folder() / "keep"));
    // Points into the block about to be forgotten; it still reads 0.1 at the end, while a new
    // lookup gives 1.
    VValue<float>& heldBySomeScreen = DataSettings::musicVolume();

    VDataHelper::DeleteAll();

    EXPECT_FALSE(prefs.HasKey("onSound"));
    EXPECT_THAT(Listing(Folder()), ElementsAre("keep/"));
    // A forgotten block must not be written back here, or the old 0.1 would return on the next
    // load. The value checks wait until after the quit because they load the blocks again, and a
    // loaded block would be saved.
    world.NotifyPause(true);
    world.NotifyQuit();
    EXPECT_THAT(Listing(Folder()), ElementsAre("keep/"));
    EXPECT_EQ(DataSettings::musicVolume().value(), 1.0f);
    EXPECT_FALSE(DataRoom::isSaved().value());
    EXPECT_EQ(heldBySomeScreen.value(), 0.1f);
}

TEST_F(VDataBlockTest, DeleteAllWithoutAFolderOnlyClearsThePreferences) {
    world.System<engine::Preferences>().SetString("pref_count_play", "3");
    VDataHelper::DeleteAll();
    EXPECT_FALSE(world.System<engine::Preferences>().HasKey("pref_count_play"));
    EXPECT_FALSE(Files::Exists(Folder()));
}

TEST_F(VDataBlockTest, AnOlderFileWithFewerFieldsGetsTheDefaultsForTheRest) {
    WriteBlockText("Game.DataSettings", R"({"_soundVolume": 0.5})");
    WriteBlockText("Game.DataRoom", R"({"_datas": {"HouseBed": {"position": [1, 2, 3]}},
                                        "_numOpenHouse": 4})");
    EXPECT_EQ(DataSettings::soundVolume().value(), 0.5f);
    EXPECT_EQ(DataSettings::musicVolume().value(), 1.0f);
    EXPECT_TRUE(DataSettings::vibration().value());

    const game::ItemData& bed = DataRoom::Get("HouseBed");
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ(bed.position, (engine::Vec3{1, 2, 3}));
    // Fields missing inside an item fall back as well: the scale becomes zero, not one.
    EXPECT_EQ(bed.scale, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(bed.dataStatus, nullptr);
    EXPECT_THAT(bed.itemPutOns, IsEmpty());
    EXPECT_EQ(DataRoom::instance().GetNumOpenRoom("House"), 4);
    EXPECT_EQ(DataRoom::roomCurrentHouse().value(), "House");
    EXPECT_EQ(DataRoom::posCameraMarket().value(), DataRoom::kCameraStart);
}

TEST_F(VDataBlockTest, FieldsOfANewerVersionAreKeptOnTheNextSave) {
    // Unknown keys sit at three depths: _weather in the block, glow in an item and dim in that
    // item's status.
    WriteBlockText("Game.DataRoom", R"({"_isSaved": true, "_weather": {"rain": [1, 2]},
        "_datas": {"HouseLamp": {"itemOnOff": "HouseSwitch", "glow": 0.5,
                                 "dataStatus": {"isOn": true, "dim": true}}}})");
    // Get adds an item that the file lacks, so the save mixes a new entry with the ones carrying
    // unknown keys.
    DataRoom::Get("HouseCup").itemContain = "HouseTable";
    ASSERT_TRUE(DataRoom::Save());

    const json saved = BlockJson("Game.DataRoom");
    EXPECT_EQ(saved["_weather"], json::parse(R"({"rain": [1, 2]})"));
    EXPECT_EQ(saved["_datas"]["HouseLamp"]["glow"], 0.5);
    // Known flags that the file lacked are written with their defaults, next to the kept dim.
    EXPECT_EQ(saved["_datas"]["HouseLamp"]["dataStatus"],
              json::parse(R"({"isOn": true, "isEated": false, "isRipe": false, "isWear": false,
                              "onBin": false, "dim": true})"));
    EXPECT_EQ(saved["_datas"]["HouseCup"]["itemContain"], "HouseTable");
    EXPECT_EQ(saved["_isSaved"], true);
}

TEST_F(VDataBlockTest, AFileThatDoesNotReadIsKeptAsideAndTheBlockStartsFromItsDefaults) {
    struct Row {
        const char* what;
        std::string text;
    };
    // The first row gives its length because the text holds a zero byte, where a plain C string
    // would end; 15 counts the 14 written bytes and the literal's closing zero.
    const Row rows[] = {
        {"random bytes", std::string("\x8f\x00\x13\xfe garbage \x7f", 15)},
        {"empty", ""},
        {"torn", R"({"_soundVolume": 0.5, "_musicVol)"},
        {"wrong kind", R"({"_soundVolume": "loud"})"},
        {"not an object", "[1, 2, 3]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Without this the block loaded by the previous row would be returned and the new text
        // never read.
        Restart();
        WriteBlockText("Game.DataSettings", row.text);
        LogCapture log;

        // In the torn row 0.5 stands before the break, yet the result is 1: nothing is taken from
        // a file that fails part way.
        EXPECT_EQ(DataSettings::soundVolume().value(), 1.0f);
        Frames();

        EXPECT_EQ(Files::ReadText(BlockFile("Game.DataSettings.damaged")), row.text);
        EXPECT_FALSE(Files::Exists(BlockFile("Game.DataSettings")));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_THAT(log.lines()[0].text, HasSubstr("Vantle.Framework/Game.DataSettings.damaged"));

        // The damaged file was moved away, so its usual name is free and the pause writes a good
        // file there.
        world.NotifyPause(true);
        EXPECT_EQ(BlockJson("Game.DataSettings")["_soundVolume"], 1);
    }
}

TEST_F(VDataBlockTest, TheNewestDamagedFileIsTheOneKept) {
    WriteBlockText("Game.DataSettings", "first damage");
    (void)DataSettings::instance();
    Restart();
    WriteBlockText("Game.DataSettings", "second damage");
    (void)DataSettings::instance();
    EXPECT_EQ(Files::ReadText(BlockFile("Game.DataSettings.damaged")), "second damage");
    // Both damaged files went to the same name, so repeated damage does not pile up files.
    EXPECT_THAT(Listing(Folder()), ElementsAre("Game.DataSettings.damaged"));
}

TEST_F(VDataBlockTest, HandlersOfLiveComponentsAreNeverSavedAndTheBlockSavesWhole) {
    struct Follower : engine::Component {
        float heard = 0;
        void OnVolume(const float& volume) { heard = volume; }
    };
    auto& follower = world.CreateNode("Audio").AddComponent<Follower>();
    DataSettings::soundVolume().eventValueChanged.Subscribe<&Follower::OnVolume>(follower);
    DataSettings::soundVolume().SetValue(0.3f);
    // No frame runs in between, so SetValue calls its subscribers before it returns.
    EXPECT_EQ(follower.heard, 0.3f);

    ASSERT_TRUE(DataSettings::Save());
    // Widened to double, 0.3f is about 0.3000000119, so equality with 0.3 holds only because
    // floats are saved in their short decimal form. A key for the event would also break the
    // match.
    EXPECT_EQ(BlockJson("Game.DataSettings"),
              json::parse(R"({"_soundVolume": 0.3, "_musicVolume": 1, "_vibration": true})"));
}

}  // namespace
