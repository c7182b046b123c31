// The House (content/scenes/House.json) opening: BM_RoomLoadFresh loads the scene and runs its
// first frame with no save, BM_RoomRestore does the same from a save in which every movable item
// was moved somewhere else (so the restore re-homes each one). Save blocks are read from their
// files once a launch, so a room change finds them in memory: BM_RoomBlockRead times that one
// read of the room blocks, paid by the first room of a launch. Goal: the restore adds under 30%,
// under 10 ms in all. BM_RoomFrame times one frame of the House while a finger drags the cake
// around (input, drag, camera follow, tweens). Goal: under 0.5 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchmarks/bench_data_directory.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "game/persistence/data_character_in_room.h"
#include "game/persistence/data_room.h"
#include "game/persistence/v_data_block.h"
#include "game/rooms/controller.h"
#include "game/rooms/item.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kRoom = "House";
constexpr float kCakeDesignerX = 1;  // the cake on the kitchen table

class House {
public:
    // Opens the House: the scene and the controller's first frame, restore included.
    void Open() {
        if (!world.System<engine::SceneManager>().LoadScene(kRoom)) std::abort();
        world.Step(kFrame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
    [[nodiscard]] float ItemX(const std::string& name) const {
        for (const auto& item : controller().items())
            if (item && item->node().name() == name) return item->transform().position().x;
        return std::nanf("");
    }
    [[nodiscard]] game::Controller& controller() const {
        return *world.FindComponent<game::Controller>();
    }

    // Drops every movable item from above a new place along the floor and saves the room.
    void MoveEverythingAndSave() {
        Open();
        Frames(60);
        std::vector<game::Item*> movable;
        for (const auto& item : controller().items())
            if (item && item->move) movable.push_back(item.get());
        float x = -24;
        for (game::Item* item : movable) {
            item->ResetItem();
            item->node().SetParent(nullptr, true);
            const float z = item->transform().position().z;
            item->transform().SetPosition({x, 2, z});
            item->Fall(nullptr, nullptr, false);
            x += 48.0f / static_cast<float>(movable.size());
        }
        Frames(120);
        controller().SaveDataRoom();
    }

    bench::DataDirectory data;
    engine::World world;  // after data: nothing of it outlives the data directory
};

void BM_RoomLoadFresh(benchmark::State& state) {
    House house;
    for (auto _ : state) {
        game::internal::LoadedBlocks::ForgetAll();  // no save file: each opening is a first visit
        house.Open();
    }
    game::internal::LoadedBlocks::ForgetAll();
}
BENCHMARK(BM_RoomLoadFresh)->Unit(benchmark::kMillisecond);

void BM_RoomRestore(benchmark::State& state) {
    House house;
    house.MoveEverythingAndSave();
    for (auto _ : state)
        house.Open();
    if (house.ItemX("Cake") == kCakeDesignerX) state.SkipWithError("the room was not restored");
    game::internal::LoadedBlocks::ForgetAll();
}
BENCHMARK(BM_RoomRestore)->Unit(benchmark::kMillisecond);

void BM_RoomBlockRead(benchmark::State& state) {
    House house;
    house.MoveEverythingAndSave();
    for (auto _ : state) {
        game::internal::LoadedBlocks::ForgetAll();
        benchmark::DoNotOptimize(&game::DataRoom::instance());
        benchmark::DoNotOptimize(&game::DataCharacterInRoom::instance());
    }
    game::internal::LoadedBlocks::ForgetAll();
}
BENCHMARK(BM_RoomBlockRead)->Unit(benchmark::kMillisecond);

void BM_RoomFrame(benchmark::State& state) {
    House house;
    house.Open();
    house.Frames(60);
    auto& input = house.world.System<engine::InputSystem>();
    const auto screen = [](float x, float y) {
        return engine::Camera::main()->WorldToScreen({x, y, 0});
    };
    input.PushPointerDown(0, screen(kCakeDesignerX, -0.9f));
    house.Frames(2);
    float t = 0;
    for (auto _ : state) {
        // Back and forth across the kitchen, far enough for the camera to follow now and then.
        t += kFrame;
        input.PushPointerMove(0, screen(kCakeDesignerX + 7 * std::sin(t), 0.5f));
        house.world.Step(kFrame);
    }
    if (!house.controller().selectItem()) state.SkipWithError("the cake was not picked up");
    game::internal::LoadedBlocks::ForgetAll();
}
BENCHMARK(BM_RoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
