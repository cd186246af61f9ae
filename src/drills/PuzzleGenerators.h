#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class Random;

// The reasoning puzzles of the fun-equations screen. Every puzzle is built around a known
// whole-number answer; the screen only shows, judges and counts. Pure logic.
//
// Question texts begin with a line break and use "\n" between lines; arithmetic signs are the
// full-width "＋", "－", "＝" with "×" and "÷".

struct Puzzle
{
    QString kind;          // the generator: "symbolSystems", "twoSymbolSystems", "letterPuzzles", "tablePuzzle", "newOperation"
    QString question;
    int answer = 0;
    QList<int> accepted;   // every answer judged right; always holds `answer` first
    QString answerText;    // shown after "本题答案:"
    // Table puzzles only: the sixteen cells in reading order (four rows of three operands and a
    // result), the hidden one showing the placeholder.
    QStringList table;
};

struct PuzzleSymbols
{
    QString s1, s2, s3;
};

enum class SymbolMode { Shapes, Letters };

// Shapes: one of ten ordered triples of ○ Δ □ ☆; letters: A B C, X Y Z or M N P.
PuzzleSymbols pickSymbols(Random &random, SymbolMode mode);

// Each family draws its own kind; the overloads with `kind` build that kind (for tests and sheets).
Puzzle symbolSystems(Random &random);
Puzzle symbolSystems(Random &random, int kind);        // kind 1 .. 6
Puzzle twoSymbolSystems(Random &random);
Puzzle twoSymbolSystems(Random &random, int kind);     // kind 1 .. 4
Puzzle letterPuzzles(Random &random);
Puzzle letterPuzzles(Random &random, int kind);        // kind 0 .. 5
Puzzle tablePuzzle(Random &random);
Puzzle newOperation(Random &random);

// The table puzzle from given operands (row by row), rule (0: a×b＋c, 1: a＋b＋c, 2: (a＋c)×b),
// hidden cell (1 .. 16, numbered as the screen's labels lbl1 .. lbl16) and placeholder.
Puzzle tablePuzzleFrom(const std::array<int, 12> &operands, int rule, int hiddenCell, const QString &placeholder);

// The screen's draw: rnd(1, 6) picks the family.
Puzzle nextPuzzle(Random &random);

// The trimmed box text is right when it is one of the accepted answers, written as a plain
// decimal numeral ("07" is not 7).
bool puzzleAnswerIsRight(const Puzzle &puzzle, const QString &typed);

// The marked-up answer line "<Title1><Center>本题答案:" + answerText.
QString puzzleAnswerLine(const Puzzle &puzzle);

// The screen clock "00:mm:ss" for a count of seconds (0 .. 3599).
QString puzzleClockText(int seconds);
