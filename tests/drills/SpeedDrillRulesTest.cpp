/*
 * Checks the speed drill's rules without any widget. For each range and difficulty it checks which
 * unit and which generators are drawn, and it checks the progress interval and how the progress
 * label reads. It also checks how a typed answer is compared with the stored one.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include "DrillUnits.h"
#include "SpeedDrillRules.h"
#include "Random.h"

// The drill's table from range and difficulty to unit, and from the draw r to the generator.
TEST(SpeedDrillRules, DispatchTable)
{
    // generatorByR gives the generator for each draw r from 1, so a generator that appears k times
    // in a list of n entries is expected in k/n of the draws.
    struct Row
    {
        int range;
        int difficulty;
        const char *unit;
        QList<int> generatorByR;  // for r = 1, 2, ...
    };
    // Both Grade2 units share this list of 18 draws; generator 3 appears four times, an expected
    // share of 4/18, about 0.22.
    const QList<int> grade2 = {1, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6};
    const QList<Row> rows = {
        {0, 1, "Grade1FirstTerm", {1, 2}},
        {0, 2, "Grade1SecondTerm", {2, 2, 2, 3, 3, 3, 1}},
        {1, 1, "Grade2FirstTerm", grade2},
        {1, 2, "Grade2SecondTerm", grade2},
        {2, 1, "Grade3FirstTerm", {1, 2, 4, 6, 3, 5}},
        {2, 2, "Grade3SecondTerm", {1, 2, 2, 2, 3, 3}},
        {3, 1, "Grade4FirstTerm", {1, 2}},
        {3, 2, "Grade4SecondTerm", {1, 2}},
        {4, 1, "QuickCalculation", {1, 2, 2, 2, 2}},
        {4, 2, "QuickCalculation", {1, 2, 2, 2, 2}},
    };
    for (const Row &row : rows) {
        const DrillUnit &unit = speeddrill::unitFor(row.range, row.difficulty);
        EXPECT_EQ(unit.name.toStdString(), row.unit);
        const speeddrill::GeneratorDraw *draw = speeddrill::drawFor(unit.name);
        ASSERT_NE(draw, nullptr);
        // Draws run from 1 to the list length, and generatorFor answers 0 outside that span, as
        // checked at 0 and one past the end.
        EXPECT_EQ(draw->first, 1) << row.unit;
        EXPECT_EQ(draw->last, row.generatorByR.size()) << row.unit;
        for (int r = 1; r <= row.generatorByR.size(); ++r)
            EXPECT_EQ(draw->generatorFor(r), row.generatorByR.at(r - 1)) << row.unit << " r=" << r;
        EXPECT_EQ(draw->generatorFor(0), 0);
        EXPECT_EQ(draw->generatorFor(int(row.generatorByR.size()) + 1), 0);

        // Drawn many times, every generator the row names comes up, and only those, in the
        // proportions of the table.
        Random random(11);
        QHash<int, int> counts;
        // For Grade1SecondTerm, 6000 draws should give generator 2 about 3/7 of them, near 2571.
        // The 0.03 tolerance allows about 180 draws either way.
        const int n = 6000;
        for (int i = 0; i < n; ++i) {
            const speeddrill::Choice c = speeddrill::drawExercise(row.range, row.difficulty, random);
            ASSERT_EQ(c.unit, &unit);
            ASSERT_FALSE(c.exercise.question.isEmpty());
            ++counts[c.generator];
        }
        QHash<int, int> expected;
        for (int g : row.generatorByR)
            ++expected[g];
        // The key counts are equal and every expected key is checked below, so no generator
        // outside the row may appear.
        EXPECT_EQ(counts.size(), expected.size()) << row.unit;
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            const double share = double(it.value()) / row.generatorByR.size();
            EXPECT_NEAR(double(counts.value(it.key())) / n, share, 0.03) << row.unit << " generator " << it.key();
        }
    }
}

TEST(SpeedDrillRules, ProgressIntervalsAndLabel)
{
    // The expected intervals follow 200 × (range + 1) × difficulty; range 4 at difficulty 2 gives
    // 200 × 5 × 2 = 2000.
    const int expected[5][2] = {{200, 400}, {400, 800}, {600, 1200}, {800, 1600}, {1000, 2000}};
    for (int range = 0; range < 5; ++range)
        for (int d = 1; d <= 2; ++d)
            EXPECT_EQ(speeddrill::progressInterval(range, d), expected[range][d - 1]) << range << ' ' << d;
    EXPECT_EQ(speeddrill::kProgressMaximum, 101);
    // At both ends the label reads one less than the tick as a percentage: tick 1 is 0%, and tick
    // 101, the maximum, is 100%.
    EXPECT_EQ(speeddrill::progressLabel(1).toStdString(), "0%");
    EXPECT_EQ(speeddrill::progressLabel(101).toStdString(), "100%");
}

TEST(SpeedDrillRules, AnswersCompareAsNumbers)
{
    struct Row
    {
        const char *typed;
        const char *stored;
        bool right;
    };
    // Answers match when they read as the same decimal after the surrounding spaces are trimmed,
    // so "8.00", "8." and ".5" match. In these rows a comma, an exponent, an inner space, two
    // dots, an empty entry or a non-numeric stored value fails, even "abc" against "abc". "12.3"
    // against "12.35" shows there is no rounding.
    const Row rows[] = {
        {"8", "8.0", true},      {"8.0", "8.0", true},   {" 8 ", "8.0", true},   {"8.00", "8.0", true},
        {"8,0", "8.0", false},   {"", "8.0", false},     {"8.", "8", true},      {".5", "0.5", true},
        {"12.35", "12.35", true}, {"12.3", "12.35", false}, {"1234321", "1234321", true},
        {"0", "0", true},        {"abc", "0", false},    {"-1", "abc", false},   {"abc", "abc", false},
        {"1e1", "10", false},    {"8 0", "80", false},   {"1..2", "1.2", false},
    };
    for (const Row &r : rows)
        EXPECT_EQ(speeddrill::answerRight(QString::fromUtf8(r.typed), QString::fromUtf8(r.stored)), r.right)
            << '"' << r.typed << "\" for " << r.stored;
}
