/*
 * Tests how WorksheetChoices map to a family code, a range and a limit, and to titles, section
 * titles, header lines and the clock text. It also tests the GBK byte position and answer-box
 * offset used to place the blank. Last, it tests composePaper, which turns choices into a paper:
 * numbered questions split into sections, an answer key, and save and print copies. The print copy
 * is the save copy without its title lines, and each print row joins to one print-copy line. Every
 * composed question is evaluated again by checkQuestion.
 */
#include <gtest/gtest.h>

#include "ExpressionCheck.h"
#include "Random.h"
#include "WorksheetPaper.h"

using namespace worksheet;

namespace {
// Builds choices from the characters '+', '-', '*' and '/' in `which` and ignores any other
// character. The defaults are range index 0, with a limit, and 50 questions.
WorksheetChoices ops(const char *which, bool brackets = false, int rangeIndex = 0, bool limited = true, int count = 50)
{
    WorksheetChoices c;
    const QString w = QString::fromLatin1(which);
    c.add = w.contains(QLatin1Char('+'));
    c.subtract = w.contains(QLatin1Char('-'));
    c.multiply = w.contains(QLatin1Char('*'));
    c.divide = w.contains(QLatin1Char('/'));
    c.brackets = brackets;
    c.rangeIndex = rangeIndex;
    c.limited = limited;
    c.count = count;
    return c;
}
}

TEST(WorksheetChoices, MapToFamilyRangeAndLimit)
{
    const struct { const char *ops; bool brackets; int family; } families[] = {
        {"", false, 0}, {"", true, 0}, {"+", false, 1}, {"-", true, 102}, {"+-*/", false, 15},
        {"*/", true, 112}, {"+*/", false, 13}, {"-/", false, 10},
    };
    for (const auto &f : families)
        EXPECT_EQ(familyCode(ops(f.ops, f.brackets)), f.family) << f.ops << f.brackets;

    // Range index 4 (1500) has no limit even when limited is set; at the other indexes a limit
    // equals the range.
    const struct { int index; int range; int limited; int unlimited; } ranges[] = {
        {0, 20, 20, -1}, {1, 50, 50, -1}, {2, 99, 99, -1}, {3, 999, 999, -1}, {4, 1500, -1, -1},
    };
    for (const auto &r : ranges) {
        EXPECT_EQ(rangeValue(r.index), r.range);
        EXPECT_EQ(limitValue(r.index, true), r.limited);
        EXPECT_EQ(limitValue(r.index, false), r.unlimited);
    }
    // The result-range choices follow limitValue: a bound and "unlimited" for index 1, but only
    // "unlimited" for index 4.
    EXPECT_EQ(resultRangeTexts(1), (QStringList{QStringLiteral("50以内"), QStringLiteral("不限制")}));
    EXPECT_EQ(resultRangeTexts(4), QStringList{QStringLiteral("不限制")});
}

TEST(WorksheetChoices, TitlesAndSectionTitles)
{
    const struct { WorksheetChoices choices; const char *title; } titles[] = {
        {ops("+", false, 0), "20以内的加法"},
        {ops("+*", false, 4), "不限制条件的加法与乘法"},
        {ops("*/", true, 2), "100以内的乘除法（带括号）"},
        {ops("+-*", false, 1), "50以内的加法、减法、乘法混合运算"},
        {ops("-*/", false, 3), "1000以内的减法、乘法、除法混合运算"},
        {ops("+-*/", true, 2), "100以内的加法、减法、乘法、除法混合运算（带括号）"},
        {ops("+-/", false, 0), "20以内的加法、减法、除法混合运算"},
    };
    for (const auto &t : titles)
        EXPECT_EQ(paperTitle(t.choices), QString::fromUtf8(t.title));

    EXPECT_EQ(sectionTitles(1), (QStringList{QStringLiteral("一、单步计算"), QStringLiteral("二、连加运算")}));
    EXPECT_EQ(sectionTitles(103), (QStringList{QStringLiteral("一、带括号的加减法混合运算（题型一）"),
                                               QStringLiteral("二、带括号的加减法混合运算（题型二）")}));
    EXPECT_EQ(sectionTitles(12), (QStringList{QStringLiteral("一、乘法与除法混合运算（题型一）"),
                                              QStringLiteral("二、乘法与除法混合运算（题型二）")}));
    // Family 15 has no section titles, which matches the single-section mixed paper tested below.
    EXPECT_TRUE(sectionTitles(15).isEmpty());
    // Family 8 loses its second section when single-step is on; family 5 keeps two sections
    // because single-step does not apply to it, and 107 never has two.
    EXPECT_TRUE(hasTwoSections(8, false));
    EXPECT_FALSE(hasTwoSections(8, true));
    EXPECT_TRUE(hasTwoSections(5, true));     // single-step does not apply to a mixed pair
    EXPECT_FALSE(hasTwoSections(107, false));
}

TEST(WorksheetChoices, HeaderLinesAndClock)
{
    // The mask bits are 1 class, 2 name, 4 score and 8 time; fields come in bit order, joined by
    // two spaces, so 10 gives name then time and 0 gives an empty line.
    const struct { int mask; const char *line; } headers[] = {
        {0, ""}, {1, "班级：____"}, {6, "姓名：____  得分：____"}, {7, "班级：____  姓名：____  得分：____"},
        {10, "姓名：____  时间：____"}, {15, "班级：____  姓名：____  得分：____  时间：____"},
    };
    for (const auto &h : headers)
        EXPECT_EQ(headerLine(h.mask), QString::fromUtf8(h.line)) << h.mask;

    // Minutes and seconds, each padded to two digits: 307 s is 5 min 7 s, giving "05:07"; 3599
    // gives "59:59".
    const struct { int seconds; const char *text; } clock[] = {
        {0, "用时：00:00"}, {307, "用时：05:07"}, {3599, "用时：59:59"},
    };
    for (const auto &c : clock)
        EXPECT_EQ(clockText(c.seconds), QString::fromUtf8(c.text));
}

TEST(WorksheetChoices, BlankPositionCountsGbkBytes)
{
    // The position is one past the GBK bytes before the needle: ASCII takes one byte and
    // full-width signs two, so 12 bytes before the blank give 13. The needle "(      " does not
    // match "(8÷2)", so the third case finds the final blank at 23. A text without the needle
    // gives 0.
    const struct { const char *text; int position; } cases[] = {
        {"(1)　12＋5＝(      )", 13},                 // "(1)" 3, "　" 2, "12" 2, "＋" 2, "5" 1, "＝" 2
        {" 3×4＝(      )", 8},
        {"(10)　(8÷2)÷(3－1)＝(      )", 23},
        {"7＋8", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gbkBytePosition(QString::fromUtf8(c.text), QStringLiteral("(      ")), c.position) << c.text;
    // ((p + 1)·W) div 2 from the label's left edge.
    EXPECT_EQ(answerBoxOffset(QString::fromUtf8("(1)　12＋5＝(      )"), 18), 126);
    // Worked: the first label has p = 13 and W = 18, giving 14·18/2 = 126; this one has p = 8 and
    // W = 22, giving 9·22/2 = 99.
    EXPECT_EQ(answerBoxOffset(QString::fromUtf8(" 3×4＝(      )"), 22), 99);
}

TEST(ComposePaper, SectionsNumberingAndCopies)
{
    Random random(101);
    // "+-" at range index 0 with a limit and 50 questions is expected to be family 3 with range
    // and limit 20, and to split into 30 and 20 questions.
    const WorksheetPaper paper = composePaper(random, ops("+-"), true, headerLine(7));
    ASSERT_EQ(paper.questions.size(), 50);
    EXPECT_EQ(paper.family, 3);
    EXPECT_EQ(paper.range, 20);
    EXPECT_EQ(paper.limit, 20);
    EXPECT_TRUE(paper.twoSections);
    EXPECT_EQ(paper.firstSection, 30);

    QString key;
    for (const WorksheetQuestion &q : paper.questions) {
        // Numbers 1 to 30 form section one, type 0; section two restarts at 1, so overall number
        // 31 is "(1)".
        const bool first = q.number <= 30;
        EXPECT_EQ(q.section, first ? 1 : 2);
        EXPECT_EQ(q.type, first ? 0 : 1);
        EXPECT_EQ(q.numberInSection, first ? q.number : q.number - 30);
        // A label is "(n)" followed by an ideographic space and then the question.
        EXPECT_EQ(q.labelText, QStringLiteral("(%1)　").arg(q.numberInSection) + q.question);
        const ExpressionCheck check = checkQuestion(q.question);
        ASSERT_TRUE(check.ok) << qPrintable(q.question + check.fault);
        EXPECT_EQ(check.value, q.answer);
        // The key joins two spaces, "<number>:answer" for each question, and uses the overall
        // number, not the in-section one.
        key += QStringLiteral("  <%1>:%2").arg(q.number).arg(q.answer);
    }
    EXPECT_EQ(paper.answerKey, key);

    // Save copy: title, empty, header, empty, section one, empty, then two questions a line.
    const QStringList &save = paper.saveCopy;
    ASSERT_GE(save.size(), 8);
    EXPECT_EQ(save.at(0), QStringLiteral("20以内的加法与减法"));
    EXPECT_EQ(save.at(1), QString());
    EXPECT_EQ(save.at(2), QStringLiteral("班级：____  姓名：____  得分：____"));
    EXPECT_EQ(save.at(4), QStringLiteral("一、三个数的加减法混合运算"));
    // Two labels are joined with no separator on one line, followed here by an empty line.
    EXPECT_EQ(save.at(6), paper.questions.at(0).labelText + paper.questions.at(1).labelText);
    EXPECT_EQ(save.at(7), QString());
    // The second section heading is found by search, and its first pair of questions sits two
    // lines below it, numbered again from "(1)".
    const int second = save.indexOf(QStringLiteral("二、四个数的加减法混合运算"));
    ASSERT_GT(second, 0);
    EXPECT_EQ(save.at(second + 2), paper.questions.at(30).labelText + paper.questions.at(31).labelText);
    EXPECT_TRUE(save.at(second + 2).startsWith(QStringLiteral("(1)　")));
    // The print copy is the same body without the title lines.
    EXPECT_EQ(paper.printCopy, save.mid(4));
    // printRows splits each print-copy line into cells that join back to that line exactly.
    ASSERT_EQ(paper.printRows.size(), paper.printCopy.size());
    for (int i = 0; i < paper.printRows.size(); ++i)
        EXPECT_EQ(paper.printRows.at(i).join(QString()), paper.printCopy.at(i));
}

TEST(ComposePaper, SingleStepAndMixedFamiliesHaveOneSection)
{
    Random random(5);
    WorksheetChoices single = ops("/", false, 2, true, 20);
    single.singleStep = true;
    // Several operations with single-step set: the setting must have no effect, so the paper is
    // still one mixed section.
    WorksheetChoices mixed = ops("+-*/", true, 2, false, 20);
    mixed.singleStep = true;   // not allowed with several operations: ignored
    for (const WorksheetChoices &c : {single, mixed}) {
        const WorksheetPaper paper = composePaper(random, c, false, QString());
        EXPECT_FALSE(paper.twoSections);
        // One section means no section titles and an unnumbered label: a plain leading space, then
        // the question.
        EXPECT_TRUE(paper.sections.isEmpty());
        ASSERT_EQ(paper.questions.size(), 20);
        for (const WorksheetQuestion &q : paper.questions) {
            EXPECT_EQ(q.section, 1);
            EXPECT_EQ(q.numberInSection, q.number);
            EXPECT_EQ(q.labelText, QLatin1Char(' ') + q.question);   // unnumbered
        }
        // Without numbering the print copy still puts two labels on a line.
        EXPECT_EQ(paper.printCopy.first(), paper.questions.at(0).labelText + paper.questions.at(1).labelText);
    }
    // Single-step division: every question a single a÷b.
    const WorksheetPaper paper = composePaper(random, single, true, QString());
    // Every single-step division question is type 0 and holds exactly one ÷ sign (U+00F7).
    for (const WorksheetQuestion &q : paper.questions) {
        EXPECT_EQ(q.type, 0);
        EXPECT_EQ(q.question.count(QChar(0x00F7)), 1) << qPrintable(q.question);
    }
}
