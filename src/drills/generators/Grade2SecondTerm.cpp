/*
 * Builds grade-two second-term drills. It reuses Grade2FirstTerm's detail helpers for masses,
 * chains and a product followed by a sum. Each generator draws from Random and hands make a
 * template, the shown values and the answer.
 */
#include "Grade2SecondTerm.h"

#include "Random.h"
#include "Grade2FirstTerm.h"

#include <algorithm>

using drilltext::make;

namespace Grade2SecondTerm {

DrillExercise generator1(Random &random)
{
    // Uses mass units with 1千克 = 1000克. kLimit 100 lets the fixed form take up to 990克 from 1千克,
    // leaving at least 10克.
    return Grade2FirstTerm::detail::unitSums(random, u"克", u"千克", 1000, 100);
}

DrillExercise generator2(Random &random)
{
    const int kind = random.rnd(1, 3);
    const int n = random.rnd(1, 10);
    const bool first = random.rnd(1, 3) == 1;
    if (kind == 1)
        return first ? make(u"□克＝%1千克", {n}, 1000 * n) : make(u"%1克＝□千克", {1000 * n}, n);
    return first ? make(u"□千克＝%1克", {1000 * n}, n) : make(u"%1千克＝□克", {n}, 1000 * n);
}

DrillExercise generator3(Random &random)
{
    const int kind = random.rnd(1, 3);
    int a, b;
    // Half the draws are whole hundreds up to 5000, and the rest are whole tens from 100 to 990.
    // kind separately decides between a sum and a difference.
    if (random.rnd(1, 3) == 1) {
        a = 100 * random.rnd(1, 51);
        b = 100 * random.rnd(1, 51);
    } else {
        a = 10 * random.rnd(10, 100);
        b = 10 * random.rnd(10, 100);
    }
    if (kind == 1) {
        switch (random.rnd(1, 4)) {
        case 1: return make(u"%1＋%2＝□", {a, b}, a + b);
        case 2: return make(u"%1＋□＝%2", {a, a + b}, b);
        default: return make(u"□＋%1＝%2", {a, a + b}, b);
        }
    }
    // Equal draws are allowed and give a difference of 0.
    const int s = std::min(a, b);
    const int m = std::max(a, b);
    switch (random.rnd(1, 4)) {
    case 1: return make(u"%1－%2＝□", {m, s}, m - s);
    case 2: return make(u"%1－□＝%2", {m, m - s}, s);
    default: return make(u"□－%1＝%2", {s, m - s}, m);
    }
}

DrillExercise generator4(Random &random)
{
    using Chain = Grade2FirstTerm::detail::Chain;
    static constexpr QStringView plain[] = {u"%1＋%2＋%3＝□", u"%1－%2－%3＝□", u"%1＋%2－%3＝□",
                                            u"%1－%2＋%3＝□"};
    static constexpr QStringView bracketed[] = {u"%1＋(%2＋%3)＝□", u"%1－(%2＋%3)＝□", u"%1＋(%2－%3)＝□",
                                                u"(%1－%2)＋%3＝□"};
    const Chain t = Grade2FirstTerm::detail::drawChain(random);
    // Brackets are shown for half the draws. Each bracketed form has the same value as
    // chainValue's left-to-right reading.
    bool brackets = random.rnd(1, 3) == 2;
    // a＋(b－c) with b below c would ask for a negative bracket; such draws keep the plain
    // form a＋b－c, whose value is the same.
    if (t.kind == 3 && t.b < t.c)
        brackets = false;
    const QStringView tmpl = brackets ? bracketed[t.kind - 1] : plain[t.kind - 1];
    return make(tmpl, {t.a, t.b, t.c}, Grade2FirstTerm::detail::chainValue(t));
}

DrillExercise generator5(Random &random)
{
    const int a = random.rnd(2, 10);
    const int q = random.rnd(2, 10);
    // The dividend is built as q × a, so every quotient is exact. For example, a = 6 and q = 7
    // give 42÷6＝□ with 7 as the answer.
    const int n = q * a;
    switch (random.rnd(1, 6)) {
    case 1: return make(u"□÷%1＝%2", {a, q}, n);
    case 5: return make(u"%1÷□＝%2", {n, q}, a);
    default: return make(u"%1÷%2＝□", {n, a}, q);
    }
}

DrillExercise generator6(Random &random)
{
    const int kind = random.rnd(1, 3);
    int a = random.rnd(2, 10);
    const int b = random.rnd(2, 10);
    if (kind == 1)
        return Grade2FirstTerm::detail::productThenSum(random, a, b);
    // c = 1 always ends the loop, so it ends.
    int c = random.rnd(1, 10);
    // c is redrawn until it divides a × b, so a×b÷c is whole. For example, a = 3 and b = 5 accept
    // only c = 1, 3 or 5.
    while ((a * b) % c != 0)
        c = random.rnd(1, 10);
    if (random.rnd(1, 3) == 1)
        return make(u"%1×%2÷%3＝□", {a, b, c}, a * b / c);
    // The second form draws a fresh c and rebuilds a as e × c, so a ÷ c is exactly e and the
    // answer is e × b. For example, c = 4 and e = 3 show 12÷4.
    c = random.rnd(1, 10);
    const int e = random.rnd(2, 6);
    a = e * c;
    return make(u"%1÷%2×%3＝□", {a, c, b}, e * b);
}

}
