// Resources by path, project settings (build list, layers) and safe content names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/world.h"
#include "engine/scene/asset_registry.h"
#include "engine/scene/content.h"
#include "engine/scene/layers.h"
#include "engine/scene/project.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine/scene/scene_test_support.h"

namespace {

using engine::Content;
using engine::Layers;
using engine::Node;
using engine::Project;
using engine::Resources;
using scene_test::LoggedErrors;
using scene_test::TempContent;
using testing::HasSubstr;

// The asset type these tests load, with a number, a list, a template and a reference, so one class
// covers good fields as well as the refused one.
struct Settings {
    float volume = 1;
    std::vector<std::string> clips;
    engine::Template popup;
    engine::Ref<engine::Node> owner;  // assets live outside trees: never readable
};
// The keys given here are the ones that appear in error paths: a bad volume is reported under
// "/volume".
REGISTER_ASSET(Settings, [](Settings& self, const engine::FieldReader& in) {
    in("volume", self.volume);
    in("clips", self.clips);
    in("popup", self.popup);
    in("owner", self.owner);
});

// Must stay without a REGISTER_ASSET line, because a test below expects loading it to fail for
// that reason.
struct Unregistered {};

class ResourcesTest : public scene_test::FixtureTest {};

TEST_F(ResourcesTest, LoadsARegisteredAssetOnceAndSharesIt) {
    const auto settings = Resources::Load<Settings>("SingletonAssets/Test.Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->volume, 0.25f);
    EXPECT_THAT(settings->clips, testing::ElementsAre("door", "bell"));
    EXPECT_EQ(settings->popup.name(), "lamp");
    // Compares the returned pointers, not the contents. The first result is still in scope, so
    // this covers sharing while somebody holds the asset.
    EXPECT_EQ(Resources::Load<Settings>("SingletonAssets/Test.Settings"), settings);
}

TEST_F(ResourcesTest, ResourceTemplatesInstantiateLikeOthers) {
    const engine::Template badge = Resources::LoadTemplate("Popups/Badge");
    ASSERT_TRUE(badge.valid());
    Node* root = world.System<engine::SceneManager>().Instantiate(badge);
    ASSERT_NE(root, nullptr);
    // Probe copies its target during Awake, so this match shows the reference was already resolved
    // when the badge woke.
    EXPECT_EQ(root->GetComponent<scene_test::Probe>()->targetInAwake, root->Find("Ribbon"));
}

TEST_F(ResourcesTest, RawTextIsThere) {
    const auto text = Resources::LoadText("Popups/Badge");
    ASSERT_TRUE(text.has_value());
    // The quotes are part of the match, since LoadText has to return the file as written and not a
    // parsed form.
    EXPECT_THAT(*text, HasSubstr("\"Ribbon\""));
    EXPECT_FALSE(Resources::LoadText("Popups/None").has_value());
    EXPECT_TRUE(Resources::Exists("Popups/Badge"));
    // The fixtures do have a Room scene, so false has to come from the rule about leaving the
    // resources folder, not from a missing file.
    EXPECT_FALSE(Resources::Exists("../scenes/Room"));
}

TEST(ResourceFailureTest, MissingAssetIsEmptyAndTriedAgainLater) {
    TempContent content;
    EXPECT_EQ(Resources::Load<Settings>("Later"), nullptr);
    // Write also sets the content root again, so the second load follows both a new file and a
    // reset root.
    content.Write("resources/Later.json", R"({"volume": 0.5})");
    const auto later = Resources::Load<Settings>("Later");
    ASSERT_NE(later, nullptr);
    EXPECT_FLOAT_EQ(later->volume, 0.5f);
}

TEST(ResourceFailureTest, BrokenOrMistypedAssetsAreEmptyAndLogged) {
    TempContent content;
    // Each of the three files breaks one rule: a field of the wrong JSON type, a type key naming
    // another class, and a reference inside an asset.
    content.Write("resources/Broken.json", R"({"volume": "loud"})");
    content.Write("resources/Other.json", R"({"type": "Camera"})");
    content.Write("resources/Ref.json", R"({"owner": "@Somewhere"})");
    LoggedErrors errors;
    EXPECT_EQ(Resources::Load<Settings>("Broken"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Other"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Ref"), nullptr);
    // Broken.json has a fault of its own, yet the expected line is about the type: an unregistered
    // type is reported before the file's fields.
    EXPECT_EQ(Resources::Load<Unregistered>("Broken"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("../Broken"), nullptr);
    // ElementsAre checks count and order, so the five failed loads must log exactly one line
    // apiece, in the order of the calls.
    EXPECT_THAT(errors.lines(),
                testing::ElementsAre(
                    "resources/Broken.json: /volume: expected a number, got string \"loud\"",
                    "resources/Other.json: /type: this file holds a Camera, not a Settings",
                    "resources/Ref.json: /owner: references are only allowed in scenes and "
                    "templates",
                    HasSubstr("Unregistered is not a registered asset type"),
                    "bad resource path '../Broken'"));
}

// ---- Project settings and layers -------------------------------------------------------------

TEST_F(ResourcesTest, LayersComeFromTheProjectFile) {
    EXPECT_EQ(Layers::NameToLayer("Interact"), 8);
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Sky"), -1);
    EXPECT_EQ(Layers::LayerToName(5), "UI");
    EXPECT_EQ(Layers::LayerToName(6), "");
    EXPECT_EQ(Layers::LayerToName(40), "");
    // An unknown name adds no bit: 32 for UI plus 256 for Interact gives 288. Sky looks up as -1,
    // which must never be used as a shift count.
    EXPECT_EQ(Layers::Mask({"UI", "Interact", "Sky"}).value, (1u << 5) | (1u << 8));
    EXPECT_THAT(Project::Get().buildList(), testing::ElementsAre("Room", "Hall"));
    EXPECT_EQ(Project::Get().BuildIndexOf("Hall"), 1);
}

TEST(ProjectTest, TheGamesProjectFileLoads) {
    const char* dir = std::getenv("PLAYTOWN_CONTENT_DIR");
    ASSERT_NE(dir, nullptr) << "ctest sets the content folder";
    // The root stays on the game's folder after this test; FixtureTest and TempContent set their
    // own before reading anything.
    Content::SetRoot(dir);
    EXPECT_EQ(Project::Get().error(), "");
    EXPECT_THAT(Project::Get().buildList(), testing::Contains("Demo"));
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
}

TEST(ProjectTest, WithoutAProjectFileOnlyTheDefaultLayerIsNamed) {
    TempContent content;
    // A missing project file is not an error, so the message stays empty and scenes can still be
    // loaded without one.
    EXPECT_EQ(Project::Get().error(), "");
    EXPECT_TRUE(Project::Get().buildList().empty());
    EXPECT_EQ(Layers::LayerToName(0), "Default");
}

TEST(ProjectTest, BrokenProjectFileFailsEveryLoad) {
    TempContent content;
    content.Write("project.json", R"({"layers": {"UI": 5, "Menu": 5}})");
    // This scene is valid, so a failed load can only come from the project file.
    content.Write("scenes/A.json", R"({"nodes": []})");
    LoggedErrors errors;
    EXPECT_EQ(Project::Get().error(), "project.json: /layers: two names for layer 5");
    engine::World world;
    EXPECT_EQ(world.System<engine::SceneManager>().LoadScene("A").error,
              "project.json: /layers: two names for layer 5");
}

// ---- Content names -------------------------------------------------------------------------

TEST(ContentTest, NamesMustStayInsideTheContentFolder) {
    // A dot inside a name is fine; what is refused below is a whole segment that is "." or "..".
    for (const char* safe : {"lamp", "furniture/table", "SingletonAssets/Game.AudioConfig"})
        EXPECT_TRUE(Content::IsSafeName(safe)) << safe;
    // It is not enough for a name to end up inside the folder: "a/./b", "a//b" and "a/" would, yet
    // they are refused along with absolute paths, backslashes and drive letters.
    for (const char* unsafe :
         {"", "/etc/passwd", "../up", "a/../../b", "a/./b", "a//b", "a/", "a\\b", "C:/x", "."})
        EXPECT_FALSE(Content::IsSafeName(unsafe)) << unsafe;
}

}  // namespace
