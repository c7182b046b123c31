// The orthographic camera: screen and world conversions, clip planes, and which camera is main.
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "tests/support/world_fixture.h"

namespace {

using engine::Camera;
using engine::Node;
using engine::Screen;
using engine::Vec2;
using engine::Vec3;

// Places cameras in a test world and checks their conversions against hand-computed values, then
// which camera the static lookups pick. Screen size is shared by the whole process, so the fixture
// reads it when constructed and puts it back after each test. MakeCamera sets tag and position
// before adding the component, so the camera starts with both in place. The selection tests depend
// on the order in which cameras are created and enabled.
class CameraTest : public testing_support::WorldTest {
protected:
    void TearDown() override { Screen::SetSize(_savedWidth, _savedHeight); }

    Camera& MakeCamera(const char* name, Vec3 position = {}, const char* tag = "Untagged") {
        Node& n = world.CreateNode(name);
        n.SetTag(tag);
        n.transform().SetPosition(position);
        return n.AddComponent<Camera>();
    }

private:
    int _savedWidth = Screen::width();
    int _savedHeight = Screen::height();
};

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(CameraTest, ScreenCornersShowTheViewEdgesWithYUp) {
    Camera& camera = MakeCamera("Camera", {2, 1, -10});
    camera.SetOrthographicSize(5);
    // The orthographic size is half the view's height; the width follows the screen's shape: 5 *
    // 1280 / 720 is about 8.89.
    const float halfWidth = 5 * 1280.0f / 720.0f;

    const Vec3 topLeft = camera.ScreenToWorld({0, 0});
    // Screen y grows downward and world y upward, so row 0 is the top edge, 1 + 5 = 6, and row 720
    // is 1 - 5 = -4.
    ExpectNear(topLeft.xy(), {2 - halfWidth, 6}, "top-left");
    EXPECT_EQ(topLeft.z, -10) << "on the camera's plane";
    ExpectNear(camera.ScreenToWorld({1280, 720}).xy(), {2 + halfWidth, -4}, "bottom-right");
    ExpectNear(camera.ScreenToWorld({640, 360}).xy(), {2, 1}, "centre");
    ExpectNear(camera.WorldToScreen({2, 6, 50}), {640, 0}, "top edge, any z");

    const engine::Rect view = camera.visibleWorldRect();
    ExpectNear(view.min(), {2 - halfWidth, -4}, "view min");
    ExpectNear(view.max(), {2 + halfWidth, 6}, "view max");
    // 720 pixels over a view 10 units high.
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 72);
}

// A screen size, an orthographic size and a camera position.
struct ViewCase {
    const char* name;
    int width, height;
    float size;
    Vec3 position;
};

// GoogleTest finds this by argument type and prints a failing case by its name instead of its raw
// bytes.
void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraRoundTripTest : public CameraTest, public testing::WithParamInterface<ViewCase> {};

TEST_P(CameraRoundTripTest, ScreenToWorldAndBackIsTheSamePoint) {
    const ViewCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    Camera& camera = MakeCamera("Camera", c.position);
    camera.SetOrthographicSize(c.size);
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);

    // Corners and centre, plus one point off both axes of symmetry, which would show swapped or
    // mirrored axes.
    for (Vec2 screen : {Vec2{0, 0}, Vec2{w, h}, Vec2{w / 2, h / 2}, Vec2{w * 0.3f, h * 0.8f}}) {
        const Vec3 point = camera.ScreenToWorld(screen);
        ExpectNear(camera.WorldToScreen(point), screen, "screen -> world -> screen");
    }
    // The second point can lie off screen: in the portrait case half the width is 0.5 * 768 / 1024
    // = 0.375, less than the 0.5 it goes left. Conversions must not clamp.
    for (Vec3 point : {c.position + Vec3{1.5f, -0.5f, 3}, c.position + Vec3{-c.size, c.size, 0}}) {
        const Vec3 back = camera.ScreenToWorld(camera.WorldToScreen(point));
        // Only x and y survive the trip. ScreenToWorld answers on the camera's plane, so the first
        // point's extra 3 in z is lost.
        ExpectNear(back.xy(), point.xy(), "world -> screen -> world");
    }
    EXPECT_FLOAT_EQ(camera.visibleWorldRect().height, 2 * c.size);
    EXPECT_FLOAT_EQ(camera.visibleWorldRect().width, 2 * c.size * w / h);
}

// The last argument names each case in the test's full name, so the names must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Views, CameraRoundTripTest,
    testing::Values(ViewCase{"Reference", 1280, 720, 5, {0, 0, -10}},
                    ViewCase{"FullHdSmallerView", 1920, 1080, 3.2f, {12.5f, -3, 0}},
                    ViewCase{"WidePhoneFarBack", 2400, 1080, 7, {-40, 2, -1000}},
                    ViewCase{"PortraitTablet", 768, 1024, 0.5f, {0.25f, 0.75f, 5}},
                    ViewCase{"OnePixelScreen", 1, 1, 100, {1000, -1000, 0}}),
    [](const testing::TestParamInfo<ViewCase>& p) { return p.param.name; });

TEST_F(CameraTest, PositionComesFromTheNodesWorldPlacement) {
    Node& rig = world.CreateNode("Rig");
    rig.transform().SetPosition({10, 4, 0});
    Node& n = world.CreateNode("Camera", &rig);
    n.transform().SetLocalPosition({1, 1, -10});
    Camera& camera = n.AddComponent<Camera>();
    // Rig (10, 4) plus local (1, 1).
    ExpectNear(camera.ScreenToWorld({640, 360}).xy(), {11, 5}, "centre");
    EXPECT_EQ(camera.ScreenToWorld({640, 360}).z, -10);
}

TEST_F(CameraTest, DefaultClipPlanesReachTheFrontOfARoom) {
    Camera& camera = MakeCamera("Camera", {0, 0, -10});
    EXPECT_TRUE(camera.IsWithinClipPlanes(-1000));
    EXPECT_TRUE(camera.IsWithinClipPlanes(0));
    // From z = -10 the default far plane is 1000 ahead, at 990, and the plane itself counts as
    // within.
    EXPECT_TRUE(camera.IsWithinClipPlanes(990));
    EXPECT_FALSE(camera.IsWithinClipPlanes(991));
    // This is 1001 behind the camera. The default near plane lies behind it too, which is why
    // -1000 passed above.
    EXPECT_FALSE(camera.IsWithinClipPlanes(-1011));

    camera.SetClipPlanes(0.3f, 100);
    EXPECT_FALSE(camera.IsWithinClipPlanes(-10)) << "the camera's own plane is now behind near";
    EXPECT_TRUE(camera.IsWithinClipPlanes(90));
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabled) {
    Camera& first = MakeCamera("First");
    Camera& second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    first.SetEnabled(true);
    // Enabling appends to the order, so switching a camera off and on can change which one is
    // main.
    EXPECT_EQ(Camera::main(), &second) << "re-enabled, it is now the later one";

    Camera& tagged = MakeCamera("Tagged", {}, Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), &tagged);
    // The tag counts only while the camera is active; after that the enabling order decides again.
    tagged.node().SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
}

TEST_F(CameraTest, MainReadsAsNoneOnceDestroyed) {
    Camera& camera = MakeCamera("Main", {}, Camera::kMainCameraTag);
    // A Ref does not keep the camera alive; it reads as empty once the camera is gone.
    engine::Ref<Camera> handle = camera;
    ASSERT_EQ(Camera::main(), &camera);

    camera.node().Destroy();
    EXPECT_EQ(Camera::main(), nullptr) << "already while its destruction waits";
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Camera::main(), nullptr);

    Camera& next = MakeCamera("Next");
    EXPECT_EQ(Camera::main(), &next);
    next.Destroy();  // the component alone
    Frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, CamerasOfAnotherWorldAreNotMain) {
    Camera& mine = MakeCamera("Mine");
    {
        // Constructing a world makes it the current one, and its end at the closing brace makes
        // the earlier world current again.
        engine::World other;
        EXPECT_EQ(Camera::main(), nullptr) << "the newer world is current";
        Camera& theirs = other.CreateNode("Theirs").AddComponent<Camera>();
        EXPECT_EQ(Camera::main(), &theirs);
    }
    EXPECT_EQ(Camera::main(), &mine);
}

TEST_F(CameraTest, AllCamerasComeInDepthOrderThenEnablingOrder) {
    Camera& overlay = MakeCamera("Overlay");
    overlay.SetDepth(10);
    Camera& a = MakeCamera("A");
    Camera& b = MakeCamera("B");
    Camera& back = MakeCamera("Back");
    back.SetDepth(-1);
    // A and B keep the default depth, which falls between -1 and 10, and their tie is settled by
    // which was enabled first.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&back, &a, &b, &overlay}));
    EXPECT_EQ(Camera::main(), &overlay) << "main does not follow depth";
}

}  // namespace
