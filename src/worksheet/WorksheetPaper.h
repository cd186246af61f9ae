#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Random;

// What a worksheet is made of, apart from any widget: the choices on the worksheet screen (or
// the command line), their mapping to MakeQuestion's family, range and limit, the title and
// section titles, and the composed paper with its save copy, print copy and answer list.

struct WorksheetChoices
{
    bool add = false;
    bool subtract = false;
    bool multiply = false;
    bool divide = false;
    bool brackets = false;
    bool singleStep = false;   // only counts for one operation without brackets
    int rangeIndex = 0;        // index into worksheet::rangeTexts()
    bool limited = false;      // the first result-range entry (the operand range's own) is chosen
    int count = 50;            // 10, 20, 30, 50, 80 or 100
};

namespace worksheet {

// "20以内", "50以内", "100以内", "1000以内", "不限制".
const QStringList &rangeTexts();
inline constexpr int kUnlimitedRangeIndex = 4;
// " 10 道" .. "100 道", and the numbers they stand for.
const QStringList &countTexts();
const QList<int> &counts();
inline constexpr int kDefaultCountIndex = 3;   // " 50 道"

// The largest operand of a range choice: 20, 50, 99, 999, 1500.
int rangeValue(int rangeIndex);
// The result-range list for an operand range: its own text and "不限制", or "不限制" alone.
QStringList resultRangeTexts(int rangeIndex);
// The result limit: the range value while the first of two result-range entries is chosen, else -1.
int limitValue(int rangeIndex, bool firstResultEntryChosen);

// 1·add + 2·subtract + 4·multiply + 8·divide, plus 100 with brackets; 0 when nothing is checked.
int familyCode(const WorksheetChoices &choices);
// Single-step counts only for one operation without brackets.
bool singleStepAllowed(const WorksheetChoices &choices);
// The family's name as the title shows it ("加法与乘法", "加法、乘法、除法混合运算", ...).
QString familyName(const WorksheetChoices &choices);
// "20以内的加法与乘法（带括号）", "不限制条件的除法".
QString paperTitle(const WorksheetChoices &choices);

// Families with a first and a second section; mixed families have one untitled section.
bool hasTwoSections(int family, bool singleStep);
// The questions of type one in a two-section paper: N·3 div 5.
int firstSectionSize(int count);
// The two section titles of a two-section family ("一、单步计算" / "二、连加运算").
QStringList sectionTitles(int family);

// Field flags of the header line: 1 班级, 2 姓名, 4 得分, 8 时间.
QString headerLine(int mask);

// "用时：05:07"; seconds run 0..3599.
QString clockText(int seconds);

// The 1-based position of `pattern` in `text` counted in bytes of the text's GBK form
// (characters above ASCII take two bytes); 0 when it does not occur.
int gbkBytePosition(const QString &text, const QString &pattern);
// Where the answer box goes over the blank of a question label: ((p + 1)·W) div 2 from the
// label's left edge, W being the width of one full-width character.
int answerBoxOffset(const QString &labelText, double fullWidth);

struct WorksheetQuestion
{
    int number = 0;            // 1..N straight through
    int section = 1;           // 1 or 2
    int numberInSection = 0;   // what the paper shows in "(n)"
    int type = 0;              // 0 type one, 1 type two
    QString question;          // the question as MakeQuestion wrote it
    QString labelText;         // as the paper shows it, with or without its number
    qint64 answer = 0;
};

struct WorksheetPaper
{
    int family = 0;
    int range = 0;
    int limit = -1;
    int count = 0;
    bool twoSections = false;
    int firstSection = 0;      // questions in section one (all of them without sections)
    QString title;
    QString header;
    QStringList sections;      // the two section titles, empty without sections
    QList<WorksheetQuestion> questions;
    QString answerKey;         // "  <1>:12  <2>:7..."
    QStringList saveCopy;      // the lines saved to a file
    QStringList printCopy;     // the lines printed under the title band
    // The print copy's question lines as their one or two questions, for layout; other lines
    // (section titles, empty lines) are single cells.
    QList<QStringList> printRows;
};

// Composes a paper. `progress(i)` is called before question i (1..N) is made.
WorksheetPaper composePaper(Random &random, const WorksheetChoices &choices, bool showNumbers,
                            const QString &header, const std::function<void(int)> &progress = {});

}
