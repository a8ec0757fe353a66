// The random source and the numeric helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "generators/random.h"

namespace generators {
namespace {

// Values are k / 2^24; these pin the first five k of a few seeds so that stored
// worksheets keep making the same problems.
TEST(RandomSource, FirstValuesOfSomeSeedsArePinned) {
    struct Case {
        long seed;
        std::vector<unsigned> k;
    };
    const Case cases[] = {
        {0, {4268386, 1089025, 4061805, 5380737, 7943568}},
        {1, {5074952, 16668039, 176075, 4910421, 16306301}},
        {1234, {3552772, 13278442, 8496843, 8338063, 10615687}},
        {9999, {12085029, 11608193, 9205578, 12974777, 7210748}},
    };
    for (const Case& c : cases) {
        Randomize(c.seed);
        for (unsigned expected : c.k) {
            float r = Rnd();
            EXPECT_EQ(r, static_cast<float>(expected) / 16777216.0f) << "seed " << c.seed;
        }
    }
}

TEST(RandomSource, ValuesLieOnTheGridBelowOne) {
    Randomize(42);
    for (int i = 0; i < 200000; ++i) {
        float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        double scaled = static_cast<double>(r) * 16777216.0;
        ASSERT_EQ(scaled, std::floor(scaled));
    }
}

// The seeds of one problem type are consecutive: their first draws must not follow
// each other (a plain LCG seeded with the seed itself would make them nearly equal).
TEST(RandomSource, NeighbouringSeedsAreUnrelated) {
    std::vector<double> first(10000);
    double mean = 0;
    for (long s = 0; s < 10000; ++s) {
        Randomize(s);
        for (int k = 0; k < 4; ++k) Rnd();  // the dispatcher discards four
        first[static_cast<std::size_t>(s)] = Rnd();
        mean += first[static_cast<std::size_t>(s)];
    }
    mean /= 10000;
    EXPECT_NEAR(mean, 0.5, 0.02);
    double cov = 0, var = 0;
    int close = 0;
    for (std::size_t s = 0; s + 1 < first.size(); ++s) {
        cov += (first[s] - mean) * (first[s + 1] - mean);
        var += (first[s] - mean) * (first[s] - mean);
        if (std::fabs(first[s] - first[s + 1]) < 0.01) ++close;
    }
    EXPECT_LT(std::fabs(cov / var), 0.05);
    EXPECT_LT(close, 400);  // about 2 % expected for independent values
}

TEST(RandomSource, ReseedingRepeatsTheSequence) {
    Randomize(77);
    std::vector<float> a;
    for (int i = 0; i < 10; ++i) a.push_back(Rnd());
    Randomize(5);
    Rnd();
    Randomize(77);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Rnd(), a[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Random().Draws(), 10u);
}

TEST(Aleatorio, EmptyRangeReturnsMinWithoutDrawing) {
    Randomize(3);
    EXPECT_EQ(Aleatorio(5, 5, 1, 1), 5);
    EXPECT_EQ(Aleatorio(0, 0, 1, 1), 0);  // noCero is not applied
    EXPECT_EQ(Random().Draws(), 0u);
}

// Chances of each value: the end values come out half as often as the inner ones.
TEST(Aleatorio, StepValuesAndTheirChances) {
    struct Case {
        double min, max, step, noZero;
        std::vector<double> values;
        std::vector<double> chances;
    };
    const Case cases[] = {
        {1, 3, 1, 1, {1, 2, 3}, {0.25, 0.5, 0.25}},
        {0, 1, 0.5, 0, {0, 0.5, 1}, {0.25, 0.5, 0.25}},
        {0, 0.4, 0.4, 1, {0.4}, {1.0}},
        {-1, 1, 2, 1, {-1, 1}, {0.5, 0.5}},
        {1, 55, 1, 1, {1, 2, 54, 55}, {0.5 / 54, 1.0 / 54, 1.0 / 54, 0.5 / 54}},
    };
    const int draws = 200000;
    for (const Case& c : cases) {
        Randomize(11);
        std::vector<int> count(c.values.size());
        for (int i = 0; i < draws; ++i) {
            double x = Aleatorio(c.min, c.max, c.step, c.noZero);
            bool known = false;
            for (std::size_t k = 0; k < c.values.size(); ++k) {
                if (x == c.values[k]) ++count[k], known = true;
            }
            if (c.max - c.min < 10) {  // the 1..55 case lists only some values
                ASSERT_TRUE(known) << x;
            }
        }
        for (std::size_t k = 0; k < c.values.size(); ++k)
            EXPECT_NEAR(count[k] / double(draws), c.chances[k], 0.01) << c.min << ".." << c.max << " value " << c.values[k];
    }
}

TEST(Aleatorio, ContinuousWhenTheStepIsZero) {
    Randomize(9);
    bool fractional = false;
    for (int i = 0; i < 1000; ++i) {
        double x = Aleatorio(0, 1, 0, 0);
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 1);
        fractional = fractional || x != std::floor(x);
        EXPECT_EQ(Random().Draws(), static_cast<unsigned>(i + 1));  // one draw per call
    }
    EXPECT_TRUE(fractional);
}

TEST(Aleatorio, GivesUpAfterOneHundredThousandDraws) {
    Randomize(1);
    ErrorNum = 0;
    EXPECT_EQ(Aleatorio(0, 1e-9, 1, 1), 0);  // always rounds to 0, which is refused
    EXPECT_EQ(ErrorNum, 1);
    EXPECT_EQ(Random().Draws(), 100001u);
}

TEST(NumericHelpers, McdAndLimpiaEntero) {
    EXPECT_EQ(MCD(12, 18), 6);
    EXPECT_EQ(MCD(0, -4), 4);
    EXPECT_EQ(MCD(7, 0), 7);
    EXPECT_EQ(MCD(2e10, 4), 1);
    EXPECT_EQ(MCD(1.5, 0.5), 0.5);
    EXPECT_EQ(MCD(-12, 18), 6);
    EXPECT_EQ(LimpiaEntero(2.99999999), 3);
    EXPECT_EQ(LimpiaEntero(2.9999), 2.9999);
    EXPECT_EQ(LimpiaEntero(-0.00000001), 0);
    EXPECT_EQ(LimpiaEntero(1e300), 1e300);
}

// Each helper clears the status flag; a failed one leaves it at 1.
TEST(NumericHelpers, StatusFlag) {
    ErrorNum = 1;
    EXPECT_EQ(LimpiaEntero(2.5), 2.5);
    EXPECT_EQ(ErrorNum, 0);
    EXPECT_EQ(LimpiaEntero(1e305), 1e305);  // x * 1E7 overflows: x comes back unchanged
    EXPECT_EQ(ErrorNum, 1);
    EXPECT_EQ(MCD(4, 6), 2);
    EXPECT_EQ(ErrorNum, 0);
    Randomize(2);
    ErrorNum = 1;
    Aleatorio(1, 3, 1, 1);
    EXPECT_EQ(ErrorNum, 0);
}

TEST(NumericHelpers, McdOfFractionsEnds) {
    double g = MCD(0.1, 0.3);  // rounding keeps Euclid from an exact 0 remainder
    EXPECT_TRUE(g == 0 || g > 0);
}

}  // namespace
}  // namespace generators
