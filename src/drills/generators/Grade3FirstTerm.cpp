/*
 * Builds grade-three first-term drills. Unit drills pick a UnitPair from a table and fill
 * templates through withUnits, which turns the letters S and B into the pair's small and large
 * unit words. The other drills pass numbers straight to make. Each generator draws from Random and
 * keeps answers whole and not negative, either by bounding later draws by earlier ones or by
 * putting the larger operand first.
 */
#include "Grade3FirstTerm.h"

#include "Random.h"

#include <algorithm>

using drilltext::make;

namespace Grade3FirstTerm {

namespace {
// One larger unit B is f smaller units S.
struct UnitPair
{
    QStringView small;
    QStringView large;
    // This is how many small units make one large unit. It is 1 for pairs that repeat a single
    // unit word, which turns the drill into a plain sum in that unit.
    int factor;
};

// The table holds eight pairs, indexed by rnd(1, 9) - 1, so every pair is reachable.
constexpr UnitPair kMixedUnits[] = {
    {u"分米", u"米", 10},   {u"分米", u"分米", 1}, {u"厘米", u"分米", 10}, {u"厘米", u"厘米", 1},
    {u"米", u"千米", 1000}, {u"千克", u"吨", 1000}, {u"千克", u"千克", 1}, {u"吨", u"吨", 1},
};

// The time pairs use factor 60, so 3小时 converts to 180分.
constexpr UnitPair kConversions[] = {
    {u"分米", u"米", 10},    {u"厘米", u"分米", 10}, {u"厘米", u"米", 100}, {u"毫米", u"米", 1000},
    {u"米", u"千米", 1000}, {u"千克", u"吨", 1000}, {u"分", u"小时", 60},  {u"秒", u"分", 60},
};

// Fills "%1S＋%2B＝□B"-style templates: S and B become the pair's unit words.
DrillExercise withUnits(QStringView tmpl, const UnitPair &p, std::initializer_list<long long> values, long long answer)
{
    QString t = tmpl.toString();
    // S and B become %8 and %9 so they are filled by position like the numbers. Padding the list
    // to seven entries puts the unit words eighth and ninth, which holds while no caller passes
    // more than seven values.
    t.replace(QLatin1Char('S'), QStringLiteral("%8")).replace(QLatin1Char('B'), QStringLiteral("%9"));
    QStringList texts;
    for (long long v : values)
        texts.append(QString::number(v));
    while (texts.size() < 7)
        texts.append(QString());
    texts << p.small.toString() << p.large.toString();
    return make(t, texts, QString::number(answer));
}
}

DrillExercise generator1(Random &random)
{
    const UnitPair &p = kMixedUnits[random.rnd(1, 9) - 1];
    const int f = p.factor;
    // Half the draws add and the other half subtract.
    if (random.rnd(1, 3) == 1) {
        if (random.rnd(1, 3) == 1) {
            const int y = random.rnd(1, 10);
            const int k = random.rnd(1, 10);
            // k × f small units equal k large ones, so the sum in large units is k + y. For
            // example, 分米 and 米 with k = 3 and y = 2 show 30分米＋2米＝□米 with 5 as the answer.
            return withUnits(u"%1S＋%2B＝□B", p, {k * f, y}, k + y);
        }
        const int y = random.rnd(1, 10);
        const int x = random.rnd(1, 51);
        // The answer is given in small units as y × f + x. For example, x = 7 and y = 2 with 厘米
        // and 分米 give 27.
        return withUnits(u"%1S＋%2B＝□S", p, {x, y}, y * f + x);
    }
    const int y = random.rnd(1, 10);
    const int k = random.rnd(1, 10);
    const int x = k * f;
    // When k < y, the large amount is bigger and comes first. Otherwise the small amount comes
    // first, so neither difference goes negative.
    if (k < y) {
        if (random.rnd(1, 3) == 1)
            return withUnits(u"%1B－%2S＝□B", p, {y, x}, y - k);
        // x2 is at most x = k × f, which is below y × f, so y × f - x2 is positive.
        const int x2 = random.rnd(1, x + 1);
        return withUnits(u"%1B－%2S＝□S", p, {y, x2}, y * f - x2);
    }
    if (random.rnd(1, 3) == 1)
        return withUnits(u"%1S－%2B＝□B", p, {x, y}, k - y);
    // Drawing x2 from y × f up to x keeps x2 - y × f between 0 and (k - y) × f.
    const int x2 = random.rnd(y * f, x + 1);
    return withUnits(u"%1S－%2B＝□S", p, {x2, y}, x2 - y * f);
}

DrillExercise generator2(Random &random)
{
    const UnitPair &p = kConversions[random.rnd(1, 9) - 1];
    const int n = random.rnd(1, 10);
    // Both forms have n × p.factor small units as the answer; only the side of the blank changes.
    if (random.rnd(1, 3) == 1)
        return withUnits(u"□S＝%1B", p, {n}, n * p.factor);
    return withUnits(u"%1B＝□S", p, {n}, n * p.factor);
}

DrillExercise generator3(Random &random)
{
    if (random.rnd(1, 3) == 1) {
        // Both operands run from 100 to 999, so sums reach at most 1998.
        const int a = random.rnd(100, 1000);
        const int b = random.rnd(100, 1000);
        switch (random.rnd(1, 4)) {
        case 1: return make(u"%1＋%2＝□", {a, b}, a + b);
        case 2: return make(u"%1＋□＝%2", {a, a + b}, b);
        default: return make(u"□＋%1＝%2", {a, a + b}, b);
        }
    }
    const int first = random.rnd(100, 1000);
    const int second = random.rnd(100, 1000);
    // The larger value goes first, so differences run from 0 to 899.
    const int s = std::min(first, second);
    const int m = std::max(first, second);
    switch (random.rnd(1, 4)) {
    case 1: return make(u"%1－%2＝□", {m, s}, m - s);
    case 2: return make(u"%1－□＝%2", {m, m - s}, s);
    default: return make(u"□－%1＝%2", {s, m - s}, m);
    }
}

DrillExercise generator4(Random &random)
{
    // Each kind bounds its draws so every step stays at 0 or above. For example, kind 2 with a =
    // 700 and b = 250 draws c from 100 to 450.
    const int kind = random.rnd(1, 5);
    int a, b, c;
    long long value;
    switch (kind) {
    case 1:
        a = random.rnd(100, 400);
        b = random.rnd(100, 500);
        c = random.rnd(100, 600);
        value = a + b + c;
        break;
    case 2:
        a = random.rnd(500, 1000);
        b = random.rnd(100, 400);
        c = random.rnd(100, a - b + 1);
        value = a - b - c;
        break;
    case 3:
        a = random.rnd(400, 800);
        b = random.rnd(200, 500);
        c = random.rnd(100, 600);
        value = a + b - c;
        break;
    default:
        a = random.rnd(500, 800);
        b = random.rnd(100, 500);
        c = random.rnd(100, 500);
        value = a - b + c;
        break;
    }
    static constexpr QStringView plain[] = {u"%1＋%2＋%3＝□", u"%1－%2－%3＝□", u"%1＋%2－%3＝□",
                                            u"%1－%2＋%3＝□"};
    static constexpr QStringView bracketed[] = {u"%1＋(%2＋%3)＝□", u"%1－(%2＋%3)＝□", u"%1＋(%2－%3)＝□",
                                                u"(%1－%2)＋%3＝□"};
    bool brackets = random.rnd(1, 3) == 2;
    // a＋(b－c) with b below c would ask for a negative bracket; such draws keep the plain form.
    if (kind == 3 && b < c)
        brackets = false;
    return make(brackets ? bracketed[kind - 1] : plain[kind - 1], {a, b, c}, value);
}

DrillExercise generator5(Random &random)
{
    const int a = random.rnd(100, 1000);
    const int b = random.rnd(100, 1000);
    // a + c and b + d are whole hundreds.
    const int c = 100 * random.rnd(1, 5) - a % 100;
    const int d = 100 * random.rnd(1, 5) - b % 100;
    const long long sum = a + b + c + d;
    // The cases reorder the four addends so the pairs a, c and b, d are not always printed side by
    // side. The sum is unchanged.
    switch (random.rnd(1, 5)) {
    case 1: return make(u"%1＋%2＋%3＋%4＝□", {a, b, c, d}, sum);
    case 2: return make(u"%1＋%2＋%3＋%4＝□", {b, c, d, a}, sum);
    case 3: return make(u"%1＋%2＋%3＋%4＝□", {c, d, b, a}, sum);
    default: return make(u"%1＋%2＋%3＋%4＝□", {d, a, c, b}, sum);
    }
}

DrillExercise generator6(Random &random)
{
    const int a = random.rnd(2, 10);
    // b is two-digit for half the draws and three-digit otherwise. Case 5 puts the one-digit
    // factor in the blank.
    const int b = random.rnd(1, 3) == 1 ? random.rnd(10, 100) : random.rnd(100, 1000);
    switch (random.rnd(1, 6)) {
    case 1: return make(u"□×%1＝%2", {a, a * b}, b);
    case 5: return make(u"%1×□＝%2", {b, a * b}, a);
    default: return make(u"%1×%2＝□", {b, a}, a * b);
    }
}

}
