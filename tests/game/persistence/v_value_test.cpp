// Observable values: which sets count as changes, and what handlers see, also when they set the
// value again.
#include "game/persistence/v_value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/persistence/room_records.h"

namespace {

using engine::Vec3;
using game::BoardData;
using game::VValue;
using testing::ElementsAre;

// Records every value it is called with.
template <class T>
struct Listener {
    // Copies are kept, so a later set cannot alter what was heard earlier.
    std::vector<T> heard;
    void OnChanged(const T& value) { heard.push_back(value); }
};

// Sets the value from `from` to `to` and answers whether one event was raised, with `to`.
template <class T>
::testing::AssertionResult Changes(T from, T to) {
    // The start value is given before anything subscribes, so `heard` can hold only what SetValue
    // raises.
    VValue<T> value(from);
    Listener<T> listener;
    // The type of `value` depends on T, so `template` is needed here; without it the `<` would be
    // read as less-than.
    value.eventValueChanged.template Subscribe<&Listener<T>::OnChanged>(listener);
    value.SetValue(to);
    if (listener.heard.empty()) return ::testing::AssertionFailure() << "no event";
    if (listener.heard.size() > 1) return ::testing::AssertionFailure() << "more than one event";
    // ValueEquals is used because `==` would reject a correct NaN: in the row 0 -> NaN the heard
    // value and `to` are both NaN, which `==` calls different.
    if (!game::ValueEquals<T>(listener.heard[0], to))
        return ::testing::AssertionFailure() << "not the new value";
    // Being told the new value does not prove that it was kept, so the stored value is checked
    // separately.
    if (!game::ValueEquals(value.value(), to)) return ::testing::AssertionFailure() << "not stored";
    return ::testing::AssertionSuccess();
}

// NaN is unequal to itself under `==`, so the rows using it tell ValueEquals apart from a plain
// comparison.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(VValueTest, ASetIsAChangeExactlyWhenTheValueDiffers) {
    const float one = 1.0f;
    // The smallest float above 1, about 1.00000012. A comparison with a tolerance would call the
    // two equal and lose the change.
    const float nextAfterOne = std::nextafter(one, 2.0f);
    struct Row {
        const char* what;
        ::testing::AssertionResult changes;
        bool expected;
    };
    // Each Changes call runs while this array is built, with its own value and listener, so rows
    // cannot affect one another. The edge rows pin the comparison down: 0.0 and -0.0 differ in
    // their bits yet count as equal, NaN counts as equal to NaN, and an absent string differs from
    // an empty one. The long row needs a 64-bit long, and its two values would become the same
    // number if they passed through a float.
    const Row rows[] = {
        {"int 3 -> 3", Changes(3, 3), false},
        {"int 3 -> 4", Changes(3, 4), true},
        {"long 2^40 -> 2^40 + 1", Changes<long>(1L << 40, (1L << 40) + 1), true},
        {"bool false -> false", Changes(false, false), false},
        {"bool false -> true", Changes(false, true), true},
        {"float 1 -> 1", Changes(one, one), false},
        {"float 1 -> next float", Changes(one, nextAfterOne), true},
        {"float 0.0 -> -0.0", Changes(0.0f, -0.0f), false},
        {"float -0.0 -> 0.0", Changes(-0.0f, 0.0f), false},
        {"float NaN -> NaN", Changes(kNaN, kNaN), false},
        {"float NaN -> 0", Changes(kNaN, 0.0f), true},
        {"float 0 -> NaN", Changes(0.0f, kNaN), true},
        {"float inf -> inf", Changes(kInf, kInf), false},
        {"float inf -> -inf", Changes(kInf, -kInf), true},
        {"vector same", Changes(Vec3{1, 2, 3}, Vec3{1, 2, 3}), false},
        {"vector one component", Changes(Vec3{1, 2, 3}, Vec3{1, 2, 3.5f}), true},
        {"vector 0.0 -> -0.0", Changes(Vec3{0, 0, 0}, Vec3{-0.0f, 0, -0.0f}), false},
        {"vector NaN -> NaN", Changes(Vec3{kNaN, 1, 1}, Vec3{kNaN, 1, 1}), false},
        {"vector last bit", Changes(Vec3{1, 1, 1}, Vec3{1, nextAfterOne, 1}), true},
        {"string same", Changes<std::string>("House", "House"), false},
        {"string case", Changes<std::string>("House", "house"), true},
        {"string longer", Changes<std::string>("House", "House "), true},
        {"string empty -> empty", Changes<std::string>("", ""), false},
        {"none -> none", Changes<std::optional<std::string>>(std::nullopt, std::nullopt), false},
        {"none -> empty string", Changes<std::optional<std::string>>(std::nullopt, ""), true},
        {"none -> text", Changes<std::optional<std::string>>(std::nullopt, "a"), true},
        {"text -> none", Changes<std::optional<std::string>>("a", std::nullopt), true},
        {"list same contents",
         Changes(std::vector<BoardData>{{.width = 2}}, std::vector<BoardData>{{.width = 2}}),
         false},
        {"list other contents",
         Changes(std::vector<BoardData>{{.width = 2}}, std::vector<BoardData>{{.width = 3}}), true},
        {"empty list -> empty list", Changes(std::vector<BoardData>{}, std::vector<BoardData>{}),
         false},
    };
    // The message carries the reason from Changes, such as "no event", so a failing row tells both
    // which case it was and what went wrong.
    for (const Row& row : rows)
        EXPECT_EQ(static_cast<bool>(row.changes), row.expected)
            << row.what << ": " << row.changes.message();
}

// The constructor's value counts as the current one, so setting 5 over it is compared like a set
// over an earlier set.
TEST(VValueTest, TheDefaultValueRaisesNothing) {
    VValue<int> value(5);
    EXPECT_EQ(value.value(), 5);
    Listener<int> listener;
    value.eventValueChanged.Subscribe<&Listener<int>::OnChanged>(listener);
    value.SetValue(5);
    EXPECT_TRUE(listener.heard.empty());
}

TEST(VValueTest, HandlersRunInSubscriptionOrderAndCanBeRemoved) {
    VValue<int> value(0);
    std::vector<std::string> calls;
    struct Named {
        // Both handlers append to one shared list, which is what makes their relative order
        // visible.
        std::vector<std::string>* calls;
        std::string name;
        void OnChanged(const int& v) { calls->push_back(name + std::to_string(v)); }
    };
    // Both subscriptions use the same method, so only the object tells them apart: removing `a`
    // has to leave `b` in place.
    Named a{&calls, "a"}, b{&calls, "b"};
    value.eventValueChanged.Subscribe<&Named::OnChanged>(a);
    value.eventValueChanged.Subscribe<&Named::OnChanged>(b);
    value.SetValue(1);
    value.eventValueChanged.Unsubscribe<&Named::OnChanged>(a);
    value.SetValue(2);
    // Setting 1 reaches a and then b; after a is removed, setting 2 reaches b alone.
    EXPECT_THAT(calls, ElementsAre("a1", "b1", "b2"));
}

// A handler that sets the value again: the inner set runs in full first, later handlers of the
// outer set still receive the outer value, and the newest value is the one stored.
TEST(VValueTest, AHandlerThatSetsTheValueAgainReentersWithTheNewerValue) {
    VValue<int> value(0);
    std::vector<std::string> calls;
    struct Clamp {
        VValue<int>* value;
        std::vector<std::string>* calls;
        void OnChanged(const int& v) {
            // Written before the inner set, so the list keeps the true order. Reading the value
            // here also shows that it is stored before the handlers run.
            calls->push_back("clamp " + std::to_string(v) + " stored " +
                             std::to_string(value->value()));
            // This condition ends the recursion: the inner call receives 10, and 10 > 10 is false.
            if (v > 10) value->SetValue(10);
        }
    };
    struct Echo {
        std::vector<std::string>* calls;
        void OnChanged(const int& v) { calls->push_back("echo " + std::to_string(v)); }
    };
    // Clamp subscribes before Echo, so the inner set happens while Echo has yet to hear the outer
    // value.
    Clamp clamp{&value, &calls};
    Echo echo{&calls};
    value.eventValueChanged.Subscribe<&Clamp::OnChanged>(clamp);
    value.eventValueChanged.Subscribe<&Echo::OnChanged>(echo);

    value.SetValue(42);

    // Setting 42 stores it and calls Clamp, which sets 10; that inner set calls Clamp and Echo
    // with 10, and only then does the outer one reach Echo with 42. The last value a handler hears
    // may therefore be older than the stored one, so a handler that needs the current value must
    // read value().
    EXPECT_THAT(calls,
                ElementsAre("clamp 42 stored 42", "clamp 10 stored 10", "echo 10", "echo 42"));
    EXPECT_EQ(value.value(), 10);
}

TEST(VValueTest, AHandlerSettingTheSameValueAgainRaisesNothingMore) {
    VValue<std::string> value("a");
    struct Again {
        VValue<std::string>* value;
        int calls = 0;
        void OnChanged(const std::string& v) {
            // Counted before the inner set, so a second event would show up as 2.
            ++calls;
            // "b" is already stored when the handler runs, so this set finds no difference and the
            // recursion stops at once.
            value->SetValue(v);
        }
    };
    Again again{&value};
    value.eventValueChanged.Subscribe<&Again::OnChanged>(again);
    value.SetValue("b");
    EXPECT_EQ(again.calls, 1);
}

}  // namespace
