/*
 * Checks index wrapping and clamping, bounds tests, random picks, shuffles, in-place edits and
 * cloning on std::vector lists. Picks come back as pointers into the list, with null meaning there
 * was nothing to pick. Shuffle and GetRandom draw from engine::Random, a generator shared with
 * other code, so tests that depend on the draws seed it right before each run they compare. An
 * extra draw between the seed and the call would shift the results.
 */
#include "game/framework/list_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace {

using game::ListExtensions;
using testing::ElementsAre;

TEST(ListExtensions, LoopAndClampIndicesWrapAndStopAtTheEnds) {
    const std::vector<std::string> list = {"a", "b", "c"};
    struct Row {
        int index;
        int loopIndex;
        const char* loop;
        const char* clamp;
    };
    // With three elements, index -4 wraps to -4 + 6 = 2, which is "c", while clamping stops it at
    // 0, which is "a". Index 10 wraps to 1 and clamps to 2. The negative rows matter because C++
    // gives -4 % 3 as -1, so a bare remainder would not be a valid index.
    const Row rows[] = {
        {0, 0, "a", "a"},  {2, 2, "c", "c"},  {3, 0, "a", "c"},  {-1, 2, "c", "a"},
        {-3, 0, "a", "a"}, {-4, 2, "c", "a"}, {10, 1, "b", "c"}, {-5, 1, "b", "a"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(ListExtensions::GetLoopIndex(list, row.index), row.loopIndex);
        EXPECT_EQ(*ListExtensions::GetLoop(list, row.index), row.loop);
        EXPECT_EQ(*ListExtensions::GetClamp(list, row.index), row.clamp);
    }
}

TEST(ListExtensions, PickingFromAnEmptyListAnswersNone) {
    std::vector<int> empty;
    EXPECT_EQ(ListExtensions::GetRandom(empty), nullptr);
    EXPECT_EQ(ListExtensions::GetClamp(empty, 0), nullptr);
    EXPECT_EQ(ListExtensions::GetLoop(empty, -1), nullptr);
    // -1 can never be a real position, so callers can tell it from a wrapped index.
    EXPECT_EQ(ListExtensions::GetLoopIndex(empty, 4), -1);
    EXPECT_EQ(ListExtensions::First(empty), nullptr);
    EXPECT_EQ(ListExtensions::Last(empty), nullptr);
    // An empty list has no slot to wrap to, and a remainder by zero is undefined, so these calls
    // have to leave the list alone before doing index arithmetic.
    ListExtensions::SetLoop(empty, 2, 7);
    ListExtensions::Swap(empty, 0, 1);
    ListExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(ListExtensions, BoundsChecksCoverMissingListsAndBothEnds) {
    const std::vector<int> three = {1, 2, 3}, none;
    // The element type is spelled out because nullptr gives the compiler nothing to deduce it
    // from.
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty<int>(nullptr));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(&none));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&three));
    EXPECT_TRUE(ListExtensions::IsOutOfBounds<int>(nullptr, 0));
    EXPECT_TRUE(ListExtensions::IsOutOfBounds(&none, 0));
    EXPECT_TRUE(ListExtensions::IsOutOfBounds(&three, -1));
    // The size itself is the first index past the end; 2 is the last valid one.
    EXPECT_TRUE(ListExtensions::IsOutOfBounds(&three, 3));
    EXPECT_FALSE(ListExtensions::IsOutOfBounds(&three, 2));
}

TEST(ListExtensions, ShuffleRepeatsUnderTheSameSeedAndKeepsEveryElement) {
    std::vector<int> first(20);
    // Fills in 0 to 19, so sorting the shuffled list must give back exactly this order if nothing
    // was lost or doubled.
    std::iota(first.begin(), first.end(), 0);
    std::vector<int> second = first;
    engine::Random::Seed(42);
    ListExtensions::Shuffle(first);
    engine::Random::Seed(42);
    ListExtensions::Shuffle(second);
    EXPECT_EQ(first, second);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, std::vector<int>(
                          {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_NE(first, sorted);
}

TEST(ListExtensions, ShuffleSwapsFromTheBackWithTheSharedGenerator) {
    std::vector<int> list = {0, 1, 2, 3, 4};
    std::vector<int> expected = list;
    engine::Random::Seed(7);
    // Repeats the expected algorithm by hand: n runs from 5 down to 2, each time swapping slot n -
    // 1 with a drawn slot from 0 to n - 1, which makes four draws for five elements. This pins the
    // exact draw order, so a different but equally random shuffle would fail.
    for (int n = 5; n > 1; --n)
        std::swap(expected[engine::Random::Range(0, n)], expected[n - 1]);
    engine::Random::Seed(7);
    ListExtensions::Shuffle(list);
    EXPECT_EQ(list, expected);
}

TEST(ListExtensions, ShuffleLeavesASingleElementAndDrawsNothing) {
    std::vector<int> one = {9};
    engine::Random::Seed(3);
    ListExtensions::Shuffle(one);
    const float next = engine::Random::Value();
    engine::Random::Seed(3);
    EXPECT_THAT(one, ElementsAre(9));
    // Both values are the first after the same seed, which holds only if Shuffle took no draw in
    // between.
    EXPECT_EQ(engine::Random::Value(), next);
}

TEST(ListExtensions, GetRandomDrawsEveryIndexFromTheSharedGenerator) {
    std::vector<int> list = {10, 11, 12};
    engine::Random::Seed(11);
    std::vector<int> drawn;
    for (int i = 0; i < 60; ++i)
        drawn.push_back(*ListExtensions::GetRandom(list));
    engine::Random::Seed(11);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(drawn[i], *ListExtensions::GetRandom(list));
    // Sixty draws from three elements are enough to expect each one, and the fixed seed makes the
    // outcome repeatable.
    for (int v : list)
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), v), drawn.end());
}

TEST(ListExtensions, SetLoopWritesTheWrappedSlotAndSwapIgnoresBadIndices) {
    std::vector<int> list = {1, 2, 3};
    ListExtensions::SetLoop(list, -1, 30);
    ListExtensions::SetLoop(list, 4, 20);
    EXPECT_THAT(list, ElementsAre(1, 20, 30));
    ListExtensions::Swap(list, 0, 2);
    // Unlike SetLoop, Swap does not wrap: 3 and -1 are ignored, so only the first swap shows in
    // the result.
    ListExtensions::Swap(list, 0, 3);
    ListExtensions::Swap(list, -1, 1);
    EXPECT_THAT(list, ElementsAre(30, 20, 1));
}

TEST(ListExtensions, ResizeCutsOrPadsAndANegativeSizeEmpties) {
    std::vector<int> list = {1, 2, 3};
    ListExtensions::Resize(list, 5, 0);
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 0, 0));
    // The fill value 9 goes unused when the list shrinks.
    ListExtensions::Resize(list, 2, 9);
    EXPECT_THAT(list, ElementsAre(1, 2));
    // A negative size counts as 0; converted directly to an unsigned size it would become
    // enormous.
    ListExtensions::Resize(list, -1, 9);
    EXPECT_TRUE(list.empty());
}

// A value that shares its payload when copied, and makes its own with Clone.
struct Costume {
    std::shared_ptr<std::string> name;
    [[nodiscard]] Costume Clone() const { return {std::make_shared<std::string>(*name)}; }
};

TEST(ListExtensions, CloneLetsEachElementCopyItself) {
    const std::vector<Costume> list = {{std::make_shared<std::string>("hat")}};
    std::vector<Costume> copy = ListExtensions::Clone(list);
    *copy[0].name = "cap";
    // A plain copy would share the string through its shared_ptr, and "cap" would show up here
    // too.
    EXPECT_EQ(*list[0].name, "hat");
    // Ints have no Clone method, so they have to be copied by value.
    EXPECT_THAT(ListExtensions::Clone(std::vector<int>{4, 5}), ElementsAre(4, 5));
}

}  // namespace
