// Event components: registered under every declared name while they exist, not before they
// wake, once per name, and gone with the component.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/framework/event_component.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace game::fixtures {
namespace {

using VantleCommon::EventComponent;
using VantleCommon::EventDatas;
using VantleCommon::EventManager;

// Two methods stand under three names, with OnShow answering both "Board.Show" and "Board.Open".
// The recorded word tells which method ran, not which name was pushed.
class Board : public EventComponent {
public:
    // Static so that a test can still read what was heard after the component is destroyed. All
    // Boards share it, so a second live registration would show up as an extra entry.
    static inline std::vector<std::string> s_heard;
    void OnShow(const EventDatas&) { s_heard.push_back("show"); }
    void OnHide(const EventDatas&) { s_heard.push_back("hide"); }

protected:
    std::span<const EventMethod> eventMethods() const override {
        // The returned span points into this table, which must outlive the call; static storage
        // ensures that.
        static constexpr EventMethod s_methods[] = {
            EventMethod::Of<&Board::OnShow>({"Board.Show"}),
            EventMethod::Of<&Board::OnShow>({"Board.Open", true}),
            EventMethod::Of<&Board::OnHide>({"Board.Hide"}),
        };
        return s_methods;
    }
};

// Declares one name for two methods.
class Muddled : public EventComponent {
public:
    static inline std::vector<std::string> s_heard;
    void OnFirst(const EventDatas&) { s_heard.push_back("first"); }
    void OnSecond(const EventDatas&) { s_heard.push_back("second"); }

protected:
    std::span<const EventMethod> eventMethods() const override {
        // Table order matters: OnFirst is listed first and keeps the name, while the later entry
        // for OnSecond is dropped with an error.
        static constexpr EventMethod s_methods[] = {
            EventMethod::Of<&Muddled::OnFirst>({"Muddled.Go"}),
            EventMethod::Of<&Muddled::OnSecond>({"Muddled.Go"}),
        };
        return s_methods;
    }
};

class EventComponentTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        // Static lists persist from test to test within one process, and the exact comparisons
        // below need them empty.
        Board::s_heard.clear();
        Muddled::s_heard.clear();
    }
};

TEST_F(EventComponentTest, RegisteredUnderEveryDeclaredNameWhileItExists) {
    Board& board = world.CreateNode("Board").AddComponent<Board>();

    // Entries are counted per name, so two methods under three names give 3.
    EXPECT_EQ(board.eventDicInThis().size(), 3u);
    EventManager::PushEvent("Board.Show", {});
    EventManager::PushEvent("Board.Open", {});
    EventManager::PushEvent("Board.Hide", {});
    EXPECT_EQ(Board::s_heard, (std::vector<std::string>{"show", "show", "hide"}));

    board.node().Destroy();
    // The component's registrations go with it once the frame has run. The push after that adds
    // nothing and the list stays at three entries.
    Frames(1);
    EventManager::PushEvent("Board.Show", {});
    EXPECT_EQ(Board::s_heard.size(), 3u);
}

TEST_F(EventComponentTest, NotRegisteredBeforeItWakes) {
    engine::Node& node = world.CreateNode("Board");
    // Has to come before AddComponent: on an active node the component would wake and register at
    // once, and there would be no unregistered state to test.
    node.SetActive(false);
    Board& board = node.AddComponent<Board>();

    EventManager::PushEvent("Board.Show", {});
    EXPECT_TRUE(Board::s_heard.empty());
    EXPECT_TRUE(board.eventDicInThis().empty());

    // Activation wakes the component, which then registers. The earlier push is not replayed, so a
    // single "show" is heard.
    node.SetActive(true);
    EventManager::PushEvent("Board.Show", {});
    EXPECT_EQ(Board::s_heard, std::vector<std::string>{"show"});
}

TEST_F(EventComponentTest, ANameDeclaredTwiceIsRegisteredOnceAndLogged) {
    testing_support::LogCapture captured;
    Muddled& muddled = world.CreateNode("Muddled").AddComponent<Muddled>();

    EventManager::PushEvent("Muddled.Go", {});

    EXPECT_EQ(Muddled::s_heard, std::vector<std::string>{"first"});
    EXPECT_EQ(muddled.eventDicInThis().size(), 1u);
    ASSERT_EQ(captured.At(engine::LogLevel::Error).size(), 1u);
    // The logged error has to contain the clashing name, so that the faulty table can be found.
    EXPECT_NE(captured.At(engine::LogLevel::Error)[0].find("Muddled.Go"), std::string::npos);
}

// A record whose one attribute carries a name that Board listens to, so pushing it reaches OnHide.
struct BoardHidden : VantleCommon::BaseEvent {
    static constexpr VantleCommon::EventAttribute kEventAttributes[] = {{"Board.Hide"}};
    BoardHidden() : BaseEvent(kEventAttributes) {}
};

TEST_F(EventComponentTest, AComponentMadeAgainHearsEachPushOnce) {
    world.CreateNode("Board").AddComponent<Board>().node().Destroy();
    // Made before any frame has passed since Destroy, so the old component's removal comes after
    // the new one's registration. That late removal must take away only the old component's
    // entries.
    Board& again = world.CreateNode("Board").AddComponent<Board>();
    Frames(1);

    again.PushEvent(BoardHidden{});

    // A registration left over from the first Board would add a second "hide" to the shared list.
    EXPECT_EQ(Board::s_heard, std::vector<std::string>{"hide"});
}

}  // namespace
}  // namespace game::fixtures
