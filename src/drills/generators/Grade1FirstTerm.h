#pragma once

#include "DrillExercise.h"

class Random;

// 一年级, 一般: sums and differences within 20.
namespace Grade1FirstTerm {

// Sums and differences within 20; the blank is the result or either operand.
DrillExercise generator1(Random &random);
// Three-term chains within 20, the result asked.
DrillExercise generator2(Random &random);

}
