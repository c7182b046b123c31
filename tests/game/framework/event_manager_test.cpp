// The common layer's bus by message name: the order table, one method per target and name,
// pushes to names nobody holds, records and their attributes, and the record catalogue.
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "game/framework/base_event.h"
#include "game/framework/event_manager.h"
#include "tests/game/framework/bus_cases.h"

namespace game::fixtures {
namespace {

using VantleCommon::BaseEvent;
using VantleCommon::EventAttribute;
using VantleCommon::EventDatas;
using VantleCommon::EventManager;

class EventManagerOrderTest : public testing::TestWithParam<BusCase> {};

TEST_P(EventManagerOrderTest, PushesFollowTheRegistrationsAsTheyWereWhenTheyBegan) {
    // The manager is reached through static calls, so there is no bus object to build per case and
    // the lambdas capture nothing.
    ExpectBusCase(GetParam(),
                  {[](Subscriber& s) { EventManager::AddEvent<&Subscriber::OnPush>("Tick", s); },
                   [](Subscriber& s) { EventManager::RemoveEvent("Tick", s); },
                   [] { EventManager::PushEvent("Tick", {}); }});
}

// Uses the once-per-receiver cases because a target can hold just one method under a name here.
INSTANTIATE_TEST_SUITE_P(Cases, EventManagerOrderTest, testing::ValuesIn(BusCasesOncePerReceiver()),
                         BusCaseName);

// A plain object as a target.
struct Shelf {
    std::vector<std::string> heard;
    // Address of the data from the latest push. It is good for comparing while the caller's
    // EventDatas is alive; nothing here reads through it.
    const EventDatas* last = nullptr;
    void OnRefresh(const EventDatas& datas) {
        last = &datas;
        heard.push_back("refresh");
    }
    void OnClear(const EventDatas&) { heard.push_back("clear"); }
};

TEST(EventManagerTest, OneTargetHoldsOneMethodPerName) {
    Shelf shelf;
    EventManager::AddEvent<&Shelf::OnRefresh>("Shelf.One", shelf);

    // The refused call leaves the earlier registration in place, so the push to "Shelf.One" still
    // runs OnRefresh.
    EXPECT_THROW(EventManager::AddEvent<&Shelf::OnClear>("Shelf.One", shelf), std::logic_error);
    // The same method is accepted under another name, since the limit applies to the pair of
    // target and name.
    EventManager::AddEvent<&Shelf::OnClear>("Shelf.Two", shelf);
    EventManager::PushEvent("Shelf.One", {});
    EventManager::PushEvent("Shelf.Two", {});
    // Registrations sit in the static manager and not in the test, so each one is taken out by
    // hand.
    EventManager::RemoveEvent("Shelf.One", shelf);
    EventManager::RemoveEvent("Shelf.Two", shelf);

    EXPECT_EQ(shelf.heard, (std::vector<std::string>{"refresh", "clear"}));
}

TEST(EventManagerTest, NamesNobodyHoldsCallNothing) {
    Shelf shelf;
    EventManager::PushEvent("Shelf.NeverRegistered", {});
    EventManager::RemoveEvent("Shelf.NeverRegistered", shelf);
    EventManager::AddEvent<&Shelf::OnRefresh>("Shelf.Left", shelf);
    EventManager::RemoveEvent("Shelf.Left", shelf);
    // Repeats the removal when the name no longer has this target; it has to pass quietly, like
    // the one for a name that was not registered at all.
    EventManager::RemoveEvent("Shelf.Left", shelf);

    EventManager::PushEvent("Shelf.Left", {});

    EXPECT_TRUE(shelf.heard.empty());
}

TEST(EventManagerTest, TheDataReachesEachMethodAsItWasPushed) {
    Shelf first;
    Shelf second;
    EventManager::AddEvent<&Shelf::OnRefresh>("Shelf.Data", first);
    EventManager::AddEvent<&Shelf::OnRefresh>("Shelf.Data", second);
    // A named object is needed: its address is compared after the push, which a temporary would
    // not allow.
    const EventDatas datas{std::any(3), std::any(std::string("top"))};

    EventManager::PushEvent("Shelf.Data", datas);
    EventManager::RemoveEvent("Shelf.Data", first);
    EventManager::RemoveEvent("Shelf.Data", second);

    // Equal addresses show that both methods received the caller's own object and not a copy.
    EXPECT_EQ(first.last, &datas);
    EXPECT_EQ(second.last, &datas);
}

TEST(EventManagerTest, ATargetRegisteredAgainGoesLast) {
    std::string calls;
    Subscriber a('A', calls), b('B', calls), c('C', calls);
    for (Subscriber* s : {&a, &b, &c})
        EventManager::AddEvent<&Subscriber::OnPush>("Order", *s);
    EventManager::RemoveEvent("Order", b);
    // Removing B leaves A, C, and adding it again puts it at the end, so the push runs A, C, B.
    // Its former place is not kept.
    EventManager::AddEvent<&Subscriber::OnPush>("Order", b);

    EventManager::PushEvent("Order", {});
    for (Subscriber* s : {&a, &b, &c})
        EventManager::RemoveEvent("Order", *s);

    EXPECT_EQ(calls, "ACB");
}

TEST(EventManagerTest, AnObjectMadeWhereADestroyedTargetWasIsSomeoneElse) {
    // Declared outside the optional so that letters written by either Subscriber end up in one
    // string that outlives both.
    std::string calls;
    std::optional<Subscriber> target;  // one storage: the same address twice
    target.emplace('A', calls);
    EventManager::AddEvent<&Subscriber::OnPush>("Reused", *target);
    target.reset();  // gone without removing its registration

    target.emplace('B', calls);
    // The address equals that of the destroyed target. A manager that compared addresses alone
    // would take this for a target that already holds the name.
    EXPECT_NO_THROW(EventManager::AddEvent<&Subscriber::OnPush>("Reused", *target));
    EventManager::PushEvent("Reused", {});
    EventManager::RemoveEvent("Reused", *target);

    // One letter only: the stale registration of 'A' is not called, and the new one runs once.
    EXPECT_EQ(calls, "B");
}

// ---- Records ------------------------------------------------------------------------------

struct ShelfRefreshed : BaseEvent {
    // The first entry supplies the record's message name and log flag. The second does not affect
    // those, but Init still maps its name to this type.
    static constexpr EventAttribute kEventAttributes[] = {{"Shelf.Refreshed", true},
                                                          {"Shelf.AnyChange"}};
    ShelfRefreshed() : BaseEvent(kEventAttributes) {}
    int shelf = 0;
};
struct ShopOpened : BaseEvent {
    static constexpr EventAttribute kEventAttributes[] = {{"Shop.Opened"}};
    ShopOpened() : BaseEvent(kEventAttributes) {}
};
// Passes no attributes to the base, so its message name stays empty and its log flag false.
struct Unnamed : BaseEvent {};
// Puts the type in the catalogue that Init() reads when called without arguments; the mapping test
// below depends on these three lines.
REGISTER_EVENT(ShelfRefreshed);
REGISTER_EVENT(ShopOpened);
REGISTER_EVENT(Unnamed);

struct RecordReader {
    std::vector<int> shelves;
    void OnRefreshed(const EventDatas& datas) {
        // A failed ASSERT returns from this handler only; the test body that pushed the record
        // carries on.
        ASSERT_EQ(datas.size(), 1u);
        // any_cast needs the exact stored type, so the value must have been put in as const
        // BaseEvent*, not as a pointer to the derived record. The dynamic_cast then gives null for
        // any other record type.
        const auto* record =
            dynamic_cast<const ShelfRefreshed*>(std::any_cast<const BaseEvent*>(datas.front()));
        ASSERT_NE(record, nullptr);
        shelves.push_back(record->shelf);
    }
};

TEST(EventManagerTest, ARecordTakesItsFirstAttribute) {
    const ShelfRefreshed refreshed;
    const Unnamed unnamed;

    EXPECT_EQ(refreshed.messageName, "Shelf.Refreshed");
    EXPECT_TRUE(refreshed.log);
    EXPECT_EQ(ShopOpened().messageName, "Shop.Opened");
    EXPECT_FALSE(ShopOpened().log);
    EXPECT_EQ(unnamed.messageName, "");
    EXPECT_FALSE(unnamed.log);
}

TEST(EventManagerTest, ARecordGoesUnderItsNameAsTheOnlyValue) {
    RecordReader reader;
    EventManager::AddEvent<&RecordReader::OnRefreshed>("Shelf.Refreshed", reader);
    ShelfRefreshed refreshed;
    refreshed.shelf = 4;

    EventManager::PushEvent(refreshed);
    // Goes out under "Shop.Opened", which the reader does not hold. Were it delivered anyway, the
    // cast in OnRefreshed would give null and fail the test.
    EventManager::PushEvent(ShopOpened());
    EventManager::RemoveEvent("Shelf.Refreshed", reader);

    EXPECT_EQ(reader.shelves, std::vector<int>{4});
}

TEST(EventManagerTest, InitMapsEveryDeclaredNameToItsRecord) {
    EventManager::Init();
    const auto& map = EventManager::eventMap();

    ASSERT_TRUE(map.contains("Shelf.Refreshed"));
    EXPECT_EQ(map.at("Shelf.Refreshed"), std::type_index(typeid(ShelfRefreshed)));
    EXPECT_EQ(map.at("Shelf.AnyChange"), std::type_index(typeid(ShelfRefreshed)));
    EXPECT_EQ(map.at("Shop.Opened"), std::type_index(typeid(ShopOpened)));
    // Unnamed is registered too, but it declares no names and so must not leave an entry under the
    // empty one.
    EXPECT_FALSE(map.contains(""));
}

TEST(EventManagerTest, InitRefusesANameDeclaredTwiceAndKeepsTheMap) {
    EventManager::Init();
    // A copy, not a reference: a reference would compare the map with itself after the failed
    // Init.
    const auto before = EventManager::eventMap();
    // Paired below with ShelfRefreshed, so two record types claim "Shop.Opened".
    static constexpr EventAttribute clash[] = {{"Shop.Opened"}};
    const EventManager::RecordType records[] = {
        {&typeid(ShopOpened), ShopOpened::kEventAttributes},
        {&typeid(ShelfRefreshed), clash},
    };

    EXPECT_THROW(EventManager::Init(records), std::logic_error);
    // The first record in the list is valid on its own. A map replaced or filled step by step
    // would have lost the Shelf names by the time the clash is found.
    EXPECT_EQ(EventManager::eventMap(), before);
}

}  // namespace
}  // namespace game::fixtures
