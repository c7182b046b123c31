#pragma once
// A world with a fresh data directory and the test content of data/: the doll rig (body, shirt,
// sleeve, hair and hat slots), a small catalogue around it (catalogue.json), a doll character
// (doll.json: TestProfile on its root, the skeletal view and CharacterSkin below) and a selection
// bar (bar.json).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/characters/character_profile.h"
#include "game/characters/character_skin.h"
#include "game/characters/costume.h"
#include "game/persistence/v_data_block.h"
#include "tests/support/temp_data_directory.h"

namespace characters_testing {

// The character component of the doll: remembers what the skin and the bar asked of it.
class TestProfile : public engine::Component, public game::CharacterProfile {
public:
    [[nodiscard]] int id() const override { return _id; }
    void SetId(int id) override { _id = id; }
    [[nodiscard]] game::SkinType skinType() const override { return _skinType; }
    void SetSkinType(game::SkinType skinType) override { _skinType = skinType; }
    [[nodiscard]] bool isCharacterUser() const override { return _user; }
    void SetCharacterUser(bool user) override { _user = user; }
    void SetCharacterData(std::shared_ptr<game::CharacterData> data) override {
        record = std::move(data);
    }
    void SetDrawingOrder(int order) override { drawingOrder = order; }
    void Idle() override { ++idles; }
    void ReleaseHands() override { ++releases; }
    void OnOutfitChanged() override { ++outfitChanges; }

    std::shared_ptr<game::CharacterData> record;
    int drawingOrder = 0;
    int idles = 0;
    int releases = 0;
    int outfitChanges = 0;

private:
    int _id = 0;
    game::SkinType _skinType = game::SkinType::Avatar;
    bool _user = false;
};

class CharactersTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    CharactersTest() {
        game::internal::LoadedBlocks::ForgetAll();
        engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path() / "data");
    }
    ~CharactersTest() override {
        game::internal::LoadedBlocks::ForgetAll();
        engine::Content::SetRoot(shippedContent);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    engine::Node& Make(const std::string& templateName) {
        engine::Node* made = world.System<engine::SceneManager>().Instantiate(templateName);
        EXPECT_NE(made, nullptr) << templateName;
        return *made;
    }
    // The test catalogue, made once per test.
    engine::Node& Catalogue() {
        if (!_catalogue) _catalogue = &Make("catalogue");
        return *_catalogue;
    }
    game::Costume& CostumeOf(const std::string& shortId) {
        engine::Node* node = Catalogue().Find("Costumes/costume_" + shortId);
        EXPECT_NE(node, nullptr) << shortId;
        return *node->GetComponent<game::Costume>();
    }
    // A doll (after the catalogue, whose skin manager names its base skins).
    engine::Node& Doll() {
        Catalogue();
        return Make("doll");
    }
    static game::CharacterSkin& SkinOf(engine::Node& doll) {
        return *doll.GetComponentInChildren<game::CharacterSkin>(true);
    }
    static TestProfile& ProfileOf(engine::Node& doll) { return *doll.GetComponent<TestProfile>(); }
    static engine::Skeleton& SkeletonOf(engine::Node& doll) {
        return doll.GetComponentInChildren<engine::SkeletonAnimation>(true)->skeleton();
    }

    // The game's own content, the root before the test's.
    const std::filesystem::path shippedContent = engine::Content::root();
    testing_support::TempDataDirectory dir;
    engine::World world;

private:
    engine::Node* _catalogue = nullptr;
};

}  // namespace characters_testing
