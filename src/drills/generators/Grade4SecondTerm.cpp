/*
 * Builds upper-grade second-term drills: whole-number chains that group into round numbers, and
 * decimal sums, differences and products. Decimals are held as integer hundredths or as separate
 * whole and fraction digits, and the text is built with twoDigits and shortestDecimal, so no
 * floating-point value is ever printed. oneDecimalPlace and twoDecimalPlaces carry and borrow
 * digit by digit.
 */
#include "Grade4SecondTerm.h"

#include "Random.h"

using drilltext::make;

namespace Grade4SecondTerm {

namespace {
QString twoDigits(int n)
{
    // Pads the value with a leading zero to two digits, so 5 becomes "05" in a hundredths part.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A decimal written as whole part "." fraction part, both decimal numerals: a one-digit fraction
// part means tenths (7 → .7), a two-digit one hundredths (75 → .75).
long long hundredthsOf(int whole, int fraction)
{
    // For example, (3, 7) gives 370 and (3, 75) gives 375. Callers pass fractions below 100.
    return 100LL * whole + (fraction < 10 ? 10 * fraction : fraction);
}
}

QString shortestDecimal(long long hundredths)
{
    // Drops trailing zeros: 1200 becomes "12", 1250 becomes "12.5" and 1205 becomes "12.05". Every
    // caller passes a positive value.
    const long long whole = hundredths / 100;
    const int part = int(hundredths % 100);
    if (part == 0)
        return QString::number(whole);
    if (part % 10 == 0)
        return QString::number(whole) + QLatin1Char('.') + QString::number(part / 10);
    return QString::number(whole) + QLatin1Char('.') + twoDigits(part);
}

DrillExercise generator1(Random &random)
{
    switch (random.rnd(1, 5)) {
    case 1: {
        // a + c and b + d are whole hundreds.
        const int a = random.rnd(30, 100);
        const int b = random.rnd(10, 99);
        // c and d complete a and b to whole hundreds. For example, a = 40 and c = 160 against b =
        // 25 and d = 75 give 160－25＋40－75 = 100.
        const int c = 100 * random.rnd(1, 6) - a;
        const int d = 100 * random.rnd(1, 6) - b;
        switch (random.rnd(1, 4)) {
        case 1: return make(u"%1＋%2＋%3＋%4＝□", {a, b, c, d}, a + b + c + d);
        case 2:
            if (b + d < a + c)
                return make(u"%1－%2＋%3－%4＝□", {c, b, a, d}, a + c - b - d);
            return make(u"%1－%2＋%3－%4＝□", {d, a, b, c}, b + d - a - c);
        default: return make(u"%1＋%2＋%3＋%4＝□", {a, b, d, c}, a + b + c + d);
        }
    }
    case 2: {
        const int b = random.rnd(30, 100);
        // a is a multiple of 4 and c a multiple of 25, so a × c is a multiple of 100.
        const int a = 4 * random.rnd(1, 6);
        const int c = 25 * random.rnd(1, 6);
        return make(u"%1×%2×%3＝□", {a, b, c}, a * b * c);
    }
    case 3: {
        // a + b is a multiple of 10: a - (a mod 30) is a multiple of 30.
        const int c = random.rnd(4, 60);
        const int a = random.rnd(50, 300);
        if (random.rnd(1, 3) == 1) {
            const int k = random.rnd(5, 60);
            // a % 30 is at most 29, so b is positive. For example, a = 100 and k = 5 give b = 70
            // and a + b = 170.
            const int b = 10 * k - a % 30 + 30;
            return make(u"%1×%2＋%3×%2＝□", {a, c, b}, (a + b) * c);
        }
        const int k = random.rnd(7, 60);
        const int b = 10 * k - a % 30 + 30;
        // The larger of a and b goes first so the factored difference is not negative. Equal
        // values take the second form and give 0.
        if (b < a)
            return make(u"%1×%2－%3×%2＝□", {a, c, b}, (a - b) * c);
        return make(u"%1×%2－%3×%2＝□", {b, c, a}, (b - a) * c);
    }
    default: {
        const int c = random.rnd(4, 60);
        const int a = random.rnd(50, 300);
        switch (random.rnd(1, 4)) {
        case 1: {
            const int k = random.rnd(5, 60);
            const int b = 10 * k - a % 30 + 30;
            // The blank is the bracket total a + b, while the common factor c appears on both
            // sides.
            return make(u"%1×%2＋%3×%2＝□×%2", {a, c, b}, a + b);
        }
        case 2: {
            const int k = random.rnd(7, 60);
            const int b = 10 * k - a % 30 + 30;
            if (b < a)
                return make(u"%1×%2－%3×%2＝□×%2", {a, c, b}, a - b);
            return make(u"%1×%2－%3×%2＝□×%2", {b, c, a}, b - a);
        }
        default: {
            // Each addend is a multiple of t, so their sum divided by t is whole. For example, t =
            // 20 with 40, 60, 100 and 20 gives 220 = 20 × 11.
            const int t = 10 * random.rnd(1, 10);
            const int a2 = t * random.rnd(1, 4);
            const int b = t * random.rnd(1, 8);
            const int c2 = t * random.rnd(1, 8);
            const int d = t * random.rnd(1, 8);
            return make(u"%1＋%2＋%3＋%4＝%5×□", {a2, b, c2, d, t}, (a2 + b + c2 + d) / t);
        }
        }
    }
    }
}

DrillExercise oneDecimalPlace(bool addition, int i, int g, int j, int h)
{
    // g = 0 prints the first number as a whole number. Tenths carry into the whole part: 3.7＋1.5
    // gives 3 + 1 + 1 = 5 and 12 % 10 = 2, so the answer is 5.2.
    const QString first = g == 0 ? QString::number(i) : QStringLiteral("%1.%2").arg(i).arg(g);
    const QString second = QStringLiteral("%1.%2").arg(j).arg(h);
    if (addition) {
        const QString answer = QStringLiteral("%1.%2").arg(i + j + (g + h) / 10).arg((g + h) % 10);
        return make(u"%1＋%2＝□", {first, second}, answer);
    }
    // When g < h, one unit is borrowed. For example, 5.2－1.7 gives 5 - 1 - 1 = 3 and 2 - 7 + 10 =
    // 5, so the answer is 3.5.
    const QString answer = g < h ? QStringLiteral("%1.%2").arg(i - j - 1).arg(g - h + 10)
                                 : QStringLiteral("%1.%2").arg(i - j).arg(g - h);
    return make(u"%1－%2＝□", {first, second}, answer);
}

DrillExercise twoDecimalPlaces(bool addition, int i, int g, int j, int h)
{
    const QString first = QString::number(i) + QLatin1Char('.') + twoDigits(g);
    const QString second = QString::number(j) + QLatin1Char('.') + twoDigits(h);
    if (addition) {
        const int s = g + h;
        // Hundredths carry through s / 100. For example, 1.75＋2.48 gives s = 123, so the whole
        // part is 4, the fraction is 23, and the answer is 4.23.
        const QString answer = QString::number(i + j + s / 100) + QLatin1Char('.') + twoDigits(s % 100);
        return make(u"%1＋%2＝□", {first, second}, answer);
    }
    QString answer;
    // Borrowing works as in the one-place case. Equal fractions print a whole number, so 6.25－2.25
    // gives 4.
    if (g < h)
        answer = QString::number(i - j - 1) + QLatin1Char('.') + twoDigits(g - h + 100);
    else if (g == h)
        answer = QString::number(i - j);
    else
        answer = QString::number(i - j) + QLatin1Char('.') + twoDigits(g - h);
    return make(u"%1－%2＝□", {first, second}, answer);
}

DrillExercise generator2(Random &random)
{
    switch (random.rnd(1, 5)) {
    case 1: {
        const int g = random.rnd(0, 10);
        int i = random.rnd(0, 40);
        const int h = random.rnd(1, 10);
        const int j = random.rnd(0, 40);
        const bool addition = random.rnd(1, 3) == 1;
        // For subtraction, i is raised above j so that i - j is at least 1 and a borrow never
        // makes the whole part negative.
        if (!addition && j >= i)
            i = j + random.rnd(1, 50);
        return oneDecimalPlace(addition, i, g, j, h);
    }
    case 2: {
        // g and h run from 11 to 99, so both numbers have a nonzero two-digit fraction.
        const int g = random.rnd(11, 100);
        int i = random.rnd(0, 80);
        const int h = random.rnd(11, 100);
        const int j = random.rnd(0, 80);
        const bool addition = random.rnd(1, 3) == 1;
        if (!addition && j >= i)
            i = j + random.rnd(1, 50);
        return twoDecimalPlaces(addition, i, g, j, h);
    }
    case 3: {
        const int xw = random.rnd(0, 20), xf = random.rnd(1, 100);
        const int yw = random.rnd(0, 50), yf = random.rnd(1, 50);
        const int zw = random.rnd(0, 40), zf = random.rnd(1, 100);
        // Fractions below 10 read as tenths, so x, y and z are exact hundredths and the sum prints
        // without trailing zeros.
        const long long x = hundredthsOf(xw, xf), y = hundredthsOf(yw, yf), z = hundredthsOf(zw, zf);
        return make(u"%1＋%2＋%3＝□", {shortestDecimal(x), shortestDecimal(y), shortestDecimal(z)},
                    shortestDecimal(x + y + z));
    }
    default: {
        // x is {50k}.0{d}, e.g. 350.05.
        const int fifties = random.rnd(1, 11);
        // x is in hundredths: a multiple of 50 whole units plus 1 to 9 hundredths. The product
        // stays in hundredths, so 35005 × 12 = 420060 prints as 4200.6.
        const long long x = 100LL * 50 * fifties + random.rnd(1, 10);
        const int m = random.rnd(11, 100);
        return make(u"%1×%2＝□", {shortestDecimal(x), QString::number(m)}, shortestDecimal(x * m));
    }
    }
}

}
