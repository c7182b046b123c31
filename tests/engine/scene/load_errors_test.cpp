// Strict loading: each bad file stops the load with one message naming the file and the place in
// it, and leaves nothing built behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine/scene/scene_test_support.h"

namespace {

using engine::SceneManager;
using scene_test::Journal;
using scene_test::LoggedErrors;
using scene_test::TempContent;
using testing::HasSubstr;
using testing::StartsWith;

// Feeds broken scenes and templates to the scene manager and checks that each load fails cleanly.
// Every row of the table is written out as real files and loaded; the test then compares the error
// with the expected text and makes sure the world is as it was before. Two further tests cover a
// failed Instantiate under an existing node, and scenes that can't be found. The journal records
// components waking and is shared between tests, so an empty journal shows that nothing came to
// life.
struct BadFile {
    const char* what;
    const char* scene;                                           // scenes/Bad.json
    std::vector<std::pair<const char*, const char*>> templates;  // name, text
    const char* message;                                         // the whole error, or its start
};

// Makes GoogleTest print the row's description when it fails.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.what;
}

class LoadErrorsTest : public testing_support::WorldTest,
                       public testing::WithParamInterface<BadFile> {
protected:
    // The journal outlives the test, so entries left in it would break the next test's check that
    // it is empty.
    void TearDown() override { Journal().clear(); }
    TempContent content;
};

// The same message must reach both the caller, through the result, and the log, and be logged only
// once even when the fault lies several templates deep.
TEST_P(LoadErrorsTest, StopsWithOneMessageNamingFileAndPlace) {
    const BadFile& c = GetParam();
    // Only Default and Interact exist here, which is what makes "Sky" an unknown layer in the
    // table.
    content.Write("project.json", R"({"layers": {"Default": 0, "Interact": 8}})");
    content.Write("scenes/Bad.json", c.scene);
    for (const auto& [name, text] : c.templates)
        content.Write("templates/" + std::string(name) + ".json", text);
    // Taken before the load, to show later that a failure does not switch the active scene.
    const engine::Scene* before = world.activeScene();

    // Starts capturing just before the load, so the count below belongs to that load.
    LoggedErrors errors;
    const engine::SceneLoadResult result = world.System<SceneManager>().LoadScene("Bad");

    EXPECT_FALSE(result);
    // Only the start is compared, so a row may leave out the tail of a message, such as the JSON
    // parser's own wording.
    EXPECT_THAT(result.error, StartsWith(c.message));
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_THAT(errors.lines()[0], HasSubstr(result.error));
    // Nothing half-built stays: no scene, no component woke, the active scene is unchanged.
    EXPECT_EQ(world.FindScene("Bad"), nullptr);
    EXPECT_EQ(world.activeScene(), before);
    EXPECT_TRUE(Journal().empty());
}

const BadFile kBadFiles[] = {
    {"invalid JSON",
     "{\"nodes\": [\n  {\"name\": \"A\",, }\n]}",
     {},
     "scenes/Bad.json: 2:16: invalid JSON: syntax error"},
    {"not a scene object", "[1, 2]", {}, "scenes/Bad.json: a scene is an object with \"nodes\""},
    {"unknown top-level key",
     R"({"nodez": []})",
     {},
     "scenes/Bad.json: /nodez: unknown field 'nodez'"},
    {"unknown component type",
     R"({"nodes": [{"components": [{"type": "Nope"}]}]})",
     {},
     "scenes/Bad.json: /nodes/0/components/0/type: unknown component type 'Nope'"},
    {"component without type",
     R"({"nodes": [{"components": [{"label": "x"}]}]})",
     {},
     "scenes/Bad.json: /nodes/0/components/0: a component needs a \"type\""},
    {"unknown component field",
     R"({"nodes": [{"components": [{"type": "Probe", "lable": "x"}]}]})",
     {},
     "scenes/Bad.json: /nodes/0/components/0/lable: unknown field 'lable'"},
    {"unknown node key",
     R"({"nodes": [{"name": "A"}, {"name": "B", "postion": [1, 2]}]})",
     {},
     "scenes/Bad.json: /nodes/1/postion: unknown field 'postion'"},
    {"wrong field type",
     R"({"nodes": [{"components": [{"type": "Probe", "value": "three"}]}]})",
     {},
     "scenes/Bad.json: /nodes/0/components/0/value: expected an integer, got string \"three\""},
    {"wrong node key type",
     R"({"nodes": [{"name": "A", "scale": "big"}]})",
     {},
     "scenes/Bad.json: /nodes/0/scale: expected a scale: a number, [x, y] or [x, y, z]"},
    {"unknown layer",
     R"({"nodes": [{"name": "A", "layer": "Sky"}]})",
     {},
     "scenes/Bad.json: /nodes/0/layer: unknown layer 'Sky'"},
    {"layer out of range",
     R"({"nodes": [{"name": "A", "layer": 32}]})",
     {},
     "scenes/Bad.json: /nodes/0/layer: layers are 0..31"},
    {"unresolved node path",
     R"({"nodes": [{"name": "A", "children": [{"name": "B"}]},
                   {"components": [{"type": "Probe", "target": "@A/C"}]}]})",
     {},
     "scenes/Bad.json: /nodes/1/components/0/target: unresolved reference '@A/C': no node 'A/C'"},
    {"component missing on node",
     R"({"nodes": [{"name": "A"}, {"components": [{"type": "Probe", "peer": "@A/Probe"}]}]})",
     {},
     "scenes/Bad.json: /nodes/1/components/0/peer: unresolved reference '@A/Probe': node 'A' has "
     "no "
     "Probe"},
    {"component of another type",
     R"({"nodes": [{"name": "A", "components": [{"type": "Light"}]},
                   {"components": [{"type": "Probe", "peer": "@A/Light"}]}]})",
     {},
     "scenes/Bad.json: /nodes/1/components/0/peer: unresolved reference '@A/Light': Light is not "
     "a Probe"},
    {"reference without @",
     R"({"nodes": [{"components": [{"type": "Probe", "target": "A"}]}]})",
     {},
     "scenes/Bad.json: /nodes/0/components/0/target: expected a reference \"@path\" or null, got "
     "string \"A\""},
    {"unknown template",
     R"({"nodes": [{"template": "missing"}]})",
     {},
     "scenes/Bad.json: /nodes/0/template: template 'missing': templates/missing.json: cannot open"},
    {"template name leaving the content folder",
     R"({"nodes": [{"template": "../secret"}]})",
     {},
     "scenes/Bad.json: /nodes/0/template: bad template name '../secret'"},
    {"absolute template name",
     R"({"nodes": [{"template": "/etc/passwd"}]})",
     {},
     "scenes/Bad.json: /nodes/0/template: bad template name '/etc/passwd'"},
    {"fault inside a template names the template and where it was used",
     R"({"nodes": [{"name": "A"}, {"template": "t"}]})",
     {{"t", R"({"components": [{"type": "Light", "bright": true}]})"}},
     "templates/t.json: /components/0/bright: unknown field 'bright' (used at scenes/Bad.json: "
     "/nodes/1)"},
    {"template reference leaving its template",
     R"({"nodes": [{"template": "t"}]})",
     {{"t", R"({"components": [{"type": "Probe", "target": "@../A"}]})"}},
     "templates/t.json: /components/0/target: unresolved reference '@../A': '..' leaves the "
     "template (used at scenes/Bad.json: /nodes/0)"},
    {"template reference to a scene node",
     R"({"nodes": [{"name": "A"}, {"template": "t"}]})",
     {{"t", R"({"components": [{"type": "Probe", "target": "@A"}]})"}},
     "templates/t.json: /components/0/target: unresolved reference '@A': no node 'A'"},
    {"template cycle",
     R"({"nodes": [{"template": "a"}]})",
     {{"a", R"({"children": [{"template": "b"}]})"}, {"b", R"({"template": "a"})"}},
     "templates/b.json: /template: template cycle: a -> b -> a (used at templates/a.json: "
     "/children/0) (used at scenes/Bad.json: /nodes/0)"},
    {"override of a node the template lacks",
     R"({"nodes": [{"template": "t", "overrides": {"Nope": {"active": false}}}]})",
     {{"t", R"({"children": [{"name": "Child"}]})"}},
     "scenes/Bad.json: /nodes/0/overrides/Nope: no node 'Nope' in the template"},
    {"template key inside an override",
     R"({"nodes": [{"template": "t", "overrides": {"Child": {"template": "t"}}}]})",
     {{"t", R"({"children": [{"name": "Child"}]})"}},
     "scenes/Bad.json: /nodes/0/overrides/Child/template: unknown field 'template'"},
    {"overrides without a template",
     R"({"nodes": [{"name": "A", "overrides": {}}]})",
     {},
     "scenes/Bad.json: /nodes/0/overrides: unknown field 'overrides'"},
    {"unsupported version",
     R"({"version": 2, "nodes": []})",
     {},
     "scenes/Bad.json: /version: unsupported version"},
    {"name of another scene",
     R"({"name": "Good", "nodes": []})",
     {},
     "scenes/Bad.json: /name: the scene in this file is 'Bad'"},
};

// Makes one test per row, so a bad row fails alone and the others still run.
INSTANTIATE_TEST_SUITE_P(BadFiles, LoadErrorsTest, testing::ValuesIn(kBadFiles));

class LoadFailureTest : public scene_test::FixtureTest {};

// Instantiate has to undo its work when the fault shows up late: the first child is valid, and
// only the second holds a reference that can't be resolved.
TEST_F(LoadFailureTest, FailedInstantiateLeavesTheSceneAsItWas) {
    TempContent content;
    content.Write("templates/broken.json", R"({"name": "Broken", "children": [
        {"name": "Fine", "components": [{"type": "Probe", "label": "fine"}]},
        {"name": "Bad", "components": [{"type": "Probe", "target": "@Nowhere"}]}]})");
    // The parent for the instance and the scene's only root, so anything left behind shows up
    // either as its child or as a second root.
    engine::Node& keeper = world.CreateNode("Keeper");
    LoggedErrors errors;
    EXPECT_EQ(world.System<SceneManager>().Instantiate("broken", &keeper), nullptr);
    EXPECT_EQ(keeper.childCount(), 0);
    EXPECT_EQ(world.activeScene()->roots().size(), 1u);
    // The valid "fine" probe must not wake either. Components may wake only once the whole
    // instance has loaded.
    EXPECT_TRUE(Journal().empty()) << "nothing of a failed instance wakes";
    ASSERT_EQ(errors.lines().size(), 1u);
    // The pointer leads to the second child, index 1, and to the target field of its first
    // component.
    EXPECT_THAT(errors.lines()[0],
                HasSubstr("templates/broken.json: /children/1/components/0/target"));
}

// Three ways of asking for a scene that can't be loaded, each of which must log one error.
TEST_F(LoadFailureTest, MissingSceneAndBuildIndexFail) {
    auto& scenes = world.System<SceneManager>();
    LoggedErrors errors;
    // A well-formed name gets as far as opening the file, so the message gives the path.
    EXPECT_THAT(scenes.LoadScene("Nowhere").error, StartsWith("scenes/Nowhere.json: cannot open"));
    // An index past the end is refused without naming a file. The fixture's build list has two
    // scenes, so only 0 and 1 are valid.
    EXPECT_EQ(scenes.LoadScene(5).error, "no scene at build index 5 (the build list has 2)");
    // A name that climbs out of the folder is refused as a name, so the message quotes it and
    // gives no path.
    EXPECT_EQ(scenes.LoadScene("../Room").error, "bad scene name '../Room'");
    EXPECT_EQ(errors.lines().size(), 3u);
}

}  // namespace
