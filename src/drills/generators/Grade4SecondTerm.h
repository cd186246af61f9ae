#pragma once

#include "DrillExercise.h"

class Random;

// 高年级, 稍难: grouping tricks and decimals.
namespace Grade4SecondTerm {

// Grouping tricks: addends that pair into whole hundreds, 4×b×25, common factors.
DrillExercise generator1(Random &random);
// Decimal addition, subtraction and multiplication.
DrillExercise generator2(Random &random);

// The sentences of generator 2 from their drawn parts; the generator calls them after drawing.
// One decimal place: the first number i.g (written i when g is 0), the second j.h (h is 1..9).
// The answer always has one decimal place (3.5＋4.5 → 8.0). Subtraction expects i > j.
DrillExercise oneDecimalPlace(bool addition, int i, int g, int j, int h);
// Two decimal places: i.gg and j.hh with g, h in 11..99. The sum keeps two places (1.50＋2.50 →
// 4.00); a difference with g = h is whole and written without a point. Subtraction expects i > j.
DrillExercise twoDecimalPlaces(bool addition, int i, int g, int j, int h);

// A decimal given in hundredths, written without trailing zeros: 570 → "5.7", 800 → "8".
QString shortestDecimal(long long hundredths);

}
