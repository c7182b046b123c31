// Eases: known values of the standard formulas, exact end points, names, designer curves.

#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"
#include "engine/tween/ease_curve.h"

namespace engine {
namespace {

// Checks the ease functions against worked values and general properties, then the curves built
// from keys. One parameterised test runs for each row of a table of inputs and results. The tests
// after it go through lists of eases for exact end points, monotonic growth and names, and sample
// some curves in small steps to find how far they overshoot. The curve tests cover both
// interpolations, the sorting of keys and the fitting of their times to the tween.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchTheStandardFormulas) {
    const EaseCase c = GetParam();
    // Sines, powers and roots round a little, so values are compared within 1e-5; the end points
    // have an exact test of their own.
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f)
        << EaseName(c.ease) << "(" << c.t << ")";
}

// An Out ease mirrors its In ease, Out(t) = 1 - In(1 - t), so at 0.5 the two add up to 1: 0.25 and
// 0.75 for Quad, 0.234375 and 0.765625 for Bounce. InOutQuad runs In at double speed and half
// height first, so at 0.25 it is 0.5 * 0.5 / 2 = 0.125.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseValues,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InSine, 0.5f, 1 - std::cos(kPi / 4)},
        EaseCase{Ease::OutSine, 0.5f, std::sin(kPi / 4)},
        EaseCase{Ease::InOutSine, 0.25f, (1 - std::cos(kPi / 4)) / 2},
        EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
        EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
        EaseCase{Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{Ease::InOutCubic, 0.5f, 0.5f},
        EaseCase{Ease::InOutCubic, 0.75f, 0.9375f}, EaseCase{Ease::InQuart, 0.5f, 0.0625f},
        EaseCase{Ease::OutQuart, 0.5f, 0.9375f}, EaseCase{Ease::InQuint, 0.5f, 1.0f / 32},
        EaseCase{Ease::OutQuint, 0.5f, 1 - 1.0f / 32},
        EaseCase{Ease::InOutQuint, 0.25f, 16 * std::pow(0.25f, 5.0f)},
        EaseCase{Ease::InExpo, 0.5f, 1.0f / 32}, EaseCase{Ease::OutExpo, 0.5f, 1 - 1.0f / 32},
        EaseCase{Ease::InOutExpo, 0.5f, 0.5f}, EaseCase{Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        EaseCase{Ease::OutCirc, 0.5f, std::sqrt(0.75f)}, EaseCase{Ease::InBack, 0.5f, -0.0876975f},
        EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::InOutBack, 0.5f, 0.5f},
        EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::InBounce, 0.5f, 0.234375f},
        EaseCase{Ease::InOutBounce, 0.5f, 0.5f},
        EaseCase{Ease::OutElastic, 0.1f,
                 std::pow(2.0f, -1.0f) * std::sin((1 - 0.75f) * 2 * kPi / 3) + 1}));

// clang-format off
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine,    Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad,  Ease::InCubic,     Ease::OutCubic,     Ease::InOutCubic,
    Ease::InQuart,   Ease::OutQuart,   Ease::InOutQuart,  Ease::InQuint,      Ease::OutQuint,
    Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,     Ease::InOutExpo,    Ease::InCirc,
    Ease::OutCirc,   Ease::InOutCirc,  Ease::InBack,      Ease::OutBack,      Ease::InOutBack,
    Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,    Ease::OutBounce,
    Ease::InOutBounce};
// clang-format on

TEST(Ease, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    // Compared exactly, because a formula may miss its ends: the plain exponential gives 2^-10,
    // about 0.001, at 0.
    for (Ease e : kAll) {
        EXPECT_EQ(EvaluateEase(e, 0), 0.0f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, 1), 1.0f) << EaseName(e);
    }
}

TEST(Ease, InputOutsideTheUnitRangeIsClamped) {
    // Without clamping, 1 - (1 - t)^2 would give -1.25 here and 0.75 for 1.5.
    EXPECT_EQ(EvaluateEase(Ease::OutQuad, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease::OutQuad, 1.5f), 1.0f);
}

float MaxOver(Ease e) {
    // Lower than any value an ease reaches, so the first sample replaces it.
    float best = -10;
    // Takes 1001 samples with both ends included. The true peak may lie between two samples, so
    // the limits tested against it leave some room.
    for (int i = 0; i <= 1000; ++i)
        best = std::max(best, EvaluateEase(e, i / 1000.0f));
    return best;
}

float MinOver(Ease e) {
    float best = 10;
    for (int i = 0; i <= 1000; ++i)
        best = std::min(best, EvaluateEase(e, i / 1000.0f));
    return best;
}

TEST(Ease, BackAndElasticOvershootBounceStaysInside) {
    EXPECT_GT(MaxOver(Ease::OutBack), 1.05f);
    EXPECT_LT(MinOver(Ease::InBack), -0.05f);
    EXPECT_GT(MaxOver(Ease::OutElastic), 1.1f);
    EXPECT_LT(MinOver(Ease::InElastic), -0.1f);
    EXPECT_LE(MaxOver(Ease::OutBounce), 1.0f);
    EXPECT_GE(MinOver(Ease::OutBounce), 0.0f);
}

TEST(Ease, PolynomialEasesAreMonotonic) {
    for (Ease e : {Ease::OutQuad, Ease::InOutCubic, Ease::InQuint, Ease::OutQuint, Ease::OutSine}) {
        float previous = 0;
        for (int i = 1; i <= 100; ++i) {
            const float v = EvaluateEase(e, i / 100.0f);
            // Equal neighbours are allowed, as rounding can produce them where a curve is nearly
            // flat.
            EXPECT_GE(v, previous) << EaseName(e);
            previous = v;
        }
    }
}

TEST(Ease, NamesRoundTrip) {
    // The list is written by hand, so an ease that is not added to it is covered neither here nor
    // by the end point test.
    for (Ease e : kAll)
        EXPECT_EQ(ParseEase(EaseName(e)), e);
    EXPECT_EQ(EaseName(Ease::InOutBack), "InOutBack");
    // Case matters, and an unknown name gives nothing instead of some default ease.
    EXPECT_FALSE(ParseEase("outquad").has_value());
    EXPECT_FALSE(ParseEase("").has_value());
}

TEST(EaseCurve, DefaultIsTheIdentity) {
    EaseCurve c;
    EXPECT_FLOAT_EQ(c.Evaluate(0.3f), 0.3f);
}

TEST(EaseCurve, LinearKeysInterpolateStraight) {
    EaseCurve c({{0, 0}, {0.5f, 0.8f}, {1, 1}}, EaseCurve::Interpolation::Linear);
    // Half way along the first segment, from 0 to 0.8.
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.4f);
    // Half way along the second segment, from 0.8 to 1.
    EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 0.9f);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
}

TEST(EaseCurve, SmoothKeysAreFlatAtTheEnds) {
    // Smooth is the interpolation used when none is named.
    EaseCurve c({{0, 0}, {1, 1}});
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
    // 3t^2 - 2t^3 at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.15625f);  // smoothstep
}

TEST(EaseCurve, SmoothKeysPassThroughEveryKey) {
    // A key may lie above 1, and its value is not clamped.
    EaseCurve c({{0, 0}, {0.7f, 1.2f}, {1, 1}});
    EXPECT_FLOAT_EQ(c.Evaluate(0.7f), 1.2f);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
    EXPECT_GT(c.Evaluate(0.8f), 1.0f);
}

TEST(EaseCurve, KeysAreSortedAndTheirTimeSpanIsStretchedToTheTween) {
    // The keys come in reverse and span 0 to 2. Once sorted, 0.5 of the tween falls on key time 1,
    // half way between the values 0 and 1.
    EaseCurve c({{2, 1}, {0, 0}}, EaseCurve::Interpolation::Linear);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
    EXPECT_EQ(c.keys().front().time, 0);
}

}  // namespace
}  // namespace engine
