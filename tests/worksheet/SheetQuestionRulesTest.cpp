/*
 * Tests questionShape, which parses a written question and reports whether it parsed, the largest
 * number met on the way and whether any step adds or takes away 0, and suitsTheSheet, which judges
 * a question against a range. It then builds whole papers with composePaper for every limited
 * range index and a set of operation mixes, and requires every step to stay within the range with
 * no step that adds or takes 0. A last test draws questions from MakeSheetQuestion without a limit
 * and requires only that no zero is added or taken.
 */
#include <gtest/gtest.h>

#include "Random.h"
#include "SheetQuestionRules.h"
#include "WorksheetPaper.h"

TEST(SheetQuestionRules, ReadsTheStepsOfAQuestion)
{
    // largestStep counts operands as well as results: "20－(7＋6)" works out 13 and 7 but reports
    // 20, and "13＋15－10" reaches 28 before coming down to 18. A zero counts when it is an operand
    // of ＋ or －, or when an earlier step produces it: "9－9" gives 0, and then ＋4 adds to it.
    const struct { const char *text; qint64 largest; bool zero; } cases[] = {
        {"13＋15－10＝(      )", 28, false},
        {"6＋18－5＝(      )", 24, false},
        {"1－0＋16＝(      )", 17, true},
        {"3＋5－0＝(      )", 8, true},
        {"5＋15－0＝(      )", 20, true},
        {"0＋7＝(      )", 7, true},
        {"9－9＋4＝(      )", 9, true},      // 0 ＋ 4 on the way
        {"12－4＋7＝(      )", 15, false},
        {"(3＋4)×2＝(      )", 14, false},
        {"20－(7＋6)＝(      )", 20, false},
        {"0×5＋3＝(      )", 5, true},
        {"48÷6÷2＝(      )", 48, false},
        {"3×(10－4)÷9＝(      )", 18, false},
    };
    for (const auto &c : cases) {
        const QuestionShape shape = questionShape(QString::fromUtf8(c.text));
        ASSERT_TRUE(shape.ok) << c.text;
        EXPECT_EQ(shape.largestStep, c.largest) << c.text;
        EXPECT_EQ(shape.addsOrTakesZero, c.zero) << c.text;
    }
    // A missing operand, an unclosed bracket and a division by 0 must each leave the shape not ok.
    EXPECT_FALSE(questionShape(QStringLiteral("3＋＝(      )")).ok);
    EXPECT_FALSE(questionShape(QStringLiteral("(3＋4＝(      )")).ok);
    EXPECT_FALSE(questionShape(QStringLiteral("8÷0＝(      )")).ok);

    // 28 passes 20 but not 50; "13＋5－10" peaks at 18 and fits 20. With -1 the range no longer bars
    // a question, but taking away 0 still does.
    EXPECT_FALSE(suitsTheSheet(QStringLiteral("13＋15－10＝(      )"), 20));
    EXPECT_TRUE(suitsTheSheet(QStringLiteral("13＋15－10＝(      )"), 50));
    EXPECT_TRUE(suitsTheSheet(QStringLiteral("13＋5－10＝(      )"), 20));
    EXPECT_FALSE(suitsTheSheet(QStringLiteral("3＋5－0＝(      )"), -1));
}

// Whole papers of every range with limited results, over many seeds: no step passes the range
// and nothing is added to or taken from 0.
TEST(SheetQuestionRules, PapersKeepEveryStepWithinTheRange)
{
    // Each row gives add, subtract, multiply, divide and brackets; the mixes cover single
    // operations, bracketed add and subtract, and all four operations with brackets.
    const struct { bool add, subtract, multiply, divide, brackets; } operations[] = {
        {true, false, false, false, false}, {false, true, false, false, false}, {true, true, false, false, false},
        {true, false, false, false, true},  {false, true, false, false, true},  {true, true, false, false, true},
        {true, true, true, false, false},   {true, false, true, false, false},  {true, true, false, true, false},
        {true, true, true, true, true},
    };
    // Only range indexes below kUnlimitedRangeIndex are used, since a step bound is only checked
    // when there is a range to keep.
    for (int rangeIndex = 0; rangeIndex < worksheet::kUnlimitedRangeIndex; ++rangeIndex) {
        const int range = worksheet::rangeValue(rangeIndex);
        for (const auto &o : operations) {
            for (quint32 seed = 1; seed <= 12; ++seed) {
                // The seed is different for each seed and range index pair, so each case draws a
                // different paper that can be drawn again.
                Random random(seed * 7919 + rangeIndex);
                WorksheetChoices c;
                c.add = o.add;
                c.subtract = o.subtract;
                c.multiply = o.multiply;
                c.divide = o.divide;
                c.brackets = o.brackets;
                c.rangeIndex = rangeIndex;
                c.limited = true;
                c.count = 50;
                const worksheet::WorksheetPaper paper = worksheet::composePaper(random, c, true, QString());
                for (const worksheet::WorksheetQuestion &q : paper.questions) {
                    const QuestionShape shape = questionShape(q.question);
                    ASSERT_TRUE(shape.ok) << qPrintable(q.question);
                    // The family is printed with a failure so that the failing pattern can be
                    // found.
                    ASSERT_LE(shape.largestStep, range) << qPrintable(q.question) << " family " << paper.family;
                    ASSERT_FALSE(shape.addsOrTakesZero) << qPrintable(q.question) << " family " << paper.family;
                }
            }
        }
    }
}

// Without a result limit the steps may pass the range, but idle zeros still stay away.
TEST(SheetQuestionRules, UnlimitedResultsStillHaveNoIdleZeros)
{
    Random random(77);
    // Families with one and two sections of add, subtract and mixed work, with and without
    // brackets, each with limit -1.
    for (int family : {1, 2, 3, 101, 102, 103, 7, 15}) {
        for (int type : {0, 1}) {
            for (int i = 0; i < 200; ++i) {
                const MathQuestion q = MakeSheetQuestion(random, family, 20, -1, type);
                ASSERT_FALSE(questionShape(q.text).addsOrTakesZero) << qPrintable(q.text);
            }
        }
    }
}
