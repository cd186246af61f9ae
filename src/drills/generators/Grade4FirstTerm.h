#pragma once

#include "DrillExercise.h"

class Random;

// 高年级, 一般: multi-digit multiplication and exact division, mixed chains.
namespace Grade4FirstTerm {

// Multi-digit multiplication and exact division.
DrillExercise generator1(Random &random);
// Mixed chains with a quotient, two products or a triple product (up to 91×99×399 = 3594591).
DrillExercise generator2(Random &random);

}
