/*
 * Holds the number games' rules apart from any widget: board sizes and targets per range, board
 * filling and shuffling, pair checks, the secret four-digit code and its judging, and the texts
 * the screens show. Every random choice is drawn from the Random passed in by the caller.
 */
#include "NumberGameRules.h"

#include <cstdlib>
#include <utility>

#include "Random.h"

namespace numbergames {

QStringList rangeNames()
{
    // The position in this list is the range number that boardSize and drawTarget take.
    return {QStringLiteral("10以内"), QStringLiteral("20以内"), QStringLiteral("50以内"), QStringLiteral("100以内")};
}

BoardSize boardSize(int range)
{
    switch (range) {
    case 1: return {5, 6, 15, 20};
    case 2: return {7, 8, 28, 50};
    case 3: return {7, 8, 28, 100};
    // Any range other than 1 to 3 falls back to the smallest board.
    default: return {4, 5, 10, 10};
    }
}

int drawTarget(Game game, int range, Random &random)
{
    static const int sums[4][2] = {{3, 11}, {10, 21}, {20, 51}, {50, 101}};
    static const int differences[4][2] = {{1, 11}, {1, 21}, {10, 51}, {10, 101}};
    // Clamping keeps the table lookup in bounds; the memory game's target is the range's maximum.
    range = qBound(0, range, 3);
    if (game == SumGame)
        return random.rnd(sums[range][0], sums[range][1]);
    if (game == DifferenceGame)
        return random.rnd(differences[range][0], differences[range][1]);
    return boardSize(range).maximum;
}

QList<Cell> buildBoard(Game game, const BoardSize &size, int target, Random &random)
{
    const int R = size.rows, C = size.cols;
    QList<Cell> cells(R * C);
    // at takes a 1-based row and column into the row-major list.
    auto at = [&](int r, int c) -> Cell & { return cells[(r - 1) * C + (c - 1)]; };
    for (int r = 1; r <= R; ++r)
        for (int c = 1; c <= C; ++c) {
            Cell &cell = at(r, c);
            // Each cell starts placed at its own position; only the place fields move in the
            // shuffle below.
            cell.row = cell.placeRow = r;
            cell.col = cell.placeCol = c;
        }
    auto fill = [&](int i, int j) {
        Cell &first = at(i, j);
        // Cells are filled in point-mirrored pairs: with 4 rows and 5 columns, (1,2) pairs with
        // (4,4), so every value has its partner on the board.
        Cell &mirror = at(R + 1 - i, C + 1 - j);
        if (game == SumGame) {
            first.value = random.rnd(1, target);
            mirror.value = target - first.value;
        } else if (game == DifferenceGame) {
            first.value = random.rnd(0, size.maximum + 1 - target);
            // The partner is the first value plus or minus the target, so their absolute
            // difference is the target.
            mirror.value = first.value < target ? first.value + target : first.value - target;
        } else {
            first.value = mirror.value = random.rnd(1, target);
        }
    };
    // With an odd row count the left C/2 columns of every row are filled, mirroring onto the right
    // columns; with an even count the top half of the rows.
    if (R % 2) {
        for (int i = 1; i <= R; ++i)
            for (int j = 1; j <= C / 2; ++j)
                fill(i, j);
    } else {
        for (int i = 1; i <= R / 2; ++i)
            for (int j = 1; j <= C; ++j)
                fill(i, j);
    }
    for (Cell &cell : cells) {
        // Swapping places with a random cell keeps the places a permutation of the board, so no
        // two cells share a spot.
        Cell &other = at(random.rnd(1, R + 1), random.rnd(1, C + 1));
        std::swap(cell.placeRow, other.placeRow);
        std::swap(cell.placeCol, other.placeCol);
    }
    return cells;
}

bool pairMatches(Game game, int a, int b, int target)
{
    if (game == SumGame)
        return a + b == target;
    if (game == DifferenceGame)
        return std::abs(a - b) == target;
    // Only the sum and difference games pair by this rule; any other game gets false.
    return false;
}

std::array<int, 4> drawCode(Random &random)
{
    random.rnd(0, 10);   // the first draw after seeding is thrown away
    int x = random.rnd(0, 10), y = random.rnd(0, 10);
    if (x == y) {
        if (x < 5) {
            y = random.rnd(x + 1, 10);
        } else {
            y = random.rnd(5, 10);
            x = random.rnd(0, y);
        }
    }
    if (y < x)
        std::swap(x, y);
    // z picks the lowest value, with extra draws when it repeats x.
    const int z = random.rnd(0, 10);
    int s1, s2, s3;
    if (z < x) {
        s1 = z; s2 = x; s3 = y;
    } else if (z == x && x > 0) {
        s1 = random.rnd(0, x); s2 = x; s3 = y;
    } else if (z == x) {
        if (y < 5) {
            s1 = 0; s2 = y; s3 = random.rnd(y + 1, 10);
        } else {
            s1 = 0; s2 = random.rnd(1, y); s3 = y;
        }
    } else if (y <= 5) {
        s1 = x; s2 = y; s3 = random.rnd(y + 1, 10);
    } else if (y == x + 1) {
        s1 = random.rnd(0, 5); s2 = x; s3 = y;
    } else {
        s1 = x; s2 = random.rnd(x + 1, y); s3 = y;
    }
    int s4;
    // s4 is drawn above s3; when s3 is already 9, s4 is pinned to 9 and s3, then s2, then s1 are
    // pushed down one step as far as needed.
    if (s3 < 9) {
        s4 = random.rnd(s3 + 1, 10);
    } else {
        s4 = 9;
        if (s2 < 8) {
            s3 = random.rnd(s2 + 1, 9);
        } else {
            s3 = 8;
            if (s1 < 7) {
                s2 = random.rnd(s1 + 1, 8);
            } else {
                s2 = 7;
                s1 = random.rnd(0, 7);
            }
        }
    }
    // One draw chooses among six orders; 0 and any value outside 1 to 5 keep s1..s4 as built.
    switch (random.rnd(0, 6)) {
    case 1: return {s2, s3, s4, s1};
    case 2: return {s3, s4, s1, s2};
    case 3: return {s4, s1, s2, s3};
    case 4: return {s1, s4, s3, s2};
    case 5: return {s3, s1, s4, s2};
    default: return {s1, s2, s3, s4};
    }
}

Verdict judgeGuess(const std::array<int, 4> &code, const std::array<int, 4> &guess)
{
    Verdict v;
    // The same digit in the same box counts as A, in another box as B: code 1234 and guess 1325
    // give 1A2B.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (guess[i] == code[j])
                (i == j ? v.a : v.b) += 1;
    return v;
}

int firstRepeatedBox(const std::array<int, 4> &g)
{
    static const int pairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    // Returns the 1-based box of the first equal pair in this order, so {5,3,5,3} gives 1; 0 means
    // all four differ.
    for (const auto &p : pairs)
        if (g[p[0]] == g[p[1]])
            return p[0] + 1;
    return 0;
}

QString historyLine(int number, const std::array<int, 4> &g, Verdict v)
{
    // For example 第3次：1234判断：1A2B.
    return QStringLiteral("第%1次：%2%3%4%5判断：%6A%7B")
        .arg(number)
        .arg(g[0])
        .arg(g[1])
        .arg(g[2])
        .arg(g[3])
        .arg(v.a)
        .arg(v.b);
}

QString clockText(int seconds)
{
    // Minutes are never carried into hours: 3725 seconds show as 00:62:05.
    return QStringLiteral("00:%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString rulesTitle(Game game)
{
    switch (game) {
    case SumGame: return QStringLiteral("《拼数字和》游戏说明！");
    case DifferenceGame: return QStringLiteral("《拼数字差》游戏说明！");
    case MemoryGame: return QStringLiteral("《对对碰》游戏说明！");
    // Every other game, including the code-guessing one, takes this default.
    default: return QStringLiteral("《猜数字》游戏说明！");
    }
}

QString rulesText(Game game)
{
    switch (game) {
    case SumGame:
        return QStringLiteral("　　《拼数字和》\n１、点击＂开始＂将初始化游戏并计时开始。\n２、在出现的各数字中点击各数字。\n３、请点击2个数字使和满足要求。\n４、若2数字的和满足要求，则数字消失。\n５、若所有的数字都消失，小朋友就赢得胜利。\n６、若游戏时间超过30分钟，小朋友就输了。\n７、如果选择错误，有可能导致无法消完，这样你就输了。");
    case DifferenceGame:
        return QStringLiteral("　　《拼数字差》\n１、点击＂开始＂将初始化游戏并计时开始。\n２、在出现的各数字中点击各数字。\n３、请点击2个数字使差满足要求。\n４、若2数字的差满足要求，则数字消失。\n５、若所有的数字都消失，小朋友就赢得胜利。\n６、若游戏时间超过30分钟，小朋友就输了。\n７、如果选择错误，有可能导致无法消完，这样你就输了。");
    case MemoryGame:
        return QStringLiteral("　　《对对碰》\n１、首先选择对对碰的数字范围。\n２、点击＂开始＂将初始化游戏并计时开始。\n３、如果点击的两个数字相同（数字隐藏），那么这两个相同的数字则消失。\n４、若所有的数字都消失，小朋友就赢得胜利。\n５、若游戏时间超过30分钟，小朋友就输了。");
    default:
        return QStringLiteral("　　《猜数字》\n１、在上面4个按钮上分别输入0～9数字，并且4个数字各不相同。\n２、输入完后，点击“确定”按钮（或按回车键），查看猜的结果。\n３、结果中显示“mAnB”形式，其中m表示数字正确且在正确位置上的数字个数\n　　n表示数字正确但不在正确位置上的数字个数。\n４、若在30分钟内或16次猜测中没能猜出正确结果，你就输了。\n５、在30分钟内，并且猜的次数少于16次，能猜出结果（数字顺序一致），你就赢了。\n６、在猜测过程中，你如果点查看答案，将直接结束游戏，给出游戏中的数字答案！\n７、本游戏可充分锻炼小朋友的思考能力和综合分析能力。");
    }
}

}
