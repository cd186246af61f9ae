/*
 * Reads a question's text up to its equals sign as arithmetic written with the sheet's operator
 * characters. It records whether the text parses, the largest number or intermediate result met,
 * and whether any step adds or takes away zero. distance turns that shape into a score against a
 * limit. MakeSheetQuestion draws questions through MakeQuestion until one scores zero, and
 * otherwise keeps the closest.
 */
#include "SheetQuestionRules.h"

#include <QtGlobal>

#include <limits>

namespace {
const QChar kPlus(0xFF0B);
const QChar kMinus(0xFF0D);
const QChar kTimes(0x00D7);
const QChar kDivide(0x00F7);
const QChar kEquals(0xFF1D);

// A small recursive-descent reader: sum := product (op product)*, product := factor (op factor)*,
// factor := number | "(" sum ")".
class Reader
{
public:
    explicit Reader(QStringView text) : m_text(text) {}

    QuestionShape read()
    {
        QuestionShape shape;
        qint64 value = 0;
        // The shape stays not ok when parsing fails or text is left over, for example an unclosed
        // bracket or a trailing operator.
        if (!sum(value) || m_at != m_text.size())
            return shape;
        shape.ok = true;
        // The final value is counted too. m_largest starts at 0, so negative values never raise
        // it. For 12 − 5 + 8 the reader notes 12, 5, 7, 8 and 15, giving 15.
        shape.largestStep = qMax(m_largest, value);
        shape.addsOrTakesZero = m_zero;
        return shape;
    }

private:
    bool sum(qint64 &value)
    {
        if (!product(value))
            return false;
        while (m_at < m_text.size() && (m_text[m_at] == kPlus || m_text[m_at] == kMinus)) {
            const bool plus = m_text[m_at++] == kPlus;
            qint64 right = 0;
            if (!product(right))
                return false;
            // Zero on the right of either operator, or zero on the left of an addition, marks the
            // question; 4 × 0 does not.
            if (right == 0 || (plus && value == 0))
                m_zero = true;
            value = plus ? value + right : value - right;
            note(value);
        }
        return true;
    }

    bool product(qint64 &value)
    {
        if (!factor(value))
            return false;
        while (m_at < m_text.size() && (m_text[m_at] == kTimes || m_text[m_at] == kDivide)) {
            const bool times = m_text[m_at++] == kTimes;
            qint64 right = 0;
            if (!factor(right))
                return false;
            // Division is integer division, so 7 ÷ 2 gives 3. A zero divisor fails the whole read.
            if (times)
                value *= right;
            else if (right == 0)
                return false;
            else
                value /= right;
            note(value);
        }
        return true;
    }

    bool factor(qint64 &value)
    {
        if (m_at >= m_text.size())
            return false;
        if (m_text[m_at] == QLatin1Char('(')) {
            ++m_at;
            if (!sum(value) || m_at >= m_text.size() || m_text[m_at] != QLatin1Char(')'))
                return false;
            ++m_at;
            return true;
        }
        const qsizetype start = m_at;
        // An ASCII minus starts a negative literal. A minus with no digits after it fails to
        // convert, and the read fails.
        if (m_text[m_at] == QLatin1Char('-'))
            ++m_at;
        while (m_at < m_text.size() && m_text[m_at].isDigit())
            ++m_at;
        bool ok = false;
        value = m_text.sliced(start, m_at - start).toLongLong(&ok);
        if (ok)
            note(value);
        return ok;
    }

    void note(qint64 value) { m_largest = qMax(m_largest, value); }

    QStringView m_text;
    qsizetype m_at = 0;
    qint64 m_largest = 0;
    bool m_zero = false;
};

// How far a question is from suiting the sheet: 0 when it suits it.
qint64 distance(const QuestionShape &shape, int limit)
{
    if (!shape.ok)
        return std::numeric_limits<qint64>::max();
    // For example, with limit 100, a question whose largest step is 130 and that has no zero step
    // scores 1 + 30 = 31. A negative limit skips the range part.
    qint64 d = shape.addsOrTakesZero ? 1 : 0;
    if (limit >= 0 && shape.largestStep > limit)
        d += 1 + (shape.largestStep - limit);
    return d;
}
}

QuestionShape questionShape(const QString &text)
{
    // Without an equals sign, the whole text is read.
    const qsizetype end = text.indexOf(kEquals);
    return Reader(QStringView(text).first(end < 0 ? text.size() : end)).read();
}

bool suitsTheSheet(const QString &text, int limit)
{
    return distance(questionShape(text), limit) == 0;
}

MathQuestion MakeSheetQuestion(Random &random, int family, int range, int limit, int type)
{
    // A few patterns rarely find a suitable question (a product budget used up leaves 1×1);
    // 400 draws find one for every family and range we offer.
    constexpr int kDraws = 400;
    MathQuestion best;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (int i = 0; i < kDraws; ++i) {
        MathQuestion q = MakeQuestion(random, family, range, limit, type);
        // An empty text from MakeQuestion is passed back at once, without further draws.
        if (q.text.isEmpty())
            return q;
        const qint64 d = distance(questionShape(q.text), limit);
        // The strict comparison keeps the earliest of equally close draws.
        if (d < bestDistance) {
            bestDistance = d;
            best = std::move(q);
            if (d == 0)
                break;
        }
    }
    return best;
}
