// The framework's plain single instance: made on first access, one object, whole to the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "game/framework/singleton.h"

namespace game {
namespace {

struct Counted : Singleton<Counted> {
    static inline int s_made = 0;
    Counted() { ++s_made; }
    int value = 0;
};

TEST(SingletonTest, MadeOnFirstAccessAndTheSameFromThenOn) {
    EXPECT_EQ(Counted::s_made, 0);

    Counted& first = Counted::Instance();
    first.value = 7;

    EXPECT_EQ(&Counted::Instance(), &first);
    EXPECT_EQ(Counted::Instance().value, 7);
    EXPECT_EQ(Counted::s_made, 1);
}

struct Lasting : Singleton<Lasting> {
    bool whole = true;
    ~Lasting() { whole = false; }
};

TEST(SingletonDeathTest, StillWholeForCodeThatRunsWhileTheProcessExits) {
    EXPECT_EXIT(
        {
            // Registered before the instance is made, so it runs after anything made later ends.
            std::atexit([] { std::fputs(Lasting::Instance().whole ? "whole" : "ended", stderr); });
            (void)Lasting::Instance();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^whole$");
}

}  // namespace
}  // namespace game
