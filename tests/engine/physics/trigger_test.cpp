// Trigger enter and exit over fixed steps: moved triggers, pairs that end because a collider goes,
// callbacks that change the world, scenes that unload.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/trigger_receiver.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Node;
using engine::Vec3;
using Strings = std::vector<std::string>;

std::vector<std::string> g_heard;

// Writes "Self+Other" on enter and "Self-Other" on exit, by node names.
class TriggerLog : public engine::Component, public engine::TriggerReceiver {
public:
    std::function<void(Collider2D& other)> onEnter;

    void OnTriggerEnter2D(Collider2D& other) override {
        g_heard.push_back(node().name() + "+" + other.node().name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        g_heard.push_back(node().name() + "-" + other.node().name());
    }
};

class TriggerTest : public physics_testing::PhysicsTest {
protected:
    void SetUp() override {
        // One fixed step per frame, so Frames(n) is n steps.
        world.time().fixedDeltaTime = kFrame;
        g_heard.clear();
    }

    // A unit box with a log, as a trigger or not.
    BoxCollider2D& Box(std::string name, Vec3 position, bool trigger, Node* parent = nullptr) {
        auto& box = Place<BoxCollider2D>(std::move(name), position, parent);
        box.SetIsTrigger(trigger);
        box.node().AddComponent<TriggerLog>();
        return box;
    }
    static Strings Heard() { return std::exchange(g_heard, {}); }
};

TEST_F(TriggerTest, TriggerMovedOverARestingColliderAndAway) {
    auto& floor = Box("Floor", {0, 0, 0}, false);
    floor.SetSize({10, 1});
    auto& mop = Box("Mop", {0, 5, 0}, true);
    Frames(2);
    EXPECT_EQ(Heard(), Strings{});

    mop.transform().SetPosition({3, 0.9f, 0});
    EXPECT_EQ(Heard(), Strings{});  // told at the next fixed step
    Frames(1);
    EXPECT_EQ(Heard(), (Strings{"Floor+Mop", "Mop+Floor"}));
    mop.transform().SetPosition({-3, 0.5f, 0});  // still over the floor
    Frames(3);
    EXPECT_EQ(Heard(), Strings{});

    mop.transform().SetPosition({-3, 1.6f, 0});
    Frames(1);
    EXPECT_EQ(Heard(), (Strings{"Floor-Mop", "Mop-Floor"}));
    mop.transform().SetLocalScale({1, 3, 1});  // growing counts as moving: reaches down to 0.1
    Frames(1);
    EXPECT_EQ(Heard(), (Strings{"Floor+Mop", "Mop+Floor"}));
}

TEST_F(TriggerTest, PairsNeedATriggerAndTouchingCounts) {
    struct Case {
        bool aTrigger, bTrigger;
        float bX;  // a spans -0.5..0.5; b is a unit box too
        Strings heard;
    };
    const Case cases[] = {
        {false, false, 0.5f, {}},
        {true, false, 0.5f, {"A+B", "B+A"}},
        {false, true, 0.5f, {"A+B", "B+A"}},
        {true, true, 1.0f, {"A+B", "B+A"}},  // edges touch
        {true, true, 1.01f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.aTrigger << c.bTrigger << " at " << c.bX);
        auto& a = Box("A", {0, 0, 0}, c.aTrigger);
        Frames(1);
        auto& b = Box("B", {c.bX, 0, 0}, c.bTrigger);
        Frames(1);
        EXPECT_EQ(Heard(), c.heard);
        a.node().Destroy();
        b.node().Destroy();
        Frames(1);
        Heard();
    }
}

TEST_F(TriggerTest, ACollidersEndingTellsTheSurvivor) {
    auto& floor = Box("Floor", {0, 0, 0}, false);
    auto& mop = Box("Mop", {0, 0.5f, 0}, true);
    auto& bucket = Box("Bucket", {0.4f, 0, 0}, true);
    Frames(1);
    Heard();

    // A disabled collider ends its pairs at once; its node still listens, so both sides hear.
    bucket.SetEnabled(false);
    EXPECT_EQ(Heard(), (Strings{"Floor-Bucket", "Bucket-Floor", "Mop-Bucket", "Bucket-Mop"}));

    // A destroyed one ends them when it goes, at the end of the frame: only the survivor hears.
    mop.node().Destroy();
    Frames(1);
    EXPECT_EQ(Heard(), Strings{"Floor-Mop"});

    // A deactivated node: the same.
    bucket.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Heard(), (Strings{"Floor+Bucket", "Bucket+Floor"}));
    floor.node().SetActive(false);
    EXPECT_EQ(Heard(), Strings{"Bucket-Floor"});
}

TEST_F(TriggerTest, CallbacksThatDestroyDisableAndMoveAreSafe) {
    auto& claw = Box("Claw", {10, 0, 0}, true);
    auto& toy = Box("Toy", {0, 0, 0}, false);
    auto& ball = Box("Ball", {0.5f, 0, 0}, false);
    Frames(1);
    auto& log = *claw.node().GetComponent<TriggerLog>();
    log.onEnter = [&](Collider2D& other) {
        if (&other != &toy) return;
        ball.SetEnabled(false);
        toy.node().Destroy();
        claw.transform().SetPosition({20, 0, 0});
    };
    claw.transform().SetPosition({0.2f, 0, 0});
    Frames(1);
    // Told in order: each enter before its exit, the ball's exit right after its enter, the toy's
    // when it went at the end of the frame. The toy heard its enter before it was destroyed.
    EXPECT_EQ(Heard(), (Strings{"Toy+Claw", "Claw+Toy", "Ball+Claw", "Claw+Ball", "Claw-Ball",
                                "Ball-Claw", "Claw-Toy"}));
    Frames(2);  // the claw moved away from nothing left to leave
    EXPECT_EQ(Heard(), Strings{});
    EXPECT_EQ(physics().OverlapPoint({0, 0}), nullptr);
}

TEST_F(TriggerTest, ChildTriggerFollowsItsParent) {
    Box("Pot", {0, 0, 0}, false);
    Node& hand = world.CreateNode("Hand");
    auto& can = Place<CircleCollider2D>("Can", {0, 3, 0}, &hand);
    can.SetIsTrigger(true);
    can.node().AddComponent<TriggerLog>();
    Frames(1);
    hand.transform().SetPosition({0, -2.5f, 0});
    Frames(1);
    EXPECT_EQ(Heard(), (Strings{"Pot+Can", "Can+Pot"}));
}

TEST_F(TriggerTest, UnloadingASceneTellsOnlyNodesOutsideIt) {
    engine::Scene& room = world.CreateScene("Room");
    Node& floor = world.CreateNodeInScene("Floor", room);
    floor.AddComponent<BoxCollider2D>();
    floor.AddComponent<TriggerLog>();
    world.MarkLoaded(room);
    auto& mop = Box("Mop", {0, 0, 0}, true);
    world.DontDestroyOnLoad(mop.node());
    Frames(1);
    EXPECT_EQ(Heard(), (Strings{"Mop+Floor", "Floor+Mop"}));

    world.UnloadScene(room);
    EXPECT_EQ(Heard(), Strings{"Mop-Floor"});
    Frames(1);
    EXPECT_EQ(Heard(), Strings{});
}

}  // namespace
