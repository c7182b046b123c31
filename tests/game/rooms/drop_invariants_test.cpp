// A seeded run of random drags and drops in the fixture room, with taps on the bin and the
// switches in between and landings cut short by the next pick-up, after which the containment
// tree must still be whole: every object in exactly one list (or held in a hand), naming its
// container back, under its container's node, with no loops, and above the floor line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "tests/game/rooms/room_test.h"

namespace game::fixtures {
namespace {

constexpr int kDrops = 2000;
constexpr uint32_t kSeed = 20240611;

class DropInvariantsTest : public RoomTest {
protected:
    // The objects a finger drags around (characters and the garment stay put: they leave the
    // tree through doors and into characters by design).
    [[nodiscard]] std::vector<Item*> Objects() const {
        std::vector<Item*> objects;
        for (Item* i : world.FindComponents<Item>(true))
            if (i->move && !dynamic_cast<RoomCharacter*>(i) && i->type != ItemType::Clothes &&
                !i->dataStatus->isEated)
                objects.push_back(i);
        return objects;
    }

    // Every broken rule of the tree, one line each.
    [[nodiscard]] std::vector<std::string> Faults(bool settled) const {
        std::vector<std::string> faults;
        const std::vector<Item*> all = world.FindComponents<Item>(true);
        std::map<const Item*, std::vector<const Item*>> listedIn;
        for (const Item* container : all)
            for (const engine::Ref<Item>& resting : container->itemPutOns)
                if (resting) listedIn[resting.get()].push_back(container);
        for (const Item* i : all) {
            if (i->floor || i->dataStatus->isEated) continue;  // eaten: gone at the frame's end
            const std::string name = i->node().name();
            const auto& lists = listedIn[i];
            const Item* container = i->itemContain();
            const auto* holder = dynamic_cast<const FixtureCharacter*>(container);
            const bool held =
                holder && (holder->heldItems()[0] == i || holder->heldItems()[1] == i);
            if (held) {
                // In a hand instead of a list.
                if (!lists.empty()) faults.push_back(name + " is held and in a list");
            } else if (lists.size() != 1) {
                faults.push_back(name + " is in " + std::to_string(lists.size()) + " lists");
            } else if (lists[0] != container) {
                faults.push_back(name + " names " +
                                 (container ? container->node().name() : "none") +
                                 " but rests in " + lists[0]->node().name());
            }
            int depth = 0;
            for (const Item* at = i; at && !at->floor; at = at->itemContain())
                if (++depth > static_cast<int>(all.size())) {
                    faults.push_back(name + " is in a loop of containers");
                    break;
                }
            if (!settled) continue;
            if (container && !i->node().IsChildOf(container->node()))
                faults.push_back(name + " is not under its container's node");
            if (i->transform().position().y < kFloorY - 1e-3f) {
                std::ostringstream y;
                y << i->transform().position().y;
                faults.push_back(name + " is below the floor at y " + y.str());
            }
        }
        return faults;
    }
};

TEST_F(DropInvariantsTest, RandomDragsAndDropsKeepTheTreeWhole) {
    std::mt19937 random(kSeed);
    auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    auto pick = [&](size_t count) {
        return std::uniform_int_distribution<size_t>(0, count - 1)(random);
    };
    const std::vector<Item*> switches = {&item("Fridge"), &item("CabinetDoor"), &item("Showcase")};
    std::vector<engine::Ref<engine::Collider2D>> colliders;
    for (auto* c : world.FindComponents<engine::Collider2D>(true))
        colliders.emplace_back(c);

    for (int drop = 0; drop < kDrops; ++drop) {
        std::vector<Item*> shown;
        for (Item* object : Objects())
            if (object->node().activeInHierarchy()) shown.push_back(object);
        ASSERT_FALSE(shown.empty());
        Item& dragged = *shown[pick(shown.size())];
        // Mostly anywhere (also off the floor's ends and below it), sometimes right inside
        // something: a hand, a mouth, a container carried along.
        engine::Vec2 at{uniform(-26, 26), uniform(-4.5f, 5)};
        if (pick(5) == 0) {
            if (const engine::Collider2D* inside = colliders[pick(colliders.size())].get())
                at = inside->node().transform().position().xy() + inside->offset();
        }
        DropAt(dragged, at);
        Frames(static_cast<int>(pick(40)));
        if (drop % 10 == 0) item("Bin").TakeOutBin();
        if (drop % 25 == 0) switches[pick(switches.size())]->CheckOnOff(false);
        const std::vector<std::string> faults = Faults(false);
        ASSERT_THAT(faults, ::testing::IsEmpty())
            << "after drop " << drop << " of " << dragged.node().name();
    }
    Settle();
    EXPECT_THAT(Faults(true), ::testing::IsEmpty());
}

}  // namespace
}  // namespace game::fixtures
