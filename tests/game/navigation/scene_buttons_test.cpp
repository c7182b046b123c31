// The load and reload buttons: what a click posts and which scene it leads to.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/framework/delegate.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "tests/game/navigation/navigation_test.h"

namespace game::fixtures {
namespace {

// Counts the room-save posts while it lives.
class SavePosts {
public:
    // Clears the shared count before subscribing, so posts from an earlier test do not carry over.
    SavePosts() {
        s_count = 0;
        StaticBus<EventSaveDataRoom>::Subscribe(Handler());
    }
    SavePosts(const SavePosts&) = delete;  // one subscription each
    SavePosts& operator=(const SavePosts&) = delete;
    ~SavePosts() { StaticBus<EventSaveDataRoom>::Unsubscribe(Handler()); }

    [[nodiscard]] static int count() { return s_count; }

private:
    // Builds an equal delegate on each call, which lets the destructor unsubscribe what the
    // constructor subscribed without storing it.
    static Delegate<const EventSaveDataRoom&> Handler() {
        return Delegate<const EventSaveDataRoom&>::Of<&SavePosts::Record>();
    }
    static void Record(const EventSaveDataRoom&) { ++s_count; }
    static inline int s_count = 0;
};

class SceneButtonsTest : public NavigationTest {
protected:
    // Calls the click handler directly, with no pointer input or hit test, so a click still
    // arrives while the cover is up. The path must name an existing button, as the lookups are not
    // checked.
    void Click(const std::string& button) {
        world.FindNode("Canvas/" + button)->GetComponent<engine::Button>()->OnPointerClick({});
    }
};

TEST_F(SceneButtonsTest, LoadButtonSavesTheRoomBeforeLeavingAndADoubleTapLoadsOnce) {
    SavePosts saves;
    Click("Load");
    EXPECT_EQ(saves.count(), 1) << "posted at the click, while the room is still there";
    // Three frames are 0.05 s, well inside the 0.2 s fade-in, so Splash and its button are still
    // there for the second click.
    Frames(3);
    Click("Load");
    Settle();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"Meadow"});
    ExpectIdle();
}

TEST_F(SceneButtonsTest, ReloadButtonLoadsTheSceneAgainWithoutSaving) {
    SavePosts saves;
    // The reloaded scene has the same name, so the handle is what tells the new copy from the old.
    const uint32_t before = world.activeScene()->handle();
    Click("Reload");
    Settle();
    EXPECT_EQ(saves.count(), 0);
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"Splash"});
    EXPECT_NE(world.activeScene()->handle(), before) << "a fresh copy of the scene";
    ExpectIdle();
}

}  // namespace
}  // namespace game::fixtures
