/*
 * Builds grade-three second-term drills: unit-of-time conversions, multiplication and division
 * with tens, division with a remainder, and bracketed chains. Each generator draws from Random and
 * builds the shown numbers from the answer, so quotients come out whole without any check.
 */
#include "Grade3SecondTerm.h"

#include "Random.h"

using drilltext::make;

namespace Grade3SecondTerm {

DrillExercise generator1(Random &random)
{
    // Case 1 covers years, months, weeks, seconds and seasons. Case 2 covers hours and days, and
    // the rest combine hours with minutes.
    switch (random.rnd(1, 4)) {
    case 1: {
        const int n = random.rnd(1, 6);
        // n runs from 1 to 5. Value 6 falls to default and gives one of two fixed season facts
        // that show no numbers.
        switch (random.rnd(1, 7)) {
        case 1: return make(u"%1个月＝□年", {12 * n}, n);
        case 2: return make(u"%1年＝□个月", {n}, 12 * n);
        case 3: return make(u"%1星期＝□天", {n}, 7 * n);
        case 4: return make(u"%1天＝□星期", {7 * n}, n);
        case 5: return make(u"%1秒＝□分", {60 * n}, n);
        default:
            if (random.rnd(1, 3) == 1)
                return make(u"1年＝□季度", {}, 4);
            return make(u"4季度＝□年", {}, 1);
        }
    }
    case 2: {
        const int n = random.rnd(1, 20);
        if (random.rnd(1, 3) == 1)
            return make(u"%1小时＝□日", {24 * n}, n);
        return make(u"%1日＝□小时", {n}, 24 * n);
    }
    default: {
        const int h = random.rnd(1, 10);
        // m runs from 1 to 59, so 60h + m splits back into h and m in only one way. For example, h
        // = 2 and m = 15 give 135分.
        const int m = random.rnd(1, 60);
        if (random.rnd(1, 3) == 1)
            return make(u"%1小时%2分＝□分", {h, m}, 60 * h + m);
        return make(u"□小时%1分＝%2分", {m, 60 * h + m}, h);
    }
    }
}

DrillExercise generator2(Random &random)
{
    // Twelve kinds are equally likely. Kinds 1 to 3 multiply with tens or hundreds, 4 to 6
    // multiply two two-digit numbers, 7 to 9 divide exactly, and 10 to 12 divide with a remainder.
    const int kind = random.rnd(1, 13);
    switch (kind) {
    case 1: {
        const int a = 10 * random.rnd(10, 99);
        const int b = random.rnd(2, 10);
        return make(u"%1×%2＝□", {a, b}, a * b);
    }
    case 2: {
        const int a = 10 * random.rnd(1, 10);
        const int b = random.rnd(10, 99);
        return make(u"%1×%2＝□", {b, a}, a * b);
    }
    case 3: {
        const int hundreds = random.rnd(1, 10);
        // a is a whole hundred plus 1 to 9, for example 305.
        const int a = 100 * hundreds + random.rnd(1, 10);
        const int b = random.rnd(2, 10);
        return make(u"%1×%2＝□", {a, b}, a * b);
    }
    case 4:
    case 5:
    case 6: {
        const int a = random.rnd(10, 100);
        const int b = random.rnd(10, 99);
        return make(u"%1×%2＝□", {b, a}, a * b);
    }
    case 7: {
        const int d = random.rnd(2, 10);
        const int q = random.rnd(2, 30);
        return make(u"%1÷%2＝□", {q * d, d}, q);
    }
    case 8: {
        const int d = random.rnd(2, 10);
        const int q = random.rnd(2, 10);
        // The dividend is 10dq, so the quotient is 10q. For example, d = 4 and q = 6 give 240÷4
        // with 60 as the answer.
        return make(u"%1÷%2＝□", {10 * d * q, d}, 10 * q);
    }
    case 9: {
        const int d = 10 * random.rnd(1, 10);
        const int q = random.rnd(2, 10);
        return make(u"%1÷%2＝□", {q * d, d}, q);
    }
    default: {
        // The remainder lies between 1 and d - 1.
        const int d = 10 * random.rnd(1, 10);
        const int q = random.rnd(2, 10);
        // The extra amount is below d, so n / d is q and n % d is that amount. For example, d =
        // 30, q = 4 and an extra 7 give 127÷30＝4…7.
        const int n = q * d + random.rnd(1, d);
        const int r = n % d;
        if (random.rnd(1, 3) == 1)
            return make(u"%1÷%2＝□…%3", {n, d, r}, q);
        return make(u"%1÷%2＝%3…□", {n, d, q}, r);
    }
    }
}

DrillExercise generator3(Random &random)
{
    switch (random.rnd(1, 7)) {
    case 1: {
        // a + c is a multiple of b by construction.
        const int b = random.rnd(10, 50);
        const int a = random.rnd(100, 600);
        const int k = random.rnd(5, 20);
        // c = (k + 1) × b - a % b, so a + c is a multiple of b. For example, b = 12, a = 100 and k
        // = 5 give c = 68, and 168÷12 gives 14.
        const int c = k * b + b - a % b;
        return make(u"(%1＋%2)÷%3＝□", {a, c, b}, (a + c) / b);
    }
    case 2: {
        const int b = random.rnd(10, 50);
        const int a = random.rnd(100, 300);
        const int c = random.rnd(50, 100);
        return make(u"(%1＋%2)×%3＝□", {a, c, b}, (a + c) * b);
    }
    case 3: {
        // d = q × e, so d ÷ e is exactly q. a is at least 100 and q at most 19, so a - q stays
        // positive.
        const int e = 5 * random.rnd(3, 17);
        const int q = random.rnd(3, 20);
        const int d = q * e;
        const int a = 20 * random.rnd(5, 40);
        const int c = random.rnd(50, 300);
        return make(u"%1－%2÷%3＋%4＝□", {a, d, e, c}, a - q + c);
    }
    case 4: {
        const int e = 5 * random.rnd(3, 17);
        const int q = random.rnd(3, 20);
        const int d = q * e;
        const int a = 20 * random.rnd(5, 40);
        // c is kept below a - q, so the final result is at least 1.
        const int c = random.rnd(50, a - q);
        return make(u"%1－%2÷%3－%4＝□", {a, d, e, c}, a - q - c);
    }
    case 5: {
        const int p = 5 * random.rnd(3, 10);
        // t exceeds p by at least 15, so t - p is positive. The dividend is k times the bracket,
        // which makes k the exact answer.
        const int t = 5 * random.rnd(3, 10) + p;
        const bool sum = random.rnd(1, 3) == 1;
        const int k = random.rnd(5, 20);
        if (sum)
            return make(u"%1÷(%2＋%3)＝□", {k * (p + t), p, t}, k);
        return make(u"%1÷(%2－%3)＝□", {k * (t - p), t, p}, k);
    }
    default: {
        const int e = random.rnd(10, 35);
        const int q = random.rnd(3, 15);
        const int d = q * e;
        const int a = random.rnd(20, 100);
        // b is below a, so a - b is at least 1, and d ÷ e is exactly q.
        const int b = random.rnd(10, a);
        if (random.rnd(1, 3) == 1)
            return make(u"(%1－%2)×(%3÷%4)＝□", {a, b, d, e}, q * (a - b));
        return make(u"(%1＋%2)×(%3÷%4)＝□", {a, b, d, e}, q * (a + b));
    }
    }
}

}
