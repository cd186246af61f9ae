/*
 * Checks the number games' rules on seeded generators, then the NumberGamesScreen through its
 * handler methods and, in one test, through real mouse clicks. The rules tests cover board
 * pairing, the four-digit code's shapes, the A/B verdicts, repeated-digit detection, history lines
 * and the clock text. The screen tests share a fixture that seeds the global random source, resets
 * the parked state and shows a 1024x740 screen. ScopedRecorders capture message boxes and sounds
 * and supply scripted answers to questions, so no real dialog opens. The last test instead closes
 * real boxes with ModalCloser.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "GamesTestSupport.h"
#include "NumberGameRules.h"
#include "NumberGamesScreen.h"
#include "QmlMovie.h"
#include "Random.h"
#include "Shell.h"
#include "TestSupport.h"

using namespace numbergames;

// Covers 300 boards: three games, four ranges, 25 seeds each. The seed seed * 31 + range keeps
// every combination distinct. Board places are encoded as row * 100 + col, so a duplicate place
// shrinks the set below the cell count.
TEST(NumberGameRules, BoardsPairUpByTheirRuleAndEveryPlaceIsUsedOnce)
{
    for (int game : {SumGame, DifferenceGame, MemoryGame})
        for (int range = 0; range < 4; ++range)
            for (int seed = 1; seed <= 25; ++seed) {
                Random random(seed * 31 + range);
                const BoardSize size = boardSize(range);
                const int target = drawTarget(Game(game), range, random);
                const QList<Cell> cells = buildBoard(Game(game), size, target, random);
                ASSERT_EQ(cells.size(), size.rows * size.cols);
                EXPECT_EQ(size.rows * size.cols, 2 * size.pairs);
                QSet<int> places;
                for (const Cell &c : cells)
                    places.insert(c.placeRow * 100 + c.placeCol);
                EXPECT_EQ(places.size(), cells.size());
                for (const Cell &c : cells) {
                    // A 1-based cell (row, col) pairs with (rows + 1 - row, cols + 1 - col). In a
                    // row-major list that cell sits at index (rows - row) * cols + (cols - col).
                    // For example, on a 4x5 board, cell (1,1) maps to index 3 * 5 + 4 = 19, which
                    // is the cell (4,5).
                    const Cell &m = cells.at((size.rows - c.row) * size.cols + (size.cols - c.col));
                    SCOPED_TRACE(QStringLiteral("game %1 range %2 seed %3").arg(game).arg(range).arg(seed).toStdString());
                    if (game == SumGame) {
                        EXPECT_EQ(c.value + m.value, target);
                        EXPECT_GE(c.value, 0);
                    } else if (game == DifferenceGame) {
                        EXPECT_EQ(std::abs(c.value - m.value), target);
                        EXPECT_GE(c.value, 0);
                        EXPECT_LE(c.value, size.maximum);
                    } else {
                        EXPECT_EQ(c.value, m.value);
                        EXPECT_GE(c.value, 1);
                        EXPECT_LT(c.value, target);
                    }
                }
            }
}

TEST(NumberGameRules, DifferenceTenWithinTenPairsZeroWithTen)
{
    Random random(5);
    // On the range-0 board only 0 and 10 differ by 10, so all 20 cells are 0 or 10, ten of each.
    // pairMatches takes the game, the target, then the two values.
    const QList<Cell> cells = buildBoard(DifferenceGame, boardSize(0), 10, random);
    QList<int> values;
    for (const Cell &c : cells)
        values.append(c.value);
    EXPECT_EQ(values.count(0), 10);
    EXPECT_EQ(values.count(10), 10);
    EXPECT_TRUE(pairMatches(DifferenceGame, 10, 0, 10));
    EXPECT_TRUE(pairMatches(SumGame, 3, 4, 7));
    EXPECT_FALSE(pairMatches(SumGame, 3, 3, 7));
}

TEST(NumberGameRules, TheCodeNeverRepeatsADigitAndTakesSixOrders)
{
    QSet<int> orders;
    // Over 3000 seeds, each code must have four distinct digits and match one of six arrangements
    // of its sorted digits, and all six arrangements must occur.
    for (int seed = 0; seed < 3000; ++seed) {
        Random random(seed);
        const auto code = drawCode(random);
        QSet<int> digits(code.begin(), code.end());
        ASSERT_EQ(digits.size(), 4) << seed;
        auto sorted = code;
        std::sort(sorted.begin(), sorted.end());
        // The order is one of the six rotations and swaps of the ascending run.
        const std::array<std::array<int, 4>, 6> shapes{{{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}, {0, 3, 2, 1}, {2, 0, 3, 1}}};
        int found = -1;
        for (int k = 0; k < 6; ++k)
            if (code == std::array<int, 4>{sorted[shapes[k][0]], sorted[shapes[k][1]], sorted[shapes[k][2]], sorted[shapes[k][3]]})
                found = k;
        ASSERT_GE(found, 0) << seed;
        orders.insert(found);
    }
    EXPECT_EQ(orders.size(), 6);
}

TEST(NumberGameRules, VerdictsHistoryAndClock)
{
    const std::array<int, 4> code{1, 2, 3, 4};
    struct Case { std::array<int, 4> guess; int a, b; };
    // Against 1234, guess 1356 has 1 in place (1A) and 3 present elsewhere (1B). Reversing the
    // code gives 0A4B, and disjoint digits give 0A0B.
    const Case cases[] = {{{1, 2, 3, 4}, 4, 0}, {{4, 3, 2, 1}, 0, 4}, {{1, 3, 5, 6}, 1, 1}, {{5, 6, 7, 8}, 0, 0}};
    for (const Case &c : cases) {
        const Verdict v = judgeGuess(code, c.guess);
        EXPECT_EQ(v.a, c.a);
        EXPECT_EQ(v.b, c.b);
    }
    // The result is the 1-based box whose digit appears again later, or 0 when no digit repeats.
    // For {1,2,2,1} that is box 1, whose 1 recurs in box 4.
    EXPECT_EQ(firstRepeatedBox({1, 2, 3, 4}), 0);
    EXPECT_EQ(firstRepeatedBox({1, 2, 2, 1}), 1);
    EXPECT_EQ(firstRepeatedBox({5, 2, 3, 2}), 2);
    EXPECT_EQ(firstRepeatedBox({5, 6, 3, 3}), 3);
    EXPECT_EQ(historyLine(3, {1, 3, 5, 6}, {1, 1}), QStringLiteral("第3次：1356判断：1A1B"));
    EXPECT_EQ(clockText(0), QStringLiteral("00:00:00"));
    EXPECT_EQ(clockText(1800), QStringLiteral("00:30:00"));
    // Seconds are shown as hours, minutes and seconds, each in two digits, so 61 becomes 00:01:01.
    EXPECT_EQ(clockText(61), QStringLiteral("00:01:01"));
}

namespace {

// The members are built before SetUp runs. TearDown destroys the screen first, while the
// built-data root and the recorders still exist.
class NumberGamesScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Random::global().seed(1234);
        Shell::resetParked();
        screen = std::make_unique<NumberGamesScreen>();
        screen->resize(1024, 740);
        screen->show();
    }
    void TearDown() override
    {
        screen.reset();
        Shell::resetParked();
    }
    // Clears the board by its generated mirror pairs.
    void clearBoard()
    {
        // For each cell still shown, clicks it and then its mirror. A mirror already cleared is
        // hidden, so its own turn is skipped. Clicking the pair, not searching for sums, keeps the
        // click count fixed at one pair per visible cell.
        const int R = screen->gridRows(), C = screen->gridCols();
        for (int r = 1; r <= R; ++r)
            for (int c = 1; c <= C; ++c)
                if (!screen->cell(r, c)->isHidden()) {
                    screen->btnclick(NumberGamesScreen::index(r, c));
                    screen->btnclick(NumberGamesScreen::index(R + 1 - r, C + 1 - c));
                }
    }

    gamestest::BuiltData data;
    testsupport::ScopedRecorders recorders;
    std::unique_ptr<NumberGamesScreen> screen;
};

}

// The screen opens in game 0 and does not run until btnjsClick. Starting announces the target in a
// box and in lblstate and lays out a 4x5 board.
TEST_F(NumberGamesScreenTest, SumGameStartsShowsTheTargetAndIsWonByClearingTheBoard)
{
    EXPECT_EQ(screen->gameMode(), 0);
    EXPECT_FALSE(screen->running());
    screen->btnjsClick();
    EXPECT_TRUE(screen->running());
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("游戏正式开始！"));
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("你这次要拼的两个数字之和是%1！").arg(screen->targetNum()));
    EXPECT_EQ(screen->movie()->variable(QStringLiteral("lblstate")), QStringLiteral("数字和为：%1").arg(screen->targetNum()));
    EXPECT_EQ(screen->gridRows(), 4);
    EXPECT_EQ(screen->gridCols(), 5);
    EXPECT_EQ(recorders.sounds.last(), QStringLiteral("right.WAV"));

    // Clicking the selected cell again does nothing; a wrong pair moves the selection.
    screen->btnclick(NumberGamesScreen::index(1, 1));
    EXPECT_TRUE(screen->cellSelected(1, 1));
    screen->btnclick(NumberGamesScreen::index(1, 1));
    EXPECT_TRUE(screen->cellSelected(1, 1));
    // Looks in row 1 for a partner whose sum with (1,1) misses the target. If every partner in row
    // 1 hits the target, the wrong-pair checks are skipped.
    int other = -1;
    for (int c = 2; c <= 5 && other < 0; ++c)
        if (screen->cellValue(1, 1) + screen->cellValue(1, c) != screen->targetNum())
            other = c;
    if (other > 0) {
        screen->btnclick(NumberGamesScreen::index(1, other));
        EXPECT_FALSE(screen->cellSelected(1, 1));
        EXPECT_TRUE(screen->cellSelected(1, other));
        EXPECT_EQ(recorders.sounds.last(), QStringLiteral("wrong.WAV"));
        screen->btnclick(NumberGamesScreen::index(1, other));
        EXPECT_TRUE(screen->cellSelected(1, other));
    }
    // Any two cells with the right sum pair up, not only the generated ones.
    recorders.messages.clear();
    clearBoard();
    // Ten matches clear all 20 cells. lbltime still reads zero because no timer tick ran.
    EXPECT_EQ(screen->matchedCount(), 10);
    EXPECT_FALSE(screen->running());
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("你赢了！"));
    EXPECT_TRUE(recorders.sounds.played.contains(QStringLiteral("good.WAV")));
    EXPECT_EQ(screen->movie()->variable(QStringLiteral("lbltime")), QStringLiteral("00:00:00"));
}

TEST_F(NumberGamesScreenTest, MemoryGameUncoversCoversAgainAndRemovesEqualPairs)
{
    screen->btnzsClick(MemoryGame);
    // Range index 1 gives a 5x6 board whose cells start covered, with empty text.
    screen->rangeList()->setCurrentIndex(1);
    screen->btnjsClick();
    EXPECT_EQ(recorders.messages.count(), 0);   // no target box in the memory game
    EXPECT_EQ(screen->gridRows(), 5);
    EXPECT_EQ(screen->gridCols(), 6);
    EXPECT_EQ(screen->cell(1, 1)->text(), QString());
    screen->btnclick(NumberGamesScreen::index(1, 1));
    EXPECT_EQ(screen->cell(1, 1)->text(), QString::number(screen->cellValue(1, 1)));
    // A different number covers the first again and stays uncovered itself.
    int diff = -1;
    // The search stays in row 2 so the chosen cell can never be (1,1) itself.
    for (int c = 2; c <= 6 && diff < 0; ++c)
        if (screen->cellValue(2, c) != screen->cellValue(1, 1))
            diff = c;
    ASSERT_GT(diff, 0);
    screen->btnclick(NumberGamesScreen::index(2, diff));
    EXPECT_EQ(screen->cell(1, 1)->text(), QString());
    EXPECT_EQ(screen->cell(2, diff)->text(), QString::number(screen->cellValue(2, diff)));
    screen->btnclick(NumberGamesScreen::index(2, diff));   // the uncovered cell again: nothing
    EXPECT_TRUE(screen->cellSelected(2, diff));
    // Its mirror holds the same number.
    screen->btnclick(NumberGamesScreen::index(4, 7 - diff));
    EXPECT_TRUE(screen->cell(2, diff)->isHidden());
    EXPECT_EQ(screen->matchedCount(), 1);
}

TEST_F(NumberGamesScreenTest, ClockStopsAtThirtyMinutes)
{
    screen->btnzsClick(DifferenceGame);
    screen->btnjsClick();
    // At 1799 seconds, one tick reaches 1800, which the clock shows as 00:30:00, and the game
    // stops with the time-up box.
    screen->setSeconds(1799);
    recorders.messages.clear();
    screen->Timer1Timer();
    EXPECT_EQ(screen->movie()->variable(QStringLiteral("lbltime")), QStringLiteral("00:30:00"));
    EXPECT_FALSE(screen->running());
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("游戏时间到！"));
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("游戏时间到!\n\n小朋友，要加油噢！"));
}

TEST_F(NumberGamesScreenTest, RestartQuestionNoKeepsTheGame)
{
    screen->btnjsClick();
    const int target = screen->targetNum();
    // The scripted No answers the restart question, so the target and the running state must be
    // unchanged.
    recorders.messages.answers = {Messages::Answer::No};
    screen->btnjsClick();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("重新来一局？"));
    EXPECT_EQ(screen->targetNum(), target);
    EXPECT_TRUE(screen->running());
}

namespace {

// Enters a guess the way a pupil does: lblaClick(1) first, then one click per digit, then
// imgokClick.
void typeGuess(NumberGamesScreen *s, std::array<int, 4> g)
{
    s->lblaClick(1);
    for (int d : g)
        s->imgoneClick(d);
    s->imgokClick();
}

}

TEST_F(NumberGamesScreenTest, CodeGameJudgesGuessesAndTheSixteenthStillWins)
{
    screen->btnfsClick();
    EXPECT_FALSE(screen->guessPanel()->isHidden());
    EXPECT_FALSE(screen->beginButton()->isHidden());
    screen->btnbeginClick();
    EXPECT_TRUE(screen->running());
    // The frame starts at 1. An empty submit and a guess with a repeated digit each show a box and
    // move only the frame, to 2, adding no history line.
    EXPECT_EQ(screen->framePosition(), 1);
    screen->setCode({1, 2, 3, 4});

    // Bad input changes nothing but the frame.
    screen->imgokClick();
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("请将所有的数字填写完毕后再点击“确定”按钮！"));
    typeGuess(screen.get(), {5, 6, 6, 7});
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("你填写的数字不能重复！"));
    EXPECT_EQ(screen->framePosition(), 2);
    EXPECT_EQ(screen->history()->count(), 0);

    // Fifteen wrong guesses of 1356 each record 1A1B. The sixteenth guess is right and still wins,
    // showing the full code and the 100down sound.
    for (int i = 0; i < 15; ++i)
        typeGuess(screen.get(), {1, 3, 5, 6});
    EXPECT_EQ(screen->history()->count(), 15);
    EXPECT_EQ(screen->history()->item(14)->text(), QStringLiteral("第15次：1356判断：1A1B"));
    EXPECT_EQ(screen->keyLine()->text(), QStringLiteral("1356（1A1B）"));
    typeGuess(screen.get(), {1, 2, 3, 4});
    EXPECT_FALSE(screen->running());
    EXPECT_EQ(screen->keyInfo()->text(), QStringLiteral("太棒了，你猜对了！答案是："));
    EXPECT_EQ(screen->keyLine()->text(), QStringLiteral("1234"));
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("恭喜你猜出结果！"));
    EXPECT_EQ(recorders.sounds.last(), QStringLiteral("100down.WAV"));
}

TEST_F(NumberGamesScreenTest, CodeGameLimitAskedAfterEveryWrongGuessFromTheSixteenth)
{
    screen->btnfsClick();
    screen->btnbeginClick();
    screen->setCode({1, 2, 3, 4});
    for (int i = 0; i < 15; ++i)
        typeGuess(screen.get(), {5, 6, 7, 8});
    recorders.messages.clear();
    recorders.messages.answers = {Messages::Answer::No, Messages::Answer::No};
    // From the sixteenth wrong guess on, each wrong guess shows two boxes: the limit box, then the
    // restart question. Answering No keeps the game running and the history growing, so guess 17
    // raises the count to four.
    typeGuess(screen.get(), {5, 6, 7, 8});
    ASSERT_EQ(recorders.messages.count(), 2);
    EXPECT_EQ(recorders.messages.shown.at(0).title, QStringLiteral("《猜数字》游戏次数到！"));
    EXPECT_EQ(recorders.messages.shown.at(1).title, QStringLiteral("重新来一局？"));
    EXPECT_TRUE(screen->running());
    EXPECT_EQ(screen->history()->count(), 16);
    typeGuess(screen.get(), {5, 6, 7, 9});
    EXPECT_EQ(recorders.messages.count(), 4);
    EXPECT_EQ(screen->history()->count(), 17);
}

TEST_F(NumberGamesScreenTest, CodeGameTimeOutAndGivingUpSpeakOfThirtyMinutes)
{
    screen->btnfsClick();
    screen->btnbeginClick();
    screen->setCode({9, 0, 1, 2});
    // The time-out reveals the code, plays the jiayou sound, and its text names 30 minutes and not
    // 20.
    screen->setSeconds(1799);
    screen->Timer1Timer();
    EXPECT_FALSE(screen->running());
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("《猜数字》游戏时间到！"));
    EXPECT_TRUE(recorders.messages.lastText().contains(QStringLiteral("30分钟")));
    EXPECT_FALSE(recorders.messages.lastText().contains(QStringLiteral("20分钟")));
    EXPECT_EQ(screen->keyLine()->text(), QStringLiteral("9012"));
    EXPECT_EQ(recorders.sounds.last(), QStringLiteral("jiayou.WAV"));

    // Giving up before a game asks to start; during a game it asks first.
    screen->btnqcClick();
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("请点击“开始”按钮，正式计时开始！"));
    screen->btnjsClick();
    screen->setCode({9, 0, 1, 2});
    recorders.messages.answers = {Messages::Answer::Yes};
    // During a game, giving up asks first. With Yes scripted, the game stops and the answer is
    // revealed.
    screen->btnqcClick();
    EXPECT_FALSE(screen->running());
    EXPECT_EQ(screen->keyInfo()->text(), QStringLiteral("这次猜错了,加油噢！答案是："));
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("没猜对噢！"));
}

// The real path: mouse clicks on the movie's buttons and the board, and a real message box
// closed by a click on its button.
TEST(NumberGamesRealPath, PupilStartsTheSumGameAndClearsAPairWithTheMouse)
{
    gamestest::BuiltData data;
    Random::global().seed(77);
    Shell::resetParked();
    NumberGamesScreen screen;
    screen.resize(1024, 740);
    screen.show();
    // The movie must be loaded and the window exposed before clicks on movie items can land.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    ASSERT_TRUE(screen.movie()->isLoaded());

    ASSERT_TRUE(gamestest::clickMovieItem(screen.movie(), QStringLiteral("game1")));
    EXPECT_EQ(screen.gameMode(), 1);
    ASSERT_TRUE(gamestest::clickMovieItem(screen.movie(), QStringLiteral("game0")));
    EXPECT_EQ(screen.gameMode(), 0);
    {
        // The closer's scope covers only the start click, so it sees exactly the one target box.
        gamestest::ModalCloser closer;
        ASSERT_TRUE(gamestest::clickMovieItem(screen.movie(), QStringLiteral("btnjs")));
        ASSERT_EQ(closer.seen.size(), 1);
        EXPECT_EQ(closer.seen.first(), QStringLiteral("你这次要拼的两个数字之和是%1！").arg(screen.targetNum()));
    }
    ASSERT_TRUE(screen.running());
    // Two cells of a generated pair, clicked where they stand.
    QTest::mouseClick(screen.cell(1, 1), Qt::LeftButton);
    EXPECT_TRUE(screen.cellSelected(1, 1));
    // On the 4x5 board, (4,5) is the mirror of (1,1), so the two clicks clear one generated pair.
    QTest::mouseClick(screen.cell(4, 5), Qt::LeftButton);
    EXPECT_EQ(screen.matchedCount(), 1);
    EXPECT_TRUE(screen.cell(1, 1)->isHidden());
    EXPECT_TRUE(screen.cell(4, 5)->isHidden());

    // Rules through the movie, closed by a click.
    {
        gamestest::ModalCloser closer;
        ASSERT_TRUE(gamestest::clickMovieItem(screen.movie(), QStringLiteral("btntz")));
        ASSERT_EQ(closer.seen.size(), 1);
        EXPECT_TRUE(closer.seen.first().contains(QStringLiteral("《拼数字和》")));
    }
    // The back item hides the screen. Shell::resetParked afterwards clears any parked main-window
    // state.
    ASSERT_TRUE(gamestest::clickMovieItem(screen.movie(), QStringLiteral("btnback")));
    EXPECT_FALSE(screen.isVisible());
    Shell::resetParked();
}
