// Changing into the house (content/scenes/House.json) through the fading scene loader, as a
// load button does: the house is loaded again from the house, its nodes built in the background
// over frames while the cover fades in, then swapped in under the full cover. BM_SceneChange
// times whole transitions and reports the longest single frame of one (longest_frame_ms) and its
// frame count; BM_RoomFrameIdle times one ordinary frame of the same house, nothing loading.
// Goal: the longest frame of a change within one 60 Hz frame (16.7 ms) in Release.
//
// In a temporary data directory, so the room's saves never touch the player's.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/project.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/data_directory.h"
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
        std::string pattern =
            (std::filesystem::temp_directory_path() / "playtown-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        _dataRoot = pattern;
        engine::DataDirectory::Set(_dataRoot);
        // The room's analytics lines would bury the figures.
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        if (!world.System<engine::SceneManager>().LoadScene(kRoom)) std::abort();
        Frames(60);
    }
    House(const House&) = delete;  // removes its folder when it ends
    House& operator=(const House&) = delete;
    ~House() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Info);
        engine::DataDirectory::Set({});
        std::error_code ignored;
        std::filesystem::remove_all(_dataRoot, ignored);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }

    engine::World world;

private:
    std::filesystem::path _dataRoot;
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
