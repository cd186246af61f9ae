#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "BankModel.h"

// What a teacher holding the textbook would refuse in a question, checked by the content builder
// and by qorivo-cli bank check beside the answer checks of BankCheck.
namespace bank {

// Faults of a row on its own: a "rectangle" that is a square or has 宽 ≥ 长; 化简 or rounding with
// nothing to do; a premise that is false ("各位数字之和能被3整除" when it is not); prices and
// quantities absurd for their context; a hint that names a step the question does not have
// ("先算出结果" with nothing to compute, 通分 for fractions of one denominator) or gives the answer
// away; a blank that runs into the word after it ("按（　　）键" answered 清除键).
QStringList guardFaults(const BankRow &row);

// Faults of a row against the section it is filed under: the limits the section's name sets
// (前后/左右 without 上/下, 同分母, 不含括号, "6和7" numbers), and what the edition's catalogue has
// taught at or before the section (`taught`: the names of every unit and section up to and
// including it): units such as 毫米 or 吨, decimals, fractions, percentages, negative numbers,
// letters, pie and line charts, and numbers beyond 20, 100 or 10000.
QStringList scopeFaults(const BankRow &row, const QString &sectionName, const QString &taught);

// What each section of an edition has taught by the time its questions are asked, in catalogue
// order (one text per section, for scopeFaults): every earlier unit and section, the sections of
// its own unit up to and including it, and its unit's name less the words only a later section of
// the unit names.
QStringList taughtInOrder(const QList<SectionInfo> &sections);

// The name of the well-known puzzle a question is ("蜗牛爬井", "锯木头", "对折", "排队" …), or an
// empty text. Such a puzzle fits many sections, so a volume asks it in one section only.
QString genericPuzzle(const BankRow &row);

// The form of a question regardless of its numbers and names: the type and the text with every
// number, fraction and child's name replaced. Two questions of one form practise the same thing.
QString questionForm(const BankRow &row);

}
