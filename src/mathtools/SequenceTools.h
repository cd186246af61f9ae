#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "ToolMessage.h"

// The arithmetic sequence a1, a1 + d, ..., an of n terms with sum S: three quantities given, one
// wanted, the fifth neither.
namespace SequenceTools {

// In the order of the quantity lists: 首项, 末项, 公差, 项数, 数列和.
enum class Quantity { First, Last, Difference, Count, Sum };
QStringList quantityNames();

struct Input
{
    std::array<Quantity, 3> given{Quantity::First, Quantity::Last, Quantity::Difference};
    std::array<QString, 3> texts;  // the three value boxes; the third accepts whole numbers only
    Quantity wanted = Quantity::Sum;
};

struct Outcome
{
    ToolMessage message;  // empty when `value` stands
    double value = 0;
};

// Checks the entries and computes the wanted quantity. Never divides by zero or takes the root of
// a negative number: a sequence the entries cannot have is answered with a message.
Outcome solve(const Input &input);

}
