#pragma once

#include <QList>
#include <QString>

#include <array>

// Primes and composites: the one-line test, factorising and the search over a range.
namespace PrimeTools {

// The factor table: the first 65 primes, 2 .. 313.
const std::array<int, 65> &factorTable();

// True when p is a prime by the search's rule: k = the whole number nearest to sqrt(p), k > 1
// and no i in 2..k divides p. (2 itself fails the rule; the range search adds it separately.)
bool passesRangeRule(qint64 p);

// The one-line answer for x > 0 as entered (`entered` is the box's trimmed text, printed as is):
// "2是质数！", "9是合数---它至少能被3整除！", ... A decimal below 2.25 other than 1 and 2 has no
// divisor to try and is answered as not being a whole number.
QString testText(double x);

// "2×2×3" for 12, "97" for 97, "1" for 1: walks the factor table from 2 each time a factor is taken.
QString factorise(qint64 n);

}

// The prime search over a range, done in slices so the screen stays responsive between them.
// The range is the whole parts of the lower and upper limits; 2 is listed first when it lies
// inside, then every number that passes the range rule.
class PrimeRangeSearch
{
public:
    PrimeRangeSearch() = default;
    PrimeRangeSearch(double lower, double upper);

    // True when 2 is in the range: the list starts with "2" and the count with 1.
    bool startsWithTwo() const { return m_withTwo; }
    // Examines up to `budget` further numbers and returns the primes among them, in order.
    QList<qint64> step(int budget);
    bool finished() const { return m_next > m_last; }

private:
    qint64 m_next = 1;
    qint64 m_last = 0;
    bool m_withTwo = false;
};
