/*
 * Checks a drill answer by putting it into the single blank of a number sentence and evaluating
 * both sides of the full-width ＝ exactly, as fractions. checkSentence sends each sentence one of
 * three ways. A remainder form n÷d＝q…r is checked with integer arithmetic. A left side containing
 * …… is expanded as a series by readTerms and seriesValue. Anything else is parsed by Reader, a
 * recursive-descent parser over ＋ － × ÷, brackets and quantities with units drawn from unitsFor.
 * Flags for negative partial results and non-whole quotients are gathered into the returned
 * SentenceCheck.
 */
#include "SentenceCheck.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <numeric>
#include <optional>

namespace {

// The blank as written in generated questions; checkSentence requires exactly one of it, and
// shapeOf turns it into □.
const QString kBlank = QStringLiteral("(      )");

// Exact rational numbers; the generators never come near the range of long long.
struct Frac
{
    // n over d; norm keeps d positive, but equality cross-multiplies, so unreduced values still
    // compare correctly.
    long long n = 0, d = 1;

    static Frac of(long long v) { return {v, 1}; }
    Frac norm() const
    {
        // Dividing by the gcd of |n| and d reduces the fraction; g is 0 only when both are 0 and
        // is then set to 1 so the division is defined. A negative denominator passes its sign to
        // the numerator: 6/−4 has g = 2, gives 3/−2, then −3/2.
        long long g = std::gcd(n < 0 ? -n : n, d);
        if (g == 0)
            g = 1;
        Frac r{n / g, d / g};
        if (r.d < 0) {
            r.n = -r.n;
            r.d = -r.d;
        }
        return r;
    }
    bool operator==(const Frac &o) const { return n * o.d == o.n * d; }
};

// The GCC/Clang builtin stores the wrapped product and returns true on overflow; mulOk inverts it,
// so true means *out holds the exact product.
bool mulOk(long long a, long long b, long long *out) { return !__builtin_mul_overflow(a, b, out); }

// Adds b to a (sign > 0) or subtracts it, over the common denominator a.d·b.d: 1/2 + 1/3 gives 3 +
// 2 over 6, that is 5/6. If any of the three products overflows, the result is nullopt.
std::optional<Frac> add(Frac a, Frac b, int sign)
{
    long long x, y, z;
    if (!mulOk(a.n, b.d, &x) || !mulOk(b.n, a.d, &y) || !mulOk(a.d, b.d, &z))
        return std::nullopt;
    return Frac{sign > 0 ? x + y : x - y, z}.norm();
}

std::optional<Frac> mul(Frac a, Frac b)
{
    long long x, z;
    if (!mulOk(a.n, b.n, &x) || !mulOk(a.d, b.d, &z))
        return std::nullopt;
    return Frac{x, z}.norm();
}

// A zero divisor yields nullopt. Otherwise a is multiplied by the reciprocal, normalized first, so
// dividing by −2/3 multiplies by −3/2 rather than 3/−2.
std::optional<Frac> divide(Frac a, Frac b)
{
    if (b.n == 0)
        return std::nullopt;
    return mul(a, Frac{b.d, b.n}.norm());
}

// Units by dimension, converted to the smallest unit of that dimension.
struct Unit
{
    // word is matched as a prefix right after a number; scale is how many of the dimension's
    // smallest unit one of it holds.
    QString word;
    QString dimension;
    long long scale;
};

// Reader takes the first word in this order that prefixes the text, so longer words must come
// before their endings: 毫米, 厘米, 分米 and 千米 before 米, 千克 before 克, and 分 last, after 分米. Because 分
// is chosen from the whole sentence, a 元 or 角 anywhere makes every 分 money.
QList<Unit> unitsFor(const QString &sentence)
{
    const bool money = sentence.contains(QStringLiteral("元")) || sentence.contains(QStringLiteral("角"));
    QList<Unit> units = {
        {QStringLiteral("毫米"), QStringLiteral("length"), 1},
        {QStringLiteral("厘米"), QStringLiteral("length"), 10},
        {QStringLiteral("分米"), QStringLiteral("length"), 100},
        {QStringLiteral("千米"), QStringLiteral("length"), 1000000},
        {QStringLiteral("米"), QStringLiteral("length"), 1000},
        {QStringLiteral("千克"), QStringLiteral("mass"), 1000},
        {QStringLiteral("克"), QStringLiteral("mass"), 1},
        {QStringLiteral("吨"), QStringLiteral("mass"), 1000000},
        {QStringLiteral("元"), QStringLiteral("money"), 100},
        {QStringLiteral("角"), QStringLiteral("money"), 10},
        {QStringLiteral("秒"), QStringLiteral("time"), 1},
        {QStringLiteral("小时"), QStringLiteral("time"), 3600},
        {QStringLiteral("日"), QStringLiteral("time"), 86400},
        {QStringLiteral("天"), QStringLiteral("time"), 86400},
        {QStringLiteral("星期"), QStringLiteral("time"), 7 * 86400},
        {QStringLiteral("个月"), QStringLiteral("calendar"), 1},
        {QStringLiteral("季度"), QStringLiteral("calendar"), 3},
        {QStringLiteral("年"), QStringLiteral("calendar"), 12},
    };
    // 分 is a coin beside 元 and 角, a minute otherwise.
    units.append(money ? Unit{QStringLiteral("分"), QStringLiteral("money"), 1}
                       : Unit{QStringLiteral("分"), QStringLiteral("time"), 60});
    return units;
}

// A recursive-descent reader of one side of a sentence.
class Reader
{
public:
    // Reads one side. After expression() and atEnd(), the caller inspects error, negativeStep,
    // inexactDivision and dimension.
    Reader(const QString &text, const QList<Unit> &units)
        : m_text(text), m_units(units) {}

    // The rule is expression := term ((＋|－) term)*, folded left to right so each running sum can
    // be checked. A running sum below zero sets negativeStep: 3－5＋4 is flagged although its value
    // is 2.
    std::optional<Frac> expression()
    {
        auto left = term();
        if (!left)
            return std::nullopt;
        for (;;) {
            skipSpaces();
            const int sign = addSign();
            if (sign == 0)
                return left;
            auto right = term();
            if (!right)
                return std::nullopt;
            left = add(*left, *right, sign);
            if (!left)
                return fail(QStringLiteral("overflow"));
            if (left->n < 0)
                negativeStep = true;
        }
    }

    // expression() stops quietly at the first character it cannot use, so only a true here shows
    // the whole side was consumed; trailing spaces are allowed.
    bool atEnd()
    {
        skipSpaces();
        return m_pos >= m_text.size();
    }

    QString error;
    bool negativeStep = false;
    bool inexactDivision = false;
    QString dimension;

private:
    // Each enclosing level also fails once an inner one has, so keeping only the first message
    // preserves the innermost cause together with its position.
    std::optional<Frac> fail(const QString &why)
    {
        if (error.isEmpty())
            error = why + QStringLiteral(" at ") + QString::number(m_pos) + QStringLiteral(" in ") + m_text;
        return std::nullopt;
    }

    void skipSpaces()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char(' '))
            ++m_pos;
    }

    // Accepts full-width and ASCII plus and minus. 0 means the next character is no additive
    // operator, which ends the expression.
    int addSign()
    {
        if (m_pos >= m_text.size())
            return 0;
        const QChar c = m_text.at(m_pos);
        if (c == QChar(0xFF0B) || c == QLatin1Char('+')) {
            ++m_pos;
            return 1;
        }
        if (c == QChar(0xFF0D) || c == QLatin1Char('-')) {
            ++m_pos;
            return -1;
        }
        return 0;
    }

    // The rule is term := factor ((×|÷) factor)*, with only U+00D7 and U+00F7 as operators. Any
    // result left with a denominator other than 1 after ÷ sets inexactDivision: 7÷2 gives 7/2.
    std::optional<Frac> term()
    {
        auto left = factor();
        if (!left)
            return std::nullopt;
        for (;;) {
            skipSpaces();
            if (m_pos >= m_text.size())
                return left;
            const QChar c = m_text.at(m_pos);
            if (c != QChar(0x00D7) && c != QChar(0x00F7))
                return left;
            ++m_pos;
            auto right = factor();
            if (!right)
                return std::nullopt;
            if (c == QChar(0x00D7)) {
                left = mul(*left, *right);
            } else {
                left = divide(*left, *right);
                if (left && left->d != 1)
                    inexactDivision = true;
            }
            // An overflowing product and a zero divisor both arrive here as nullopt.
            if (!left)
                return fail(QStringLiteral("overflow or division by zero"));
        }
    }

    std::optional<Frac> factor()
    {
        skipSpaces();
        // A bracket holds a whole expression. A failed inner expression or a missing ')' reports
        // an unclosed bracket, unless an earlier error was already recorded.
        if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('(')) {
            ++m_pos;
            auto inner = expression();
            skipSpaces();
            if (!inner || m_pos >= m_text.size() || m_text.at(m_pos) != QLatin1Char(')'))
                return fail(QStringLiteral("unclosed bracket"));
            ++m_pos;
            if (inner->n < 0)
                negativeStep = true;
            return inner;
        }
        // A quantity: one or more number-and-unit parts (3角5分, 2小时5分) added together.
        std::optional<Frac> total;
        // Each number is followed by a unit lookup. A unit converts the number to its dimension's
        // smallest unit and lets another number follow: 3角5分 reads 3·10 + 5·1 = 35, and 2小时5分
        // reads 7200 + 300 = 7500. A number without a unit ends the quantity. dimension persists
        // for the whole side, so 2米＋3千克 fails as mixed.
        while (m_pos < m_text.size() && m_text.at(m_pos).isDigit()) {
            auto number = numeral();
            if (!number)
                return std::nullopt;
            const Unit *unit = nullptr;
            for (const Unit &u : m_units) {
                if (QStringView(m_text).mid(m_pos).startsWith(u.word)) {
                    unit = &u;
                    break;
                }
            }
            if (unit) {
                m_pos += unit->word.size();
                if (!dimension.isEmpty() && dimension != unit->dimension)
                    return fail(QStringLiteral("mixed dimensions"));
                dimension = unit->dimension;
                number = mul(*number, Frac::of(unit->scale));
            }
            total = total ? add(*total, *number, 1) : number;
            if (!unit)
                break;
        }
        if (!total)
            return fail(QStringLiteral("number expected"));
        return total;
    }

    // Reads digits with an optional fractional part, exactly: 12.35 becomes 1235/100, reduced to
    // 247/20. A point must be followed by at least one digit.
    std::optional<Frac> numeral()
    {
        long long whole = 0, frac = 0, scale = 1;
        while (m_pos < m_text.size() && m_text.at(m_pos).isDigit()) {
            whole = whole * 10 + m_text.at(m_pos).digitValue();
            ++m_pos;
        }
        if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('.')) {
            ++m_pos;
            if (m_pos >= m_text.size() || !m_text.at(m_pos).isDigit())
                return fail(QStringLiteral("digits expected after the point"));
            while (m_pos < m_text.size() && m_text.at(m_pos).isDigit()) {
                frac = frac * 10 + m_text.at(m_pos).digitValue();
                scale *= 10;
                ++m_pos;
            }
        }
        return Frac{whole * scale + frac, scale}.norm();
    }

    QString m_text;
    QList<Unit> m_units;
    qsizetype m_pos = 0;
};

// One term of a series: its sign and its factors (1＋2＋... has one factor, 1×1＋2×2＋... two).
struct SeriesTerm
{
    // sign is −1 for a written minus and +1 for a plus or for no sign at all.
    int sign;
    QList<long long> factors;
};

// Reads signed terms with the regex anchored at each position, so a character that cannot start a
// term ends the reading. The only exception is a lone ＋ or － as the very last character, reported
// through trailingSign: 1＋2＋3＋ gives terms 1, 2, 3 and trailingSign 1. An empty text succeeds with
// no terms.
bool readTerms(const QString &text, QList<SeriesTerm> *terms, int *trailingSign)
{
    static const QRegularExpression token(QStringLiteral("([＋－+\\-]?)(\\d+(?:×\\d+)*)"));
    int pos = 0;
    *trailingSign = 0;
    while (pos < text.size()) {
        const auto m = token.match(text, pos, QRegularExpression::NormalMatch,
                                   QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch()) {
            const QChar c = text.at(pos);
            if (pos == text.size() - 1 && (c == QChar(0xFF0B) || c == QLatin1Char('+'))) {
                *trailingSign = 1;
                return true;
            }
            if (pos == text.size() - 1 && (c == QChar(0xFF0D) || c == QLatin1Char('-'))) {
                *trailingSign = -1;
                return true;
            }
            return false;
        }
        const QString s = m.captured(1);
        SeriesTerm t{(s == QStringLiteral("－") || s == QStringLiteral("-")) ? -1 : 1, {}};
        for (const QString &f : m.captured(2).split(QChar(0x00D7)))
            t.factors.append(f.toLongLong());
        terms->append(t);
        pos = int(m.capturedEnd());
    }
    return true;
}

// Expands head……tail: every factor moves by a fixed step from term to term, and signs repeat
// the head's pattern (all plus, or alternating).
std::optional<Frac> seriesValue(const QString &left, QString *why, bool *negativeStep)
{
    // The head, before ……, needs at least three terms and a trailing sign. The tail, after it,
    // needs at least one term and no trailing sign.
    const QString dots = QStringLiteral("……");
    const int at = int(left.indexOf(dots));
    QList<SeriesTerm> head, tail;
    int headTrailing = 0, tailTrailing = 0;
    QString tailText = left.mid(at + dots.size());
    if (!readTerms(left.left(at), &head, &headTrailing) || headTrailing == 0 || head.size() < 3
        || !readTerms(tailText, &tail, &tailTrailing) || tail.isEmpty() || tailTrailing != 0) {
        *why = QStringLiteral("unreadable series: ") + left;
        return std::nullopt;
    }
    // Each factor's step is taken from the first two terms, and every later head term must keep
    // it: 1×1＋2×2＋3×3＋ has width 2 and step {1, 1}.
    const int width = int(head.first().factors.size());
    QList<long long> step;
    for (int f = 0; f < width; ++f)
        step.append(head.at(1).factors.at(f) - head.at(0).factors.at(f));
    for (int i = 1; i < head.size(); ++i)
        for (int f = 0; f < width; ++f)
            if (head.at(i).factors.at(f) - head.at(i - 1).factors.at(f) != step.at(f)) {
                *why = QStringLiteral("the head is no progression: ") + left;
                return std::nullopt;
            }
    // Signs alternate exactly when the first two differ. Otherwise signAt returns 1 for every
    // index, so a head that opens with － is rejected below.
    const bool alternating = head.at(1).sign != head.at(0).sign;
    auto signAt = [&](int i) { return alternating ? (i % 2 == 0 ? head.first().sign : -head.first().sign) : 1; };
    auto termAt = [&](long long i) {
        QList<long long> fs;
        for (int f = 0; f < width; ++f)
            fs.append(head.first().factors.at(f) + i * step.at(f));
        return fs;
    };
    for (int i = 0; i < head.size(); ++i)
        if (head.at(i).sign != signAt(i)) {
            *why = QStringLiteral("signs do not follow a pattern: ") + left;
            return std::nullopt;
        }
    // The sign written just before …… belongs to term number head.size() and must fit the pattern
    // too.
    if (headTrailing != signAt(int(head.size()))) {
        *why = QStringLiteral("the sign before …… breaks the pattern: ") + left;
        return std::nullopt;
    }
    long long firstTail = -1;
    // Finds the tail's first term by walking the progression from just past the head, up to index
    // 999999: for 1＋2＋3＋……＋100, the term 1 + i equals 100 at i = 99.
    for (long long i = head.size(); i < 1000000; ++i) {
        if (termAt(i) == tail.first().factors) {
            firstTail = i;
            break;
        }
    }
    if (firstTail < 0) {
        *why = QStringLiteral("the tail is not on the progression: ") + left;
        return std::nullopt;
    }
    // Every tail term must continue the progression in order and carry the expected sign.
    for (int k = 0; k < tail.size(); ++k)
        if (termAt(firstTail + k) != tail.at(k).factors || tail.at(k).sign != signAt(int(firstTail + k))) {
            *why = QStringLiteral("the tail breaks the progression: ") + left;
            return std::nullopt;
        }
    // Sums all count terms from the progression rather than from the text. 1＋2＋3＋……＋100 gives
    // count 100 and sum 5050. 1－2＋3－……－10 gives −5 and sets negativeStep as soon as 1−2 goes below
    // zero.
    Frac sum;
    const long long count = firstTail + tail.size();
    for (long long i = 0; i < count; ++i) {
        long long product = 1;
        for (long long f : termAt(i))
            product *= f;
        sum = *add(sum, Frac::of(product), signAt(int(i)));
        if (sum.n < 0)
            *negativeStep = true;
    }
    return sum;
}

}

bool plainNumeral(const QString &answer)
{
    // "0", "12" and "8.0" pass; "012", "+3", ".5" and "5." do not.
    static const QRegularExpression re(QStringLiteral("^(0|[1-9]\\d*)(\\.\\d+)?$"));
    return re.match(answer).hasMatch();
}

// The blank is replaced first, then every integer or decimal becomes #: 12＋, the blank, ＝3.5 gives
// #＋□＝#.
QString shapeOf(const QString &question)
{
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    QString s = question;
    s.replace(kBlank, QStringLiteral("□"));
    return s.replace(number, QStringLiteral("#"));
}

SentenceCheck checkSentence(const QString &question, const QString &answer)
{
    SentenceCheck out;
    if (question.count(kBlank) != 1) {
        out.why = QStringLiteral("not exactly one blank: ") + question;
        return out;
    }
    if (!plainNumeral(answer)) {
        out.why = QStringLiteral("answer is no plain numeral: ") + answer;
        return out;
    }
    QString filled = question;
    filled.replace(kBlank, answer);
    out.filled = filled;

    // Only the full-width ＝ separates the sides; an ASCII '=' does not.
    const QStringList sides = filled.split(QChar(0xFF1D));
    if (sides.size() != 2) {
        out.why = QStringLiteral("not exactly one ＝: ") + filled;
        return out;
    }
    // One unit table serves both sides, so 分 means the same thing on each.
    const QList<Unit> units = unitsFor(filled);

    // Division with a remainder: n÷d＝q…r.
    if (sides.at(1).count(QChar(0x2026)) == 1) {
        static const QRegularExpression rem(QStringLiteral("^(\\d+)÷(\\d+)$"));
        static const QRegularExpression res(QStringLiteral("^(\\d+)…(\\d+)$"));
        const auto l = rem.match(sides.at(0));
        const auto r = res.match(sides.at(1));
        if (!l.hasMatch() || !r.hasMatch()) {
            out.why = QStringLiteral("unreadable remainder sentence: ") + filled;
            return out;
        }
        const long long n = l.captured(1).toLongLong(), d = l.captured(2).toLongLong();
        const long long q = r.captured(1).toLongLong(), rest = r.captured(2).toLongLong();
        // Requires n = q·d + r with 0 < r < d. 17÷5＝3…2 holds because 3·5 + 2 = 17; 15÷5＝3…0 does
        // not, because a zero remainder is not accepted here.
        out.ok = d > 0 && n == q * d + rest && rest > 0 && rest < d;
        if (!out.ok)
            out.why = QStringLiteral("remainder does not hold: ") + filled;
        return out;
    }

    std::optional<Frac> left;
    if (sides.at(0).contains(QStringLiteral("……"))) {
        left = seriesValue(sides.at(0), &out.why, &out.negativeStep);
        if (!left)
            return out;
    } else {
        Reader reader(sides.at(0), units);
        left = reader.expression();
        if (!left || !reader.atEnd()) {
            out.why = reader.error.isEmpty() ? QStringLiteral("left side unreadable: ") + filled : reader.error;
            return out;
        }
        out.negativeStep |= reader.negativeStep;
        out.inexactDivision |= reader.inexactDivision;
        Reader right(sides.at(1), units);
        auto value = right.expression();
        if (!value || !right.atEnd()) {
            out.why = right.error.isEmpty() ? QStringLiteral("right side unreadable: ") + filled : right.error;
            return out;
        }
        // Kinds are compared only when both sides carry units. 2米＝(blank)厘米 with answer 200
        // compares 2000 with 200·10 = 2000 millimetres and holds; a side without units may equal
        // any quantity.
        if (!right.dimension.isEmpty() && !reader.dimension.isEmpty() && right.dimension != reader.dimension) {
            out.why = QStringLiteral("the sides are of different kinds: ") + filled;
            return out;
        }
        out.negativeStep |= right.negativeStep;
        out.inexactDivision |= right.inexactDivision;
        out.ok = *left == *value;
        if (!out.ok)
            out.why = QStringLiteral("the sentence does not hold: ") + filled;
        // A negative value on either side also counts as a negative step.
        if (left->n < 0 || value->n < 0)
            out.negativeStep = true;
        return out;
    }
    // For a series, only the right side's value is read and compared with the expanded sum.
    Reader right(sides.at(1), units);
    auto value = right.expression();
    if (!value || !right.atEnd()) {
        out.why = QStringLiteral("right side unreadable: ") + filled;
        return out;
    }
    out.ok = *left == *value;
    if (!out.ok)
        out.why = QStringLiteral("the series does not add up: ") + filled;
    return out;
}
