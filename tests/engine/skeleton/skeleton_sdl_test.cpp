// The demo rig (content/rigs/demo/buddy) drawn by the SDL backend, in the world and on a canvas,
// read back from a screenshot.
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/backend/sdl_fixture.h"

namespace {

using backend_test::Near;
using backend_test::Rgb;

// The demo art's palette colours.
constexpr Rgb kOceanBlue{0x4a, 0xa3, 0xef}, kCream{0xff, 0xf3, 0xd6}, kPurple{0xa7, 0x7b, 0xf0};

class SkeletonSdlTest : public backend_test::SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path() /
                                 "../../../content");
    }
};

TEST_F(SkeletonSdlTest, TheWorldViewDrawsItsPartsPlacedByTheirBones) {
    // The setup pose at (-3, -2): the body stands on the origin, 1.4 units tall; the head's
    // forehead is 0.8 units above its bone at (0, 1.25); the party hat sits on top.
    auto& view = Make<engine::SkeletonAnimation>("Buddy", {-3, -2, 0});
    ASSERT_TRUE(view.SetRig("demo/buddy"));
    ASSERT_TRUE(view.SetSkin("party"));
    const auto picture = Shoot();
    EXPECT_PRED3(Near, At(*picture, -3.3f, -1.2f), kOceanBlue, 12) << "the body";
    EXPECT_PRED3(Near, At(*picture, -3, -2 + 1.25f - 0.18f + 0.8f), kCream, 12) << "the head";
    EXPECT_PRED3(Near, At(*picture, -2.88f, -2 + 1.25f + 1.21f), kPurple, 12) << "the hat";
    EXPECT_EQ(At(*picture, 3, -1.2f), backend_test::kBlack) << "nothing elsewhere";
}

TEST_F(SkeletonSdlTest, TheCanvasViewDrawsOnTheCanvasAtArtSize) {
    engine::Screen::SetSize(engine::kReferenceWidth, engine::kReferenceHeight);
    auto& canvas = world.CreateNode("Canvas").AddComponent<engine::Canvas>();
    auto& graphic =
        world.CreateNode("Preview", &canvas.node()).AddComponent<engine::SkeletonGraphic>();
    graphic.rectTransform().SetAnchoredPosition({300, -200});  // pivot at screen (940, 560)
    ASSERT_TRUE(graphic.SetRig("demo/buddy"));
    graphic.SetAnimation(0, "wave", true);
    const auto picture = Shoot();
    EXPECT_PRED3(Near, picture->At(940, 480), kOceanBlue, 12) << "the body, 80 px above its foot";
    EXPECT_EQ(picture->At(940, 640), backend_test::kBlack) << "below its foot";
}

}  // namespace
