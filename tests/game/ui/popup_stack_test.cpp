// The popup stack: only the top popup reacts (back key, taps), transitions play on real time
// forward and then backwards, and a popup leaves the stack from wherever it stands in it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/game/ui/ui_game_test.h"

namespace game::ui_test {
namespace {

using PopupRef = engine::Ref<UIPopupBehaviour>;

class PopupStackTest : public UiGameTest {
protected:
    engine::Vec2 OkButton() const { return ScreenAtCenter({0, -80}); }
    // Outside every popup: only a dimming background takes a tap there.
    engine::Vec2 Backdrop() const { return ScreenAtCenter({-550, -300}); }
    [[nodiscard]] engine::Node* Background() const { return canvas->node().Find("BG"); }
};

TEST_F(PopupStackTest, OnlyTheTopPopupReactsUntilTheBackKeyClosesIt) {
    const PopupRef below = &Open("panel");
    Seconds(0.3f);
    int okClicks = 0;
    below->node().Find("Ok")->GetComponent<engine::Button>()->onClick.Add([&] { ++okClicks; });
    const PopupRef above = &Open("corner");
    Seconds(0.3f);
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 2);
    EXPECT_EQ(UIPopupBehaviour::top(), above.get());
    EXPECT_TRUE(above->isReacting());
    EXPECT_FALSE(below->isReacting());

    // The covered popup's button and its background show around the top popup, but take no tap.
    Tap(OkButton());
    Tap(Backdrop());
    Seconds(0.5f);
    EXPECT_EQ(okClicks, 0);
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 2);

    PressBack();
    EXPECT_EQ(Played(), (std::vector<std::string>{"click"}));
    Seconds(0.5f);
    EXPECT_FALSE(above);
    ASSERT_TRUE(below);
    EXPECT_TRUE(below->isReacting());
    Tap(OkButton());
    EXPECT_EQ(okClicks, 1);

    Tap(Backdrop());
    EXPECT_EQ(Played(), (std::vector<std::string>{"click"}));
    Seconds(0.3f);
    EXPECT_FALSE(below);
    EXPECT_EQ(Background(), nullptr);
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 0);
}

TEST_F(PopupStackTest, TransitionsPlayForwardThenBackwardsOnRealTime) {
    world.time().timeScale = 0;  // the game paused: popups still move
    const PopupRef popup = &Open("panel");
    int shown = 0;
    popup->onShow.Add([&] { ++shown; });
    const engine::Ref<engine::Image> dimmer = Background()->GetComponent<engine::Image>();
    const auto scale = [&] { return popup->transform().localScale().x; };
    const auto alpha = [&] { return popup->canvasGroup()->alpha(); };

    Seconds(0.1f);
    EXPECT_GT(scale(), 0.4f);
    EXPECT_LT(scale(), 0.9f);
    EXPECT_GT(alpha(), 0.2f);
    EXPECT_LT(alpha(), 1);
    EXPECT_NEAR(dimmer->alpha(), 0.6f, 1e-4f);  // the background takes half the time
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(popup->isTransitioning());

    Seconds(0.15f);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_EQ(shown, 1);

    popup->Close();
    EXPECT_FALSE(popup->isReacting());
    Seconds(0.1f);
    EXPECT_GT(scale(), 0.4f);
    EXPECT_LT(scale(), 0.9f);
    EXPECT_LT(dimmer->alpha(), 0.6f);
    Seconds(0.15f);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(dimmer);
}

TEST_F(PopupStackTest, TheBackKeyDuringTransitionsClosesAtMostOnePopup) {
    // Opened in one frame: the lower one is still opening when the upper one covers it.
    const PopupRef below = &Open("panel");
    const PopupRef above = &Open("corner");
    PressBack();
    PressBack();
    Seconds(0.3f);
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 2);
    // Its finished opening must not wake the covered popup: its button stays dead.
    EXPECT_FALSE(below->canvasGroup()->interactable());
    int okClicks = 0;
    below->node().Find("Ok")->GetComponent<engine::Button>()->onClick.Add([&] { ++okClicks; });
    Tap(OkButton());
    EXPECT_EQ(okClicks, 0);
    EXPECT_TRUE(above->isReacting());

    PressBack();  // the top one starts closing (0.4 s)
    PressBack();  // while it closes nothing reacts
    Seconds(0.5f);
    EXPECT_FALSE(above);
    ASSERT_TRUE(below);
    EXPECT_TRUE(below->isReacting());
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 1);
}

TEST_F(PopupStackTest, ADestroyedPopupLeavesTheStackFromWhereItStands) {
    const PopupRef bottom = &Open("panel");
    const PopupRef middle = &Open("plain");
    const PopupRef top = &Open("corner");
    Seconds(0.3f);

    middle->node().Destroy();
    Frames(1);
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 2);
    EXPECT_EQ(UIPopupBehaviour::top(), top.get());
    EXPECT_TRUE(top->isReacting());
    EXPECT_FALSE(bottom->isReacting());

    top->node().Destroy();
    Frames(1);
    EXPECT_EQ(UIPopupBehaviour::top(), bottom.get());
    EXPECT_TRUE(bottom->isReacting());
}

TEST_F(PopupStackTest, OpeningWhileAnotherClosesKeepsOneStack) {
    const PopupRef bottom = &Open("panel");
    const PopupRef closing = &Open("corner");
    Seconds(0.3f);
    closing->Close();
    Seconds(0.1f);

    // One that opens and closes at once, while the other is still closing: nothing wakes.
    UIPopupBehaviour& instant = Open("instant");
    instant.Close();
    Frames(1);
    EXPECT_EQ(UIPopupBehaviour::top(), closing.get());
    EXPECT_FALSE(closing->isReacting());
    EXPECT_FALSE(bottom->isReacting());

    const PopupRef opened = &Open("plain");
    Seconds(0.5f);
    EXPECT_FALSE(closing);
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 2);
    EXPECT_EQ(UIPopupBehaviour::top(), opened.get());
    EXPECT_TRUE(opened->isReacting());
    EXPECT_FALSE(bottom->isReacting());

    opened->Close();
    Seconds(0.5f);
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 1);
    EXPECT_TRUE(bottom->isReacting());
}

TEST_F(PopupStackTest, APopupThatMayNotCloseOnlyGoesWhenForced) {
    const PopupRef popup = &Open("locked");
    Seconds(0.3f);
    PressBack();
    popup->Close();
    Tap(Backdrop());
    Seconds(0.3f);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isReacting());

    popup->ForceClose();
    Seconds(0.3f);
    EXPECT_FALSE(popup);
}

TEST_F(PopupStackTest, ZeroDurationsOpenWithinTheCreationAndCloseWithinTheFrame) {
    const PopupRef popup = &Open("instant");
    EXPECT_FALSE(popup->isTransitioning());
    EXPECT_TRUE(popup->isReacting());

    std::vector<std::string> events;
    popup->onClose.Add([&] { events.push_back("close"); });
    popup->onClosed.Add([&] { events.push_back("closed"); });
    popup->Close();
    EXPECT_EQ(events, (std::vector<std::string>{"close"}));
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"close", "closed"}));
    EXPECT_FALSE(popup);
}

TEST_F(PopupStackTest, APopupWithoutTransitionsClosesInItsCloseDuration) {
    const PopupRef popup = &Open("plain");  // 0.2 s in, 0.4 s out
    Seconds(0.25f);
    EXPECT_FALSE(popup->isTransitioning());
    popup->Close();
    Seconds(0.35f);
    EXPECT_TRUE(popup);
    Seconds(0.1f);
    EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace game::ui_test
