#include "PrimeTools.h"

#include <cmath>

#include "NumberFormat.h"

namespace PrimeTools {

const std::array<int, 65> &factorTable()
{
    static const std::array<int, 65> primes = {
        2,   3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,
        61,  67,  71,  73,  79,  83,  89,  97,  101, 103, 107, 109, 113, 127, 131, 137, 139,
        149, 151, 157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233,
        239, 241, 251, 257, 263, 269, 271, 277, 281, 283, 293, 307, 311, 313};
    return primes;
}

bool passesRangeRule(qint64 p)
{
    if (p < 2)
        return false;
    const qint64 k = std::llround(std::sqrt(double(p)));
    if (k <= 1)
        return false;
    for (qint64 i = 2; i <= k; ++i)
        if (p % i == 0)
            return false;
    return true;
}

QString testText(double x)
{
    if (x == 1)
        return QStringLiteral("1 即不是质数也不是合数！");
    if (x == 2)
        return QStringLiteral("2是质数！");
    const QString shown = formatGeneral(x);
    if (x < 2.25)
        return shown + QStringLiteral("不是整数，只有大于1的整数才能判断是质数还是合数！");
    const qint64 whole = qint64(std::floor(x));
    const qint64 k = std::llround(std::sqrt(x));
    for (qint64 i = 2; i <= k; ++i)
        if (whole % i == 0)
            return shown + QStringLiteral("是合数---它至少能被") + QString::number(i) + QStringLiteral("整除！");
    return shown + QStringLiteral("是质数！");
}

QString factorise(qint64 n)
{
    QString out;
    const auto &table = factorTable();
    for (;;) {
        bool divided = false;
        for (int q : table) {
            if (q == n) {
                return out + QString::number(n);
            }
            if (q < n && n % q == 0) {
                out += QString::number(q) + QStringLiteral("×");
                n /= q;
                divided = true;
                break;
            }
        }
        if (!divided)
            return out + QString::number(n);
    }
}

}

PrimeRangeSearch::PrimeRangeSearch(double lower, double upper)
    : m_next(qint64(std::floor(lower)))
    , m_last(qint64(std::floor(upper)))
{
    m_withTwo = m_next <= 2 && 2 <= m_last;
}

QList<qint64> PrimeRangeSearch::step(int budget)
{
    QList<qint64> found;
    for (; budget > 0 && m_next <= m_last; --budget, ++m_next)
        if (PrimeTools::passesRangeRule(m_next))
            found.append(m_next);
    return found;
}
