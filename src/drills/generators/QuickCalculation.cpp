/*
 * Builds the quick-calculation drill exercises. Each builder draws its numbers from Random,
 * computes the answer in long long arithmetic from those same numbers, formats the sentence with
 * drilltext::make and attaches a trick hint through withHint. generator1 makes a sum or difference
 * of two products that a shared or split factor simplifies. generator2 picks one of several tricks
 * and hands three of them to the series, alternatingSeries and nearRound helpers in the anonymous
 * namespace.
 */
#include "QuickCalculation.h"

#include "Random.h"

using drilltext::make;

namespace QuickCalculation {

namespace {
const QString kCommonFactor = QStringLiteral("本题可把算式中相同的数提出来。");

DrillExercise withHint(DrillExercise e, const QString &hint)
{
    e.hint = hint;
    return e;
}

// Appends one digit per step: repdigit(3, 4) goes 3, 33, 333, 3333, and a count of 0 gives 0.
long long repdigit(int digit, int count)
{
    long long n = 0;
    for (int i = 0; i < count; ++i)
        n = 10 * n + digit;
    return n;
}

DrillExercise series(Random &random)
{
    static const QString hint = QStringLiteral("本题利用(首项+末项)×项数÷2 的求和公式计算。");
    switch (random.rnd(1, 5)) {
    case 1: {
        // Consecutive whole numbers ending at b sum to b(b+1)/2: b = 10 shows …＋9＋10 and expects
        // 55.
        const long long b = random.rnd(10, 120);
        return withHint(make(u"1＋2＋3＋4＋……＋%1＋%2＝□", {b - 1, b}, b * (b + 1) / 2), hint);
    }
    case 2: {
        const long long b = random.rnd(15, 60);
        // The first b odd numbers end at 2b - 1 and sum to b²: b = 15 shows …＋27＋29 and expects
        // 225.
        return withHint(make(u"1＋3＋5＋7＋……＋%1＋%2＝□", {2 * b - 3, 2 * b - 1}, b * b), hint);
    }
    case 3: {
        // 2, 5, 8, ..., b - 1 has b/3 terms; (b/3)(b+1) is always even.
        const long long b = 3 * random.rnd(10, 30);
        // For example b = 30 shows …＋26＋29 and expects 10 × 31 ÷ 2 = 155.
        return withHint(make(u"2＋5＋8＋11＋……＋%1＋%2＝□", {b - 4, b - 1}, (b / 3) * (b + 1) / 2), hint);
    }
    default: {
        // Stepping by 4 from 1 up to 4b + 1 gives b + 1 terms, whose sum (4b + 2)(b + 1)/2 is (b +
        // 1)(2b + 1): b = 8 shows …＋29＋33 and expects 9 × 17 = 153.
        const long long b = random.rnd(8, 30);
        const long long c = 4 * b;
        return withHint(make(u"1＋5＋9＋13＋……＋%1＋%2＝□", {c - 3, c + 1}, (b + 1) * (2 * b + 1)), hint);
    }
    }
}

DrillExercise alternatingSeries(Random &random)
{
    // The 2a + 1 terms F, F - k, ..., L with alternating signs: a pairs of k, then L.
    const long long k = random.rnd(1, 5);
    const long long a = random.rnd(10, 31);
    // first lies 2ka above a drawn start, so last is that start. With k = 2, a = 10 and a start of
    // 5 the sentence reads 45-43+41-…-7+5: ten pairs of 2 plus 5 gives 25.
    const long long first = random.rnd(1, 30) + 2 * k * a;
    const long long last = first - 2 * k * a;
    DrillExercise e = make(u"%1-%2+%3-%4+……-%5+%6＝□",
                           {first, first - k, first - 2 * k, first - 3 * k, last + k, last}, k * a + last);
    e.hint = QStringLiteral("本题可利用相邻两数的差是个定值，只要计算出有多少项就可以求解了。");
    return e;
}

DrillExercise nearRound(Random &random)
{
    static const QString hint = QStringLiteral("本题可把乘数拆成整十、整百或整千数再进行计算，有相同项提取出来。");
    switch (random.rnd(2, 5)) {
    case 2: {
        const long long t = 10 * random.rnd(1, 10);
        // Both products share t + 8, and the outer factors add up to twice it: t = 30 gives
        // 39×38＋38×37 = 38 × 76 = 2888.
        return withHint(make(u"%1×%2＋%2×%3＝□", {t + 9, t + 8, t + 7}, 2 * (t + 8) * (t + 8)), hint);
    }
    case 3: {
        const long long t = 100 * random.rnd(1, 10);
        return withHint(make(u"%1×%2＋%2×%3＝□", {t + 99, t + 98, t + 97}, 2 * (t + 98) * (t + 98)), hint);
    }
    default: {
        const int thousands = random.rnd(1, 10);
        const long long b = 1000LL * thousands + random.rnd(991, 1000);
        return withHint(make(u"%1×%2＝□", {b, b - 1}, b * (b - 1)), hint);
    }
    }
}
}

DrillExercise generator1(Random &random)
{
    const long long p = random.rnd(15, 51);
    const long long a = random.rnd(11, 100);
    // Above 50, c = 100 - a makes a + c a whole hundred, and d is p plus a small draw. When d
    // equals p the answer is 100p: p = 20, a = 60 gives 20×60＋40×20 = 2000.
    if (a > 50) {
        const long long c = 100 - a;
        const long long d = p + random.rnd(0, 2);
        const long long answer = p * a + c * d;
        // Below 75 the factors read p×a＋c×d, and from 75 they read a×p＋d×c. Only the hint's
        // wording changes; the answer stays the same.
        if (a < 75)
            return withHint(make(u"%1×%2＋%3×%4＝□", {p, a, c, d}, answer),
                            d == p ? kCommonFactor
                                   : QStringLiteral("本题可将第4个数拆成第1个数与1之和，再利用乘法与加法的性质计算。"));
        return withHint(make(u"%1×%2＋%3×%4＝□", {a, p, d, c}, answer),
                        d == p ? kCommonFactor
                               : QStringLiteral("本题可将第3个拆成第2个数与某较小数之和，再利用乘法与加法的性质计算。"));
    }
    // d has the ones digit of a and fewer tens, so p·a - c·d stays positive.
    const long long c = p - random.rnd(0, 2);
    const long long tens = random.rnd(0, a / 10);
    const long long d = 10 * tens + a % 10;
    // For example p = 30, a = 47, tens = 2 and c = p: d = 27 and 30×47－30×27 = 30 × 20 = 600.
    const long long answer = p * a - c * d;
    // The common-factor hint appears only when c equals p. From 35 the factors are reordered and
    // the split hint is used instead.
    if (a < 35)
        return withHint(make(u"%1×%2－%3×%4＝□", {p, a, c, d}, answer),
                        c == p ? kCommonFactor
                               : QStringLiteral("本题可将第3个拆成第1个数与1的差，然后利用乘法与减法的性质计算。"));
    return withHint(make(u"%1×%2－%3×%4＝□", {a, p, c, d}, answer), QStringLiteral("本题可利用拆分法计算本题。"));
}

DrillExercise generator2(Random &random)
{
    switch (random.rnd(1, 9)) {
    case 1: {
        const int n = random.rnd(2, 5);
        const int u = random.rnd(1, 9);
        const int v = random.rnd(1, 9);
        // Both factors have n digits. For example n = 3 with u = v = 1 gives 111×111 = 12321, the
        // pattern the hint quotes.
        const long long x = repdigit(u, n), y = repdigit(v, n);
        return withHint(make(u"%1×%2＝□", {x, y}, x * y),
                        QStringLiteral("本题可利用11×11＝121；111×111＝12321；1111×1111＝1234321……的规律求解本题。"));
    }
    case 2: return series(random);
    case 3: return alternatingSeries(random);
    case 4: return nearRound(random);
    case 5: {
        // Same tens digit, ones digits adding up to 10; a whole ten a gives b = a + 10.
        const long long a = random.rnd(11, 100);
        // For a = 47: b = 40 - 7 + 10 = 43, and 47×43 = 2021.
        const long long b = 10 * (a / 10) - a % 10 + 10;
        return withHint(make(u"%1×%2＝□", {a, b}, a * b),
                        QStringLiteral("本题可利用两位数乘法运算中，被乘数与乘数十位相同，个位数之和为10，则乘积是:\n"
                                       "十位数的数字乘以一个比这个数大1的数之积，后面再把两个数的个位数的乘积写上。"));
    }
    case 6: {
        const long long n = random.rnd(10, 91);
        // The square-sum formula gives a whole number for every n: n = 10 expects 10 × 11 × 21 ÷ 6
        // = 385.
        return withHint(make(u"1×1＋2×2＋3×3＋……＋%1×%1＝□", {n}, n * (n + 1) * (2 * n + 1) / 6),
                        QStringLiteral("本题可利用(1+末项)×末项×(2×末项+1)÷6 的求平方和公式计算。"));
    }
    case 7: {
        // A repdigit times a number whose digits add up to 10 (19, 28, ..., 91).
        const int aDigit = random.rnd(1, 10);
        // a is a repdigit such as 33; with b = 28 the product is 924.
        const long long a = 11LL * aDigit;
        const long long b = 9LL * random.rnd(1, 10) + 10;
        return withHint(make(u"%1×%2＝□", {a, b}, a * b),
                        QStringLiteral("本题可利用两位数乘法运算中，被乘数的十位数与个位数相同，乘数的十位数与个位数字之和是10，则乘积是:\n"
                                       "1、乘数的个位数字与被乘数的个位数之积作为最后积的尾部。\n"
                                       "2、乘数的十位数字加1的和与被乘数的十位数之积作为最后积的首部。"));
    }
    default: {
        // Same ones digit, tens digits adding up to 10.
        const long long u = random.rnd(1, 10);
        const long long a = u + 10 * random.rnd(1, 10);
        // b keeps the ones digit u and takes 10 minus a's tens digit as its own tens: a = 43 gives
        // b = 3 + 100 - 40 = 63, and 43×63 = 2709.
        const long long b = u + 100 - 10 * (a / 10);
        return withHint(make(u"%1×%2＝□", {a, b}, a * b),
                        QStringLiteral("本题可利用两位数乘法运算中，被乘数和乘数的个位数相同，十位数字之和是10，则乘积是:\n"
                                       "1、乘数的个位数字与被乘数的个位数之积作为最后积的尾部。\n"
                                       "2、乘数的十位数字与被乘数的十位数之积加上一个乘数的个位数字作为最后积的首部。"));
    }
    }
}

}
