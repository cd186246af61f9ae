/*
 * Builds first-grade second-term exercises: conversions among 元, 角 and 分, sums and differences
 * within 20 and up to about 100, and three-term chains of tens and fives. As in the first term,
 * the local helpers draw once more from the same Random to place the blank, so the draw order
 * decides the exercise.
 */
#include "Grade1SecondTerm.h"

#include "Random.h"

using drilltext::make;

namespace Grade1SecondTerm {

DrillExercise generator1(Random &random)
{
    switch (random.rnd(1, 4)) {
    case 1: {
        const int n = random.rnd(1, 10);
        // The check picks one of two directions; n=3 gives "□角＝3元" with answer 30, or "30角＝□元"
        // with answer 3.
        if (random.rnd(1, 3) == 1)
            return make(u"□角＝%1元", {n}, 10 * n);
        return make(u"%1角＝□元", {10 * n}, n);
    }
    case 2: {
        const int n = random.rnd(1, 10);
        if (random.rnd(1, 3) == 1)
            return make(u"□角＝%1分", {10 * n}, n);
        return make(u"%1角＝□分", {n}, 10 * n);
    }
    default: {
        const int a = random.rnd(1, 10);
        const int b = random.rnd(1, 10);
        if (random.rnd(1, 3) == 1)
            return make(u"%1角%2分＝□分", {a, b}, 10 * a + b);
        // a=4, b=7 gives "4元7角＝□角" with answer 47.
        return make(u"%1元%2角＝□角", {a, b}, 10 * a + b);
    }
    }
}

namespace {
DrillExercise sum(Random &random, int a, int b)
{
    switch (random.rnd(1, 4)) {
    case 1: return make(u"%1＋%2＝□", {a, b}, a + b);
    case 2: return make(u"%1＋□＝%2", {a, a + b}, b);
    // This form puts b after the blank and asks for a; a=17, b=5 gives "□＋5＝22" with answer 17.
    default: return make(u"□＋%1＝%2", {b, a + b}, a);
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

DrillExercise generator2(Random &random)
{
    const int kind = random.rnd(1, 6);
    if (kind == 1 || kind == 2) {
        // m - s lies between 0 and 10: the second number is at least the ones digit of m.
        const int m = random.rnd(12, 20);
        const int s = random.rnd(m % 10, m + 1);
        if (kind == 1)
            return difference(random, m, s);
        // In kind 2 the blank is the missing addend m - s; m=14, s=9 gives "9＋□＝14" with answer 5.
        if (random.rnd(1, 3) == 1)
            return make(u"%1＋□＝%2", {s, m}, m - s);
        return make(u"□＋%1＝%2", {s, m}, m - s);
    }
    switch (kind) {
    case 3: {
        // a from 15 to 99 plus a one-digit b, so sums can reach 108.
        const int a = random.rnd(15, 100);
        const int b = random.rnd(1, 10);
        return sum(random, a, b);
    }
    case 4: {
        const int a = random.rnd(10, 100);
        const int b = random.rnd(1, 10);
        return difference(random, a, b);
    }
    default: {
        // Sums with carrying: a ends in 7, 8 or 9 (17 to 99), b lies between 14 and 50.
        const int aTens = random.rnd(2, 11);
        // aTens=4 and a draw of 2 give a=38; bTens=2 and a draw of 6 give b=26, for a sum of 64.
        const int a = 10 * aTens - random.rnd(1, 4);
        const int bTens = random.rnd(1, 5);
        const int b = 10 * bTens + random.rnd(4, 11);
        return sum(random, a, b);
    }
    }
}

DrillExercise generator3(Random &random)
{
    switch (random.rnd(1, 4)) {
    case 1: {
        // a runs over multiples of 5 from 5 to 45, b over tens from 10 to 50 and c over multiples
        // of 5 from 5 to 50.
        const int a = 5 * random.rnd(1, 10);
        const int b = 10 * random.rnd(1, 6);
        const int c = 5 * random.rnd(1, 11);
        switch (random.rnd(1, 4)) {
        case 1: return make(u"%1＋%2＋%3＝□", {a, b, c}, a + b + c);
        case 2: return make(u"%1＋□＋%2＝%3", {a, b, a + b + c}, c);
        default: return make(u"□＋%1＋%2＝%3", {b, a, a + b + c}, c);
        }
    }
    case 2: {
        const int a = 10 * random.rnd(7, 11);
        const int b = 10 * random.rnd(1, 5);
        // (a - b)/5 is at least 6, so c runs from 5 to a - b - 5 and the result stays at least 5;
        // a=70, b=40 lets c run from 5 to 25.
        const int c = 5 * random.rnd(1, (a - b) / 5);
        switch (random.rnd(1, 4)) {
        case 1: return make(u"%1－%2－%3＝□", {a, b, c}, a - b - c);
        case 2: return make(u"%1－□－%2＝%3", {a, b, a - b - c}, c);
        default: return make(u"□－%1－%2＝%3", {b, c, a - b - c}, a);
        }
    }
    default: {
        // b is drawn before a.
        const int bTens = random.rnd(2, 11);
        const int b = 10 * bTens - random.rnd(1, 4);
        const int aTens = random.rnd(1, 5);
        const int a = 10 * aTens + random.rnd(4, 11);
        // a + b is at least 31, so cTens has at least 1 and 2 to choose from, and c, ending in 7,
        // 8 or 9, always stays below a + b; a=14, b=17 gives c from 7 to 19 and results from 12 to
        // 24.
        const int cTens = random.rnd(1, (a + b) / 10);
        const int c = 10 * cTens - random.rnd(1, 4);
        switch (random.rnd(1, 4)) {
        case 1: return make(u"%1＋%2－%3＝□", {a, b, c}, a + b - c);
        case 2: return make(u"%1＋%2－□＝%3", {a, b, a + b - c}, c);
        // The brackets are written out here instead of □, so fill copies them as they stand; the
        // blank asks for the first addend a.
        default: return make(u"(      ) ＋ %1－%2＝%3", {b, c, a + b - c}, a);
        }
    }
    }
}

}
