/*
 * Maps the worksheet choices to the family, range and limit that MakeSheetQuestion takes, and
 * composes a paper from them. The family code holds operation bits plus 100 for brackets. Together
 * with the single-step flag, it decides whether the paper has two titled sections, the first
 * holding three fifths of the questions, of type one. composePaper draws each question and lays
 * the same labels out three ways: saveCopy and printCopy as text lines with two questions per
 * line, and printRows as cells for the print layout. It also builds a running answer key.
 */
#include "WorksheetPaper.h"

#include "SheetQuestionRules.h"
#include "WorksheetQuestions.h"

namespace worksheet {

const QStringList &rangeTexts()
{
    static const QStringList texts{QStringLiteral("20以内"), QStringLiteral("50以内"), QStringLiteral("100以内"),
                                   QStringLiteral("1000以内"), QStringLiteral("不限制")};
    return texts;
}

const QStringList &countTexts()
{
    static const QStringList texts{QStringLiteral(" 10 道"), QStringLiteral(" 20 道"), QStringLiteral(" 30 道"),
                                   QStringLiteral(" 50 道"), QStringLiteral(" 80 道"), QStringLiteral("100 道")};
    return texts;
}

const QList<int> &counts()
{
    static const QList<int> values{10, 20, 30, 50, 80, 100};
    return values;
}

int rangeValue(int rangeIndex)
{
    // The index is clamped to 0..4. "100以内" maps to 99 and "1000以内" to 999, while the unlimited
    // entry uses 1500 as its operand range.
    static const int values[] = {20, 50, 99, 999, 1500};
    return values[qBound(0, rangeIndex, kUnlimitedRangeIndex)];
}

QStringList resultRangeTexts(int rangeIndex)
{
    // An unlimited operand range offers only "不限制", and limitValue then returns -1 whichever entry
    // is chosen.
    if (rangeIndex >= kUnlimitedRangeIndex)
        return {QStringLiteral("不限制")};
    return {rangeTexts().at(qMax(0, rangeIndex)), QStringLiteral("不限制")};
}

int limitValue(int rangeIndex, bool firstResultEntryChosen)
{
    // -1 is the "not limited" value that suitsTheSheet expects (limit < 0).
    if (rangeIndex >= kUnlimitedRangeIndex || !firstResultEntryChosen)
        return -1;
    return rangeValue(rangeIndex);
}

int familyCode(const WorksheetChoices &c)
{
    // For example, add and multiply with brackets gives 1 + 4 = 5, plus 100 = 105.
    const int ops = (c.add ? 1 : 0) + (c.subtract ? 2 : 0) + (c.multiply ? 4 : 0) + (c.divide ? 8 : 0);
    // With nothing checked the result is 0 even when brackets are on, and composePaper then makes
    // no questions.
    if (ops == 0)
        return 0;
    return ops + (c.brackets ? 100 : 0);
}

bool singleStepAllowed(const WorksheetChoices &c)
{
    const int checked = int(c.add) + int(c.subtract) + int(c.multiply) + int(c.divide);
    return !c.brackets && checked <= 1;
}

QString familyName(const WorksheetChoices &c)
{
    // % 100 drops the bracket flag, since paperTitle appends （带括号） separately.
    const int family = familyCode(c) % 100;
    switch (family) {
    case 1: return QStringLiteral("加法");
    case 2: return QStringLiteral("减法");
    case 3: return QStringLiteral("加法与减法");
    case 4: return QStringLiteral("乘法");
    case 5: return QStringLiteral("加法与乘法");
    case 6: return QStringLiteral("减法与乘法");
    case 8: return QStringLiteral("除法");
    case 9: return QStringLiteral("加法与除法");
    case 10: return QStringLiteral("减法与除法");
    case 12: return QStringLiteral("乘除法");
    // Three or four operations. Of these codes, only 7 (1 + 2 + 4) lacks division. The others list
    // each checked operation before 除法; for example, 13 = 1 + 4 + 8 gives "加法、乘法、除法混合运算".
    case 7: case 11: case 13: case 14: case 15: {
        if (!c.divide)
            return QStringLiteral("加法、减法、乘法混合运算");
        QString name;
        if (c.add)
            name += QStringLiteral("加法、");
        if (c.subtract)
            name += QStringLiteral("减法、");
        if (c.multiply)
            name += QStringLiteral("乘法、");
        return name + QStringLiteral("除法混合运算");
    }
    default:
        return {};
    }
}

QString paperTitle(const WorksheetChoices &c)
{
    QString title = c.rangeIndex >= kUnlimitedRangeIndex ? QStringLiteral("不限制条件的")
                                                        : rangeTexts().at(qMax(0, c.rangeIndex)) + QStringLiteral("的");
    title += familyName(c);
    if (c.brackets)
        title += QStringLiteral("（带括号）");
    return title;
}

bool hasTwoSections(int family, bool singleStep)
{
    switch (family % 100) {
    case 1: case 2: case 4: case 8:
        // A single operation gets two sections unless single-step is on and there are no brackets.
        // So family 1 with single step has one section, while 101 always has two.
        return !(singleStep && family < 100);
    case 3: case 5: case 6: case 9: case 10: case 12:
        return true;
    default:
        // Families with three or more operations (7, 11, 13, 14, 15) have one untitled section.
        return false;
    }
}

int firstSectionSize(int count)
{
    // Integer division rounds down. 50 gives 30, 10 gives 6 and 80 gives 48.
    return count * 3 / 5;
}

QStringList sectionTitles(int family)
{
    const bool brackets = family > 100;
    auto plain = [](const char *first, const char *second) {
        return QStringList{QString::fromUtf8(first), QString::fromUtf8(second)};
    };
    auto withBrackets = [](const char *what) {
        const QString w = QString::fromUtf8(what);
        return QStringList{QStringLiteral("一、带括号的") + w + QStringLiteral("（题型一）"),
                           QStringLiteral("二、带括号的") + w + QStringLiteral("（题型二）")};
    };
    auto typed = [](const char *what) {
        const QString w = QString::fromUtf8(what);
        return QStringList{QStringLiteral("一、") + w + QStringLiteral("（题型一）"),
                           QStringLiteral("二、") + w + QStringLiteral("（题型二）")};
    };
    // Families of three or more operations return an empty list; composePaper asks only for
    // two-section families.
    switch (family % 100) {
    case 1: return brackets ? withBrackets("加法运算") : plain("一、单步计算", "二、连加运算");
    case 2: return brackets ? withBrackets("减法运算") : plain("一、单步计算", "二、连减运算");
    case 3: return brackets ? withBrackets("加减法混合运算") : plain("一、三个数的加减法混合运算", "二、四个数的加减法混合运算");
    case 4: return brackets ? withBrackets("乘法运算") : plain("一、单步计算", "二、连乘运算");
    case 5: return brackets ? withBrackets("加法与乘法混合运算") : typed("加法与乘法混合运算");
    case 6: return brackets ? withBrackets("减法与乘法混合运算") : typed("减法与乘法混合运算");
    case 8: return brackets ? withBrackets("除法运算") : plain("一、单步计算", "二、连除运算");
    case 9: return brackets ? withBrackets("加法与除法混合运算") : typed("加法与除法混合运算");
    case 10: return brackets ? withBrackets("减法与除法混合运算") : typed("减法与除法混合运算");
    case 12: return brackets ? withBrackets("乘法与除法混合运算") : typed("乘法与除法混合运算");
    default: return {};
    }
}

QString headerLine(int mask)
{
    // The field order is fixed by bit position. For example, mask 5 gives "班级：____  得分：____".
    static const char *const fields[] = {"班级：____", "姓名：____", "得分：____", "时间：____"};
    QStringList shown;
    for (int i = 0; i < 4; ++i)
        if (mask & (1 << i))
            shown.append(QString::fromUtf8(fields[i]));
    return shown.join(QStringLiteral("  "));
}

QString clockText(int seconds)
{
    // Minutes do not roll over into hours: 307 s gives "用时：05:07".
    return QStringLiteral("用时：%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Counts the UTF-16 units before the first match, one byte below 0x80 and two otherwise, then adds
// 1. For example, in "ab中(      )" the blank starts at index 3, giving 1 + 1 + 2 = 4 bytes and a
// result of 5.
int gbkBytePosition(const QString &text, const QString &pattern)
{
    const int at = text.indexOf(pattern);
    if (at < 0)
        return 0;
    int bytes = 0;
    for (int i = 0; i < at; ++i)
        bytes += text.at(i).unicode() < 0x80 ? 1 : 2;
    return bytes + 1;
}

int answerBoxOffset(const QString &labelText, double fullWidth)
{
    // For example, p = 5 and W = 20 give (6·20)/2 = 60 pixels; the cast truncates. With no blank,
    // p = 0 and the offset is W/2.
    const int p = gbkBytePosition(labelText, QStringLiteral("(      "));
    return static_cast<int>((p + 1) * fullWidth / 2);
}

WorksheetPaper composePaper(Random &random, const WorksheetChoices &choices, bool showNumbers,
                            const QString &header, const std::function<void(int)> &progress)
{
    WorksheetPaper paper;
    paper.family = familyCode(choices);
    paper.range = rangeValue(choices.rangeIndex);
    paper.limit = limitValue(choices.rangeIndex, choices.limited);
    paper.count = choices.count;
    paper.header = header;
    paper.title = paperTitle(choices);
    // A family of 0 returns a paper with title, range and limit filled in but no questions,
    // sections or copies.
    if (paper.family == 0)
        return paper;
    // Single step is ignored unless exactly one operation is checked and brackets are off.
    const bool singleStep = choices.singleStep && singleStepAllowed(choices);
    paper.twoSections = hasTwoSections(paper.family, singleStep);
    const int N = choices.count;
    // S is the size of section one. With one section S = N, so every question is type 0 in section
    // 1.
    const int S = paper.twoSections ? firstSectionSize(N) : N;
    paper.firstSection = S;
    if (paper.twoSections)
        paper.sections = sectionTitles(paper.family);

    // Only the save copy carries the title and header lines. The print forms leave them to the
    // report's title band.
    paper.saveCopy << paper.title << QString() << header << QString();
    if (paper.twoSections) {
        paper.saveCopy << paper.sections.at(0) << QString();
        paper.printCopy << paper.sections.at(0) << QString();
        paper.printRows << QStringList{paper.sections.at(0)} << QStringList{QString()};
    }

    paper.questions.reserve(N);
    for (int i = 1; i <= N; ++i) {
        if (progress)
            progress(i);
        WorksheetQuestion q;
        q.number = i;
        // Single step always implies one section, so it only matters as a guard that keeps every
        // question at type 0.
        q.type = (i <= S || singleStep) ? 0 : 1;
        q.section = (paper.twoSections && i > S) ? 2 : 1;
        q.numberInSection = q.section == 2 ? i - S : i;
        const MathQuestion made = MakeSheetQuestion(random, paper.family, paper.range, paper.limit, q.type);
        q.question = made.text;
        q.answer = made.answer;
        // A number is followed by a full-width space. Without numbers there is one leading space
        // in its place, so the blanks still line up.
        q.labelText = showNumbers
            ? QLatin1Char('(') + QString::number(q.numberInSection) + QLatin1Char(')') + QChar(0x3000) + q.question
            : QLatin1Char(' ') + q.question;

        // The second section title goes in before question S + 1. For the listed counts S is even
        // (50 gives 30), so S + 1 is odd and opens a fresh line after the title.
        if (paper.twoSections && i == S + 1) {
            for (QStringList *copy : {&paper.saveCopy, &paper.printCopy})
                *copy << paper.sections.at(1) << QString();
            paper.printRows << QStringList{paper.sections.at(1)} << QStringList{QString()};
        }
        // Odd questions start a line and even ones join it, followed by an empty line. An odd N
        // leaves the last line with one question and no trailing empty line.
        if (i % 2 == 1) {
            paper.saveCopy << q.labelText;
            paper.printCopy << q.labelText;
            paper.printRows << QStringList{q.labelText};
        } else {
            paper.saveCopy.last() += q.labelText;
            paper.printCopy.last() += q.labelText;
            paper.printRows.last() << q.labelText;
            paper.saveCopy << QString();
            paper.printCopy << QString();
            paper.printRows << QStringList{QString()};
        }
        // Keys use the straight-through number i, not the number within the section. For example,
        // question 3 with answer 12 adds "  <3>:12".
        paper.answerKey += QStringLiteral("  <") + QString::number(i) + QStringLiteral(">:") + QString::number(q.answer);
        paper.questions.append(q);
    }
    return paper;
}

}
