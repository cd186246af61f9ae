#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The olympiad problems of content/olympiad/grade<N>.txt, one block per problem:
//
//     题：小明前面有3人，后面有4人，这一队共有（）人。
//     答：8
//     解：前面3人，后面4人，再加上小明自己：3＋4＋1＝8（人）。
//     图：线段 5                       (optional: a picture the builder draws)
//
// "（）" marks a blank; several answers are separated by "|". Lines starting with "#" are notes.
// Problems are numbered 1, 2, ... in file order; every twenty make one training set.
namespace olympiad {

struct ContentProblem
{
    int grade = 0;
    int number = 0;
    int line = 0;          // where the block starts, for messages
    QString text;          // with every blank written as blankText()
    QString answers;       // "8|12"
    QString solution;      // the worked solution (备注)
    QString picture;       // the picture's description, empty when none
};

// Reads the "键：值" lines of a content file, skipping blank lines and "#" notes, and gives each
// to `take` with its line number, its two-character key ("题：") and its value. Says so in
// `problems` and returns false when the file cannot be read.
bool readKeyedLines(const QString &path, QStringList *problems,
                    const std::function<void(int line, const QString &key, const QString &value)> &take);

// Reads one grade's file; `problems` says what is wrong with its form ("grade3.txt:41: ...").
QList<ContentProblem> readGradeFile(const QString &path, int grade, QStringList *problems);

// Every check the builder makes: blanks and answers agree, answers are what a pupil types, the
// solution shows steps and reaches every answer, each equation in it recomputes, no two problems
// of a grade are alike, the grade has its full number of problems and every picture can be drawn.
// `equationsChecked` (optional) counts the equations recomputed.
QStringList checkGrade(int grade, const QList<ContentProblem> &problems, int *equationsChecked = nullptr);

// The equations ("3＋4＋1＝8", "1/2＋1/3＝5/6") in a text; each element a chain of 2+ sides.
QList<QStringList> equationsIn(const QString &text);
// The exact value of an arithmetic expression with ＋ － × ÷ / ( ) % and decimals; false when it
// cannot be read or divides by zero.
bool evaluate(const QString &expression, qint64 *numerator, qint64 *denominator);

}
