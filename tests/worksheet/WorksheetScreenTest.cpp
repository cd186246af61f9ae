/*
 * Tests WorksheetScreen by calling its slots and reading its member widgets directly: choosing
 * operations, composing a paper, handing it in, typing on the keypad, running the clock, saving,
 * printing, editing the header and closing. Each test starts from a reset WorksheetState singleton
 * and Shell parking state, a screen shown at 1280x860, and a Random with the fixed seed 2024 given
 * to it. ScopedRecorders captures message boxes and sounds, and the tests check those instead of
 * real dialogs. Most geometry checks only hold after onComposeClicked has laid the paper out.
 * rtfParagraphs turns a saved file back into lines so they can be compared with saveCopy().
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "ExpressionCheck.h"
#include "Random.h"
#include "Report.h"
#include "Shell.h"
#include "WorksheetScreen.h"
#include "WorksheetHeaderDialog.h"
#include "TestSupport.h"
#include "WorksheetState.h"

using namespace worksheet;

namespace {
// Reads back the paragraphs of the RTF the worksheet writes: \uN? escapes, \par, escaped
// braces and backslashes; control words and the font table are skipped.
QStringList rtfParagraphs(const QByteArray &rtf)
{
    // Paragraphs are pushed only at \par, so any text after the last \par is not returned.
    QStringList paragraphs;
    QString current;
    // depth counts open groups. skipDepth holds the depth of the group being skipped, or -1 when
    // none is.
    int depth = 0, skipDepth = -1;
    for (int i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (c == '{') {
            ++depth;
            // A nested group inside a skipped group raises depth but leaves skipDepth at the outer
            // level, so everything up to the matching close is dropped.
            if (rtf.mid(i, 10) == "{\\fonttbl{" || rtf.mid(i, 3) == "{\\*")
                skipDepth = depth;
            continue;
        }
        if (c == '}') {
            // Only the brace that closes the skipped group itself ends skipping.
            if (depth == skipDepth)
                skipDepth = -1;
            --depth;
            continue;
        }
        // Raw line breaks in RTF source are not text; line ends come only from \par.
        if (skipDepth >= 0 || c == '\r' || c == '\n')
            continue;
        if (c != '\\') {
            // Bytes are taken as Latin-1; the save test asserts every byte is below 0x80.
            current += QLatin1Char(c);
            continue;
        }
        const char next = rtf.at(i + 1);
        // An escaped brace or backslash is literal text and does not change depth.
        if (next == '\\' || next == '{' || next == '}') {
            current += QLatin1Char(next);
            ++i;
            continue;
        }
        // A control word is letters followed by an optional signed number; for "\fs24 " the word
        // is "fs" and the number "24".
        int j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf.at(j))))
            ++j;
        const QByteArray word = rtf.mid(i + 1, j - i - 1);
        int k = j;
        while (k < rtf.size() && (rtf.at(k) == '-' || std::isdigit(static_cast<unsigned char>(rtf.at(k)))))
            ++k;
        const QByteArray number = rtf.mid(j, k - j);
        // One space after a control word is its delimiter, not text.
        if (k < rtf.size() && rtf.at(k) == ' ')
            ++k;
        if (word == "u") {
            current += QChar(static_cast<char16_t>(static_cast<qint16>(number.toInt())));
            ++k;   // the fallback character
        } else if (word == "par") {
            paragraphs << current;
            current.clear();
        }
        // Set to k-1 because the loop's ++i moves on to k. Words other than u and par, such as
        // font or size words, are dropped along with their numbers.
        i = k - 1;
    }
    return paragraphs;
}

class WorksheetScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Header mask, numbering, colour and title live in this singleton, so it is replaced to
        // keep one test's settings out of the next.
        WorksheetState::instance() = WorksheetState();
        Shell::resetParked();
        sheet = new WorksheetScreen;
        // The screen keeps a pointer to the fixture's Random. TearDown deletes the screen before
        // the members are destroyed.
        sheet->setRandom(&random);
        sheet->resize(1280, 860);
        // Shown so that the isVisible checks report the widgets' own state and not a hidden
        // parent.
        sheet->show();
    }
    void TearDown() override
    {
        // The QPointer is null when a test has already had the screen delete itself, which avoids
        // a second delete.
        if (sheet)
            delete sheet.data();
        Shell::resetParked();
    }

    // which lists the operations to tick as '+', '-', '*' and '/' characters. The indexes are the
    // range and count combo positions; count index 0 gives 10 questions.
    void choose(const char *which, bool brackets, int rangeIndex, int countIndex)
    {
        const QString w = QString::fromLatin1(which);
        sheet->m_additionBox->setChecked(w.contains(QLatin1Char('+')));
        sheet->m_subtractionBox->setChecked(w.contains(QLatin1Char('-')));
        sheet->m_multiplicationBox->setChecked(w.contains(QLatin1Char('*')));
        sheet->m_divisionBox->setChecked(w.contains(QLatin1Char('/')));
        sheet->m_bracketsBox->setChecked(brackets);
        // Called after the boxes are ticked so the screen updates what depends on the operations,
        // such as the single-step box, before range and count are set.
        sheet->onOperationClicked();
        sheet->m_rangeBox->setCurrentIndex(rangeIndex);
        sheet->m_countBox->setCurrentIndex(countIndex);
    }

    // Counts question rows in use for the current paper; unused labels stay hidden.
    int visibleRows() const
    {
        int n = 0;
        for (QLabel *l : sheet->m_questionLabels)
            n += l->isVisibleTo(sheet) ? 1 : 0;
        return n;
    }

    // Records message boxes and played sounds while the fixture lives; tests read the last title,
    // last text and count.
    testsupport::ScopedRecorders recorders;
    Random random{2024};
    QPointer<WorksheetScreen> sheet;
};
}

TEST_F(WorksheetScreenTest, StartsEmptyAndRefusesWithoutAPaper)
{
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("智能出题"));
    EXPECT_EQ(sheet->m_clockLabel->text(), QStringLiteral("请选择运算，出题！"));
    EXPECT_FALSE(sheet->m_paperScroll->isVisible());
    EXPECT_FALSE(sheet->m_keypad->isVisible());
    EXPECT_EQ(sheet->m_countBox->currentText(), QStringLiteral(" 50 道"));
    EXPECT_EQ(sheet->m_resultRangeBox->currentText(), QStringLiteral("20以内"));

    // Member-function pointers to each handler, with the message title and text it must show while
    // no paper exists.
    const struct { void (WorksheetScreen::*handler)(); const char *title; const char *text; } refusals[] = {
        {&WorksheetScreen::onComposeClicked, "【出题】提示！", "请先选择你本次出题的运算类型，及相应的范围，然后再点击“出题”按钮！"},
        {&WorksheetScreen::onHandInClicked, "【智能出题系统】说明！",
         "小朋友，不要着急，你还没有出题呢！\n\n请选择好相应的出题类型，然后点击“出题”按钮。\n\n交卷后，可以看到所有答案噢。"},
        {&WorksheetScreen::onSaveClicked, "保存说明！", "请先出题，然后才能保存题目噢！"},
        {&WorksheetScreen::onPrintClicked, "打印说明！", "请先出题，然后才能打印！"},
    };
    for (const auto &r : refusals) {
        (sheet->*r.handler)();
        EXPECT_EQ(recorders.messages.lastTitle(), QString::fromUtf8(r.title));
        EXPECT_EQ(recorders.messages.lastText(), QString::fromUtf8(r.text));
    }
    EXPECT_FALSE(sheet->paperShown());
    // Refusals only show messages; none of them plays a sound.
    EXPECT_TRUE(recorders.sounds.played.isEmpty());
}

TEST_F(WorksheetScreenTest, SingleStepRule)
{
    // The single-step option is enabled for no operation or one operation without brackets. Two or
    // more operations, or brackets, disable it.
    const struct { const char *ops; bool brackets; bool enabled; } cases[] = {
        {"", false, true}, {"+", false, true}, {"/", false, true},
        {"+-", false, false}, {"*", true, false}, {"+-*/", false, false},
    };
    for (const auto &c : cases) {
        // Each case starts from no operations and a ticked box, so checked == enabled shows a
        // disabled box is also unticked while an enabled one keeps its tick.
        choose("", false, 0, 3);
        sheet->m_singleStepBox->setChecked(true);
        choose(c.ops, c.brackets, 0, 3);
        EXPECT_EQ(sheet->m_singleStepBox->isEnabled(), c.enabled) << c.ops << c.brackets;
        EXPECT_EQ(sheet->m_singleStepBox->isChecked(), c.enabled) << c.ops << c.brackets;
    }
}

TEST_F(WorksheetScreenTest, ResultRangeFollowsOperandRange)
{
    // Range index 4 leaves one result-range choice, "不限制", so results are not limited.
    choose("+", false, 4, 3);
    EXPECT_EQ(sheet->m_resultRangeBox->count(), 1);
    EXPECT_EQ(sheet->m_resultRangeBox->currentText(), QStringLiteral("不限制"));
    EXPECT_FALSE(sheet->choices().limited);

    // Range index 2 offers two choices and selects the limited "100以内".
    sheet->m_rangeBox->setCurrentIndex(2);
    EXPECT_EQ(sheet->m_resultRangeBox->count(), 2);
    EXPECT_EQ(sheet->m_resultRangeBox->currentText(), QStringLiteral("100以内"));
    EXPECT_TRUE(sheet->choices().limited);

    // A chosen "不限制" stays chosen when the operand range changes.
    sheet->m_resultRangeBox->setCurrentIndex(1);
    sheet->m_rangeBox->setCurrentIndex(3);
    EXPECT_EQ(sheet->m_resultRangeBox->itemText(0), QStringLiteral("1000以内"));
    EXPECT_EQ(sheet->m_resultRangeBox->currentText(), QStringLiteral("不限制"));
    EXPECT_FALSE(sheet->choices().limited);

    // Composing with the range "不限制": the questions use R = 1500 and no limit.
    choose("+*", false, 4, 0);
    // Count index 0 composes 10 questions. The title names the operations joined with 与 and
    // prefixed for the unlimited range.
    sheet->onComposeClicked();
    EXPECT_EQ(sheet->paper().range, 1500);
    EXPECT_EQ(sheet->paper().limit, -1);
    EXPECT_EQ(sheet->m_titleLabel->text(), QStringLiteral("不限制条件的加法与乘法"));
}

TEST_F(WorksheetScreenTest, TenQuestionsInOneColumnWithTwoSections)
{
    // Addition, range index 0 and count index 0: ten questions whose answers are at most 20.
    choose("+", false, 0, 0);
    sheet->onComposeClicked();
    ASSERT_TRUE(sheet->paperShown());
    EXPECT_TRUE(sheet->m_paperScroll->isVisible());
    // The progress bar is hidden on this ten-question paper.
    EXPECT_FALSE(sheet->m_progressBar->isVisible());
    EXPECT_TRUE(sheet->m_keypad->isVisible());
    EXPECT_TRUE(sheet->m_clockTimer->isActive());
    EXPECT_EQ(sheet->m_titleLabel->text(), QStringLiteral("20以内的加法"));
    // The default header shows class, name and score blanks.
    EXPECT_EQ(sheet->m_headerLabel->text(), QStringLiteral("班级：____  姓名：____  得分：____"));
    EXPECT_EQ(sheet->m_firstSectionLabel->text(), QStringLiteral("一、单步计算"));
    EXPECT_EQ(sheet->m_secondSectionLabel->text(), QStringLiteral("二、连加运算"));
    EXPECT_TRUE(sheet->m_firstSectionLabel->isVisible());
    EXPECT_EQ(visibleRows(), 10);
    EXPECT_EQ(WorksheetState::instance().paperTitle, QStringLiteral("20以内的加法"));
    EXPECT_EQ(WorksheetState::instance().questionCount, 10);

    // W is the screen's fullWidth() unit; each answer box spans 3*W-5 pixels.
    const int W = sheet->fullWidth();
    for (int i = 0; i < 10; ++i) {
        QLabel *label = sheet->m_questionLabels[i];
        QLineEdit *box = sheet->m_answerBoxes[i];
        // One column; numbering restarts at (1) in section two (S = 6).
        EXPECT_EQ(label->x(), 10);
        // The number and question are separated by U+3000. Index 6 gives (1) because 6-5=1.
        EXPECT_TRUE(label->text().startsWith(QStringLiteral("(%1)　").arg(i < 6 ? i + 1 : i - 5))) << qPrintable(label->text());
        if (i > 0) {
            // Rows are spaced by more than one label height, so they never overlap.
            EXPECT_GT(label->y(), sheet->m_questionLabels[i - 1]->y() + label->height());
        }
        // On screen the blank is widened to hold its box; the question is the paper's.
        QString question = label->text().section(QChar(0x3000), 1);
        // Any run of spaces inside the final brackets is reduced to exactly six, the form
        // checkQuestion parses.
        question.replace(QRegularExpression(QStringLiteral("\\( +\\)$")), QStringLiteral("(      )"));
        // checkQuestion validates the expression and computes its value, which must match the
        // screen's stored answer.
        const ExpressionCheck check = checkQuestion(question);
        ASSERT_TRUE(check.ok) << qPrintable(label->text());
        EXPECT_EQ(check.value, sheet->answerOf(i));
        EXPECT_LE(sheet->answerOf(i), 20);
        // The box covers the blank: it starts inside "(      )" and ends before the text does.
        const int blankStart = label->x() + label->fontMetrics().horizontalAdvance(label->text().left(label->text().indexOf(QStringLiteral("(      "))));
        const int textEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_GT(box->x(), blankStart) << i;
        // The box starts no more than one W after the blank opens.
        EXPECT_LE(box->x(), blankStart + W) << i;
        EXPECT_LE(box->x() + box->width(), textEnd) << i;
        EXPECT_EQ(box->width(), 3 * W - 5);
        // Both brackets of the blank stay in sight.
        EXPECT_LE(box->x() + box->width(), textEnd - label->fontMetrics().horizontalAdvance(QLatin1Char(')'))) << i;
        EXPECT_GE(box->y(), label->y());
        EXPECT_LE(box->y() + box->height(), label->y() + label->height());
        EXPECT_TRUE(box->isVisible());
        EXPECT_FALSE(box->isReadOnly());
        EXPECT_FALSE(sheet->m_markLabels[i]->isVisible());
    }
    // Question 7 comes under the second section title, which comes under question 6.
    EXPECT_GT(sheet->m_secondSectionLabel->y(), sheet->m_questionLabels[5]->y());
    EXPECT_LT(sheet->m_secondSectionLabel->y(), sheet->m_questionLabels[6]->y());
    // Answer-key entries have the form "  <n>:value"; only the first and the tenth are checked.
    EXPECT_TRUE(WorksheetState::instance().answerKey.startsWith(QStringLiteral("  <1>:%1  <2>:").arg(sheet->answerOf(0))));
    EXPECT_TRUE(WorksheetState::instance().answerKey.endsWith(QStringLiteral("  <10>:%1").arg(sheet->answerOf(9))));
}

TEST_F(WorksheetScreenTest, HundredQuestionsInTwoColumns)
{
    // All four operations with brackets, range 100 and count index 5 (100 questions).
    choose("+-*/", true, 2, 5);
    sheet->onComposeClicked();
    ASSERT_EQ(visibleRows(), 100);
    EXPECT_FALSE(sheet->m_firstSectionLabel->isVisible());    // a mixed family: one untitled section
    EXPECT_EQ(sheet->m_titleLabel->text(), QStringLiteral("100以内的加法、减法、乘法、除法混合运算（带括号）"));
    EXPECT_EQ(sheet->m_progressBar->value(), 100);
    // The right column starts at the left margin of 10 plus one column width and the gap.
    const int right = 10 + sheet->columnWidth() + sheet->columnGap();
    EXPECT_GE(sheet->columnGap(), 16);
    EXPECT_LE(sheet->m_paperArea->width(), sheet->m_paperScroll->viewport()->width());   // no sideways scrolling
    for (int i = 0; i < 100; ++i) {
        QLabel *label = sheet->m_questionLabels[i];
        // Even indexes go in the left column and odd ones in the right, so each pair shares a row.
        EXPECT_EQ(label->x(), i % 2 == 0 ? 10 : right) << i;
        if (i % 2 == 1) {
            EXPECT_EQ(label->y(), sheet->m_questionLabels[i - 1]->y());
        } else if (i > 0) {
            // Each new pair starts 65 pixels (45 + 20) below the previous one.
            EXPECT_EQ(label->y(), sheet->m_questionLabels[i - 1]->y() + 45 + 20);
        }
        // With one section, numbering runs from (1) to (100) without restarting.
        EXPECT_EQ(label->text().section(QChar(0x3000), 0, 0), QStringLiteral("(%1)").arg(i + 1));
        // On screen the blank is widened to hold its box; the question is the paper's.
        QString question = label->text().section(QChar(0x3000), 1);
        question.replace(QRegularExpression(QStringLiteral("\\( +\\)$")), QStringLiteral("(      )"));
        const ExpressionCheck check = checkQuestion(question);
        ASSERT_TRUE(check.ok) << qPrintable(label->text() + check.fault);
        EXPECT_EQ(check.value, sheet->answerOf(i));
        // Columns do not overlap: the right column starts after the left one's text.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), sheet->columnWidth());
    }
    // After composing, focus goes to the first answer box.
    EXPECT_EQ(sheet->focusWidget(), sheet->m_answerBoxes[0]);
}

TEST_F(WorksheetScreenTest, HandInMarksAndLocksWrongAnswers)
{
    // Multiplication, range 100, ten questions. Boxes 0 and 1 must be marked right and 2 to 9
    // wrong.
    choose("*", false, 2, 0);
    sheet->onComposeClicked();
    const auto answer = [&](int i) { return QString::number(sheet->answerOf(i)); };
    sheet->m_answerBoxes[0]->setText(answer(0));
    // Surrounding spaces are accepted, as the right mark for index 1 shows.
    sheet->m_answerBoxes[1]->setText(QStringLiteral("  ") + answer(1) + QStringLiteral(" "));
    sheet->m_answerBoxes[2]->setText(QStringLiteral("0") + answer(2));            // a leading zero
    sheet->m_answerBoxes[3]->setText(answer(3) + QStringLiteral(".0"));           // a decimal point
    // One more than the answer, so box 4 is wrong.
    sheet->m_answerBoxes[4]->setText(QString::number(sheet->answerOf(4) + 1));
    // 5..9 stay empty.

    sheet->onHandInClicked();
    // Handing in plays this sound, stops the clock and hides the keypad.
    EXPECT_EQ(recorders.sounds.last(), QStringLiteral("jiaojuan.WAV"));
    EXPECT_FALSE(sheet->m_clockTimer->isActive());
    EXPECT_FALSE(sheet->m_keypad->isVisible());
    for (int i = 0; i < 10; ++i) {
        const bool right = i < 2;
        EXPECT_TRUE(sheet->m_markLabels[i]->isVisible()) << i;
        // A wrong answer is marked with the right one.
        EXPECT_EQ(sheet->m_markLabels[i]->text(), right ? QStringLiteral("✔ ") : QStringLiteral("× ") + answer(i)) << i;
        // Wrong boxes become read-only; right ones stay editable.
        EXPECT_EQ(sheet->m_answerBoxes[i]->isReadOnly(), !right) << i;
        // The mark sits under its box.
        EXPECT_GE(sheet->m_markLabels[i]->y(), sheet->m_answerBoxes[i]->y() + sheet->m_answerBoxes[i]->height() - 1);
    }
    // Two right out of ten gives a score of 20.
    EXPECT_TRUE(sheet->m_headerLabel->text().contains(QStringLiteral("得分：20分"))) << sheet->m_headerLabel->text().toStdString();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("【测试信息】："));
    // The summary gives the counts of right and wrong answers, followed by the whole answer key.
    EXPECT_EQ(recorders.messages.lastText(),
              QStringLiteral("本次测试中，共出题10道,做对2道,做错8道。\n本次出题的答案如下：\n")
                  + WorksheetState::instance().answerKey);

    // The keypad no longer types once the clock has stopped.
    sheet->m_answerBoxes[0]->setFocus();
    const QString before = sheet->m_answerBoxes[0]->text();
    // Digit key 5 would append "5" if typing were still allowed.
    sheet->onKeyClicked(sheet->m_digitKeys[5]);
    EXPECT_EQ(sheet->m_answerBoxes[0]->text(), before);

    // Handing in again re-marks the boxes as they are now.
    sheet->m_answerBoxes[0]->setText(QStringLiteral("x"));
    // The marks and summary are recomputed: now 1 right and 9 wrong.
    sheet->onHandInClicked();
    EXPECT_EQ(sheet->m_markLabels[0]->text(), QStringLiteral("× ") + QString::number(sheet->answerOf(0)));
    EXPECT_TRUE(recorders.messages.lastText().startsWith(QStringLiteral("本次测试中，共出题10道,做对1道,做错9道。")));

    // A larger window lays the rows out again; the marks keep their whole text.
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768)}) {
        sheet->resize(size);
        for (int i = 0; i < 10; ++i) {
            QLabel *mark = sheet->m_markLabels[i];
            // Each mark label is at least as wide as its text after the layout is redone.
            EXPECT_GE(mark->width(), mark->fontMetrics().horizontalAdvance(mark->text())) << i << " " << size.width();
        }
    }

    // Composing again gives a fresh, writable paper.
    sheet->onComposeClicked();
    EXPECT_FALSE(sheet->m_answerBoxes[2]->isReadOnly());
    EXPECT_TRUE(sheet->m_answerBoxes[2]->text().isEmpty());
    EXPECT_FALSE(sheet->m_markLabels[2]->isVisible());
}

TEST_F(WorksheetScreenTest, KeypadTypesIntoTheFocusedBox)
{
    // Count index 1 composes 20 questions, so box 1 exists.
    choose("+", false, 0, 1);
    sheet->onComposeClicked();
    sheet->m_answerBoxes[0]->setFocus();
    // Keys append to the end of the focused box.
    for (int d : {1, 2, 9})
        sheet->onKeyClicked(sheet->m_digitKeys[d]);
    EXPECT_EQ(sheet->m_answerBoxes[0]->text(), QStringLiteral("129"));
    // Delete removes the last character, "129" becomes "12", and point and 0 then give "12.0". The
    // keypad types a point even though hand-in marks decimals wrong.
    sheet->onKeyClicked(sheet->m_deleteKey);
    sheet->onKeyClicked(sheet->m_pointKey);
    sheet->onKeyClicked(sheet->m_digitKeys[0]);
    EXPECT_EQ(sheet->m_answerBoxes[0]->text(), QStringLiteral("12.0"));
    // Next moves focus to the following answer box, where typing continues.
    sheet->onKeyClicked(sheet->m_nextKey);
    EXPECT_EQ(sheet->focusWidget(), sheet->m_answerBoxes[1]);
    sheet->onKeyClicked(sheet->m_digitKeys[7]);
    EXPECT_EQ(sheet->m_answerBoxes[1]->text(), QStringLiteral("7"));

    // The keypad button toggles the keypad's visibility.
    sheet->onKeypadClicked();
    EXPECT_FALSE(sheet->m_keypad->isVisible());
    sheet->onKeypadClicked();
    EXPECT_TRUE(sheet->m_keypad->isVisible());
}

// The keypad stands in a strip of its own beside the paper: at the common window sizes it
// covers no question, whichever way the paper is scrolled, and the paper takes the strip back
// when the keypad is closed.
TEST_F(WorksheetScreenTest, KeypadCoversNoQuestion)
{
    // For every row in use, the label is measured by its text advance and the box by its width.
    // Each is clipped to the paper viewport mapped into the screen, and its 1-based number is
    // recorded if any visible part meets the keypad.
    auto covered = [this] {
        QStringList hidden;
        const QRect keypad = sheet->m_keypad->geometry();
        const QRect view(sheet->m_paperScroll->viewport()->mapTo(sheet, QPoint(0, 0)), sheet->m_paperScroll->viewport()->size());
        for (int i = 0; i < visibleRows(); ++i) {
            for (QWidget *w : {static_cast<QWidget *>(sheet->m_questionLabels[i]), static_cast<QWidget *>(sheet->m_answerBoxes[i])}) {
                const int textWidth = w == sheet->m_questionLabels[i]
                    ? sheet->m_questionLabels[i]->fontMetrics().horizontalAdvance(sheet->m_questionLabels[i]->text())
                    : w->width();
                const QRect shown = QRect(w->mapTo(sheet, QPoint(0, 0)), QSize(textWidth, w->height())) & view;
                if (!shown.isEmpty() && shown.intersects(keypad))
                    hidden << QString::number(i + 1);
            }
        }
        return hidden;
    };
    // `flat`: two columns of these questions fit beside the strip without sideways scrolling.
    const struct { QSize size; const char *ops; int range; bool flat; } cases[] = {
        {QSize(1024, 768), "+", 0, true}, {QSize(1024, 768), "+-", 0, false}, {QSize(1920, 1080), "+-", 0, true},
        {QSize(1024, 768), "+-", 2, false}, {QSize(1920, 1080), "+-", 3, true},
    };
    for (const auto &c : cases) {
        sheet->resize(c.size);
        // Count index 3 is used at each window size and range.
        choose(c.ops, false, c.range, 3);
        sheet->onComposeClicked();
        // Lets the pending resize and layout work run before any geometry is read.
        QCoreApplication::processEvents();
        ASSERT_TRUE(sheet->m_keypad->isVisible());
        const QString where = QStringLiteral("%1x%2 %3 range %4").arg(c.size.width()).arg(c.size.height()).arg(QLatin1String(c.ops)).arg(c.range);
        for (int step = 0; step <= 4; ++step) {
            QScrollBar *bar = sheet->m_paperScroll->verticalScrollBar();
            // Scrolls to 0, 1/4, 1/2, 3/4 and the full maximum in turn.
            bar->setValue(bar->maximum() * step / 4);
            EXPECT_EQ(covered(), QStringList()) << qPrintable(where) << " scrolled " << step;
        }
        if (c.flat) {
            EXPECT_EQ(sheet->m_paperScroll->horizontalScrollBar()->maximum(), 0) << qPrintable(where);
        }
        // The keypad stays inside the window, at the paper's lower right.
        EXPECT_TRUE(sheet->rect().contains(sheet->m_keypad->geometry())) << qPrintable(where);
        // The keypad lies to the right of the middle of the paper area.
        EXPECT_GT(sheet->m_keypad->x(), sheet->m_paperScroll->mapTo(sheet, QPoint(0, 0)).x() + sheet->m_paperScroll->width() / 2);

        // Closing the keypad must widen the paper, and reopening must give back exactly this
        // width.
        const int narrow = sheet->m_paperScroll->width();
        sheet->onKeypadClicked();
        QCoreApplication::processEvents();
        EXPECT_FALSE(sheet->m_keypad->isVisible());
        EXPECT_GT(sheet->m_paperScroll->width(), narrow) << qPrintable(where);
        sheet->onKeypadClicked();
        QCoreApplication::processEvents();
        EXPECT_EQ(sheet->m_paperScroll->width(), narrow) << qPrintable(where);
        EXPECT_EQ(covered(), QStringList()) << qPrintable(where);
    }
}

TEST_F(WorksheetScreenTest, ClockWrapsAfterAnHour)
{
    choose("-", false, 0, 0);
    sheet->onComposeClicked();
    EXPECT_EQ(sheet->m_clockLabel->text(), QStringLiteral("用时：00:00"));
    // Each onClockTimer call adds one second: 307 calls give 5 minutes 7 seconds.
    for (int i = 0; i < 307; ++i)
        sheet->onClockTimer();
    EXPECT_EQ(sheet->m_clockLabel->text(), QStringLiteral("用时：05:07"));
    for (int i = 307; i < 3599; ++i)
        sheet->onClockTimer();
    EXPECT_EQ(sheet->m_clockLabel->text(), QStringLiteral("用时：59:59"));
    // The 3600th second wraps the display and the counter to zero.
    sheet->onClockTimer();
    EXPECT_EQ(sheet->m_clockLabel->text(), QStringLiteral("用时：00:00"));
    EXPECT_EQ(sheet->clockSeconds(), 0);
}

TEST_F(WorksheetScreenTest, SingleStepPaperHasNoSectionTitles)
{
    // Subtraction, range index 1, count index 1 (20 questions), single-step only.
    choose("-", false, 1, 1);
    sheet->m_singleStepBox->setChecked(true);
    sheet->onComposeClicked();
    EXPECT_FALSE(sheet->m_firstSectionLabel->isVisible());
    EXPECT_FALSE(sheet->m_secondSectionLabel->isVisible());
    // With no section titles, the first question starts at y = 100.
    EXPECT_EQ(sheet->m_questionLabels[0]->y(), 100);
    ASSERT_EQ(sheet->paper().questions.size(), 20);
    for (const WorksheetQuestion &q : sheet->paper().questions) {
        EXPECT_EQ(q.type, 0);
        // Every single-step question is of type 0 and contains exactly one U+FF0D minus sign.
        EXPECT_EQ(q.question.count(QChar(0xFF0D)), 1) << qPrintable(q.question);
    }
    // The 20th label starts with "(20)" and the U+3000 separator, five characters in all.
    EXPECT_EQ(sheet->m_questionLabels[19]->text().left(5), QStringLiteral("(20)　"));
}

TEST_F(WorksheetScreenTest, SavesARichTextDocument)
{
    choose("+-", true, 1, 1);
    sheet->onComposeClicked();
    QTemporaryDir dir;
    // The file is written as RTF whatever extension the chooser returns.
    const QString path = dir.filePath(QStringLiteral("练习.txt"));
    int asked = 0;
    // The injected chooser replaces the file dialog and counts how often it is asked.
    sheet->setSaveFileChooser([&](QWidget *) { ++asked; return path; });
    sheet->onSaveClicked();
    EXPECT_EQ(asked, 1);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    // The RTF header declares ANSI with code page 936.
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg936"));
    // Unescaped opening and closing braces balance.
    EXPECT_EQ(rtf.count('{') - rtf.count("\\{"), rtf.count('}') - rtf.count("\\}"));
    for (char c : rtf)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80);   // Chinese only as \u escapes
    // The parsed paragraphs equal saveCopy(), whose first line is the paper title.
    EXPECT_EQ(rtfParagraphs(rtf), sheet->saveCopy());
    EXPECT_EQ(sheet->saveCopy().first(), QStringLiteral("50以内的加法与减法（带括号）"));

    // A file that cannot be written is reported.
    sheet->setSaveFileChooser([&](QWidget *) { return dir.filePath(QStringLiteral("no/such/folder/x.doc")); });
    sheet->onSaveClicked();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("保存说明！"));
    // Cancelling the dialog writes nothing and says nothing.
    const int shown = recorders.messages.count();
    sheet->setSaveFileChooser([](QWidget *) { return QString(); });
    sheet->onSaveClicked();
    EXPECT_EQ(recorders.messages.count(), shown);
}

TEST_F(WorksheetScreenTest, PrintsThroughTheReportPreview)
{
    RecordingReports reports;
    // install returns the backend it replaced, and that backend is put back right after printing.
    ReportPreview::Backend *previous = ReportPreview::install(&reports);
    // Count index 4 composes 80 questions over range 100.
    choose("+-*/", false, 2, 4);
    sheet->onComposeClicked();
    sheet->onPrintClicked();
    ReportPreview::install(previous);

    ASSERT_EQ(reports.shown.size(), 1);
    const BandedReport &report = reports.shown.first();
    EXPECT_TRUE(report.titleHtml.contains(QStringLiteral("100以内的加法、减法、乘法、除法混合运算")));
    EXPECT_TRUE(report.titleHtml.contains(QStringLiteral("班级：____")));
    // The footer keeps the [PAGE#] placeholder, which the page texts show filled in as 第N页.
    EXPECT_EQ(report.footerText, QStringLiteral("第[PAGE#]页"));
    const QStringList pages = report.pageTexts();
    ASSERT_GE(pages.size(), 2);   // 80 questions do not fit one page
    // Page text uses non-breaking spaces, so they are turned into plain spaces before matching the
    // label texts.
    const QString all = pages.join(QLatin1Char('\n')).replace(QChar(0x00A0), QLatin1Char(' '));
    for (const WorksheetQuestion &q : sheet->paper().questions)
        EXPECT_TRUE(all.contains(q.labelText)) << qPrintable(q.labelText);
    EXPECT_TRUE(pages.first().endsWith(QStringLiteral("第1页")));
    EXPECT_TRUE(pages.last().endsWith(QStringLiteral("第%1页").arg(pages.size())));
    // Later pages carry the title at their head.
    for (int p = 1; p < pages.size(); ++p)
        EXPECT_TRUE(pages.at(p).startsWith(sheet->paper().title + QLatin1Char('\n'))) << p;

    // A section title always stands on the page of its first questions, at every paper size.
    for (int countIndex = 1; countIndex <= 5; ++countIndex) {
        // Each paper size records its own single report.
        reports.shown.clear();
        ReportPreview::install(&reports);
        choose("+", false, 0, countIndex);
        sheet->onComposeClicked();
        sheet->onPrintClicked();
        ReportPreview::install(previous);
        ASSERT_EQ(reports.shown.size(), 1);
        for (const QString &page : reports.shown.first().pageTexts()) {
            const qsizetype at = page.indexOf(QStringLiteral("二、连加运算"));
            if (at >= 0) {
                // Text from the section title to the page end must contain "(1)", the first
                // question of section two.
                EXPECT_TRUE(page.mid(at).contains(QStringLiteral("(1)"))) << countIndex;
            }
        }
    }
}

TEST_F(WorksheetScreenTest, HeaderSettingsApplyAndRestore)
{
    choose("+", false, 0, 0);
    sheet->onComposeClicked();
    // refresh loads the dialog's fields from the current paper and WorksheetState.
    WorksheetHeaderDialog dialog;
    dialog.refresh();
    EXPECT_EQ(dialog.m_titleEdit->text(), QStringLiteral("20以内的加法"));
    EXPECT_TRUE(dialog.m_classBox->isChecked());
    EXPECT_FALSE(dialog.m_timeBox->isChecked());

    // A colour chosen but not applied leaves the paper as it is.
    dialog.setColorChooser([](QWidget *, const QColor &) { return QColor(255, 240, 200); });
    dialog.onColourClicked();
    EXPECT_EQ(dialog.swatchColor(), QColor(255, 240, 200));
    EXPECT_EQ(WorksheetState::instance().paperColor, WorksheetState::defaultColor());
    // An invalid QColor stands for a cancelled dialog and leaves the swatch unchanged.
    dialog.setColorChooser([](QWidget *, const QColor &) { return QColor(); });   // cancelled
    dialog.onColourClicked();
    EXPECT_EQ(dialog.swatchColor(), QColor(255, 240, 200));

    // No fields, no numbers, a new title and the colour.
    for (QCheckBox *box : {dialog.m_classBox, dialog.m_nameBox, dialog.m_scoreBox, dialog.m_timeBox, dialog.m_numbersBox})
        box->setChecked(false);
    dialog.m_titleEdit->setText(QStringLiteral("周末练习"));
    dialog.onApplyClicked();
    const WorksheetState &state = WorksheetState::instance();
    // With every field unticked the header mask is "0" and the header line is empty.
    EXPECT_EQ(state.headerMask, QStringLiteral("0"));
    EXPECT_FALSE(state.showNumbers);
    EXPECT_EQ(state.paperColor, QColor(255, 240, 200));
    EXPECT_EQ(sheet->m_titleLabel->text(), QStringLiteral("周末练习"));
    EXPECT_EQ(sheet->saveCopy().first(), QStringLiteral("周末练习"));
    EXPECT_EQ(sheet->m_headerLabel->text(), QString());
    // Box 57 is not in use on this ten-question paper, yet it still takes the colour once its
    // style is applied.
    sheet->m_answerBoxes[57]->ensurePolished();
    EXPECT_EQ(sheet->m_answerBoxes[57]->palette().color(QPalette::Base), QColor(255, 240, 200));

    // Numbering and the header reach the next paper.
    dialog.m_timeBox->setChecked(true);
    dialog.m_nameBox->setChecked(true);
    dialog.onApplyClicked();
    EXPECT_EQ(state.headerMask, QStringLiteral("10"));
    // Header and numbering settings apply to the next composed paper too.
    sheet->onComposeClicked();
    EXPECT_EQ(sheet->m_headerLabel->text(), QStringLiteral("姓名：____  时间：____"));
    // saveCopy's third line is the header.
    EXPECT_EQ(sheet->saveCopy().at(2), QStringLiteral("姓名：____  时间：____"));
    // With numbering off, labels start with a space instead of "(1)".
    EXPECT_TRUE(sheet->m_questionLabels[0]->text().startsWith(QLatin1Char(' ')));

    // Restoring the defaults brings back the generated title.
    sheet->setTitleLine(QStringLiteral("别的题目"));
    dialog.onDefaultsClicked();
    EXPECT_EQ(dialog.m_titleEdit->text(), QStringLiteral("20以内的加法"));
    EXPECT_EQ(sheet->m_titleLabel->text(), QStringLiteral("20以内的加法"));
    EXPECT_EQ(sheet->m_headerLabel->text(), QStringLiteral("班级：____  姓名：____  得分：____"));
    EXPECT_EQ(state.headerMask, QStringLiteral("7"));
    EXPECT_TRUE(state.showNumbers);
    EXPECT_EQ(state.paperColor, WorksheetState::defaultColor());
    EXPECT_EQ(dialog.swatchColor(), WorksheetState::defaultColor());
}

TEST_F(WorksheetScreenTest, ShowingAgainResetsAllButTheColourAndClosingFreesIt)
{
    WorksheetState::instance().headerMask = QStringLiteral("15");
    WorksheetState::instance().showNumbers = false;
    WorksheetState::instance().paperColor = QColor(250, 250, 210);
    // Showing the screen again resets header mask and numbering to defaults but keeps the paper
    // colour.
    sheet->hide();
    sheet->show();
    EXPECT_EQ(WorksheetState::instance().headerMask, QStringLiteral("7"));
    EXPECT_TRUE(WorksheetState::instance().showNumbers);
    EXPECT_EQ(WorksheetState::instance().paperColor, QColor(250, 250, 210));

    choose("/", false, 0, 0);
    sheet->onComposeClicked();
    EXPECT_TRUE(sheet->m_clockTimer->isActive());
    Shell::toggleMainWindow();              // the shell parked the main window when the screen opened
    sheet->onCloseClicked();
    EXPECT_FALSE(Shell::mainParked());      // closing brings it back
    // Runs the pending deleteLater, which nulls the QPointer so TearDown skips the delete.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
    // current() reports no open screen once it has been deleted.
    EXPECT_EQ(WorksheetScreen::current(), nullptr);
}
