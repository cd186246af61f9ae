#pragma once

#include <QString>

#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// An independent reading of a drill exercise: the answer is put into the blank and the number
// sentence is evaluated exactly (fractions, units converted to a common base, remainders,
// series expanded term by term). Written apart from the generators on purpose.
struct SentenceCheck
{
    bool ok = false;             // the sentence holds with the answer in the blank
    QString why;                 // what failed, for the test message
    bool negativeStep = false;   // some intermediate value, read left to right, is negative
    bool inexactDivision = false;
    QString filled;              // the sentence with the answer in place of the blank
};

SentenceCheck checkSentence(const QString &question, const QString &answer);

// "0", "12", "8.0", "12.35": no sign, no leading zeros.
bool plainNumeral(const QString &answer);

// The question with every number written as "#" and the blank as "□": the template it came from.
QString shapeOf(const QString &question);
