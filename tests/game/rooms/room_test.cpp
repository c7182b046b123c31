/*
 * Loads a scene from the data folder beside this source into the fixture's world and moves its
 * items as a player's finger would. SetUp has to run before the lookups are of use. DropAt goes
 * through PickUp, which frees the item from its holder, seat and parent before it is placed. The
 * content root and the loaded save blocks are shared beyond one fixture, so the root is put back
 * and the blocks are forgotten at the end.
 */
#include "tests/game/rooms/room_test.h"

#include "engine/core/random.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "game/persistence/v_data_block.h"

namespace game::fixtures {

RoomTest::RoomTest(const char* scene) : _scene(scene) {
    internal::LoadedBlocks::ForgetAll();
}

RoomTest::~RoomTest() {
    engine::Content::SetRoot(_previousRoot);
    internal::LoadedBlocks::ForgetAll();
}

void RoomTest::SetUp() {
    _previousRoot = engine::Content::root();
    engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path() / "data");
    engine::Random::Seed(7);
    const engine::SceneLoadResult loaded = world.System<engine::SceneManager>().LoadScene(_scene);
    // A failed assertion returns from here, so no frame is stepped on a scene that did not load.
    ASSERT_TRUE(loaded) << loaded.error;
    Frames(1);  // first-frame steps
}

Item& RoomTest::item(const std::string& name) const {
    Item* found = nullptr;  // hidden items too
    world.ForEachNode([&](engine::Node& node) {
        if (!found && node.name() == name) found = node.GetComponent<Item>();
    });
    if (!found) {
        // Recording a failure does not stop the code, and without an item there is nothing to
        // return a reference to, hence the abort.
        ADD_FAILURE() << "no item " << name;
        std::abort();
    }
    return *found;
}

FixtureRoom& RoomTest::room() const {
    return *world.FindComponent<FixtureRoom>();
}

std::vector<std::string> RoomTest::Played() {
    auto& audio = world.System<engine::AudioSystem>();
    std::vector<std::string> clips;
    for (const engine::AudioPlayRecord& played : audio.record())
        clips.push_back(played.clip + (played.loop ? " (loop)" : ""));
    // Emptied after the copy, so the next call lists newer clips alone.
    audio.ClearRecord();
    return clips;
}

void RoomTest::PickUp(Item& picked) {
    picked.KillTween();
    picked.SetRender(picked.type == ItemType::Character ? 500 : 100, true);
    if (auto* holder = dynamic_cast<FixtureCharacter*>(picked.itemContain()))
        holder->ReleaseHeld(picked);
    if (Seat* seat = picked.seat()) {
        seat->seated = false;
        picked.SetIndexSeat(-1);
    }
    picked.node().SetParent(nullptr, true);
    picked.transform().SetLocalEulerAngles({});
}

void RoomTest::DropAt(Item& dropped, engine::Vec2 at) {
    PickUp(dropped);
    // Only x and y come from the argument; the item keeps its own z.
    dropped.transform().SetPosition({at, dropped.transform().position().z});
    dropped.Fall(nullptr, nullptr, false);
}

std::string RoomTest::ContainerName(const Item& resting) {
    const Item* container = resting.itemContain();
    return container ? container->node().name() : std::string();
}

}  // namespace game::fixtures
