// The designer-set registries and configuration assets: tuber plants, template maps read by
// enum names, first-wins Instance, the layer masks of the shipped FactoryConfig and a prize.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/scene/content.h"
#include "engine/scene/resources.h"
#include "game/framework/factory_config.h"
#include "game/framework/factory_ice_cream_templates.h"
#include "game/framework/factory_market.h"
#include "game/framework/factory_play_game.h"
#include "game/framework/item_ticket_change_config.h"
#include "tests/game/framework/boot_fixture.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using engine::LogLevel;
using testing::HasSubstr;

TEST(FactoryMarketTest, TubersAreCarrotCauliflowerPotatoAndCabbageThroughTheFlowers) {
    // Covers the neighbours of each accepted value as well: 30, 32, 34, 36 and 46 must all be
    // refused, which pins both ends of the run from 37 to 45.
    for (int value = -2; value <= 50; ++value) {
        const bool tuber = value == 3 || value == 31 || value == 35 || (value >= 37 && value <= 45);
        EXPECT_EQ(FactoryMarket::IsTubers(static_cast<FruitType>(value)), tuber) << value;
    }
    // The loop knows numbers only. These checks tie the rule to the enumerators, so renumbering
    // FruitType cannot pass unnoticed.
    EXPECT_TRUE(FactoryMarket::IsTubers(FruitType::Cabbage));
    EXPECT_TRUE(FactoryMarket::IsTubers(FruitType::Flower8));
    EXPECT_FALSE(FactoryMarket::IsTubers(FruitType::Cucumber));
    EXPECT_FALSE(FactoryMarket::IsTubers(FruitType::None));
}

class FactoryRegistryTest : public fixtures::BootSceneTest {};

TEST_F(FactoryRegistryTest, MapsAreReadByEnumNamesOrNumbers) {
    // Loading the scene is what brings the registries into being; Instance() is asked only
    // afterwards.
    ASSERT_TRUE(Load("BootFactories"));
    const FactoryMarket* market = FactoryMarket::Instance();
    ASSERT_NE(market, nullptr);
    ASSERT_EQ(market->treesDict.size(), 2u);
    // at() throws for a key that was not read, so a name that failed to parse ends the test here.
    const TreeConfig& apple = market->treesDict.at(FruitType::Apple);
    EXPECT_EQ(apple.itemFruitBag.name(), "boot/bag");
    EXPECT_EQ(apple.itemTreeSeed.name(), "boot/seed");
    EXPECT_EQ(apple.itemTreeMid.name(), "boot/mid");
    EXPECT_EQ(apple.itemTree.name(), "boot/tree");
    EXPECT_EQ(apple.itemFruit.name(), "boot/fruit");
    const TreeConfig& carrot = market->treesDict.at(FruitType::Carrot);  // written as "3"
    EXPECT_EQ(carrot.itemFruit.name(), "boot/fruit");
    // The entry has a fruit template but no tree. The field is then merely invalid, and the entry
    // still counts as one of the two.
    EXPECT_FALSE(carrot.itemTree.valid());

    const FactoryIceCreamTemplates* iceCream = FactoryIceCreamTemplates::Instance();
    ASSERT_NE(iceCream, nullptr);
    EXPECT_EQ(iceCream->iceCreamDrop.at(FruitType::Strawberry).name(), "boot/fruit");
    EXPECT_EQ(iceCream->iceCreamOriginTemplatesDict.at(FruitType::Topping8).name(), "boot/seed");

    const FactoryPlayGame* playRoom = FactoryPlayGame::Instance();
    ASSERT_NE(playRoom, nullptr);
    // Get is chosen by the enum type of its argument, so items and popups are separate lookups on
    // the same registry.
    EXPECT_EQ(playRoom->Get(PlayGameItemTemplates::Coin).name(), "boot/fruit");
    EXPECT_EQ(playRoom->Get(PurchasePopupType::Success).name(), "boot/bag");
}

TEST_F(FactoryRegistryTest, AKeyTheDesignerLeftOutIsLoggedAndInstantiatesToNothing) {
    ASSERT_TRUE(Load("BootFactories"));
    // Starts after the scene is loaded, so that only messages from the lookups below are counted.
    testing_support::LogCapture log;
    const FactoryPlayGame* playRoom = FactoryPlayGame::Instance();
    EXPECT_FALSE(playRoom->Get(PlayGameItemTemplates::Ticket).valid());
    EXPECT_FALSE(playRoom->Get(PurchasePopupType::Fail).valid());
    // ElementsAre asks for exactly these two errors in this order: one per failed lookup, each
    // naming the enum type and the key.
    EXPECT_THAT(log.At(LogLevel::Error),
                testing::ElementsAre(HasSubstr("PlayGameItemTemplates Ticket"),
                                     HasSubstr("PurchasePopupType Fail")));
    // Looks up the absent key again, so it stands after the log check, which expects exactly two
    // errors. Instantiate has to accept the invalid template and return null.
    EXPECT_EQ(scenes().Instantiate(playRoom->Get(PlayGameItemTemplates::Ticket)), nullptr);
}

TEST_F(FactoryRegistryTest, TheFirstRegistryStaysUntilItIsGone) {
    ASSERT_TRUE(Load("BootFactories"));
    const FactoryMarket* first = FactoryMarket::Instance();
    const FactoryPlayGame* firstPlayRoom = FactoryPlayGame::Instance();
    const FactoryIceCreamTemplates* firstIceCream = FactoryIceCreamTemplates::Instance();
    // An additive load keeps the first scene, so two registries of each kind exist side by side
    // and the later ones must not take over.
    ASSERT_TRUE(Load("BootFactories", engine::LoadSceneMode::Additive));
    EXPECT_EQ(world.FindComponents<FactoryMarket>().size(), 2u);
    EXPECT_EQ(FactoryMarket::Instance(), first);
    EXPECT_EQ(FactoryPlayGame::Instance(), firstPlayRoom);
    EXPECT_EQ(FactoryIceCreamTemplates::Instance(), firstIceCream);

    // A single load replaces both: the destroyed one is not handed out, the new one registers.
    ASSERT_TRUE(Load("BootFactories"));
    ASSERT_NE(FactoryMarket::Instance(), nullptr);
    // Compared with the component found in the world and not with the old pointer, which no longer
    // refers to a live object.
    EXPECT_EQ(FactoryMarket::Instance(), world.FindComponent<FactoryMarket>());
    ASSERT_TRUE(Load("BootNext"));
    // The scene just loaded brings no registries, so Instance() has to fall back to null and not
    // keep a destroyed one.
    EXPECT_EQ(FactoryMarket::Instance(), nullptr);
    EXPECT_EQ(FactoryPlayGame::Instance(), nullptr);
    EXPECT_EQ(FactoryIceCreamTemplates::Instance(), nullptr);
}

TEST_F(FactoryRegistryTest, APrizeConfigurationNamesItsPrizePriceAndIcon) {
    const auto yoyo = engine::Resources::Load<ItemTicketChangeConfig>("Prizes/YoYo");
    ASSERT_NE(yoyo, nullptr);
    EXPECT_EQ(yoyo->itemPriceName, ItemPriceName::YoYo);
    EXPECT_EQ(yoyo->price, 12);
    EXPECT_EQ(yoyo->icon, "ui/prize_yoyo");
}

TEST(FactoryConfigTest, TheShippedAssetHitsTheInteractLayerAndKeepsTheHandLayer) {
    // The content root is shared by the whole process; the value saved here is put back at the
    // end.
    const std::filesystem::path previous = engine::Content::root();
    // Four steps up from this source file: framework, game, tests, then the project root, where
    // "content" lies. Moving the file to another depth changes the number of steps.
    engine::Content::SetRoot(
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
        "content");
    const FactoryConfig* config = FactoryConfig::instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config, FactoryConfig::instance());  // loaded once
    // A mask holds one bit per layer number, so 1u << 8 = 256 means layer 8 alone. The next check
    // ties that bit to the layer's name.
    EXPECT_EQ(config->layerMaskInteract().value, 1u << 8);
    EXPECT_TRUE(config->layerMaskInteract().Contains(engine::Layers::NameToLayer("Interact")));
    // Bit 9 alone, value 512, so the two masks do not overlap.
    EXPECT_EQ(config->layerMaskHand().value, 1u << 9);
    engine::Content::SetRoot(previous);
}

}  // namespace
}  // namespace game
