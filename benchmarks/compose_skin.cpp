// Rebuilding one human character's combined skin on the real rig and catalogue: after one
// costume change (a hairstyle picked in the dress-up screen, the common case), and from nothing
// (a whole outfit put on, as a saved character is dressed). The whole skin is rebuilt either way;
// the goal is under 50 us for one change in Release.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "benchmarks/bench_data_directory.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/characters/character_skin.h"
#include "game/characters/costume_manager.h"

namespace {

using game::CharacterSkin;
using game::CostumeManager;

const std::vector<std::string> kOutfit = {"size/medium",
                                          "skin/skin_3",
                                          "eye/avatar_2",
                                          "eyebrow/avatar_1",
                                          "mouth/avatar_3",
                                          "hair/avatar_4",
                                          "face_decor/avatar_1",
                                          "shirt/avatar_1",
                                          "pant/avatar_1",
                                          "shoes/avatar_1",
                                          "hat/hat_1"};

// A world with the catalogue and one dressed character, as a room holds them.
class Dressing {
public:
    Dressing() {
        engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                 "content");
        _world.System<engine::SceneManager>().Instantiate("characters/costume_catalogue");
        engine::Node& character = _world.CreateNode("Character");
        engine::Node& look = _world.CreateNode("Look");
        look.SetParent(&character);
        look.AddComponent<engine::SkeletonAnimation>().SetRig("character/human");
        skin = &look.AddComponent<CharacterSkin>();
        using Group = CharacterSkin::SlotGroup;
        skin->SetSlotNames(
            Group::Body, {"leg_upper_left", "leg_lower_left", "leg_upper_right", "leg_lower_right",
                          "hips", "torso", "arm_upper_left", "arm_lower_left", "hand_left",
                          "arm_upper_right", "arm_lower_right", "hand_right", "head"});
        skin->SetSlotNames(Group::Hair, {"hair_back", "hair_front"});
        skin->SetSlotNames(Group::Shirt, {"shirt", "shirt_sleeve_left", "shirt_sleeve_right"});
        skin->SetSlotNames(Group::Pant, {"pant", "pant_leg_upper_left", "pant_leg_lower_left",
                                         "pant_leg_upper_right", "pant_leg_lower_right"});
        for (const std::string& name : kOutfit)
            if (game::Costume* costume = CostumeManager::GetCostume(name))
                outfit.emplace_back(costume);
        skin->EquipChar(outfit);
        skin->ColorItems(game::CostumeColors{{game::CostumeType::Hair, {0.8f, 0.5f, 0.3f, 1}},
                                             {game::CostumeType::Shirt, {0.4f, 0.6f, 0.9f, 1}}});
    }

    CharacterSkin* skin = nullptr;
    std::vector<engine::Ref<game::Costume>> outfit;

private:
    bench::DataDirectory _data;
    engine::World _world;
};

void BM_ComposeSkin(benchmark::State& state) {
    Dressing dressing;
    game::Costume* hairs[] = {CostumeManager::GetCostume("hair/avatar_2"),
                              CostumeManager::GetCostume("hair/avatar_4")};
    int turn = 0;
    for (auto _ : state) {
        dressing.skin->Equip(*hairs[turn ^= 1], true, false);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComposeSkin)->Unit(benchmark::kMicrosecond);

void BM_ComposeSkinFull(benchmark::State& state) {
    Dressing dressing;
    for (auto _ : state) {
        dressing.skin->EquipChar(dressing.outfit);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComposeSkinFull)->Unit(benchmark::kMicrosecond);

}  // namespace
