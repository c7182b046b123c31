// A character carried through a door: who it is arrives with it, and a door to a room with no
// place for arrivals keeps it on the selection bar instead of losing it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/persistence/data_character.h"
#include "game/persistence/data_character_in_room.h"
#include "game/persistence/unlock_blocks.h"
#include "tests/game/rooms/controller_test.h"

namespace game::fixtures {
namespace {

class DoorCharacterRecordTest : public ControllerTest {
protected:
    DoorCharacterRecordTest() : ControllerTest("House") {}
    void SetUp() override {
        ControllerTest::SetUp();
        DataItemAds::Get("house_stair").SetIsAds(false);
        Seconds(1);  // the designer character has its room size
        kid().characterId = 7;
        kid().skin = SkinType::Father;
        kid().suitTech = true;
    }
    FixtureCharacter& kid() { return As<FixtureCharacter>("Kid"); }
    void WalkThroughDoor() {
        DropAt(kid(), {-20, -1.5f});
        Seconds(2);  // the wait at the door, the loading cover, the room change
    }
};

TEST_F(DoorCharacterRecordTest, ItsWholeRecordArrivesInTheTargetRoom) {
    const engine::Vec3 scale = kid().transform().localScale();
    WalkThroughDoor();
    ASSERT_EQ(sceneName(), "Bedroom");
    const DataCharacterInRoom::List& bedroom = DataCharacterInRoom::instance().dataCharBedrooms();
    ASSERT_EQ(bedroom.size(), 1u);
    EXPECT_EQ(bedroom[0].id, 7);
    EXPECT_EQ(bedroom[0].skinType, SkinType::Father);
    EXPECT_TRUE(bedroom[0].isEquipSuitTech);
    EXPECT_EQ(bedroom[0].scale, scale);
}

TEST_F(DoorCharacterRecordTest, ADoorToARoomWithoutArrivalsKeepsItOnTheSelectionBar) {
    controller().SetSceneChange("PlayRoom");
    const std::shared_ptr<CharacterData> data = kid().data;
    WalkThroughDoor();
    ASSERT_EQ(sceneName(), "PlayRoom");
    EXPECT_TRUE(DataCharacterInRoom::instance().dataCharHouses().empty());
    const DataCharacter::Records& bar = DataCharacter::dataCharacterFreeStyles();
    ASSERT_EQ(std::ranges::count(bar, data), 1);
    EXPECT_EQ(data->id(), 7);
    EXPECT_EQ(data->skinType(), SkinType::Father);
}

}  // namespace
}  // namespace game::fixtures
