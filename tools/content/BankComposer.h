#pragma once

#include <QList>
#include <QSet>

#include "BankModel.h"
#include "BankQuestionFile.h"
#include "TopicSupport.h"

// Writes the fixed papers of every section: questions from the section's topic generators mixed
// with the hand-written questions that serve it, as fill-in, choice and true/false rows.
namespace bank {

// Questions per paper: 7 for a section with two papers, 6 with three.
int questionsPerPaper(int papers);

// The seed of a section: the same on every build, different for every edition and section.
quint64 sectionSeed(const QString &tiku, int volume, int unit, int section);

// The rows of one section (unit, section, paper, difficulty, points filled in; 编号 left 0). A
// candidate the guards of BankGuards refuse is never used: `taught` (the unit and section names
// of the catalogue up to this section) sets what the question may use, and `volumeSeen` (when
// given) holds the questions already in the volume, so none is used twice in one volume. 难度 is
// the question's own level (its steps, the size of its numbers), not its place in the paper.
QList<BankRow> composeSection(const SectionInfo &section, const QList<QuestionFile> &files, quint64 seed,
                              const QString &taught = {}, QSet<QString> *volumeSeen = nullptr);

// The whole bank of an edition: every section's rows, numbered 1.. within each volume's table.
Bank composeBank(const EditionSections &edition, const QList<QuestionFile> &files);

// A fact as a question row of the given type (FillIn, Choice or TrueFalse). For TrueFalse,
// `truth` says whether the sentence shows the right value. False when the fact cannot take that
// form (no wrong answers for a choice or a false sentence, several blanks for true/false).
bool renderFact(const Fact &fact, int type, bool truth, Random &r, BankRow &row);
// A hand-written question as a row.
BankRow renderHand(const HandQuestion &q);

// An option value as shown: a fraction "a÷b" of a fraction fact becomes "a", "──", "b" on three lines.
QString optionText(const QString &value, bool fraction);

}
