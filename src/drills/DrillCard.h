#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "DrillExercise.h"

class BandedReport;
class Random;
struct DrillUnit;

// Printable mental-arithmetic cards (口算题卡) from the speed drill's generator units.
namespace speeddrill {

enum class CardFormat { Text, Jsonl, Pdf };

struct CardOptions
{
    const DrillUnit *unit = nullptr;
    int generator = 0;  // 0: drawn as the speed drill draws for the unit
    int count = 40;
    bool seeded = false;
    quint64 seed = 0;
    CardFormat format = CardFormat::Text;
    QString out;  // empty or "-": standard output (not for pdf)
};

// Reads `--unit NAME [--generator K] [--count N] [--seed N] [--format jsonl|text|pdf] [--out FILE]`.
// False with a one-line message when an argument is missing, unknown or out of range.
bool parseCardOptions(const QStringList &args, CardOptions *options, QString *error);

struct CardItem
{
    int generator;
    DrillExercise exercise;
};

inline constexpr int kMaxCardCount = 1000;

QList<CardItem> drawCard(const CardOptions &options, Random &random);
// "二年级 · 一般" for a grade unit, "趣味速算" for the tricks.
QString cardLevel(const DrillUnit &unit);

// One JSON object per line: {"unit", "generator", "question", "answer", "hint"}.
QByteArray cardJsonl(const DrillUnit &unit, const QList<CardItem> &items);
// Numbered exercises, then the numbered answers (and hints, when there are any).
QString cardText(const DrillUnit &unit, const QList<CardItem> &items);
// An A4 card: title with grade and difficulty, name/date/score line, the exercises in numbered
// columns, and the answer key on a page of its own.
BandedReport cardReport(const DrillUnit &unit, const QList<CardItem> &items);

}
