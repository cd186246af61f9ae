#pragma once

#include <QString>
#include <QStringList>

#include "BankModel.h"

// The other forms of a fill-in answer that are just as right as the one 解答 shows. The marking
// already treats brackets, separators between blanks and "/" for "÷" alike; these are the forms
// that differ in value notation or order:
//
//   a fraction a÷b      its exact decimal (unless the question asks for a fraction, or for a
//                       division written out), and the mixed number "w又r÷b" when it is improper
//                       (unless it asks for an improper fraction);
//   a mixed number      the improper fraction (unless the question asks for a mixed number) and
//                       the exact decimal;
//   x＋y, x×y           y＋x, y×x, unless the question is about the order itself (交换律).
//
// Several blanks (answers joined by "，") combine their forms, at most 16 in all.
namespace bank {

QStringList alternativeAnswers(const QString &question, const QString &answer);

// Adds the alternatives of a fill-in row to the ones it already has (hand-written 也对 lines).
void addAlternatives(BankRow &row);

// The exact decimal of p/q ("0.75"), empty when it does not end within six places.
QString exactDecimal(long long p, long long q);

}
