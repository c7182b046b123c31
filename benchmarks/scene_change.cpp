// Changing into the house (content/scenes/House.json) through the fading scene loader, as a
// load button does: the house is loaded again from the house, its nodes built in the background
// over frames while the cover fades in, then swapped in under the full cover. BM_SceneChange
// times whole transitions and reports the longest single frame of one (longest_frame_ms) and its
// frame count; BM_RoomFrameIdle times one ordinary frame of the same house, nothing loading.
// Goal: the longest frame of a change within one 60 Hz frame (16.7 ms) in Release.
//
// In a temporary data directory, so the room's saves never touch the player's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "benchmarks/bench_data_directory.h"
#include "engine/core/world.h"
#include "engine/scene/project.h"
#include "engine/scene/scene_manager.h"
#include "game/navigation/scene_loader.h"
#include "game/navigation/scene_loader_helper.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kRoom = "House";

// A world in the house, started up (so the scene loader exists) and settled, in a temporary
// data directory.
class House {
public:
    House() {
        if (!world.System<engine::SceneManager>().LoadScene(kRoom)) std::abort();
        Frames(60);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }

    bench::DataDirectory data;
    engine::World world;  // after data: nothing of it outlives the data directory
};

void BM_SceneChange(benchmark::State& state) {
    House house;
    const int roomIndex = engine::Project::Get().BuildIndexOf(kRoom);
    game::SceneLoader* loader = game::SceneLoaderHelper::instance();
    if (roomIndex < 0 || !loader) {
        state.SkipWithError("no house in the build list, or no scene loader");
        return;
    }
    double longestSum = 0;
    int frames = 0;
    for (auto _ : state) {
        game::SceneLoaderHelper::Load(roomIndex);
        double longest = 0;
        frames = 0;
        while (loader->state() != game::SceneLoader::State::Idle) {
            const auto start = std::chrono::steady_clock::now();
            house.world.Step(kFrame);
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            longest = std::max(longest, took.count());
            ++frames;
        }
        longestSum += longest;
    }
    state.counters["longest_frame_ms"] = longestSum / static_cast<double>(state.iterations());
    state.counters["frames"] = frames;
}
BENCHMARK(BM_SceneChange)->Unit(benchmark::kMillisecond);

void BM_RoomFrameIdle(benchmark::State& state) {
    House house;
    for (auto _ : state)
        house.world.Step(kFrame);
}
BENCHMARK(BM_RoomFrameIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
