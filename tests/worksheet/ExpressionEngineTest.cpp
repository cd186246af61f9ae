#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <limits>

#include "ExpressionCheck.h"
#include "Random.h"
#include "WorksheetQuestions.h"

namespace {
const QList<int> &allFamilies()
{
    static const QList<int> families = [] {
        QList<int> f;
        for (int c = 1; c <= 15; ++c)
            f << c << c + 100;
        return f;
    }();
    return families;
}

// A product budget of 0 still draws 1×1: these patterns can end one above the limit
// (a first product or difference that already reaches the limit).
bool mayExceedLimitByOne(int family, int type)
{
    return (family == 5 && type == 1) || family == 7;
}

QString show(int family, int type, int range, int limit)
{
    return QStringLiteral("family %1 type %2 R %3 L %4").arg(family).arg(type).arg(range).arg(limit);
}
}

TEST(DivisorTable, EntriesAreTheSmallDivisorsInOrder)
{
    const struct { int n; const char *text; } cases[] = {
        {0, ""}, {1, ""}, {2, ""}, {4, "2"}, {12, "2,3"}, {36, "2,3,4,6"}, {97, ""},
        {100, "2,4,5,10"}, {169, "13"}, {29989, ""}, {30000, "2,3,4,5,6,8,10,12,15,16,20,24,25,30,40,48,50,60,75,80,100,120,125,150"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DivisorTable::text(c.n), QString::fromLatin1(c.text)) << c.n;
    EXPECT_TRUE(DivisorTable::entry(30001).empty());
    EXPECT_TRUE(DivisorTable::entry(-1).empty());
}

TEST(PickDivisor, NamedCases)
{
    Random random(1);
    QSet<qint64> of30011, of12, of97;
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(PickDivisor(random, 0), 1);
        EXPECT_EQ(PickDivisor(random, 1), 1);
        EXPECT_EQ(PickDivisor(random, 169), 13);
        EXPECT_EQ(PickDivisor(random, 30030), 2);       // above the table: smallest small factor
        EXPECT_EQ(PickDivisor(random, 30031), 59);      // 59 · 509
        of30011 << PickDivisor(random, 30011);          // a prime above the table
        of12 << PickDivisor(random, 12);
        of97 << PickDivisor(random, 97);
    }
    EXPECT_EQ(of30011, (QSet<qint64>{1, 30011}));
    EXPECT_EQ(of12, (QSet<qint64>{2, 3, 4, 6}));       // a composite gives neither 1 nor itself
    EXPECT_EQ(of97, (QSet<qint64>{1, 97}));
}

TEST(ExpressionEngine, StepEdgeCases)
{
    Random random(3);
    ExpressionEngine e(random);

    // A product limit of 0 gives 1×1.
    EXPECT_EQ(e.mul(20, 0), 1);
    EXPECT_EQ(e.text(), QStringLiteral("1×1"));

    // A continuing product whose first value is above its limit multiplies by 1.
    for (int i = 0; i < 50; ++i) {
        e.setCurrent(QStringLiteral("30"), 30);
        EXPECT_EQ(e.mulOn(20, 20), 30);
        EXPECT_TRUE(e.text() == QStringLiteral("30×1") || e.text() == QStringLiteral("1×30")) << qPrintable(e.text());
    }

    // −Sub with a range below the current value takes 0 .. range-1 away.
    QSet<qint64> takenAway;
    for (int i = 0; i < 300; ++i) {
        e.setCurrent(QStringLiteral("50"), 50);
        takenAway << 50 - e.subFrom(5);
    }
    EXPECT_EQ(takenAway, (QSet<qint64>{0, 1, 2, 3, 4}));

    // Sub− with a current value above the range keeps the current text on the left.
    for (int i = 0; i < 50; ++i) {
        e.setCurrent(QStringLiteral("7×8"), 56);
        const qint64 v = e.subOf(20);
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("7×8－"))) << qPrintable(e.text());
        EXPECT_GE(v, 36);
    }
    // ... and at or below the range it goes right, in brackets when it holds ＋ or －.
    e.setCurrent(QStringLiteral("3＋4"), 7);
    e.subOf(20);
    EXPECT_TRUE(e.text().endsWith(QStringLiteral("－(3＋4)"))) << qPrintable(e.text());
    e.setCurrent(QStringLiteral("(3＋4)×2"), 14);
    e.subOf(20);
    EXPECT_TRUE(e.text().endsWith(QStringLiteral("－(3＋4)×2"))) << qPrintable(e.text());
}

TEST(ExpressionEngine, Joins)
{
    Random random(5);
    ExpressionEngine e(random);
    const struct {
        const char *g1; qint64 v1; const char *g2; qint64 v2;
        qint64 (ExpressionEngine::*join)();
        const char *text; qint64 value;
    } cases[] = {
        // Equal values: the second group first, the first in brackets.
        {"2＋4", 6, "2×3", 6, &ExpressionEngine::joinSub, "2×3－(2＋4)", 0},
        {"9－1", 8, "2×3", 6, &ExpressionEngine::joinSub, "9－1－2×3", 2},
        {"2×3", 6, "9－1", 8, &ExpressionEngine::joinSub, "9－1－2×3", 2},
        {"5×3", 15, "9－1", 8, &ExpressionEngine::joinSub, "5×3－(9－1)", 7},
        {"(1＋2)", 3, "4×5", 20, &ExpressionEngine::joinMul, "(1＋2)×4×5", 60},
        {"12÷3", 4, "(5－5)", 0, &ExpressionEngine::joinDiv, "12÷3÷(5－5)", 0},
        {"8×3", 24, "6", 6, &ExpressionEngine::joinDiv, "8×3÷6", 4},
    };
    for (const auto &c : cases) {
        e.setSaved(QString::fromUtf8(c.g1), c.v1);
        e.setCurrent(QString::fromUtf8(c.g2), c.v2);
        EXPECT_EQ((e.*c.join)(), c.value) << c.text;
        EXPECT_EQ(e.text(), QString::fromUtf8(c.text));
    }
    // JoinAdd writes either group first.
    QSet<QString> sums;
    for (int i = 0; i < 60; ++i) {
        e.setSaved(QStringLiteral("1＋2"), 3);
        e.setCurrent(QStringLiteral("3×4"), 12);
        EXPECT_EQ(e.joinAdd(), 15);
        sums << e.text();
    }
    EXPECT_EQ(sums, (QSet<QString>{QStringLiteral("1＋2＋3×4"), QStringLiteral("3×4＋1＋2")}));
}

TEST(MakeQuestion, UnknownFamilyGivesNothing)
{
    Random random(9);
    for (int family : {0, 16, 99, 100, 116, -1, 1000}) {
        const MathQuestion q = MakeQuestion(random, family, 20, 20, 0);
        EXPECT_TRUE(q.text.isEmpty()) << family;
        EXPECT_EQ(q.answer, 0) << family;
    }
}

// Ranges the engine cannot serve are refused with a reason before anything is drawn: 0 and
// below would divide by zero, tiny ranges would draw for ever, huge ones overflow.
TEST(MakeQuestion, RefusesRangesOutsideItsReach)
{
    Random random(5);
    const struct { int range; int limit; } refused[] = {
        {std::numeric_limits<int>::min(), -1}, {-20, -1}, {-1, -1}, {0, -1}, {0, 0}, {1, 1}, {kMinRange - 1, -1},
        {kMaxRange + 1, -1}, {240000000, -1}, {std::numeric_limits<int>::max(), -1}, {20, -2}, {20, kMaxRange + 1},
    };
    for (const auto &r : refused) {
        EXPECT_FALSE(rangeError(r.range, r.limit).isEmpty()) << r.range << " " << r.limit;
        for (int family : allFamilies()) {
            for (int type : {0, 1}) {
                const MathQuestion q = MakeQuestion(random, family, r.range, r.limit, type);
                ASSERT_TRUE(q.text.isEmpty()) << qPrintable(show(family, type, r.range, r.limit));
                ASSERT_EQ(q.error, rangeError(r.range, r.limit));
            }
        }
    }
    EXPECT_EQ(rangeError(0, -1), QStringLiteral("出题范围必须在 %1 到 %2 之间，0 不行。").arg(kMinRange).arg(kMaxRange));
    EXPECT_TRUE(rangeError(20, 20).isEmpty());
    EXPECT_TRUE(rangeError(1500, -1).isEmpty());
    // The largest range leaves room for a product of four operands.
    EXPECT_LT(qint64(kMaxRange) * kMaxRange * kMaxRange * kMaxRange, std::numeric_limits<qint64>::max());
}

// The smallest and the largest accepted ranges make sound questions in every family.
TEST(MakeQuestion, TheEdgeRangesKeepTheRules)
{
    Random random(31);
    const struct { int range; int limit; } edges[] = {
        {kMinRange, kMinRange}, {kMinRange, -1}, {kMaxRange, kMaxRange}, {kMaxRange, -1},
    };
    for (const auto &e : edges) {
        for (int family : allFamilies()) {
            for (int type : {0, 1}) {
                for (int i = 0; i < 200; ++i) {
                    const MathQuestion q = MakeQuestion(random, family, e.range, e.limit, type);
                    const QString where = show(family, type, e.range, e.limit) + QStringLiteral(": ") + q.text;
                    ASSERT_TRUE(q.error.isEmpty()) << qPrintable(where);
                    const ExpressionCheck check = checkQuestion(q.text);
                    ASSERT_TRUE(check.ok) << qPrintable(where + QStringLiteral(" — ") + check.fault);
                    ASSERT_EQ(check.value, q.answer) << qPrintable(where);
                    ASSERT_GE(q.answer, 0) << qPrintable(where);
                    if (e.limit >= 0) {
                        ASSERT_LE(q.answer, qint64(e.limit) + (mayExceedLimitByOne(family, type) ? 1 : 0)) << qPrintable(where);
                    }
                }
            }
        }
    }
}

// Every family, type, range and limit: many questions checked by the evaluator above.
TEST(MakeQuestion, EveryFamilyKeepsTheRules)
{
    Random random(20240901);
    const struct { int range; int limit; } settings[] = {
        {20, 20}, {20, -1}, {50, 50}, {50, -1}, {99, 99}, {99, -1}, {999, 999}, {999, -1}, {1500, -1},
    };
    const QRegularExpression wellFormed(QStringLiteral("^[0-9()＋－×÷]+＝\\(      \\)$"));
    for (int family : allFamilies()) {
        for (int type : {0, 1}) {
            for (const auto &s : settings) {
                for (int i = 0; i < 300; ++i) {
                    const MathQuestion q = MakeQuestion(random, family, s.range, s.limit, type);
                    const QString where = show(family, type, s.range, s.limit) + QStringLiteral(": ") + q.text;
                    ASSERT_TRUE(wellFormed.match(q.text).hasMatch()) << qPrintable(where);
                    const ExpressionCheck check = checkQuestion(q.text);
                    ASSERT_TRUE(check.ok) << qPrintable(where + QStringLiteral(" — ") + check.fault);
                    ASSERT_EQ(check.value, q.answer) << qPrintable(where);
                    if (s.limit >= 0) {
                        const qint64 most = mayExceedLimitByOne(family, type) ? s.limit + 1 : s.limit;
                        ASSERT_LE(q.answer, most) << qPrintable(where);
                    }
                }
            }
        }
    }
}

// The shapes the patterns are known by, each seen among a few hundred questions.
TEST(MakeQuestion, NamedShapesOccur)
{
    const QString n = QStringLiteral("\\d+");
    auto rx = [&](QString pattern) {
        pattern.replace(QStringLiteral("N"), n).replace(QStringLiteral("("), QStringLiteral("\\(")).replace(QStringLiteral(")"), QStringLiteral("\\)"));
        return QRegularExpression(QLatin1Char('^') + pattern + QStringLiteral("＝\\(      \\)$"));
    };
    const struct { int family; int type; int range; int limit; const char *shape; qint64 answer; } cases[] = {
        // Equal groups in 102: the second group first.
        {102, 1, 20, -1, "(N－N)－(N－N)", 0},
        {11, 0, 99, -1, "N÷N－(N＋N)", -1},          // a quotient larger than the sum
        {10, 1, 99, -1, "N－(N－N÷N)", -1},          // e－(c－a÷b)
        {113, 0, 99, 99, "(N÷N＋N)×N", -1},          // the sum in brackets
        {113, 0, 99, 99, "N×(N÷N＋N)", -1},
        {112, 1, 99, -1, "N×N÷(N÷N)", -1},           // the divisor written as a quotient
        {109, 1, 99, -1, "N÷(N＋N＋N)", -1},         // n÷(a＋b＋e)
        {111, 0, 99, 99, "N÷(N＋N－N)", -1},         // n÷(a＋b－e)
        {103, 1, 50, 50, "(N＋N)－(N－N)", 0},       // equal sum and difference: both bracketed
        {108, 1, 99, -1, "N÷((N÷N)÷N)", -1},
        {114, 0, 99, 99, "N÷(N×N－N)", -1},
        {115, 0, 99, 99, "(N÷N－N＋N)×N＋N", -1},
        {7, 0, 20, 20, "N×N＋N×N－N", -1},
    };
    Random random(77);
    for (const auto &c : cases) {
        const QRegularExpression shape = rx(QString::fromUtf8(c.shape));
        bool seen = false;
        for (int i = 0; i < 20000 && !seen; ++i) {
            const MathQuestion q = MakeQuestion(random, c.family, c.range, c.limit, c.type);
            seen = shape.match(q.text).hasMatch() && (c.answer < 0 || q.answer == c.answer);
        }
        EXPECT_TRUE(seen) << c.family << " " << c.shape;
    }
}

// The patterns that can only reach their limit by drawing a last product of 1×1 do so.
TEST(MakeQuestion, ZeroProductBudgetEndsOneAboveTheLimit)
{
    Random random(11);
    for (int family : {5, 7}) {
        bool above = false;
        for (int i = 0; i < 20000 && !above; ++i)
            above = MakeQuestion(random, family, 20, 20, 1).answer == 21;
        EXPECT_TRUE(above) << family;
    }
}

// Faults of the original patterns that the engine must never show.
TEST(MakeQuestion, MendedFaultsStayMended)
{
    Random random(13);
    for (int i = 0; i < 20000; ++i) {
        // 109 type one, unlimited: a bracketed sum of 0 is never a divisor.
        const MathQuestion q109 = MakeQuestion(random, 109, 20, -1, 0);
        ASSERT_FALSE(q109.text.contains(QStringLiteral("÷(0＋0)"))) << qPrintable(q109.text);
        // 111: nothing negative is written, limited or not.
        for (int limit : {20, -1}) {
            const MathQuestion q111 = MakeQuestion(random, 111, 20, limit, 0);
            ASSERT_FALSE(q111.text.contains(QLatin1Char('-'))) << qPrintable(q111.text);
        }
        // 15, limited: ends (a first group equal to the limit is drawn again) and keeps the limit.
        const MathQuestion q15 = MakeQuestion(random, 15, 20, 20, 0);
        ASSERT_LE(q15.answer, 20) << qPrintable(q15.text);
    }
}

TEST(MakeQuestion, SameSeedSameQuestions)
{
    Random a(42), b(42);
    for (int family : allFamilies()) {
        const MathQuestion qa = MakeQuestion(a, family, 99, 99, 1);
        const MathQuestion qb = MakeQuestion(b, family, 99, 99, 1);
        ASSERT_EQ(qa.text, qb.text);
        ASSERT_EQ(qa.answer, qb.answer);
    }
}
