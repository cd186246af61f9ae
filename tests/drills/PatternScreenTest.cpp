/*
 * Drives a shown PatternScreen by calling its slots directly (next, judge, hint, exit, range and
 * level changes, timer ticks) and checks what it puts on screen: labels, term and answer-box
 * layout, score pictures, timers, recorded sounds and message boxes. Each test starts from a fresh
 * screen whose first group is already built from a fixed global seed. The fixture resets Shell's
 * parked state on both sides of a test so no state leaks between tests. The helpers pick a range
 * and level, type right answers and list the visible score pictures in a fixed order.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "Random.h"
#include "Shell.h"
#include "TestSupport.h"
#include "PatternScreen.h"

namespace {

class PatternScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed seed makes every group, and so every expected answer, the same on each run.
        Random::global().seed(4711);
        // Clears any parked main window left by an earlier test.
        Shell::resetParked();
        screen = std::make_unique<PatternScreen>();
        // A known size fixes the layout that the geometry checks below measure against.
        screen->resize(1024, 740);
        screen->show();   // prepareForShow starts the first group
    }
    void TearDown() override
    {
        // The screen is destroyed first and Shell state reset afterwards, so the next test starts
        // unparked whatever the screen left behind.
        screen.reset();
        Shell::resetParked();
    }

    void choose(PatternRange range, PatternLevel level)
    {
        // The enum value is used as the combo index, so the enum order must match the item order
        // (index 0 is Within20, as the range test shows).
        screen->rangeBox()->setCurrentIndex(int(range));
        (level == PatternLevel::Hard ? screen->hardButton() : screen->normalButton())->setChecked(true);
        // The slot is called directly rather than through a click signal; it rebuilds the group
        // for the chosen range and level.
        screen->onLevelClicked();
    }

    // Types the right answer into the rows listed, leaves the others empty.
    void answerRows(const QList<int> &rightRows)
    {
        // Row numbers are 1-based on screen and 0-based in group().rows, hence r - 1.
        for (int r : rightRows)
            screen->answerBox(r)->setText(screen->group().rows[r - 1].answer);
    }

    QStringList shownPictures() const
    {
        QStringList shown;
        // The result follows this fixed order, which the expected picture lists in the tests must
        // match.
        for (const char *name : {"img01", "img02", "img1", "img2", "img4", "img6", "img8", "imgdx"})
            if (!screen->scorePicture(QString::fromLatin1(name))->isHidden())
                shown << QString::fromLatin1(name);
        return shown;
    }

    testsupport::ScopedRecorders recorders;
    std::unique_ptr<PatternScreen> screen;
};

TEST_F(PatternScreenTest, OpeningShowsAnOpenGroup)
{
    EXPECT_EQ(screen->infoLabel()->text(), QStringLiteral("小规律，大学问"));
    EXPECT_TRUE(shownPictures().isEmpty());
    EXPECT_TRUE(screen->progressTimer()->isActive());
    EXPECT_TRUE(screen->clockTimer()->isActive());
    // 360 ms is the pace of the default range and level; other combinations get other intervals
    // (see RangeAndLevelChooseTheRowsAndThePace).
    EXPECT_EQ(screen->progressTimer()->interval(), 360);
    EXPECT_EQ(screen->clockTimer()->interval(), 1000);
    EXPECT_EQ(screen->timeLabel()->text(), QStringLiteral("本组用时：00:00:00    "));
    EXPECT_EQ(screen->percentLabel()->text(), QStringLiteral("0%"));
    for (int r = 1; r <= 5; ++r) {
        const PatternRow &row = screen->group().rows[r - 1];
        QLineEdit *box = screen->answerBox(r);
        EXPECT_FALSE(box->isReadOnly());
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_TRUE(screen->resultLabel(r)->text().isEmpty());
        EXPECT_EQ(screen->rowScore(r), 0);
        // Visible terms start at position 1 and run without gaps but for the hidden one, which the box covers.
        for (int p = 1; p <= 8; ++p) {
            QLabel *term = screen->term(r, p);
            // A term label is visible exactly when its position holds a term and is not the hidden
            // one, so a row of six leaves positions 7 and 8 hidden.
            EXPECT_EQ(!term->isHidden(), p <= row.terms.size() && p != row.hidden) << "row " << r << " position " << p;
            if (p <= row.terms.size() && p != row.hidden) {
                EXPECT_EQ(term->text(), QString::number(row.terms.at(p - 1)));
            }
        }
        const QRect hiddenTerm = screen->term(r, row.hidden)->geometry();
        // The answer box sits over the hidden term's slot, so its centre falls inside that label's
        // geometry.
        EXPECT_TRUE(hiddenTerm.contains(box->geometry().center())) << "row " << r;
    }
}

TEST_F(PatternScreenTest, MarkingScoresEachTotalWithItsPicturesAndSound)
{
    // Each case lists the 1-based rows answered right, the expected total, the pictures shown in
    // shownPictures order, and the last sound played.
    struct Row { QList<int> right; int total; QStringList pictures; const char *sound; };
    const Row rows[] = {
        {{}, 0, {"img01", "imgdx"}, "60down.WAV"},
        {{3}, 20, {"img02", "img2", "imgdx"}, "60down.WAV"},
        {{1, 5}, 40, {"img02", "img4", "imgdx"}, "60down.WAV"},
        {{1, 2, 4}, 60, {"img02", "img6", "imgdx"}, "jiayou.WAV"},
        {{1, 2, 3, 4}, 80, {"img02", "img8", "imgdx"}, "90down.WAV"},
        {{1, 2, 3, 4, 5}, 100, {"img01", "img02", "img1", "imgdx"}, "100down.WAV"},
    };
    // Starting each case with a new group clears the previous case's read-only boxes, scores and
    // pictures.
    for (const Row &r : rows) {
        screen->onNextClicked();
        answerRows(r.right);
        screen->onJudgeClicked();
        EXPECT_EQ(screen->infoLabel()->text(), QStringLiteral("得分："));
        EXPECT_EQ(shownPictures(), r.pictures) << r.total;
        EXPECT_EQ(recorders.sounds.last(), QString::fromLatin1(r.sound)) << r.total;
        int total = 0;
        for (int row = 1; row <= 5; ++row) {
            const bool right = r.right.contains(row);
            total += screen->rowScore(row);
            // Each right row scores 20, so for example rows {1, 2, 4} give 60, pictures img02,
            // img6 and imgdx, and jiayou.WAV.
            EXPECT_EQ(screen->rowScore(row), right ? 20 : 0);
            // An empty box is wrong and its result label shows the hidden term.
            EXPECT_EQ(screen->resultLabel(row)->text(),
                      right ? QStringLiteral("√ ") : screen->group().rows[row - 1].answer);
            EXPECT_TRUE(screen->answerBox(row)->isReadOnly());
        }
        EXPECT_EQ(total, r.total);
        // Marking stops both timers.
        EXPECT_FALSE(screen->progressTimer()->isActive());
        EXPECT_FALSE(screen->clockTimer()->isActive());
    }
}

TEST_F(PatternScreenTest, MarkingTwiceRepeatsTheResult)
{
    answerRows({2, 4});
    screen->answerBox(1)->setText(QStringLiteral("0") + screen->group().rows[0].answer);  // 07 is not 7
    screen->onJudgeClicked();
    const QStringList first = shownPictures();
    // Marking again repeats the same pictures and plays the sound a second time instead of
    // changing the score.
    screen->onJudgeClicked();
    EXPECT_EQ(shownPictures(), first);
    ASSERT_EQ(recorders.sounds.played.size(), 2);
    EXPECT_EQ(recorders.sounds.played[0], QStringLiteral("60down.WAV"));
    EXPECT_EQ(recorders.sounds.played[1], QStringLiteral("60down.WAV"));
    EXPECT_EQ(screen->rowScore(1), 0);
    // Rows 2 and 4 score 20 each and row 1 scores 0, giving 40, which matches the 60down.WAV case
    // in the scoring table.
    EXPECT_EQ(screen->rowScore(2) + screen->rowScore(4), 40);
}

TEST_F(PatternScreenTest, ProgressRunsOutAndMarksTheGroup)
{
    answerRows({1, 2, 3});
    // 100 ticks only reach 99% and leave the group unmarked with no sound.
    for (int i = 0; i < 100; ++i)
        screen->onProgressTimer();
    EXPECT_EQ(screen->percentLabel()->text(), QStringLiteral("99%"));
    EXPECT_EQ(screen->infoLabel()->text(), QStringLiteral("小规律，大学问"));
    EXPECT_TRUE(recorders.sounds.played.isEmpty());
    // The 101st tick shows 100%, leaves progress at 101 and marks the group.
    screen->onProgressTimer();
    EXPECT_EQ(screen->percentLabel()->text(), QStringLiteral("100%"));
    EXPECT_EQ(screen->progress(), 101);
    EXPECT_EQ(screen->infoLabel()->text(), QStringLiteral("得分："));
    // Three right rows make 60, the total that plays jiayou.WAV.
    EXPECT_EQ(recorders.sounds.last(), QStringLiteral("jiayou.WAV"));
    EXPECT_FALSE(screen->progressTimer()->isActive());
    EXPECT_FALSE(screen->clockTimer()->isActive());
    EXPECT_EQ(screen->seconds(), 0);
}

TEST_F(PatternScreenTest, ClockLineAfterSixtyFiveSeconds)
{
    // Ticking the clock slot directly 65 times counts 65 seconds, shown as 00:01:05.
    for (int i = 0; i < 65; ++i)
        screen->onClockTimer();
    EXPECT_EQ(screen->timeLabel()->text(), QStringLiteral("本组用时：00:01:05    "));
    // A new group resets both the counter and its label.
    screen->onNextClicked();
    EXPECT_EQ(screen->timeLabel()->text(), QStringLiteral("本组用时：00:00:00    "));
    EXPECT_EQ(screen->seconds(), 0);
}

TEST_F(PatternScreenTest, HintsOnlyAtTheHarderLevel)
{
    choose(PatternRange::Within20, PatternLevel::Hard);
    screen->onHintClicked();
    // At the harder level a hint opens exactly one information box whose five lines are the rows'
    // hints in order.
    ASSERT_EQ(recorders.messages.count(), 1);
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("找规律解答提示！"));
    const QStringList lines = recorders.messages.lastText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(lines[r - 1], screen->group().rows[r - 1].hint);
    EXPECT_EQ(recorders.messages.shown.last().icon, Messages::Icon::Information);

    // Right after a 稍难 group, 一般 shows no explanation lines.
    choose(PatternRange::Within20, PatternLevel::Normal);
    screen->onHintClicked();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("找规律提示说明！"));
    // At the normal level the hint button shows this fixed explanation instead.
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("［一般］题目没有提示，只有［稍难］题目可以显示提示！"));
}

TEST_F(PatternScreenTest, RangeAndLevelChooseTheRowsAndThePace)
{
    struct Row { PatternRange range; PatternLevel level; int interval; };
    const Row rows[] = {{PatternRange::Within100, PatternLevel::Normal, 600},
                        {PatternRange::Over100, PatternLevel::Normal, 1000},
                        {PatternRange::Within20, PatternLevel::Hard, 720},
                        {PatternRange::Over100, PatternLevel::Hard, 2000}};
    for (const Row &r : rows) {
        // Each choice builds a new group with that range and level and sets the progress timer's
        // pace.
        choose(r.range, r.level);
        EXPECT_EQ(screen->group().range, r.range);
        EXPECT_EQ(screen->group().level, r.level);
        EXPECT_EQ(screen->progressTimer()->interval(), r.interval);
        // At 稍难 positions 7 and 8 exist; a row of six leaves them hidden.
        for (int row = 1; row <= 5; ++row)
            EXPECT_EQ(screen->term(row, 8)->isHidden(),
                      screen->group().rows[row - 1].terms.size() < 8 || screen->group().rows[row - 1].hidden == 8);
    }
    // A click on the range box starts a new group too.
    screen->answerBox(1)->setText(QStringLiteral("5"));
    // Index 0 maps to Within20, as the following check confirms.
    screen->rangeBox()->setCurrentIndex(0);
    // The change slot is called by hand; it starts a new group and clears the typed answer.
    screen->onRangeChanged();
    EXPECT_EQ(screen->group().range, PatternRange::Within20);
    EXPECT_TRUE(screen->answerBox(1)->text().isEmpty());
}

TEST_F(PatternScreenTest, EveryHiddenTermFitsItsBox)
{
    // For each row this checks that the box accepts the whole answer, draws it with 4 px to spare,
    // is no wider than the hidden term's label, and that every term fits its label; it returns the
    // longest answer's length.
    auto checkRows = [this] {
        int longest = 0;
        for (int r = 1; r <= 5; ++r) {
            const PatternRow &row = screen->group().rows[r - 1];
            QLineEdit *box = screen->answerBox(r);
            EXPECT_GE(box->maxLength(), row.answer.size()) << row.answer.toStdString();
            box->setText(row.answer);
            EXPECT_EQ(box->text(), row.answer);
            EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(row.answer), box->contentsRect().width() - 4)
                << row.answer.toStdString();
            // The box stays within its term's place, and every shown term fits its label.
            EXPECT_LE(box->width(), screen->term(r, row.hidden)->width());
            for (int p = 1; p <= row.terms.size(); ++p) {
                QLabel *term = screen->term(r, p);
                EXPECT_LE(QFontMetrics(term->font()).horizontalAdvance(QString::number(row.terms[p - 1])), term->width());
            }
            longest = std::max(longest, int(row.answer.size()));
        }
        return longest;
    };

    // A first group whose geometric row hides a six-digit first term (up to 8 × 4^7 = 131072).
    std::uint64_t seed = 1;
    // Probes successive seeds with a local generator until one yields a group with a six-digit
    // answer; this relies on choose below drawing its group from the global generator the same way
    // from a fresh seed.
    for (;; ++seed) {
        Random probe(seed);
        const PatternGroup g = buildPatternGroup(probe, PatternRange::Over100, PatternLevel::Hard);
        if (std::any_of(g.rows.begin(), g.rows.end(), [](const PatternRow &r) { return r.answer.size() == 6; }))
            break;
    }
    Random::global().seed(seed);
    choose(PatternRange::Over100, PatternLevel::Hard);
    // The first group after choose must be the probed one, so its longest answer has six digits.
    EXPECT_EQ(checkRows(), 6);

    // Forty more groups at the same setting widen the coverage of answer lengths.
    for (int n = 0; n < 40; ++n) {
        screen->onNextClicked();
        checkRows();
    }
}

TEST_F(PatternScreenTest, EnterMovesToTheNextBox)
{
    // Key events only move focus once the window is active.
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    screen->answerBox(2)->setText(QStringLiteral("12"));
    screen->answerBox(1)->setFocus();
    // Return in box 1 moves focus to box 2 and selects its text.
    QTest::keyClick(screen->answerBox(1), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen->answerBox(2));
    EXPECT_EQ(screen->answerBox(2)->selectedText(), QStringLiteral("12"));

    screen->answerBox(5)->setFocus();
    // Return in the last box keeps focus there.
    QTest::keyClick(screen->answerBox(5), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen->answerBox(5));
}

TEST_F(PatternScreenTest, ClosingStopsTheTimersAndBringsTheMainWindowBack)
{
    Shell::toggleMainWindow();   // parked while the screen is open
    ASSERT_TRUE(Shell::mainParked());
    // Exiting brings the parked main window back and stops both timers.
    screen->onExitClicked();
    EXPECT_FALSE(Shell::mainParked());
    EXPECT_FALSE(screen->progressTimer()->isActive());
    EXPECT_FALSE(screen->clockTimer()->isActive());
}

}
