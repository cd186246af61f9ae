/*
 * Integer helpers for the divisors page: divisors by trial division up to a, multiples stepped by
 * the start with a size check first, and gcd and lcm via std::gcd.
 */
#include "DivisorTools.h"

#include <numeric>

namespace DivisorTools {

QList<qint64> divisors(qint64 a)
{
    QList<qint64> out;
    for (qint64 i = 1; i <= a; ++i)
        if (a % i == 0)
            out.append(i);
    return out;
}

ToolMessage checkMultiples(qint64 start, qint64 maximum)
{
    if (maximum < start)
        return {QStringLiteral("出错信息"), QStringLiteral("初始数不能大于最大数！")};
    if (maximum / start > 1000)
        return {QStringLiteral("注意"), QStringLiteral("你指定的数查找起来费时太多，请将指定的两数之比不大于1000！")};
    return {};
}

QList<qint64> multiples(qint64 start, qint64 maximum)
{
    QList<qint64> out;
    if (start < 1)
        return out;
    for (qint64 m = start; m <= maximum; m += start)
        out.append(m);
    return out;
}

qint64 greatestCommonDivisor(qint64 a, qint64 b)
{
    return std::gcd(a, b);
}

qint64 leastCommonMultiple(qint64 a, qint64 b)
{
    const qint64 g = std::gcd(a, b);
    // Dividing before multiplying: 4 and 6 give g = 2, then 4 / 2 · 6 = 12.
    return g == 0 ? 0 : a / g * b;
}

}
