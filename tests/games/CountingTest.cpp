/*
 * Tests the counting game. The rules part checks how a question's kind, answer, slot pictures and
 * four answer buttons are chosen. The screen part checks how CountingScreen presents questions and
 * reacts to answers, first by calling its slots directly and then by clicking items in its movie.
 * Kinds below 12 show countable objects in slots; kinds 12 and up show one figure drawing. Seeded
 * Random instances make every draw repeatable.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QSet>

#include <algorithm>
#include <QTest>
#include <QTimer>

#include <memory>

#include "CountingRules.h"
#include "CountingScreen.h"
#include "FigureDrawings.h"
#include "GamesTestSupport.h"
#include "QmlMovie.h"
#include "Random.h"
#include "Shell.h"
#include "TestSupport.h"

using namespace counting;

TEST(CountingRules, ObjectSlotsShowExactlyTheAnswerAndTwentyFillsEverySlot)
{
    for (int answer : {1, 7, 19, 20})
        for (int seed = 0; seed < 20; ++seed) {
            Random random(seed);
            Question q;
            // seed % 12 runs through every object kind from 0 to 11.
            q.kind = seed % 12;
            q.answer = answer;
            fillObjectSlots(q, random);
            // Counts the slots showing the kind's own picture, which must equal the answer. Every
            // slot picture, such as "NP11", must carry a number from 1 to 30 after its first two
            // characters.
            const int shown = int(std::count(q.slotPictures.begin(), q.slotPictures.end(), objectPicture(q.kind)));
            EXPECT_EQ(shown, answer);
            for (const QString &s : q.slotPictures) {
                const int n = s.mid(2).toInt();
                EXPECT_TRUE(n >= 1 && n <= 30) << s.toStdString();
            }
        }
}

TEST(CountingRules, AnswerButtonsNeverRepeatAndOnlyTheAnswerIsRight)
{
    for (int level = 1; level <= 3; ++level)
        for (int seed = 0; seed < 400; ++seed) {
            // Each level uses its own seeds, giving 400 questions per level.
            Random random(seed * 7 + level);
            const Question q = nextQuestion(level, random);
            SCOPED_TRACE(QStringLiteral("level %1 seed %2 kind %3").arg(level).arg(seed).arg(q.kind).toStdString());
            EXPECT_EQ(q.buttons[q.rightButton], q.answer);
            // All six pairs of the four buttons must differ.
            for (int i = 0; i < 4; ++i)
                for (int j = i + 1; j < 4; ++j)
                    EXPECT_NE(q.buttons[i], q.buttons[j]);
            // Above level 1, every question must be a figure question.
            if (level > 1) {
                EXPECT_GE(q.kind, 12);
            }
            if (q.kind >= 12) {
                const FigureKind *k = figureKind(q.kind);
                // drawing is 1-based, hence drawing − 1, and it also numbers the large picture
                // after the kind's prefix.
                EXPECT_EQ(q.answer, k->answers[level - 1].at(q.drawing - 1));
                EXPECT_EQ(q.largePicture, k->prefix + QString::number(q.drawing));
                EXPECT_EQ(q.prompt, k->prompt);
            } else {
                EXPECT_GE(q.answer, 1);
                EXPECT_LE(q.answer, 20);
                EXPECT_EQ(q.prompt, objectPrompt(q.kind));
            }
        }
}

TEST(CountingRules, ObjectAnswerTableMendsTwoEqualWrongButtons)
{
    // Whatever the draws, the four buttons differ; with V = 1 the lowered buttons would all be 0.
    for (int seed = 0; seed < 2000; ++seed) {
        Random random(seed);
        Question q;
        // The answer cycles through 1 to 20 over the seeds; a set of exactly four values proves
        // the four buttons distinct.
        q.answer = 1 + seed % 20;
        fillObjectAnswers(q, random);
        QSet<int> values(q.buttons.begin(), q.buttons.end());
        ASSERT_EQ(values.size(), 4) << seed;
        EXPECT_EQ(q.buttons[q.rightButton], q.answer);
    }
}

namespace {

class CountingScreenTest : public ::testing::Test
{
protected:
    // Seeding the global random makes the first question the same on every run. Parked shells are
    // reset before and after, so no state passes between tests.
    void SetUp() override
    {
        Random::global().seed(99);
        Shell::resetParked();
        screen = std::make_unique<CountingScreen>();
        screen->resize(1024, 740);
        screen->show();
    }
    void TearDown() override
    {
        screen.reset();
        Shell::resetParked();
    }
    gamestest::BuiltData data;
    testsupport::ScopedRecorders recorders;
    // Declared last, the screen is built after data and recorders; TearDown releases it before
    // they go. recorders.sounds lists the sounds played.
    std::unique_ptr<CountingScreen> screen;
};

}

TEST_F(CountingScreenTest, WrongAnswersKeepTheQuestionRightOnesLeadToTheNext)
{
    EXPECT_EQ(screen->levelNo(), 1);
    EXPECT_EQ(screen->questionCount(), 1);
    const Question first = screen->question();
    // (right + 1) % 4 is always a wrong button.
    const int wrong = (first.rightButton + 1) % 4;
    screen->btnaClick(wrong);
    EXPECT_FALSE(screen->lastRight());
    EXPECT_EQ(recorders.sounds.last(), QStringLiteral("wrong.WAV"));
    EXPECT_FALSE(screen->nextTimer()->isActive());
    EXPECT_EQ(screen->questionCount(), 1);
    screen->btnaClick(first.rightButton);
    EXPECT_TRUE(screen->lastRight());
    EXPECT_EQ(recorders.sounds.last(), QStringLiteral("right.WAV"));
    EXPECT_TRUE(screen->nextTimer()->isActive());
    EXPECT_EQ(screen->nextTimer()->interval(), 1000);
    EXPECT_FALSE(screen->verdictPicture()->isHidden());
    // Calling the timer slot directly skips the one-second wait.
    screen->Timer1Timer();
    EXPECT_EQ(screen->questionCount(), 2);
    EXPECT_TRUE(screen->verdictPicture()->isHidden());
    EXPECT_EQ(screen->movie()->variable(QStringLiteral("lblcount")), QStringLiteral("2"));
}

TEST_F(CountingScreenTest, QuestionsShowTheirPictures)
{
    Question objects;
    objects.kind = 10;
    objects.answer = 20;
    objects.prompt = objectPrompt(10);
    Random random(3);
    fillObjectSlots(objects, random);
    fillObjectAnswers(objects, random);
    // With answer 20, every slot shows the kind-10 picture NP11, and the large picture stays
    // hidden.
    screen->presentQuestion(objects);
    EXPECT_TRUE(screen->largePicture()->isHidden());
    for (int n = 1; n <= slotCount; ++n) {
        EXPECT_FALSE(screen->slot(n)->isHidden());
        EXPECT_FALSE(screen->slot(n)->pixmap().isNull());
        EXPECT_EQ(screen->slot(n)->property("picture").toString(), QStringLiteral("NP11"));
    }
    EXPECT_EQ(screen->movie()->variable(QStringLiteral("lblabout")), QStringLiteral("下图中，有多少条鱼呢？"));

    // Choosing level 3 draws a fresh figure question, which hides the slots and shows the large
    // picture instead.
    screen->btn2Click(3);
    EXPECT_EQ(screen->levelNo(), 3);
    EXPECT_GE(screen->question().kind, 12);
    EXPECT_FALSE(screen->largePicture()->isHidden());
    EXPECT_FALSE(screen->largePicture()->pixmap().isNull());
    EXPECT_TRUE(screen->slot(1)->isHidden());
}

TEST(CountingRealPath, PupilPicksALevelAndAnswersWithTheMouse)
{
    gamestest::BuiltData data;
    Random::global().seed(5);
    Shell::resetParked();
    CountingScreen screen;
    screen.resize(1024, 740);
    screen.show();
    // Waits until the window is exposed and the movie is loaded, so the clicks reach its items.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    ASSERT_TRUE(screen.movie()->isLoaded());
    // btn22 chooses level 2, and the choice already brings the question count to 2.
    ASSERT_TRUE(gamestest::clickMovieItem(screen.movie(), QStringLiteral("btn22")));
    EXPECT_EQ(screen.levelNo(), 2);
    EXPECT_EQ(screen.questionCount(), 2);
    const char *const names[4] = {"btna", "btnb", "btnc", "btnd"};
    const int right = screen.question().rightButton;
    // (right + 2) % 4 is never the right button.
    ASSERT_TRUE(gamestest::clickMovieItem(screen.movie(), QString::fromLatin1(names[(right + 2) % 4])));
    EXPECT_FALSE(screen.lastRight());
    EXPECT_FALSE(screen.nextTimer()->isActive());
    ASSERT_TRUE(gamestest::clickMovieItem(screen.movie(), QString::fromLatin1(names[right])));
    EXPECT_TRUE(screen.lastRight());
    // The next question follows a second later; a slow machine may have seen it come already.
    if (screen.nextTimer()->isActive())
        screen.Timer1Timer();
    EXPECT_EQ(screen.questionCount(), 3);
    // btn4 leaves the game, so the screen must be hidden afterwards.
    ASSERT_TRUE(gamestest::clickMovieItem(screen.movie(), QStringLiteral("btn4")));
    EXPECT_FALSE(screen.isVisible());
    Shell::resetParked();
}
