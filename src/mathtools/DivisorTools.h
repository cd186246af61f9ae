#pragma once

#include <QList>

#include "ToolMessage.h"

// Divisors and multiples of whole numbers greater than 0.
namespace DivisorTools {

QList<qint64> divisors(qint64 a);

// The warning for a multiples list from `start` up to `maximum`, or an empty one when it may run:
// the start may not exceed the maximum, and maximum div start may be at most 1000.
ToolMessage checkMultiples(qint64 start, qint64 maximum);
// start, 2·start, ... up to maximum.
QList<qint64> multiples(qint64 start, qint64 maximum);

qint64 greatestCommonDivisor(qint64 a, qint64 b);
// Computed in 64 bits as a / gcd · b: never overflows for the tool's entries and is always shown.
qint64 leastCommonMultiple(qint64 a, qint64 b);

}
