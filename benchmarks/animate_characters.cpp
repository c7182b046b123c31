// A room full of people: 20 characters of the real human rig, each wearing a combined outfit (the
// bare body, a face, hair, shirt, pants, shoes and a hat), advanced by one frame of their room
// animations (idle, sitting, lying, eating, dragged, at different times) and posed, down to the
// parts they draw. The goal for the whole frame is under 0.5 ms in Release.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/content.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/rigs.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace {

using namespace engine;

constexpr int kCharacters = 20;
constexpr float kFrame = 1.0f / 60.0f;
constexpr std::array<std::string_view, 10> kOutfit{
    "base/body",     "eye/avatar_2",   "eyebrow/avatar_1", "mouth/avatar_3", "hair/avatar_4",
    "shirt/avatar_1", "pant/avatar_1", "shoes/avatar_1",     "hat/hat_1",     "size/medium"};
constexpr std::array<std::string_view, 5> kRoomAnimations{"idle", "idle_sit", "idle_lay", "eat",
                                                          "drag"};

struct Person {
    explicit Person(const std::shared_ptr<SkeletonData>& data) : skeleton(data), animation(data) {}
    Skeleton skeleton;
    AnimationState animation;
};

std::filesystem::path ContentFolder() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
}

void BM_AnimateCharacters(benchmark::State& state) {
    Content::SetRoot(ContentFolder());
    const std::shared_ptr<SkeletonData> data = Rigs::Load("character/human");
    Skin outfit("character-combined");
    for (std::string_view name : kOutfit)
        if (const Skin* skin = data->FindSkin(name)) outfit.AddSkin(*skin);

    std::vector<std::unique_ptr<Person>> room;
    for (int i = 0; i < kCharacters; ++i) {
        auto person = std::make_unique<Person>(data);
        person->skeleton.SetSkin(outfit);
        person->animation.SetAnimation(0, kRoomAnimations[i % kRoomAnimations.size()], true);
        // Not all in step: each one some way into its loop.
        person->animation.Update(0.137f * static_cast<float>(i));
        room.push_back(std::move(person));
    }
    std::vector<SkeletonPart> parts;
    for (auto _ : state) {
        parts.clear();
        for (const auto& person : room) {
            person->animation.Update(kFrame);
            person->animation.Apply(person->skeleton);
            person->skeleton.UpdateWorldTransforms();
            person->skeleton.CollectParts(Affine2D{}, Color::White(), parts);
        }
        benchmark::DoNotOptimize(parts.data());
    }
    state.counters["parts"] = static_cast<double>(parts.size());
}
BENCHMARK(BM_AnimateCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
