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
#include "game/characters/character_skin.h"
#include "game/characters/costume.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/persistence/data_room.h"
#include "game/persistence/v_data_block.h"
#include "game/rooms/hand.h"
#include "game/rooms/item.h"
#include "game/rooms/item_character.h"
#include "game/rooms/item_clothes.h"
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

// Characters from the selection bar: one sits on a kitchen chair, eats an apple and holds a
// banana; upstairs one lies on the bed and one changes into the sundress from the wardrobe, whose
// shirt and pants drop as two garments, and a top goes back on its hanger. A relaunch brings all
// of it back.
class HouseCharactersTest : public HousePlayTest {
protected:
    // The selection bar opens on the row of a body size; the camera moves down to it.
    void OpenSelectionBar(int bodySize) {
        game::StaticBus<game::EventCharacterTabSelection>::Post({bodySize, false});
        finger->Frames(30);
    }
    void CloseSelectionBar() {
        game::StaticBus<game::EventCharacterTabSelectionEnd>::Post();
        finger->Frames(30);
    }
    // The first character waiting in a row of the bar ("Baby", "Teen", "Adult").
    [[nodiscard]] game::ItemCharacter& OnBar(const std::string& row) const {
        engine::Node* node = world->FindNode("SelectionBar")->Find(row);
        EXPECT_TRUE(node && node->childCount() > 0) << row;
        return *node->GetChild(0)->GetComponent<game::ItemCharacter>();
    }
    // The character of that default id in the room.
    [[nodiscard]] game::ItemCharacter* InRoom(int id) const {
        for (game::ItemCharacter* character : world->FindComponents<game::ItemCharacter>())
            if (character->id() == id && character->inRoom()) return character;
        return nullptr;
    }
    static Vec2 Body(const Item& character) { return Above(character, 0.8f); }
    static Vec2 Above(const Item& it, float dy) {
        const engine::Vec3 p = it.transform().position();
        return {p.x, p.y + dy};
    }
    static Vec2 Where(const engine::Node& node) {
        const engine::Vec3 p = node.transform().position();
        return {p.x, p.y};
    }
    // Picks the item up where its body is and lets go so that it falls from `onto` plus `dy`.
    void Carry(const Item& it, float pickDy, Vec2 onto, float dropDy) {
        const Vec2 pick = Above(it, pickDy);
        finger->Drag(pick, {onto.x, onto.y + dropDy + pickDy}, 20, 10);
        finger->Frames(90);
    }
    static std::string Wears(const game::ItemCharacter& character, game::CostumeType type) {
        const game::Costume* worn = character.skin()->GetCostume(type);
        return worn ? worn->skin() : "";
    }
    static std::string CostumeName(const game::ItemCharacter& character, game::CostumeType type) {
        const game::Costume* worn = character.skin()->GetCostume(type);
        return worn ? worn->node().name() : "";
    }
    [[nodiscard]] std::map<std::string, std::string> Garments() const {
        std::map<std::string, std::string> lying;
        for (game::ItemClothes* garment : world->FindComponents<game::ItemClothes>())
            lying[garment->node().name()] = garment->costumeName();
        return lying;
    }
};

TEST_F(HouseCharactersTest, WhatCharactersDoInTheHouseAndBedroomComesBackAfterARelaunch) {
    Launch();
    // A teen off the bar onto the left kitchen chair.
    OpenSelectionBar(1);
    game::ItemCharacter& sitter = OnBar("Teen");
    const int sitterId = sitter.id();
    Carry(sitter, 0.8f, Above(item("ChairLeft"), 0.95f), 1.2f);
    CloseSelectionBar();
    ASSERT_EQ(InRoom(sitterId), &sitter);
    EXPECT_EQ(container(sitter.node().name()), "ChairLeft");
    EXPECT_EQ(sitter.characterState(), game::CharacterState::Sit);

    // The apple from the fruit bowl into its mouth, the banana into its left hand.
    const auto apple = item("Apple").dataStatus;
    Carry(item("Apple"), 0.25f, Where(*sitter.mouth), 0);
    finger->Frames(60);  // eaten in 1.8 s
    EXPECT_TRUE(apple->isEated);
    EXPECT_EQ(world->FindNode("Apple"), nullptr);
    Carry(item("Banana"), 0.2f, Where(sitter.handLeft->node()), 0);
    ASSERT_EQ(sitter.heldItems()[0], &item("Banana"));
    const auto sitterWears = sitter.characterData()->costumes();

    // Upstairs: a teen from the bar onto the bed, a baby onto the floor by the wardrobe.
    Pan(280, 1000);
    GoThroughDoor({-12.8f, 1.3f});
    ASSERT_EQ(scene(), "Bedroom");
    OpenSelectionBar(1);
    game::ItemCharacter& sleeper = OnBar("Teen");
    const int sleeperId = sleeper.id();
    Carry(sleeper, 0.8f, Above(item("Bed"), 1.05f), 0.6f);
    OpenSelectionBar(0);
    game::ItemCharacter& dresser = OnBar("Baby");
    const int dresserId = dresser.id();
    Carry(dresser, 0.6f, {-6.6f, -2.5f}, 0.5f);
    CloseSelectionBar();
    ASSERT_EQ(InRoom(sleeperId), &sleeper);
    EXPECT_EQ(container(sleeper.node().name()), "Bed");
    EXPECT_EQ(sleeper.characterState(), game::CharacterState::Lay);
    ASSERT_EQ(InRoom(dresserId), &dresser);

    // The wardrobe opens; the striped top comes off its hanger onto the floor, folded, and is hung
    // back; the sundress goes onto the baby, whose shirt and pants drop as two garments.
    finger->Tap({-8.8f, -1.0f}, 20);
    finger->Frames(10);
    ASSERT_TRUE(item("WardrobeDoors").dataStatus->isOn);
    Carry(item("StripedTop"), 0.14f, {-6.0f, -1.0f}, 0);
    EXPECT_EQ(container("StripedTop"), "Floor");
    Carry(item("StripedTop"), 0.22f, Above(item("Hanger2"), 0.3f), 0);
    EXPECT_EQ(container("StripedTop"), "Hanger2");
    const std::string shirt = CostumeName(dresser, game::CostumeType::Shirt);
    const std::string pants = CostumeName(dresser, game::CostumeType::Pant);
    ASSERT_FALSE(shirt.empty() || pants.empty());
    Carry(item("Sundress"), 0.14f, Body(dresser), 0);
    EXPECT_EQ(Wears(dresser, game::CostumeType::Dress), "dress/dress_2");
    EXPECT_EQ(Wears(dresser, game::CostumeType::Shirt), "");
    const std::map<std::string, std::string> garments = Garments();
    EXPECT_EQ(garments, (std::map<std::string, std::string>{{"Sundress", shirt},
                                                            {"StripedTop", "costume_shirt_3"},
                                                            {"Raincoat", "costume_coat_1"},
                                                            {"characters/garment#1", pants}}));
    const Vec2 pantsAt = at("characters/garment#1");
    Quit();

    Launch();
    game::ItemCharacter* seated = InRoom(sitterId);
    ASSERT_NE(seated, nullptr);
    EXPECT_EQ(container(seated->node().name()), "ChairLeft");
    EXPECT_EQ(seated->characterState(), game::CharacterState::Sit);
    EXPECT_EQ(seated->nameAnim(), "sit");
    EXPECT_EQ(seated->heldItems()[0], &item("Banana"));
    EXPECT_EQ(seated->characterData()->costumes(), sitterWears);
    EXPECT_FALSE(item("Apple").node().activeSelf()) << "eaten stays eaten";
    GoThroughDoor({-12.8f, 1.3f});
    ASSERT_EQ(scene(), "Bedroom");
    game::ItemCharacter* lying = InRoom(sleeperId);
    ASSERT_NE(lying, nullptr);
    EXPECT_EQ(container(lying->node().name()), "Bed");
    EXPECT_EQ(lying->characterState(), game::CharacterState::Lay);
    game::ItemCharacter* dressed = InRoom(dresserId);
    ASSERT_NE(dressed, nullptr);
    EXPECT_EQ(Wears(*dressed, game::CostumeType::Dress), "dress/dress_2");
    EXPECT_EQ(Garments(), garments);
    EXPECT_EQ(container("StripedTop"), "Hanger2");
    EXPECT_EQ(container("characters/garment#1"), "Floor");
    EXPECT_NEAR(at("characters/garment#1").x, pantsAt.x, 1e-3f);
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
