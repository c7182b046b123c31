// The dress-up screen of the Dress scene (content/scenes/Dress.json). BM_ApplyCostume times one
// tap on a costume button up to the preview's redrawn parts: the costume put on, the combined
// skin rebuilt, the buttons marked, the character record written, the pose collected again.
// Goal: under 100 microseconds in Release. BM_OpenDressUp opens the screen for a character on
// the scene's first frames, the grid's buttons made then, and reports the longest frame
// (longest_frame_ms), after one untimed opening that reads the rig, sounds and art from disk.
// Goal: under 16 ms in Release.
//
// In a temporary data directory, so the saves never touch the player's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "benchmarks/bench_data_directory.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "game/characters/character_skin.h"
#include "game/characters/costume.h"
#include "game/framework/game_events.h"
#include "game/framework/game_variables.h"
#include "game/framework/static_bus.h"
#include "game/screens/costume_choice_item.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kOpeningFrames = 60;
constexpr int kTapsBetweenFrames = 20;
constexpr int kFramesBetweenTaps = 60;

// The Dress scene, its dress-up screen asked to open on the first frame as the city's
// add-character button asks.
class DressScene {
public:
    DressScene() {
        if (!world.System<engine::SceneManager>().LoadScene("Dress")) std::abort();
        if (game::GameVariables* variables = game::GameVariables::instance())
            variables->CharacterIndex = 0;
    }
    // One frame; answers how long it took in milliseconds.
    double Frame() {
        const auto start = std::chrono::steady_clock::now();
        world.Step(kFrame);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        return took.count();
    }

    bench::DataDirectory data;
    engine::World world;  // after data: nothing of it outlives the data directory
};

void BM_OpenDressUp(benchmark::State& state) {
    // The run's first opening also reads the rig, sounds and art from disk once: not timed.
    {
        DressScene warm;
        for (int i = 0; i < kOpeningFrames; ++i)
            warm.Frame();
    }
    double longestSum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<DressScene>();
        state.ResumeTiming();
        double longest = 0;
        for (int i = 0; i < kOpeningFrames; ++i)
            longest = std::max(longest, scene->Frame());
        longestSum += longest;
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longestSum / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenDressUp)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ApplyCostume(benchmark::State& state) {
    DressScene scene;
    for (int i = 0; i < kOpeningFrames; ++i)
        scene.Frame();
    game::StaticBus<game::EventCostumeChoiceTabItem>::Post({game::CostumeType::Hair});
    scene.Frame();
    std::vector<game::CostumeChoiceItem*> hairs;
    for (auto* button : scene.world.FindComponents<game::CostumeChoiceItem>())
        if (button->costume()->type() == game::CostumeType::Hair && button->costume()->isUnlocked())
            hairs.push_back(button);
    auto* preview = scene.world.FindComponent<engine::SkeletonGraphic>();
    if (hairs.size() < 2 || !preview) {
        state.SkipWithError("no hair buttons or no preview on the dress-up screen");
        return;
    }
    const engine::PointerEventData tap{};
    std::vector<engine::SkeletonPart> parts;
    size_t next = 0;
    int taps = 0;
    for (auto _ : state) {
        // Now and then the frames between taps, as a player's taps have them: the click sounds
        // end and go back to their pool.
        if (++taps % kTapsBetweenFrames == 0) {
            state.PauseTiming();
            for (int i = 0; i < kFramesBetweenTaps; ++i)
                scene.Frame();
            state.ResumeTiming();
        }
        // Another hairstyle each time, so every tap puts one on.
        hairs[next]->OnPointerClick(tap);
        next = (next + 1) % hairs.size();
        parts.clear();
        preview->CollectParts(parts);
        benchmark::DoNotOptimize(parts.data());
    }
}
BENCHMARK(BM_ApplyCostume)->Unit(benchmark::kMicrosecond);

}  // namespace
