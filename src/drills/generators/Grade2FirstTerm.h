#pragma once

#include "DrillExercise.h"

class Random;

// 二年级, 一般: lengths, two-digit addition and subtraction within 100, the multiplication table.
namespace Grade2FirstTerm {

// Sums and differences of lengths in one unit (厘米 or 米), and 1米 less some 厘米.
DrillExercise generator1(Random &random);
// Metre and centimetre conversion (1米 = 100厘米).
DrillExercise generator2(Random &random);
// Two-digit addition and subtraction within 100.
DrillExercise generator3(Random &random);
// Three-term chains of two-digit numbers within 100.
DrillExercise generator4(Random &random);
// The multiplication table.
DrillExercise generator5(Random &random);
// A product then a one-digit addition or subtraction.
DrillExercise generator6(Random &random);

namespace detail {
// The operands of the three-term chains (generator 4 here and in the harder unit).
struct Chain
{
    int kind;  // 1 a+b+c, 2 a-b-c, 3 a+b-c, 4 a-b+c
    int a, b, c;
};
Chain drawChain(Random &random);
long long chainValue(const Chain &chain);

// Generator 1 with its unit words, drawn 1 (small) and 2 (large); one large unit is `factor` small
// ones. The fixed subtraction form reads 1<large>－{10k}<small>＝□<small> with k = rnd(1, kLimit).
DrillExercise unitSums(Random &random, QStringView small, QStringView large, int factor, int kLimit);
// a×b＋c or a×b－c with a, b already drawn.
DrillExercise productThenSum(Random &random, int a, int b);
}

}
