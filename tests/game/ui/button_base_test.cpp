// The button base: which clicks reach it, the sound each plays, and the press scaler beside it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/ui/ui_graphic_scale.h"
#include "tests/game/ui/ui_game_test.h"

namespace game::ui_test {
namespace {

// Taps a set of buttons and holds a finger on a scaled one, checking the sounds, popups and local
// scale that follow. SetUp places the template afresh for each test, and the nodes are then
// reached by points counted from the screen's centre. The taps share one sound record and one
// popup stack, so each case empties the record through Played and closes its popup before the next
// tap.
class ButtonBaseTest : public UiGameTest {
protected:
    void SetUp() override { buttons = &Place("ui/buttons"); }

    engine::Node* buttons = nullptr;
};

TEST_F(ButtonBaseTest, ClicksThatReachTheButtonPlayItsSoundAndRunItsHandler) {
    struct Case {
        const char* button;
        engine::Vec2 at;
        std::vector<std::string> sounds;
        int popupsOpened;
    };
    const Case cases[] = {
        {"Open", {-300, 0}, {"click"}, 1},
        {"Holder (its button on a child)", {-100, 0}, {"click"}, 1},
        {"Tap (its own sound)", {100, 0}, {"tap"}, 1},
        {"Silent", {300, 0}, {}, 1},
        {"Switched Off (not interactable)", {-300, -200}, {}, 0},
        {"Greyed (in a canvas group that is not interactable)", {-100, -200}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Tap(ScreenAtCenter(c.at));
        EXPECT_EQ(Played(), c.sounds);
        EXPECT_EQ(UIPopupBehaviour::popupCount(), c.popupsOpened);
        // A popup left open would stay on the stack and add to the next case's count. top() is
        // null after the two buttons that do not react.
        if (UIPopupBehaviour* opened = UIPopupBehaviour::top()) opened->ForceClose();
        Frames(1);
    }
}

TEST_F(ButtonBaseTest, ThePressScalerShrinksWhileHeldOverTheButton) {
    engine::Node& pressable = *buttons->Find("Pressable");
    const engine::Vec2 on = ScreenAtCenter({300, -200});
    const engine::Vec2 off = ScreenAtCenter({500, -200});
    const auto scale = [&] { return pressable.transform().localScale().x; };

    Press(on);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(scale(), 0.9f);
    // The finger is still down: leaving the button restores the scale, and coming back shrinks it
    // again without a new press.
    MoveTo(off);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(scale(), 1);
    MoveTo(on);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(scale(), 0.9f);
    Release(on);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(scale(), 1);
    // The scaler takes no click from the button beside it.
    EXPECT_EQ(Played(), (std::vector<std::string>{"click"}));

    Press(on);
    Seconds(0.15f);
    input().PushPointerCancel(kFinger);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(scale(), 1);

    Press(on);
    Seconds(0.15f);
    // No frame runs before the next check, so disabling must restore the scale at once.
    pressable.GetComponent<UIGraphicScale>()->SetEnabled(false);
    EXPECT_FLOAT_EQ(scale(), 1);
    // This release arrives while the scaler is off; the hold it ends must not keep the next press
    // from shrinking the button.
    Release(on);
    pressable.GetComponent<UIGraphicScale>()->SetEnabled(true);
    Press(on);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(scale(), 0.9f);
}

}  // namespace
}  // namespace game::ui_test
