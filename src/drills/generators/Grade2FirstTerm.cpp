/*
 * Builds grade-two first-term drills as DrillExercise values. Each public generator draws operands
 * from Random, picks a template in which □ marks the blank, and passes the template, the shown
 * values and the answer to make. The detail helpers are shared with Grade2SecondTerm: unitSums
 * serves lengths here and masses there, productThenSum serves both generator6 functions, and
 * drawChain with chainValue supply the three-term chains that both generator4 functions print.
 * rnd(lo, hi) never reaches hi, so rnd(1, 3) == 1 is an even two-way choice.
 */
#include "Grade2FirstTerm.h"

#include "Random.h"

using drilltext::make;

namespace Grade2FirstTerm {

namespace detail {

DrillExercise unitSums(Random &random, QStringView small, QStringView large, int factor, int kLimit)
{
    // One unit word is picked per exercise, and every U in the filled question is replaced by it,
    // so a sum never mixes units. The replacement runs after make has filled in the numbers.
    const QString u = random.rnd(1, 3) == 1 ? small.toString() : large.toString();
    auto sentence = [&u](QStringView tmpl, std::initializer_list<long long> values, long long answer) {
        DrillExercise e = make(tmpl, values, answer);
        e.question.replace(QLatin1Char('U'), u);
        return e;
    };

    // Half the draws are sums. The rest fall through to differences or to the fixed one-large-unit
    // form.
    if (random.rnd(0, 2) == 0) {
        int a, b;
        // The draw is either a one-digit a with b from 5 to 90, or a two-digit a with a whole ten
        // b. For example, a = 73 draws b = 10 × rnd(1, 3), which is 10 or 20.
        if (random.rnd(1, 3) == 1) {
            a = random.rnd(1, 10);
            b = random.rnd(5, 91);
        } else {
            // b is a whole ten that keeps the sum within 100.
            a = random.rnd(10, 81);
            b = 10 * random.rnd(1, (100 - a) / 10 + 1);
        }
        const int layout = random.rnd(1, 4);
        // Swapping only changes which operand is printed first. Layouts 2 and 3 show first and the
        // total, so the missing addend is always second.
        const bool swapped = random.rnd(1, 3) == 2;
        const int first = swapped ? b : a;
        const int second = swapped ? a : b;
        switch (layout) {
        case 1: return sentence(u"%1U＋%2U＝□U", {first, second}, a + b);
        case 2: return sentence(u"%1U＋□U＝%2U", {first, a + b}, second);
        default: return sentence(u"□U＋%1U＝%2U", {first, a + b}, second);
        }
    }

    // Form 7 picks the fixed form. Forms 1 to 3 subtract a one-digit number, and forms 4 to 6
    // subtract a whole ten.
    const int form = random.rnd(1, 8);
    if (form == 7) {
        // k tens of the small unit are taken from one large unit. With lengths, k = 4 shows
        // 1米－40厘米＝□厘米 with 60 as the answer.
        const int k = random.rnd(1, kLimit);
        return make(u"1%1－%2%3＝□%3", {large.toString(), QString::number(10 * k), small.toString()},
                    QString::number(factor - 10 * k));
    }
    int a, b;
    if (form <= 3) {
        // a runs from 10 to 99 and b from 1 to 9, so a - b is at least 1.
        a = random.rnd(10, 100);
        b = random.rnd(1, 10);
    } else {
        // A whole ten below a; for a below 20 the only draw is b = 10.
        a = random.rnd(11, 100);
        b = 10 * random.rnd(1, a / 10);
    }
    // Each layout keeps a - b = difference. The blank is the difference, the subtrahend or the
    // minuend.
    switch (random.rnd(1, 4)) {
    case 1: return sentence(u"%1U－%2U＝□U", {a, b}, a - b);
    case 2: return sentence(u"%1U－□U＝%2U", {a, a - b}, b);
    default: return sentence(u"□U－%1U＝%2U", {b, a - b}, a);
    }
}

DrillExercise productThenSum(Random &random, int a, int b)
{
    // Half the draws add a one-digit c. Otherwise c is subtracted and capped at a × b so the
    // result is not negative. For example, a = 2 and b = 3 allow c from 1 to 6.
    if (random.rnd(1, 3) == 1) {
        const int c = random.rnd(1, 9);
        return make(u"%1×%2＋%3＝□", {a, b, c}, a * b + c);
    }
    const int c = a * b >= 10 ? random.rnd(1, 10) : random.rnd(1, a * b + 1);
    return make(u"%1×%2－%3＝□", {a, b, c}, a * b - c);
}

Chain drawChain(Random &random)
{
    // kind is 1 to 4 and picks the sign pattern listed on Chain. Each case bounds later draws by
    // earlier ones so results stay below 100 and never go negative. For kind 2 with a = 60, b runs
    // from 10 to 44, and then b = 30 allows c from 10 to 29.
    Chain t{random.rnd(1, 5), 0, 0, 0};
    switch (t.kind) {
    case 1:
        t.a = random.rnd(10, 40);
        t.b = random.rnd(10, 50);
        t.c = random.rnd(10, 100 - t.a - t.b);
        break;
    case 2:
        t.a = random.rnd(40, 100);
        t.b = random.rnd(10, t.a - 15);
        t.c = random.rnd(10, t.a - t.b);
        break;
    case 3:
        t.a = random.rnd(10, 81);
        t.b = random.rnd(10, 100 - t.a);
        t.c = random.rnd(10, t.a + t.b);
        break;
    default:
        t.a = random.rnd(10, 100);
        t.b = random.rnd(10, t.a + 1);
        t.c = random.rnd(10, t.b - t.a + 100);
        break;
    }
    return t;
}

// Evaluates left to right. Grade2SecondTerm prints kind 2 as a－(b＋c) and kind 4 as (a－b)＋c, and
// both equal this value.
long long chainValue(const Chain &t)
{
    switch (t.kind) {
    case 1: return t.a + t.b + t.c;
    case 2: return t.a - t.b - t.c;
    case 3: return t.a + t.b - t.c;
    default: return t.a - t.b + t.c;
    }
}

}

DrillExercise generator1(Random &random)
{
    // Uses length units with 1米 = 100厘米. kLimit 10 keeps 10k at 90 or below.
    return detail::unitSums(random, u"厘米", u"米", 100, 10);
}

DrillExercise generator2(Random &random)
{
    // The two forms within a kind ask the same conversion in opposite directions. For example, n =
    // 3 gives □厘米＝3米 with 300 as the answer.
    const int kind = random.rnd(1, 3);
    const int n = random.rnd(1, 10);
    const bool first = random.rnd(1, 3) == 1;
    if (kind == 1)
        return first ? make(u"□厘米＝%1米", {n}, 100 * n) : make(u"%1厘米＝□米", {100 * n}, n);
    return first ? make(u"□米＝%1厘米", {100 * n}, n) : make(u"%1米＝□厘米", {n}, 100 * n);
}

DrillExercise generator3(Random &random)
{
    // a runs from 10 to 90 and b from 10 to 100 - a, so a + b is at most 100.
    if (random.rnd(1, 3) == 1) {
        const int a = random.rnd(10, 91);
        const int b = random.rnd(10, 101 - a);
        switch (random.rnd(1, 4)) {
        case 1: return make(u"%1＋%2＝□", {a, b}, a + b);
        case 2: return make(u"%1＋□＝%2", {a, a + b}, b);
        default: return make(u"□＋%1＝%2", {a, a + b}, b);
        }
    }
    // m is drawn from s upward, so s = m gives a difference of 0.
    const int s = random.rnd(10, 100);
    const int m = random.rnd(s, 100);
    switch (random.rnd(1, 4)) {
    case 1: return make(u"%1－%2＝□", {m, s}, m - s);
    case 2: return make(u"%1－□＝%2", {m, m - s}, s);
    default: return make(u"□－%1＝%2", {s, m - s}, m);
    }
}

DrillExercise generator4(Random &random)
{
    // These templates are indexed by Chain::kind - 1, so their order must match the kinds listed
    // on Chain.
    static constexpr QStringView templates[] = {u"%1＋%2＋%3＝□", u"%1－%2－%3＝□", u"%1＋%2－%3＝□",
                                                u"%1－%2＋%3＝□"};
    const detail::Chain t = detail::drawChain(random);
    return make(templates[t.kind - 1], {t.a, t.b, t.c}, detail::chainValue(t));
}

DrillExercise generator5(Random &random)
{
    const int a = random.rnd(2, 10);
    const int b = random.rnd(2, 10);
    // Cases 1 and 5 of the values 1 to 5 ask for a missing factor. The other three ask for the
    // product.
    switch (random.rnd(1, 6)) {
    case 1: return make(u"□×%1＝%2", {a, a * b}, b);
    case 5: return make(u"%1×□＝%2", {a, a * b}, b);
    default: return make(u"%1×%2＝□", {a, b}, a * b);
    }
}

DrillExercise generator6(Random &random)
{
    const int a = random.rnd(2, 10);
    const int b = random.rnd(2, 10);
    return detail::productThenSum(random, a, b);
}

}
