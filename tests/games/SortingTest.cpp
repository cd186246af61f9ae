/*
 * Checks the sorting game at three levels: the pure rules (home arrangements, the board's drops
 * and its check, the hit test for slots, and the random tasks and their descending order), the
 * screen's handlers called directly, and a real mouse drag sent through QTest. The screen tests
 * share the fixed task from knownTask, whose four numbers already run from largest to smallest, so
 * only where the cards stand decides right or wrong. The random seed is fixed before each screen
 * is built so each run repeats.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <memory>

#include "GamesTestSupport.h"
#include "QmlMovie.h"
#include "Random.h"
#include "Shell.h"
#include "SortingRules.h"
#include "SortingScreen.h"
#include "TestSupport.h"

using namespace sorting;

TEST(SortingRules, HomeArrangementsArePlacesAndTheFirstIsInOrder)
{
    const auto first = homeArrangement(0);
    EXPECT_EQ(first, (std::array<int, 4>{0, 1, 2, 3}));
    // Arrangements 0 to 5 are checked; each must hold four different card indices, so every card
    // has a home place of its own.
    for (int a = 0; a < 6; ++a) {
        const auto home = homeArrangement(a);
        EXPECT_EQ(QSet<int>(home.begin(), home.end()).size(), 4);
    }
    // Arrangement 1 stands pnl2, pnl1, pnl4, pnl3 at x1..x4.
    EXPECT_EQ(homeArrangement(1), (std::array<int, 4>{1, 0, 3, 2}));
}

TEST(SortingRules, DropsSendTheOccupantHomeAndOnlyTheFullRightOrderIsRight)
{
    Board b;
    // A card dropped on a taken slot sends the card already there home (slotOf -1), and a drop
    // onto slot -1 sends the dropped card itself home.
    b.drop(0, 0);
    b.drop(1, 0);   // card 1 takes slot 0: card 0 goes home
    EXPECT_EQ(b.slotOf[0], -1);
    EXPECT_EQ(b.slotOf[1], 0);
    b.drop(1, -1);  // no slot took it
    EXPECT_EQ(b.slotOf[1], -1);
    // allRight holds only when card k sits in slot k for every k: one card still below, or card 2
    // moved into slot 3 (which sends card 3 home and empties slot 2), makes it false.
    for (int k = 0; k < 3; ++k)
        b.drop(k, k);
    EXPECT_FALSE(b.allRight());   // card 3 left below
    b.drop(3, 3);
    EXPECT_TRUE(b.allRight());
    b.drop(2, 3);
    EXPECT_FALSE(b.allRight());

    // Four slot lefts 110 apart. By x, 12 is 2 from lefts[0]=10 and 190 is 40 from lefts[2]=230.
    // The point at 60 is exactly 50 from 10 and 60 from 120, so neither slot takes it. The last
    // point shares lefts[1]'s x but lies far down at y 200.
    const std::array<int, 4> lefts{10, 120, 230, 340};
    EXPECT_EQ(slotAt(lefts, 50, 100, 100, 12, 55), 0);
    EXPECT_EQ(slotAt(lefts, 50, 100, 100, 190, 20), 2);
    EXPECT_EQ(slotAt(lefts, 50, 100, 100, 60, 50), -1);   // exactly half a slot away: not taken
    EXPECT_EQ(slotAt(lefts, 50, 100, 100, 120, 200), -1);
}

TEST(SortingRules, EveryTaskRunsFromMostToLeast)
{
    // For every speed arrangement 1 to 7 and 200 seeds, the figures speedTexts writes into n must
    // give a metresPerHour that falls strictly from card 0 to card 3.
    for (int arrangement = 1; arrangement <= 7; ++arrangement)
        for (int seed = 0; seed < 200; ++seed) {
            Random random(seed);
            std::array<int, 4> n{};
            speedTexts(arrangement, random, &n);
            for (int k = 0; k < 3; ++k)
                EXPECT_GT(metresPerHour(arrangement, k, n[k]), metresPerHour(arrangement, k + 1, n[k + 1]))
                    << arrangement << ' ' << seed;
        }
    QSet<int> kinds;
    // Over 400 seeds newTask must yield all seven kinds, and a prompt every time; the order within
    // each kind is checked by what its cards show.
    for (int seed = 0; seed < 400; ++seed) {
        Random random(seed);
        const Task t = newTask(random);
        kinds.insert(t.kind);
        EXPECT_FALSE(t.prompt.isEmpty());
        if (t.kind == Quantity) {
            for (int k = 0; k < 3; ++k) {
                // Counts a card's characters without its line breaks, so a text of two lines of
                // three characters counts 6.
                auto symbols = [&](int c) { return t.cards[c].text.size() - t.cards[c].text.count(QLatin1Char('\n')); };
                EXPECT_GT(symbols(k), symbols(k + 1));
            }
        } else if (t.kind == Size && !t.cards[0].text.isEmpty()) {
            for (int k = 0; k < 3; ++k) {
                bool numeric = false;
                const int a = t.cards[k].text.toInt(&numeric), b = t.cards[k + 1].text.toInt();
                if (numeric)
                    EXPECT_GT(a, b);
                else
                    EXPECT_GT(t.cards[k].textSize, t.cards[k + 1].textSize);
            }
        } else if (t.kind != Speed) {
            // Every other kind except Speed is ordered by horizontal scale; Speed was covered by
            // the loop above.
            for (int k = 0; k < 3; ++k)
                EXPECT_GT(t.cards[k].scaleX, t.cards[k + 1].scaleX);
        }
    }
    EXPECT_EQ(kinds.size(), 7);
}

namespace {

// A fixed Size task whose values 90, 50, 20, 3 already stand from largest to smallest, so card k
// belongs in slot k; only homeOf changes with the arrangement.
Task knownTask(int arrangement)
{
    Task t;
    t.kind = Size;
    t.leftLabel = QStringLiteral("大");
    t.rightLabel = QStringLiteral("小");
    t.prompt = QStringLiteral("请按从大到小的顺序排列各数！");
    const int values[4] = {90, 50, 20, 3};
    for (int k = 0; k < 4; ++k) {
        t.cards[k].text = QString::number(values[k]);
        t.cards[k].textSize = 40;
    }
    t.homeOf = homeArrangement(arrangement);
    return t;
}

}

TEST(SortingScreenHandlers, CardsDraggedInOrderAreRightACardLeftBelowIsWrong)
{
    gamestest::BuiltData data;
    testsupport::ScopedRecorders recorders;
    Random::global().seed(11);
    Shell::resetParked();
    SortingScreen screen;
    screen.resize(1024, 740);
    screen.show();
    screen.presentTask(knownTask(0));
    // With arrangement 0 the cards start in the right order, but below: still wrong.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(screen.card(k)->y(), screen.card(0)->y());
    // The first check fails, showing one wrong and playing wrong.WAV; Timer1Timer is then called
    // by hand instead of waiting for its timer.
    screen.btnkeyClick();
    EXPECT_EQ(screen.movie()->variable(QStringLiteral("lblwrong")), QStringLiteral("1"));
    EXPECT_EQ(recorders.sounds.last(), QStringLiteral("wrong.WAV"));
    screen.Timer1Timer();

    screen.presentTask(knownTask(3));
    // Grips the card 5 px inside its corner and lets go 9 px right of and 2 px below the slot's
    // corner, close enough for the slot to take it.
    auto dragTo = [&](int card, int slot) {
        const QPoint start = screen.card(card)->pos() + QPoint(5, 5);
        screen.spic1MouseDown(card, start);
        screen.dragMove(screen.slotFrame(slot)->pos() + QPoint(9, 2));
        screen.dragRelease();
    };
    dragTo(0, 1);
    dragTo(1, 1);   // takes the slot: card 0 goes home
    EXPECT_EQ(screen.board().slotOf[0], -1);
    EXPECT_EQ(screen.card(0)->y(), screen.card(2)->y());
    dragTo(0, 0);
    dragTo(2, 2);
    dragTo(3, 3);
    EXPECT_EQ(screen.card(3)->pos(), screen.slotFrame(3)->pos());
    // A card in a slot does not move again.
    screen.spic1MouseDown(3, screen.card(3)->pos());
    screen.dragMove(QPoint(0, 0));
    screen.dragRelease();
    EXPECT_EQ(screen.board().slotOf[3], 3);
    screen.btnkeyClick();
    // After the second check, two checks are counted in all and one of them is right, and the
    // next-task timer has started.
    EXPECT_EQ(screen.movie()->variable(QStringLiteral("lblcount")), QStringLiteral("2"));
    EXPECT_EQ(screen.movie()->variable(QStringLiteral("lblright")), QStringLiteral("1"));
    EXPECT_EQ(recorders.sounds.last(), QStringLiteral("right.WAV"));
    EXPECT_TRUE(screen.nextTimer()->isActive());
    // One Timer2Timer call advances the shown clock by one second.
    screen.Timer2Timer();
    EXPECT_EQ(screen.movie()->variable(QStringLiteral("lbltime")), QStringLiteral("00:00:01"));
    Shell::resetParked();
}

TEST(SortingRealPath, PupilDragsTheCardsWithTheMouseAndChecks)
{
    gamestest::BuiltData data;
    Random::global().seed(21);
    Shell::resetParked();
    SortingScreen screen;
    screen.resize(1024, 740);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    ASSERT_TRUE(screen.movie()->isLoaded());
    {
        gamestest::ModalCloser closer;
        // The button opens exactly one modal box, which the ModalCloser closes; its text starts
        // with the instructions heading.
        ASSERT_TRUE(gamestest::clickMovieItem(screen.movie(), QStringLiteral("btnnext")));
        ASSERT_EQ(closer.seen.size(), 1);
        EXPECT_TRUE(closer.seen.first().startsWith(QStringLiteral("排序说明：")));
    }
    screen.presentTask(knownTask(5));
    for (int k = 0; k < 4; ++k) {
        QWidget *card = screen.card(k);
        // Gripping the card's centre and moving that point to the slot's corner plus the same
        // offset brings the card's corner onto the slot's corner; mouse events take card
        // coordinates, hence mapFromParent.
        const QPoint grip(card->width() / 2, card->height() / 2);
        const QPoint target = screen.slotFrame(k)->pos() + grip;
        QTest::mousePress(card, Qt::LeftButton, {}, grip);
        QTest::mouseMove(card, card->mapFromParent(target));
        QTest::mouseRelease(card, Qt::LeftButton, {}, card->mapFromParent(target));
        EXPECT_EQ(screen.board().slotOf[k], k) << k;
    }
    ASSERT_TRUE(gamestest::clickMovieItem(screen.movie(), QStringLiteral("btnkey")));
    EXPECT_EQ(screen.movie()->variable(QStringLiteral("lblright")), QStringLiteral("1"));
    EXPECT_EQ(screen.movie()->variable(QStringLiteral("lblcount")), QStringLiteral("1"));
    // Calling Timer1Timer after a right check clears the board, so card 0 is back home.
    screen.Timer1Timer();
    EXPECT_EQ(screen.board().slotOf[0], -1);
    ASSERT_TRUE(gamestest::clickMovieItem(screen.movie(), QStringLiteral("btnexit")));
    EXPECT_FALSE(screen.isVisible());
    Shell::resetParked();
}
