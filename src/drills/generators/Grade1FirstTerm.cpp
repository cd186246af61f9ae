/*
 * Builds first-grade first-term exercises: each generator draws a case and its numbers with
 * random.rnd, then sum or difference draws once more to choose where the blank goes, so the order
 * of draws on one Random fixes the exercise.
 */
#include "Grade1FirstTerm.h"

#include "Random.h"

using drilltext::make;

namespace Grade1FirstTerm {

namespace {
DrillExercise sum(Random &random, int a, int b)
{
    // Three forms, each naming the hidden number as the answer; a=3, b=4 in form 2 gives "3＋□＝7"
    // with answer 4.
    switch (random.rnd(1, 4)) {
    case 1: return make(u"%1＋%2＝□", {a, b}, a + b);
    case 2: return make(u"%1＋□＝%2", {a, a + b}, b);
    default: return make(u"□＋%1＝%2", {a, a + b}, b);
    }
}

DrillExercise difference(Random &random, int m, int s)
{
    switch (random.rnd(1, 4)) {
    case 1: return make(u"%1－%2＝□", {m, s}, m - s);
    case 2: return make(u"%1－□＝%2", {m, m - s}, s);
    default: return make(u"□－%1＝%2", {s, m - s}, m);
    }
}
}

DrillExercise generator1(Random &random)
{
    // Five cases: small sums and differences up to 5, then operands 6 to 9, then a two-digit
    // minuend with no borrowing.
    switch (random.rnd(1, 6)) {
    case 1: {
        const int a = random.rnd(1, 6);
        const int b = random.rnd(1, 5);
        return sum(random, a, b);
    }
    case 2: {
        const int m = random.rnd(1, 6);
        // s runs from 0 to m, so the difference is never negative; m=5 allows s from 0 to 5.
        const int s = random.rnd(0, m + 1);
        return difference(random, m, s);
    }
    case 3: {
        const int a = random.rnd(6, 10);
        const int b = random.rnd(1, 10);
        return sum(random, a, b);
    }
    case 4: {
        const int m = random.rnd(6, 10);
        const int s = random.rnd(0, m + 1);
        return difference(random, m, s);
    }
    default: {
        // The subtrahend never exceeds the ones digit, so the difference stays at 10 or more.
        const int m = random.rnd(12, 20);
        // m=17 lets s run from 1 to 7, giving differences from 10 to 16.
        const int s = random.rnd(1, m % 10 + 1);
        return difference(random, m, s);
    }
    }
}

DrillExercise generator2(Random &random)
{
    switch (random.rnd(1, 5)) {
    case 1: {
        const int a = random.rnd(1, 10);
        const int b = random.rnd(0, a);
        // The bound 20 - a - b keeps the total below 20; a=9, b=5 lets c reach 5 for a total of
        // 19.
        const int c = random.rnd(0, 20 - a - b);
        return make(u"%1＋%2＋%3＝□", {a, b, c}, a + b + c);
    }
    case 2: {
        const int a = random.rnd(7, 10);
        const int b = random.rnd(0, a + 1);
        // c is at most a - b, so the chain never drops below zero; a=8, b=3 lets c reach 5.
        const int c = random.rnd(0, a - b + 1);
        return make(u"%1－%2－%3＝□", {a, b, c}, a - b - c);
    }
    case 3: {
        // When a + b is a whole ten the draw rnd(0, 0) gives c = 0.
        const int a = random.rnd(1, 10);
        const int b = random.rnd(1, 10);
        const int c = random.rnd(0, (a + b) % 10);
        return make(u"%1＋%2－%3＝□", {a, b, c}, a + b - c);
    }
    default: {
        const int a = random.rnd(1, 10);
        const int b = random.rnd(0, a + 1);
        const int c = random.rnd(0, 10);
        return make(u"%1－%2＋%3＝□", {a, b, c}, a - b + c);
    }
    }
}

}
