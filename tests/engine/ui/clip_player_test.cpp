/*
 * Samples animation clips and plays them on a small tree of UI nodes. A clip holds tracks, each
 * naming a node by its path below the player, a property and timed keys. Play shows the first
 * frame at once, then passing frames advance the clip's time and write the sampled values to the
 * nodes. A clip that doesn't loop reports its name through onFinished when it ends, and the
 * fixture collects those names.
 */
#include "engine/ui/clip_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Clip;
using engine::ClipKey;
using engine::ClipProperty;
using engine::ClipTrack;
using testing::ElementsAre;

TEST(ClipTrackTest, InterpolatesBetweenKeysAndHoldsBeyondThem) {
    ClipTrack track{"", ClipProperty::LocalPositionX, false, {{0, 0}, {1, 10}, {2, 10}, {3, 0}}};
    struct Case {
        float time, linear, stepped;
    };
    // Linear at 2.5 lies halfway from 10 to 0, so 5, while stepped holds the 10 of the key at 2
    // until the key at 3 is reached.
    const Case cases[] = {
        {-1, 0, 0},     {0, 0, 0},     {0.5f, 5, 0}, {1, 10, 10},
        {1.5f, 10, 10}, {2.5f, 5, 10}, {3, 0, 0},    {5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        track.stepped = false;
        EXPECT_FLOAT_EQ(track.Evaluate(c.time), c.linear);
        track.stepped = true;
        EXPECT_FLOAT_EQ(track.Evaluate(c.time), c.stepped);
    }
    // A track without keys evaluates to 0.
    EXPECT_FLOAT_EQ(ClipTrack{}.Evaluate(1), 0);
}

TEST(ClipTrackTest, PropertyNamesRoundTrip) {
    // Relies on ColorA being the last value and on the values having no gaps. A property added
    // after it needs a new bound here.
    for (int i = 0; i <= static_cast<int>(ClipProperty::ColorA); ++i) {
        const auto property = static_cast<ClipProperty>(i);
        const std::string_view name = engine::ClipPropertyName(property);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(engine::ClipPropertyByName(name), property);
    }
    EXPECT_EQ(engine::ClipPropertyByName("scale"), std::nullopt);
}

// A cover that fades in over a second: its group's alpha, a child's slide, a grandchild's
// colour, and a badge that shows after a quarter of a second.
class ClipPlayerTest : public testing_support::UiTest {
protected:
    ClipPlayerTest()
        : cover(AddRect(root(), "Cover", {}, {200, 200}).node()),
          group(cover.AddComponent<engine::CanvasGroup>()),
          panel(AddRect(cover, "Panel", {}, {100, 100})),
          icon(AddBox(panel.node(), "Icon", {}, {50, 50})),
          badge(AddRect(cover, "Badge", {}, {20, 20}).node()),
          player(cover.AddComponent<engine::ClipPlayer>()) {
        // An empty path means the cover itself. No node is called Missing, so playing this clip
        // also shows that a track without a target leaves the other tracks working.
        player.AddClip(
            {"FadeIn",
             1,
             false,
             {
                 {"", ClipProperty::CanvasGroupAlpha, false, {{0, 0}, {1, 1}}},
                 {"Panel", ClipProperty::AnchoredPositionY, false, {{0, -50}, {1, 50}}},
                 {"Panel/Icon", ClipProperty::LocalPositionX, false, {{0, 0}, {0.5f, 100}}},
                 {"Panel/Icon", ClipProperty::ColorA, false, {{0, 1}, {1, 0.5f}}},
                 {"Badge", ClipProperty::Active, false, {{0, 0}, {0.25f, 1}}},
                 {"Missing", ClipProperty::LocalScaleX, false, {{0, 2}}},
             }});
        player.AddClip(
            {"Spin", 1, true, {{"", ClipProperty::LocalEulerZ, false, {{0, 0}, {1, 360}}}}});
        // Captures this, so the list must live as long as the player can call back.
        player.onFinished.Add([this](const std::string& name) { finished.push_back(name); });
    }

    // Members are initialised in the order declared here, whatever order the constructor lists.
    // The cover must stay first, since the others are built on it, and panel must come before
    // icon.
    engine::Node& cover;
    engine::CanvasGroup& group;
    engine::RectTransform& panel;
    engine::Image& icon;
    engine::Node& badge;
    engine::ClipPlayer& player;
    std::vector<std::string> finished;
};

TEST_F(ClipPlayerTest, SetsEveryTrackAtTheClipsTime) {
    ASSERT_TRUE(player.Play("FadeIn"));  // the first frame shows at once
    EXPECT_FLOAT_EQ(group.alpha(), 0);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, -50);
    EXPECT_FALSE(badge.activeSelf());

    // At 0.3 s the panel is at -50 + 100 * 0.3 = -20, the icon at 100 * 0.3 / 0.5 = 60 with alpha
    // 1 - 0.5 * 0.3 = 0.85, and the badge is past its key at 0.25.
    Seconds(0.3f);
    EXPECT_NEAR(player.time(), 0.3f, 1e-4f);
    EXPECT_NEAR(group.alpha(), 0.3f, 1e-4f);
    EXPECT_NEAR(panel.anchoredPosition().y, -20, 1e-3f);
    EXPECT_NEAR(icon.node().transform().localPosition().x, 60, 1e-3f);
    EXPECT_NEAR(icon.alpha(), 0.85f, 1e-4f);
    EXPECT_TRUE(badge.activeSelf());

    // A new speed counts from now on and keeps the time reached: 0.3 + 0.2 * 2 = 0.7. The icon's
    // last key is at 0.5, so it holds 100.
    player.SetSpeed(2);
    Seconds(0.2f);  // 0.4 s of clip
    EXPECT_NEAR(player.time(), 0.7f, 1e-4f);
    EXPECT_NEAR(icon.node().transform().localPosition().x, 100, 1e-3f);
    EXPECT_TRUE(finished.empty());
}

TEST_F(ClipPlayerTest, AClipThatEndsLandsOnItsLastFrameAndSaysSo) {
    player.Play("FadeIn");
    // Half a second more than the clip needs, yet the end is reported once.
    Seconds(1.5f);
    EXPECT_THAT(finished, ElementsAre("FadeIn"));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    EXPECT_FLOAT_EQ(icon.alpha(), 0.5f);

    // Played again from inside its own callback: starts over.
    player.onFinished.Add([this](const std::string&) {
        // The fixture's callback was added first and has already stored the name. The limit of 3
        // ends the chain, which would otherwise replay for ever.
        if (finished.size() < 3) player.Play("FadeIn");
    });
    player.Play("FadeIn");
    Seconds(3);
    EXPECT_THAT(finished, ElementsAre("FadeIn", "FadeIn", "FadeIn"));
}

TEST_F(ClipPlayerTest, LoopingClipsWrapAround) {
    player.Play("Spin");
    // 1.25 s wraps to 0.25 s of the clip, a quarter of 360 degrees. A loop never counts as
    // finished.
    Seconds(1.25f);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(cover.transform().localEulerAngles().z, 90, 0.01f);
    EXPECT_TRUE(finished.empty());
}

TEST_F(ClipPlayerTest, GameOrRealTime) {
    world.time().timeScale = 0;
    player.Play("Spin");
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(player.time(), 0);

    // Switching while the clip plays doesn't restart it. The time goes on from 0, now despite the
    // time scale of 0.
    player.SetUnscaledTime(true);
    Seconds(0.25f);
    EXPECT_NEAR(player.time(), 0.25f, 1e-4f);
}

TEST_F(ClipPlayerTest, ListsItsClipsAndRefusesUnknownOnes) {
    player.AddClip({"FadeOut", 0.5f, false, {}});
    // The replacement keeps the old place in the list, so Spin stays ahead of FadeOut, which was
    // added earlier than the new Spin.
    player.AddClip({"Spin", 2, true, {}});  // replaces the first Spin
    std::vector<std::pair<std::string, float>> listed;
    for (const Clip& c : player.clips())
        listed.emplace_back(c.name, c.length);
    EXPECT_THAT(listed, ElementsAre(std::pair<std::string, float>{"FadeIn", 1},
                                    std::pair<std::string, float>{"Spin", 2},
                                    std::pair<std::string, float>{"FadeOut", 0.5f}));
    EXPECT_FALSE(player.Play("Bounce"));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.currentClip(), nullptr);
}

}  // namespace
