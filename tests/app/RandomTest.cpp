/*
 * Checks Random::rnd. With either argument order it returns values from the lower bound up to but
 * not including the upper one, equal bounds return that bound, and one seed always repeats the
 * same draws.
 */
#include <gtest/gtest.h>

#include "Random.h"

TEST(Random, RndStaysInItsHalfOpenRangeInEitherOrder)
{
    Random r(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int a = r.rnd(3, 8);
        ASSERT_GE(a, 3);
        ASSERT_LT(a, 8);
        const int b = r.rnd(8, 3);  // reversed: 3 <= n < 8
        ASSERT_GE(b, 3);
        ASSERT_LT(b, 8);
        sawLow |= a == 3;
        sawHigh |= a == 7;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
    EXPECT_EQ(r.rnd(5, 5), 5);
    EXPECT_EQ(r.rnd(-4, -4), -4);
}

TEST(Random, SameSeedSameDraws)
{
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.rnd(0, 1000), b.rnd(0, 1000));
}
