/*
 * Builds upper-grade first-term drills: multi-digit products, exact divisions and mixed chains.
 * Divisions are built from the divisor and the quotient, so every dividend divides exactly.
 */
#include "Grade4FirstTerm.h"

#include "Random.h"

using drilltext::make;

namespace Grade4FirstTerm {

DrillExercise generator1(Random &random)
{
    // Case 3 and the default differ only in the quotient range, which is 3 to 29 or 30 to 99.
    switch (random.rnd(1, 5)) {
    case 1: {
        const int m = random.rnd(10, 100);
        const int n = random.rnd(10, 99);
        return make(u"%1×%2＝□", {n, m}, n * m);
    }
    case 2: {
        const int m = random.rnd(10, 100);
        const int n = random.rnd(100, 990);
        return make(u"%1×%2＝□", {n, m}, n * m);
    }
    case 3: {
        const int d = random.rnd(10, 92);
        const int q = random.rnd(3, 30);
        return make(u"%1÷%2＝□", {q * d, d}, q);
    }
    default: {
        const int d = random.rnd(10, 92);
        const int q = random.rnd(30, 100);
        return make(u"%1÷%2＝□", {q * d, d}, q);
    }
    }
}

DrillExercise generator2(Random &random)
{
    switch (random.rnd(1, 5)) {
    case 1: {
        const int e = random.rnd(10, 92);
        const int q = random.rnd(30, 100);
        // d ÷ e is exactly q. a is at least 100 and q at most 99, so a - q stays positive. For
        // example, e = 25 and q = 40 show 1000÷25.
        const int d = q * e;
        const int a = random.rnd(100, 400);
        const int c = random.rnd(20, 600);
        if (random.rnd(1, 3) == 1)
            return make(u"%1＋%2÷%3＋%4＝□", {a, d, e, c}, a + q + c);
        return make(u"%1－%2÷%3＋%4＝□", {a, d, e, c}, a - q + c);
    }
    case 2: {
        // a is at least 70 and q at most 69, so a - q stays positive.
        const int e = random.rnd(10, 92);
        const int q = random.rnd(30, 70);
        const int d = q * e;
        const int a = random.rnd(70, 300);
        const int c = random.rnd(15, 100);
        if (random.rnd(1, 3) == 1)
            return make(u"(%1－%2÷%3)×%4＝□", {a, d, e, c}, (a - q) * c);
        return make(u"(%1＋%2÷%3)×%4＝□", {a, d, e, c}, (a + q) * c);
    }
    case 3: {
        const int a = random.rnd(10, 92);
        const int b = random.rnd(10, 92);
        const int c = random.rnd(10, 92);
        const int d = random.rnd(10, 92);
        if (random.rnd(1, 3) == 1)
            return make(u"%1×%2＋%3×%4＝□", {a, b, c, d}, a * b + c * d);
        // The larger product goes first so the difference is not negative. Equal products take the
        // second form and give 0.
        if (c * d < a * b)
            return make(u"%1×%2－%3×%4＝□", {a, b, c, d}, a * b - c * d);
        return make(u"%1×%2－%3×%4＝□", {c, d, a, b}, c * d - a * b);
    }
    default: {
        // The operands are long long, so the triple product is computed in a wide type.
        const long long a = random.rnd(20, 92);
        const long long b = random.rnd(30, 100);
        const long long c = random.rnd(20, 400);
        return make(u"%1×%2×%3＝□", {a, b, c}, a * b * c);
    }
    }
}

}
