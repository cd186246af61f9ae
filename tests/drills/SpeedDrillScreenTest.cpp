/*
 * Exercises SpeedDrillScreen through its member widgets and timer slots, with its random source
 * set to a fixture-owned generator seeded at 2024. An exercise is open until it is marked by the
 * first OK, Enter or progress time-out. Marking updates the count/right/wrong labels once, plays a
 * sound and stops the progress timer; later presses do not count again. A right answer marked by
 * OK starts the next timer, whose slot opens a fresh exercise, and the range and difficulty
 * controls choose the unit and the progress interval. Showing the screen starts a fresh round,
 * exit stops the timers and brings the main window back, and the last test checks the layout at
 * two window sizes.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "SpeedDrillRules.h"
#include "Random.h"
#include "Shell.h"
#include "TestSupport.h"
#include "SpeedDrillScreen.h"

namespace {

class SpeedDrillScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Shell::resetParked();
        screen = new SpeedDrillScreen;
        // random is declared before screen and outlives it, because TearDown deletes the screen
        // first.
        screen->setRandom(&random);
        screen->resize(1024, 768);
        screen->show();
    }
    void TearDown() override
    {
        // The screen is closed, then deleted, then the parked state is reset, so one test's exit
        // cannot leave the main window parked for the next.
        screen->close();
        delete screen;
        Shell::resetParked();
    }

    std::string text(QLabel *label) const { return label->text().toStdString(); }
    // Reads as count/right/wrong, so "1/0/1" is one exercise marked wrong.
    std::string counters() const
    {
        return text(screen->m_countLabel) + "/" + text(screen->m_rightLabel) + "/" + text(screen->m_wrongLabel);
    }
    // Sets the box text without judging it.
    void typeAnswer(const QString &answer) { screen->m_answerBox->setText(answer); }

    testsupport::ScopedRecorders rec;
    Random random{2024};
    SpeedDrillScreen *screen = nullptr;
};

}

TEST_F(SpeedDrillScreenTest, ShowingStartsAFreshRound)
{
    EXPECT_EQ(counters(), "0/0/0");
    EXPECT_FALSE(screen->marked());
    EXPECT_FALSE(screen->exercise().question.isEmpty());
    // Shown with the blank's spaces unbreakable.
    EXPECT_EQ(screen->m_questionLabel->text(), QString(screen->exercise().question).replace(' ', QChar(0xA0)));
    EXPECT_TRUE(screen->m_progressTimer->isActive());
    EXPECT_TRUE(screen->m_clockTimer->isActive());
    // 200 ms is progressInterval(0, 1), because the screen opens on range 0 at difficulty 1, the
    // Grade1FirstTerm unit.
    EXPECT_EQ(screen->m_progressTimer->interval(), 200);
    EXPECT_EQ(screen->lastUnit().toStdString(), "Grade1FirstTerm");
    EXPECT_FALSE(screen->m_answerBox->isReadOnly());
    EXPECT_EQ(screen->m_answerBox->maxLength(), 12);
    EXPECT_EQ(screen->m_progressBar->maximum(), 101);
    // The elapsed-time label stays hidden while the exercise is open.
    EXPECT_FALSE(screen->m_clockLabel->isVisible());
}

// The bar runs 101 ticks: "0%" after the first, the time-out on the one that shows "100%".
TEST_F(SpeedDrillScreenTest, TimeOutWithAnEmptyBoxCountsWrongAndShowsTheAnswer)
{
    // Two clock ticks give the elapsed 2 seconds that the answer message reports.
    screen->onClockTimer();
    screen->onClockTimer();
    screen->onProgressTimer();
    EXPECT_EQ(text(screen->m_progressLabel), "0%");
    // One tick plus these 99 reach 99%; the 101st tick, kProgressMaximum, is the time-out.
    for (int i = 0; i < 99; ++i)
        screen->onProgressTimer();
    EXPECT_EQ(text(screen->m_progressLabel), "99%");
    EXPECT_FALSE(screen->marked());
    EXPECT_EQ(rec.messages.count(), 0);

    // On time-out an empty box counts wrong. Both timers stop, the box turns read-only, the wrong
    // sound plays and the answer message appears once.
    screen->onProgressTimer();
    EXPECT_EQ(text(screen->m_progressLabel), "100%");
    EXPECT_TRUE(screen->marked());
    EXPECT_EQ(counters(), "1/0/1");
    EXPECT_FALSE(screen->m_progressTimer->isActive());
    EXPECT_FALSE(screen->m_clockTimer->isActive());
    EXPECT_TRUE(screen->m_answerBox->isReadOnly());
    EXPECT_EQ(rec.sounds.last().toStdString(), "jiayou.WAV");
    ASSERT_EQ(rec.messages.count(), 1);
    EXPECT_EQ(rec.messages.lastTitle().toStdString(), "本题答案！");
    EXPECT_EQ(rec.messages.lastText(), QStringLiteral("本题的答案为：") + screen->exercise().answer + "\n\n用时：2秒");
}

TEST_F(SpeedDrillScreenTest, TimeOutWithTheRightAnswerTypedCountsRight)
{
    // A right answer in the box at time-out counts right and shows no message; unlike OK, it does
    // not start the next timer.
    typeAnswer(screen->exercise().answer);
    for (int i = 0; i < 101; ++i)
        screen->onProgressTimer();
    EXPECT_TRUE(screen->marked());
    EXPECT_EQ(counters(), "1/1/0");
    EXPECT_EQ(rec.sounds.last().toStdString(), "100down.WAV");
    EXPECT_EQ(rec.messages.count(), 0);
    EXPECT_FALSE(screen->m_nextTimer->isActive());  // no new exercise without "下一题"
}

TEST_F(SpeedDrillScreenTest, OkTwiceCountsOnceAndARightAnswerMovesOn)
{
    // The surrounding spaces are ignored. OK on a right answer stops the progress timer and starts
    // the next timer.
    typeAnswer(QStringLiteral(" ") + screen->exercise().answer + QStringLiteral(" "));
    screen->m_okButton->click();
    EXPECT_TRUE(screen->marked());
    EXPECT_EQ(counters(), "1/1/0");
    EXPECT_EQ(rec.sounds.last().toStdString(), "100down.WAV");
    EXPECT_FALSE(screen->m_progressTimer->isActive());
    EXPECT_TRUE(screen->m_nextTimer->isActive());

    // A second OK on the marked exercise changes nothing and plays no second sound.
    screen->onOkClicked();
    EXPECT_EQ(counters(), "1/1/0");
    EXPECT_EQ(rec.sounds.played.size(), 1);

    // Firing the next timer by hand opens a fresh exercise: it is unmarked, the box is empty and
    // editable, progress restarts at 0% and the elapsed time is back to 0.
    screen->onNextTimer();
    EXPECT_FALSE(screen->marked());
    EXPECT_TRUE(screen->m_answerBox->text().isEmpty());
    EXPECT_FALSE(screen->m_answerBox->isReadOnly());
    EXPECT_TRUE(screen->m_progressTimer->isActive());
    EXPECT_EQ(text(screen->m_progressLabel), "0%");
    EXPECT_EQ(text(screen->m_clockLabel), "用时：0秒");
    EXPECT_EQ(rec.messages.count(), 0);
}

TEST_F(SpeedDrillScreenTest, WrongAnswerStaysAndJudgeShowsTheAnswerWithoutCountingAgain)
{
    // "8,0" uses a comma, which answerRight rejects, so it counts wrong. A wrong answer stays on
    // screen, and no next timer starts.
    typeAnswer(QStringLiteral("8,0"));
    screen->onOkClicked();
    EXPECT_EQ(counters(), "1/0/1");
    EXPECT_EQ(rec.sounds.last().toStdString(), "jiayou.WAV");
    EXPECT_EQ(rec.messages.count(), 0);
    EXPECT_FALSE(screen->m_nextTimer->isActive());

    // On a marked exercise the judge button shows the answer message without counting, and Return
    // in the box does the same.
    screen->m_judgeButton->click();
    ASSERT_EQ(rec.messages.count(), 1);
    EXPECT_TRUE(rec.messages.lastText().startsWith(QStringLiteral("本题的答案为：") + screen->exercise().answer));
    QTest::keyClick(screen->m_answerBox, Qt::Key_Return);
    EXPECT_EQ(rec.messages.count(), 2);
    EXPECT_EQ(counters(), "1/0/1");

    // The m_keypad and 清空 act on a marked answer too, so the box can be cleared before 下一题;
    // the mark and the counters stay.
    screen->m_clearButton->click();
    EXPECT_EQ(screen->m_answerBox->text().toStdString(), "");
    // The first keypad button types its own caption into the emptied box.
    screen->m_keypad.first()->click();
    EXPECT_EQ(screen->m_answerBox->text(), screen->m_keypad.first()->text());
    EXPECT_TRUE(screen->marked());
    EXPECT_EQ(counters(), "1/0/1");
}

TEST_F(SpeedDrillScreenTest, EnterOnAnOpenExerciseJudgesIt)
{
    typeAnswer(screen->exercise().answer);
    // Key_Enter, the keypad's Enter, judges an open exercise just as Return and OK do.
    QTest::keyClick(screen->m_answerBox, Qt::Key_Enter);
    EXPECT_TRUE(screen->marked());
    EXPECT_EQ(counters(), "1/1/0");
    EXPECT_EQ(rec.messages.count(), 0);
}

TEST_F(SpeedDrillScreenTest, KeypadTypesAtTheCaretAndClears)
{
    screen->m_keypad.at(0)->click();   // "1"
    screen->m_keypad.at(1)->click();   // "2"
    screen->m_keypad.at(10)->click();  // "."
    screen->m_keypad.at(9)->click();   // "0"
    EXPECT_EQ(screen->m_answerBox->text().toStdString(), "12.0");
    // With "12" selected, pressing "9" replaces the selection instead of inserting beside it.
    screen->m_answerBox->setSelection(0, 2);
    screen->m_keypad.at(8)->click();  // "9" replaces the selected "12"
    EXPECT_EQ(screen->m_answerBox->text().toStdString(), "9.0");
    screen->m_clearButton->click();
    EXPECT_TRUE(screen->m_answerBox->text().isEmpty());
    // Twenty presses stop at twelve characters, the box's maxLength.
    for (int i = 0; i < 20; ++i)
        screen->m_keypad.at(4)->click();
    EXPECT_EQ(screen->m_answerBox->text().size(), 12);
}

TEST_F(SpeedDrillScreenTest, RangesDifficultiesAndHints)
{
    // Outside the tricks range the hint button shows this fixed text.
    const QString noHint = QStringLiteral("本年级没有相应的提示，只有“趣味速算”模块才有相应的提示信息！");
    screen->m_hintButton->click();
    EXPECT_EQ(rec.messages.lastTitle().toStdString(), "提示！");
    EXPECT_EQ(rec.messages.lastText(), noHint);

    // Difficulty 2 on range 0 gives Grade1SecondTerm and 200 × 1 × 2 = 400 ms.
    screen->m_hardButton->click();
    EXPECT_EQ(screen->difficulty(), 2);
    EXPECT_EQ(screen->lastUnit().toStdString(), "Grade1SecondTerm");
    EXPECT_EQ(screen->m_progressTimer->interval(), 400);

    // The tricks range at difficulty 2 uses QuickCalculation with 200 × 5 × 2 = 2000 ms. Its
    // exercises carry a hint, which is shown under its own title.
    screen->m_rangeBox->setCurrentIndex(speeddrill::Tricks);
    EXPECT_EQ(screen->lastUnit().toStdString(), "QuickCalculation");
    EXPECT_EQ(screen->m_progressTimer->interval(), 2000);
    EXPECT_FALSE(screen->currentHint().isEmpty());
    screen->m_hintButton->click();
    EXPECT_EQ(rec.messages.lastTitle().toStdString(), "疯狂算术说明！");
    EXPECT_EQ(rec.messages.lastText(), screen->exercise().hint);

    // "一般" has no meaning for the tricks: a message, and the exercise stays.
    const QString question = screen->exercise().question;
    const int shown = rec.messages.count();
    // Normal on the tricks range shows one message and draws nothing new.
    screen->m_normalButton->click();
    ASSERT_EQ(rec.messages.count(), shown + 1);
    EXPECT_EQ(rec.messages.lastTitle().toStdString(), "趣味速算难度提示！");
    EXPECT_EQ(rec.messages.lastText(), QStringLiteral("“趣味速算”中的题目，不分难度！"));
    EXPECT_EQ(screen->exercise().question, question);

    // "稍难" there draws a new one.
    for (int i = 0; i < 5 && screen->exercise().question == question; ++i)
        screen->m_hardButton->click();
    // Up to five presses allow for a redraw that repeats the question, and hard adds no message.
    EXPECT_NE(screen->exercise().question, question);
    EXPECT_EQ(rec.messages.count(), shown + 1);

    // Right after leaving the tricks there is no hint again.
    screen->m_rangeBox->setCurrentIndex(speeddrill::Upper);
    // Upper keeps difficulty 2, which gives Grade4SecondTerm, and its exercises carry no hint.
    EXPECT_TRUE(screen->currentHint().isEmpty());
    EXPECT_EQ(screen->lastUnit().toStdString(), "Grade4SecondTerm");
    screen->m_hintButton->click();
    EXPECT_EQ(rec.messages.lastText(), noHint);

    // Difficulty 1 on the same range gives Grade4FirstTerm and 200 × 4 × 1 = 800 ms.
    screen->m_normalButton->click();
    EXPECT_EQ(screen->lastUnit().toStdString(), "Grade4FirstTerm");
    EXPECT_EQ(screen->m_progressTimer->interval(), 800);
}

TEST_F(SpeedDrillScreenTest, ChoosingARangeDrawsOnce)
{
    // setCurrentIndex alone draws an exercise for the new range.
    screen->m_rangeBox->setCurrentIndex(speeddrill::Grade3);
    EXPECT_EQ(screen->lastUnit().toStdString(), "Grade3FirstTerm");
    const QString drawn = screen->exercise().question;
    // The click that made the change reports it once more; it draws nothing new.
    emit screen->m_rangeBox->activated(speeddrill::Grade3);
    // The activation that follows the change only confirms it, so the question is unchanged.
    EXPECT_EQ(screen->exercise().question, drawn);
    // Clicking the same range again draws a new exercise.
    bool changed = false;
    // Each later activation of the same range draws again; up to five tries allow for a draw that
    // repeats the question.
    for (int i = 0; i < 5 && !changed; ++i) {
        emit screen->m_rangeBox->activated(speeddrill::Grade3);
        changed = screen->exercise().question != drawn;
    }
    EXPECT_TRUE(changed);
}

TEST_F(SpeedDrillScreenTest, ShowingAgainResetsCountersAndClosingStopsTheClocks)
{
    // Next after the wrong answer restarts the progress timer, so exit has running timers to stop.
    typeAnswer(QStringLiteral("x"));
    screen->onOkClicked();
    EXPECT_EQ(counters(), "1/0/1");
    screen->onNextClicked();
    ASSERT_TRUE(screen->m_progressTimer->isActive());

    // The parked state is captured here, and exit must flip it.
    const bool parked = Shell::mainParked();
    screen->m_exitButton->click();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(screen->m_progressTimer->isActive());
    EXPECT_FALSE(screen->m_clockTimer->isActive());
    EXPECT_NE(Shell::mainParked(), parked);  // the main window comes back

    // Showing again resets the counters and restarts both timers.
    screen->show();
    EXPECT_EQ(counters(), "0/0/0");
    EXPECT_TRUE(screen->m_progressTimer->isActive());
    EXPECT_TRUE(screen->m_clockTimer->isActive());
}

// Every control stays inside the window and none covers another, at both window sizes.
TEST_F(SpeedDrillScreenTest, LayoutFitsAtBothSizes)
{
    // When this variable names a directory, each view is saved there as a screenshot; otherwise
    // nothing is saved.
    const QByteArray shots = qgetenv("QORIVO_SCREENSHOT_DIR");
    // Grade2 is checked at the small size, and the tricks range at both sizes.
    const QList<QPair<QSize, int>> views = {{QSize(1024, 768), speeddrill::Grade2}, {QSize(1920, 1080), speeddrill::Tricks},
                                             {QSize(1024, 768), speeddrill::Tricks}};
    for (const auto &[size, range] : views) {
        screen->resize(size);
        screen->m_rangeBox->setCurrentIndex(range);
        // The longest kind of sentence: a series of squares.
        for (int i = 0; i < 200 && range == speeddrill::Tricks && !screen->exercise().question.contains(QStringLiteral("……"));
             ++i)
            screen->onNextClicked();
        const QFontMetrics topic(screen->m_questionLabel->font());
        // The wrapped, centred question text must fit within the label's contents.
        const QRect need = topic.boundingRect(screen->m_questionLabel->contentsRect(), Qt::TextWordWrap | Qt::AlignCenter,
                                              screen->m_questionLabel->text());
        EXPECT_TRUE(screen->m_questionLabel->contentsRect().contains(need)) << screen->exercise().question.toStdString();
        EXPECT_GE(screen->m_questionLabel->font().pixelSize(), 24);
        // The range box and the counter labels are checked through the widgets holding them, so
        // those holders must not overlap any other control either.
        QList<QWidget *> controls = {screen->m_questionLabel, screen->m_answerBox, screen->m_okButton, screen->m_verdictPicture, screen->m_progressBar,
                                     screen->m_hintButton, screen->m_judgeButton, screen->m_nextButton, screen->m_exitButton,
                                     screen->m_clearButton, screen->m_rangeBox->parentWidget(),
                                     screen->m_countLabel->parentWidget(), screen->m_rightLabel->parentWidget(),
                                     screen->m_wrongLabel->parentWidget()};
        controls += QList<QWidget *>(screen->m_keypad.begin(), screen->m_keypad.end());
        for (int i = 0; i < controls.size(); ++i) {
            const QRect r = controls[i]->geometry();
            EXPECT_TRUE(screen->rect().contains(r)) << i << " at " << size.width();
            for (int j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(r.intersects(controls[j]->geometry())) << i << " and " << j << " at " << size.width();
        }
        // The captions fit their buttons.
        for (QPushButton *b : {screen->m_hintButton, screen->m_judgeButton, screen->m_nextButton, screen->m_exitButton, screen->m_okButton}) {
            const QFontMetrics m(b->font());
            EXPECT_LT(m.horizontalAdvance(b->text()), b->width()) << b->text().toStdString();
            EXPECT_LT(m.height(), b->height());
        }
        // The longest range caption must fit inside the combo box with the fixed allowance
        // subtracted here still free.
        EXPECT_LT(QFontMetrics(screen->m_rangeBox->font()).horizontalAdvance(QStringLiteral("趣味速算")),
                  screen->m_rangeBox->width() - 8 - 26);
        const QFontMetrics m(screen->m_answerBox->font());
        // Twelve digits, the box's maxLength, must fit within its width.
        EXPECT_LT(m.horizontalAdvance(QStringLiteral("123456789012")), screen->m_answerBox->width());
        if (!shots.isEmpty())
            screen->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/drill-open-%1-%2.png").arg(size.width()).arg(range));
        // Marked: the verdict picture beside the answer, inside the window.
        typeAnswer(range == speeddrill::Tricks ? QStringLiteral("100") : screen->exercise().answer);
        // On the tricks range "100" is typed whatever the answer, since either verdict marks the
        // exercise and shows the verdict picture.
        screen->onOkClicked();
        EXPECT_TRUE(screen->marked());
        EXPECT_TRUE(screen->rect().contains(screen->m_verdictPicture->geometry()));
        // The verdict picture of a marked exercise holds a loaded pixmap.
        EXPECT_FALSE(screen->m_verdictPicture->pixmap().isNull());
        if (!shots.isEmpty())
            screen->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/drill-marked-%1-%2.png").arg(size.width()).arg(range));
    }
}
