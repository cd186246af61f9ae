/*
 * These tests pin the rules behind the olympiad problem sets. They cover how typed answers are
 * compared, which problem numbers each set covers, how blanks and answer lists are read, exact
 * evaluation of full-width arithmetic, and how equations are picked out of solution text. They
 * also check that checkGrade reports each fault in a grade's problems and that drawPicture turns
 * short descriptions into PNG bytes or refuses them with a reason.
 */
#include <gtest/gtest.h>

#include "OlympiadContent.h"
#include "OlympiadPicture.h"
#include "OlympiadProblem.h"

using namespace olympiad;

TEST(OlympiadRules, AnswersMatchWithSpacesAroundEitherSide)
{
    struct Case { const char *typed; const char *expected; bool right; };
    // Only spaces at the ends are ignored: an inner space makes "8 1" differ from "81", and "0.5"
    // is not taken to equal ".5".
    const Case cases[] = {
        {"8", "8", true}, {" 8 ", "8", true}, {"8", " 8", true}, {"\t12  ", "12", true},
        {"8 1", "81", false}, {"", "8", false}, {"3/4", "3/4", true}, {"0.5", ".5", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(answerMatches(QString::fromUtf8(c.typed), QString::fromUtf8(c.expected)), c.right) << c.typed;
}

TEST(OlympiadRules, SetsCoverTwentyNumbersEach)
{
    // Set 3 covers 41..60, that is 20 × (3 − 1) + 1 through 20 × 3. The problem count depends on
    // the grade, and grade 7 has none. A title is recognised only in its full form.
    EXPECT_EQ(setFirst(3), 41);
    EXPECT_EQ(setLast(3), 60);
    EXPECT_EQ(problemCount(1), 100);
    EXPECT_EQ(problemCount(3), 120);
    EXPECT_EQ(problemCount(6), 80);
    EXPECT_EQ(problemCount(7), 0);
    EXPECT_EQ(gradeForTitle(QStringLiteral("三年级奥数综合训练")), 3);
    EXPECT_EQ(gradeForTitle(QStringLiteral("三年级奥数")), 0);
    EXPECT_EQ(bookDirFor(QStringLiteral("六年级奥数试卷"), QStringLiteral("年级奥数试卷")), QStringLiteral("book6"));
    EXPECT_TRUE(bookDirFor(QStringLiteral("七年级奥数试卷"), QStringLiteral("年级奥数试卷")).isEmpty());
}

TEST(OlympiadRules, BlanksAreCountedByTheirMarker)
{
    // Brackets holding only spaces count as blanks; answers are split at "|", and whitespace alone
    // gives no answers.
    EXPECT_EQ(blankCount(QStringLiteral("共有（    ）人，（    ）组。")), 2);
    // A bracket with a word in it is not a blank.
    EXPECT_EQ(blankCount(QStringLiteral("8（人）")), 0);
    EXPECT_EQ(splitAnswers(QStringLiteral("6|30")), (QStringList{QStringLiteral("6"), QStringLiteral("30")}));
    EXPECT_TRUE(splitAnswers(QStringLiteral("  ")).isEmpty());
}

TEST(OlympiadArithmetic, EvaluatesExactly)
{
    struct Case { const char *expression; qint64 n; qint64 d; };
    // Results are reduced fractions: 3.14 × 5 × 5 = 78.5 = 157/2, and 10 ÷ (11/12) = 120/11.
    // Percent divides by 100. Division by zero and a leading or trailing operator fail, and on
    // failure the out-pointers may be null.
    const Case cases[] = {
        {"3＋4＋1", 8, 1}, {"（38＋62）×2", 200, 1}, {"1/2＋1/3", 5, 6}, {"1÷1/6", 6, 1},
        {"3.14×5×5", 157, 2}, {"200×80%", 160, 1}, {"10÷（11/12）", 120, 11}, {"7530－3057", 4473, 1},
    };
    for (const Case &c : cases) {
        qint64 n = 0, d = 0;
        ASSERT_TRUE(evaluate(QString::fromUtf8(c.expression), &n, &d)) << c.expression;
        EXPECT_EQ(n, c.n) << c.expression;
        EXPECT_EQ(d, c.d) << c.expression;
    }
    EXPECT_FALSE(evaluate(QStringLiteral("5÷0"), nullptr, nullptr));
    EXPECT_FALSE(evaluate(QStringLiteral("＋3"), nullptr, nullptr));
    EXPECT_FALSE(evaluate(QStringLiteral("3＋"), nullptr, nullptr));
}

TEST(OlympiadArithmetic, FindsTheEquationsOfASolution)
{
    // Only all-number equations are kept: those with x or □, remainder division (……), and the ☆
    // operator are skipped. From the chain x＝13.6÷4＝3.4 only the right-hand part is kept, and each
    // result pair is [expression, value].
    const QList<QStringList> found = equationsIn(QStringLiteral(
        "前面3人，后面4人：3＋4＋1＝8（人）。x＋3＝8不算，□－2＝5也不算，10÷3＝3……1是有余数的除法，"
        "x＝13.6÷4＝3.4只算右边，5☆4＝5×4－5＝15不算。"));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.at(0), (QStringList{QStringLiteral("3＋4＋1"), QStringLiteral("8")}));
    EXPECT_EQ(found.at(1), (QStringList{QStringLiteral("13.6÷4"), QStringLiteral("3.4")}));
}

namespace {
ContentProblem problem(int number, const QString &text, const QString &answers, const QString &solution)
{
    ContentProblem p;
    p.grade = 1;
    p.number = number;
    p.line = number;
    // The empty brackets are replaced with the blank marker so the checker counts them as blanks.
    p.text = QString(text).replace(QStringLiteral("（）"), blankText());
    p.answers = answers;
    p.solution = solution;
    return p;
}
}

TEST(OlympiadCheck, ReportsEachKindOfFault)
{
    QList<ContentProblem> problems{
        problem(1, QStringLiteral("小明前面有3人，后面有4人，一共有（）人。"), QStringLiteral("8"),
                QStringLiteral("前后相加再算上自己：3＋4＋1＝8（人）。")),
        problem(2, QStringLiteral("两个空（）和（）。"), QStringLiteral("1"), QStringLiteral("只给了一个答案，写出来1。")),
        problem(3, QStringLiteral("算一算：9－4＝（）。"), QStringLiteral("5"), QStringLiteral("从9里去掉4：9－4＝6，错了。")),
        problem(4, QStringLiteral("小明前面有5人，后面有2人，一共有（）人。"), QStringLiteral("8"),
                QStringLiteral("前后相加再算上自己：5＋2＋1＝8（人）。")),
        problem(5, QStringLiteral("答案写了单位：（）。"), QStringLiteral("8个"), QStringLiteral("答案里不该带单位，8个。")),
        problem(6, QStringLiteral("只有答案没有过程（）。"), QStringLiteral("9"), QStringLiteral("是9。")),
        problem(7, QStringLiteral("解题过程没有得到答案（）。"), QStringLiteral("12"), QStringLiteral("这里算出来的是3＋4＝7而已。")),
    };
    // The faults are plain strings, and has() searches them by substring. Problem 1 is the only
    // clean entry; problem 4 repeats its wording with other numbers and is reported as alike.
    const QStringList faults = checkGrade(1, problems);
    auto has = [&](const QString &part) {
        for (const QString &f : faults)
            if (f.contains(part))
                return true;
        return false;
    };
    EXPECT_TRUE(has(QStringLiteral("7 problems, expected 100")));
    EXPECT_TRUE(has(QStringLiteral("problem 2 (line 2): 2 blanks but 1 answers")));
    EXPECT_TRUE(has(QStringLiteral("problem 3 (line 3): \"9－4＝6\" does not hold")));
    EXPECT_TRUE(has(QStringLiteral("problem 4 (line 4): alike problem 1")));
    EXPECT_TRUE(has(QStringLiteral("problem 5 (line 5): answer \"8个\"")));
    EXPECT_TRUE(has(QStringLiteral("problem 6 (line 6): the solution shows no steps")));
    EXPECT_TRUE(has(QStringLiteral("problem 7 (line 7): the solution never reaches the answer \"12\"")));
    EXPECT_FALSE(has(QStringLiteral("problem 1 ")));
}

TEST(OlympiadPictures, DrawsKnownDescriptionsAndRefusesOthers)
{
    // Each accepted description must yield bytes that begin with the PNG signature. A segment of
    // 20 is refused with a non-empty reason, and an unknown word is refused.
    for (const char *d : {"线段 4", "方格 2 3", "扇形 5", "排列 ○ △ □ ?", "数阵 1,2;3,?", "时钟 3 30", "分数 8 3 条"}) {
        const QByteArray png = drawPicture(QString::fromUtf8(d));
        EXPECT_TRUE(png.startsWith("\x89PNG")) << d;
    }
    QString why;
    EXPECT_TRUE(drawPicture(QStringLiteral("线段 20"), &why).isEmpty());
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(drawPicture(QStringLiteral("彩虹"), &why).isEmpty());
}
