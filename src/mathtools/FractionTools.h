#pragma once

#include <QString>

#include <array>

#include "ToolMessage.h"

// Common denominators and the four operations on two fractions c/p and e/q with whole, non-negative
// entries. The entries are the texts of the four boxes in the order c, p, e, q.
namespace FractionTools {

enum Box { FirstNumerator, FirstDenominator, SecondNumerator, SecondDenominator };
enum class Mode { CommonDenominator, Arithmetic };
enum class Operation { Add, Subtract, Multiply, Divide };

struct Outcome
{
    ToolMessage message;         // empty when the results stand
    bool clearAllInputs = false; // the four entry boxes are emptied
    int clearBox = -1;           // or only this one (a Box)
    // Results: the first (or only) fraction, and in common-denominator mode the second.
    QString numerator1, denominator1, numerator2, denominator2;
};

Outcome calculate(Mode mode, Operation operation, const std::array<QString, 4> &entries);

}
