#pragma once

#include <QString>
#include <QtGlobal>

#include <span>

class Random;

// The worksheet's arithmetic engine: one random question at a time, written with full-width
// operators ("＋", "－", "×", "÷"), ASCII brackets, and ending in the blank "＝(      )".
//
// Everything the engine writes obeys three rules: every intermediate and final value is a
// non-negative integer, every division is exact (and never by zero), and with a result limit
// the answer stays within it (except where a product budget of 0 still has to draw 1×1).
// Values are 64-bit: four factors of up to 1500 do not fit 32 bits.

struct MathQuestion
{
    QString text;        // ends in "＝(      )"; empty for an unknown family or a refused range
    qint64 answer = 0;
    QString error;       // why nothing was made: rangeError()'s text
};

// The blank every question ends in: full-width equals, "(", six spaces, ")".
inline const QString kAnswerBlank = QStringLiteral("＝(      )");

// family: 1·add + 2·subtract + 4·multiply + 8·divide, plus 100 for brackets (1-15, 101-115).
// range: the largest operand (20, 50, 99, 999 or 1500); limit: the result limit, -1 for none.
// type: 0 for the shorter questions of a worksheet's first section, 1 for the longer ones.
MathQuestion MakeQuestion(Random &random, int family, int range, int limit, int type);

bool isValidFamily(int family);

// The operand ranges the engine works with. Below kMinRange some patterns find no exact division
// and draw for ever (ranges up to 7 were seen to stall; 0 and below divide by zero). Above
// kMaxRange a product of four operands no longer fits 64 bits (R⁴ < 2⁶³ needs R <= 55108), and
// far above it the patterns' own 9·R no longer fits an int.
inline constexpr int kMinRange = 10;
inline constexpr int kMaxRange = 50000;
// Empty when the range and the result limit (-1 for none, else 0 .. kMaxRange) can be used;
// otherwise a one-line explanation in Chinese.
QString rangeError(int range, int limit);
// Families with one pattern list; their question type is ignored.
bool isMixedFamily(int family);

// A divisor of n >= 0: never 1 or n for a composite n up to 30000; 1 or n for 0, 1 and primes.
// Above 30000 the smallest factor from 2 to 97, else 1 or n.
qint64 PickDivisor(Random &random, qint64 n);

// For every n from 0 to 30000 the ascending divisors d of n with 2 <= d and d·d <= n.
class DivisorTable
{
public:
    static constexpr int kLast = 30000;
    static std::span<const int> entry(int n);
    // The entry written as decimal numbers separated by "," ("2,3" for 12).
    static QString text(int n);
};

// The builder steps and joins the family patterns are made of. One engine builds one question
// at a time; its working state is the current expression and a saved left group.
class ExpressionEngine
{
public:
    explicit ExpressionEngine(Random &random);

    MathQuestion make(int family, int range, int limit, int type);

    // Fresh steps start a new current expression; "on" steps continue from it. A set bracket
    // flag wraps the whole new expression in "(" ")". Each returns the new current value.
    qint64 add(qint64 r, qint64 l, bool bracket = false);       // Add
    qint64 addOn(qint64 r, qint64 l, bool bracket = false);     // +Add
    qint64 sub(qint64 r, bool bracket = false);                 // Sub
    qint64 subFrom(qint64 r, bool bracket = false);             // −Sub: current - b
    qint64 subOf(qint64 r, bool bracket = false);               // Sub−: a - current
    qint64 mul(qint64 r, qint64 p, bool bracket = false);       // Mul
    qint64 mulOn(qint64 r, qint64 p, bool bracket = false);     // ×Mul
    qint64 div(qint64 r, bool bracket = false);                 // Div
    qint64 divBy(qint64 r, bool bracket = false);               // ÷Div: current ÷ b
    qint64 divInto(qint64 r, bool bracket = false);             // Div÷: a ÷ current

    // Copies the current expression aside as the left group G1.
    void saveGroup();
    // Join G1 and the current expression G2 into the current expression.
    qint64 joinAdd();
    qint64 joinSub();
    qint64 joinMul();
    qint64 joinDiv();
    void wrap();
    void setCurrent(const QString &text, qint64 value);
    void setSaved(const QString &text, qint64 value);

    qint64 pickDivisor(qint64 n) { return PickDivisor(m_random, n); }
    // "has a divisor": one draw; true for a divisor other than 1 and v, kept in `d`.
    bool hasDivisor(qint64 v, qint64 &d);
    // "double test": two draws; the first not 1 and the second not v.
    bool doubleTest(qint64 v);
    // rnd(a, b) over 64-bit bounds.
    qint64 rnd(qint64 a, qint64 b);

    const QString &text() const { return m_text; }
    qint64 value() const { return m_value; }
    const QString &savedText() const { return m_savedText; }
    qint64 savedValue() const { return m_saved; }

    // True when the text holds a "＋" or "－" outside every bracket.
    static bool hasAddSubOutside(const QString &text);
    static QString bracketed(const QString &text) { return QLatin1Char('(') + text + QLatin1Char(')'); }

private:
    void setStep(QString text, qint64 value, bool bracket);
    // Writes the final text including the blank; make() then appends nothing.
    void finish(const QString &textWithoutBlank, qint64 value);
    bool runPattern(int family, int type);

    // One function per family pattern list (FamilyPatterns.cpp).
    void family1(int type);
    void family101(int type);
    void family2(int type);
    void family102(int type);
    void family3(int type);
    void family103(int type);
    void family4(int type);
    void family104(int type);
    void family5(int type);
    void family105(int type);
    void family6(int type);
    void family106(int type);
    void family7();
    void family107();
    void family8(int type);
    void family108(int type);
    void family9(int type);
    void family109(int type);
    void family10(int type);
    void family110(int type);
    void family11();
    void family111();
    void family12(int type);
    void family112(int type);
    void family13();
    void family113();
    void family14();
    void family114();
    void family15();
    void family115();
    // Shared by 114 and 115.
    void family114Product(int p);
    // The redraw "Mul until v = 0 (then w = rnd(1, R+1)) or v has a divisor w", then ÷ w.
    void mulThenDivideExactly();
    void nDividedByGroup(qint64 &n, qint64 &d);

    bool limited() const { return m_limit >= 0; }

    Random &m_random;
    int m_range = 0;
    int m_limit = -1;
    QString m_text;
    qint64 m_value = 0;
    QString m_savedText;
    qint64 m_saved = 0;
    bool m_ownBlank = false;
};
