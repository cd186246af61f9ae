// The pattern lists of every operation family: which builder steps make a question of each
// family and type. R is the range and L the result limit of the call (L < 0: unlimited).

#include "WorksheetQuestions.h"

namespace {
// Operator glyphs joined into the expression texts that the patterns here build directly.
const QChar kPlus(0xFF0B);
const QChar kMinus(0xFF0D);
const QChar kTimes(0x00D7);
const QChar kDivide(0x00F7);

QString num(qint64 n)
{
    return QString::number(n);
}
}

// Families 1..15 and their counterparts 101..115 are dispatched; any other family returns false.
// Families 7, 11, 13, 14 and 15 and their hundred-series partners take no type.
bool ExpressionEngine::runPattern(int family, int type)
{
    switch (family) {
    case 1: family1(type); break;
    case 101: family101(type); break;
    case 2: family2(type); break;
    case 102: family102(type); break;
    case 3: family3(type); break;
    case 103: family103(type); break;
    case 4: family4(type); break;
    case 104: family104(type); break;
    case 5: family5(type); break;
    case 105: family105(type); break;
    case 6: family6(type); break;
    case 106: family106(type); break;
    case 7: family7(); break;
    case 107: family107(); break;
    case 8: family8(type); break;
    case 108: family108(type); break;
    case 9: family9(type); break;
    case 109: family109(type); break;
    case 10: family10(type); break;
    case 110: family110(type); break;
    case 11: family11(); break;
    case 111: family111(); break;
    case 12: family12(type); break;
    case 112: family112(type); break;
    case 13: family13(); break;
    case 113: family113(); break;
    case 14: family14(); break;
    case 114: family114(); break;
    case 15: family15(); break;
    case 115: family115(); break;
    default:
        return false;
    }
    return true;
}

// ---- addition ----

void ExpressionEngine::family1(int type)
{
    const int R = m_range, L = m_limit;
    // Type 0 is a single sum under the limit; other types chain two or three additions.
    if (type == 0) {
        add(R, L);
        return;
    }
    const qint64 p = rnd(0, 3);
    // When limited() holds, the first sum is capped at half the range and the middle one at nine
    // tenths: R = 100 gives h = 50 and n = 90, leaving later terms room below L.
    const int h = limited() ? R / 2 : R;
    const int n = limited() ? 9 * R / 10 : R;
    add(R, h);
    // Only the draw p == 2 gives three additions; the others give two.
    if (p == 2) {
        addOn(R, n);
        addOn(R, L);
    } else {
        addOn(R, L);
    }
}

void ExpressionEngine::family101(int type)
{
    const int R = m_range, L = m_limit;
    const int h = limited() ? R / 2 : R;
    const int n = limited() ? 9 * R / 10 : R;
    // Type 0 adds one further term after the first sum; other types add two.
    add(R, h, true);
    if (type == 0) {
        addOn(R, L);
    } else {
        addOn(R, n);
        addOn(R, L);
    }
}

// ---- subtraction ----

void ExpressionEngine::family2(int type)
{
    const int R = m_range;
    if (type == 0) {
        sub(R);
        return;
    }
    // As in family1, p == 2 picks the three-step chain.
    const qint64 p = rnd(0, 3);
    sub(R);
    if (p == 2) {
        // Dividing the range makes the amounts taken off smaller: R = 100 with a draw of 4 allows
        // at most 25.
        subFrom(R / rnd(2, 5));
        subFrom(R);
    } else {
        // A draw of 1 leaves the full range.
        subFrom(R / rnd(1, 5));
    }
}

void ExpressionEngine::family102(int type)
{
    const int R = m_range;
    if (type == 0) {
        // A coin draw picks subFrom or subOf for the second step.
        const qint64 c = rnd(0, 2);
        sub(R, true);
        if (c == 0)
            subFrom(R);
        else
            subOf(R);
        return;
    }
    const qint64 p = rnd(0, 3);
    // Two differences joined by subtraction; the second is drawn with the first one's value as its
    // range.
    if (p == 2) {
        const qint64 c = rnd(0, 2);
        sub(R, c == 1);
        saveGroup();
        sub(m_saved, true);
        joinSub();
        return;
    }
    sub(R, true);
    if (p == 0)
        subFrom(R);
    else
        subOf(R);
    // The third step is subFrom, or wrap() followed by subOf.
    if (rnd(0, 2) == 0) {
        subFrom(R);
    } else {
        wrap();
        subOf(R);
    }
}

// ---- addition and subtraction ----

void ExpressionEngine::family3(int type)
{
    const int R = m_range, L = m_limit;
    if (type == 0) {
        // Either a sum then a subtraction, or a difference then an addition.
        if (rnd(0, 2) == 0) {
            add(R, L);
            subFrom(R);
        } else {
            sub(R);
            addOn(R, L);
        }
        return;
    }
    // Six three-step orders of additions and subtractions.
    switch (rnd(0, 6)) {
    case 0:
        // When limited(), the first sum's limit is a fraction of the range, R = 60 with a draw of
        // 3 giving 20, so there is room for the second addition.
        if (limited())
            add(R, R / rnd(2, 6));
        else
            add(R, L);
        addOn(R, L);
        subFrom(R);
        break;
    case 1:
        add(R, L);
        subFrom(R);
        addOn(R, L);
        break;
    case 2:
        sub(R);
        addOn(R, L);
        addOn(R, L);
        break;
    case 3:
        add(R, L);
        subFrom(R);
        subFrom(R);
        break;
    case 4:
        sub(R);
        subFrom(R);
        addOn(R, L);
        break;
    default:
        sub(R);
        addOn(R, L);
        subFrom(R);
        break;
    }
}

void ExpressionEngine::family103(int type)
{
    const int R = m_range, L = m_limit;
    if (type == 0) {
        const qint64 c = rnd(0, 2), c2 = rnd(0, 2);
        // Two coin draws: both 0 gives sum then subFrom, both 1 gives sum then subOf, and a mixed
        // pair gives a difference then an addition.
        if (c == 0 && c2 == 0) {
            add(R, L, true);
            subFrom(R);
        } else if (c == 1 && c2 == 1) {
            add(R, L, true);
            subOf(R);
        } else {
            sub(R, true);
            addOn(R, L);
        }
        return;
    }
    const qint64 p = rnd(0, 6);
    switch (p) {
    case 0: {
        const qint64 c = rnd(0, 2);
        // When limited(), the first sum's limit is R over a draw from 2 up; otherwise it is L. The
        // coin c decides which of the two additions passes true.
        const qint64 m = limited() ? R / rnd(2, 6) : L;
        add(R, m, c == 0);
        addOn(R, L, c == 1);
        subFrom(R);
        break;
    }
    case 1: {
        const qint64 q = rnd(0, 3);
        if (q == 0) {
            add(R, L, true);
            subFrom(R);
            addOn(R, L);
        } else if (q == 1) {
            add(R, L);
            // Two sums joined by subtraction; m_saved holds the left one.
            saveGroup();
            add(R, L);
            // The smaller group goes in brackets (the left one on equal values).
            if (m_saved <= m_value)
                m_savedText = bracketed(m_savedText);
            else
                wrap();
            joinSub();
        } else {
            sub(R, true);
            addOn(R, L);
            addOn(R, L);
        }
        break;
    }
    case 2:
        if (rnd(0, 2) == 0) {
            add(R, L, true);
            subOf(R);
            addOn(R, L);
        } else {
            // The first sum's limit is halved when limited(), leaving room for the second sum.
            add(R, limited() ? L / 2 : L);
            addOn(R, L, true);
            subOf(R);
        }
        break;
    case 3:
    case 4:
        // A sum and a difference: the larger first, the other in brackets after "－";
        // on equal values the left group first and both in brackets.
        if (p == 3)
            add(R, L);
        else
            sub(R);
        saveGroup();
        if (p == 3)
            sub(R);
        else
            add(R, L);
        // With a saved sum of 30 and a difference of 12 the text is "30－(12)" with value 18; with
        // 15 and 15 both sides are bracketed and the value is 0.
        if (m_saved > m_value)
            setCurrent(m_savedText + kMinus + bracketed(m_text), m_saved - m_value);
        else if (m_value > m_saved)
            setCurrent(m_text + kMinus + bracketed(m_savedText), m_value - m_saved);
        else
            setCurrent(bracketed(m_savedText) + kMinus + bracketed(m_text), 0);
        break;
    default:
        if (rnd(0, 2) == 0) {
            add(R, L, true);
            subOf(R);
            subFrom(R);
        } else {
            add(R, L);
            subFrom(R, true);
            subOf(R);
        }
        break;
    }
}

// ---- multiplication ----

void ExpressionEngine::family4(int type)
{
    const int R = m_range, L = m_limit;
    if (type == 0) {
        // Type 0 is a single product.
        mul(R, L);
        return;
    }
    const qint64 p = rnd(0, 3);
    // Without a limit every factor uses the full range and limit; p == 2 adds a third product
    // step.
    if (!limited()) {
        mul(R, L);
        mulOn(R, L);
        if (p == 2)
            mulOn(R, L);
        return;
    }
    // When limited(), the first product's range and limit are R over a draw from 3 up: R = 100
    // with a draw of 4 gives 25. The optional middle step uses a share of R given by a draw from 6
    // up over 10, so a draw of 8 gives 80.
    const qint64 first = R / rnd(3, 11);
    mul(first, first);
    if (p == 2) {
        const qint64 second = rnd(6, 11) * R / 10;
        mulOn(second, second);
    }
    mulOn(R, L);
}

void ExpressionEngine::family104(int type)
{
    const int R = m_range, L = m_limit;
    if (!limited()) {
        mul(R, L, true);
        mulOn(R, L);
        if (type == 1)
            mulOn(R, L);
        return;
    }
    // Same first-product bound as family4: R / rnd(3, 11).
    const qint64 m = R / rnd(3, 11);
    if (type == 0) {
        mul(m, m, true);
        mulOn(R, L);
        return;
    }
    const qint64 q = rnd(0, 3);
    if (q == 2) {
        mul(m, m);
        saveGroup();
        // The second product's range and limit are R over the first product: R = 100 with a first
        // product of 20 gives 5.
        mul(R / m_saved, R / m_saved, true);
        joinMul();
        return;
    }
    const qint64 second = rnd(6, 11) * R / 10;
    // q == 0 passes true to the first product and q == 1 to the second.
    mul(m, m, q == 0);
    mulOn(second, second, q == 1);
    mulOn(R, L);
}

// ---- addition and multiplication ----

void ExpressionEngine::family5(int type)
{
    const int R = m_range, L = m_limit;
    if (type == 0) {
        mul(R, L);
        addOn(R, L);
        return;
    }
    switch (rnd(0, 3)) {
    case 0:
        if (limited()) {
            // R = 60 with a draw of 3 gives a first bound of 20; a first product of 12 leaves 48
            // for the second, so the sum stays within R.
            const qint64 first = R / rnd(1, 4);
            mul(first, first);
            saveGroup();
            // With a first product of R the budget is 0 and the second product is 1×1.
            mul(R - m_saved, R - m_saved);
        } else {
            mul(R, L);
            saveGroup();
            mul(R, L);
        }
        joinAdd();
        break;
    case 1:
        mul(R, L);
        addOn(R, L);
        addOn(R, L);
        break;
    default:
        if (limited()) {
            const qint64 first = R / rnd(2, 5);
            mul(first, first);
        } else {
            mul(R, L);
        }
        mulOn(R, L);
        addOn(R, L);
        break;
    }
}

void ExpressionEngine::family105(int type)
{
    const int R = m_range, L = m_limit;
    if (type == 0) {
        // When limited(), the bracketed sum uses half the limit for range and limit, so L = 100
        // gives 50.
        if (limited())
            add(L / 2, L / 2, true);
        else
            add(R, L, true);
        mulOn(R, L);
        return;
    }
    if (rnd(0, 2) == 0) {
        if (limited()) {
            // The sum's bound is L over a draw from 4 up; the bracketed addition reuses it as its
            // limit.
            const qint64 m = L / rnd(4, 11);
            add(m, m);
            addOn(R, m, true);
        } else {
            add(R, L);
            addOn(R, L, true);
        }
        mulOn(R, L);
    } else {
        if (limited()) {
            const qint64 m = L / rnd(5, 11);
            add(m, m, true);
        } else {
            add(R, L, true);
        }
        mulOn(R, L);
        addOn(R, L);
    }
}

// ---- subtraction and multiplication ----

void ExpressionEngine::family6(int type)
{
    const int R = m_range, L = m_limit;
    auto typeOne = [&] {
        mul(R, L);
        if (rnd(0, 2) == 0)
            subFrom(R);
        else
            subOf(R);
    };
    if (type == 0) {
        typeOne();
        return;
    }
    switch (rnd(0, 5)) {
    // Five patterns, one of which repeats the type 0 pattern.
    case 0:
        mul(R, L);
        saveGroup();
        mul(R, L);
        joinSub();
        break;
    case 1:
        mul(R, L);
        subFrom(R);
        subFrom(R);
        break;
    case 2:
        typeOne();
        break;
    case 3:
        // The difference is redrawn until it is nonzero. The product's limit is that difference,
        // so the product does not exceed the saved left group.
        do
            sub(R);
        while (m_value == 0);
        saveGroup();
        mul(R, m_saved);
        joinSub();
        break;
    default:
        mul(R, L);
        subOf(R);
        subFrom(R);
        break;
    }
}

void ExpressionEngine::family106(int type)
{
    const int R = m_range, L = m_limit;
    if (type == 0) {
        do {
            // When limited(), the difference's range is R over a draw from 2 up. It is redrawn
            // until nonzero before it is multiplied.
            if (limited())
                sub(R / rnd(2, 11), true);
            else
                sub(R, true);
        } while (m_value == 0);
        mulOn(R, L);
        return;
    }
    if (rnd(0, 2) == 0) {
        if (limited()) {
            // The difference's range is L over a draw from 1 up, then it is redrawn until nonzero.
            const qint64 m = L / rnd(1, 11);
            do
                sub(m, true);
            while (m_value == 0);
        } else {
            sub(R, true);
        }
        mulOn(R, L);
        mulOn(R, L);
    } else {
        // Both steps are redrawn together until the value is nonzero.
        do {
            sub(R);
            subFrom(R, true);
        } while (m_value == 0);
        mulOn(R, L);
    }
}

// ---- addition, subtraction and multiplication ----

void ExpressionEngine::family7()
{
    const int R = m_range, L = m_limit;
    switch (rnd(0, 4)) {
    case 0:
        add(R, L);
        saveGroup();
        // The product's limit is the saved sum, so the saved left group is not smaller than what
        // is taken from it.
        mul(R, m_saved);
        joinSub();
        break;
    case 1:
        sub(R);
        saveGroup();
        // With a first group of L the budget is 0 and the product is 1×1.
        mul(R, limited() ? L - m_saved : L);
        joinAdd();
        break;
    case 2:
        mul(R, L);
        saveGroup();
        mul(R, L);
        joinSub();
        addOn(R, L);
        break;
    default:
        if (limited()) {
            // Same split of the range between two products as family5's case 0, then a
            // subtraction.
            const qint64 first = R / rnd(1, 4);
            mul(first, first);
            saveGroup();
            mul(R - m_saved, R - m_saved);
        } else {
            mul(R, L);
            saveGroup();
            mul(R, L);
        }
        joinAdd();
        subFrom(R);
        break;
    }
}

void ExpressionEngine::family107()
{
    const int R = m_range, L = m_limit;
    switch (rnd(0, 4)) {
    case 0:
        if (limited()) {
            // The bracketed sum's limit is L over a draw from 1 up.
            add(R, L / rnd(1, 6), true);
            saveGroup();
            // When limited(), the second factor is a difference equal to L / sum: with L = 100 and
            // a sum of 7, q = 14 and y = 20 gives (20－6), so the product 7 × 14 = 98 stays within
            // L. Drawing y from q up keeps y − q from being negative.
            const qint64 q = L / m_saved;
            const qint64 y = rnd(q, R + 1);
            setCurrent(bracketed(num(y) + kMinus + num(y - q)), q);
        } else {
            add(R, L, true);
            saveGroup();
            sub(R, true);
        }
        joinMul();
        break;
    case 1:
        add(R, limited() ? L / rnd(1, 5) : L);
        subFrom(R, true);
        mulOn(R, L);
        break;
    case 2:
        sub(R, true);
        mulOn(R, L);
        addOn(R, L);
        break;
    default:
        if (limited())
            add(L / 2, L / 2, true);
        else
            add(R, L, true);
        mulOn(R, L);
        if (rnd(0, 2) == 0)
            subFrom(R);
        else
            subOf(R);
        break;
    }
}

// ---- division ----

void ExpressionEngine::family8(int type)
{
    const int R = m_range;
    if (type == 0) {
        div(R);
        return;
    }
    const qint64 p = rnd(0, 3);
    // The first quotient is redrawn until doubleTest accepts it, then one division follows, or two
    // when p == 2.
    do
        div(R);
    while (!doubleTest(m_value));
    divBy(R);
    if (p == 2)
        divBy(R);
}

void ExpressionEngine::family108(int type)
{
    const int R = m_range;
    do
        div(R, true);
    while (!doubleTest(m_value));
    // A coin draw picks divBy or divInto for the second step; type 1 adds a third, with wrap()
    // before divInto.
    if (rnd(0, 2) == 0)
        divBy(R);
    else
        divInto(R);
    if (type == 1) {
        if (rnd(0, 2) == 0) {
            divBy(R);
        } else {
            wrap();
            divInto(R);
        }
    }
}

// ---- addition and division ----

void ExpressionEngine::family9(int type)
{
    const int R = m_range, L = m_limit;
    if (type == 0) {
        div(R);
        addOn(R, L);
        return;
    }
    switch (rnd(0, 4)) {
    case 0:
    case 3:
        // The first quotient's range is R − 1; when limited(), the second's range is what remains,
        // R − first. R = 20 with a first quotient of 6 leaves 14.
        div(R - 1);
        saveGroup();
        div(limited() ? R - m_saved : R);
        joinAdd();
        break;
    case 1:
        div(R);
        addOn(R, L);
        addOn(R, L);
        break;
    default:
        do
            div(R);
        while (!doubleTest(m_value));
        divBy(R);
        addOn(R, L);
        break;
    }
}

void ExpressionEngine::family109(int type)
{
    const int R = m_range, L = m_limit;
    if (type == 0) {
        const qint64 c = rnd(0, 2);
        add(R, L, true);
        if (c == 0) {
            divBy(R);
        } else {
            // A bracketed sum of 0 cannot be a divisor: draw the sum again.
            while (m_value == 0)
                add(R, L, true);
            divInto(R);
        }
        return;
    }
    if (rnd(0, 2) == 0) {
        if (rnd(0, 2) == 0) {
            // The two-term sum is redrawn until hasDivisor yields a divisor w, and the whole text
            // is divided by w, so the quotient is exact.
            qint64 w = 1;
            do {
                add(R, L);
                addOn(R, L, true);
            } while (!hasDivisor(m_value, w));
            finish(m_text + kDivide + num(w), m_value / w);
        } else {
            // n is drawn between R / k and R, and d is a divisor of n. The bracket adds e = d −
            // sum, so it equals d and n ÷ d is exact. For n = 24, d = 6 and a sum of 4, e is 2 and
            // the value is 4.
            const qint64 k = rnd(2, 5);
            const qint64 n = rnd(R / k, R + 1);
            const qint64 d = pickDivisor(n);
            add(d, d);
            const qint64 e = d - m_value;
            finish(num(n) + kDivide + QLatin1Char('(') + m_text + kPlus + num(e) + QLatin1Char(')'), n / d);
        }
        return;
    }
    // The sum is kept once a coin draw gives 1 or doubleTest accepts it.
    for (;;) {
        add(R, L, true);
        if (rnd(0, 2) == 1 || doubleTest(m_value))
            break;
    }
    const qint64 d = pickDivisor(m_value);
    // x splits d into x + (d − x), so the bracketed divisor equals d, which divides the saved sum.
    const qint64 x = rnd(0, d + 1);
    saveGroup();
    setCurrent(bracketed(num(x) + kPlus + num(d - x)), d);
    joinDiv();
}

// ---- subtraction and division ----

void ExpressionEngine::family10(int type)
{
    const int R = m_range;
    if (type == 0) {
        const qint64 c = rnd(0, 2);
        div(R);
        if (c == 0)
            subOf(R);
        else
            subFrom(R);
        return;
    }
    switch (rnd(0, 5)) {
    case 0:
    case 3:
        div(R);
        saveGroup();
        div(R);
        joinSub();
        break;
    case 1: {
        // n is drawn from 6 up to R until hasDivisor gives d; the division text is set directly,
        // then two subtractions follow.
        qint64 n, d;
        do
            n = rnd(6, R + 1);
        while (!hasDivisor(n, d));
        setCurrent(num(n) + kDivide + num(d), n / d);
        subFrom(R);
        subFrom(R);
        break;
    }
    case 2:
        div(R);
        subOf(R);
        subFrom(R);
        break;
    default:
        div(R);
        subOf(R);
        subOf(R);
        break;
    }
}

void ExpressionEngine::family110(int type)
{
    const int R = m_range;
    if (type == 0) {
        const qint64 c = rnd(0, 2);
        // With c == 1 any difference is kept; with c == 0 it must be nonzero, because divInto then
        // uses it as the divisor.
        do
            sub(R, true);
        while (!(c == 1 || m_value != 0));
        if (c == 0)
            divInto(R);
        else
            divBy(R);
        return;
    }
    switch (rnd(0, 5)) {
    case 0:
        // Nonzero, as the first divInto uses the difference as a divisor.
        do
            sub(R, true);
        while (m_value == 0);
        divInto(R);
        divBy(R);
        break;
    case 1: {
        qint64 d;
        // Redrawn until the difference has a divisor, then two divBy steps follow.
        do
            sub(R, true);
        while (!hasDivisor(m_value, d));
        divBy(R);
        divBy(R);
        break;
    }
    case 2: {
        do
            div(R, true);
        while (m_value == 1);
        const qint64 v = m_value;
        const qint64 m = rnd(0, R / v);
        const qint64 P = m * v;
        const qint64 y = rnd(P, R + 1);
        setSaved(bracketed(num(y) + kMinus + num(y - P)), P);
        joinDiv();
        break;
    }
    case 3: {
        qint64 d;
        // The quotient is redrawn until it has a divisor d, and the bracket (y－(y−d)) equals d.
        do
            div(R);
        while (!hasDivisor(m_value, d));
        const qint64 y = rnd(d, R + 1);
        saveGroup();
        setCurrent(bracketed(num(y) + kMinus + num(y - d)), d);
        joinDiv();
        break;
    }
    default: {
        qint64 d;
        // The two-step difference is redrawn until it has a divisor d, and it is then divided by
        // d.
        do {
            sub(R);
            subFrom(R, true);
        } while (!hasDivisor(m_value, d));
        saveGroup();
        setCurrent(num(d), d);
        joinDiv();
        break;
    }
    }
}

// ---- addition, subtraction and division ----

void ExpressionEngine::family11()
{
    const int R = m_range, L = m_limit;
    switch (rnd(0, 4)) {
    case 0:
        add(R, L);
        saveGroup();
        div(R);
        joinSub();
        break;
    case 1:
        // Quotient, addition, subtraction in that order.
        div(R);
        addOn(R, L);
        subFrom(R);
        break;
    case 2:
        div(R);
        saveGroup();
        div(R);
        joinSub();
        addOn(R, L);
        break;
    default:
        // Same split of the range as family9's cases 0 and 3, followed by a subtraction.
        div(R - 1);
        saveGroup();
        div(limited() ? R - m_saved : R);
        joinAdd();
        subFrom(R);
        break;
    }
}

void ExpressionEngine::family111()
{
    const int R = m_range, L = m_limit;
    switch (rnd(0, 4)) {
    case 0: {
        for (;;) {
            add(R, L, true);
            if (rnd(0, 2) == 1 || doubleTest(m_value))
                break;
        }
        const qint64 d = pickDivisor(m_value);
        // The bracket (y－z) equals d with y above d; a divisor above the range gives y = d+1.
        const qint64 y = rnd(d + 1, qMax<qint64>(R, d) + 1);
        saveGroup();
        setCurrent(bracketed(num(y) + kMinus + num(y - d)), d);
        joinDiv();
        break;
    }
    case 1:
        if (rnd(0, 2) == 0) {
            qint64 w = 1;
            // Same as family109's exact division, but built from a difference and a bracketed sum.
            do {
                sub(R);
                addOn(R, L, true);
            } while (!hasDivisor(m_value, w));
            finish(m_text + kDivide + num(w), m_value / w);
        } else {
            const qint64 k = rnd(2, 5);
            const qint64 n = rnd(R / k, R + 1);
            const qint64 d = pickDivisor(n);
            // The sum is drawn at least d, so that the number taken away is not negative.
            do
                add(R, L);
            while (m_value < d);
            // For n = 24, d = 6 and a sum of 9, e = 3, the bracket is 9 − 3 = 6 and the value is
            // 4.
            const qint64 e = m_value - d;
            finish(num(n) + kDivide + QLatin1Char('(') + m_text + kMinus + num(e) + QLatin1Char(')'), n / d);
        }
        break;
    case 2: {
        const qint64 c = rnd(0, 2);
        // As in family110 type 0: nonzero only when divInto will use it as the divisor.
        do
            sub(R, true);
        while (!(c == 1 || m_value != 0));
        if (c == 0)
            divInto(R);
        else
            divBy(R);
        addOn(R, L);
        break;
    }
    default:
        // Redrawn until nonzero, since either divBy or divInto may follow.
        do
            add(R, L, true);
        while (m_value == 0);
        if (rnd(0, 2) == 0)
            divBy(R);
        else
            divInto(R);
        if (rnd(0, 2) == 0)
            subFrom(R);
        else
            subOf(R);
        break;
    }
}

// ---- multiplication and division ----

void ExpressionEngine::family12(int type)
{
    const int R = m_range, L = m_limit;
    if (type == 0) {
        if (rnd(0, 2) == 0) {
            qint64 d;
            // The product is redrawn until hasDivisor gives d; the text is then product ÷ d.
            do
                mul(R, L);
            while (!hasDivisor(m_value, d));
            saveGroup();
            setCurrent(num(d), d);
            joinDiv();
        } else {
            div(R);
            mulOn(R, L);
        }
        return;
    }
    if (rnd(0, 2) == 0) {
        mul(R, L);
        divBy(R);
        mulOn(R, L);
    } else {
        qint64 d;
        // Product and division are redrawn together until the result has a divisor, which then
        // divides the whole text exactly.
        do {
            mul(R, L);
            divBy(R);
        } while (!hasDivisor(m_value, d));
        finish(m_text + kDivide + num(d), m_value / d);
    }
}

void ExpressionEngine::family112(int type)
{
    const int R = m_range, L = m_limit;
    if (type == 0) {
        if (rnd(0, 2) == 0) {
            qint64 d;
            do
                mul(R, L, true);
            while (!hasDivisor(m_value, d));
            saveGroup();
            setCurrent(num(d), d);
            joinDiv();
        } else {
            div(R, true);
            mulOn(R, L);
        }
        return;
    }
    if (rnd(0, 2) == 0) {
        div(R, true);
        mulOn(R, L);
        mulOn(R, L);
    } else {
        qint64 e;
        do
            mul(R, L);
        while (!hasDivisor(m_value, e));
        const qint64 q = rnd(1, R / e + 1);
        finish(m_text + kDivide + QLatin1Char('(') + num(e * q) + kDivide + num(q) + QLatin1Char(')'),
               m_value / e);
    }
}

// ---- three and four operations ----

void ExpressionEngine::mulThenDivideExactly()
{
    const int R = m_range, L = m_limit;
    qint64 w = 1;
    for (;;) {
        mul(R, L);
        // A zero product accepts any divisor from 1 to R, since 0 divided by it is 0; otherwise
        // the product is redrawn until hasDivisor gives w.
        if (m_value == 0) {
            w = rnd(1, R + 1);
            break;
        }
        if (hasDivisor(m_value, w))
            break;
    }
    saveGroup();
    setCurrent(num(w), w);
    joinDiv();
}

void ExpressionEngine::family13()
{
    const int R = m_range, L = m_limit;
    if (rnd(0, 2) == 0) {
        div(R);
        saveGroup();
        // When limited(), the product's limit is what the quotient leaves of L, so the sum stays
        // within L.
        mul(R, limited() ? L - m_saved : L);
        joinAdd();
        return;
    }
    if (rnd(0, 2) == 0) {
        mulThenDivideExactly();
    } else {
        div(R);
        mulOn(R, L);
    }
    addOn(R, L);
}

void ExpressionEngine::nDividedByGroup(qint64 &n, qint64 &d)
{
    // n is drawn from 6 up to the range until hasDivisor gives its divisor d, through the
    // reference arguments.
    do
        n = rnd(6, m_range + 1);
    while (!hasDivisor(n, d));
}

void ExpressionEngine::family113()
{
    const int R = m_range, L = m_limit;
    switch (rnd(0, 4)) {
    case 0:
        div(R);
        saveGroup();
        if (limited()) {
            // q is at most L / quotient, so the product stays within L: L = 100 with a quotient of
            // 8 allows q up to 12. x splits q into the bracket (x + (q − x)).
            const qint64 q = rnd(0, L / m_saved + 1);
            const qint64 x = rnd(0, q + 1);
            setCurrent(bracketed(num(x) + kPlus + num(q - x)), q);
        } else {
            add(R, L, true);
        }
        joinMul();
        break;
    case 1:
        div(R, true);
        mulOn(R, L);
        addOn(R, L);
        break;
    case 2:
        div(R);
        addOn(R, L, true);
        mulOn(R / rnd(2, 11), L);
        break;
    default: {
        qint64 n, d;
        nDividedByGroup(n, d);
        // The group equals d, split as g × f + x with f a divisor of d − x: n = 24, d = 6, x = 2
        // gives f = 2, g = 2 and 24÷(2×2+2) = 4. A coin draw sets the order inside the bracket.
        const qint64 x = rnd(0, d);
        const qint64 f = pickDivisor(d - x);
        const qint64 g = (d - x) / f;
        const QString product = num(g) + kTimes + num(f);
        const QString group = rnd(0, 2) == 0 ? bracketed(product + kPlus + num(x))
                                             : bracketed(num(x) + kPlus + product);
        finish(num(n) + kDivide + group, n / d);
        break;
    }
    }
}

void ExpressionEngine::family14()
{
    const int R = m_range, L = m_limit;
    if (rnd(0, 2) == 0) {
        // Product minus quotient; otherwise a product and a quotient chained, then one
        // subtraction.
        mul(R, L);
        saveGroup();
        div(R);
        joinSub();
        return;
    }
    if (rnd(0, 2) == 0) {
        mulThenDivideExactly();
    } else {
        div(R);
        mulOn(R, L);
    }
    if (rnd(0, 2) == 0)
        subFrom(R);
    else
        subOf(R);
}

// 114 and 115 share their first four patterns; 115 adds a step after each.
void ExpressionEngine::family114Product(int p)
{
    const int R = m_range, L = m_limit;
    switch (p) {
    case 0:
        div(R);
        saveGroup();
        if (limited()) {
            // q is bounded by L / quotient as in family113, and (y－(y−q)) shows it as a
            // difference.
            const qint64 q = rnd(0, L / m_saved + 1);
            const qint64 y = rnd(q, R + 1);
            setCurrent(bracketed(num(y) + kMinus + num(y - q)), q);
        } else {
            sub(R, true);
        }
        joinMul();
        break;
    case 1:
        div(R, true);
        mulOn(R, L);
        if (rnd(0, 2) == 0)
            subFrom(R);
        else
            subOf(R);
        break;
    case 2:
        div(R);
        // A coin draw picks subFrom or subOf; the last product's range is R over a draw from 2 up.
        if (rnd(0, 2) == 0)
            subFrom(R, true);
        else
            subOf(R, true);
        mulOn(R / rnd(2, 11), L);
        break;
    default: {
        qint64 n, d;
        nDividedByGroup(n, d);
        mul(R, L);
        const qint64 v = m_value;
        // The bracket equals d either way: a product v of 15 with d = 4 gives (…－11), and v = 3
        // gives (7－…). So n ÷ bracket is exact.
        const QString group = v >= d ? bracketed(m_text + kMinus + num(v - d))
                                     : bracketed(num(v + d) + kMinus + m_text);
        setCurrent(num(n) + kDivide + group, n / d);
        break;
    }
    }
}

void ExpressionEngine::family114()
{
    const qint64 p = rnd(0, 4);
    family114Product(static_cast<int>(p));
    // Only pattern 3 ends with an explicit finish on its built text and value.
    if (p == 3)
        finish(m_text, m_value);
}

void ExpressionEngine::family15()
{
    const int R = m_range, L = m_limit;
    switch (rnd(0, 3)) {
    case 0:
        // Product minus quotient, then an addition.
        mul(R, L);
        saveGroup();
        div(R);
        joinSub();
        addOn(R, L);
        break;
    case 1:
        if (limited()) {
            // Every quotient is at least 1, so the first group must stay below the limit.
            do {
                mul(R, L);
                subFrom(R);
            } while (m_value >= L);
            saveGroup();
            do
                div(R);
            while (m_value > L - m_saved);
        } else {
            mul(R, L);
            subFrom(R);
            saveGroup();
            div(R);
        }
        joinAdd();
        break;
    default:
        if (rnd(0, 2) == 0) {
            mulThenDivideExactly();
        } else {
            div(R);
            mulOn(R, L);
        }
        if (rnd(0, 2) == 0)
            subFrom(R);
        else
            subOf(R);
        addOn(R, L);
        break;
    }
}

void ExpressionEngine::family115()
{
    const int R = m_range, L = m_limit;
    const qint64 p = rnd(0, 6);
    // Cases 0, 2 and 3 reuse the shared patterns with an addition after them; case 1 repeats
    // pattern 1 inline with the same added step.
    switch (p) {
    case 0:
    case 2:
    case 3:
        family114Product(static_cast<int>(p));
        addOn(R, L);
        break;
    case 1:
        div(R, true);
        mulOn(R, L);
        if (rnd(0, 2) == 0)
            subFrom(R);
        else
            subOf(R);
        addOn(R, L);
        break;
    case 4:
        div(R);
        mulOn(R, L);
        // A product of a quotient, minus a bracketed sum.
        saveGroup();
        add(R, L, true);
        joinSub();
        break;
    default:
        // Quotient, subtraction, bracketed addition, then a product with a reduced range and a
        // final addition.
        div(R);
        if (rnd(0, 2) == 0)
            subFrom(R);
        else
            subOf(R);
        addOn(R, L, true);
        mulOn(R / rnd(2, 11), L);
        addOn(R, L);
        break;
    }
}
