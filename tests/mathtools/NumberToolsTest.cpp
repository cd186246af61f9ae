// The calculations of the number tools: primes, divisors and multiples, fractions, sequences and
// the general number format, as tables of cases.
#include <gtest/gtest.h>

#include <QStringList>

#include <limits>

#include "DivisorTools.h"
#include "FractionTools.h"
#include "NumberFormat.h"
#include "PrimeTools.h"
#include "SequenceTools.h"

namespace {

// Every prime the search lists for a range, 2 first when it lies inside.
QList<qint64> searchAll(double lower, double upper, int budget = 7)
{
    // The search reports 2 on its own through startsWithTwo(), so it is added first; every later
    // prime comes from step() calls, each given the same budget, until finished() is true.
    PrimeRangeSearch search(lower, upper);
    QList<qint64> found;
    if (search.startsWithTwo())
        found << 2;
    // The chunks are joined in the order they arrive, so the ascending expected lists require each
    // step to continue where the previous one stopped, with no gaps or repeats.
    while (!search.finished())
        found += search.step(budget);
    return found;
}

}

TEST(NumberFormat, ShortestFormUpToFifteenDigits)
{
    // Each case pins one rule of formatGeneral: at most 15 significant digits (2/3 ends in
    // ...667), the binary error of 0.1 + 0.2 rounded away to 0.3, no minus sign on negative zero,
    // no trailing zeros or decimal point on 100, and an upper-case E with a sign and no padded
    // exponent for 1e20 and 1.5e-7.
    const struct { double value; const char *text; } cases[] = {
        {212, "212"},
        {1609.34398, "1609.34398"},
        {1.0 / 1609.34398, "0.000621371199959377"},
        {0.1 + 0.2, "0.3"},
        {-0.0, "0"},
        {100, "100"},
        {2.0 / 3.0, "0.666666666666667"},
        {1e20, "1E+20"},
        {1.5e-7, "1.5E-7"},
        {-12.5, "-12.5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatGeneral(c.value), QString::fromUtf8(c.text)) << c.text;
}

TEST(PrimeTools, TestAnswersOneTwoCompositesPrimesAndSmallDecimals)
{
    // A composite's answer names its smallest divisor: 9 is answered with 3, not 9, and 99999 = 3
    // × 33333 is answered with 3. The number 1 gets its own answer, separate from both the prime
    // and the composite answers.
    const struct { double x; const char *answer; } cases[] = {
        {1, "1 即不是质数也不是合数！"},
        {2, "2是质数！"},
        {3, "3是质数！"},
        {4, "4是合数---它至少能被2整除！"},
        {9, "9是合数---它至少能被3整除！"},
        {97, "97是质数！"},
        {99991, "99991是质数！"},
        {99999, "99999是合数---它至少能被3整除！"},
        // Below 2.25 a decimal has no divisor to try: it is answered plainly, never called a prime.
        {1.5, "1.5不是整数，只有大于1的整数才能判断是质数还是合数！"},
        {0.5, "0.5不是整数，只有大于1的整数才能判断是质数还是合数！"},
        {2.2, "2.2不是整数，只有大于1的整数才能判断是质数还是合数！"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PrimeTools::testText(c.x), QString::fromUtf8(c.answer)) << c.x;
}

TEST(PrimeTools, FactorisesWithTheTableOfSixtyFivePrimes)
{
    // The table is checked only at its two ends, 2 and 313.
    EXPECT_EQ(PrimeTools::factorTable().front(), 2);
    EXPECT_EQ(PrimeTools::factorTable().back(), 313);
    // Factors are listed in ascending order and repeated (64 gives six 2s). 97969 = 313 × 313
    // still splits at the table's last prime. 99221 = 313 × 317 and the prime 99991 show that a
    // cofactor left after trial division is printed as it stands, even when it is larger than 313.
    // The number 1 prints as "1".
    const struct { qint64 n; const char *product; } cases[] = {
        {1, "1"},        {2, "2"},           {12, "2×2×3"},           {97, "97"},
        {64, "2×2×2×2×2×2"}, {99999, "3×3×41×271"}, {99221, "313×317"}, {99991, "99991"},
        {97969, "313×313"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PrimeTools::factorise(c.n), QString::fromUtf8(c.product)) << c.n;
}

TEST(PrimeRangeSearch, ListsThePrimesOfARangeWithItsEnds)
{
    // Both limits are inclusive: 89..97 lists 89 and 97, 3..3 lists 3, and the single-number
    // ranges 4..4 and 1..1 list nothing.
    const struct { double lower, upper; QList<qint64> primes; } cases[] = {
        {1, 10, {2, 3, 5, 7}},
        {3, 3, {3}},
        {4, 4, {}},
        {2, 2, {2}},
        {1, 2, {2}},
        {1, 1, {}},
        {0.5, 3, {2, 3}},        // 2 lies inside even when the lower limit is a decimal
        {3, 10, {3, 5, 7}},      // 2 outside
        {89, 97, {89, 97}},      // primes at both ends
        {90, 96, {}},
        {99990, 99999, {99991}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(searchAll(c.lower, c.upper), c.primes) << c.lower << ".." << c.upper;
    // 9592 is the well-known count of primes below 100000, so the whole range with a budget of
    // 1500 must miss and repeat none.
    EXPECT_EQ(searchAll(1, 99999, 1500).size(), 9592);
}

TEST(DivisorTools, DivisorsMultiplesAndTheirChecks)
{
    // Divisors come in ascending order and include both 1 and the number itself.
    EXPECT_EQ(DivisorTools::divisors(12), (QList<qint64>{1, 2, 3, 4, 6, 12}));
    EXPECT_EQ(DivisorTools::divisors(1), (QList<qint64>{1}));
    EXPECT_EQ(DivisorTools::divisors(97), (QList<qint64>{1, 97}));

    // The check allows a ratio up to 1000: 7000 / 7 = 1000 passes and yields exactly 1000
    // multiples ending at 7000 itself, while 7007 / 7 = 1001 gives a warning. A start above the
    // maximum gives an error, which has a different title.
    EXPECT_TRUE(DivisorTools::checkMultiples(7, 7000).isEmpty());  // ratio exactly 1000
    EXPECT_EQ(DivisorTools::multiples(7, 7000).size(), 1000);
    EXPECT_EQ(DivisorTools::multiples(7, 7000).last(), 7000);
    // The list stops at the last multiple that does not pass the maximum: 9 for the range 3..10.
    EXPECT_EQ(DivisorTools::multiples(3, 10), (QList<qint64>{3, 6, 9}));
    const ToolMessage tooMany = DivisorTools::checkMultiples(7, 7007);
    EXPECT_EQ(tooMany.title, QStringLiteral("注意"));
    EXPECT_EQ(tooMany.text, QStringLiteral("你指定的数查找起来费时太多，请将指定的两数之比不大于1000！"));
    const ToolMessage backwards = DivisorTools::checkMultiples(10, 9);
    EXPECT_EQ(backwards.title, QStringLiteral("出错信息"));
    EXPECT_EQ(backwards.text, QStringLiteral("初始数不能大于最大数！"));
}

TEST(DivisorTools, GreatestCommonDivisorAndLeastCommonMultipleWithoutOverflow)
{
    // The least common multiple must equal a / gcd × b. For 99990 and 99980, gcd = 10 and 9999 ×
    // 99980 = 999700020. For 99991 and 99989, 9998000099 is larger than 2^31 − 1 = 2147483647, so
    // the cases need 64-bit results.
    const struct { qint64 a, b, gcd, lcm; } cases[] = {
        {12, 18, 6, 36},
        {7, 7, 7, 7},
        {1, 99999, 1, 99999},
        {4, 6, 2, 12},
        {99999, 9998, 1, 999790002},
        // a·b passes 2^31: the product is never formed in 32 bits and the multiple is shown.
        {99991, 99989, 1, 9998000099LL},
        {65536, 65537, 1, 4295032832LL},
        {99990, 99980, 10, 999700020},
        {99991, 9973, 1, 997210243},
        {65536, 9999, 1, 655294464},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DivisorTools::greatestCommonDivisor(c.a, c.b), c.gcd) << c.a << "," << c.b;
        EXPECT_EQ(DivisorTools::leastCommonMultiple(c.a, c.b), c.lcm) << c.a << "," << c.b;
    }
    // This confirms the result lies above the 32-bit limit, so a value cut to 32 bits would fail
    // here as well as in the table.
    EXPECT_GT(DivisorTools::leastCommonMultiple(99991, 99989), qint64(std::numeric_limits<qint32>::max()));
}

TEST(FractionTools, CommonDenominatorsAndTheFourOperations)
{
    using namespace FractionTools;
    // in holds numerator 1, denominator 1, numerator 2, denominator 2; n1..d2 are the four
    // expected output boxes. In Arithmetic mode only the first pair is filled: a whole result
    // keeps the denominator "1" (1/2 ÷ 1/4 gives 2/1), while zero leaves the denominator empty.
    const struct {
        Mode mode;
        Operation op;
        std::array<QString, 4> in;
        const char *n1, *d1, *n2, *d2;
    } cases[] = {
        {Mode::CommonDenominator, Operation::Add, {"1", "2", "1", "3"}, "3", "6", "2", "6"},
        {Mode::CommonDenominator, Operation::Add, {"1", "4", "1", "6"}, "3", "12", "2", "12"},
        {Mode::CommonDenominator, Operation::Add, {"2", "4", "3", "6"}, "1", "2", "1", "2"},
        {Mode::CommonDenominator, Operation::Add, {"3", "", "1", "2"}, "6", "2", "1", "2"},  // an empty denominator is 1
        {Mode::Arithmetic, Operation::Add, {"1", "2", "1", "2"}, "1", "1", "", ""},         // reduces to a whole number
        {Mode::Arithmetic, Operation::Add, {"1", "3", "1", "6"}, "1", "2", "", ""},
        {Mode::Arithmetic, Operation::Subtract, {"3", "4", "1", "4"}, "1", "2", "", ""},
        {Mode::Arithmetic, Operation::Subtract, {"1", "2", "2", "4"}, "0", "", "", ""},
        {Mode::Arithmetic, Operation::Multiply, {"2", "3", "3", "4"}, "1", "2", "", ""},
        {Mode::Arithmetic, Operation::Multiply, {"0", "3", "3", "4"}, "0", "", "", ""},
        {Mode::Arithmetic, Operation::Divide, {"1", "2", "1", "4"}, "2", "1", "", ""},
        {Mode::Arithmetic, Operation::Divide, {"7", "9", "14", "3"}, "1", "6", "", ""},
        {Mode::Arithmetic, Operation::Add, {"9999", "9998", "9997", "9996"}, "99950005", "49970004", "", ""},
    };
    for (const auto &c : cases) {
        const Outcome o = calculate(c.mode, c.op, c.in);
        const QString row = c.in[0] + "/" + c.in[1] + " " + c.in[2] + "/" + c.in[3];
        // A successful calculation leaves the message empty, and the row is shown when one is
        // present.
        EXPECT_TRUE(o.message.isEmpty()) << qPrintable(row) << qPrintable(o.message.text);
        EXPECT_EQ(o.numerator1, QString::fromUtf8(c.n1)) << qPrintable(row);
        EXPECT_EQ(o.denominator1, QString::fromUtf8(c.d1)) << qPrintable(row);
        EXPECT_EQ(o.numerator2, QString::fromUtf8(c.n2)) << qPrintable(row);
        EXPECT_EQ(o.denominator2, QString::fromUtf8(c.d2)) << qPrintable(row);
    }
}

TEST(FractionTools, BadEntriesAreAnsweredAndTheRightBoxesEmptied)
{
    using namespace FractionTools;
    // clearAll asks the caller to empty every box; box names the single box to empty, and -1 means
    // none. A zero numerator or denominator points at its own box. Text that is not a whole
    // number, or is negative, clears everything. A subtraction whose result would be negative
    // clears nothing. A zero divisor (here the second numerator under Divide) clears everything.
    const struct {
        Mode mode;
        Operation op;
        std::array<QString, 4> in;
        const char *text;
        bool clearAll;
        int box;
    } cases[] = {
        {Mode::CommonDenominator, Operation::Add, {"0", "2", "1", "3"}, "请在分子栏中输入非0的数字,请重新输入！", false, FirstNumerator},
        {Mode::CommonDenominator, Operation::Add, {"1", "2", "0", "3"}, "请在分子栏中输入非0的数字,请重新输入！", false, SecondNumerator},
        {Mode::Arithmetic, Operation::Add, {"1", "0", "1", "3"}, "你输入的分母没有意义，请重新输入！", false, FirstDenominator},
        {Mode::Arithmetic, Operation::Add, {"1", "2", "1", "0"}, "你输入的分母没有意义，请重新输入！", false, SecondDenominator},
        {Mode::Arithmetic, Operation::Add, {"1.5", "2", "1", "3"}, "数据输入有误，请重新检查！", true, -1},
        {Mode::Arithmetic, Operation::Add, {"", "2", "1", "3"}, "数据输入有误，请重新检查！", true, -1},
        {Mode::Arithmetic, Operation::Add, {"a", "2", "1", "3"}, "数据输入有误，请重新检查！", true, -1},
        {Mode::Arithmetic, Operation::Add, {"-1", "2", "1", "3"}, "数据输入不能小于0，请你重新输入！", true, -1},
        {Mode::CommonDenominator, Operation::Add, {"1", "-2", "1", "3"}, "数据输入不能小于0，请你重新输入！", true, -1},
        {Mode::Arithmetic, Operation::Subtract, {"1", "3", "1", "2"}, "输入的数据中，前面不能大于后面（否则会出现负数）！", false, -1},
        {Mode::Arithmetic, Operation::Divide, {"1", "3", "0", "2"}, "除数不能为0，请重新输入！", true, -1},
    };
    for (const auto &c : cases) {
        const Outcome o = calculate(c.mode, c.op, c.in);
        EXPECT_EQ(o.message.title, QStringLiteral("出错信息")) << c.text;
        EXPECT_EQ(o.message.text, QString::fromUtf8(c.text)) << qPrintable(c.in[0] + "/" + c.in[1]);
        EXPECT_EQ(o.clearAllInputs, c.clearAll) << c.text;
        EXPECT_EQ(o.clearBox, c.box) << c.text;
        // On any error no result is filled.
        EXPECT_TRUE(o.numerator1.isEmpty());
    }
}

namespace {
using Q = SequenceTools::Quantity;

SequenceTools::Outcome sequence(Q g1, const char *v1, Q g2, const char *v2, Q g3, const char *v3, Q wanted)
{
    // The three given quantities and their texts are matched by position; wanted is the quantity
    // to solve for.
    SequenceTools::Input in;
    in.given = {g1, g2, g3};
    in.texts = {QString::fromUtf8(v1), QString::fromUtf8(v2), QString::fromUtf8(v3)};
    in.wanted = wanted;
    return SequenceTools::solve(in);
}
}

TEST(SequenceTools, EveryWantedQuantityFromEveryMissingOne)
{
    // The sequence 1, 3, 5, ..., 19: a1 = 1, an = 19, d = 2, n = 10, S = 100.
    const struct { Q g1; const char *v1; Q g2; const char *v2; Q g3; const char *v3; Q wanted; double value; } cases[] = {
        {Q::First, "1", Q::Last, "10", Q::Count, "10", Q::Sum, 55},
        {Q::First, "1", Q::Sum, "10", Q::Count, "4", Q::Difference, 1},
        {Q::Last, "19", Q::Sum, "100", Q::Count, "10", Q::First, 1},        // a1, missing d
        {Q::Difference, "2", Q::Sum, "100", Q::Count, "10", Q::First, 1},   // a1, missing an
        {Q::Last, "19", Q::Sum, "100", Q::Difference, "2", Q::First, 1},    // a1, missing n
        {Q::Last, "19", Q::Difference, "2", Q::Count, "10", Q::First, 1},   // a1, missing S
        {Q::First, "1", Q::Sum, "100", Q::Count, "10", Q::Last, 19},        // an, missing d
        {Q::Difference, "2", Q::Sum, "100", Q::Count, "10", Q::Last, 19},   // an, missing a1
        {Q::First, "1", Q::Sum, "100", Q::Difference, "2", Q::Last, 19},    // an, missing n
        {Q::First, "1", Q::Difference, "2", Q::Count, "10", Q::Last, 19},   // an, missing S
        {Q::Last, "19", Q::Sum, "100", Q::Count, "10", Q::Difference, 2},   // d, missing a1
        {Q::First, "1", Q::Last, "19", Q::Sum, "100", Q::Difference, 2},    // d, missing n
        {Q::First, "1", Q::Last, "19", Q::Count, "10", Q::Difference, 2},   // d, missing S
        {Q::Last, "19", Q::Sum, "100", Q::Difference, "2", Q::Count, 10},   // n, missing a1
        {Q::First, "1", Q::Sum, "100", Q::Difference, "2", Q::Count, 10},   // n, missing an
        {Q::First, "1", Q::Last, "19", Q::Sum, "100", Q::Count, 10},        // n, missing d
        {Q::First, "1", Q::Last, "19", Q::Difference, "2", Q::Count, 10},   // n, missing S
        {Q::Last, "19", Q::Difference, "2", Q::Count, "10", Q::Sum, 100},   // S, missing a1
        {Q::First, "1", Q::Difference, "2", Q::Count, "10", Q::Sum, 100},   // S, missing an
        {Q::First, "1", Q::Last, "19", Q::Difference, "2", Q::Sum, 100},    // S, missing n
        {Q::First, "1.5", Q::Last, "4.5", Q::Difference, "1", Q::Sum, 12},  // decimals in the first boxes
        {Q::First, "5", Q::Last, "5", Q::Count, "1", Q::Difference, 0},     // one term
        {Q::First, "5", Q::Last, "1", Q::Count, "5", Q::Difference, -1},    // falling sequence
    };
    for (const auto &c : cases) {
        const SequenceTools::Outcome o = sequence(c.g1, c.v1, c.g2, c.v2, c.g3, c.v3, c.wanted);
        EXPECT_TRUE(o.message.isEmpty()) << c.v1 << " " << c.v2 << " " << c.v3 << ": " << qPrintable(o.message.text);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so values found through square
        // roots must land almost exactly on the integers.
        EXPECT_DOUBLE_EQ(o.value, c.value) << c.v1 << " " << c.v2 << " " << c.v3;
    }
}

TEST(SequenceTools, ChecksAndImpossibleSequencesGiveMessagesNeverNaN)
{
    // Validity depends on the box and its text, not on the quantity. "3.5" as a third-box count is
    // rejected as input, while "2.5" as a first-box count is read and then fails as a non-integer
    // count. "0.0" is rejected, though "0" and "1.5" in the first boxes are accepted. A blank " "
    // counts as missing, and a repeated quantity, whether given or wanted, is a contradiction.
    const struct { Q g1; const char *v1; Q g2; const char *v2; Q g3; const char *v3; Q wanted; const char *title; const char *text; } cases[] = {
        {Q::First, "1", Q::First, "2", Q::Count, "3", Q::Sum, "选项矛盾",
         "请检查你的选项是否正确，看看你的已知条件和所求的选择是不是有相同的！"},
        {Q::First, "1", Q::Last, "2", Q::Count, "3", Q::Count, "选项矛盾",
         "请检查你的选项是否正确，看看你的已知条件和所求的选择是不是有相同的！"},
        {Q::First, "1", Q::Last, " ", Q::Count, "3", Q::Sum, "缺少输入项", "你有的项目还没有输入，请重新输入！"},
        {Q::First, "x", Q::Last, "2", Q::Count, "3", Q::Sum, "输入错误", "你的输入项目中输入的不是一个有效数字，请你重新输入！"},
        {Q::First, "1", Q::Last, "2", Q::Count, "3.5", Q::Sum, "输入错误", "你的输入项目中输入的不是一个有效数字，请你重新输入！"},
        {Q::First, "0.0", Q::Last, "2", Q::Count, "3", Q::Sum, "输入错误", "你的输入项目中输入的不是一个有效数字，请你重新输入！"},
        {Q::First, "1", Q::Last, "2", Q::Count, "0", Q::Sum, "项数输入错误", "数列的项数必须大于0，请你重新输入项数！"},
        {Q::Count, "2.5", Q::Last, "2", Q::First, "1", Q::Sum, "计算错误", "项数不是整数，请你重新输入数据！"},
        {Q::First, "-1", Q::Last, "2", Q::Count, "3", Q::Sum, "输入错误", "数列的首项和末项都不能小于0，请你重新输入数据！"},
        {Q::First, "1", Q::Last, "2", Q::Count, "1", Q::Sum, "错误输入", "在只有一项的情况下，首项和末项必需相等才行，请重新输入！"},
        {Q::First, "1", Q::Last, "2", Q::Count, "1", Q::Difference, "错误输入", "在只有一项的情况下，首项和末项必需相等才行，请重新输入！"},
        {Q::Last, "2", Q::Sum, "3", Q::Count, "1", Q::Difference, "输入错误", "在只有一项的情况下，数列和与未项必须相同才可，请你重新输入数据！"},
        {Q::First, "2", Q::Sum, "3", Q::Count, "1", Q::Difference, "计算错误", "在只有一项的情况下，首项必须与数列和相同，请你重新输入数据！"},
        {Q::Last, "5", Q::Sum, "7", Q::Difference, "0", Q::Count, "计算错误", "公差为0的时候，末项必须与数列和相同，请你重新输入数据！"},
        {Q::First, "5", Q::Sum, "7", Q::Difference, "0", Q::Count, "计算错误", "公差为0的时候，首项必须与数列和相同，请你重新输入数据！"},
        {Q::First, "1", Q::Last, "2", Q::Difference, "0", Q::Count, "计算错误", "公差为0的时候，首项必须与末项相同，请你重新输入数据！"},
        {Q::First, "1", Q::Last, "10", Q::Difference, "2", Q::Count, "计算错误", "项数不是整数，请你重新输入数据！"},
        // a1 + an = 0 would divide by zero.
        {Q::First, "0", Q::Last, "0", Q::Sum, "5", Q::Count, "计算错误", "根据你输入的数据，这样的数列不存在，请你重新输入数据！"},
        {Q::First, "0", Q::Last, "0", Q::Sum, "5", Q::Difference, "计算错误", "根据你输入的数据，这样的数列不存在，请你重新输入数据！"},
        // (2an + d)² - 8dS < 0 and (2a1 - d)² + 8dS < 0 have no root.
        {Q::Last, "1", Q::Sum, "100", Q::Difference, "2", Q::First, "计算错误", "根据你输入的数据，这样的数列不存在，请你重新输入数据！"},
        {Q::Last, "1", Q::Sum, "100", Q::Difference, "2", Q::Count, "计算错误", "根据你输入的数据，这样的数列不存在，请你重新输入数据！"},
        {Q::First, "1", Q::Sum, "100", Q::Difference, "-2", Q::Last, "计算错误", "根据你输入的数据，这样的数列不存在，请你重新输入数据！"},
        {Q::First, "1", Q::Sum, "100", Q::Difference, "-2", Q::Count, "计算错误", "根据你输入的数据，这样的数列不存在，请你重新输入数据！"},
        // Constant sequences whose count could be anything.
        {Q::First, "3", Q::Last, "3", Q::Difference, "0", Q::Count, "计算错误", "公差为0并且首项与末项相同时，项数可以是任意的，请你换一组已知条件！"},
        {Q::First, "3", Q::Last, "3", Q::Difference, "0", Q::Sum, "计算错误", "公差为0并且首项与末项相同时，项数可以是任意的，请你换一组已知条件！"},
        // The count from the ends runs backwards.
        {Q::First, "10", Q::Last, "1", Q::Difference, "2", Q::Count, "计算错误", "根据你输入的数据，这样的数列不存在，请你重新输入数据！"},
    };
    for (const auto &c : cases) {
        const SequenceTools::Outcome o = sequence(c.g1, c.v1, c.g2, c.v2, c.g3, c.v3, c.wanted);
        EXPECT_EQ(o.message.title, QString::fromUtf8(c.title)) << c.v1 << " " << c.v2 << " " << c.v3;
        EXPECT_EQ(o.message.text, QString::fromUtf8(c.text)) << c.v1 << " " << c.v2 << " " << c.v3;
    }
    // A constant sequence of one term and of zeros has an answer.
    EXPECT_DOUBLE_EQ(sequence(Q::Last, "5", Q::Sum, "5", Q::Difference, "0", Q::Count).value, 1);
    // All zeros with d = 0 has S = 0, so asking for the sum succeeds even though asking for the
    // count is refused.
    EXPECT_TRUE(sequence(Q::First, "0", Q::Last, "0", Q::Difference, "0", Q::Sum).message.isEmpty());
}
