#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "PatternGroup.h"
#include "PuzzleGenerators.h"

class BandedReport;

// Printable practice sheets of the find-the-pattern rows and the fun equations, in three forms:
// JSON lines (one object per row or puzzle, for inspecting the generators), plain text and an A4
// report. The command-line tool is a thin shell over these.

enum class SheetFormat { Text, Jsonl, Pdf };

struct SheetOptions
{
    PatternRange range = PatternRange::Within20;
    PatternLevel level = PatternLevel::Normal;
    int count = 0;
    bool seeded = false;
    quint64 seed = 0;
    SheetFormat format = SheetFormat::Text;
    QString out;   // empty or "-": standard output
};

// Parses the options after "pattern" (withRangeAndLevel: --range and --level are required) or
// after "puzzle". On a bad argument returns false and a one-line message in `error`.
bool parseSheetOptions(const QStringList &args, bool withRangeAndLevel, SheetOptions &options, QString &error);

// `count` groups drawn from a generator seeded with `seed`.
QList<PatternGroup> patternSheetGroups(const SheetOptions &options);
QByteArray patternSheetJsonl(const QList<PatternGroup> &groups);
QString patternSheetText(const QList<PatternGroup> &groups, const SheetOptions &options);
BandedReport patternSheetReport(const QList<PatternGroup> &groups, const SheetOptions &options);

QList<Puzzle> puzzleSheetPuzzles(const SheetOptions &options);
QByteArray puzzleSheetJsonl(const QList<Puzzle> &puzzles);
QString puzzleSheetText(const QList<Puzzle> &puzzles, const SheetOptions &options);
BandedReport puzzleSheetReport(const QList<Puzzle> &puzzles, const SheetOptions &options);
