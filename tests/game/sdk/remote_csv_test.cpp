/*
 * These tests take the CSV tables from raw text to stored records. The first two check pure
 * parsing: text into lines and fields, then fields into typed rows with a count of bad records.
 * The others put table components on nodes of a world. Such a table applies the designer's rows on
 * its first start, then compares the version in the remote values with the applied one and
 * downloads its CSV if the remote one is newer. Records and remote values are static, so the
 * fixture clears both around each test, and Restart forces records to be read from their files
 * again.
 */
#include "game/sdk/remote_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "game/persistence/unlock_blocks.h"
#include "game/persistence/v_data_block.h"
#include "game/rooms/room_locks.h"
#include "game/sdk/remote_config.h"
#include "game/sdk/remote_config_loader.h"
#include "game/sdk/remote_csv_clothes.h"
#include "game/sdk/remote_csv_costume_config.h"
#include "game/sdk/remote_csv_emoji_config.h"
#include "game/sdk/remote_csv_format.h"
#include "game/sdk/remote_csv_hair.h"
#include "game/sdk/remote_csv_item.h"
#include "tests/game/sdk/remote_server.h"
#include "tests/support/temp_data_directory.h"
#include "tests/support/world_fixture.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

TEST(RemoteCsvFormatTest, LinesAndFields) {
    using RemoteCsvFormat::Fields;
    using RemoteCsvFormat::Lines;
    const std::vector<std::string_view> lines = Lines("a\r\nb\rc\n\nd\n");
    // "\r\n" counts as one break and so does a lone "\r". The double "\n" leaves an empty line,
    // and the break at the end leaves one more, which makes six lines.
    EXPECT_EQ(lines, (std::vector<std::string_view>{"a", "b", "c", "", "d", ""}));
    // Empty text still has one line, an empty one, so callers never get an empty list for it.
    EXPECT_EQ(Lines(""), (std::vector<std::string_view>{""}));

    struct Case {
        const char* line;
        Strings fields;
    };
    // A quote has meaning only at the start of a field. There it protects commas, a doubled quote
    // stands for one, and a missing closing quote lets the field run to the end of the line, as in
    // open,end.
    const std::vector<Case> cases = {
        {"", {""}},
        {"a,,b,", {"a", "", "b", ""}},
        {" a , b", {" a ", " b"}},  // not trimmed
        {R"("x,y",true)", {"x,y", "true"}},
        {R"("say ""hi""",1)", {R"(say "hi")", "1"}},
        {R"(a"b,c)", {R"(a"b)", "c"}},  // a quote inside a field is text
        {R"("open,end)", {"open,end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Fields(c.line), c.fields);
    }
}

TEST(RemoteCsvRowsTest, EachTableReadsOnlyTheFieldsALineHas) {
    auto costumes = RemoteCsvRows::ParseCostumes(
        "glasses/3,true,false,x\nhair/12,false,true,x\n\nhat/1,true\n,,,,bag/2, TRUE ,false\n"
        "shirt/2,yes,false,x",
        "costumes");
    // A costume takes the fields skin, reward and colour flag, and the next one on the same line
    // starts four fields on, so bag/2 is found at index 4. Records with an empty skin and the
    // blank line are passed over without being counted as bad. The ASSERT keeps the indexing below
    // in range.
    ASSERT_EQ(costumes.rows.size(), 3u);
    EXPECT_EQ(costumes.rows[0].skin, "glasses/3");
    EXPECT_TRUE(costumes.rows[0].isReward);
    // A bare number after hair/ becomes avatar_12, while glasses/3 and bag/2 keep their keys.
    EXPECT_EQ(costumes.rows[1].skin, "hair/avatar_12");
    EXPECT_FALSE(costumes.rows[1].isReward);
    EXPECT_TRUE(costumes.rows[1].isChangeColor);
    EXPECT_EQ(costumes.rows[2].skin, "bag/2");
    EXPECT_EQ(costumes.badRecords, 2);  // hat/1 without its colour flag, shirt/2's "yes"

    auto clothes =
        RemoteCsvRows::ParseClothes("dress_5,true,a,coat_1,false\n,true,x\ncoat_2", "clothes");
    // Clothes repeat every three fields, so coat_1 follows dress_5 at index 3. The second line has
    // no skin and is skipped silently; coat_2 lacks its flag and is the one bad record.
    ASSERT_EQ(clothes.rows.size(), 2u);
    EXPECT_EQ(clothes.rows[1].skin, "coat_1");
    EXPECT_FALSE(clothes.rows[1].isReward);
    EXPECT_EQ(clothes.badRecords, 1);

    // A body ending in a line break keeps every row; a bad line is skipped, the next still read.
    auto hair = RemoteCsvRows::ParseItemAds("1,false\n2,maybe\n3\n4,true\n", "hair");
    ASSERT_EQ(hair.rows.size(), 2u);
    EXPECT_EQ(hair.rows[0].itemID, "1");
    EXPECT_EQ(hair.rows[1].itemID, "4");
    EXPECT_TRUE(hair.rows[1].isAds);
    // The two are 2, whose flag is neither true nor false, and 3, which has no flag at all. The
    // empty line after the last break is not counted.
    EXPECT_EQ(hair.badRecords, 2);

    auto emojis = RemoteCsvRows::ParseEmojis(
        "Emoji_happy copy,false\nEmoji_cry,true,,,animal_bark,false\nEmoji_love,false,x\n"
        "Emoji_smile,false,,,animal_purr\n,,,,animal_meow,true",
        "emoji");
    // The four characters are happy, cry, love and smile. A name loses its Emoji_ or animal_
    // prefix and a trailing " copy", and gets a capital: "Emoji_happy copy" becomes Happy. The pet
    // sits at index 4 of the same line and is judged on its own, so smile counts although its purr
    // is bad.
    ASSERT_EQ(emojis.characters.size(), 4u);
    EXPECT_EQ(emojis.characters[0].emoji, "Happy");
    EXPECT_FALSE(emojis.characters[0].isAds);
    EXPECT_EQ(emojis.characters[1].emoji, "Cry");
    EXPECT_TRUE(emojis.characters[1].isAds);
    EXPECT_EQ(emojis.characters[2].emoji, "Love");  // three fields: no pet is read
    ASSERT_EQ(emojis.animals.size(), 2u);
    EXPECT_EQ(emojis.animals[0].emoji, "Bark");
    EXPECT_FALSE(emojis.animals[0].isAds);
    EXPECT_EQ(emojis.animals[1].emoji, "Meow");
    EXPECT_EQ(emojis.badRecords, 1);  // the purr without its flag
}

// Tables on a node of the world, with their records in a fresh data directory.
class RemoteTableTest : public testing_support::WorldTest {
protected:
    // Loaded blocks are static and would otherwise carry records from an earlier test into this
    // one's new directory.
    RemoteTableTest() {
        internal::LoadedBlocks::ForgetAll();
        RemoteConfigLoader::Reset();
    }
    // The body of a destructor runs before the members go, so the blocks are dropped while their
    // directory still exists.
    ~RemoteTableTest() override {
        RemoteConfigLoader::Reset();
        internal::LoadedBlocks::ForgetAll();
    }

    // Builds a table as a scene would and returns it after its first start, with the designer's
    // rows applied if its version was new. The node owns the table, and each call adds another
    // node to the same world.
    template <class Table>
    Table& AddTable(int versionDefault, std::string tableFile, std::string url = {}) {
        engine::Node& node = world.CreateNode("RemoteTables");
        node.SetActive(false);  // the designer fields are set before it wakes
        auto& table = node.AddComponent<Table>();
        table._versionDefault = versionDefault;
        table._tableFile = std::move(tableFile);
        table._urlDefault = std::move(url);
        node.SetActive(true);
        Frames(1);  // its first frame
        return table;
    }
    // The remote values arrive; a download they start is answered and applied.
    void RemoteValues(const std::string& json) {
        ASSERT_TRUE(RemoteConfigLoader::LoadRemoteConfig(json));
        AnswerDownloads();
    }
    void AnswerDownloads() {
        // As long as no table has asked for a download there may be no client, and only the frames
        // below are run.
        if (auto* client = world.FindSystem<engine::HttpClient>()) {
            ASSERT_TRUE(client->WaitAnswered(5));
        }
        Frames(2);
    }
    // A new run: the records come from their files again.
    static void Restart() { internal::LoadedBlocks::ForgetAll(); }

    testing_support::TempDataDirectory dir;
};

TEST_F(RemoteTableTest, TheFirstStartAppliesTheDesignersRowsOnce) {
    AddTable<RemoteCSVHair>(1, "hair");
    AddTable<RemoteCSVCostumeConfig>(1, "costume_price");
    AddTable<RemoteCSVClothesShop>(1, "clothes_shop");
    AddTable<RemoteCSVBedroom>(1, "bedroom");
    auto& emoji = AddTable<RemoteCSVEmojiConfig>(1, "emoji");
    auto& items = AddTable<RemoteCsvItem>(1, "room_items");
    Restart();  // what was applied is in the files

    // The test writes none of the named tables itself, so these expectations follow their contents
    // and have to change with them.
    EXPECT_TRUE(DataBaber::Get("1").isUnlocked);
    EXPECT_FALSE(DataBaber::Get("12").isUnlocked);
    EXPECT_EQ(DataBaber::versionLocal().value(), 1);
    EXPECT_FALSE(DataCostume::Get("hat/hat_1").isReward);
    EXPECT_TRUE(DataCostume::Get("hat/hat_4").isReward);
    // Keys of avatar costumes reach the skins named type/avatar_N.
    EXPECT_TRUE(DataCostume::Get("shirt/avatar_2").isChangeColor);
    EXPECT_TRUE(DataCostume::Get("hair/avatar_7").isReward);
    EXPECT_FALSE(DataCostume::Get("hair/avatar_1").isReward);
    EXPECT_TRUE(DataClothesShop::Get("shirt_5").isUnlocked);
    EXPECT_FALSE(DataClothesShop::Get("dress_5").isUnlocked);
    EXPECT_FALSE(DataBedrooom::Get("pant_8").isUnlocked);
    EXPECT_TRUE(DataEmoji::Get("Smile").isUnlocked);
    EXPECT_FALSE(DataEmoji::Get("Snore").isUnlocked);
    EXPECT_FALSE(DataEmoji::GetAnimal("Love").isUnlocked);
    EXPECT_TRUE(DataItemAds::Get("house_stair").IsAds());
    EXPECT_EQ(DataItemAds::versionLocal().value(), 1);
    EXPECT_EQ(emoji.Configs().size(), 13u);  // these tables keep their rows readable
    EXPECT_EQ(emoji.ConfigAnimalEmoji().size(), 13u);
    EXPECT_EQ(items.Configs().size(), 4u);

    // The next start finds version 1 applied: a hairstyle the player earned stays open.
    DataBaber::Get("12").Unlock();
    // The unlock must be saved before Restart, which drops the loaded records; what is read
    // afterwards comes from the file.
    DataBaber::Save();
    Restart();
    AddTable<RemoteCSVHair>(1, "hair");
    EXPECT_TRUE(DataBaber::Get("12").isUnlocked);
}

TEST_F(RemoteTableTest, DownloadsOnlyAVersionNewerThanBothTheAppliedAndTheDesignersOne) {
    remote_testing::RemoteServer server;
    server.Answer("/hair.csv", "1,true\n");
    struct Case {
        int applied;  // the record's version before the run
        int designer;
        int remote;
        bool downloads;
    };
    // A download needs a remote version above the larger of the other two. With -1, 2, 3 the first
    // start records 2, then 3 is newer and is fetched, leaving 3. With 4, 2, 3 nothing is fetched
    // and the version stays 4.
    const std::vector<Case> cases = {
        {-1, 2, 2, false},  // the designer's rows already hold that version
        {-1, 2, 1, false}, {-1, 2, 3, true}, {3, 2, 3, false}, {4, 2, 3, false}, {5, 2, 6, true},
    };
    // The server counts over the whole test, so the expected number is a running total: 0, 0, 1,
    // 1, 1, 2 for the six rows.
    int downloads = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.applied << " " << c.designer << " " << c.remote);
        RemoteConfigLoader::Reset();
        // Set before the table is added, because the table compares its own version with this one
        // on its first start.
        DataBaber::versionLocal().SetValue(c.applied);
        AddTable<RemoteCSVHair>(c.designer, "", server.Url("/hair.csv"));
        RemoteValues(R"({"hairConfigVersion": ")" + std::to_string(c.remote) + "\"}");
        if (c.downloads) ++downloads;
        EXPECT_EQ(server.requests("/hair.csv"), downloads);
        // The first start records the designer's version, a download the remote one.
        EXPECT_EQ(DataBaber::versionLocal().value(),
                  c.downloads ? c.remote : std::max(c.applied, c.designer));
    }
}

TEST_F(RemoteTableTest, ABodyWithBadRowsAppliesItsGoodOnesAndRecordsTheVersion) {
    remote_testing::RemoteServer server;
    server.Answer("/items.csv", "house_stair,false\nhouse_Tv,sometimes\n\nclassroom_vending,true");
    AddTable<RemoteCsvItem>(1, "room_items", server.Url("/items.csv"));
    RemoteValues(R"({"itemAdsConfigVersion": "2"})");
    Restart();
    // The designer's table had marked house_stair as an ads item, so false here comes from the
    // download, and after the restart it also proves that the result was saved.
    EXPECT_FALSE(DataItemAds::Get("house_stair").IsAds());
    EXPECT_TRUE(DataItemAds::Get("classroom_vending").IsAds());
    EXPECT_FALSE(DataItemAds::Get("house_Tv").IsAds());
    // A bad row does not hold the version back. Since 2 is now recorded, the same table is not
    // fetched again while the remote version stays 2.
    EXPECT_EQ(DataItemAds::versionLocal().value(), 2);
}

TEST_F(RemoteTableTest, AFailedDownloadLeavesTheRecordsAndIsRetriedThreeTimes) {
    remote_testing::RemoteServer server;
    struct Case {
        const char* path;
        std::string body;
        int status;
    };
    // The body sent with status 500 is well formed, so it is the status that must stop it. The
    // garbage arrives with status 200 and fails because none of its lines gives a usable row.
    const std::vector<Case> cases = {
        {"/error.csv", "1,false", 500},
        {"/empty.csv", "", 200},
        {"/garbage.csv", "<html>\n<body>sorry</body>\n</html>", 200},
        {"/missing.csv", "", 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        RemoteConfigLoader::Reset();
        // Only the loaded copies are dropped. The files stay, so from the second pass on the table
        // finds version 1 already applied.
        internal::LoadedBlocks::ForgetAll();
        server.Answer(c.path, c.body, c.status);
        auto& hair = AddTable<RemoteCSVHair>(1, "hair", server.Url(c.path));
        RemoteValues(R"({"hairConfigVersion": "2"})");
        // Four rounds for three retries: the last one gives a further retry the chance to appear,
        // which the count below would then show.
        for (int retry = 0; retry < 4; ++retry) {
            Seconds(3.1f);
            AnswerDownloads();
        }
        EXPECT_EQ(server.requests(c.path), 4);  // the download and three retries, no more
        EXPECT_EQ(hair.reloadAttempCount(), 3);
        EXPECT_TRUE(DataBaber::Get("1").isUnlocked);  // the designer's rows stand
        EXPECT_FALSE(DataBaber::Get("12").isUnlocked);
        // The version stays at 1, so 2 still counts as newer at a later start.
        EXPECT_EQ(DataBaber::versionLocal().value(), 1);
    }
}

TEST_F(RemoteTableTest, AnUnlockThePlayerEarnedIsNeverLockedAgain) {
    remote_testing::RemoteServer server;
    AddTable<RemoteCSVHair>(1, "hair", server.Url("/hair.csv"));
    AddTable<RemoteCsvItem>(1, "room_items", server.Url("/items.csv"));
    AddTable<RemoteCSVEmojiConfig>(1, "emoji", server.Url("/emoji.csv"));
    AddTable<RemoteCSVClothesShop>(1, "clothes_shop", server.Url("/clothes.csv"));
    DataBaber::Get("12").Unlock();
    // Room items are unlocked through RoomLocks, but their state is kept in DataItemAds, which is
    // why that block is saved below and read in the checks.
    RoomLocks::Unlock("house_stair");
    DataEmoji::GetAnimal("Snore").Unlock();
    DataClothesShop::Get("dress_5").Unlock();
    DataBaber::Save();
    DataItemAds::Save();
    DataEmoji::Save();
    DataClothesShop::Save();
    Restart();  // the earned mark is kept in the files

    // Each table tries to lock something earned together with something that was not, so both
    // outcomes can be seen. The answers can be set this late because the downloads begin only with
    // the remote values.
    server.Answer("/hair.csv", "12,true\n1,true");
    server.Answer("/items.csv", "house_stair,true\nhouse_Tv,true");
    server.Answer("/emoji.csv", "Emoji_snore,true,,,animal_snore,true");
    server.Answer("/clothes.csv", "dress_5,true,,shirt_5,true");
    RemoteValues(R"({"hairConfigVersion": "2", "itemAdsConfigVersion": "2",
                     "emojiConfigVersion": "2", "clothesShopConfigVersion": "2"})");
    EXPECT_TRUE(DataBaber::Get("12").isUnlocked);
    EXPECT_FALSE(DataBaber::Get("1").isUnlocked);  // not earned: the table may lock it
    EXPECT_FALSE(DataItemAds::Get("house_stair").IsAds());
    EXPECT_TRUE(DataItemAds::Get("house_Tv").IsAds());
    EXPECT_TRUE(DataEmoji::GetAnimal("Snore").isUnlocked);
    // The character and the animal called Snore have separate records; only the animal was earned,
    // so the character is locked.
    EXPECT_FALSE(DataEmoji::Get("Snore").isUnlocked);
    EXPECT_TRUE(DataClothesShop::Get("dress_5").isUnlocked);
    EXPECT_FALSE(DataClothesShop::Get("shirt_5").isUnlocked);
}

TEST_F(RemoteTableTest, TheCostumeTableTakesItsUrlFromTheRemoteValues) {
    remote_testing::RemoteServer server;
    server.Answer("/costumes.csv", "glasses/glasses_1,true,true,x\nhat/hat_4,false,false,x");
    // No URL is passed here, so the download can only get its address from costumePriceConfigURL.
    AddTable<RemoteCSVCostumeConfig>(1, "costume_price");
    RemoteValues(R"({"costumePriceConfigVersion": "2", "costumePriceConfigURL": ")" +
                 server.Url("/costumes.csv") + "\"}");
    EXPECT_TRUE(DataCostume::Get("glasses/glasses_1").isReward);
    EXPECT_TRUE(DataCostume::Get("glasses/glasses_1").isChangeColor);
    // The designer's table had hat_4 as a reward; the downloaded row turns that off.
    EXPECT_FALSE(DataCostume::Get("hat/hat_4").isReward);
    EXPECT_EQ(DataCostume::versionLocal().value(), 2);
}

}  // namespace
}  // namespace game
