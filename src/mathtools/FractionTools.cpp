/*
 * Validates the four fraction entries and either brings c/p and e/q to one denominator or adds,
 * subtracts, multiplies or divides them. Checks run in a fixed order, and the first failure
 * returns an Outcome with a message and the boxes to clear. Otherwise the results come back as
 * strings, with arithmetic results reduced by their gcd.
 */
#include "FractionTools.h"

#include <numeric>

#include "NumberFormat.h"

namespace FractionTools {

namespace {
const QString errorTitle = QStringLiteral("出错信息");

// N/g over D/g, or "0" with an empty denominator for N = 0.
void reduced(qint64 n, qint64 d, QString *numerator, QString *denominator)
{
    if (n == 0) {
        *numerator = QStringLiteral("0");
        denominator->clear();
        return;
    }
    // For 1/4 + 1/4, n = 8 and d = 16 give g = 8 and so 1/2.
    const qint64 g = std::gcd(n, d);
    *numerator = QString::number(n / g);
    *denominator = QString::number(d / g);
}
}

Outcome calculate(Mode mode, Operation operation, const std::array<QString, 4> &entries)
{
    Outcome out;
    std::array<qint64, 4> v{};
    std::array<bool, 4> whole{};
    for (int i = 0; i < 4; ++i)
        whole[i] = readWhole(entries[i], &v[i]);

    // Zero numerators are refused only in common-denominator mode, and only that box is cleared.
    if (mode == Mode::CommonDenominator) {
        for (int box : {FirstNumerator, SecondNumerator})
            if (whole[box] && v[box] == 0) {
                out.message = {errorTitle, QStringLiteral("请在分子栏中输入非0的数字,请重新输入！")};
                out.clearBox = box;
                return out;
            }
    }
    for (int box : {FirstDenominator, SecondDenominator}) {
        // An empty denominator counts as 1, so 3 over an empty box is 3/1.
        if (entries[box].trimmed().isEmpty()) {
            v[box] = 1;
            whole[box] = true;
        } else if (whole[box] && v[box] == 0) {
            out.message = {errorTitle, QStringLiteral("你输入的分母没有意义，请重新输入！")};
            out.clearBox = box;
            return out;
        }
    }
    for (bool ok : whole)
        if (!ok) {
            out.message = {errorTitle, QStringLiteral("数据输入有误，请重新检查！")};
            out.clearAllInputs = true;
            return out;
        }
    for (qint64 x : v)
        if (x < 0) {
            out.message = {errorTitle, QStringLiteral("数据输入不能小于0，请你重新输入！")};
            out.clearAllInputs = true;
            return out;
        }

    const qint64 c = v[0], p = v[1], e = v[2], q = v[3];
    if (mode == Mode::CommonDenominator) {
        // Example 2/4 and 2/6: d = 24, n1 = 12, n2 = 8 and g = 4, giving 3/6 and 2/6.
        const qint64 d = p * q, n1 = c * q, n2 = p * e;
        const qint64 g = std::gcd(std::gcd(n1, n2), d);
        out.numerator1 = QString::number(n1 / g);
        out.denominator1 = QString::number(d / g);
        out.numerator2 = QString::number(n2 / g);
        out.denominator2 = QString::number(d / g);
        return out;
    }

    qint64 n = 0, d = 1;
    switch (operation) {
    case Operation::Add:
        n = c * q + p * e;
        d = p * q;
        break;
    case Operation::Subtract:
        // Cross-multiplied test: 1/3 − 1/2 compares 2 with 3 and is refused.
        if (c * q < p * e) {
            out.message = {errorTitle, QStringLiteral("输入的数据中，前面不能大于后面（否则会出现负数）！")};
            return out;
        }
        n = c * q - p * e;
        d = p * q;
        break;
    case Operation::Multiply:
        n = c * e;
        d = p * q;
        break;
    case Operation::Divide:
        // Division multiplies by q/e, so a zero second numerator is refused.
        if (e == 0) {
            out.message = {errorTitle, QStringLiteral("除数不能为0，请重新输入！")};
            out.clearAllInputs = true;
            return out;
        }
        n = c * q;
        d = p * e;
        break;
    }
    reduced(n, d, &out.numerator1, &out.denominator1);
    return out;
}

}
