#pragma once

#include "DrillExercise.h"

class Random;

// 三年级, 稍难: units of time, multiplication and division with tens, division with a remainder,
// chains of mixed operations with brackets.
namespace Grade3SecondTerm {

// Units of time: years, months, seasons, weeks, days, hours, minutes, seconds.
DrillExercise generator1(Random &random);
// Multiplication and division with tens; division with a remainder between 1 and the divisor - 1.
DrillExercise generator2(Random &random);
// Chains of mixed operations; every quotient is exact.
DrillExercise generator3(Random &random);

}
