#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class Dataset;

// How a question row is shown: its presentation kind, its cleaned option texts, the place of
// every answer panel and the size of its picture box. No widget in here: the test screen and
// both reviews feed the results to their controls.
namespace QuestionPresentation {

enum class Kind {
    None,            // an unknown 题目类型: the text only, no answer area
    FillIn,          // "填空题": a text box for the result
    GeneralChoice,   // "一般选择题": option rows stacked
    FractionChoice,  // "分数选择题": option boxes side by side (an option holds the bar "──")
    TrueFalse,       // "判断题": "√" and "×"
};

// Which screen lays out: the reviews fit three fraction boxes inside the area, the test screen
// lets the third run W/20 past the right edge.
enum class Variant { Test, Review };

// The texts of one question row, as the bank or a review list row holds them.
struct Question
{
    QString text;              // 题目
    QStringList options;       // 题目A .. 题目D, always four entries
    QString answer;            // 解答
    QString alternatives;      // 其他解答: other equally right forms, one a line
    int type = 0;              // 题目类型
    int points = 0;            // 题目分数
    QString hint;              // 备注

    static Question fromRecord(const Dataset &row);
};

// The option text shown on the radio button: every label "(A):" of its own letter removed.
QString cleanOption(const QString &option, int letterIndex);
// The four cleaned options.
QStringList cleanOptions(const QStringList &options);
// 2 when option C (trimmed) is empty, else 3 when option D is empty, else 4.
int optionCount(const QStringList &options);
Kind kindOf(int type, const QStringList &cleanedOptions);
// The kind's name as pupils read it ("填空题", ...); empty for None.
QString kindName(Kind kind);

struct AnswerLayout
{
    // Panels A..D in order; only the first `optionCount` are used for a choice.
    QList<QRect> options;
    QRect judge;   // the true/false panel
    QRect fillIn;  // the fill-in panel
};

// Places the panels the kind needs inside an answer area of `area` (W x H), with integer
// division as the rules state. The true/false and fill-in panels keep their own sizes and are
// centred.
AnswerLayout layoutAnswerArea(Kind kind, int optionCount, QSize area, Variant variant,
                              QSize judgeSize = {}, QSize fillInSize = {});

struct PictureBox
{
    int width = 0;         // 0: no picture, the box and its splitter are hidden
    bool stretch = false;  // stretched into the box, else drawn at natural size (and clipped)
};
// 700 for a picture 700 pixels wide or more, else its width + 2; stretched when 336 or taller.
PictureBox pictureBox(const QImage &picture);

// How many blanks to fill the question has: "（　　）", "(  )" or "（）", spaces inside only.
int blankCount(const QString &text);
// The text as a screen shows it: no line break falls inside a blank or between a blank and a
// unit of up to two letters right after it ("（　　）分", "（　　）厘米" stay whole). The blank's
// spaces become spaces that never break, the unit is bound by word joiners (U+2060).
QString keepBlanksWhole(const QString &text);
// The question text back from what keepBlanksWhole made of it.
QString withoutJoiners(QString text);

// The test screen's stage (768 x 497) scaled into a movie of `movie` size, aspect kept and centred:
// the question area at stage (42, 79), 550 x 341 units, 19 pixels lower.
QRect testQuestionArea(QSize movie);
// The reviews' stage (768 x 480): the question area at stage (57, 81), 563 x 377, 17 pixels higher.
QRect reviewQuestionArea(QSize movie);

}
