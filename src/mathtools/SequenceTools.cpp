#include "SequenceTools.h"

#include <cmath>
#include <optional>

#include "NumberFormat.h"

namespace SequenceTools {

QStringList quantityNames()
{
    return {QStringLiteral("首项"), QStringLiteral("末项"), QStringLiteral("公差"), QStringLiteral("项数"),
            QStringLiteral("数列和")};
}

namespace {
const ToolMessage notWhole{QStringLiteral("计算错误"), QStringLiteral("项数不是整数，请你重新输入数据！")};
const ToolMessage impossible{QStringLiteral("计算错误"),
                             QStringLiteral("根据你输入的数据，这样的数列不存在，请你重新输入数据！")};
const ToolMessage anyCount{QStringLiteral("计算错误"),
                           QStringLiteral("公差为0并且首项与末项相同时，项数可以是任意的，请你换一组已知条件！")};

bool isWhole(double v)
{
    return std::fabs(v - std::round(v)) < 1e-9;
}

// One computation that may fail with a message.
struct Value
{
    double v = 0;
    ToolMessage message;
};

Value fail(const ToolMessage &m) { return {0, m}; }

// The formulas by wanted and missing quantity; a, l, d, n, s are a1, an, d, n and S.
Value compute(Quantity wanted, Quantity missing, double a, double l, double d, double n, double s)
{
    using Q = Quantity;
    auto divide = [](double x, double y) -> std::optional<double> {
        if (y == 0)
            return std::nullopt;
        return x / y;
    };
    auto root = [](double x) -> std::optional<double> {
        if (x < 0)
            return std::nullopt;
        return std::sqrt(x);
    };
    auto whole = [](double v) { return isWhole(v) ? Value{v, {}} : fail(notWhole); };
    // A value found together with the count of terms (last - first) / d + 1, which must be whole.
    auto withWholeCount = [](double value, double first, double last, double difference) -> Value {
        if (difference == 0)
            return {value, {}};
        const double count = (last - first) / difference + 1;
        if (count < 1 - 1e-9)
            return fail(impossible);
        return isWhole(count) ? Value{value, {}} : fail(notWhole);
    };
    // The count a sum and both ends give: 2S / (a1 + an), whole and at least 1.
    auto countFromSum = [&]() -> Value {
        const auto c = divide(2 * s, a + l);
        if (!c || *c < 1 - 1e-9)
            return fail(impossible);
        return whole(*c);
    };
    const ToolMessage oneTermEnds{QStringLiteral("错误输入"),
                                  QStringLiteral("在只有一项的情况下，首项和末项必需相等才行，请重新输入！")};
    auto differenceFromEnds = [&](double count) -> Value {
        if (count == 1)
            return a == l ? Value{0, {}} : fail(oneTermEnds);
        return {(l - a) / (count - 1), {}};
    };

    switch (wanted) {
    case Q::First:
        switch (missing) {
        case Q::Last: return {s / n - d * n / 2 + d / 2, {}};
        case Q::Difference: return {2 * s / n - l, {}};
        case Q::Count: {
            const auto r = root((2 * l + d) * (2 * l + d) - 8 * d * s);
            if (!r)
                return fail(impossible);
            const double first = (d + *r) / 2;
            return withWholeCount(first, first, l, d);
        }
        default: return {l + d - n * d, {}};
        }
    case Q::Last:
        switch (missing) {
        case Q::First: return {s / n + d * n / 2 - d / 2, {}};
        case Q::Difference: return {2 * s / n - a, {}};
        case Q::Count: {
            const auto r = root((2 * a - d) * (2 * a - d) + 8 * d * s);
            if (!r)
                return fail(impossible);
            const double last = (*r - d) / 2;
            return withWholeCount(last, a, last, d);
        }
        default: return {a - d + n * d, {}};
        }
    case Q::Difference:
        switch (missing) {
        case Q::First:
            if (n == 1)
                return l == s ? Value{0, {}}
                              : fail({QStringLiteral("输入错误"),
                                      QStringLiteral("在只有一项的情况下，数列和与未项必须相同才可，请你重新输入数据！")});
            return {(2 * l - 2 * s / n) / (n - 1), {}};
        case Q::Last:
            if (n == 1)
                return a == s ? Value{0, {}}
                              : fail({QStringLiteral("计算错误"),
                                      QStringLiteral("在只有一项的情况下，首项必须与数列和相同，请你重新输入数据！")});
            return {2 * (s - n * a) / (n * (n - 1)), {}};
        case Q::Count: {
            const Value c = countFromSum();
            if (!c.message.isEmpty())
                return c;
            return differenceFromEnds(c.v);
        }
        default: return differenceFromEnds(n);
        }
    case Q::Count:
        switch (missing) {
        case Q::First:
            if (d == 0)
                return l == s ? Value{1, {}}
                              : fail({QStringLiteral("计算错误"),
                                      QStringLiteral("公差为0的时候，末项必须与数列和相同，请你重新输入数据！")});
            {
                const auto r = root((2 * l + d) * (2 * l + d) - 8 * d * s);
                if (!r)
                    return fail(impossible);
                const double c = (2 * l + d + *r) / (2 * d);
                if (c < 1 - 1e-9)
                    return fail(impossible);
                return whole(c);
            }
        case Q::Last:
            if (d == 0)
                return a == s ? Value{1, {}}
                              : fail({QStringLiteral("计算错误"),
                                      QStringLiteral("公差为0的时候，首项必须与数列和相同，请你重新输入数据！")});
            {
                const auto r = root((2 * a - d) * (2 * a - d) + 8 * d * s);
                if (!r)
                    return fail(impossible);
                const double c = (d - 2 * a + *r) / (2 * d);
                if (c < 1 - 1e-9)
                    return fail(impossible);
                return whole(c);
            }
        case Q::Difference: return countFromSum();
        default:
            if (d == 0)
                return a == l ? fail(anyCount)
                              : fail({QStringLiteral("计算错误"),
                                      QStringLiteral("公差为0的时候，首项必须与末项相同，请你重新输入数据！")});
            {
                const double c = (l - a) / d + 1;
                if (c < 1 - 1e-9)
                    return fail(impossible);
                return whole(c);
            }
        }
    case Q::Sum:
        switch (missing) {
        case Q::First: return {n * (l + (l + d - n * d)) / 2, {}};
        case Q::Last: return {n * (a + (a + n * d - d)) / 2, {}};
        case Q::Difference:
            if (n == 1 && a != l)
                return fail(oneTermEnds);
            return {n * (a + l) / 2, {}};
        default: {
            double count = 0;
            if (d == 0) {
                if (a != l)
                    return fail({QStringLiteral("计算错误"),
                                 QStringLiteral("公差为0的时候，首项必须与末项相同，请你重新输入数据！")});
                if (a != 0)
                    return fail(anyCount);
                return {0, {}};  // every term is 0, so is the sum
            }
            count = (l - a) / d + 1;
            if (count < 1 - 1e-9)
                return fail(impossible);
            if (!isWhole(count))
                return fail(notWhole);
            return {(a + l) * count / 2, {}};
        }
        }
    }
    return fail(impossible);
}
}

Outcome solve(const Input &input)
{
    Outcome out;
    // 1. Each quantity at most once among the three given and the wanted one.
    const std::array<Quantity, 4> chosen{input.given[0], input.given[1], input.given[2], input.wanted};
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (chosen[i] == chosen[j]) {
                out.message = {QStringLiteral("选项矛盾"),
                               QStringLiteral("请检查你的选项是否正确，看看你的已知条件和所求的选择是不是有相同的！")};
                return out;
            }
    // 2. Every box filled.
    for (const QString &t : input.texts)
        if (t.trimmed().isEmpty()) {
            out.message = {QStringLiteral("缺少输入项"), QStringLiteral("你有的项目还没有输入，请重新输入！")};
            return out;
        }
    // 3. Numbers: decimals in the first two boxes, a whole number in the third; a text that reads
    // as 0 only when it is "0" itself.
    std::array<double, 3> values{};
    for (int i = 0; i < 3; ++i) {
        const QString t = input.texts[i].trimmed();
        bool ok = false;
        if (i < 2) {
            ok = readDecimal(t, &values[i]);
        } else {
            qint64 w = 0;
            ok = readWhole(t, &w);
            values[i] = double(w);
        }
        if (ok && values[i] == 0 && t != QLatin1String("0"))
            ok = false;
        if (!ok) {
            out.message = {QStringLiteral("输入错误"),
                           QStringLiteral("你的输入项目中输入的不是一个有效数字，请你重新输入！")};
            return out;
        }
    }
    double a = 0, l = 0, d = 0, n = 1, s = 0;
    bool given[5] = {};
    for (int i = 0; i < 3; ++i) {
        given[int(input.given[i])] = true;
        switch (input.given[i]) {
        case Quantity::First: a = values[i]; break;
        case Quantity::Last: l = values[i]; break;
        case Quantity::Difference: d = values[i]; break;
        case Quantity::Count: n = values[i]; break;
        case Quantity::Sum: s = values[i]; break;
        }
    }
    given[int(input.wanted)] = true;
    Quantity missing = Quantity::First;
    for (int i = 0; i < 5; ++i)
        if (!given[i])
            missing = Quantity(i);

    if (n <= 0) {
        out.message = {QStringLiteral("项数输入错误"), QStringLiteral("数列的项数必须大于0，请你重新输入项数！")};
        return out;
    }
    if (!isWhole(n)) {
        out.message = notWhole;
        return out;
    }
    if (a < 0 || l < 0) {
        out.message = {QStringLiteral("输入错误"), QStringLiteral("数列的首项和末项都不能小于0，请你重新输入数据！")};
        return out;
    }
    const Value v = compute(input.wanted, missing, a, l, d, n, s);
    out.message = v.message;
    out.value = v.message.isEmpty() ? v.v : 0;
    return out;
}

}
