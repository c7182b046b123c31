#pragma once
// The real dress scene from content/, opened on a fresh data directory with the player's
// character records set beforehand, stepped at 60 frames per second and touched through the
// engine's input system at screen pixels. The ads back end answers as the test tells it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/persistence/character_data.h"
#include "game/persistence/data_character.h"
#include "game/persistence/v_data_block.h"
#include "game/sdk/ads_manager.h"
#include "game/sdk/vantle_ads_sdk.h"
#include "tests/support/fake_ads.h"
#include "tests/support/temp_data_directory.h"

namespace game::screens_testing {

using testing_support::FakeAds;

class DressSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Skin names of the catalogue: a record wearing one of them is a made character.
    static inline const std::vector<std::string> kDressed{"coat/avatar_1"};
    static inline const std::vector<std::string> kDressedOther{"coat/avatar_2"};

    DressSceneTest() {
        internal::LoadedBlocks::ForgetAll();
        ads.answer = FakeAds::Answer::Later;  // the tests end each advertisement themselves
        VantleAdsSdk::SetManager(&ads);
    }
    ~DressSceneTest() override {
        world.reset();
        VantleAdsSdk::SetManager(nullptr);
        internal::LoadedBlocks::ForgetAll();
    }

    // The player's records, in slot order (none: an empty slot), and the saved current slot;
    // then the scene opens and lays out.
    void Open(const std::vector<std::optional<std::vector<std::string>>>& records, int savedIndex) {
        DataCharacter::Records& stored = DataCharacter::dataCharacterCustoms();
        stored.clear();
        for (const auto& costumes : records) {
            auto record = std::make_shared<CharacterData>();
            record->costumes() = costumes;
            stored.push_back(record);
        }
        DataCharacter::SetIndex(savedIndex);
        world = std::make_unique<engine::World>();
        const engine::SceneLoadResult loaded =
            world->System<engine::SceneManager>().LoadScene("Dress");
        ASSERT_TRUE(loaded) << loaded.error;
        Frames(60);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world->Step(kFrame);
    }
    // A quick tap on the middle of a rect, then time for what it starts.
    void Tap(const engine::RectTransform& rect, int after = 30) {
        const engine::Vec2 at = rect.screenRect().center();
        engine::InputSystem& input = world->System<engine::InputSystem>();
        input.PushPointerDown(0, at);
        Frames(1);
        input.PushPointerUp(0, at);
        Frames(after);
    }
    // The first active node of that name.
    [[nodiscard]] engine::Node* Find(const std::string& name) const {
        engine::Node* found = nullptr;
        world->ForEachNode([&](engine::Node& node) {
            if (!found && node.name() == name && node.activeInHierarchy()) found = &node;
        });
        return found;
    }

    testing_support::TempDataDirectory data;
    FakeAds ads;
    std::unique_ptr<engine::World> world;
};

}  // namespace game::screens_testing
