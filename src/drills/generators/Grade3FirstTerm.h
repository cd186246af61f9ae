#pragma once

#include "DrillExercise.h"

class Random;

// 三年级, 一般: mixed units, unit conversion, three-digit addition and subtraction, whole
// hundreds, multiplying by a one-digit number.
namespace Grade3FirstTerm {

// Sums and differences of mixed units of length and mass.
DrillExercise generator1(Random &random);
// Unit conversion (length, mass, time).
DrillExercise generator2(Random &random);
// Three-digit addition and subtraction.
DrillExercise generator3(Random &random);
// Three-term chains of three-digit numbers, with and without brackets.
DrillExercise generator4(Random &random);
// Four addends that pair into whole hundreds.
DrillExercise generator5(Random &random);
// Multiplying a two- or three-digit number by a one-digit number.
DrillExercise generator6(Random &random);

}
