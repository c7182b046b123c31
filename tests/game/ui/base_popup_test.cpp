// The common layer's popup: the data it is shown with, its body growing in and shrinking out on
// real time, the configurations without animation, and closing and showing in the middle of them.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "game/ui/base_popup.h"
#include "tests/game/ui/ui_game_test.h"
#include "tests/support/log_capture.h"

namespace game::ui_test {
namespace {

using VantleCommon::BasePopup;
using VantleCommon::TemplateAttribute;

// Made from resources/Popups/Greeting.json: a 400x300 body on a 300x200 root.
class GreetingPopup : public BasePopup<GreetingPopup> {
public:
    static constexpr TemplateAttribute kTemplateAttribute{"Popups/Greeting"};
    // A count and not a flag, so a second report for the same show is noticed.
    int showCompletes = 0;
    bool closeOnBegin = false;

protected:
    // Lets a test close the popup from inside its own Show, before the growth has got anywhere.
    void PopupShowBegin() override {
        if (closeOnBegin) Close();
    }
    void PopupShowComplete() override { ++showCompletes; }
};

REGISTER_COMPONENT(GreetingPopup, &GreetingPopup::ReadFields);

using PopupRef = engine::Ref<GreetingPopup>;

class BasePopupTest : public UiGameTest {
protected:
    BasePopupTest() { world.time().timeScale = 0; }  // the game paused: popups still move

    // INSTANCE() makes a popup when there is none. The tests with loops rely on this: each turn
    // closes its popup and gets a new one here.
    GreetingPopup& Popup() {
        GreetingPopup* popup = GreetingPopup::INSTANCE();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    static float BodyScale(const GreetingPopup& popup) {
        return popup.body->transform().localScale().x;
    }
};

TEST_F(BasePopupTest, GetDataAnswersTheShownValueTheDefaultOrNone) {
    GreetingPopup& popup = Popup();
    int toy = 0;
    popup.Show({{"stars", 3}, {"name", "Ann"}, {"toy", &toy}, {"nothing", std::any{}}});

    EXPECT_EQ(popup.GetData("stars", 0), 3);
    EXPECT_EQ(popup.GetData<std::string>("name", ""), "Ann") << "a literal reads as a string";
    EXPECT_EQ(popup.GetData<int*>("toy", nullptr), &toy);
    EXPECT_EQ(popup.GetData("missing", 7), 7);
    // A key that was passed with an empty value is not a missing key, so the answer is a null
    // pointer and not the default.
    EXPECT_EQ(popup.GetData<int*>("nothing", &toy), nullptr) << "an empty value is none";

    // Capturing starts after the reads above, so the single error belongs to the read with the
    // wrong type.
    testing_support::LogCapture log;
    EXPECT_EQ(popup.GetData("stars", 1.5f), 1.5f) << "another type answers the default";
    EXPECT_EQ(log.At(engine::LogLevel::Error).size(), 1u);

    popup.Show({{"name", std::string("Bo")}});
    EXPECT_EQ(popup.GetData<std::string>("name", ""), "Bo");
    EXPECT_EQ(popup.GetData("stars", 0), 0) << "the last show's data only";
}

TEST_F(BasePopupTest, TheBodyGrowsInOnRealTimeOverTheWholeParent) {
    GreetingPopup& popup = Popup();
    popup.Show();
    EXPECT_EQ(popup.GetComponent<engine::RectTransform>()->size(), canvas->size());
    EXPECT_EQ(BodyScale(popup), 0);

    // The growth takes less than or about 0.3 seconds. Halfway the body must be visibly between
    // its two sizes, and the completion must not have been reported.
    Seconds(0.15f);
    EXPECT_GT(BodyScale(popup), 0.2f);
    EXPECT_LT(BodyScale(popup), 1);
    EXPECT_EQ(popup.showCompletes, 0);

    Seconds(0.15f);
    EXPECT_EQ(BodyScale(popup), 1);
    EXPECT_EQ(popup.showCompletes, 1);
    Seconds(0.5f);
    EXPECT_EQ(popup.showCompletes, 1);
}

TEST_F(BasePopupTest, CloseShrinksTheBodyThenDestroysThePopup) {
    // A Ref turns false once the popup is destroyed, so it can still be asked after the close,
    // when a plain pointer could not.
    const PopupRef popup = &Popup();
    popup->Show();
    Seconds(0.3f);

    popup->Close();
    Seconds(0.1f);
    ASSERT_TRUE(popup);
    EXPECT_GT(BodyScale(*popup), 0);
    EXPECT_LT(BodyScale(*popup), 0.8f);

    Seconds(0.1f);
    Frames(1);  // destroyed at the end of the frame it finished in
    EXPECT_FALSE(popup);
    EXPECT_FALSE(GreetingPopup::HasInstance());
}

struct StillCase {
    const char* name;
    std::function<void(GreetingPopup&)> configure;
};

TEST_F(BasePopupTest, WithoutAnimationItShowsAndIsDestroyedAtOnce) {
    const StillCase cases[] = {
        {"animations off",
         [](GreetingPopup& p) {
             p.advancedConfig.animScaleWhenShow = false;
             p.advancedConfig.animScaleWhenClose = false;
         }},
        {"no body", [](GreetingPopup& p) { p.body = nullptr; }},
    };
    for (const StillCase& still : cases) {
        SCOPED_TRACE(still.name);
        const PopupRef popup = &Popup();
        // Set before Show, which decides from these values whether there is anything to animate.
        still.configure(*popup);
        popup->Show();
        EXPECT_EQ(popup->showCompletes, 1);
        if (popup->body) {
            EXPECT_EQ(BodyScale(*popup), 1);
        }

        popup->Close();
        // The popup stops being the instance as soon as it closes, but its node lives until the
        // end of the frame. That is why the reference is checked only after one more frame.
        EXPECT_FALSE(GreetingPopup::HasInstance());
        Frames(1);
        EXPECT_FALSE(popup);
    }
}

TEST_F(BasePopupTest, ClosedWhileGrowingItShrinksFromWhereItIsAndNeverReportsShown) {
    const PopupRef popup = &Popup();
    popup->Show();
    Seconds(0.15f);
    const float grown = BodyScale(*popup);

    popup->Close();
    Frames(1);
    EXPECT_LT(BodyScale(*popup), grown);
    popup->Close();  // closing already: ignored
    // Growth began 0.15 seconds before the close, so this passes the 0.3 second mark. A growth
    // still running underneath would report the popup as shown here.
    Seconds(0.15f);  // past where the growth would have ended
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->showCompletes, 0);
    Seconds(0.1f);
    EXPECT_FALSE(popup);
}

TEST_F(BasePopupTest, ClosedAsItBeginsTheShowStops) {
    const PopupRef popup = &Popup();
    popup->closeOnBegin = true;
    popup->Show();
    Seconds(0.05f);
    // One reading could not tell the directions apart, as a growing body is small at first too.
    // Two readings show which way it moves.
    const float early = BodyScale(*popup);
    Seconds(0.05f);
    EXPECT_LT(BodyScale(*popup), early) << "shrinking, not growing";
    Seconds(0.2f);
    EXPECT_FALSE(popup);
}

TEST_F(BasePopupTest, ShownAgainWhileShrinkingItStaysAtFullSize) {
    for (const bool growAgain : {true, false}) {
        SCOPED_TRACE(growAgain ? "growing again" : "shown at once");
        const PopupRef popup = &Popup();
        popup->Show();
        Seconds(0.3f);
        popup->Close();
        Seconds(0.1f);

        popup->advancedConfig.animScaleWhenShow = growAgain;
        popup->Show({{"again", true}});
        // Much longer than the shrinking had left, so a close that was not cancelled would have
        // destroyed the popup by now.
        Seconds(0.5f);
        ASSERT_TRUE(popup);
        EXPECT_EQ(BodyScale(*popup), 1);
        // One report for the first show and one for the second, whether the second grew or
        // appeared at once.
        EXPECT_EQ(popup->showCompletes, 2);
        EXPECT_TRUE(popup->GetData("again", false));

        // Showing again must also clear the closing state, or this call would be ignored as a
        // repeated close.
        popup->Close();
        Seconds(0.3f);
        EXPECT_FALSE(popup) << "it closes again";
    }
}

}  // namespace
}  // namespace game::ui_test
