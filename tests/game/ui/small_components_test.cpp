// The small components' main paths: countdown text, self-destruct, sprite frames, spinner,
// fading group and pop-in.

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ui/auto_destruct_object.h"
#include "game/ui/text_count_down.h"
#include "game/ui/ui_group.h"
#include "tests/game/ui/ui_game_test.h"

namespace game::ui_test {
namespace {

using SmallComponentsTest = UiGameTest;

// The label drops the fraction of the time left: after 0.5 s, 9.5 s remain and it reads 9; after
// 9.5 s it reads 0 with half a second still to run. The finish follows the time itself, not the
// label, so it comes only in the next 0.6 s.
TEST_F(SmallComponentsTest, ACountdownShowsWholeSecondsAndFinishesOnce) {
    engine::Node& node = Place("ui/countdown");
    auto& countDown = *node.GetComponent<VantleCommon::TextCountDown>();
    const auto shown = [&](const char* label) {
        return node.Find(label)->GetComponent<engine::Text>()->text();
    };
    int finished = 0;
    countDown.StartCountDown(10, 0, [&] { ++finished; });
    EXPECT_EQ(shown("Label"), "10");
    Seconds(0.5f);
    EXPECT_EQ(shown("Label"), "9");
    EXPECT_EQ(shown("Rich"), "9");
    Seconds(9);
    EXPECT_EQ(shown("Label"), "0");
    EXPECT_EQ(finished, 0);
    Seconds(0.6f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(countDown.running());
    Seconds(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shown("Label"), "0");

    // Started again from its own finish, the new countdown runs.
    countDown.StartCountDown(1, 0, [&] {
        // The count stands at 1, so this finish makes it 2 and starts a 3 s countdown from inside
        // the callback. The finishing one must not clear the running state afterwards. At 1.1 s
        // about 2.9 s remain, shown as 2.
        if (++finished == 2) countDown.StartCountDown(3, 0, [] {});
    });
    Seconds(1.1f);
    EXPECT_TRUE(countDown.running());
    EXPECT_EQ(shown("Label"), "2");
}

TEST_F(SmallComponentsTest, ASelfDestructWaitsItsWholeDelayEachTimeItIsShown) {
    world.time().timeScale = 0;  // real time
    engine::Node& vanish = Place("fx/vanish");
    int destructs = 0;
    vanish.GetComponent<AutoDestructObject>()->eventDestruct.Add([&] { ++destructs; });
    Seconds(0.6f);
    // Hiding and showing starts the delay over. At the next check 1.2 s have passed since the
    // first showing but only 0.6 s since this one, so the node must still be there.
    vanish.SetActive(false);
    vanish.SetActive(true);
    Seconds(0.6f);
    EXPECT_TRUE(vanish.activeSelf()) << "a new showing waits the whole delay";
    Seconds(0.5f);
    EXPECT_FALSE(vanish.activeSelf());
    EXPECT_EQ(destructs, 1);
    // The node was only deactivated, so it can be shown again, and it waits and raises its event a
    // second time.
    vanish.SetActive(true);
    Seconds(1.1f);
    EXPECT_FALSE(vanish.activeSelf());
    EXPECT_EQ(destructs, 2);

    // This one destroys its node instead of hiding it, which the reference shows by turning false.
    const engine::Ref<engine::Node> gone = &Place("fx/gone");
    Seconds(0.6f);
    EXPECT_FALSE(gone);
}

TEST_F(SmallComponentsTest, SpriteFramesLoopAndStartOverWhenShown) {
    engine::Node& frames = Place("fx/frames");
    const auto sprite = [&] { return frames.GetComponent<engine::SpriteRenderer>()->spriteName(); };
    EXPECT_EQ(sprite(), "fx/a");
    Seconds(0.15f);
    EXPECT_EQ(sprite(), "fx/b");
    Seconds(0.1f);
    EXPECT_EQ(sprite(), "fx/c");
    Seconds(0.1f);
    EXPECT_EQ(sprite(), "fx/a");
    frames.SetActive(false);
    Seconds(0.1f);
    // Showing goes back to the first sprite with its full time ahead, so 0.15 s later it is at b,
    // as in the first run.
    frames.SetActive(true);
    EXPECT_EQ(sprite(), "fx/a");
    Seconds(0.15f);
    EXPECT_EQ(sprite(), "fx/b");
}

TEST_F(SmallComponentsTest, ASpinnerTurnsAHundredDegreesASecondOfGameTime) {
    engine::Node& spinner = Place("fx/spinner");
    Seconds(1);
    EXPECT_NEAR(spinner.transform().localEulerAngles().y, 100, 0.5f);
    world.time().timeScale = 0;
    // A second of real time passes here with game time stopped, so the angle stays where the first
    // second left it.
    Seconds(1);
    EXPECT_NEAR(spinner.transform().localEulerAngles().y, 100, 0.5f);
}

TEST_F(SmallComponentsTest, AGroupFadesInFromWhereItIsAndOutBeforeHiding) {
    engine::Node& node = Place("ui/group");
    auto& group = *node.GetComponent<UIGroup>();
    auto& canvasGroup = *node.GetComponent<engine::CanvasGroup>();
    int shows = 0;
    int hides = 0;
    group.eventShow.Add([&] { ++shows; });
    group.eventHide.Add([&] { ++hides; });

    group.Show();  // at alpha 0.5: half of the 0.3 s fade
    Seconds(0.1f);
    EXPECT_LT(canvasGroup.alpha(), 1);
    // Completes the 0.15 s that the remaining half of the alpha needs; a fade begun again from 0
    // would be only half done here.
    Seconds(0.05f);
    EXPECT_FLOAT_EQ(canvasGroup.alpha(), 1);

    group.Hide(false);
    // Input is cut off at once, before a frame runs, while the node stays active until the fade
    // out has been seen.
    EXPECT_FALSE(canvasGroup.interactable());
    Seconds(0.1f);
    EXPECT_TRUE(node.activeSelf());
    Seconds(0.15f);
    EXPECT_FALSE(node.activeSelf());

    group.Hide(false);  // hidden already: nothing, no event
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 1);
}

// The scale is 0 before the first frame, so the button never shows at full size ahead of its
// growth. Hiding sets it back to 0 at once.
TEST_F(SmallComponentsTest, APopInButtonGrowsWhenShownAndVanishesWhenHidden) {
    engine::Node& button = Place("ui/pop_in");
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 0);
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);
    button.SetActive(false);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 0);
}

}  // namespace
}  // namespace game::ui_test
