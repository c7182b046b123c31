// The guest popup: which rooms it offers from each room, where its buttons lead, and its close.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "game/framework/delegate.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/navigation/click_room_btn.h"
#include "game/navigation/guest_change_room_popup.h"
#include "game/persistence/data_master_init.h"
#include "game/persistence/data_room.h"
#include "game/ui/ui_popup_behaviour.h"
#include "game/ui/ui_popup_helper.h"
#include "tests/game/navigation/city_test.h"

namespace game::fixtures {
namespace {

// Several scenes can share one place: Bedroom belongs to House, Market and TechRoom to Mall.
// PlayRoom has no place and gives an empty optional, not a default.
TEST(GuestChangeRoomPopup, NamesTheRoomsOfEachPlace) {
    const struct {
        const char* scene;
        std::optional<SceneName> name;
    } cases[] = {
        {"House", SceneName::House},
        {"Bedroom", SceneName::House},
        {"ClothesShop", SceneName::ClothesShop},
        {"BaberShop", SceneName::BaberShop},
        {"Classroom", SceneName::Classroom},
        {"Hotdog", SceneName::Hotdog},
        {"IceCreamShop", SceneName::IceCreamShop},
        {"TechRoom", SceneName::Mall},
        {"Market", SceneName::Mall},
        {"PlayRoom", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GuestChangeRoomPopup::ConvertSceneName(c.scene), c.name) << c.scene;
}

class GuestPopupTest : public CityTest {
protected:
    // Builds the popup from its template and runs two frames before handing it over, so callers
    // see it after it has been stepped. The reference is good only until the popup's node is
    // destroyed.
    GuestChangeRoomPopup& OpenPopup() {
        UIPopupBehaviour* opened =
            UIPopupHelper::Create(engine::Template::Load("popups/guest_change_room"));
        EXPECT_NE(opened, nullptr);
        auto* popup = opened->GetComponent<GuestChangeRoomPopup>();
        Frames(2);
        return *popup;
    }
    [[nodiscard]] static std::set<SceneName> Offered(const GuestChangeRoomPopup& popup) {
        std::set<SceneName> shown;
        for (const auto& [name, button] : popup.btnSceneObjects())
            if (button->node().activeSelf()) shown.insert(name);
        return shown;
    }
};

// From each room: four of the rooms that can open, never the place the player is in. The
// fixture has no barber shop scene, so it is never offered either.
struct OfferCase {
    const char* room;
    SceneName here;
};

class GuestOffers : public GuestPopupTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(GuestOffers, FourOtherRooms) {
    Open(GetParam().room);
    // The offer depends on the random generator, so several seeds are tried, each set just before
    // opening to make a failure repeatable. The table above names seven places; without the
    // barber's and the player's own, five are left for four slots.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        engine::Random::Seed(seed);
        GuestChangeRoomPopup& popup = OpenPopup();
        const std::set<SceneName> offered = Offered(popup);
        EXPECT_EQ(offered.size(), 4u) << "seed " << seed;
        EXPECT_FALSE(offered.count(GetParam().here)) << "seed " << seed;
        EXPECT_FALSE(offered.count(SceneName::BaberShop)) << "seed " << seed;
        // Removes the popup without going through Close(), then steps a frame so it is gone before
        // the next seed opens another.
        popup.node().Destroy();
        Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, GuestOffers,
    ::testing::Values(OfferCase{"Market", SceneName::Mall}, OfferCase{"TechRoom", SceneName::Mall},
                      OfferCase{"Bedroom", SceneName::House}, OfferCase{"House", SceneName::House},
                      OfferCase{"Hotdog", SceneName::Hotdog}),
    [](const ::testing::TestParamInfo<OfferCase>& c) { return std::string(c.param.room); });

TEST_F(GuestPopupTest, ARoomButtonRecordsThePlaceAndOpensItsLastRoom) {
    Open("Market");
    // The House button follows this stored value: with Bedroom in it, the click leads to Bedroom
    // and not to the House scene.
    DataRoom::roomCurrentHouse().SetValue("Bedroom");
    GuestChangeRoomPopup& popup = OpenPopup();
    ClickRoomBtn& house = *popup.btnSceneObjects().at(SceneName::House);
    EXPECT_EQ(house.mapType, MapType::House);
    // The random offer may have left this button out, so it is switched on before the clicks.
    house.node().SetActive(true);
    // Two clicks in the same frame must still give one scene change.
    house.button()->OnPointerClick({});
    house.button()->OnPointerClick({});
    Settle();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"Bedroom"});
    EXPECT_TRUE(DataMasterInit::GetPlace(MapType::House));
}

// A global, because the delegate is built from a plain function that cannot capture; it has to be
// cleared before each use.
int s_saves = 0;
void CountSave(const EventSaveDataRoom&) {
    ++s_saves;
}

TEST_F(GuestPopupTest, ClosingSavesTheRoomOnce) {
    Open("Market");
    s_saves = 0;
    const auto counter = Delegate<const EventSaveDataRoom&>::Of<&CountSave>();
    StaticBus<EventSaveDataRoom>::Subscribe(counter);
    GuestChangeRoomPopup& popup = OpenPopup();
    // Taken before Close(), since the popup reference dangles once its node is gone, while the Ref
    // turns false.
    engine::Ref<engine::Node> root(&popup.node());
    popup.Close();
    Settle();
    // The bus is static and outlives the test's world, so the handler must come off before the
    // test ends.
    StaticBus<EventSaveDataRoom>::Unsubscribe(counter);
    EXPECT_EQ(s_saves, 1);
    EXPECT_FALSE(root) << "closed and gone";
    EXPECT_TRUE(sceneChanges.empty());
}

}  // namespace
}  // namespace game::fixtures
