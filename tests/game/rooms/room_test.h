#pragma once
// A world with the fixture room loaded through the scene loader (tests/game/rooms/data:
// scenes/FixtureRoom.json, the interact layer and the factory sounds), a fresh data directory
// and no save block loaded, stepped at 60 frames per second.
//
// The room, left to right: Kid3, a door to another room (x -20), a machine (top y -2) under a
// griller (top y 1.7) with a sausage, a sofa with two seats, a showcase (switchable, off, its vase
// shown either way), a flipped bed, a spray, a toy on the floor, a chair with one seat, Kid (x
// -6.5; hands at x -7.3 and -5.7, y -2; mouth at -6.5, -1.3), a table (top y -1.5) with a cup and a
// book, a basket (a container) whose origin is at its rim, a hanging rail (top y 2.6) with a coat,
// a single-slot stand (top y -1.5), a shelf (top y 1) with an apple, a box (a container, top y
// -2.25), a bin (top y -1.8), a crate too large for any container, a fridge (switchable, off) with
// juice, a cabinet gated by its door (off), a shirt, a lamp, a radio, a sink, a garment hanger
// (around x 20, y 0), a pet (Dog; mouth at 21.7, -2.2) and Kid2. The floor runs from x -24 to 24
// with its top at y -3, the lowest landing height; everything else rests on it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "game/framework/delegate.h"
#include "game/framework/static_bus.h"
#include "game/rooms/item.h"
#include "tests/game/rooms/fixture_items.h"
#include "tests/support/temp_data_directory.h"

namespace game::fixtures {

// Every post of the event record T while it lives.
template <class T>
class Posts {
public:
    Posts() {
        s_posts.clear();
        StaticBus<T>::Subscribe(Delegate<const T&>::template Of<&Posts::Record>());
    }
    Posts(const Posts&) = delete;  // one subscription each
    Posts& operator=(const Posts&) = delete;
    ~Posts() { StaticBus<T>::Unsubscribe(Delegate<const T&>::template Of<&Posts::Record>()); }

    [[nodiscard]] const std::vector<T>& all() const { return s_posts; }

private:
    static void Record(const T& event) { s_posts.push_back(event); }
    static inline std::vector<T> s_posts;
};

class RoomTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kFloorY = -3;

    // The scene to load: the fixture room, or a room with the real controller: "House", a floor
    // with the door, the toy and the pet of the fixture room where they stand there and a
    // character, or "PlayRoom" and "Bedroom" (controller_test.h).
    explicit RoomTest(const char* scene = "FixtureRoom");
    ~RoomTest() override;
    void SetUp() override;

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
    // Long enough for any fall, hop and seating to end.
    void Settle() { Frames(90); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // The item on the node of that name, shown or hidden.
    [[nodiscard]] Item& item(const std::string& name) const;
    template <class T>
    [[nodiscard]] T& As(const std::string& name) const {
        T* found = dynamic_cast<T*>(&item(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    [[nodiscard]] FixtureRoom& room() const;
    // The clips started since the last call, as "clip" or "clip (loop)".
    [[nodiscard]] std::vector<std::string> Played();

    // A finger picks the item up, as the room controller does: out of a hand or off a seat,
    // drawn in front, without a parent.
    void PickUp(Item& picked);
    // Picks the item up and lets go of it at `at`.
    void DropAt(Item& dropped, engine::Vec2 at);
    // The name of the item's container, or "" for none.
    [[nodiscard]] static std::string ContainerName(const Item& resting);

    testing_support::TempDataDirectory dir;
    engine::World world;  // after dir: nothing of it outlives the data directory

private:
    const char* _scene;
    std::filesystem::path _previousRoot;
};

}  // namespace game::fixtures
