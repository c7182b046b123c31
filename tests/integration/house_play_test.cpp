// The House and the Bedroom from content/, played headless through the same input path as a
// player's touches: moving things, the fridge, the lamp, the door upstairs and back, a relaunch
// that finds everything where it was left, and a minute of recorded play replayed twice to the
// same save files, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/runner/app_runner.h"
#include "engine/backend/draw_list.h"
#include "engine/backend/headless_backend.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "game/persistence/data_room.h"
#include "game/persistence/v_data_block.h"
#include "game/rooms/item.h"
#include "tests/support/finger.h"
#include "tests/support/temp_data_directory.h"

namespace {

using engine::Vec2;
using game::Item;

class HousePlayTest : public ::testing::Test {
protected:
    static constexpr int kOpeningFrames = 90;
    static constexpr float kPanRow = 340;

    HousePlayTest() { game::internal::LoadedBlocks::ForgetAll(); }
    ~HousePlayTest() override { game::internal::LoadedBlocks::ForgetAll(); }

    // A new run of the game opening the House: only the files of the runs before remain.
    void Launch() {
        world = std::make_unique<engine::World>();
        finger = std::make_unique<testing_support::Finger>(*world);
        const engine::SceneLoadResult loaded =
            world->System<engine::SceneManager>().LoadScene("House");
        ASSERT_TRUE(loaded) << loaded.error;
        WaitForTheRoomToOpen();
    }
    // The room's banner and loading bar go before the room is played in.
    void WaitForTheRoomToOpen() { finger->Frames(kOpeningFrames); }
    // A pan along a row clear of the room's buttons and banner.
    void Pan(float fromX, float toX) { finger->Pan(fromX, toX, kPanRow); }
    // The player quits: the room saves, the run ends.
    void Quit() {
        world->NotifyQuit();
        finger.reset();
        world.reset();
        game::internal::LoadedBlocks::ForgetAll();
    }

    [[nodiscard]] std::string scene() const { return world->activeScene()->name(); }
    // The item on the node of that name, shown or hidden.
    [[nodiscard]] Item& item(const std::string& name) const {
        Item* found = nullptr;
        world->ForEachNode([&](engine::Node& node) {
            if (!found && node.name() == name) found = node.GetComponent<Item>();
        });
        if (!found) {
            ADD_FAILURE() << "no item " << name << " in " << scene();
            std::abort();
        }
        return *found;
    }
    [[nodiscard]] std::string container(const std::string& name) const {
        const Item* in = item(name).itemContain();
        return in ? in->node().name() : "";
    }
    // Whether anything of the item is in the frame's draw list: what the player can see.
    [[nodiscard]] bool Drawn(const std::string& name) const {
        const engine::Node& node = item(name).node();
        const auto list = engine::CollectDrawList(*world);
        return std::any_of(list.begin(), list.end(), [&](const engine::DrawItem& drawn) {
            const engine::Renderer* renderer = drawn.renderer.get();
            return renderer && drawn.kind == engine::DrawItem::Kind::Sprite &&
                   renderer->node().IsChildOf(node);
        });
    }
    [[nodiscard]] Vec2 at(const std::string& name) const {
        const engine::Vec3 p = item(name).transform().position();
        return {p.x, p.y};
    }
    // Where the camera looks.
    [[nodiscard]] float cameraX() const { return engine::Camera::main()->transform().position().x; }
    // A quick tap on a door leaves the room; the next scene loads in the background.
    void GoThroughDoor(Vec2 door) {
        finger->Tap(door);
        finger->Frames(10);
        WaitForTheRoomToOpen();
    }

    testing_support::TempDataDirectory data;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<testing_support::Finger> finger;
};

TEST_F(HousePlayTest, WhatThePlayerMovesAndSwitchesIsWhereTheyLeftItAfterARelaunch) {
    Launch();
    ASSERT_EQ(scene(), "House");
    EXPECT_FLOAT_EQ(cameraX(), 0);

    // A book off the living-room shelf onto the kitchen table.
    ASSERT_EQ(container("BookRed"), "BookShelf");
    finger->Drag({5.2f, 1.4f}, {1.9f, 0.3f}, 20, 10);
    finger->Frames(60);
    const std::string onTable = container("BookRed");
    EXPECT_TRUE(onTable == "KitchenTable" || item(onTable).itemContain() == &item("KitchenTable"))
        << onTable;
    EXPECT_LT(at("BookRed").y, 0);

    // The fridge opens, takes the cake, closes over it and opens again.
    finger->Tap({-5.8f, 0.5f});
    finger->Frames(10);
    EXPECT_TRUE(item("Fridge").dataStatus->isOn);
    finger->Drag({1.0f, -0.9f}, {-5.8f, -0.2f}, 20, 10);
    finger->Frames(60);
    EXPECT_EQ(container("Cake"), "FridgeShelfTop");
    EXPECT_TRUE(Drawn("Cake"));
    finger->Tap({-5.8f, 0.5f});
    finger->Frames(10);
    EXPECT_FALSE(item("Fridge").dataStatus->isOn);
    EXPECT_FALSE(Drawn("Cake"));
    EXPECT_FALSE(Drawn("Juice"));
    finger->Tap({-5.8f, 0.5f});
    finger->Frames(10);
    EXPECT_TRUE(Drawn("Cake"));

    // The kitchen lamp switches on.
    finger->Tap({1.9f, 2.7f});
    finger->Frames(10);
    EXPECT_TRUE(item("PendantLamp").dataStatus->isOn);

    // Over to the hall, up through the door, and straight back down.
    Pan(1000, 280);
    Pan(1000, 280);  // the bounds stop the camera at the right end of the House
    EXPECT_FLOAT_EQ(cameraX(), 18);
    Pan(280, 1000);
    Pan(280, 1000);
    Pan(280, 1000);
    EXPECT_NEAR(cameraX(), -12, 0.1f);
    const Vec2 houseDoor{-12.8f, 1.3f};
    GoThroughDoor(houseDoor);
    ASSERT_EQ(scene(), "Bedroom");
    finger->Drag({-0.7f, -1.0f}, {-5.2f, -0.5f}, 20, 10);  // the teddy off the bed into the toy box
    finger->Frames(60);
    EXPECT_EQ(container("Teddy"), "ToyBox");
    Pan(280, 1000);
    GoThroughDoor({-18.3f, -1.0f});
    ASSERT_EQ(scene(), "House");
    EXPECT_NEAR(cameraX(), -12, 0.1f);  // where the House was left
    EXPECT_EQ(container("Cake"), "FridgeShelfTop");
    EXPECT_TRUE(item("Fridge").dataStatus->isOn);

    const Vec2 bookAt = at("BookRed");
    Quit();

    Launch();
    EXPECT_NEAR(cameraX(), -12, 0.1f);
    EXPECT_EQ(container("BookRed"), onTable);
    EXPECT_NEAR(at("BookRed").x, bookAt.x, 1e-4f);
    EXPECT_NEAR(at("BookRed").y, bookAt.y, 1e-4f);
    EXPECT_EQ(container("Cake"), "FridgeShelfTop");
    EXPECT_TRUE(item("Fridge").dataStatus->isOn);
    EXPECT_TRUE(item("PendantLamp").dataStatus->isOn);
    EXPECT_EQ(game::DataRoom::instance().GetNumOpenRoom("House"), 3);
    GoThroughDoor(houseDoor);
    ASSERT_EQ(scene(), "Bedroom");
    EXPECT_EQ(container("Teddy"), "ToyBox");
}

TEST_F(HousePlayTest, SomethingDroppedOverTheClosedFridgeStaysInFrontOfIt) {
    Launch();
    ASSERT_FALSE(item("Fridge").dataStatus->isOn);
    finger->Drag({-2.45f, -1.2f}, {-5.8f, 0.2f}, 20, 10);  // the bread off the counter
    finger->Frames(60);
    EXPECT_EQ(container("Bread"), "Floor");
    EXPECT_TRUE(Drawn("Bread"));
}

// The save folder's files by name, with their bytes.
std::map<std::string, std::string> SaveFiles(const std::filesystem::path& dataDir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "Vantle.Framework")) {
        std::stringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

TEST(HouseReplayTest, AMinuteOfPlayReplaysToTheSameSaveFilesByteForByte) {
    game::internal::LoadedBlocks::ForgetAll();
    std::map<std::string, std::string> runs[2];
    for (auto& files : runs) {
        testing_support::TempDataDirectory data;
        playtown::CommandLine options;
        options.headless = true;
        options.scene = "House";
        options.inputFile = (engine::Content::root() / "replays/house_minute.json").string();
        options.frames = 3600;
        options.seed = 1;
        options.dataDir = data.path().string();
        engine::HeadlessBackend backend;
        ASSERT_EQ(playtown::RunApp(options, backend), 0);
        game::internal::LoadedBlocks::ForgetAll();
        files = SaveFiles(data.path());
    }
    EXPECT_EQ(runs[0], runs[1]);

    // The minute did what it says: the cake went into the fridge, the teddy upstairs into the toy
    // box, and both rooms were visited.
    const auto room = nlohmann::json::parse(runs[0]["Game.DataRoom"]);
    EXPECT_EQ(room["_datas"]["HouseCake"]["itemContain"], "HouseFridgeShelfTop");
    EXPECT_EQ(room["_datas"]["BedroomTeddy"]["itemContain"], "BedroomToyBox");
    EXPECT_EQ(room["_numOpenHouse"], 2);
    EXPECT_EQ(room["_numOpenBedroom"], 1);
}

}  // namespace
