#pragma once

#include "DrillExercise.h"

class Random;

// 二年级, 稍难: masses, whole hundreds and tens, chains with brackets, the division table.
namespace Grade2SecondTerm {

// Sums and differences of masses in one unit (克 or 千克), and 1千克 less some 克.
DrillExercise generator1(Random &random);
// Gram and kilogram conversion (1千克 = 1000克).
DrillExercise generator2(Random &random);
// Whole hundreds and whole tens (the largest answer is 5000＋5000).
DrillExercise generator3(Random &random);
// Three-term chains of two-digit numbers, with and without brackets.
DrillExercise generator4(Random &random);
// The division table.
DrillExercise generator5(Random &random);
// Mixed products and quotients.
DrillExercise generator6(Random &random);

}
