// A posed skeleton: bones' maps from their local poses, skins worn and combined, slots' colours
// and attachments.
#include "engine/skeleton/skeleton.h"

#include <gtest/gtest.h>

#include "tests/engine/skeleton/skeleton_fixture.h"

namespace {

using engine::Skeleton;
using engine::Skin;
using engine::Vec2;
using skeleton_test::Near;

// Poses one test/arm skeleton directly, without animations, and checks bone matrices and the
// sprite shown by each slot. Bones hold local poses that reach the matrices when
// UpdateWorldTransforms runs. A slot holds an attachment name, which is looked up in the skin worn
// and then in the rig's default skin, so the same name can show another sprite, or none, after a
// skin change.
class SkeletonInstanceTest : public skeleton_test::SkeletonTest {
protected:
    // The sprite each slot shows, in draw order ("" for none).
    static std::vector<std::string> Shown(const Skeleton& skeleton) {
        std::vector<std::string> sprites;
        for (const engine::Slot& slot : skeleton.slots())
            sprites.push_back(slot.attachment() ? slot.attachment()->sprite : "");
        return sprites;
    }

    Skeleton skeleton{Arm()};
};

TEST_F(SkeletonInstanceTest, BonesChainTheirParentsMaps) {
    engine::Bone& upper = *skeleton.FindBone("upper");
    engine::Bone& lower = *skeleton.FindBone("lower");
    skeleton.UpdateWorldTransforms();
    EXPECT_EQ(lower.skeletonMatrix().Apply({0, 0}), (Vec2{1, 0})) << "the setup pose";

    // Turned a quarter at the shoulder, doubled in length, moved up: the elbow follows.
    upper.SetLocalRotation(90);
    upper.SetLocalScale({2, 1});
    upper.SetLocalPosition({0, 1});
    lower.SetLocalRotation(-90);
    // The setters change local poses, so the matrices need this call. The elbow (1, 0) is
    // stretched to (2, 0), turned to (0, 2) and moved up to (0, 3). The hand is (1, -1) on upper
    // once lower has turned by -90; stretched to (2, -1), turned to (1, 2) and moved up, it ends
    // at (1, 3).
    skeleton.UpdateWorldTransforms();
    const Vec2 elbow = lower.skeletonMatrix().Apply({0, 0});
    EXPECT_TRUE(Near(elbow.x, 0) && Near(elbow.y, 3)) << elbow.x << ", " << elbow.y;
    const Vec2 hand = lower.skeletonMatrix().Apply({1, 0});
    EXPECT_TRUE(Near(hand.x, 1) && Near(hand.y, 3))
        << "the turns add up: " << hand.x << ", " << hand.y;

    skeleton.SetBonesToSetupPose();
    skeleton.UpdateWorldTransforms();
    EXPECT_EQ(lower.skeletonMatrix().Apply({0, 0}), (Vec2{1, 0}));
}

TEST_F(SkeletonInstanceTest, StartsInTheDefaultSkinAndTakesTheRigsSkinsByName) {
    EXPECT_EQ(Shown(skeleton), (std::vector<std::string>{"", "", "test/hand"}))
        << "no sleeves in the default skin";
    EXPECT_TRUE(skeleton.SetSkin("red"));
    EXPECT_EQ(Shown(skeleton),
              (std::vector<std::string>{"test/red_bar", "test/red_bar", "test/hand"}))
        << "the hand still comes from the default skin";
    EXPECT_FALSE(skeleton.SetSkin("green"));
    EXPECT_EQ(skeleton.skin().name(), "red") << "an unknown skin changes nothing";
}

TEST_F(SkeletonInstanceTest, CombinedSkinsLetTheLaterSkinWinPerSlotAndName) {
    const engine::SkeletonData& data = skeleton.data();
    Skin combined("character-combined");
    EXPECT_EQ(combined.size(), 0u);
    // Red fills both sleeves and blue the upper one alone, so blue added last replaces one entry
    // and leaves red's lower sleeve. In the reverse order below, red replaces blue's entry and
    // adds its own.
    combined.AddSkin(*data.FindSkin("red"));
    combined.AddSkin(*data.FindSkin("blue"));
    skeleton.SetSkin(combined);
    EXPECT_EQ(Shown(skeleton),
              (std::vector<std::string>{"test/blue_bar", "test/red_bar", "test/hand"}));

    Skin other("other");
    other.AddSkin(*data.FindSkin("blue"));
    other.AddSkin(*data.FindSkin("red"));
    skeleton.SetSkin(other);
    EXPECT_EQ(Shown(skeleton),
              (std::vector<std::string>{"test/red_bar", "test/red_bar", "test/hand"}));

    combined.AddSkin(Skin("nothing"));
    EXPECT_EQ(combined.size(), 2u) << "entries are per slot and name: blue replaced red's";
}

TEST_F(SkeletonInstanceTest, TheSkinWornIsACopy) {
    Skin look("look");
    look.AddSkin(*skeleton.data().FindSkin("red"));
    skeleton.SetSkin(look);
    // Changes look after it was put on; the skeleton keeps the entries it had at SetSkin, so the
    // upper sleeve stays red.
    look.AddSkin(*skeleton.data().FindSkin("blue"));
    EXPECT_EQ(Shown(skeleton)[0], "test/red_bar") << "a later change needs SetSkin again";
}

TEST_F(SkeletonInstanceTest, SlotsKeepTheirColourAndAttachmentUntilSetBackToTheSetupPose) {
    engine::Slot& hand = *skeleton.FindSlot("hand");
    EXPECT_EQ(skeleton.FindSlot("foot"), nullptr);
    hand.SetColor({1, 0, 0, 0.5f});
    hand.SetAttachment("fist");
    // Blue has no entry for the hand, so "fist" is still found in the default skin.
    skeleton.SetSkin("blue");
    EXPECT_EQ(hand.color(), (engine::Color{1, 0, 0, 0.5f})) << "a new skin keeps slot colours";
    EXPECT_EQ(hand.attachment()->sprite, "test/fist");
    // An empty name shows nothing, even though the skins still have attachments for this slot.
    hand.SetAttachment("");
    EXPECT_EQ(hand.attachment(), nullptr);

    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(hand.color(), engine::Color::White());
    EXPECT_EQ(hand.attachmentName(), "hand");
    ASSERT_NE(hand.attachment(), nullptr);
    EXPECT_EQ(hand.attachment()->sprite, "test/hand");
}

TEST_F(SkeletonInstanceTest, AnAttachmentNoSkinWornHasShowsNothingUntilOneHasIt) {
    engine::Slot& lower = *skeleton.FindSlot("lower_sleeve");
    // The slot keeps the name "sleeve" while no skin worn has it, so wearing red brings the sprite
    // back without setting the attachment again.
    skeleton.SetSkin("blue");
    EXPECT_EQ(lower.attachmentName(), "sleeve");
    EXPECT_EQ(lower.attachment(), nullptr);
    skeleton.SetSkin("red");
    ASSERT_NE(lower.attachment(), nullptr);
    EXPECT_EQ(lower.attachment()->sprite, "test/red_bar");
}

}  // namespace
