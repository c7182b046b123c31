// Building scenes and templates from files: node keys, nested templates with overrides, and
// references resolved before Awake.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine/scene/scene_test_support.h"

namespace {

using engine::Node;
using engine::SceneManager;
using engine::Vec3;
using scene_test::Journal;
using scene_test::Light;
using scene_test::Probe;
using testing::ElementsAre;

// The base fixture points the content root at the shared test data and clears the journal, so each
// test loads what it needs itself and sees only its own entries.
class SceneLoadingTest : public scene_test::FixtureTest {
protected:
    SceneManager& scenes() { return world.System<SceneManager>(); }
    Node& Find(const std::string& path) {
        Node* n = world.FindNode(path);
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    static Probe& ProbeOf(Node& n) { return *n.GetComponent<Probe>(); }
};

TEST_F(SceneLoadingTest, SceneNodesTakeTheirKeys) {
    // LoadScene finishes before it returns, so the nodes can be checked without stepping a frame.
    ASSERT_TRUE(scenes().LoadScene("Room"));
    Node& camera = Find("Main Camera");
    EXPECT_EQ(camera.tag(), "MainCamera");
    EXPECT_EQ(camera.transform().localPosition(), Vec3(0, 0, -10));
    Node& floor = Find("Floor");
    EXPECT_EQ(floor.layer(), 8);
    EXPECT_EQ(floor.transform().localPosition(), Vec3(0, -3, 0));
    EXPECT_EQ(floor.transform().localScale(), Vec3(40, 0.6f, 1));
    Node& table = Find("Table");
    EXPECT_EQ(table.transform().localEulerAngles(), Vec3(0, 0, 15));
    EXPECT_EQ(table.layer(), 8);  // from the template root
    // The roots are Main Camera, Floor, Table and Controller. Their order matters beyond this
    // check, because components wake in tree order.
    ASSERT_EQ(world.activeScene()->roots().size(), 4u);
    EXPECT_EQ(world.activeScene()->roots()[3]->name(), "Controller");
}

TEST_F(SceneLoadingTest, NestedTemplatesTakeOverridesFromEachLevel) {
    ASSERT_TRUE(scenes().LoadScene("Room"));
    // The instance node's own keys override the template root's.
    Node& table = Find("Table");
    EXPECT_EQ(table.transform().localPosition(), Vec3(2, -2.4f, -1));
    EXPECT_EQ(ProbeOf(table).label, "room table");
    EXPECT_EQ(ProbeOf(table).value, 7);
    EXPECT_EQ(table.GetComponents<Probe>().size(), 1u) << "a matching type overrides, not adds";
    // The lamp inside the table: the table overrides its Light, the scene renames the bulb and
    // switches it off; what nobody overrides stays as the lamp template has it.
    Node& lamp = Find("Table/Lamp");
    EXPECT_EQ(lamp.transform().localPosition(), Vec3(0.5f, 1, -1));
    Node& bulb = Find("Table/Lamp/Bright Bulb");
    EXPECT_EQ(bulb.transform().localPosition(), Vec3(0, 1, 0));
    // Two levels write different fields of the same Light: intensity 2 comes from the table, and
    // being off comes from the scene. Both must hold, so an override changes only the keys it
    // names. The class defaults are 1 and true, so neither value can pass by accident.
    Light& light = *bulb.GetComponent<Light>();
    EXPECT_FLOAT_EQ(light.intensity, 2);
    EXPECT_FALSE(light.on);
    EXPECT_EQ(bulb.GetComponents<Light>().size(), 1u);
}

TEST_F(SceneLoadingTest, ReferencesResolveInTheirOwnFileBeforeAwake) {
    ASSERT_TRUE(scenes().LoadScene("Room"));
    Node& bulb = Find("Table/Lamp/Bright Bulb");
    Node& lamp = Find("Table/Lamp");
    Node& table = Find("Table");
    // Inside templates paths start at the template's root, and resolve before the scene renames.
    EXPECT_EQ(ProbeOf(lamp).targetInAwake, &bulb);
    // peer is a Ref<Probe>, so it must yield the component on the bulb and not the node itself.
    EXPECT_EQ(ProbeOf(lamp).peerInAwake, &ProbeOf(bulb));
    EXPECT_EQ(ProbeOf(bulb).targetInAwake, &lamp);  // "@." is the template's root
    EXPECT_EQ(ProbeOf(table).targetInAwake, &bulb);
    // The scene wrote null over the table's own peer: the later write wins.
    EXPECT_EQ(ProbeOf(table).peerInAwake, nullptr);
    // Scene paths start at the scene's roots and see the renamed bulb.
    Probe& controller = ProbeOf(Find("Controller"));
    EXPECT_EQ(controller.targetInAwake, &Find("Floor"));
    EXPECT_EQ(controller.peerInAwake, &ProbeOf(Find("Main Camera")));
    // Awake keeps no copy of the list, so it is read here after the load.
    ASSERT_EQ(controller.targets.size(), 3u);
    EXPECT_EQ(controller.targets[0].get(), &bulb);
    EXPECT_EQ(controller.targets[1].get(), &Find("Table/Top"));
    // An empty entry still takes its place, which is why the size above is 3 and later entries
    // would keep their index.
    EXPECT_FALSE(controller.targets[2]);
}

TEST_F(SceneLoadingTest, ComponentsWakeInTreeOrderOnceTheSceneIsBuilt) {
    ASSERT_TRUE(scenes().LoadScene("Room"));
    // Entries carry the Probe's label, not the node's name, hence "room table". Parents come
    // before their children, and a component is enabled right after its own Awake rather than
    // after everybody's. Floor and Top leave no entries.
    EXPECT_THAT(Journal(),
                ElementsAre("camera.Awake", "camera.OnEnable", "room table.Awake",
                            "room table.OnEnable", "lamp.Awake", "lamp.OnEnable", "bulb.Awake",
                            "bulb.OnEnable", "controller.Awake", "controller.OnEnable"));
}

// ---- Instantiating templates ---------------------------------------------------------------

TEST_F(SceneLoadingTest, InstantiatedTemplateWakesWithResolvedReferencesAndStartsNextFrame) {
    Node* lamp = scenes().Instantiate("lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->scene(), world.activeScene());
    Node* bulb = lamp->Find("Bulb");
    EXPECT_EQ(ProbeOf(*lamp).targetInAwake, bulb);
    EXPECT_EQ(ProbeOf(*lamp).peerInAwake, &ProbeOf(*bulb));
    EXPECT_THAT(Journal(),
                ElementsAre("lamp.Awake", "lamp.OnEnable", "bulb.Awake", "bulb.OnEnable"));
    // Cleared so that the next check sees only what the coming frame adds.
    Journal().clear();
    Frames(1);
    EXPECT_THAT(Journal(), ElementsAre("lamp.Start", "bulb.Start"));
}

TEST_F(SceneLoadingTest, InstantiateUnderParentKeepsWorldOrLocalPlacement) {
    Node& parent = world.CreateNode("Shelf");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    // With true the instance keeps its world placement under a moved and scaled parent. Its scale
    // of 1 becomes 0.5 locally, since 0.5 * 2 = 1, and its x becomes (0 - 10) / 2 = -5 locally to
    // stay at world 0.
    Node* kept = scenes().Instantiate("furniture/table", &parent, true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->parent(), &parent);
    EXPECT_EQ(kept->transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(kept->transform().localScale(), Vec3(0.5f, 0.5f, 1));
    // With false the template's own values are taken as local ones, so the parent moves the table:
    // 0 * 2 + 10 = 10 in world x.
    Node* local = scenes().Instantiate("furniture/table", &parent, false);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->transform().localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(local->transform().position(), Vec3(10, 0, 0));
}

TEST_F(SceneLoadingTest, InstantiateAtWorldPositionAndRotation) {
    Node& parent = world.CreateNode("Holder");
    parent.transform().SetLocalPosition({1, 1, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 30});
    // The position and angles are world values although a parent is given. Under a parent turned
    // by 30 degrees the lamp needs a local angle of 90 - 30 = 60.
    Node* lamp = scenes().Instantiate("lamp", Vec3(4, 5, -2), Vec3(0, 0, 90), &parent);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->parent(), &parent);
    const Vec3 p = lamp->transform().position();
    // The values pass through the parent's rotation and back, so float rounding rules out an exact
    // match.
    EXPECT_NEAR(p.x, 4, 1e-4);
    EXPECT_NEAR(p.y, 5, 1e-4);
    EXPECT_NEAR(p.z, -2, 1e-4);
    EXPECT_NEAR(lamp->transform().eulerAngles().z, 90, 1e-4);
}

TEST_F(SceneLoadingTest, InstanceInsideAnInactiveParentSleepsUntilActivated) {
    Node& parent = world.CreateNode("Closed Box");
    parent.SetActive(false);
    Node* lamp = scenes().Instantiate("lamp", &parent);
    ASSERT_NE(lamp, nullptr);
    // Not even Awake may run under an inactive parent; the whole instance waits.
    EXPECT_TRUE(Journal().empty());
    parent.SetActive(true);
    // Awake runs for the first time in the SetActive call above, so the references must survive
    // the wait.
    EXPECT_EQ(ProbeOf(*lamp).targetInAwake, lamp->Find("Bulb"));
    EXPECT_EQ(Journal().front(), "lamp.Awake");
}

TEST_F(SceneLoadingTest, InactiveInstancesAndDisabledComponentsStayAsleep) {
    // Replaces the root set by the fixture, so "lamp" below means the small template written here
    // and not the shared one.
    scene_test::TempContent content;
    content.Write("templates/lamp.json",
                  R"({"components": [{"type": "Probe", "label": "lamp"}], "children": [
                      {"name": "Bulb", "components": [{"type": "Probe", "label": "bulb"}]}]})");
    // The root is itself an instance of lamp, so this also checks that active can be overridden
    // through a nested template.
    content.Write("templates/closed.json", R"({"template": "lamp", "active": false})");
    content.Write("scenes/Shop.json", R"({"nodes": [
        {"name": "Shut", "template": "lamp", "overrides": {"Bulb": {"active": false}}},
        {"name": "Off", "components": [{"type": "Probe", "label": "off", "enabled": false}]}]})");
    ASSERT_TRUE(scenes().LoadScene("Shop"));
    // An inactive node and a disabled component differ. The bulb under Shut logs nothing at all,
    // while the disabled Probe on Off still gets its Awake and only misses OnEnable.
    EXPECT_THAT(Journal(), ElementsAre("lamp.Awake", "lamp.OnEnable", "off.Awake"));
    Journal().clear();

    Node* closed = scenes().Instantiate("closed");
    ASSERT_NE(closed, nullptr);
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_THAT(Journal(), testing::IsEmpty());
    // Waking happens inside this call, children included, so no frame is stepped before the check.
    closed->SetActive(true);
    EXPECT_THAT(Journal(),
                ElementsAre("lamp.Awake", "lamp.OnEnable", "bulb.Awake", "bulb.OnEnable"));
}

TEST_F(SceneLoadingTest, TemplatesAreParsedOnce) {
    EXPECT_EQ(engine::Template::Load("lamp"), engine::Template::Load("lamp"));
    EXPECT_EQ(engine::Template::Load("lamp").name(), "lamp");
}

// Has no REGISTER_COMPONENT line, to show that NameOf works from the class alone, without a
// registry entry.
class Unregistered : public engine::Component {};

TEST(ComponentRegistryTest, NamesAreClassNamesWithoutNamespace) {
    using engine::ComponentRegistry;
    // A superset and not an exact list, because other components linked into the test program may
    // be registered too.
    EXPECT_THAT(ComponentRegistry::Names(), testing::IsSupersetOf({"Probe", "Light"}));
    ASSERT_NE(ComponentRegistry::Find("Probe"), nullptr);
    EXPECT_EQ(ComponentRegistry::Find("Probe")->type, std::type_index(typeid(Probe)));
    // Lookups take the bare class name, so content files have to write "Probe" with no namespace.
    EXPECT_EQ(ComponentRegistry::Find("scene_test::Probe"), nullptr);
    engine::World world;
    Node& node = world.CreateNode("N");
    EXPECT_EQ(ComponentRegistry::NameOf(node.AddComponent<Probe>()), "Probe");
    EXPECT_EQ(ComponentRegistry::NameOf(node.AddComponent<Unregistered>()), "Unregistered");
}

}  // namespace
