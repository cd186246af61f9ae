#pragma once

#include <QString>

#include "WorksheetQuestions.h"

class Random;

// What a worksheet asks of its questions beyond the engine's own rules, so that a child's
// paper has no idle or misleading questions:
// - nothing is added to or taken from 0 ("3＋5－0", "1－0＋16", "0＋7" teach nothing);
// - with limited results every step on the way stays within the limit as well, not only the
//   answer ("13＋15－10" in 20以内 goes through 28).
struct QuestionShape
{
    bool ok = false;               // the text could be read
    qint64 largestStep = 0;        // the largest value of any operation, the answer included
    bool addsOrTakesZero = false;  // some ＋ or － has an operand worth 0
};

// Reads a question as the engine writes it (full-width operators, ASCII brackets, the blank
// at the end) with the usual precedence.
QuestionShape questionShape(const QString &text);

// True when the question keeps both rules above; `limit` < 0 means results are not limited.
bool suitsTheSheet(const QString &text, int limit);

// MakeQuestion, drawn again (a bounded number of times) until the question suits the sheet;
// when no draw does, the one closest to it.
MathQuestion MakeSheetQuestion(Random &random, int family, int range, int limit, int type);
