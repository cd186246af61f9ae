/*
 * Builds one group of five number-pattern rows for a range and a level, and marks, times and
 * scores it. GroupBuilder fills five Drafts by role, A to E, with rules that depend on range and
 * level. It then spreads the roles over rows 1 to 5 and hides one shown term of each row as that
 * row's answer. The free functions after it work on a built group: markPatternAnswers compares the
 * typed texts with those answers, and the score helpers turn its total, 0 to 100 in steps of 20,
 * into a sound and pictures. Every draw comes from the one Random passed in.
 */
#include "PatternGroup.h"

#include <functional>

#include "Random.h"

namespace {

// Explanations shared by several rows (written after "第" and the row number).
const QString kOddEvenOne = QStringLiteral("题：奇数项递增1，偶数项递减1");
const QString kDiffOfTwo = QStringLiteral("题：相邻三项中，前两项的差为第三项的值。");
const QString kSumOfTwo = QStringLiteral("题：相邻三项中，前两项的和为第三项的值。");
const QString kPairsToEight = QStringLiteral("题：第n项－第(n-1)项为固定值，其中n为偶数(2，4，6，8)");
// The 100以上 pairs row has four pairs too; its explanation has always listed three.
const QString kPairsToSix = QStringLiteral("题：第n项－第(n-1)项为固定值，其中n为偶数(2，4，6)");
const QString kDiffsPrefix = QStringLiteral("题：相邻两项的差依次相差：");

// The largest k from k0 down to `lowest` for which ok(k) holds; k0 itself when none does.
int reduceStep(int k0, int lowest, const std::function<bool(int)> &ok)
{
    // Example: t1 12 with k0 4 and the test t1 − 5k ≥ 0. k 4 gives −8 and k 3 gives −3, both
    // rejected; k 2 gives 2, so 2 is returned. When lowest is above k0, the loop does not run and
    // k0 is returned.
    for (int k = k0; k >= lowest; --k)
        if (ok(k))
            return k;
    return k0;
}

// Joins with a full-width comma, matching the Chinese punctuation of the explanations.
QString joinNumbers(const QList<qint64> &numbers)
{
    QStringList parts;
    for (qint64 n : numbers)
        parts << QString::number(n);
    return parts.join(QStringLiteral("，"));
}

// A row under construction: all computed terms, then how many of them are shown.
struct Draft
{
    // visible counts the leading terms that become the row. Any terms beyond it are computed only
    // to test against a range, as normal100 does.
    PatternRule rule = PatternRule::Arithmetic;
    QList<qint64> params;
    QList<qint64> terms;
    int visible = 6;
    QString explanation;
};

// Example: arithmetic(20, −3, 6) gives 20, 17, 14, 11, 8, 5.
Draft arithmetic(qint64 first, qint64 step, int count)
{
    Draft d;
    d.rule = PatternRule::Arithmetic;
    d.params = {step};
    for (int i = 0; i < count; ++i)
        d.terms << first + step * i;
    d.visible = count;
    return d;
}

// Differences first, first + delta, first + 2·delta, ...
Draft changingDifference(qint64 t1, qint64 first, qint64 delta, int count)
{
    // Example: t1 20, first −5, delta 1, count 6 gives 20, 15, 11, 8, 6, 5, with differences −5,
    // −4, −3, −2, −1.
    Draft d;
    d.rule = PatternRule::ChangingDifference;
    d.params = {first, delta};
    d.terms << t1;
    for (int i = 1; i < count; ++i)
        d.terms << d.terms.last() + first + delta * (i - 1);
    d.visible = count;
    return d;
}

Draft period(const QList<qint64> &cycle, int count)
{
    Draft d;
    d.rule = PatternRule::Period;
    // params holds the cycle length, and term i is cycle[i mod length]. Example: period({4, 9, 2},
    // 7) gives 4, 9, 2, 4, 9, 2, 4.
    d.params = {cycle.size()};
    for (int i = 0; i < count; ++i)
        d.terms << cycle.at(i % cycle.size());
    d.visible = count;
    return d;
}

// Each x is followed by its partner, total − x, so the row shows two terms per x. Example: total
// 50 with xs 3, 6, 9 gives 3, 47, 6, 44, 9, 41.
Draft pairedSum(qint64 total, const QList<qint64> &xs)
{
    Draft d;
    d.rule = PatternRule::PairedSum;
    d.params = {total};
    for (qint64 x : xs)
        d.terms << x << total - x;
    d.visible = static_cast<int>(d.terms.size());
    return d;
}

Draft sumRule(qint64 t1, qint64 t2, int count)
{
    Draft d;
    d.rule = PatternRule::SumRule;
    d.terms << t1 << t2;
    // Example: sumRule(1, 2, 6) gives 1, 2, 3, 5, 8, 13.
    while (d.terms.size() < count)
        d.terms << d.terms.at(d.terms.size() - 1) + d.terms.at(d.terms.size() - 2);
    d.visible = count;
    d.explanation = kSumOfTwo;
    return d;
}

// Built from the back: the last two terms are given, each earlier term is the sum of the two after it.
Draft differenceRule(qint64 beforeLast, qint64 last, int count)
{
    Draft d;
    d.rule = PatternRule::DifferenceRule;
    // Example: beforeLast 2, last 1, count 5 builds 1, 2, 3, 5, 8 backwards and shows 8, 5, 3, 2,
    // 1. In the shown order, each term minus the next equals the term after that.
    QList<qint64> back{last, beforeLast};
    while (back.size() < count)
        back << back.at(back.size() - 1) + back.at(back.size() - 2);
    for (qsizetype i = back.size() - 1; i >= 0; --i)
        d.terms << back.at(i);
    d.visible = count;
    d.explanation = kDiffOfTwo;
    return d;
}

// a, a+c, a+1, a+c-1, a+2, a+c-2, ...: odd positions rise by `step`, even positions fall by it.
Draft interleaved(qint64 odd, qint64 even, qint64 step, int count)
{
    Draft d;
    d.rule = PatternRule::Interleaved;
    d.params = {step};
    for (int i = 0; i < count; ++i)
        d.terms << (i % 2 == 0 ? odd + step * (i / 2) : even - step * (i / 2));
    d.visible = count;
    return d;
}

// Ends in b + c, b: b+c-3, b+3, b+c-2, b+2, b+c-1, b+1, b+c, b.
Draft interleavedFromBack(qint64 b, qint64 c)
{
    // Example: b 10, c 5 calls interleaved(12, 13, 1, 8), which gives 12, 13, 13, 12, 14, 11, 15,
    // 10.
    return interleaved(b + c - 3, b + 3, 1, 8);
}

Draft constantPairs(qint64 gap, const QList<qint64> &firsts)
{
    Draft d;
    d.rule = PatternRule::ConstantPairs;
    d.params = {gap};
    // Example: gap 4 with firsts 2 and 5 gives 2, 6, 5, 9.
    for (qint64 f : firsts)
        d.terms << f << f + gap;
    d.visible = static_cast<int>(d.terms.size());
    return d;
}

Draft linearRecurrence(qint64 t1, qint64 factor, qint64 addend, int count)
{
    Draft d;
    d.rule = PatternRule::LinearRecurrence;
    d.params = {factor, addend};
    d.terms << t1;
    // Example: t1 3, factor 2, addend 1, count 4 gives 3, 7, 15, 31. A negative addend, as
    // hardOver100 passes, subtracts instead.
    while (d.terms.size() < count)
        d.terms << factor * d.terms.last() + addend;
    d.visible = count;
    return d;
}

class GroupBuilder
{
public:
    // Keeps a reference to random, which has to outlive the builder. buildPatternGroup makes a new
    // builder for each group.
    GroupBuilder(Random &random, PatternRange range, PatternLevel level)
        : m_rnd(random), m_range(range), m_level(level)
    {
    }

    PatternGroup build()
    {
        PatternGroup group;
        group.range = m_range;
        group.level = m_level;

        // Row roles: A among rows 1-3, B among rows 4-5; C and D are the other two of 1-3, E the other of 4-5.
        const int a = rnd(1, 4);
        const int b = rnd(4, 6);
        int c = 0, d = 0;
        switch (a) {
        case 1: c = 3; d = 2; break;
        case 2: c = 3; d = 1; break;
        default: c = 1; d = 2; break;
        }
        const int e = b == 4 ? 5 : 4;

        // Each range-and-level function fills all five entries. byRole[0] is role A and byRole[4]
        // is role E.
        std::array<Draft, 5> byRole;  // A .. E
        if (m_level == PatternLevel::Normal) {
            switch (m_range) {
            case PatternRange::Within20: normal20(byRole); break;
            case PatternRange::Within100: normal100(byRole); break;
            case PatternRange::Over100: normalOver100(byRole); break;
            }
        } else {
            switch (m_range) {
            case PatternRange::Within20: hard20(byRole); break;
            case PatternRange::Within100: hard100(byRole); break;
            case PatternRange::Over100: hardOver100(byRole); break;
            }
        }

        const int rowOf[5] = {a, b, c, d, e};
        for (int role = 0; role < 5; ++role) {
            const int rowNumber = rowOf[role];
            const Draft &draft = byRole[role];
            PatternRow &row = group.rows[rowNumber - 1];
            row.role = QChar(u'A' + role);
            row.rule = draft.rule;
            row.params = draft.params;
            row.terms = draft.terms.mid(0, draft.visible);
            // hidden is a 1-based position among the shown terms, and the answer is the text of
            // that term. row.terms still holds every shown term, the hidden one included.
            row.hidden = rnd(1, static_cast<int>(row.terms.size()) + 1);
            row.answer = QString::number(row.terms.at(row.hidden - 1));
            // Only Hard rows get a hint, and every Hard draft sets an explanation. The row number
            // goes after 第, so an explanation on row 2 reads 第2题：….
            if (m_level == PatternLevel::Hard)
                row.hint = QStringLiteral("第") + QString::number(rowNumber) + draft.explanation;
        }
        return group;
    }

private:
    // Forwards to the shared Random, so draws come from one stream in call order. Reordering draws
    // in these functions changes which group a given stream produces.
    int rnd(int a, int b) { return m_rnd.rnd(a, b); }

    // ---- 一般 ----

    void normal20(std::array<Draft, 5> &r)
    {
        auto falling = [this] {
            const int t1 = rnd(5, 21);
            // The step is reduced until the sixth term, t1 − 5k, is at least 0.
            const int k = reduceStep(rnd(1, 5), 1, [t1](int k) { return t1 - 5 * k >= 0; });
            return arithmetic(t1, -k, 6);
        };
        auto rising = [this] {
            const int t1 = rnd(0, 16);
            // The step is reduced until the sixth term, t1 + 5k, is at most 20.
            const int k = reduceStep(rnd(1, 5), 1, [t1](int k) { return t1 + 5 * k <= 20; });
            return arithmetic(t1, k, 6);
        };
        // A coin decides whether role A or role B gets the falling row; the other gets the rising
        // one.
        if (rnd(0, 2) == 0) {
            r[0] = falling();
            r[1] = rising();
        } else {
            r[0] = rising();
            r[1] = falling();
        }

        auto period3 = [this](int count) {
            // Two shapes of three-term cycle: either x is drawn large with y below it, or x is
            // small with y above it. z is drawn on its own in both cases.
            int x = rnd(0, 15), y = 0, z = 0;
            if (rnd(0, 2) == 0) {
                x = rnd(11, 21);
                z = rnd(1, 21);
                y = x - rnd(1, 7);
            } else {
                y = x + rnd(1, 7);
                z = rnd(1, 21);
            }
            return period({x, y, z}, count);
        };
        auto period2 = [this](int count) {
            int x = rnd(0, 11), y = 0;
            if (rnd(0, 2) == 0) {
                x = rnd(11, 21);
                y = x - rnd(0, 10);
            } else {
                y = x + rnd(0, 11);
            }
            return period({x, y}, count);
        };
        // The count, 7 or 8, is how many terms each period row shows. Here it also decides which
        // of roles C and D gets the three-term cycle.
        if (rnd(0, 2) == 0) {
            r[2] = period3(7);
            r[3] = period2(7);
        } else {
            r[2] = period2(8);
            r[3] = period3(8);
        }

        int t1 = rnd(5, 20);
        const int k = reduceStep(rnd(1, 5), 1, [t1](int k) { return t1 - 5 * k >= 0; });
        // Row E falls like the other arithmetic rows. guardAgainstB replaces t1 with 20 when row E
        // would repeat role B.
        guardAgainstB(t1, k, r[1]);
        r[4] = arithmetic(t1, -k, 6);
    }

    void normal100(std::array<Draft, 5> &r)
    {
        // Eight terms are computed; the seventh and eighth are shown only while they stay in range.
        auto inRange = [](Draft d, bool falling) {
            auto ok = [falling](qint64 t) { return falling ? t >= 0 : t <= 100; };
            d.visible = 6;
            if (ok(d.terms.at(6))) {
                d.visible = 7;
                if (ok(d.terms.at(7)))
                    d.visible = 8;
            }
            return d;
        };
        auto falling = [&] {
            const int t1 = rnd(25, 101);
            // reduceStep keeps only the sixth term in range. Terms 7 and 8 are left to inRange.
            const int k = reduceStep(rnd(1, 12), 1, [t1](int k) { return t1 - 5 * k >= 0; });
            return inRange(arithmetic(t1, -k, 8), true);
        };
        auto rising = [&] {
            const int t1 = rnd(0, 70);
            const int k = reduceStep(rnd(1, 12), 1, [t1](int k) { return t1 + 5 * k <= 100; });
            return inRange(arithmetic(t1, k, 8), false);
        };
        if (rnd(0, 2) == 0) {
            r[0] = falling();
            r[1] = rising();
        } else {
            r[0] = rising();
            r[1] = falling();
        }

        auto paired = [this](int total, int count) {
            QList<qint64> xs{rnd(0, 10)};
            // A count of 6 gives three x values and a count of 8 gives four, each one larger than
            // the last by a drawn gap.
            while (xs.size() * 2 < count)
                xs << xs.last() + rnd(1, 5);
            return pairedSum(total, xs);
        };
        auto plain = [this] {
            if (rnd(0, 2) == 0) {
                const int t1 = rnd(80, 101);
                return arithmetic(t1, -rnd(1, 10), 6);
            }
            const int t1 = rnd(0, 21);
            return arithmetic(t1, rnd(1, 13), 6);
        };
        // Either role D gets a six-term paired row and role C a plain one, or C gets an eight-term
        // paired row and D a plain one.
        if (rnd(0, 2) == 0) {
            r[3] = paired(rnd(20, 90), 6);
            r[2] = plain();
        } else {
            r[2] = paired(rnd(30, 101), 8);
            r[3] = plain();
        }

        int t1 = rnd(40, 101);
        // The step here is not reduced. guardAgainstB still compares only the first and sixth
        // terms with role B's.
        const int k = rnd(1, 10);
        guardAgainstB(t1, k, r[1]);
        r[4] = arithmetic(t1, -k, 6);
    }

    void normalOver100(std::array<Draft, 5> &r)
    {
        auto falling = [this] {
            const int t1 = rnd(50, 200);
            const int k = reduceStep(rnd(1, 10), 1, [t1](int k) { return t1 - 5 * k >= 0; });
            return arithmetic(t1, -k, 6);
        };
        if (rnd(0, 2) == 0) {
            const int t1 = rnd(0, 120);
            r[1] = arithmetic(t1, rnd(1, 30), 6);
            r[0] = falling();
        } else {
            const int e = rnd(1, 10);
            Draft squares;
            // params holds the first base. Example: e 3 gives 9, 16, 25, 36, 49, 64.
            squares.rule = PatternRule::Squares;
            squares.params = {e};
            for (int i = 0; i < 6; ++i)
                squares.terms << qint64(e + i) * (e + i);
            squares.visible = 6;
            r[0] = squares;
            r[1] = falling();
        }

        auto paired = [this] {
            const int total = rnd(80, 250);
            const qint64 x1 = rnd(0, 40);
            const qint64 x2 = x1 + rnd(1, 15);
            const qint64 x3 = x2 + rnd(1, 20);
            return pairedSum(total, {x1, x2, x3});
        };
        auto twoWay = [this] {
            if (rnd(0, 2) == 0) {
                // Every later term is taken from the first: one drop of g + 1, then steps of 1.
                const qint64 t1 = rnd(130, 450);
                const qint64 g = rnd(1, 40);
                Draft d;
                d.rule = PatternRule::FallThenOnes;
                d.params = {g};
                d.terms << t1;
                // Example: t1 200, g 10 gives 200, 189, 188, 187, 186, 185.
                for (int i = 2; i <= 6; ++i)
                    d.terms << t1 - g - (i - 1);
                d.visible = 6;
                return d;
            }
            const qint64 t1 = rnd(25, 150);
            const qint64 g = rnd(1, 51);
            // The first difference is g + 1 and each later difference is one larger. Example: t1
            // 30, g 4 gives 30, 35, 41, 48, 56, 65.
            return changingDifference(t1, g + 1, 1, 6);
        };
        if (rnd(0, 2) == 0) {
            r[3] = paired();
            r[2] = twoWay();
        } else {
            r[2] = paired();
            r[3] = twoWay();
        }

        const qint64 t1 = rnd(1, 10);
        const qint64 ratio = rnd(2, 5);
        Draft geo;
        geo.rule = PatternRule::Geometric;
        // params holds the ratio and 1; the geometric row built from the back in hardOver100 uses
        // −1 instead. Example: t1 3, ratio 2 gives 3, 6, 12, 24, 48, 96.
        geo.params = {ratio, 1};
        geo.terms << t1;
        for (int i = 1; i < 6; ++i)
            geo.terms << geo.terms.last() * ratio;
        geo.visible = 6;
        r[4] = geo;
    }

    // Keeps row E from repeating row B term for term.
    static void guardAgainstB(int &t1, int step, const Draft &b)
    {
        // Only the first and sixth terms are compared, and 5 × step is the drop between them in
        // the falling row E. When both match, t1 becomes 20 while the step stays the same.
        if (t1 == b.terms.at(0) && t1 - 5 * step == b.terms.at(5))
            t1 = 20;
    }

    // ---- 稍难 ----

    void hard20(std::array<Draft, 5> &r)
    {
        if (rnd(0, 2) == 0) {
            int t1 = rnd(16, 21);
            const int m = rnd(5, 7);
            // With m 6, t1 is forced to 20, and the row is 20, 14, 9, 5, 2, 0. With m 5 and t1 16,
            // it is 16, 11, 7, 4, 2, 1.
            if (m == 6)
                t1 = 20;
            r[0] = changingDifference(t1, -m, 1, 6);
        } else {
            int t1 = rnd(0, 6);
            const int m = rnd(1, 3);
            // With m 2, t1 is forced to 0, and the row is 0, 2, 5, 9, 14, 20.
            if (m == 2)
                t1 = 0;
            r[0] = changingDifference(t1, m, 1, 6);
        }
        r[0].explanation = differencesExplanation(r[0].terms);

        if (rnd(0, 2) == 0) {
            const int t7 = rnd(0, 2);
            int t6 = rnd(1, 3);
            // Last terms 2 and 1 over seven terms would give 21, 13, 8, 5, 3, 2, 1. Changing t6 to
            // 1 gives 13, 8, 5, 3, 2, 1, 1. The sumRule branch below handles the same case for its
            // first two terms.
            if (t6 == 2 && t7 == 1)
                t6 = 1;
            r[1] = differenceRule(t6, t7, 7);
        } else {
            const int t1 = rnd(0, 2);
            int t2 = rnd(1, 3);
            if (t2 == 2 && t1 == 1)
                t2 = 1;
            r[1] = sumRule(t1, t2, 7);
        }

        for (int role : {2, 3}) {
            const int a = rnd(0, 17);
            // The gap is drawn and then lowered, not below 4, until a + c ≤ 20. The even terms
            // start at a + c and fall by one per pair.
            const int c = reduceStep(rnd(4, 21), 4, [a](int k) { return a + k <= 20; });
            r[role] = interleaved(a, a + c, 1, 8);
            r[role].explanation = kOddEvenOne;
        }

        const int g = rnd(2, 9);
        const int t1 = rnd(0, 8), t3 = rnd(4, 12), t5 = rnd(2, 13), t7 = rnd(4, 11);
        r[4] = constantPairs(g, {t1, t3, t5, t7});
        r[4].explanation = kPairsToEight;
    }

    // The largest k from `drawn` down to 0 with 7 × other + 3k ≤ 100, the drawn value when none.
    int smallPartner(int other)
    {
        // Example: with other 12, 7 × 12 is 84, so k is lowered until 3k ≤ 16, which means to at
        // most 5.
        const int drawn = rnd(0, 32);
        return reduceStep(drawn, 0, [other](int k) { return 7 * other + 3 * k <= 100; });
    }

    void hard100(std::array<Draft, 5> &r)
    {
        const int t1 = rnd(0, 85);
        const int m = reduceStep(rnd(1, 19), 1, [t1](int k) { return t1 + 7 * k + 14 <= 100; });
        // The differences here are m, m + 1, … m + 6. Example: t1 10, m 3 gives 10, 13, 17, 22,
        // 28, 35, 43, 52.
        r[0] = changingDifference(t1, m, 1, 8);
        r[0].explanation = differencesExplanation(r[0].terms);

        if (rnd(0, 2) == 0) {
            const int t7 = rnd(1, 21);
            const int t8 = smallPartner(t7);
            r[1] = differenceRule(t7, t8, 8);
        } else {
            const int t2 = rnd(1, 21);
            const int first = smallPartner(t2);
            r[1] = sumRule(first, t2, 8);
        }

        // The gap is drawn and then lowered, not below 6, until start + gap ≤ 100.
        auto gapFrom = [this](int start) {
            return reduceStep(rnd(6, 101), 6, [start](int k) { return start + k <= 100; });
        };
        {
            const int a = rnd(0, 94);
            const int c = gapFrom(a);
            r[2] = interleaved(a, a + c, 1, 8);
            r[2].explanation = kOddEvenOne;
        }
        {
            const int b = rnd(0, 94);
            const int c = gapFrom(b);
            r[3] = interleavedFromBack(b, c);
            r[3].explanation = kOddEvenOne;
        }

        if (rnd(0, 2) == 0) {
            // The first term is a multiple of 5. Example: 10 gives 10, 11, 15, 24, 40, 65, 101,
            // 150.
            const qint64 first = 5 * rnd(1, 7);
            Draft d;
            d.rule = PatternRule::SquareSteps;
            d.terms << first;
            for (int i = 1; i < 8; ++i)
                d.terms << d.terms.last() + qint64(i) * i;
            d.visible = 8;
            d.explanation = QStringLiteral("题：后一项比前一项依次大n×n（其中n为前一项的项数）");
            r[4] = d;
        } else {
            const int e1 = rnd(0, 60);
            const int g = rnd(5, 31);
            const int e3 = rnd(8, 71), e5 = rnd(20, 68), e7 = rnd(13, 59);
            r[4] = constantPairs(g, {e1, e3, e5, e7});
            r[4].explanation = kPairsToEight;
        }
    }

    void hardOver100(std::array<Draft, 5> &r)
    {
        // One draw chooses row A from three kinds: widening rising differences, widening falling
        // differences, or a linear recurrence.
        switch (rnd(0, 3)) {
        case 0: {
            const int t1 = rnd(15, 75);
            const int c = rnd(5, 16);
            // Both first and delta are c, so the differences are c, 2c, 3c, …. Example: t1 20, c 5
            // gives 20, 25, 35, 50, 70, 95, 125, 160.
            r[0] = changingDifference(t1, c, c, 8);
            r[0].explanation = differencesExplanation(r[0].terms);
            break;
        }
        case 1: {
            const int t1 = rnd(256, 1000);
            const int c = rnd(2, 12);
            // Example: t1 500, c 10 gives 500, 490, 470, 440, 400, 350, 290, 220.
            r[0] = changingDifference(t1, -c, -c, 8);
            r[0].explanation = differencesExplanation(r[0].terms);
            break;
        }
        default: {
            // The first term is the product of two draws.
            const int t1 = rnd(1, 4) * rnd(1, 7);
            const int g = rnd(2, 4);
            const int k = rnd(1, 5);
            r[0] = linearRecurrence(t1, g, k, 8);
            r[0].explanation = QStringLiteral("题：相邻两项中后一项为前一项的") + QString::number(g)
                               + QStringLiteral("倍＋") + QString::number(k);
            break;
        }
        }

        if (rnd(0, 2) == 0) {
            const int t8 = rnd(10, 100);
            const int t7 = rnd(60, 200);
            r[1] = differenceRule(t7, t8, 8);
        } else {
            const int t1 = rnd(10, 50);
            const int t2 = rnd(20, 70);
            r[1] = sumRule(t1, t2, 8);
        }

        if (rnd(0, 3) == 0) {
            // From the back: the first term can reach six digits (131072 = 8 × 4^7).
            int c = rnd(2, 5);
            const int t8 = rnd(1, 20);
            // Because the first term is t8 × c^7, a t8 above 8 leads to a fresh draw of c.
            if (t8 > 8)
                c = rnd(2, 4);
            Draft d;
            d.rule = PatternRule::Geometric;
            d.params = {c, -1};
            QList<qint64> back{t8};
            while (back.size() < 8)
                back << back.last() * c;
            for (qsizetype i = back.size() - 1; i >= 0; --i)
                d.terms << back.at(i);
            d.visible = 8;
            d.explanation = QStringLiteral("题：相邻两项的商为") + QString::number(c) + QStringLiteral("的关系");
            r[2] = d;
        } else {
            const int a = rnd(40, 1000);
            const int c = rnd(12, 100);
            r[2] = interleaved(a, a + c, 1, 8);
            r[2].explanation = kOddEvenOne;
        }

        if (rnd(0, 3) == 0) {
            const int t1 = rnd(1, 4) * rnd(2, 7);
            const int f = rnd(2, 4);
            const int k = rnd(1, 5);
            r[3] = linearRecurrence(t1, f, -k, 8);
            r[3].explanation = QStringLiteral("题：相邻两项中后一项为前一项的") + QString::number(f)
                               + QStringLiteral("倍－") + QString::number(k);
        } else {
            const int b = rnd(120, 500);
            const int c = rnd(6, 30);
            r[3] = interleavedFromBack(b, c);
            r[3].explanation = kOddEvenOne;
        }

        if (rnd(0, 2) == 0) {
            // u is drawn as a multiple of 10, v of 20 and c of 5. Example: u 100, v 400, c 10
            // gives 100, 400, 110, 390, 120, 380, 130, 370.
            const int u = 10 * rnd(5, 25);
            const int v = 20 * rnd(8, 50);
            const int c = 5 * rnd(1, 9);
            r[4] = interleaved(u, v, c, 8);
            r[4].explanation = QStringLiteral("题：奇数项递增") + QString::number(c) + QStringLiteral(",偶数项递减")
                               + QString::number(c);
        } else {
            const int e1 = rnd(10, 70);
            const int c = rnd(5, 30);
            const int e3 = rnd(20, 150), e5 = rnd(30, 200), e7 = rnd(10, 300);
            r[4] = constantPairs(c, {e1, e3, e5, e7});
            r[4].explanation = kPairsToSix;
        }
    }

    // "题：相邻两项的差依次相差：" and the sizes of the differences, in order.
    static QString differencesExplanation(const QList<qint64> &terms)
    {
        QList<qint64> sizes;
        // The sizes are absolute, so a falling row lists positive numbers. Example: 20, 15, 11, 8,
        // 6, 5 gives 5，4，3，2，1 after the prefix.
        for (qsizetype i = 1; i < terms.size(); ++i)
            sizes << qAbs(terms.at(i) - terms.at(i - 1));
        return kDiffsPrefix + joinNumbers(sizes);
    }

    Random &m_rnd;
    PatternRange m_range;
    PatternLevel m_level;
};

}

PatternGroup buildPatternGroup(Random &random, PatternRange range, PatternLevel level)
{
    return GroupBuilder(random, range, level).build();
}

int patternTimerInterval(PatternRange range, PatternLevel level)
{
    int ms = 360;
    switch (range) {
    case PatternRange::Within20: ms = 360; break;
    case PatternRange::Within100: ms = 600; break;
    case PatternRange::Over100: ms = 1000; break;
    }
    // The base is set by range and doubled for Hard, so Within100 at Hard gives 1200. A value
    // outside the three ranges keeps 360.
    return level == PatternLevel::Hard ? ms * 2 : ms;
}

QString patternClockLine(int seconds)
{
    // No hours are shown, and minutes wrap at 100. Example: 3725 seconds gives 00:62:05, and 6000
    // seconds gives 00:00:00.
    const int minutes = (seconds / 60) % 100;
    const int secs = seconds % 60;
    return QStringLiteral("本组用时：00:%1:%2    ")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'));
}

PatternMarking markPatternAnswers(const PatternGroup &group, const QStringList &boxTexts)
{
    PatternMarking marking;
    for (int i = 0; i < 5; ++i) {
        // A box past the end of the list counts as empty. The typed text is trimmed and then
        // compared exactly with the answer, so 07 does not match 7.
        const QString typed = i < boxTexts.size() ? boxTexts.at(i).trimmed() : QString();
        const QString &answer = group.rows[i].answer;
        marking.right[i] = typed == answer;
        // A right row shows √; a wrong one shows the right answer.
        marking.results[i] = marking.right[i] ? QStringLiteral("√ ") : answer;
        if (marking.right[i])
            marking.total += 20;
    }
    return marking;
}

QString patternScoreSound(int total)
{
    // The thresholds are checked from the top: 100, then 80, then 60, and anything below 60 gets
    // the last sound.
    if (total >= 100)
        return QStringLiteral("100down.WAV");
    if (total >= 80)
        return QStringLiteral("90down.WAV");
    if (total >= 60)
        return QStringLiteral("jiayou.WAV");
    return QStringLiteral("60down.WAV");
}

QStringList patternScorePictures(int total)
{
    // A total of 100, or any value that is not one of the listed multiples of 20, takes the
    // default set.
    switch (total) {
    case 0: return {QStringLiteral("img01"), QStringLiteral("imgdx")};
    case 20: return {QStringLiteral("img2"), QStringLiteral("img02"), QStringLiteral("imgdx")};
    case 40: return {QStringLiteral("img4"), QStringLiteral("img02"), QStringLiteral("imgdx")};
    case 60: return {QStringLiteral("img6"), QStringLiteral("img02"), QStringLiteral("imgdx")};
    case 80: return {QStringLiteral("img8"), QStringLiteral("img02"), QStringLiteral("imgdx")};
    default: return {QStringLiteral("img1"), QStringLiteral("img01"), QStringLiteral("img02"), QStringLiteral("imgdx")};
    }
}

QString patternRangeName(PatternRange range)
{
    switch (range) {
    case PatternRange::Within20: return QStringLiteral("20以内");
    case PatternRange::Within100: return QStringLiteral("100以内");
    case PatternRange::Over100: return QStringLiteral("100以上");
    }
    // Reached only for a value outside the enum's three members, which gets an empty name.
    return {};
}

QString patternLevelName(PatternLevel level)
{
    // Any level other than Hard is named 一般.
    return level == PatternLevel::Hard ? QStringLiteral("稍难") : QStringLiteral("一般");
}
