// GameVariables: launch values and the rating cool-down in game time.
#include "game/framework/game_variables.h"

#include <gtest/gtest.h>

#include "tests/game/framework/boot_fixture.h"

namespace game {
namespace {

// Runs each test against the instance that the BootNext scene brings, one frame after loading. The
// fatal assertions in SetUp keep a test body from running with a null vars.
class GameVariablesTest : public fixtures::BootSceneTest {
protected:
    void SetUp() override {
        BootSceneTest::SetUp();
        ASSERT_TRUE(Load("BootNext"));
        Frames();
        vars = GameVariables::instance();
        ASSERT_NE(vars, nullptr);
    }

    GameVariables* vars = nullptr;
};

TEST_F(GameVariablesTest, StartsEachLaunchWithNothingRemembered) {
    EXPECT_EQ(vars->LastSceneIndex, -1);
    EXPECT_EQ(vars->CharacterIndex, -1);
    EXPECT_EQ(vars->LastSceneIndexRate, -1);
    EXPECT_FALSE(vars->isCantShowRate);
    // Looks the object up by its id, so the check is that the id leads to no live object.
    EXPECT_EQ(engine::Object::Resolve(vars->CharacterAnimation.id()), nullptr);
    EXPECT_FALSE(vars->rateTask());
    vars->RemoveCharacter();  // nothing held: nothing to clear
    EXPECT_EQ(engine::Object::Resolve(vars->CharacterAnimation.id()), nullptr);
}

TEST_F(GameVariablesTest, TheCoolDownBlocksTheRatingForItsTimeThenEnds) {
    vars->StartShowRate();
    EXPECT_TRUE(vars->isCantShowRate);
    // Stops 5 s short of the end; the 10 s that follow land 5 s past it. The margins keep
    // frame-step rounding from deciding the result.
    Seconds(GameVariables::kRateCooldownSeconds - 5);
    EXPECT_TRUE(vars->isCantShowRate);
    Seconds(10);
    EXPECT_FALSE(vars->isCantShowRate);
    EXPECT_FALSE(world.tasks().IsRunning(vars->rateTask()));
}

TEST_F(GameVariablesTest, StartingAgainRestartsTheCoolDownFromTheSecondCall) {
    vars->StartShowRate();
    // Kept before the second call, because rateTask() names the new task afterwards.
    const engine::TaskHandle first = vars->rateTask();
    Seconds(100);
    vars->StartShowRate();
    EXPECT_FALSE(world.tasks().IsRunning(first));
    EXPECT_TRUE(world.tasks().IsRunning(vars->rateTask()));

    // Adding the 100 s already passed, this is 95 s beyond the first timer's end but 5 s before
    // the second's.
    Seconds(GameVariables::kRateCooldownSeconds - 5);  // well past 120 s after the first call
    EXPECT_TRUE(vars->isCantShowRate);
    Seconds(10);
    EXPECT_FALSE(vars->isCantShowRate);
}

TEST_F(GameVariablesTest, TheCoolDownCountsGameTimeSoAPauseStretchesIt) {
    vars->StartShowRate();
    world.time().timeScale = 0;
    // Frames go by for longer than the whole cool-down, but at scale 0 none of that counts.
    Seconds(GameVariables::kRateCooldownSeconds + 10);
    EXPECT_TRUE(vars->isCantShowRate);
    world.time().timeScale = 1;
    // A full cool-down is needed again, since the pause used up none of it; the extra second
    // covers rounding.
    Seconds(GameVariables::kRateCooldownSeconds + 1);
    EXPECT_FALSE(vars->isCantShowRate);
}

}  // namespace
}  // namespace game
