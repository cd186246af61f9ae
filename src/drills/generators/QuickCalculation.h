#pragma once

#include "DrillExercise.h"

class Random;

// 趣味速算: exercises a known calculation trick solves quickly; the hint explains the trick.
namespace QuickCalculation {

// Products that share a factor.
DrillExercise generator1(Random &random);
// Eight named tricks: repdigit squares, series sums, near-round products, digit patterns.
DrillExercise generator2(Random &random);

}
