// Items made while a room plays (the second garment a dress takes off) are saved with the room's
// items and made again from their template when it opens: under the same name, once.
// "Wardrobe" (tests/game/rooms/data/scenes/Wardrobe.json): the real controller, Kid at x -4 in
// the base shirt and pants of a three-costume catalogue, a dress lying at x 4.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/persistence/data_room.h"
#include "game/rooms/item_clothes.h"
#include "tests/game/rooms/controller_test.h"
#include "tests/support/log_capture.h"

namespace game::fixtures {
namespace {

class MadeItemSaveTest : public ControllerTest {
protected:
    MadeItemSaveTest() : ControllerTest("Wardrobe") {}

    // The costume of every garment in the room, by node name.
    [[nodiscard]] std::map<std::string, std::string> Garments() const {
        std::map<std::string, std::string> lying;
        for (ItemClothes* garment : world.FindComponents<ItemClothes>())
            lying[garment->node().name()] = garment->costumeName();
        return lying;
    }
    void SaveAndRelaunch() {
        StaticBus<EventSaveDataRoom>::Post();
        Relaunch("Wardrobe");
        Settle();
    }
};

TEST_F(MadeItemSaveTest, TheSecondGarmentADressTakesOffComesBackAfterEveryRelaunch) {
    DropAt(item("Dress"), {-4, -2});
    Settle();
    const std::map<std::string, std::string> lying = Garments();
    ASSERT_EQ(lying, (std::map<std::string, std::string>{{"Dress", "costume_shirt_1"},
                                                         {"fixture_garment#1", "costume_pant_1"}}));
    const engine::Vec3 at = item("fixture_garment#1").transform().position();

    for (int launch = 1; launch <= 2; ++launch) {
        SaveAndRelaunch();
        EXPECT_EQ(Garments(), lying) << "launch " << launch;
        Item& made = item("fixture_garment#1");
        EXPECT_EQ(made.itemContain(), &item("Floor"));
        EXPECT_NEAR(made.transform().position().x, at.x, 1e-4f);
        EXPECT_NEAR(made.transform().position().y, kFloorY, 1e-4f);
    }

    // Another dress change makes a garment of its own name beside the one kept.
    item("Dress").transform().SetPosition({6, kFloorY, 0});
    auto& dress = As<ItemClothes>("Dress");
    dress.RestoreCostume("costume_dress_1", engine::Color::White());
    DropAt(dress, {-4, -2});
    Settle();
    EXPECT_EQ(Garments().count("fixture_garment#2"), 1u);
}

TEST_F(MadeItemSaveTest, ARecordOfAnItemWhoseTemplateIsGoneIsLeftOut) {
    StaticBus<EventSaveDataRoom>::Post();
    DataRoom::Get("Wardrobecharacters/retired#1").position = {1, kFloorY, 0};
    DataRoom::Save();
    testing_support::LogCapture log;
    Relaunch("Wardrobe");
    EXPECT_EQ(world.FindNode("characters/retired#1"), nullptr);
    EXPECT_EQ(Garments().size(), 1u);
    EXPECT_FALSE(log.lines().empty()) << "the missing template is logged";
}

}  // namespace
}  // namespace game::fixtures
