// The confirmation popup: its labels, the answer its callback hears for each way of closing, and
// the game's own confirmation template.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/ui/text.h"
#include "game/ui/ui_popup_confirm.h"
#include "tests/game/ui/ui_game_test.h"

namespace game::ui_test {
namespace {

// Opens a confirmation, closes it in different ways and compares what its callback reported with
// the expected answer. OpenConfirm empties the stored answer before each popup, so an empty
// optional means that nobody has answered yet. Taps on a popup count only once its opening is
// over, and the answer is read after the closing has had time to end, hence the waits around them.
class PopupConfirmTest : public UiGameTest {
protected:
    UIPopupConfirm& OpenConfirm() {
        answer.reset();
        UIPopupConfirm* popup =
            UIPopupHelper::CreateConfirm(engine::Template::Load("popups/confirm"), "Go home?",
                                         "The room keeps your toys.", [this](bool yes) {
                                             // Tests whether an answer is present, not what it
                                             // was: a stored false counts as true here, so a
                                             // second call is caught after a no as well.
                                             EXPECT_FALSE(answer) << "answered twice";
                                             answer = yes;
                                         });
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    std::optional<bool> answer;
};

TEST_F(PopupConfirmTest, ShowsItsLabels) {
    UIPopupConfirm& popup = OpenConfirm();
    EXPECT_EQ(popup.node().Find("Header")->GetComponent<engine::Text>()->text(), "Go home?");
    EXPECT_EQ(popup.node().Find("Content")->GetComponent<engine::Text>()->text(),
              "The room keeps your toys.");
}

TEST_F(PopupConfirmTest, AnswersYesOnlyAfterYes) {
    struct Case {
        const char* closedBy;
        bool expected;
    };
    const Case cases[] = {{"yes", true}, {"no", false}, {"back", false}, {"background", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closedBy);
        OpenConfirm();
        Seconds(0.3f);
        const std::string by = c.closedBy;
        if (by == "yes") Tap(ScreenAtCenter({-100, -80}));
        if (by == "no") Tap(ScreenAtCenter({100, -80}));
        if (by == "back") PressBack();
        if (by == "background") Tap(ScreenAtCenter({-550, -300}));
        // Every way of closing plays one click, the back key and the background included. Reading
        // the record also clears it for the next case.
        EXPECT_EQ(Played(), (std::vector<std::string>{"click"}));
        Seconds(0.3f);
        EXPECT_EQ(UIPopupBehaviour::popupCount(), 0);
        // An empty optional equals neither true nor false, so a callback that never ran fails the
        // false cases too.
        EXPECT_EQ(answer, c.expected);
    }
}

TEST_F(PopupConfirmTest, YesDuringTheOpeningAnswersNothing) {
    OpenConfirm();
    Tap(ScreenAtCenter({-100, -80}));  // dropped: still opening
    Seconds(0.3f);
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 1);
    // Closing now gives the popup's first answer. Had the early tap answered yes, this one would
    // trip the check against answering twice.
    PressBack();
    Seconds(0.3f);
    EXPECT_EQ(answer, false);
}

TEST_F(PopupConfirmTest, TheGamesConfirmationOpensAndAnswers) {
    // Must come before the template is loaded: the same name now resolves in the game's content
    // folder, not in the test data. The fixture's destructor puts the earlier root back.
    engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path() / "../../../content");
    std::optional<bool> said;
    UIPopupConfirm* popup = UIPopupHelper::CreateConfirm(
        engine::Template::Load("popups/confirm"), "Go home?", "", [&](bool yes) { said = yes; });
    ASSERT_NE(popup, nullptr);
    Seconds(0.4f);
    Tap(ScreenAtCenter({-110, -90}));
    Seconds(0.3f);
    EXPECT_EQ(said, true);
}

}  // namespace
}  // namespace game::ui_test
