// The costume background follows costume choice starting and ending, also when choice starts on
// the scene's first frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "game/framework/background_manager.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "tests/game/framework/singleton_fixture.h"

namespace game::fixtures {

// Asks for costume choice on its first frame, as the dress-up screen does for a pending request.
class CostumeChoiceRequest : public engine::Component {
protected:
    void Start() override { StaticBus<EventCostumeChoiceStart>::Post({0}); }
};

REGISTER_COMPONENT(CostumeChoiceRequest);

namespace {

class BackgroundManagerTest : public SingletonSceneTest {
protected:
    // Which of selection background, costume background, carpet are active.
    std::string Shown() {
        std::string shown;
        for (const char* name : {"BgSelection", "BgCostume", "Carpet"})
            if (world.FindNode(name)) shown += std::string(shown.empty() ? "" : " ") + name;
        return shown;
    }
};

TEST_F(BackgroundManagerTest, SelectionFirstThenCostumeWhileOneIsDressed) {
    ASSERT_TRUE(Load("Dressing"));
    Frames(1);
    EXPECT_EQ(Shown(), "BgSelection");

    StaticBus<EventCostumeChoiceStart>::Post({1});
    EXPECT_EQ(Shown(), "BgCostume Carpet");

    StaticBus<EventCostumeChoiceEnd>::Post();
    EXPECT_EQ(Shown(), "BgSelection");
}

TEST_F(BackgroundManagerTest, AChoiceStartedOnTheFirstFrameKeepsTheCostumeBackground) {
    ASSERT_TRUE(Load("DressingRequested"));
    Frames(1);

    EXPECT_EQ(Shown(), "BgCostume Carpet");
}

}  // namespace
}  // namespace game::fixtures
