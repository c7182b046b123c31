// Component lifecycle order, including objects created and destroyed while a frame runs.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/support/world_fixture.h"

namespace {

using engine::Component;
using engine::Node;

// Shared by all recorders so that the order of calls between different components shows up in one
// list.
std::vector<std::string> g_events;

// Logs each lifecycle call as its label, a dot and the call's name, so a test can compare a whole
// frame as a list of strings.
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : _label(std::move(label)) {}

    // Optional code run inside Update, after the call is logged, to create or destroy objects in
    // the middle of a frame.
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) { g_events.push_back(_label + "." + what); }
    std::string _label;
};

class LifecycleTest : public testing_support::WorldTest {
protected:
    void SetUp() override { g_events.clear(); }
    // Returns the events so far and empties the list, so each comparison covers just what happened
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(g_events, {}); }
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, AddedComponentWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    Node& n = world.CreateNode("A");
    n.AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (Events{"a.Awake", "a.OnEnable"}));
    Frames(2);
    // Start comes once, just before the first Update, and the second frame goes straight to
    // Update.
    EXPECT_EQ(Take(), (Events{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    Node& n = world.CreateNode("A");
    auto& a = n.AddComponent<Recorder>("a");
    Frames(1);
    Take();
    a.onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        world.CreateNode("B").AddComponent<Recorder>("b");
    };
    Frames(1);
    // The new component wakes inside a's Update, yet gets neither Update nor LateUpdate in that
    // frame.
    EXPECT_EQ(Take(), (Events{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    Frames(1);
    // Pending Start calls run before any Update of the frame, so b.Start comes even before
    // a.Update. Within each phase the older component goes first.
    EXPECT_EQ(Take(), (Events{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    Node& a = world.CreateNode("A");
    a.AddComponent<Recorder>("a");
    Node& b = world.CreateNode("B");
    auto& rb = b.AddComponent<Recorder>("b");
    Frames(1);
    Take();
    // Taken before the destruction to show that a handle empties itself once its node is gone,
    // where a plain reference would dangle.
    engine::Ref<Node> handle = b;
    rb.onUpdate = [&](Recorder&) { b.Destroy(); };
    Frames(1);
    // b still runs its LateUpdate in the frame it was destroyed in; OnDisable/OnDestroy come last.
    EXPECT_EQ(Take(), (Events{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDisable",
                              "b.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.FindNode("B"), nullptr);
}

TEST_F(LifecycleTest, CreatedAndDestroyedInOneFrameNeverStarts) {
    world.CreateNode("Host").AddComponent<Recorder>("host").onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        Node& temp = world.CreateNode("Temp");
        temp.AddComponent<Recorder>("temp");
        temp.Destroy();
    };
    Frames(3);
    Events got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "temp.Start"), 0);
    // Awake ran as soon as the component was added, so it must still get its OnDestroy, exactly
    // once, although it never started.
    EXPECT_EQ(std::count(got.begin(), got.end(), "temp.OnDestroy"), 1);
}

TEST_F(LifecycleTest, InactiveNodeWaitsToAwakeAndDeactivationDisablesChildren) {
    Node& parent = world.CreateNode("P");
    // Set before the child exists, so the component is added under an inactive parent and gets no
    // Awake until the parent is switched on.
    parent.SetActive(false);
    Node& child = world.CreateNode("C", &parent);
    child.AddComponent<Recorder>("c");
    Frames(1);
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    // Activation reaches the children within the call itself; no frame has to run.
    EXPECT_EQ(Take(), (Events{"c.Awake", "c.OnEnable"}));
    Frames(1);
    Take();
    parent.SetActive(false);
    EXPECT_EQ(Take(), (Events{"c.OnDisable"}));
    // The child's own flag is untouched. It counts as inactive only because its parent is, and
    // would come back with it.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    Frames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyedComponentHandleReadsEmptyEvenAfterSlotReuse) {
    Node& n = world.CreateNode("N");
    engine::Ref<Recorder> ref = n.AddComponent<Recorder>("r");
    n.Destroy();
    EXPECT_TRUE(ref);  // still alive until the frame ends
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    // New objects may take the old slot; the old handle must not see them.
    for (int i = 0; i < 8; ++i)
        world.CreateNode("Fresh").AddComponent<Recorder>("f");
    // With a slot reused, an address alone could match one of the new objects. The handle has to
    // tell the old occupant from the new one.
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, FindsByNamePathTagAndType) {
    Node& room = world.CreateNode("Room");
    Node& lamp = world.CreateNode("Lamp", &room);
    lamp.SetTag("Light");
    lamp.AddComponent<Recorder>("lamp");
    // A node can be found by its path from the root or by its bare name.
    EXPECT_EQ(world.FindNode("Room/Lamp"), &lamp);
    EXPECT_EQ(world.FindNode("Lamp"), &lamp);
    EXPECT_EQ(world.FindNodeWithTag("Light"), &lamp);
    EXPECT_NE(world.FindComponent<Recorder>(), nullptr);
    room.SetActive(false);
    // Switching off the room hides the lamp from searches although its own flag is still on.
    // Passing true to the component search includes inactive nodes.
    EXPECT_EQ(world.FindNode("Lamp"), nullptr);
    EXPECT_EQ(world.FindComponent<Recorder>(), nullptr);
    EXPECT_NE(world.FindComponent<Recorder>(true), nullptr);
}

}  // namespace
