#pragma once

#include "DrillExercise.h"

class Random;

// 一年级, 稍难: money units, borrowing below 20, two-digit with one-digit numbers, tens and fives.
namespace Grade1SecondTerm {

// Money units 元, 角, 分 (1元 = 10角, 1角 = 10分).
DrillExercise generator1(Random &random);
// Subtraction with borrowing below 20; two-digit with one-digit sums and differences.
DrillExercise generator2(Random &random);
// Three-term chains with tens and fives.
DrillExercise generator3(Random &random);

}
