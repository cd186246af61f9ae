/*
 * Builds random arithmetic questions for the worksheet: MakeQuestion makes a fresh
 * ExpressionEngine, whose make() checks the ranges, resets its working state, calls runPattern for
 * the family and type, and then appends the answer blank unless finish() already wrote it.
 * Patterns are built from fresh steps (add, sub, mul, div), which start the current expression,
 * and from "on" steps, which extend it. saveGroup() puts one group aside, and the join methods
 * combine it with the current group. Exact divisions come from PickDivisor, which for n up to
 * DivisorTable::kLast picks from a divisor table built on first use; above that it tries the
 * factors 2 to 97.
 */
#include "WorksheetQuestions.h"

#include <QStringList>

#include <limits>
#include <vector>

#include "Random.h"

namespace {
// These signs are written into question text. hasAddSubOutside recognises additions and
// subtractions only by the full-width kPlus and kMinus characters.
const QChar kPlus(0xFF0B);
const QChar kMinus(0xFF0D);
const QChar kTimes(0x00D7);
const QChar kDivide(0x00F7);

QString num(qint64 n)
{
    return QString::number(n);
}

// The table is computed once: for each d from 2 up, every multiple n >= d·d gets d, so each
// entry comes out ascending.
struct DivisorLists
{
    std::vector<int> offsets;   // entry n is values[offsets[n] .. offsets[n+1])
    std::vector<int> values;

    // Builds in two passes over the same loops: the first counts each n's divisors to size its
    // slice, and the second writes them through a per-n cursor. For example, 12 gets d = 2 (at n =
    // 4, 6, 8, 10, 12) and d = 3 (at n = 9, 12), but not d = 4, whose walk starts at 16.
    DivisorLists()
    {
        constexpr int last = DivisorTable::kLast;
        std::vector<int> counts(last + 1, 0);
        for (int d = 2; d * d <= last; ++d)
            for (int n = d * d; n <= last; n += d)
                ++counts[n];
        // There are last + 2 offsets, so offsets[n + 1] exists even for n = last.
        offsets.assign(last + 2, 0);
        for (int n = 0; n <= last; ++n)
            offsets[n + 1] = offsets[n] + counts[n];
        values.assign(offsets[last + 1], 0);
        // Each n's cursor starts at the beginning of its slice; the second pass advances it
        // exactly counts[n] times.
        std::vector<int> fill(offsets.begin(), offsets.end() - 1);
        for (int d = 2; d * d <= last; ++d)
            for (int n = d * d; n <= last; n += d)
                values[fill[n]++] = d;
    }
};

const DivisorLists &divisorLists()
{
    // The table is built on the first call only; C++ runs a function-local static's initialisation
    // once, even with concurrent first callers.
    static const DivisorLists lists;
    return lists;
}
}

// An n outside 0 .. kLast gives an empty span, and so do 0 to 3 and every prime, since no d with
// d·d <= n divides them. For example, 4 gives {2}.
std::span<const int> DivisorTable::entry(int n)
{
    if (n < 0 || n > kLast)
        return {};
    const DivisorLists &l = divisorLists();
    return std::span<const int>(l.values.data() + l.offsets[n], l.values.data() + l.offsets[n + 1]);
}

// An empty entry gives an empty string.
QString DivisorTable::text(int n)
{
    QStringList parts;
    for (int d : entry(n))
        parts.append(QString::number(d));
    return parts.join(QLatin1Char(','));
}

// For n <= kLast with a non-empty entry, a small divisor e is drawn, and a second draw returns
// either e or its partner n / e. For n = 12 (entry {2,3}), e = 3 gives 3 or 4. Neither is ever 1
// or n, since 2 <= e <= n / e < n.
qint64 PickDivisor(Random &random, qint64 n)
{
    if (n <= DivisorTable::kLast) {
        const std::span<const int> list = DivisorTable::entry(static_cast<int>(n));
        if (list.empty()) {
            // Zero and negative n always give 1. For 1 and the primes, the coin picks between 1
            // and n, which for 1 are the same.
            if (n <= 0)
                return 1;
            return random.rnd(0, 2) == 0 ? 1 : n;
        }
        const int side = random.rnd(0, 2);
        const int e = list[static_cast<size_t>(random.rnd(0, static_cast<int>(list.size())))];
        return side == 0 ? e : n / e;
    }
    // Above the table there is no randomness: the smallest factor from 2 to 97 is returned, so
    // 30002 always gives 2.
    for (int k = 2; k <= 97; ++k)
        if (n % k == 0)
            return k;
    return random.rnd(0, 2) == 0 ? 1 : n;
}

// Taking the family modulo 100 treats 107 like 7. The listed codes (7, 11, 13, 14, 15) are exactly
// the families whose 1·add + 2·sub + 4·mul + 8·div sum has three or four operations.
bool isMixedFamily(int family)
{
    switch (family % 100) {
    case 7: case 11: case 13: case 14: case 15:
        return true;
    default:
        return false;
    }
}

bool isValidFamily(int family)
{
    return (family >= 1 && family <= 15) || (family >= 101 && family <= 115);
}

// A new engine per question, so no expression or saved group carries over from the previous one.
MathQuestion MakeQuestion(Random &random, int family, int range, int limit, int type)
{
    ExpressionEngine engine(random);
    return engine.make(family, range, limit, type);
}

ExpressionEngine::ExpressionEngine(Random &random)
    : m_random(random)
{
}

// The range is checked before the limit, and only the first failure is reported. A limit of -1
// (none) and a limit of 0 both pass.
QString rangeError(int range, int limit)
{
    if (range < kMinRange || range > kMaxRange)
        return QStringLiteral("出题范围必须在 %1 到 %2 之间，%3 不行。").arg(kMinRange).arg(kMaxRange).arg(range);
    if (limit < -1 || limit > kMaxRange)
        return QStringLiteral("结果范围必须在 0 到 %1 之间（或者不限制），%2 不行。").arg(kMaxRange).arg(limit);
    return {};
}

MathQuestion ExpressionEngine::make(int family, int range, int limit, int type)
{
    // A range outside the engine's reach is refused before any draw.
    if (const QString error = rangeError(range, limit); !error.isEmpty()) {
        MathQuestion refused;
        refused.error = error;
        return refused;
    }
    m_range = range;
    m_limit = limit;
    m_text.clear();
    m_value = 0;
    m_savedText.clear();
    m_saved = 0;
    m_ownBlank = false;
    // When runPattern reports false, an empty question comes back, with neither text nor error.
    if (!runPattern(family, type))
        return {};
    MathQuestion q;
    // m_ownBlank is set only by finish(), which has already put the blank into m_text.
    q.text = m_ownBlank ? m_text : m_text + kAnswerBlank;
    q.answer = m_value;
    return q;
}

// Equal bounds return a without consulting the random source. In the 64-bit fallback, the bounds
// may come in either order, and the result is clamped to lo .. hi - 1, the half-open span that
// calls like rnd(0, 2) use as a coin.
qint64 ExpressionEngine::rnd(qint64 a, qint64 b)
{
    if (a == b)
        return a;
    constexpr qint64 lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    if (a >= lowest && a <= highest && b >= lowest && b <= highest)
        return m_random.rnd(static_cast<int>(a), static_cast<int>(b));
    const qint64 lo = qMin(a, b), hi = qMax(a, b);
    const qint64 n = lo + static_cast<qint64>(m_random.real() * static_cast<double>(hi - lo));
    return qBound(lo, n, hi - 1);
}

void ExpressionEngine::setStep(QString text, qint64 value, bool bracket)
{
    m_text = bracket ? bracketed(text) : std::move(text);
    m_value = value;
}

void ExpressionEngine::setCurrent(const QString &text, qint64 value)
{
    m_text = text;
    m_value = value;
}

void ExpressionEngine::setSaved(const QString &text, qint64 value)
{
    m_savedText = text;
    m_saved = value;
}

void ExpressionEngine::finish(const QString &textWithoutBlank, qint64 value)
{
    m_text = textWithoutBlank + kAnswerBlank;
    m_value = value;
    m_ownBlank = true;
}

// Tracks bracket depth, so "(3＋4)×2" gives false and "3×2＋1" gives true. × and ÷ are never looked
// for, because they bind tighter.
bool ExpressionEngine::hasAddSubOutside(const QString &text)
{
    int depth = 0;
    for (QChar c : text) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (depth == 0 && (c == kPlus || c == kMinus))
            return true;
    }
    return false;
}

// Without a limit, both addends are drawn from 0 .. r, so the sum can reach 2r. With a limit, the
// sum is drawn first. For example, l = 10 may give s = 7, x = 3, y = 4, written as "3＋4" or "4＋3".
qint64 ExpressionEngine::add(qint64 r, qint64 l, bool bracket)
{
    qint64 x, y, s;
    if (l < 0) {
        x = rnd(0, r + 1);
        y = rnd(0, r + 1);
        s = x + y;
    } else {
        s = rnd(1, l + 1);
        x = rnd(0, s + 1);
        y = s - x;
    }
    if (rnd(0, 2) == 0)
        setStep(num(x) + kPlus + num(y), s, bracket);
    else
        setStep(num(y) + kPlus + num(x), s, bracket);
    return m_value;
}

qint64 ExpressionEngine::addOn(qint64 r, qint64 l, bool bracket)
{
    const qint64 f = m_value;
    qint64 y, s;
    if (l < 0) {
        y = rnd(0, r + 1);
        s = f + y;
    } else {
        // A first value above the limit adds 0 rather than a negative number.
        s = rnd(f, qMax(f, l) + 1);
        y = s - f;
    }
    if (rnd(0, 2) == 0)
        setStep(m_text + kPlus + num(y), s, bracket);
    else
        setStep(num(y) + kPlus + m_text, s, bracket);
    return m_value;
}

// b never exceeds a, so the difference is never negative.
qint64 ExpressionEngine::sub(qint64 r, bool bracket)
{
    const qint64 a = rnd(1, r + 1);
    const qint64 b = rnd(0, a + 1);
    setStep(num(a) + kMinus + num(b), a - b, bracket);
    return m_value;
}

qint64 ExpressionEngine::subFrom(qint64 r, bool bracket)
{
    const qint64 k = m_value;
    // When r < k, b is drawn below r, which already keeps k - b above zero. Otherwise b may go up
    // to k itself, giving 0.
    const qint64 b = r < k ? rnd(0, r) : rnd(0, k + 1);
    setStep(m_text + kMinus + num(b), k - b, bracket);
    return m_value;
}

// A current value above r cannot be subtracted from an a <= r, so that case falls back to "current
// － b".
qint64 ExpressionEngine::subOf(qint64 r, bool bracket)
{
    const qint64 k = m_value;
    if (k > r) {
        const qint64 b = rnd(0, r + 1);
        setStep(m_text + kMinus + num(b), k - b, bracket);
    } else {
        const qint64 a = rnd(k, r + 1);
        // For example, with k = 7 from "3＋4" and r = 20, a = 12 gives "12－(3＋4)" = 5. A product or
        // quotient needs no bracket here.
        const QString t = hasAddSubOutside(m_text) ? bracketed(m_text) : m_text;
        setStep(num(a) + kMinus + t, a - k, bracket);
    }
    return m_value;
}

// With a product budget p, the product q is drawn first and split by a divisor. For example, p =
// 30 with q = 12 and divisor 3 gives 3×4. With p = 0, rnd(1, 1) returns 1, so the question is 1×1.
qint64 ExpressionEngine::mul(qint64 r, qint64 p, bool bracket)
{
    qint64 a, b;
    if (p < 0) {
        a = rnd(0, r + 1);
        b = rnd(0, r + 1);
    } else {
        const qint64 q = rnd(1, p + 1);
        a = pickDivisor(q);
        b = q / a;
    }
    if (rnd(0, 2) == 0)
        setStep(num(a) + kTimes + num(b), a * b, bracket);
    else
        setStep(num(b) + kTimes + num(a), a * b, bracket);
    return m_value;
}

// A current value of 0 keeps the product at 0 whatever b is. Otherwise b is bounded by p / f. When
// f exceeds p, that quotient is 0, rnd(1, 1) returns 1, and b is 1.
qint64 ExpressionEngine::mulOn(qint64 r, qint64 p, bool bracket)
{
    const qint64 f = m_value;
    qint64 b;
    if (p < 0)
        b = rnd(0, r + 1);
    else if (f == 0)
        b = rnd(1, r + 1);
    else
        b = rnd(1, p / f + 1);
    if (rnd(0, 2) == 0)
        setStep(m_text + kTimes + num(b), f * b, bracket);
    else
        setStep(num(b) + kTimes + m_text, f * b, bracket);
    return m_value;
}

// a is at least 1 and b divides it, so the quotient is exact. For a prime a, b is 1 or a.
qint64 ExpressionEngine::div(qint64 r, bool bracket)
{
    const qint64 a = rnd(1, r + 1);
    const qint64 b = pickDivisor(a);
    setStep(num(a) + kDivide + num(b), a / b, bracket);
    return m_value;
}

qint64 ExpressionEngine::divBy(qint64 r, bool bracket)
{
    const qint64 k = m_value;
    // 0 ÷ b is 0 for any b from 1 .. r. Otherwise b is a divisor of k, so the division is exact.
    const qint64 b = k == 0 ? rnd(1, r + 1) : pickDivisor(k);
    setStep(m_text + kDivide + num(b), k / b, bracket);
    return m_value;
}

qint64 ExpressionEngine::divInto(qint64 r, bool bracket)
{
    const qint64 k = m_value;
    // The patterns redraw a divisor group of value 0 before they get here; should one slip
    // through, the divisor becomes group + 1 so that nothing is divided by zero.
    if (k == 0) {
        setStep(QStringLiteral("0") + kDivide + bracketed(m_text + kPlus + QStringLiteral("1")), 0, bracket);
        return m_value;
    }
    // The dividend is a multiple of the current value and stays within r. For example, k = 6 and r
    // = 50 allow q from 1 .. 8; q = 5 writes "30÷" before the current text.
    const qint64 q = rnd(1, r / k + 1);
    setStep(num(q * k) + kDivide + m_text, q, bracket);
    return m_value;
}

void ExpressionEngine::saveGroup()
{
    m_savedText = m_text;
    m_saved = m_value;
}

qint64 ExpressionEngine::joinAdd()
{
    if (rnd(0, 2) == 0)
        m_text = m_savedText + kPlus + m_text;
    else
        m_text = m_text + kPlus + m_savedText;
    m_value = m_saved + m_value;
    return m_value;
}

// The larger group always comes first, so the result is never negative; on a tie, the current
// group comes first and the value is 0. For example, saved "4＋5" (9) and current "6÷2" (3) give
// "4＋5－6÷2" = 6.
qint64 ExpressionEngine::joinSub()
{
    auto after = [](const QString &t) { return hasAddSubOutside(t) ? bracketed(t) : t; };
    if (m_saved > m_value) {
        m_text = m_savedText + kMinus + after(m_text);
        m_value = m_saved - m_value;
    } else {
        m_text = m_text + kMinus + after(m_savedText);
        m_value = m_value - m_saved;
    }
    return m_value;
}

// Adds no brackets, unlike joinSub, and always puts the saved group on the left.
qint64 ExpressionEngine::joinMul()
{
    m_text = m_savedText + kTimes + m_text;
    m_value = m_saved * m_value;
    return m_value;
}

qint64 ExpressionEngine::joinDiv()
{
    m_text = m_savedText + kDivide + m_text;
    // A current value of 0 sets the result to 0 instead of dividing.
    m_value = m_value == 0 ? 0 : m_saved / m_value;
    return m_value;
}

void ExpressionEngine::wrap()
{
    m_text = bracketed(m_text);
}

// For a composite v up to 30000 this is always true. For 0, 1 and the primes it is always false,
// since the draw can only be 1 or v.
bool ExpressionEngine::hasDivisor(qint64 v, qint64 &d)
{
    d = pickDivisor(v);
    return d != 1 && d != v;
}

// The two draws are independent. For a composite v up to 30000 the test always holds. For a prime
// it holds only when the first draw gave v and the second gave 1.
bool ExpressionEngine::doubleTest(qint64 v)
{
    const qint64 first = pickDivisor(v);
    const qint64 second = pickDivisor(v);
    return first != 1 && second != v;
}
