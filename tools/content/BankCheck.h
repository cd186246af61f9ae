#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "BankModel.h"

// The checks a question bank must pass before it is written (content builder) or shipped
// (qorivo-cli bank check). Each fault names its edition, table, 编号 (0 for a fault of a whole
// section) and reason.
namespace bank {

struct BankFault
{
    QString edition;
    QString table;
    int number = 0;
    QString reason;

    QString toLine() const;  // tab-separated: edition, table, 编号, reason
};

// Every fault of `bank` against its catalogue sections.
QList<BankFault> checkBank(const Bank &bank, const EditionSections &sections);

// The faults of one row on its own (empty answer, answer forms, options, plain arithmetic).
QStringList rowFaults(const BankRow &row);

// For a question that is plain arithmetic (an expression with blanks, or a comparison to judge):
// an empty text when its answer agrees with the value computed here, independently of the
// generator that wrote it, otherwise the reason. Nothing when the question is not plain
// arithmetic.
std::optional<QString> arithmeticFault(const BankRow &row);

// Per volume of a bank: sections with rows, questions, fill-in / choice / true-false, pictures,
// the fewest question forms of a section (BankGuards' questionForm) and repeated questions.
struct VolumeStats
{
    int volume = 0;
    int catalogueSections = 0;
    int sections = 0;
    int questions = 0;
    int fillIn = 0;
    int choice = 0;
    int trueFalse = 0;
    int pictures = 0;
    int fewestForms = 0;            // question forms of the section with the fewest
    int sectionsUnderSixForms = 0;  // sections practising in fewer than six forms
    QStringList thinSections;       // those sections, "第几章/第几节: forms"
    int repeats = 0;                // copies of a question already in the volume
};
QList<VolumeStats> bankStats(const Bank &bank, const EditionSections &sections);

// The kinds of BankRow::borrowed, in the order the report gives their counts.
QStringList borrowedKinds();

// The sections of a freshly composed bank that took questions from outside their own topics, one
// tab-separated line each: edition code, volume, unit, section, unit name, section name, the
// section's questions, then a count per borrowedKinds() kind. Sections that borrowed nothing are
// left out.
QStringList borrowedReport(const Bank &bank, const EditionSections &sections);

}
