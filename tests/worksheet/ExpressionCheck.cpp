/*
 * Checks a worksheet question of the form expression＝( ) by parsing the expression with a small
 * recursive-descent Parser and computing its value in qint64. Parser::run starts at expr, which
 * handles full-width ＋ and －, while term handles × and ÷ and so binds tighter, and factor reads
 * ASCII parentheses and ASCII digit runs. The result and the first fault found are written into
 * the caller's ExpressionCheck. A question is rejected for a negative intermediate, a division
 * that leaves a remainder or divides by zero, a leading zero, a minus sign written before a
 * number, or leftover text. Exact divisions are counted.
 */
#include "ExpressionCheck.h"

namespace {
// Plus and minus are the full-width forms, while × and ÷ are the ordinary Latin-1 signs; ASCII +
// and - are not operators.
const QChar kPlus(0xFF0B), kMinus(0xFF0D), kTimes(0x00D7), kDivide(0x00F7);

class Parser
{
public:
    explicit Parser(const QString &s) : m_s(s) {}

    std::optional<qint64> run(ExpressionCheck &out)
    {
        m_out = &out;
        auto v = expr();
        // A successful parse that stops early means there is stray text, such as "3)" or "3 ＋ 4"
        // with spaces.
        if (v && m_pos != m_s.size())
            return fail(QStringLiteral("unexpected '%1' at %2").arg(m_s.at(m_pos)).arg(m_pos));
        return v;
    }

private:
    std::optional<qint64> fail(const QString &why)
    {
        // Only the first fault is kept, so the message names the innermost failure and not the
        // levels that return through it.
        if (m_out->fault.isEmpty())
            m_out->fault = why;
        return std::nullopt;
    }

    bool at(QChar c) const { return m_pos < m_s.size() && m_s.at(m_pos) == c; }

    std::optional<qint64> expr()
    {
        auto left = term();
        if (!left)
            return left;
        qint64 v = *left;
        // Operators apply left to right, and the running value is checked after each step: "7－9＋5"
        // fails at -2 even though the whole expression would be 3.
        while (at(kPlus) || at(kMinus)) {
            const bool plus = at(kPlus);
            ++m_pos;
            auto right = term();
            if (!right)
                return right;
            v = plus ? v + *right : v - *right;
            if (v < 0)
                return fail(QStringLiteral("negative intermediate value %1").arg(v));
        }
        return v;
    }

    std::optional<qint64> term()
    {
        auto left = factor();
        if (!left)
            return left;
        qint64 v = *left;
        while (at(kTimes) || at(kDivide)) {
            const bool times = at(kTimes);
            ++m_pos;
            auto right = factor();
            if (!right)
                return right;
            if (times) {
                v *= *right;
            } else {
                // Division must be exact: "12÷4÷3" passes with divisions counted as 2 and value 1,
                // while "7÷2" fails.
                if (*right == 0)
                    return fail(QStringLiteral("division by zero"));
                if (v % *right != 0)
                    return fail(QStringLiteral("inexact division %1÷%2").arg(v).arg(*right));
                v /= *right;
                ++m_out->divisions;
            }
        }
        return v;
    }

    std::optional<qint64> factor()
    {
        if (at(QLatin1Char('('))) {
            ++m_pos;
            auto v = expr();
            if (!v)
                return v;
            if (!at(QLatin1Char(')')))
                return fail(QStringLiteral("missing ')' at %1").arg(m_pos));
            ++m_pos;
            return v;
        }
        if (at(QLatin1Char('-')))
            return fail(QStringLiteral("a negative number is written"));
        const int start = m_pos;
        // Only ASCII digits are read; full-width or other Unicode digits end the number and end up
        // as a fault.
        while (m_pos < m_s.size() && m_s.at(m_pos).isDigit() && m_s.at(m_pos).unicode() < 128)
            ++m_pos;
        if (m_pos == start)
            return fail(QStringLiteral("number expected at %1").arg(start));
        const QString digits = m_s.mid(start, m_pos - start);
        // "0" alone is allowed, but "07" is rejected.
        if (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
            return fail(QStringLiteral("number with a leading zero"));
        return digits.toLongLong();
    }

    // The parser holds a reference to the caller's string, so that string must outlive the Parser.
    const QString &m_s;
    int m_pos = 0;
    ExpressionCheck *m_out = nullptr;
};
}

ExpressionCheck checkQuestion(const QString &text)
{
    ExpressionCheck out;
    // The blank is full-width ＝ followed by the bracketed spaces; the check also requires that no
    // other full-width ＝ appears anywhere in the text.
    const QString blank = QStringLiteral("＝(      )");
    if (!text.endsWith(blank) || text.count(QChar(0xFF1D)) != 1) {
        out.fault = QStringLiteral("the text must end in the blank exactly once");
        return out;
    }
    // Only the text before the blank is parsed; for "12＋3" followed by the blank the value is 15
    // and ok is set.
    const QString expression = text.left(text.size() - blank.size());
    Parser parser(expression);
    const auto v = parser.run(out);
    // On failure ok stays false and fault holds the first reason recorded.
    if (v) {
        out.ok = true;
        out.value = *v;
    }
    return out;
}
