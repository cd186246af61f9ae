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

// The other equally right forms a question stores beside 解答 (the 其他解答 field), one a line.
QStringList alternativeForms(const QString &alternatives);

// The form two fill-in answers are compared in: the canonical chain, then full-width brackets and
// "．" as ASCII, any run of "，" "、" "；" ";" and spaces between two blanks as one "，" (trimmed at
// both ends), and a mixed number typed "3 1÷2" as "3又1÷2". Line breaks count as spaces.
QString comparable(const QString &text);

// True when the typed answer is right: equal to 解答 or to one of the stored alternatives once
// both are in comparable form. An input method gives "、" for the fraction slash, so "9、28"
// also counts as "9÷28". An empty answer is right only when 解答 is empty too.
bool isAccepted(const QString &typed, const QString &answer, const QString &alternatives = {});

// True when the answer to a fill-in question is a fraction ("9÷28", "3又1÷2", or such a value
// in one of several blanks) and the question does not ask for a division written out.
bool isFractionAnswer(const QString &question, const QString &answer);
// The answer as a pupil reads it in a list: a fraction answer shows "9/28" for "9÷28".
QString displayAnswer(const QString &question, const QString &answer);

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

// Marks answers[i] against solutions[i] and its stored alternatives[i] (question i + 1);
// points[i] counts for a whole-section paper. The lists may have any length: a paper is not
// limited to 100 questions.
MarkedPaper markPaper(PaperKind kind, const QStringList &answers, const QStringList &solutions,
                      const QList<int> &points, const QStringList &alternatives = {});

}
