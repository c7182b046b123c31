// The save records: every block's file name and fresh contents, every record's defaults, and the
// accessors and operations of each block.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/framework/mono_cached.h"
#include "game/persistence/data_character.h"
#include "game/persistence/data_character_in_room.h"
#include "game/persistence/data_cream.h"
#include "game/persistence/data_daily_reward.h"
#include "game/persistence/data_house.h"
#include "game/persistence/data_market.h"
#include "game/persistence/data_master_init.h"
#include "game/persistence/data_play_room.h"
#include "game/persistence/data_reward.h"
#include "game/persistence/data_room.h"
#include "game/persistence/data_settings.h"
#include "game/persistence/unlock_blocks.h"
#include "tests/game/persistence/persistence_fixture.h"

namespace {

using namespace game;
using engine::Vec3;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

// Compares blocks and records with the JSON they encode to. Saved encodes the live instance of a
// block straight from memory, so many checks need no file. Blocks outlive a single case, so loops
// over several cases call Restart to begin from a newly loaded block. Tests of what survives a
// launch call Save, then Restart, and read through the accessors again. Member names, enumeration
// numbers and defaults in the expected texts are the save format, and changing one affects saves
// that players already have.
template <class Block>
json Saved() {
    return json::parse(EncodeRecord(Block::instance()));
}

// Adds nothing to the fixture and serves to name the suite.
class RecordsTest : public persistence_testing::PersistenceTest {};

TEST_F(RecordsTest, AFreshInstallHoldsEveryBlocksDefaults) {
    struct Row {
        std::string fileName;
        json saved;
        const char* expected;
    };
    // The expected texts list complete objects, so a member that is added, dropped or renamed
    // fails its row. DataReward stores nothing and gives an empty object.
    const Row rows[] = {
        {DataMasterInit::fileName(), Saved<DataMasterInit>(),
         R"({"_loadGameDone": false, "_ratingCount": 0, "_timeOfDay": 1,
             "_isTodayRewardClaimed": false, "_isFirstTimeOpenApp": false, "_versionApp": "",
             "_newPlace": {}, "_lastTimeClaimReward": 0})"},
        {DataSettings::fileName(), Saved<DataSettings>(),
         R"({"_soundVolume": 1, "_musicVolume": 1, "_vibration": true})"},
        {DataRoom::fileName(), Saved<DataRoom>(),
         R"({"_datas": {}, "_isSaved": false,
             "_posCameraHouse": [0, 0, -1000], "_posCameraBedroom": [0, 0, -1000],
             "_posCameraClothesShop": [0, 0, -1000], "_posCameraBaber": [0, 0, -1000],
             "_posCameraClassroom": [0, 0, -1000], "_posCameraHotdog": [0, 0, -1000],
             "_posCameraIceCream": [0, 0, -1000], "_posCameraTechRoom": [0, 0, -1000],
             "_posCameraMarket": [0, 0, -1000], "_posCameraPlayRoom": [0, 0, -1000],
             "_roomCurrentHouse": "House", "_roomCurrentMall": "Market", "_idScreenTV": 0,
             "_numOpenHouse": 0, "_numOpenBedroom": 0, "_numOpenClothesShop": 0,
             "_numOpenBaberShop": 0, "_numOpenClassRoom": 0, "_numOpenHotDog": 0,
             "_numOpenIceCream": 0, "_numOpenTechRoom": 0, "_numOpenMarket": 0,
             "_numOpenPlayRoom": 0, "_boardDatas": [], "_baberDatas": {}})"},
        {DataCharacterInRoom::fileName(), Saved<DataCharacterInRoom>(),
         R"({"_dataCharHouses": [], "_dataCharBedrooms": [], "_dataCharClothesShops": [],
             "_dataCharBabers": [], "_dataCharClassrooms": [], "_dataCharHotdogs": [],
             "_dataCharIceCreams": [], "_dataCharTechRoom": [], "_dataCharMarket": [],
             "_dataCharPlayRoom": []})"},
        {DataHouse::fileName(), Saved<DataHouse>(), R"({"_fruitBagDatas": [], "_potsDatas": []})"},
        {DataReward::fileName(), Saved<DataReward>(), "{}"},
        {DataCostume::fileName(), Saved<DataCostume>(),
         R"({"_datas": {}, "_versionLocal": -1, "_costumeTabData": {}})"},
        {DataEmoji::fileName(), Saved<DataEmoji>(),
         R"({"_datas": {}, "_versionLocal": -1, "_animalDatas": {}})"},
        {DataBaber::fileName(), Saved<DataBaber>(), R"({"_datas": {}, "_versionLocal": -1})"},
        {DataBedrooom::fileName(), Saved<DataBedrooom>(), R"({"_datas": {}, "_versionLocal": -1})"},
        {DataClothesShop::fileName(), Saved<DataClothesShop>(),
         R"({"_datas": {}, "_versionLocal": -1})"},
        {DataItemAds::fileName(), Saved<DataItemAds>(), R"({"_datas": {}, "_versionLocal": -1})"},
        {DataDailyReward::fileName(), Saved<DataDailyReward>(), R"({"index": 0, "time": 0})"},
        {DataCream::fileName(), Saved<DataCream>(),
         R"({"_creamDropDatas": [], "_creamStickDatas": [], "_creamCakeDatas": [],
             "_trayCreamDatas": []})"},
        {DataMarket::fileName(), Saved<DataMarket>(),
         R"({"_fruitBagDatas": [], "_potsDatas": []})"},
        {DataPlayRoom::fileName(), Saved<DataPlayRoom>(),
         R"({"_coinItems": {}, "_ticketItems": {}, "_itemPriceTicket": {}})"},
    };
    // These are the names of files on disk, compared letter by letter. A block that asked for a
    // different spelling would not find the file it wrote before.
    const std::set<std::string> names = {
        "Game.DataMasterInit",      "Game.DataSettings",    "Game.DataRoom",
        "Game.DataCharacterInRoom", "Game.DataHouse",       "Game.DataReward",
        "Game.DataCostume",         "Game.DataEmoji",       "Game.DataBaber",
        "Game.DataBedrooom",        "Game.DataClothesShop", "Game.DataItemAds",
        "Game.DataDailyReward",     "Game.DataCream",       "Game.DataMarket",
        "Game.DataPlayRoom"};
    std::set<std::string> seen;
    for (const Row& row : rows) {
        // Both sides are parsed JSON, so the order of members and the spacing do not matter.
        EXPECT_EQ(row.saved, json::parse(row.expected)) << row.fileName;
        seen.insert(row.fileName);
    }
    // Comparing sets also catches two blocks that share a name: sixteen rows would then leave
    // fewer than sixteen names, and one block would overwrite the file of the other.
    EXPECT_EQ(seen, names);
}

TEST_F(RecordsTest, EveryRecordStartsWithItsDefaults) {
    struct Row {
        const char* record;
        std::string saved;
        const char* expected;
    };
    // Not every default is zero. indexCharacter and indexSeat start at -1, a value that cannot be
    // mistaken for the first entry, and ClothesExShopData starts unlocked. In CharacterData a null
    // "_costumes" is the absent list of an empty slot, which differs from an empty list.
    const Row rows[] = {
        {"ItemData", EncodeRecord(ItemData{}),
         R"({"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [0, 0, 0], "dataStatus": null,
             "itemContain": "", "itemOnOff": "", "costume": "", "costumeColor": [0, 0, 0, 0],
             "itemPutOns": []})"},
        {"DataStatus", EncodeRecord(DataStatus{}),
         R"({"isOn": false, "isEated": false, "isRipe": false, "isWear": false, "onBin": false})"},
        {"BoardData", EncodeRecord(BoardData{}),
         R"({"color": [0, 0, 0, 0], "width": 0, "posLines": []})"},
        {"BaBerData", EncodeRecord(BaBerData{}), R"({"indexCharacter": -1, "lastHairStyle": 0})"},
        {"CharacterInRoomData", EncodeRecord(CharacterInRoomData{}),
         R"({"id": 0, "skinType": 0, "characterData": null, "characterState": 0,
             "itemContain": "", "itemHandLeft": "", "itemHandRight": "", "position": [0, 0, 0],
             "rotation": [0, 0, 0], "scale": [0, 0, 0], "itemSeat": "", "indexSeat": -1,
             "nameAnim": "", "isEquipSuitTech": false})"},
        {"FruitBagData", EncodeRecord(FruitBagData{}),
         R"({"position": [0, 0, 0], "fruitType": 0})"},
        {"PotsData", EncodeRecord(PotsData{}), R"({"fruitType": 0, "statusTreeGrow": 0})"},
        {"CharacterData", EncodeRecord(CharacterData{}),
         R"({"_id": 0, "_skinType": 0, "_costumes": null, "_typeWithColor": null})"},
        {"CostumeData", EncodeRecord(CostumeData{}),
         R"({"isUnlocked": false, "isReward": false, "isChangeColor": false})"},
        {"EmojiData", EncodeRecord(EmojiData{}), R"({"isUnlocked": false})"},
        {"HairData", EncodeRecord(HairData{}), R"({"isUnlocked": false})"},
        {"ClothesExShopData", EncodeRecord(ClothesExShopData{}), R"({"isUnlocked": true})"},
        {"ItemAdsConfigData", EncodeRecord(ItemAdsConfigData{}), R"({"isAds": false})"},
        {"CreamDropData", EncodeRecord(CreamDropData{}),
         R"({"position": [0, 0, 0], "strItemContain": "", "fruitType": 0})"},
        {"CreamStickData", EncodeRecord(CreamStickData{}),
         R"({"position": [0, 0, 0], "strItemContain": "", "fruitType": 0, "creamType": 0,
             "stickType": 0})"},
        {"CreamCakeData", EncodeRecord(CreamCakeData{}),
         R"({"position": [0, 0, 0], "strItemContain": "", "cakeType": 0})"},
        {"TrayCreamData", EncodeRecord(TrayCreamData{}),
         R"({"capacity": 0, "isCreamOrigin": false, "fruitType": 0})"},
        {"ItemDataPos", EncodeRecord(ItemDataPos{}), R"({"pos": [0, 0, 0]})"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(json::parse(row.saved), json::parse(row.expected)) << row.record;
}

// Setter and getter alone could agree on the wrong field, so each row also names the JSON member
// that must hold the value.
TEST_F(RecordsTest, MasterInitAccessorsReachTheirFields) {
    struct Row {
        const char* field;
        std::function<void()> set;
        std::function<bool()> reads;
        json saved;
    };
    // Enumerations and times are stored as plain numbers: Night is 2, and a time of 42 ticks is
    // 42.
    const Row rows[] = {
        {"_loadGameDone", [] { DataMasterInit::SetLoadGameDone(true); },
         [] { return DataMasterInit::loadGameDone(); }, true},
        {"_ratingCount", [] { DataMasterInit::SetRatingCount(10); },
         [] { return DataMasterInit::RatingCount() == 10; }, 10},
        {"_timeOfDay", [] { DataMasterInit::SetTimeDay(TimeOfDay::Night); },
         [] { return DataMasterInit::TimeDay() == TimeOfDay::Night; }, 2},
        {"_isTodayRewardClaimed", [] { DataMasterInit::SetIsTodayRewardClaimed(true); },
         [] { return DataMasterInit::IsTodayRewardClaimed(); }, true},
        {"_isFirstTimeOpenApp", [] { DataMasterInit::SetIsFirstTimeOpenApp(true); },
         [] { return DataMasterInit::IsFirstTimeOpenApp(); }, true},
        {"_versionApp", [] { DataMasterInit::SetVersionApp("1.2"); },
         [] { return DataMasterInit::VersionApp() == "1.2"; }, "1.2"},
        {"_lastTimeClaimReward",
         [] { DataMasterInit::SetLastTimeClaimReward(DateTime::FromTicks(42)); },
         [] { return DataMasterInit::LastTimeClaimReward() == DateTime::FromTicks(42); }, 42},
    };
    // The rows share one block without a restart, so a row checks its own member and not the whole
    // object.
    for (const Row& row : rows) {
        row.set();
        EXPECT_TRUE(row.reads()) << row.field;
        EXPECT_EQ(Saved<DataMasterInit>()[row.field], row.saved) << row.field;
    }
}

TEST_F(RecordsTest, PlayIsPressedAnewEveryRunAndNoTimeOfDayIsDay) {
    struct Row {
        const char* stored;
        bool loadGameDone;
        TimeOfDay timeOfDay;
    };
    // A stored "_loadGameDone" of true still reads as false, and a stored "_timeOfDay" of 0 reads
    // as Day, the same answer as for a stored 1.
    const Row rows[] = {
        {R"({"_loadGameDone": true, "_timeOfDay": 2, "_ratingCount": 3})", false, TimeOfDay::Night},
        {R"({"_loadGameDone": true, "_timeOfDay": 0})", false, TimeOfDay::Day},
        {R"({"_timeOfDay": 1})", false, TimeOfDay::Day},
    };
    for (const Row& row : rows) {
        // The block in memory has to go before the text is written, because a loaded block would
        // answer without looking at the new file. The first accessor call after this loads it.
        Restart();
        WriteBlockText("Game.DataMasterInit", row.stored);
        EXPECT_EQ(DataMasterInit::loadGameDone(), row.loadGameDone) << row.stored;
        EXPECT_EQ(DataMasterInit::TimeDay(), row.timeOfDay) << row.stored;
    }
    // The first row stored a count of 3 and the last row has no such member, so 0 shows that
    // nothing carries over between loads.
    EXPECT_EQ(DataMasterInit::RatingCount(), 0);
}

TEST_F(RecordsTest, AskingAboutAPlaceRecordsIt) {
    EXPECT_FALSE(DataMasterInit::GetPlace(MapType::Hotdog));
    // The question itself added the entry: Hotdog is stored under its number 5 with the value
    // false. Reading a place therefore changes what the next save contains.
    EXPECT_EQ(Saved<DataMasterInit>()["_newPlace"], json::parse(R"({"5": false})"));
    DataMasterInit::SetPlace(MapType::Hotdog);
    DataMasterInit::SetPlace(MapType::PlayRoom);
    EXPECT_TRUE(DataMasterInit::GetPlace(MapType::Hotdog));
    // SetPlace turns the existing entry to true and adds PlayRoom, number 8, without a question
    // before it.
    EXPECT_EQ(Saved<DataMasterInit>()["_newPlace"], json::parse(R"({"5": true, "8": true})"));
}

TEST_F(RecordsTest, RoomObservablesReachTheirFields) {
    struct Row {
        const char* field;
        std::function<void()> set;
        json saved;
    };
    // Wraps a static accessor in a setter that calls it when the row runs. The loop restarts the
    // block before each row, so a reference taken while the table is built could point into a
    // block that has been forgotten. The accessor is captured by value because the parameter is
    // gone by then.
    const auto camera = [](VValue<Vec3>& (*accessor)()) {
        return [accessor] { accessor().SetValue({1, 2, 3}); };
    };
    const Row rows[] = {
        {"_posCameraHouse", camera(&DataRoom::posCameraHouse), {1, 2, 3}},
        {"_posCameraBedroom", camera(&DataRoom::posCameraBedroom), {1, 2, 3}},
        {"_posCameraClothesShop", camera(&DataRoom::posCameraClothesShop), {1, 2, 3}},
        {"_posCameraBaber", camera(&DataRoom::posCameraBaber), {1, 2, 3}},
        {"_posCameraClassroom", camera(&DataRoom::posCameraClassroom), {1, 2, 3}},
        {"_posCameraHotdog", camera(&DataRoom::posCameraHotdog), {1, 2, 3}},
        {"_posCameraIceCream", camera(&DataRoom::posCameraIceCream), {1, 2, 3}},
        {"_posCameraTechRoom", camera(&DataRoom::posCameraTechRoom), {1, 2, 3}},
        {"_posCameraMarket", camera(&DataRoom::posCameraMarket), {1, 2, 3}},
        {"_posCameraPlayRoom", camera(&DataRoom::posCameraPlayRoom), {1, 2, 3}},
        {"_isSaved", [] { DataRoom::isSaved().SetValue(true); }, true},
        {"_roomCurrentHouse", [] { DataRoom::roomCurrentHouse().SetValue("Bedroom"); }, "Bedroom"},
        {"_roomCurrentMall", [] { DataRoom::roomCurrentMall().SetValue("TechRoom"); }, "TechRoom"},
        {"_idScreenTV", [] { DataRoom::idScreenTV().SetValue(2); }, 2},
        {"_boardDatas",
         [] {
             DataRoom::boardDatas().SetValue({BoardData{{1, 0, 0, 1}, 0.5f, {{1, 2, 0}}}});
         },
         json::parse(R"([{"color": [1, 0, 0, 1], "width": 0.5, "posLines": [[1, 2, 0]]}])")},
    };
    for (const Row& row : rows) {
        Restart();
        // The whole block is compared with its earlier state plus one change. An accessor that
        // reached a neighbouring field, or touched two of them, would fail here.
        const json before = Saved<DataRoom>();
        row.set();
        json expected = before;
        expected[row.field] = row.saved;
        EXPECT_EQ(Saved<DataRoom>(), expected) << row.field;
    }
}

TEST_F(RecordsTest, AskingForARoomRecordStoresAnEmptyOne) {
    ItemData& cup = DataRoom::Get("HouseCup");
    // Get inserts on the first ask and returns the stored record itself, so the second ask gives
    // the same address and edits need no call to put them back.
    EXPECT_EQ(&DataRoom::Get("HouseCup"), &cup);
    EXPECT_EQ(DataRoom::datas().count("HouseCup"), 1u);
    // dataStatus is null in a new record, so the status has to be created before "isOn" can be
    // stored.
    cup.dataStatus = std::make_shared<DataStatus>(DataStatus{.isOn = true});
    BaBerData& chair = DataRoom::GetBaberData("BaberShopChair1");
    EXPECT_EQ(chair.indexCharacter, -1);
    EXPECT_EQ(chair.lastHairStyle, 0);
    // The reference leads into the block, so this assignment appears in the saved text below.
    chair.lastHairStyle = 3;

    const json saved = Saved<DataRoom>();
    EXPECT_EQ(saved["_datas"]["HouseCup"]["dataStatus"]["isOn"], true);
    EXPECT_EQ(saved["_baberDatas"], json::parse(R"({"BaberShopChair1":
                                                    {"indexCharacter": -1, "lastHairStyle": 3}})"));
}

TEST_F(RecordsTest, VisitCountersAreKeptPerRoomSceneByExactName) {
    // Maps each scene name to its member. They do not follow one pattern: "Classroom" goes to
    // "_numOpenClassRoom" and "IceCreamShop" to "_numOpenIceCream".
    const std::map<std::string, std::string> counters = {
        {"House", "_numOpenHouse"},
        {"Bedroom", "_numOpenBedroom"},
        {"ClothesShop", "_numOpenClothesShop"},
        {"BaberShop", "_numOpenBaberShop"},
        {"Classroom", "_numOpenClassRoom"},
        {"Hotdog", "_numOpenHotDog"},
        {"IceCreamShop", "_numOpenIceCream"},
        {"TechRoom", "_numOpenTechRoom"},
        {"Market", "_numOpenMarket"},
        {"PlayRoom", "_numOpenPlayRoom"},
    };
    for (const auto& [scene, field] : counters) {
        Restart();
        DataRoom& room = DataRoom::instance();
        // Despite its name, the method takes no number: each call adds one, so two calls give 2.
        room.SetNumOpenRoom(scene);
        room.SetNumOpenRoom(scene);
        EXPECT_EQ(room.GetNumOpenRoom(scene), 2) << scene;
        const json saved = Saved<DataRoom>();
        // The inner loop visits the ten counters for every scene, expecting 2 in its own and 0 in
        // the other nine.
        for (const auto& [otherScene, otherField] : counters)
            EXPECT_EQ(saved[otherField], otherField == field ? 2 : 0) << scene << " " << otherField;
    }
    Restart();
    DataRoom& room = DataRoom::instance();
    // Matching is exact, so different case or a trailing space makes a name unknown. Counting such
    // a name does nothing and asking for it gives 0.
    for (const char* unknown : {"house", "HOUSE", "City", "", "House "}) {
        room.SetNumOpenRoom(unknown);
        EXPECT_EQ(room.GetNumOpenRoom(unknown), 0) << unknown;
    }
    // Confirms that the unknown names did not end up in one of the real counters.
    for (const auto& [scene, field] : counters)
        EXPECT_EQ(room.GetNumOpenRoom(scene), 0) << scene;
}

TEST_F(RecordsTest, EachRoomHasItsOwnCharacterList) {
    using Accessor = DataCharacterInRoom::List& (DataCharacterInRoom::*)();
    // Holds pointers to member functions, so a row can be applied to whichever instance exists
    // after the restart.
    const std::pair<const char*, Accessor> rows[] = {
        {"_dataCharHouses", &DataCharacterInRoom::dataCharHouses},
        {"_dataCharBedrooms", &DataCharacterInRoom::dataCharBedrooms},
        {"_dataCharClothesShops", &DataCharacterInRoom::dataCharClothesShops},
        {"_dataCharBabers", &DataCharacterInRoom::dataCharBabers},
        {"_dataCharClassrooms", &DataCharacterInRoom::dataCharClassrooms},
        {"_dataCharHotdogs", &DataCharacterInRoom::dataCharHotdogs},
        {"_dataCharIceCreams", &DataCharacterInRoom::dataCharIceCreams},
        {"_dataCharTechRoom", &DataCharacterInRoom::dataCharTechRoom},
        {"_dataCharMarket", &DataCharacterInRoom::dataCharMarket},
        {"_dataCharPlayRoom", &DataCharacterInRoom::dataCharPlayRoom},
    };
    for (const auto& [field, accessor] : rows) {
        // Empties the lists again; otherwise the records pushed by earlier rows would still be
        // there and the zero sizes would not hold.
        Restart();
        (DataCharacterInRoom::instance().*accessor)().push_back(
            CharacterInRoomData{.id = 4, .characterState = CharacterState::Sit});
        const json saved = Saved<DataCharacterInRoom>();
        for (const auto& [otherField, unused] : rows)
            EXPECT_EQ(saved[otherField].size(), otherField == field ? 1u : 0u) << field;
        // Sit is stored as its number, 1.
        EXPECT_EQ(saved[field][0]["characterState"], 1) << field;
    }
}

TEST_F(RecordsTest, ARoomCharactersOutfitComesBackAsTheRoomsOwnCopy) {
    // One outfit goes into the character block and into two rooms, so it is shared both across
    // blocks and within one.
    auto outfit = std::make_shared<CharacterData>();
    outfit->costumes() = std::vector<std::string>{"hair_1"};
    DataCharacter::Set(outfit, 0);
    DataCharacterInRoom::instance().dataCharHouses().push_back(
        CharacterInRoomData{.characterData = outfit});
    DataCharacterInRoom::instance().dataCharBedrooms().push_back(
        CharacterInRoomData{.characterData = outfit});
    // Blocks are saved separately, so sharing is recorded within one file but cannot be carried
    // from one file to the other. Both saves must come before the restart, which drops the blocks
    // from memory.
    ASSERT_TRUE(DataCharacter::Save());
    ASSERT_TRUE(DataCharacterInRoom::Save());

    Restart();
    auto& rooms = DataCharacterInRoom::instance();
    const auto& inHouse = rooms.dataCharHouses().at(0).characterData;
    ASSERT_TRUE(inHouse);
    // The local pointer kept the original outfit alive through the restart, which gives something
    // to compare the loaded copy with.
    EXPECT_EQ(inHouse->costumes(), outfit->costumes());
    // After loading, changing the player's character no longer changes the copy in the room, since
    // they are two objects with equal contents.
    EXPECT_NE(inHouse, DataCharacter::Get(0));
    // Within the one block the two rooms still share the one record.
    EXPECT_EQ(inHouse, rooms.dataCharBedrooms().at(0).characterData);
}

// House and market use the same member names but are separate blocks, so the fruit bag pushed into
// the house must not appear in the market. The enumerations are stored as numbers: Apple is 19,
// Carrot 3, Fruit 4 and Seed 1.
TEST_F(RecordsTest, GardenBlocksKeepTheirListsInOrder) {
    DataHouse::fruitBagDatas().push_back({.position = {1, 0, 0}, .fruitType = FruitType::Apple});
    DataHouse::potsDatas().push_back(
        {.fruitType = FruitType::Carrot, .statusTreeGrow = StatusTreeGrow::Fruit});
    DataMarket::potsDatas().push_back({.statusTreeGrow = StatusTreeGrow::Seed});
    EXPECT_EQ(Saved<DataHouse>(),
              json::parse(R"({"_fruitBagDatas": [{"position": [1, 0, 0], "fruitType": 19}],
                              "_potsDatas": [{"fruitType": 3, "statusTreeGrow": 4}]})"));
    EXPECT_EQ(Saved<DataMarket>(), json::parse(R"({"_fruitBagDatas": [],
                              "_potsDatas": [{"fruitType": 0, "statusTreeGrow": 1}]})"));
}

TEST_F(RecordsTest, UnlockRecordsAreMadeWithTheirDefaultsOnFirstAskAndSaved) {
    // Items of the bedroom and the clothes shop start unlocked, unlike the hair, emoji and animal
    // records below. Each Get also stores the record it answers with.
    EXPECT_TRUE(DataBedrooom::Get("shirt_1").isUnlocked);
    EXPECT_TRUE(DataClothesShop::Get("shirt_1").isUnlocked);
    EXPECT_FALSE(DataBaber::Get("1").isUnlocked);
    EXPECT_FALSE(DataEmoji::Get("Happy").isUnlocked);
    // The same key goes to Get and GetAnimal on purpose: the two maps are independent, and the
    // later Unlock must change the animal alone.
    EXPECT_FALSE(DataEmoji::GetAnimal("Happy").isUnlocked);
    EXPECT_FALSE(DataItemAds::Get("house_stair").IsAds());
    const CostumeData& costume = DataCostume::Get("hat_2");
    EXPECT_FALSE(costume.isUnlocked || costume.isReward || costume.isChangeColor);

    // Unlock sets "isEarned" along with "isUnlocked". The saved text shows "isEarned" for this
    // record but not for the emoji that stayed locked.
    DataEmoji::GetAnimal("Happy").Unlock();
    // Tabs have a map of their own, so "Hat" lands in "_costumeTabData" and not beside "hat_2".
    DataCostume::GetDataTab("Hat").isReward = true;
    DataItemAds::Get("house_suit").SetIsAds(true);
    DataBaber::versionLocal().SetValue(3);

    // The expected texts also contain the records that were merely asked for, with their defaults,
    // such as "house_stair" and the hair "1".
    EXPECT_EQ(Saved<DataEmoji>(), json::parse(R"({"_datas": {"Happy": {"isUnlocked": false}},
        "_versionLocal": -1, "_animalDatas": {"Happy": {"isUnlocked": true, "isEarned": true}}})"));
    EXPECT_EQ(Saved<DataCostume>(), json::parse(R"({"_datas": {"hat_2": {"isUnlocked": false,
        "isReward": false, "isChangeColor": false}}, "_versionLocal": -1, "_costumeTabData":
        {"Hat": {"isUnlocked": false, "isReward": true, "isChangeColor": false}}})"));
    EXPECT_EQ(Saved<DataItemAds>(), json::parse(R"({"_datas": {"house_stair": {"isAds": false},
        "house_suit": {"isAds": true}}, "_versionLocal": -1})"));
    EXPECT_EQ(Saved<DataBaber>(),
              json::parse(R"({"_datas": {"1": {"isUnlocked": false}}, "_versionLocal": 3})"));
}

TEST_F(RecordsTest, TheDailyRewardKeepsItsTimeAsTicks) {
    EXPECT_EQ(DataDailyReward::Index(), 0);
    EXPECT_EQ(DataDailyReward::Time(), DateTime::FromTicks(0));
    DataDailyReward::SetIndex(4);
    // About 6.4e17 ticks do not fit in 32 bits, so the value has to pass through the file as a
    // 64-bit integer without losing a digit.
    DataDailyReward::SetTime(DateTime::FromTicks(638'400'000'000'000'000));
    EXPECT_EQ(Saved<DataDailyReward>(), json::parse(R"({"index": 4, "time": 638400000000000000})"));
    ASSERT_TRUE(DataDailyReward::Save());
    // Makes the next call to Time read the file instead of the block just set.
    Restart();
    EXPECT_EQ(DataDailyReward::Time().ticks(), 638'400'000'000'000'000);
}

// One record goes into each list with some members left out, and those keep their defaults, as the
// tray's "fruitType" of 0 shows. Banana, Bear, Stick3 and Triangle happen to be stored as the same
// number, 2.
TEST_F(RecordsTest, TheIceCreamShopKeepsItsFourLists) {
    DataCream::creamDropDatas().push_back(
        {.strItemContain = "IceCreamShopCone", .fruitType = FruitType::Banana});
    DataCream::creamStickDatas().push_back(
        {.creamType = CreamType::Bear, .stickType = StickType::Stick3});
    DataCream::creamCakeDatas().push_back({.cakeType = CakeType::Triangle});
    DataCream::trayCreamDatas().push_back({.capacity = 3, .isCreamOrigin = true});
    const json saved = Saved<DataCream>();
    EXPECT_EQ(saved["_creamDropDatas"][0]["fruitType"], 2);
    EXPECT_EQ(saved["_creamStickDatas"][0]["creamType"], 2);
    EXPECT_EQ(saved["_creamStickDatas"][0]["stickType"], 2);
    EXPECT_EQ(saved["_creamCakeDatas"][0]["cakeType"], 2);
    EXPECT_EQ(saved["_trayCreamDatas"][0], json::parse(R"({"capacity": 3, "isCreamOrigin": true,
                                                            "fruitType": 0})"));
}

TEST_F(RecordsTest, CoinIdsAreNeverOnesInUse) {
    // Every even id is taken: about every second draw meets one in use.
    auto& coins = DataPlayRoom::CoinItems();
    for (int id = 0; id < DataPlayRoom::kMaxItemId; id += 2)
        coins[id].pos = {1, 0, 0};
    std::set<int> drawn;
    for (int i = 0; i < 2000; ++i) {
        const int id = DataPlayRoom::AddCoinItem({}, {2, 0, 0});
        // Even ids are taken, so a free one is odd. The remainder of a negative odd number would
        // be -1, which fails here too.
        EXPECT_EQ(id % 2, 1);
        EXPECT_GE(id, 0);
        EXPECT_LT(id, DataPlayRoom::kMaxItemId);
        drawn.insert(id);
    }
    // No id was handed out twice in 2000 draws.
    EXPECT_EQ(drawn.size(), 2000u);
    // An id already in use would overwrite its entry and leave the map too small. The first term
    // counts the even ids below an even limit: with a limit of 10 they would be 0, 2, 4, 6 and 8,
    // which is 10 / 2.
    EXPECT_EQ(coins.size(), static_cast<size_t>(DataPlayRoom::kMaxItemId / 2 + 2000));
}

TEST_F(RecordsTest, CoinAndTicketIdsAreDrawnIndependently) {
    engine::Random::Seed(7);
    const int coin = DataPlayRoom::AddCoinItem({}, {});
    // The same seed leads to the same first draw. If tickets were checked against the coin ids,
    // this number would count as taken, a second draw would follow and the ids would differ.
    engine::Random::Seed(7);
    const int ticket = DataPlayRoom::AddTicketItem({}, {});
    EXPECT_EQ(coin, ticket);
    DataPlayRoom::RemoveCoinItem(coin);
    // Removing an id that is already gone does nothing.
    DataPlayRoom::RemoveCoinItem(coin);
    EXPECT_THAT(DataPlayRoom::CoinItems(), IsEmpty());
    // The ticket has the same number as the removed coin and must still be there.
    EXPECT_EQ(DataPlayRoom::TicketItems().count(ticket), 1u);
    DataPlayRoom::RemoveTicketItem(ticket);
    EXPECT_THAT(DataPlayRoom::TicketItems(), IsEmpty());
}

// A prize that was asked about is stored as false under its number, here 5 for YoYo. Setting Gun
// stores true under 8 without a question first.
TEST_F(RecordsTest, AskingAboutAPrizeRecordsItAsNotBought) {
    EXPECT_FALSE(DataPlayRoom::GetItemPriceTicket(ItemPriceName::YoYo));
    DataPlayRoom::SetItemPriceTicket(ItemPriceName::Gun);
    EXPECT_TRUE(DataPlayRoom::GetItemPriceTicket(ItemPriceName::Gun));
    EXPECT_EQ(Saved<DataPlayRoom>()["_itemPriceTicket"], json::parse(R"({"5": false, "8": true})"));
}

// The room item is defined above this layer. A handle is only an object's id, so a handle to a
// live component of this layer's own, made bit for bit, stands in for a handle to a live item.
engine::Ref<Item> LiveItem(engine::Component& component) {
    // bit_cast compiles when both handle types have the same size and can be copied as plain
    // bytes, so a change that makes them differ in size stops the build.
    return std::bit_cast<engine::Ref<Item>>(engine::Ref<engine::Component>(&component));
}

TEST_F(RecordsTest, LiveItemsAreNeverSavedAndOnlyPositionsComeBack) {
    // The components belong to the fixture's world and live on through the restart, so the empty
    // handle found at the end does not come from a destroyed object.
    auto& coin = world.CreateNode("Coin").AddComponent<MonoCached>();
    auto& key = world.CreateNode("PianoKey").AddComponent<MonoCached>();
    const int id = DataPlayRoom::AddCoinItem(LiveItem(coin), {3, 4, 0});
    // Moves the stored position from {3, 4, 0} to {5, 6, 0}, so the file shows the later value and
    // not the one given when the coin was added.
    DataPlayRoom::CoinItems().at(id).SetDataPos({5, 6, 0});
    DataPlayRoom::PianoMachineItems().push_back(LiveItem(key));
    // Confirms that the handle was present before saving, which makes its absence afterwards
    // meaningful.
    EXPECT_EQ(DataPlayRoom::CoinItems().at(id).item.id(), coin.id());
    ASSERT_TRUE(DataPlayRoom::Save());

    // Compares the complete file, so neither the coin's handle nor the list of piano keys can slip
    // into it. The id is a JSON key and therefore appears as a string.
    EXPECT_EQ(
        json::parse(BlockText("Game.DataPlayRoom").value()),
        json::parse(R"({"_coinItems": {")" + std::to_string(id) +
                    R"(": {"pos": [5, 6, 0]}}, "_ticketItems": {}, "_itemPriceTicket": {}})"));
    Restart();
    // The coin is found under its old id with its position, but its handle is the default one and
    // has to be set again by whoever creates the live item.
    const ItemDataPos& back = DataPlayRoom::CoinItems().at(id);
    EXPECT_EQ(back.item.id(), engine::ObjectId{});
    EXPECT_EQ(back.pos, (Vec3{5, 6, 0}));
    EXPECT_THAT(DataPlayRoom::PianoMachineItems(), IsEmpty());
}

}  // namespace
