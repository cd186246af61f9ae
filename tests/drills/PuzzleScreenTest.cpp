/*
 * Drives a PuzzleScreen widget through its slots and accessors and checks the labels, timers,
 * clipboard, sounds and messages it produces. Each test gets a fresh, shown screen, built after
 * the global generator is seeded and the main window's parked state is cleared. TearDown destroys
 * the screen before clearing that state again. Tests that need a fixed puzzle pass knownPuzzle to
 * presentPuzzle, so the verdicts do not depend on the drawn puzzle. Sounds and message boxes are
 * read back from the recorders member instead of being heard or seen.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <memory>

#include "Random.h"
#include "Shell.h"
#include "TestSupport.h"
#include "PuzzleScreen.h"

namespace {

class PuzzleScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed seed makes the first puzzle, drawn on show, the same on every run.
        Random::global().seed(2718);
        Shell::resetParked();
        screen = std::make_unique<PuzzleScreen>();
        screen->resize(1024, 740);
        screen->show();   // prepareForShow presents the first puzzle
    }
    void TearDown() override
    {
        // The screen is destroyed before the parked state is reset, so the next test starts clean
        // whatever the screen left behind.
        screen.reset();
        Shell::resetParked();
    }

    // A symbol puzzle whose only accepted answer is 4 and whose answerText is what the answer line
    // shows after judging. Its question begins with a newline, which the question label drops.
    static Puzzle knownPuzzle()
    {
        Puzzle p;
        p.kind = QStringLiteral("symbolSystems");
        p.question = QStringLiteral("\n看下面的符号算式运算，你知道○代表什么数字吗？\n  ⑴  ○＋○＝8\n  ⑵  ○＋Δ＝9");
        p.answer = 4;
        p.accepted = {4};
        p.answerText = QStringLiteral("○＝4");
        return p;
    }

    // Holds the sound and message lists the tests read. It is declared before screen, so it is
    // constructed before the screen and destroyed after it.
    testsupport::ScopedRecorders recorders;
    std::unique_ptr<PuzzleScreen> screen;
};

TEST_F(PuzzleScreenTest, OpeningPresentsTheFirstPuzzle)
{
    EXPECT_EQ(screen->countLabel()->text(), QStringLiteral("1"));   // puzzles presented, this one included
    EXPECT_EQ(screen->rightLabel()->text(), QStringLiteral("0"));
    EXPECT_EQ(screen->wrongLabel()->text(), QStringLiteral("0"));
    EXPECT_EQ(screen->timeLabel()->text(), QStringLiteral("00:00:00"));
    EXPECT_TRUE(screen->clockTimer()->isActive());
    EXPECT_EQ(screen->clockTimer()->interval(), 1000);
    EXPECT_TRUE(screen->verdictPicture()->isHidden());
    EXPECT_FALSE(screen->puzzle().question.isEmpty());
    // The label shows the question without its leading newline, so prefixing one reproduces the
    // stored question.
    EXPECT_EQ(QStringLiteral("\n") + screen->questionLabel()->text(), screen->puzzle().question);
    // The question is copied to the clipboard through the hidden memo.
    EXPECT_EQ(screen->topicMemo()->toPlainText(), screen->puzzle().question);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), screen->puzzle().question);
    // Answers longer than twelve characters cannot be entered.
    EXPECT_EQ(screen->answerBox()->maxLength(), 12);
}

// The first OK on a puzzle fixes the counters: "5" counts one wrong, and the later right answer "
// 4 " only flips the verdict and plays the other sound. Right stays at 0, and the surrounding
// spaces are ignored when comparing.
TEST_F(PuzzleScreenTest, FirstJudgmentCountsLaterOnesOnlyChangeTheMark)
{
    screen->presentPuzzle(knownPuzzle());
    screen->answerBox()->setText(QStringLiteral("5"));
    screen->onOkClicked();
    EXPECT_FALSE(screen->lastJudgedRight());
    EXPECT_FALSE(screen->verdictPicture()->isHidden());
    screen->answerBox()->setText(QStringLiteral(" 4 "));
    screen->onOkClicked();
    EXPECT_TRUE(screen->lastJudgedRight());
    EXPECT_EQ(screen->wrongLabel()->text(), QStringLiteral("1"));
    EXPECT_EQ(screen->rightLabel()->text(), QStringLiteral("0"));
    EXPECT_EQ(recorders.sounds.played, (QStringList{QStringLiteral("jiayou.WAV"), QStringLiteral("100down.WAV")}));
    EXPECT_FALSE(screen->answerBox()->isReadOnly());
    // After OK the box stays editable and the answer line stays empty, unlike after the judge
    // button.
    EXPECT_TRUE(screen->answerLine().isEmpty());

    // The next puzzle is judged afresh.
    screen->presentPuzzle(knownPuzzle());
    // presentPuzzle clears the judged state, so this right answer raises right to 1 while wrong
    // keeps its earlier 1.
    screen->answerBox()->setText(QStringLiteral("4"));
    screen->onOkClicked();
    EXPECT_EQ(screen->rightLabel()->text(), QStringLiteral("1"));
    EXPECT_EQ(screen->wrongLabel()->text(), QStringLiteral("1"));
}

// The judge button counts a wrong answer like OK, but it plays no sound and also reveals the
// answer text.
TEST_F(PuzzleScreenTest, JudgeAndShowTheAnswerOnce)
{
    screen->presentPuzzle(knownPuzzle());
    screen->answerBox()->setText(QStringLiteral("04"));   // 04 is not 4
    screen->onJudgeClicked();
    EXPECT_TRUE(recorders.sounds.played.isEmpty());
    EXPECT_FALSE(screen->lastJudgedRight());
    EXPECT_EQ(screen->wrongLabel()->text(), QStringLiteral("1"));
    EXPECT_TRUE(screen->answerShown());
    // The answer line keeps its markup tags, while answerArea renders them, so its text holds the
    // answer and a center setting instead of the raw tags.
    EXPECT_EQ(screen->answerLine(), QStringLiteral("<Title1><Center>本题答案:○＝4"));
    const QString shown = screen->answerArea()->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("本题答案:○＝4")));
    EXPECT_TRUE(shown.contains(QStringLiteral("center")));

    // A second judgment of the same puzzle changes only the verdict; the answer area and the
    // counters stay as after the first.
    screen->answerBox()->setText(QStringLiteral("4"));
    screen->onJudgeClicked();
    EXPECT_TRUE(screen->lastJudgedRight());
    EXPECT_EQ(screen->answerArea()->text(), shown);
    EXPECT_EQ(screen->rightLabel()->text(), QStringLiteral("0"));
    EXPECT_EQ(screen->wrongLabel()->text(), QStringLiteral("1"));

    // Enter in the box judges with sound.
    QTest::keyClick(screen->answerBox(), Qt::Key_Return);
    // The Return pressed above, with "4" still in the box, judges again and plays the right-answer
    // sound.
    EXPECT_EQ(recorders.sounds.last(), QStringLiteral("100down.WAV"));
}

// Judging "12" on the drawn puzzle reveals its answer, so the checks after onNextClicked show that
// the reveal, the verdict picture and the box are all reset.
TEST_F(PuzzleScreenTest, NextPuzzleResetsTheAnswerRow)
{
    screen->answerBox()->setText(QStringLiteral("12"));
    screen->onJudgeClicked();
    screen->onNextClicked();
    EXPECT_EQ(screen->countLabel()->text(), QStringLiteral("2"));
    EXPECT_TRUE(screen->answerBox()->text().isEmpty());
    EXPECT_TRUE(screen->verdictPicture()->isHidden());
    EXPECT_FALSE(screen->answerShown());
    EXPECT_TRUE(screen->answerArea()->text().isEmpty());
    // Each new puzzle's question replaces the clipboard contents.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), screen->puzzle().question);
}

TEST_F(PuzzleScreenTest, TableShownOnlyForTablePuzzles)
{
    // Cell 1 shows ops[0] and cell 12 shows ops[11]. Cells 13 and 16 both show 6, and cell 14
    // shows the "☆" passed in.
    std::array<int, 12> ops{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
    screen->presentPuzzle(tablePuzzleFrom(ops, 1, 14, QStringLiteral("☆")));
    EXPECT_FALSE(screen->tablePanel()->isHidden());
    // lbl1 .. lbl3 and lbl13 make the first row; lbl14 the second row's result.
    EXPECT_EQ(screen->tableCell(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(screen->tableCell(13)->text(), QStringLiteral("6"));
    EXPECT_EQ(screen->tableCell(14)->text(), QStringLiteral("☆"));
    EXPECT_EQ(screen->tableCell(12)->text(), QStringLiteral("3"));
    EXPECT_EQ(screen->tableCell(16)->text(), QStringLiteral("6"));
    // Cell 13 shares the top edge of cell 1 and lies right of cell 3, which puts it at the end of
    // the first row.
    const QRect first = screen->tableCell(1)->geometry(), result = screen->tableCell(13)->geometry();
    EXPECT_EQ(first.top(), result.top());
    EXPECT_GT(result.left(), screen->tableCell(3)->geometry().left());

    // Presenting a puzzle without a table hides the panel again.
    screen->presentPuzzle(knownPuzzle());
    EXPECT_TRUE(screen->tablePanel()->isHidden());
}

TEST_F(PuzzleScreenTest, KeypadInsertsAtTheCaretAndClears)
{
    QLineEdit *box = screen->answerBox();
    box->setText(QStringLiteral("1234"));
    // A key replaces the selection: "1234" with "23" selected becomes "194", and with the caret at
    // the end "0" is appended.
    box->setSelection(1, 2);   // "23"
    screen->onKeyClicked(QStringLiteral("9"));
    EXPECT_EQ(box->text(), QStringLiteral("194"));
    box->setCursorPosition(3);
    screen->onKeyClicked(QStringLiteral("0"));
    EXPECT_EQ(box->text(), QStringLiteral("1940"));
    screen->onClearClicked();
    EXPECT_TRUE(box->text().isEmpty());
}

TEST_F(PuzzleScreenTest, ClockWrapsAfterAnHour)
{
    // 3599 ticks make 59 minutes 59 seconds; the 3600th wraps the display to zero instead of
    // showing one hour.
    for (int i = 0; i < 3599; ++i)
        screen->onClockTimer();
    EXPECT_EQ(screen->timeLabel()->text(), QStringLiteral("00:59:59"));
    screen->onClockTimer();
    EXPECT_EQ(screen->timeLabel()->text(), QStringLiteral("00:00:00"));
}

TEST_F(PuzzleScreenTest, HintMessage)
{
    // The hint appears as one information message; only the fixed opening of its text is checked.
    screen->onHintClicked();
    ASSERT_EQ(recorders.messages.count(), 1);
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("提示！"));
    EXPECT_TRUE(recorders.messages.lastText().startsWith(QStringLiteral("请在答题区填入答案后，点击“确定”按钮！\n\n想一想：")));
    EXPECT_EQ(recorders.messages.shown.last().icon, Messages::Icon::Information);
}

TEST_F(PuzzleScreenTest, ShowingAgainResetsCountersAndClosingBringsTheMainWindowBack)
{
    screen->answerBox()->setText(QStringLiteral("x"));
    screen->onOkClicked();
    screen->onClockTimer();
    // Parks the main window so that onExitClicked has something to bring back.
    Shell::toggleMainWindow();
    // Exiting unparks the main window, stops the clock and zeroes the elapsed seconds.
    screen->onExitClicked();
    EXPECT_FALSE(Shell::mainParked());
    EXPECT_FALSE(screen->clockTimer()->isActive());
    EXPECT_EQ(screen->seconds(), 0);

    // Showing again presents a first puzzle anew, so the earlier wrong answer and the elapsed
    // second are gone.
    screen->show();
    EXPECT_EQ(screen->countLabel()->text(), QStringLiteral("1"));
    EXPECT_EQ(screen->wrongLabel()->text(), QStringLiteral("0"));
    EXPECT_EQ(screen->timeLabel()->text(), QStringLiteral("00:00:00"));
    EXPECT_TRUE(screen->clockTimer()->isActive());
}

}
