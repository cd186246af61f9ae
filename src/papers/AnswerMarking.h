#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Replaces at most 20 occurrences of `pattern`, rescanning from the start each time: occurrences
// beyond the twentieth stay. Used for option labels and for answer normalisation.
QString ReplaceUpTo20(const QString &source, const QString &pattern, const QString &replacement);

namespace AnswerMarking {

// The canonical form of a typed fill-in answer: ASCII digits, "." as decimal point, ASCII "%",
// full-width "，＋－＝＞＜", "×", "÷" and the ratio sign "∶". A single-line answer also loses the
// control characters and spaces at both ends; a multi-line one keeps them.
QString canonicalFillIn(const QString &typed);

// True when the text has fewer than two lines, as the answer box counts them.
bool isSingleLine(const QString &typed);

// Exactly equal, character for character, case significant, no trimming of the answer.
bool IsRight(const QString &stored, const QString &answer);

// Scores: a whole-section paper adds the points of the right answers; a fixed paper and a
// final test give right x 100 div total (0 for an empty paper).
int scoreFixedPaper(int right, int total);

// The captured text of a choice: "A" .. "D" for option 0..3, empty when none (-1) is checked.
QString choiceAnswer(int checkedOption);
// The captured text of a true/false question: "√", else "×", else empty.
QString trueFalseAnswer(bool rightChecked, bool wrongChecked);
// The option index 0..3 a stored choice answer checks; -1 for anything but "A" .. "D".
int choiceIndex(const QString &stored);

// Appends wrong question `number` to the wrong-number text, `wrongSoFar` counting it: a line
// break before every sixth-plus-one number, two-digit numbers as "11,", one-digit as " 2,".
void appendWrongNumber(QString &text, int wrongSoFar, int number);

enum class PaperKind {
    WholeSection,  // paper code "0": the points of the right answers add up
    FixedPaper,    // paper code "1" .. "3": right x 100 div total
    FinalTest,     // as a fixed paper
};

struct MarkedPaper
{
    QList<bool> right;      // per question, index 0 = question 1
    int rightCount = 0;
    int wrongCount = 0;
    int score = 0;
    QString wrongNumbers;   // as appendWrongNumber writes it
};

// Marks answers[i] against solutions[i] (question i + 1); points[i] counts for a whole-section
// paper. The lists may have any length: a paper is not limited to 100 questions.
MarkedPaper markPaper(PaperKind kind, const QStringList &answers, const QStringList &solutions,
                      const QList<int> &points);

}
