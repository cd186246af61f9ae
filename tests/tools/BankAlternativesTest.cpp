/*
 * Checks that addAlternatives fills a fill-in row's alternatives with the other acceptable ways of
 * writing its stored answer, and that AnswerMarking::isAccepted then takes or refuses a typed
 * answer as expected. Each case builds a BankRow from a question whose "{}" marks become blanks,
 * runs addAlternatives, puts the typed text through canonicalFillIn and compares the verdict. The
 * remaining tests pin the exact text of mixed-number alternatives, the decimals exactDecimal
 * produces, and that a choice row gets no alternatives.
 */
#include <gtest/gtest.h>

#include "AnswerMarking.h"
#include "BankAlternatives.h"
#include "BankModel.h"

using namespace bank;

namespace {

// One marking case. The question and the stored answer go into a fresh row, typed is what a pupil
// enters, and right is the expected verdict; name is printed when the expectation fails.
struct Case
{
    const char *name;
    QString question;  // "{}" is a blank
    QString answer;
    QString typed;
    bool right;
};

// Replaces every "{}" with the bank's blank marker, so "7÷2＝{}，3÷4＝{}" gets two blanks. The text
// is taken by value, so replace edits the parameter and not the caller's string.
QString withBlanks(QString text)
{
    return text.replace(QStringLiteral("{}"), blank());
}

}

// The forms the builder stores beside 解答, marked as the test screen marks a typed answer.
TEST(BankAlternatives, EveryRightFormOfAStoredAnswerCounts)
{
    // The question text decides as much as the answer. The same stored 7÷2 accepts 3.5 in a plain
    // sharing question but not after 用分数表示, and 3又1/2 is refused after 写成假分数. A stored a＋28 also
    // accepts 28+a, but not after 根据加法交换律. Several blanks are stored separated by '，' and may be
    // typed with '、' or a space.
    const Case cases[] = {
        {"fraction as a/b", QStringLiteral("7个饼平均分给2人，每人分得{}个。"), QStringLiteral("7÷2"), QStringLiteral("7/2"), true},
        {"exact decimal", QStringLiteral("7个饼平均分给2人，每人分得{}个。"), QStringLiteral("7÷2"), QStringLiteral("3.5"), true},
        {"mixed number of an improper fraction", QStringLiteral("7个饼平均分给2人，每人分得{}个。"), QStringLiteral("7÷2"), QStringLiteral("3又1/2"), true},
        {"no decimal where a fraction is asked", QStringLiteral("用分数表示：7个饼平均分给2人，每人分得{}个。"), QStringLiteral("7÷2"), QStringLiteral("3.5"), false},
        {"no decimal for a repeating one", QStringLiteral("9÷28的结果是{}。"), QStringLiteral("9÷28"), QStringLiteral("0.32"), false},
        {"no mixed number where an improper fraction is asked", QStringLiteral("写成假分数：{}"), QStringLiteral("7÷2"), QStringLiteral("3又1/2"), false},
        {"improper fraction of a mixed number", QStringLiteral("两根绳子一共长{}米。"), QStringLiteral("2又1÷4"), QStringLiteral("9/4"), true},
        {"decimal of a mixed number", QStringLiteral("两根绳子一共长{}米。"), QStringLiteral("2又1÷4"), QStringLiteral("2.25"), true},
        {"a division asked for stays a division", QStringLiteral("列式：把3米平均分成4段，算式是{}。"), QStringLiteral("3÷4"), QStringLiteral("0.75"), false},
        {"sum in either order", QStringLiteral("小明有a本书，又买了28本，现在有{}本。"), QStringLiteral("a＋28"), QStringLiteral("28+a"), true},
        {"product in either order", QStringLiteral("每盒b支笔，4盒有{}支。"), QStringLiteral("b×4"), QStringLiteral("4*b"), true},
        {"the commutative law keeps its order", QStringLiteral("根据加法交换律，a＋28＝{}"), QStringLiteral("28＋a"), QStringLiteral("a+28"), false},
        {"a difference keeps its order", QStringLiteral("比a少28的数是{}。"), QStringLiteral("a－28"), QStringLiteral("28-a"), false},
        {"two blanks, each in its own form", QStringLiteral("7÷2＝{}，3÷4＝{}"), QStringLiteral("7÷2，3÷4"), QStringLiteral("3.5、0.75"), true},
        {"two blanks split by a space", QStringLiteral("商是{}，余数是{}。"), QStringLiteral("6，3"), QStringLiteral("6 3"), true},
        {"number pair with full-width brackets", QStringLiteral("小明的位置用数对表示是{}。"), QStringLiteral("(5，5)"), QStringLiteral("（5，5）"), true},
        {"a ratio in its simplest form", QStringLiteral("有红花15朵，黄花27朵，红花和黄花数量的比是{}。"), QStringLiteral("15∶27"), QStringLiteral("5∶9"), true},
        {"a ratio with an ASCII colon", QStringLiteral("有红花15朵，黄花27朵，红花和黄花数量的比是{}。"), QStringLiteral("15∶27"), QStringLiteral("5:9"), true},
        {"a ratio the other way round stays wrong", QStringLiteral("有红花15朵，黄花27朵，红花和黄花数量的比是{}。"), QStringLiteral("15∶27"), QStringLiteral("9∶5"), false},
        {"a wrong value stays wrong", QStringLiteral("7个饼平均分给2人，每人分得{}个。"), QStringLiteral("7÷2"), QStringLiteral("3.2"), false},
    };
    for (const Case &c : cases) {
        // A new row for each case, so alternatives built for one case never carry into the next.
        BankRow row;
        row.type = FillIn;
        row.text = withBlanks(c.question);
        row.answer = c.answer;
        addAlternatives(row);
        // The generated alternatives are printed on failure, so a wrong verdict shows which forms
        // the builder produced.
        EXPECT_EQ(AnswerMarking::isAccepted(AnswerMarking::canonicalFillIn(c.typed), row.answer, row.alternatives), c.right)
            << c.name << " alternatives: " << row.alternatives.toStdString();
    }
}

// A stored mixed number reads as the fraction entry writes it ("3又1/2"), not as a division, and
// what the fraction entry types is accepted as it comes.
TEST(BankAlternatives, MixedNumbersAreStoredAsTyped)
{
    BankRow row;
    row.type = FillIn;
    row.text = withBlanks(QStringLiteral("7个饼平均分给2人，每人分得{}个。"));
    row.answer = QStringLiteral("7÷2");
    addAlternatives(row);
    // Alternatives are stored one per line, so splitting on '\n' tests for a whole entry and not a
    // substring.
    EXPECT_TRUE(row.alternatives.split(QLatin1Char('\n')).contains(QStringLiteral("3又1/2"))) << row.alternatives.toStdString();
    // No entry may keep the fractional part in division form, such as 3又1÷2.
    EXPECT_FALSE(row.alternatives.contains(QStringLiteral("又1÷"))) << row.alternatives.toStdString();
    EXPECT_TRUE(AnswerMarking::isAccepted(QStringLiteral("3又1/2"), row.answer, row.alternatives));

    // Cleared before the row is reused, so the second list is built only from 2又1÷4, which is 2 +
    // 1/4 = 9/4.
    row.alternatives.clear();
    row.answer = QStringLiteral("2又1÷4");
    row.text = withBlanks(QStringLiteral("两根绳子一共长{}米。"));
    addAlternatives(row);
    EXPECT_TRUE(row.alternatives.split(QLatin1Char('\n')).contains(QStringLiteral("9/4"))) << row.alternatives.toStdString();
    EXPECT_TRUE(AnswerMarking::isAccepted(QStringLiteral("9/4"), row.answer, row.alternatives));
}

// exactDecimal gives the decimal text of numerator ÷ denominator only when the division ends: 3/4
// gives 0.75 and 6/3 gives 2 with no point. 1/3 repeats and a zero denominator has no value, so
// both give an empty string.
TEST(BankAlternatives, ExactDecimalsEndWithinSixPlaces)
{
    EXPECT_EQ(exactDecimal(3, 4), QStringLiteral("0.75"));
    EXPECT_EQ(exactDecimal(7, 2), QStringLiteral("3.5"));
    EXPECT_EQ(exactDecimal(1, 8), QStringLiteral("0.125"));
    EXPECT_EQ(exactDecimal(6, 3), QStringLiteral("2"));
    EXPECT_EQ(exactDecimal(1, 3), QString());
    EXPECT_EQ(exactDecimal(1, 0), QString());
}

TEST(BankAlternatives, ChoiceAndTrueFalseRowsGetNone)
{
    // Only fill-in rows get alternatives; a choice answer is a letter such as A and is left with
    // an empty list.
    BankRow row;
    row.type = Choice;
    row.text = QStringLiteral("7÷2的商是（　　）");
    row.answer = QStringLiteral("A");
    addAlternatives(row);
    EXPECT_TRUE(row.alternatives.isEmpty());
}
