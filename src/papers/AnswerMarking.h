#pragma once

#include <QString>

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

}
