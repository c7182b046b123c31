// One character-sized skeleton per frame: 40 bones and 40 slots, an idle animation keying every
// bone (turns eased, moves on a quarter of them) applied from the setup pose, then every bone's
// map. A room shows up to a dozen characters, so the goal is under 20 us per skeleton in Release.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/content.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/rigs.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace {

using namespace engine;

constexpr int kBones = 40;

// A body of kBones bones: a spine of four, and limbs of four bones each hanging from it.
nlohmann::json CharacterRig() {
    nlohmann::json bones = nlohmann::json::array(), slots = nlohmann::json::array();
    nlohmann::json skin = nlohmann::json::object(), keyed = nlohmann::json::object();
    for (int i = 0; i < kBones; ++i) {
        const std::string name = "bone" + std::to_string(i);
        const int parent = i < 4 ? i - 1 : (i % 4 == 0 ? i % 3 : i - 1);
        nlohmann::json bone = {{"name", name}, {"position", {0.3, 0.1}}, {"rotation", i * 9}};
        if (parent >= 0) bone["parent"] = "bone" + std::to_string(parent);
        bones.push_back(bone);
        slots.push_back({{"name", name}, {"bone", name}, {"attachment", "part"}});
        skin[name] = {{"part", {{"sprite", "part"}, {"position", {0.15, 0}}}}};
        nlohmann::json timelines = {{"rotate",
                                     {{{"time", 0}, {"value", 0}, {"curve", "InOutSine"}},
                                      {{"time", 0.5}, {"value", 8}, {"curve", "InOutSine"}},
                                      {{"time", 1.2}, {"value", -6}, {"curve", "InOutSine"}},
                                      {{"time", 2}, {"value", 0}}}}};
        if (i % 4 == 0)
            timelines["translate"] = {{{"time", 0}, {"value", {0, 0}}},
                                      {{"time", 1}, {"value", {0, 0.05}}},
                                      {{"time", 2}, {"value", {0, 0}}}};
        keyed[name] = timelines;
    }
    return {{"bones", bones},
            {"slots", slots},
            {"skins", {{"default", skin}}},
            {"animations", {{"idle", {{"bones", keyed}}}}}};
}

// The rig, written into a scratch content folder with its one part.
std::shared_ptr<SkeletonData> LoadCharacter() {
    std::string pattern = (std::filesystem::temp_directory_path() / "playtown-bm-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return nullptr;
    const std::filesystem::path folder = pattern;
    std::filesystem::create_directories(folder / "rigs");
    std::filesystem::create_directories(folder / "art");
    std::ofstream(folder / "art" / "part.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"/>)";
    std::ofstream(folder / "rigs" / "character.json") << CharacterRig().dump();
    Content::SetRoot(folder);
    auto data = Rigs::Load("character");
    std::filesystem::remove_all(folder);
    return data;
}

void BM_SkeletonUpdate(benchmark::State& state) {
    const auto data = LoadCharacter();
    if (!data) {
        state.SkipWithError("cannot make the scratch content folder");
        return;
    }
    Skeleton skeleton(data);
    AnimationState animation(data);
    animation.SetAnimation(0, "idle", true);
    for (auto _ : state) {
        animation.Update(1.0f / 60.0f);
        animation.Apply(skeleton);
        skeleton.UpdateWorldTransforms();
        benchmark::DoNotOptimize(skeleton.bones().back().skeletonMatrix());
    }
}
BENCHMARK(BM_SkeletonUpdate);

}  // namespace
