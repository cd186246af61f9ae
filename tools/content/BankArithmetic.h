#pragma once

#include <QString>

#include <optional>

// Exact arithmetic on the texts of the question bank, written apart from the generators so that
// the checks compute every plain arithmetic answer a second time, independently.
namespace bank {

// An exact fraction num/den with den > 0, always in lowest terms.
struct Rational
{
    long long num = 0;
    long long den = 1;

    bool operator==(const Rational &o) const { return num == o.num && den == o.den; }
};

// Evaluates an expression of decimal numbers (digits, "." as decimal point), "%" after a number,
// the signs ＋ － × ÷ ∶ (and their ASCII forms + - * :), a leading minus and brackets (full-width
// or ASCII). "a÷b" and "a∶b" divide; "a/b" between two numbers is a fraction written inline, one
// number that binds tighter than × and ÷ ("1/2÷1/4" is 2). Nothing when the text is not such an expression, divides by
// zero or overflows.
std::optional<Rational> evaluate(const QString &expression);

// A relation of expressions joined by ＝, ＞ or ＜ ("3＋4＝7", "1/2＞1/3"): true when every link
// holds, false when one does not, nothing when the text is not such a relation.
std::optional<bool> holds(const QString &relation);

// True when the text uses only what evaluate() and holds() read, plus blanks and spaces.
bool isArithmeticText(const QString &text);

}
