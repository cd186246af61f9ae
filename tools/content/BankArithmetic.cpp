/*
 * Evaluates bank texts exactly. normalised() folds full-width and ASCII signs into one ASCII set,
 * a recursive-descent Parser reads the result into a Rational, and every arithmetic step goes
 * through make(), which reduces the fraction and checks its range. evaluate() parses a whole
 * expression. holds() splits a relation at =, > and <, then compares neighbouring values with
 * compare(). Intermediate products use a 128-bit integer, so multiplying two long long values
 * cannot overflow before make() checks the result.
 */
#include "BankArithmetic.h"

#include <QList>

#include <numeric>

namespace bank {
namespace {

using i128 = __int128;

// Builds a reduced fraction with a positive denominator. The sign moves to the numerator, Euclid's
// loop finds the gcd of |num| and den, and both are divided by it. A zero denominator (a division
// by zero) gives nothing. So does a reduced value whose magnitude is 2^62 or more, which keeps
// every Rational within long long with room for the next product in i128. Example: make(6, -4)
// flips to -6/4, the gcd is 2, and the result is -3/2.
std::optional<Rational> make(i128 num, i128 den)
{
    if (den == 0)
        return std::nullopt;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    i128 a = num < 0 ? -num : num, b = den;
    while (b != 0) {
        const i128 t = a % b;
        a = b;
        b = t;
    }
    if (a > 1) {
        num /= a;
        den /= a;
    }
    constexpr i128 limit = static_cast<i128>(1) << 62;
    if (num >= limit || num <= -limit || den >= limit)
        return std::nullopt;
    return Rational{static_cast<long long>(num), static_cast<long long>(den)};
}

// Maps full-width and ASCII forms to one set of signs and drops spaces.
QString normalised(const QString &text)
{
    QString out;
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'＋': out += u'+'; break;
        case u'－': case u'-': out += u'-'; break;
        case u'×': case u'*': out += u'*'; break;
        case u'÷': out += u'/'; break;
        // A slash writes a fraction inside a sentence ("3/4"): one number, tighter than × and ÷.
        case u'/': out += u'|'; break;
        case u'∶': case u':': case u'：': out += u':'; break;
        case u'（': case u'［': case u'[': out += u'('; break;
        case u'）': case u'］': case u']': out += u')'; break;
        case u'＝': out += u'='; break;
        case u'＞': out += u'>'; break;
        case u'＜': out += u'<'; break;
        case u'％': out += u'%'; break;
        // Both the ASCII space and the ideographic space U+3000 are dropped, so "3 ＋ 4" reads as
        // "3+4".
        case u' ': case 0x3000: break;
        default:
            // Full-width digits become ASCII digits because number() only accepts digits below
            // code 128.
            if (c.unicode() >= u'０' && c.unicode() <= u'９')
                out += QChar(u'0' + (c.unicode() - u'０'));
            else
                out += c;
        }
    }
    return out;
}

class Parser
{
public:
    explicit Parser(const QString &text) : m_s(text) {}

    // Succeeds only when the expression uses up the whole text, so trailing text such as "3+4x"
    // gives nothing rather than 7.
    std::optional<Rational> whole()
    {
        auto v = expr();
        if (!v || m_i != m_s.size())
            return std::nullopt;
        return v;
    }

private:
    QChar peek() const { return m_i < m_s.size() ? m_s.at(m_i) : QChar(); }

    // Lowest precedence. + and - fold left to right, each over the product of the two
    // denominators, and make() reduces the result.
    std::optional<Rational> expr()
    {
        auto left = term();
        while (left && (peek() == u'+' || peek() == u'-')) {
            const QChar op = m_s.at(m_i++);
            auto right = term();
            if (!right)
                return std::nullopt;
            const i128 n = op == u'+' ? static_cast<i128>(left->num) * right->den + static_cast<i128>(right->num) * left->den
                                      : static_cast<i128>(left->num) * right->den - static_cast<i128>(right->num) * left->den;
            left = make(n, static_cast<i128>(left->den) * right->den);
        }
        return left;
    }

    // × ÷ ∶ and a '|' not followed by a digit fold left to right. Every sign other than ×
    // multiplies by the reciprocal, so a zero right-hand value reaches make() as a zero
    // denominator and gives nothing.
    std::optional<Rational> term()
    {
        auto left = factor();
        while (left && (peek() == u'*' || peek() == u'/' || peek() == u':' || peek() == u'|')) {
            const QChar op = m_s.at(m_i++);
            auto right = factor();
            if (!right)
                return std::nullopt;
            if (op == u'*')
                left = make(static_cast<i128>(left->num) * right->num, static_cast<i128>(left->den) * right->den);
            else
                left = make(static_cast<i128>(left->num) * right->den, static_cast<i128>(left->den) * right->num);
        }
        return left;
    }

    std::optional<Rational> factor()
    {
        // A leading minus applies to the whole following factor, recursively, so "--3" is 3 and
        // "-2*3" is (-2)*3. Negating only num keeps the fraction reduced.
        if (peek() == u'-') {
            ++m_i;
            auto v = factor();
            if (!v)
                return std::nullopt;
            return Rational{-v->num, v->den};
        }
        std::optional<Rational> v;
        // A bracket restarts at the lowest precedence and must be closed, otherwise nothing.
        if (peek() == u'(') {
            ++m_i;
            v = expr();
            if (!v || peek() != u')')
                return std::nullopt;
            ++m_i;
        } else {
            v = number();
            // "a/b" right after a number is a fraction literal.
            if (v && peek() == u'|' && m_i + 1 < m_s.size() && m_s.at(m_i + 1).isDigit()) {
                ++m_i;
                const auto d = number();
                if (!d)
                    return std::nullopt;
                // Example "3/4": v is 3, d is 4, and make(3, 4) gives 3/4. A literal such as "3/0"
                // fails in make().
                v = make(static_cast<i128>(v->num) * d->den, static_cast<i128>(v->den) * d->num);
            }
        }
        // Each % divides by 100, so "50%" is 1/2 and "50%%" is 1/200.
        while (v && peek() == u'%') {
            ++m_i;
            v = make(v->num, static_cast<i128>(v->den) * 100);
        }
        return v;
    }

    // Reads digits with at most one decimal point, multiplying den by 10 for each digit after the
    // point. "2.50" is 250/100, which reduces to 5/2. More than 18 digits gives nothing, which
    // keeps num below 10^18. A point needs a digit before it, and a trailing point fails, so ".5"
    // and "1." are both refused.
    std::optional<Rational> number()
    {
        i128 num = 0, den = 1;
        int digits = 0;
        bool point = false;
        while (m_i < m_s.size()) {
            const QChar c = m_s.at(m_i);
            if (c.isDigit() && c.unicode() < 128) {
                num = num * 10 + (c.unicode() - u'0');
                if (point)
                    den *= 10;
                ++digits;
                if (digits > 18)
                    return std::nullopt;
            } else if (c == u'.' && !point && digits > 0) {
                point = true;
            } else {
                break;
            }
            ++m_i;
        }
        if (digits == 0 || m_s.at(m_i - 1) == u'.')
            return std::nullopt;
        return make(num, den);
    }

    QString m_s;
    qsizetype m_i = 0;
};

// Cross-multiplies in i128. Both denominators are positive, so comparing l with r orders the two
// values.
int compare(const Rational &a, const Rational &b)
{
    const i128 l = static_cast<i128>(a.num) * b.den, r = static_cast<i128>(b.num) * a.den;
    return l < r ? -1 : (l > r ? 1 : 0);
}

}

std::optional<Rational> evaluate(const QString &expression)
{
    const QString s = normalised(expression);
    if (s.isEmpty())
        return std::nullopt;
    return Parser(s).whole();
}

// Example "1<2<3": the parts are "1", "2", "3" and the links are '<', '<'. Each adjacent pair must
// hold. A text with no sign gives nothing. Any part that fails to parse, an empty side included,
// also gives nothing before any link is judged.
std::optional<bool> holds(const QString &relation)
{
    const QString s = normalised(relation);
    QList<QString> parts;
    QList<QChar> links;
    QString current;
    for (QChar c : s) {
        if (c == u'=' || c == u'>' || c == u'<') {
            parts << current;
            links << c;
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current;
    if (links.isEmpty())
        return std::nullopt;
    QList<Rational> values;
    for (const QString &p : parts) {
        auto v = Parser(p).whole();
        if (!v)
            return std::nullopt;
        values << *v;
    }
    for (int i = 0; i < links.size(); ++i) {
        const int c = compare(values[i], values[i + 1]);
        const bool ok = links[i] == u'=' ? c == 0 : (links[i] == u'>' ? c > 0 : c < 0);
        if (!ok)
            return false;
    }
    return true;
}

// Checks the raw text before normalising. Only ASCII digits, '.', '/', '%', the listed full-width
// signs, brackets of both widths, both kinds of space and '…' pass, and at least one digit is
// needed. The ASCII signs + - * : are not in the set, so a text using them is refused here.
bool isArithmeticText(const QString &text)
{
    static const QString allowed = QStringLiteral("0123456789./＋－×÷∶%（）()［］[]＝＞＜ \u3000…");
    bool any = false;
    for (QChar c : text) {
        if (!allowed.contains(c))
            return false;
        if (c.isDigit())
            any = true;
    }
    return any;
}

}
