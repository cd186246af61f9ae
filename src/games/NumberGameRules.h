#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>

class Random;

// The rules of 数字游戏, apart from any widget.
namespace numbergames {

enum Game { SumGame = 0, DifferenceGame = 1, MemoryGame = 2, CodeGame = 3 };

QStringList rangeNames();   // "10以内", "20以内", "50以内", "100以内"

struct BoardSize
{
    int rows = 4, cols = 5;
    int pairs = 10;         // numok
    int maximum = 10;       // the range maximum M
};
BoardSize boardSize(int range);

// The target of a new board: the sum, the difference, or the memory game's exclusive upper bound.
int drawTarget(Game game, int range, Random &random);

struct Cell
{
    int row = 1, col = 1;   // grid address, 1-based
    int value = 0;          // the number shown (games 0, 1) or hidden (game 2)
    int placeRow = 1, placeCol = 1;   // where the cell stands after the shuffle, 1-based
};

// Fills rows × cols cells in mirror pairs and shuffles where they stand. Cells in row-major order.
QList<Cell> buildBoard(Game game, const BoardSize &size, int target, Random &random);

// Whether two numbers pair up in games 0 and 1.
bool pairMatches(Game game, int a, int b, int target);

// The hidden four-digit code: four different digits in one of six orders of their ascending run.
std::array<int, 4> drawCode(Random &random);

struct Verdict { int a = 0, b = 0; };
Verdict judgeGuess(const std::array<int, 4> &code, const std::array<int, 4> &guess);
// The first pair of equal entries in the order (1,2) (1,3) (1,4) (2,3) (2,4) (3,4): its first
// box 1..4, or 0 when all differ.
int firstRepeatedBox(const std::array<int, 4> &guess);
QString historyLine(int number, const std::array<int, 4> &guess, Verdict v);

QString clockText(int seconds);   // "00:mm:ss"
constexpr int timeLimitSeconds = 1800;
constexpr int guessLimit = 16;

QString rulesTitle(Game game);
QString rulesText(Game game);

}
