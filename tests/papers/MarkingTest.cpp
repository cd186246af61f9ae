/*
 * Tests the marking chain a hand-in runs through. A typed fill-in answer is first put into
 * canonical form, then compared character for character with the stored answer or one of its
 * stored alternatives. A whole paper is scored by its kind, and the wrong question numbers are
 * collected into a fixed-width list. Choice and true/false answers come from widget state rather
 * than typing and are checked as plain texts. Most tests are tables of cases whose name is printed
 * on failure.
 */
#include <gtest/gtest.h>

#include "AnswerMarking.h"

using namespace AnswerMarking;

namespace {

// One canonicalFillIn case: the text as typed and the form expected back, with a name to label a
// failure.
struct NormaliseCase
{
    const char *name;
    QString typed;
    QString stored;
};

TEST(AnswerMarking, FillInAnswersTakeTheirCanonicalForm)
{
    // Twenty-one ASCII commas; the expected result keeps the last one, so conversion stops after
    // twenty replacements.
    const QString twentyOneCommas(21, QLatin1Char(','));
    // Single-line answers lose outer whitespace, but once a line break appears, even a trailing
    // one, spaces and breaks are kept as typed.
    const NormaliseCase cases[] = {
        {"slash becomes division", QStringLiteral("3/4"), QStringLiteral("3÷4")},
        {"full-width digits and comma", QStringLiteral("１２，３"), QStringLiteral("12，3")},
        {"ascii colon is the ratio sign", QStringLiteral("1:2"), QStringLiteral("1∶2")},
        {"full-width colon is the ratio sign", QStringLiteral("1：2"), QStringLiteral("1∶2")},
        {"signs become full-width", QStringLiteral("5+3-2=6"), QStringLiteral("5＋3－2＝6")},
        {"star is times, compare signs", QStringLiteral("2*3>5<7"), QStringLiteral("2×3＞5＜7")},
        {"percent and full stop", QStringLiteral("５０％。５"), QStringLiteral("50%.5")},
        {"single line loses outer spaces", QStringLiteral("  15 \t"), QStringLiteral("15")},
        {"two lines keep spaces and break", QStringLiteral(" 15\n 16 "), QStringLiteral(" 15\n 16 ")},
        {"a trailing break counts as a second line", QStringLiteral(" 15\n"), QStringLiteral(" 15\n")},
        {"twenty-one commas: the last stays", twentyOneCommas, QString(20, QChar(u'，')) + QLatin1Char(',')},
        {"empty stays empty", QString(), QString()},
    };
    for (const NormaliseCase &c : cases)
        EXPECT_EQ(canonicalFillIn(c.typed), c.stored) << c.name;
}

TEST(AnswerMarking, OddInputIsKeptAndMarkedWithoutHarm)
{
    // Emoji, a long run, control characters and an unpaired high surrogate pass through unchanged,
    // apart from the twenty-replacement limit.
    const QString emoji = QStringLiteral("😀 12");
    const QString longText(500, QChar(u'９'));
    const QString control = QStringLiteral("1\x01\x02" "2");
    const QString loneSurrogate = QString(QChar(0xD800)) + QStringLiteral("7");
    EXPECT_EQ(canonicalFillIn(emoji), emoji);
    // Only twenty of the full-width nines are replaced.
    const QString longStored = canonicalFillIn(longText);
    // Length stays 500 because each replacement is one character for one.
    EXPECT_EQ(longStored.size(), 500);
    EXPECT_EQ(longStored.count(QLatin1Char('9')), 20);
    EXPECT_EQ(canonicalFillIn(control), control);
    EXPECT_EQ(canonicalFillIn(loneSurrogate), loneSurrogate);
    // Nothing is dropped, so the emoji answer can never match "12".
    EXPECT_FALSE(IsRight(canonicalFillIn(emoji), QStringLiteral("12")));
}

TEST(AnswerMarking, RightMeansEqualCharacterForCharacter)
{
    // IsRight is plain equality: case and trailing spaces count, and two empty strings are equal.
    EXPECT_TRUE(IsRight(QStringLiteral("3÷4"), QStringLiteral("3÷4")));
    EXPECT_FALSE(IsRight(QStringLiteral("a"), QStringLiteral("A")));
    EXPECT_FALSE(IsRight(QStringLiteral("15"), QStringLiteral("15 ")));
    EXPECT_FALSE(IsRight(QString(), QStringLiteral("B")));
    EXPECT_TRUE(IsRight(QString(), QString()));
}

TEST(AnswerMarking, CapturedChoiceAndTrueFalseTexts)
{
    // choiceAnswer maps 0..3 to A..D and -1 to empty; choiceIndex goes back and gives -1 for
    // empty, lower-case, out-of-range or multi-letter text.
    EXPECT_EQ(choiceAnswer(-1), QString());
    EXPECT_EQ(choiceAnswer(0), QStringLiteral("A"));
    EXPECT_EQ(choiceAnswer(3), QStringLiteral("D"));
    // The first flag gives √ and the second ×; with neither set the answer is empty.
    EXPECT_EQ(trueFalseAnswer(true, false), QStringLiteral("√"));
    EXPECT_EQ(trueFalseAnswer(false, true), QStringLiteral("×"));
    EXPECT_EQ(trueFalseAnswer(false, false), QString());
    EXPECT_EQ(choiceIndex(QStringLiteral("C")), 2);
    for (const QString &other : {QString(), QStringLiteral("E"), QStringLiteral("a"), QStringLiteral("AB")})
        EXPECT_EQ(choiceIndex(other), -1) << other.toStdString();
}

TEST(AnswerMarking, WrongNumbersBreakTheLineBeforeEverySeventh)
{
    // Each entry takes two columns, numbers below 10 padded with a space, followed by a comma; the
    // printed value is the third argument.
    QString text;
    const int wrong[] = {2, 5, 11};
    for (int i = 0; i < 3; ++i)
        appendWrongNumber(text, i + 1, wrong[i]);
    EXPECT_EQ(text, QStringLiteral(" 2, 5,11,"));

    QString many;
    for (int w = 1; w <= 13; ++w)
        appendWrongNumber(many, w, w);
    // Six entries per line: a \r comes before the 7th and the 13th entry.
    EXPECT_EQ(many, QStringLiteral(" 1, 2, 3, 4, 5, 6,\r 7, 8, 9,10,11,12,\r13,"));
}

// markPaper inputs with the expected score, right count and wrong-number list; the wrong count is
// derived as solutions minus right.
struct ScoreCase
{
    const char *name;
    PaperKind kind;
    QStringList answers;
    QStringList solutions;
    QList<int> points;
    int score;
    int right;
    QString wrongNumbers;
};

TEST(AnswerMarking, PapersScoreByTheirKind)
{
    const QStringList nine = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // Answers 4 and 9 are spoiled, one wrong and one blank, so seven of nine stay right.
    QStringList sevenRight = nine;
    sevenRight[3] = "x";
    sevenRight[8] = "";
    // WholeSection adds the points of right answers (2 + 5 = 7); FixedPaper and FinalTest give
    // right * 100 / total, truncated: 7 * 100 / 9 = 77 and 2 * 100 / 3 = 66. An answer list
    // shorter than the solutions counts the missing ones as wrong.
    const ScoreCase cases[] = {
        {"whole section adds the points of right answers", PaperKind::WholeSection, {"A", "x", "√"}, {"A", "B", "√"},
         {2, 3, 5}, 7, 2, QStringLiteral(" 2,")},
        {"fixed paper: 7 of 9 gives 77", PaperKind::FixedPaper, sevenRight, nine, {}, 77, 7, QStringLiteral(" 4, 9,")},
        {"final test truncates", PaperKind::FinalTest, {"1", "2", "x"}, {"1", "2", "3"}, {}, 66, 2, QStringLiteral(" 3,")},
        {"empty paper", PaperKind::FixedPaper, {}, {}, {}, 0, 0, QString()},
        {"missing answers are wrong", PaperKind::FixedPaper, {}, {"A", "B"}, {}, 0, 0, QStringLiteral(" 1, 2,")},
    };
    for (const ScoreCase &c : cases) {
        const MarkedPaper m = markPaper(c.kind, c.answers, c.solutions, c.points);
        EXPECT_EQ(m.score, c.score) << c.name;
        EXPECT_EQ(m.rightCount, c.right) << c.name;
        EXPECT_EQ(m.wrongCount, c.solutions.size() - c.right) << c.name;
        EXPECT_EQ(m.wrongNumbers, c.wrongNumbers) << c.name;
    }
}

TEST(AnswerMarking, PapersOfMoreThanAHundredQuestionsAreMarkedWhole)
{
    QStringList solutions, answers;
    // 130 questions with only question 121 wrong: right keeps one flag per question, 121 prints
    // without padding, and the score is 12900 / 130 truncated to 99.
    for (int i = 0; i < 130; ++i) {
        solutions.append(QString::number(i));
        answers.append(i == 120 ? QStringLiteral("wrong") : QString::number(i));
    }
    const MarkedPaper m = markPaper(PaperKind::FixedPaper, answers, solutions, {});
    EXPECT_EQ(m.right.size(), 130);
    EXPECT_EQ(m.rightCount, 129);
    EXPECT_EQ(m.wrongNumbers, QStringLiteral("121,"));
    EXPECT_EQ(m.score, 129 * 100 / 130);
}

}

namespace {

// One isAccepted case; the typed text is passed through canonicalFillIn first.
struct AcceptCase
{
    const char *name;
    QString typed;         // as the pupil typed it, before the canonical chain
    QString answer;        // 解答
    QString alternatives;  // 其他解答
    bool right;
};

}

TEST(AnswerMarking, EveryStoredFormCountsAfterNormalisation)
{
    // Only forms stored in the answer or its newline-separated alternatives count, so 3.5 against
    // 7÷2 alone, 2/4 against 1÷2, or an unstored reordered sum are wrong. 、 and spaces are
    // accepted both where ÷ and where a comma is stored, and an empty answer is never accepted.
    const AcceptCase cases[] = {
        {"fraction typed with a slash", QStringLiteral("9/28"), QStringLiteral("9÷28"), {}, true},
        {"fraction through an input method", QStringLiteral("9、28"), QStringLiteral("9÷28"), {}, true},
        {"decimal stored beside the fraction", QStringLiteral("3.5"), QStringLiteral("7÷2"), QStringLiteral("3.5\n3又1÷2"), true},
        {"mixed number stored beside the fraction", QStringLiteral("3又1/2"), QStringLiteral("7÷2"), QStringLiteral("3.5\n3又1÷2"), true},
        {"mixed number typed with a space", QStringLiteral("3 1/2"), QStringLiteral("7÷2"), QStringLiteral("3又1÷2"), true},
        {"decimal not stored is wrong", QStringLiteral("3.5"), QStringLiteral("7÷2"), {}, false},
        {"an unreduced fraction is another answer", QStringLiteral("2/4"), QStringLiteral("1÷2"), QStringLiteral("0.5"), false},
        {"reordered sum stored", QStringLiteral("28+a"), QStringLiteral("a＋28"), QStringLiteral("28＋a"), true},
        {"reordered sum not stored", QStringLiteral("28+a"), QStringLiteral("a＋28"), {}, false},
        {"full-width brackets", QStringLiteral("（5，5）"), QStringLiteral("(5，5)"), {}, true},
        {"ascii brackets and comma", QStringLiteral("(5,5)"), QStringLiteral("(5，5)"), {}, true},
        {"brackets with a space inside", QStringLiteral("( 5 , 5 )"), QStringLiteral("(5，5)"), {}, true},
        {"blanks split by 、", QStringLiteral("6、3"), QStringLiteral("6，3"), {}, true},
        {"blanks split by spaces", QStringLiteral("6  3"), QStringLiteral("6，3"), {}, true},
        {"blanks split by a full-width space", QStringLiteral("6　3"), QStringLiteral("6，3"), {}, true},
        {"blanks in the wrong order", QStringLiteral("3，6"), QStringLiteral("6，3"), {}, false},
        {"blanks run together", QStringLiteral("63"), QStringLiteral("6，3"), {}, false},
        {"full-width full stop as decimal point", QStringLiteral("2．5"), QStringLiteral("2.5"), {}, true},
        {"empty answer", QString(), QStringLiteral("5"), QStringLiteral("5"), false},
        {"empty alternative lines are ignored", QString(), QStringLiteral("5"), QStringLiteral("\n\n"), false},
        {"choice stays exact", QStringLiteral("b"), QStringLiteral("B"), {}, false},
        {"true/false stays exact", QStringLiteral("√"), QStringLiteral("√"), {}, true},
    };
    for (const AcceptCase &c : cases)
        EXPECT_EQ(isAccepted(canonicalFillIn(c.typed), c.answer, c.alternatives), c.right) << c.name;
}

TEST(AnswerMarking, PapersAndFractionDisplayUseTheAlternatives)
{
    // The last list gives one alternatives text per question, so 3.5 is right for 7÷2 and both
    // right gives 100.
    const MarkedPaper marked = markPaper(PaperKind::FixedPaper, {QStringLiteral("3.5"), QStringLiteral("9÷28")},
                                         {QStringLiteral("7÷2"), QStringLiteral("9÷28")}, {50, 50},
                                         {QStringLiteral("3.5"), QString()});
    EXPECT_EQ(marked.rightCount, 2);
    EXPECT_EQ(marked.score, 100);

    // The test expects true for the two questions asking for a fraction and false for one asking
    // for a written division or for an answer without ÷.
    EXPECT_TRUE(isFractionAnswer(QStringLiteral("5个苹果平均分给7人，每人分得几分之几？（　　）"), QStringLiteral("5÷7")));
    EXPECT_TRUE(isFractionAnswer(QStringLiteral("填分数：（　　），（　　）"), QStringLiteral("1÷2，3又1÷4")));
    EXPECT_FALSE(isFractionAnswer(QStringLiteral("列式：5个苹果平均分给7人"), QStringLiteral("5÷7")));
    EXPECT_FALSE(isFractionAnswer(QStringLiteral("3＋4＝（　　）"), QStringLiteral("7")));
    // displayAnswer writes a fraction answer with a slash, 5÷7 as 5/7, and leaves others as
    // stored.
    EXPECT_EQ(displayAnswer(QStringLiteral("每人分得几分之几？"), QStringLiteral("5÷7")), QStringLiteral("5/7"));
    EXPECT_EQ(displayAnswer(QStringLiteral("写出除法算式"), QStringLiteral("5÷7")), QStringLiteral("5÷7"));
}
