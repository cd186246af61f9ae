/*
 * Tests the olympiad training paper screen on a copy of the built database. The fixture copies the
 * data, creates a deferred DataModule and sends messages and report previews to recorders. open
 * shows a screen titled the way the main window titles it, and draw picks a cmbtype entry and
 * draws the paper. The tests cover the grade's sets, fixed and random draws, marking, the order in
 * which hand-in, answers and printing are allowed, and problems whose blanks and answers disagree.
 * They also cover box placement at several sizes, real clicks and a missing database.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "AnswerBox.h"
#include "DataModule.h"
#include "Messages.h"
#include "NumberKeypad.h"
#include "OlympiadFixture.h"
#include "OlympiadPaperScreen.h"
#include "ProblemTextLabel.h"
#include "Random.h"
#include "Report.h"
#include "Schema.h"
#include "SchemaFiles.h"
#include "TestSupport.h"

namespace {

const QString kTitle = QStringLiteral("交卷说明！");

class OlympiadPaperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The data is copied before the DataModule and any screen exist; without it the
        // missing-database message appears instead.
        ASSERT_TRUE(olympiadtest::copyOlympiadData(root.dataRoot()));
        dm = std::make_unique<DataModule>(DataModule::Startup::Deferred);
        Messages::install(&recorders.messages);
        ReportPreview::install(&reports);
    }
    void TearDown() override
    {
        delete screen;
        // reports is a member destroyed after TearDown, so the hook to it is cleared here.
        ReportPreview::install(nullptr);
    }
    // A training screen as the main window opens it for grade `numeral`.
    void open(const QString &numeral, QSize size = QSize(1024, 768))
    {
        screen = new OlympiadPaperScreen;
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->setRandom(&random);
        // The screen takes its grade from this title: 三 gives gradeNo 3 and the matching heading.
        screen->setWindowTitle(numeral + QStringLiteral("年级奥数"));
        screen->resize(size);
        screen->show();
        QApplication::processEvents();
    }
    void draw(int set)
    {
        // Index 0 draws at random; index n draws set n.
        screen->cmbtype->setCurrentIndex(set);
        screen->btninfoClick();
        QApplication::processEvents();
    }
    QList<int> numbers() const
    {
        QList<int> n;
        for (const auto &p : screen->problems())
            n << p.number;
        return n;
    }

    testsupport::TempDataRoot root;
    testsupport::ScopedRecorders recorders;
    std::unique_ptr<DataModule> dm;
    RecordingReports reports;
    Random random{7};
    OlympiadPaperScreen *screen = nullptr;
};

}

TEST_F(OlympiadPaperTest, ShowingSetsTheTitleAndTheGradesSets)
{
    open(QStringLiteral("三"));
    EXPECT_EQ(screen->lbltitle->text(), QStringLiteral("三年级奥数综合训练"));
    EXPECT_EQ(screen->gradeNo(), 3);
    // One random entry plus six sets gives seven entries.
    ASSERT_EQ(screen->cmbtype->count(), 7);
    EXPECT_EQ(screen->cmbtype->itemText(0), QStringLiteral("随机抽取"));
    EXPECT_EQ(screen->cmbtype->itemText(6), QStringLiteral("第6套"));
    EXPECT_EQ(screen->paperState(), QStringLiteral("未抽卷"));
    EXPECT_TRUE(screen->lblinfo->isVisible());
    EXPECT_EQ(recorders.messages.count(), 0);
}

TEST_F(OlympiadPaperTest, SetThreeOfGradeThreeDrawsProblemsFortyOneToSixty)
{
    open(QStringLiteral("三"));
    draw(3);
    QList<int> expected;
    for (int n = 41; n <= 60; ++n)
        expected << n;
    // The numbers are compared as a list, so the order of the problems counts too.
    EXPECT_EQ(numbers(), expected);
    EXPECT_EQ(screen->paperState(), QStringLiteral("未交卷"));
    EXPECT_EQ(recorders.sounds.last(), QStringLiteral("shijuan.WAV"));
    EXPECT_FALSE(screen->lblinfo->isVisible());
    // Every problem of the built content has its boxes: no count message was needed.
    EXPECT_EQ(recorders.messages.count(), 0);
}

TEST_F(OlympiadPaperTest, RandomDrawTakesTwentyDifferentProblemsOfTheGrade)
{
    open(QStringLiteral("六"));
    draw(0);
    QList<int> first = numbers();
    ASSERT_EQ(first.size(), 20);
    // A set keeps only distinct values, so size 20 means no problem was drawn twice.
    EXPECT_EQ(QSet<int>(first.begin(), first.end()).size(), 20);
    EXPECT_GE(first.first(), 1);
    EXPECT_LE(first.last(), 80);
    draw(0);
    // The shared Random moves on between draws, so the second paper differs.
    EXPECT_NE(numbers(), first);   // a new paper
}

TEST_F(OlympiadPaperTest, HandingInCountsBlanksOnceAndSpacesStillCount)
{
    open(QStringLiteral("一"));
    draw(1);
    const QList<AnswerBox *> boxes = screen->answerBoxes();
    ASSERT_GT(boxes.size(), 20);   // set 1 of grade 1 has problems with two blanks
    int right = 0;
    // Box index modulo 3 picks the case: 0 right, 1 wrong, 2 left blank. With 22 boxes, indices 0,
    // 3, ..., 21 give 8 right and 14 wrong.
    for (int i = 0; i < boxes.size(); ++i) {
        if (i % 3 == 0) {
            // The spaces around the answer must be ignored when marking.
            boxes[i]->setText(QStringLiteral("  ") + boxes[i]->expected() + QStringLiteral(" "));
            ++right;
        } else if (i % 3 == 1) {
            boxes[i]->setText(QStringLiteral("999"));
        }
    }
    screen->btnkeyClick();
    EXPECT_EQ(screen->rightCount(), right);
    // Blank boxes count as wrong, and counts are per box, not per problem.
    EXPECT_EQ(screen->wrongCount(), boxes.size() - right);
    EXPECT_EQ(recorders.messages.lastTitle(), kTitle);
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("本次奥数测试，共做对 %1 题，做错 %2 题！").arg(right).arg(boxes.size() - right));
    EXPECT_EQ(recorders.sounds.last(), QStringLiteral("jiaojuan.WAV"));
    EXPECT_EQ(screen->marks().size(), boxes.size());

    // Again: the message, and nothing counted twice.
    boxes[1]->setText(boxes[1]->expected());
    screen->btnkeyClick();
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("本测试你已经交过卷，请重新抽卷进行测试！"));
    EXPECT_EQ(screen->rightCount(), right);
    EXPECT_EQ(screen->marks().size(), boxes.size());
}

TEST_F(OlympiadPaperTest, AnswersAndPrintingWaitForTheirTurn)
{
    open(QStringLiteral("二"));
    // Before any draw, hand-in and printing are refused and no report is produced.
    screen->btnkeyClick();
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("请先抽取试卷，然后才能交卷！"));
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("奥赛数学说明！"));
    screen->btnnextClick();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("打印试卷说明！"));
    EXPECT_TRUE(reports.shown.isEmpty());

    draw(2);
    screen->answerButtonClick(0);
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("交卷后才能看到本题的答案噢！"));
    screen->btnkeyClick();
    // After hand-in the same answer button shows the answers followed by the hint.
    screen->answerButtonClick(0);
    const auto &first = screen->problems().first();
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("【本题答案】：") + first.answers
                                                 + QStringLiteral("\n\n【解题提示】：\n") + first.hint);
    // A double click on the problem text shows only its hint.
    screen->labelDoubleClick(0);
    EXPECT_EQ(recorders.messages.lastText(), first.hint);

    screen->btnnextClick();
    ASSERT_EQ(reports.shown.size(), 1);
    const BandedReport &report = reports.shown.first();
    // There is one band per problem of the drawn paper.
    EXPECT_EQ(report.bands.size(), 20);
    const QStringList pages = report.pageTexts();
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.first().contains(QStringLiteral("二年级奥数综合训练")));
    // Printed problems are numbered from 1; the first six characters of the text are enough to
    // find it.
    EXPECT_TRUE(pages.first().contains(QStringLiteral("1.") + first.text.left(6)));
    EXPECT_TRUE(pages.first().contains(QStringLiteral("第1页")));
}

TEST_F(OlympiadPaperTest, AProblemWhoseAnswersDoNotMatchGetsNoBoxes)
{
    // A grade table of one problem with two blanks and one answer.
    QString error;
    // withDatabase runs the lambda on the copied zstz.mth and reports a failure through error.
    ASSERT_TRUE(content::withDatabase(root.path(QStringLiteral("zstz.mth")), [](QSqlDatabase &db, QString *) {
        QSqlQuery q(db);
        return q.exec(QStringLiteral("DELETE FROM aoshu4"))
            && q.exec(QStringLiteral("INSERT INTO aoshu4 (编号, 题目, 说明, 备注) VALUES (1, '（    ）和（    ）', '1', '提示')"));
    }, &error)) << error.toStdString();
    open(QStringLiteral("四"));
    draw(0);
    ASSERT_EQ(screen->problems().size(), 1);
    // A random draw from the one-problem table still takes that problem but gives it no boxes,
    // along with the special message.
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("特别说明！"));
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("题目的答案数量和括号数量不匹配，请核实一下！"));
    EXPECT_TRUE(screen->answerBoxes().isEmpty());
    screen->btnkeyClick();
    // With no boxes, handing in counts nothing.
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("本次奥数测试，共做对 0 题，做错 0 题！"));
}

TEST_F(OlympiadPaperTest, EachBoxCoversItsBlankAtEveryWindowSize)
{
    open(QStringLiteral("五"), QSize(1024, 768));
    draw(1);
    // The paper is drawn once and only the window size changes, so the same boxes must follow the
    // relaid text.
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080), QSize(1280, 800)}) {
        screen->resize(size);
        QApplication::processEvents();
        int checked = 0;
        for (const auto &p : screen->problems()) {
            const QString shown = p.label->shownText();
            for (AnswerBox *box : p.boxes) {
                ASSERT_TRUE(box->isVisible());
                // Both ends of the box lie on the blank's spaces, between its brackets.
                for (const QPoint edge : {box->geometry().topLeft() + QPoint(3, box->height() / 2),
                                          box->geometry().topRight() + QPoint(-3, box->height() / 2)}) {
                    // Box geometry is in the parent's coordinates while positionAt takes the
                    // label's, hence the subtraction; each point sits 3 pixels inside one end, at
                    // mid-height.
                    const int at = p.label->positionAt(edge - p.label->pos());
                    ASSERT_GE(at, 0) << size.width() << " problem " << p.number;
                    EXPECT_EQ(shown.at(at), QChar(0x00A0)) << size.width() << " problem " << p.number;
                    // U+FF08 and U+FF09 are the full-width brackets. The nearest ones before and
                    // after the hit point enclose the blank, and every character inside must be
                    // the no-break space U+00A0.
                    const int open = shown.lastIndexOf(QChar(0xFF08), at);
                    const int close = shown.indexOf(QChar(0xFF09), at);
                    ASSERT_GE(open, 0);
                    EXPECT_EQ(shown.mid(open + 1, close - open - 1).count(QChar(0x00A0)), close - open - 1);
                }
                // Each box is at least as wide as its expected answer drawn in the box's font.
                EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->expected()));
                ++checked;
            }
        }
        // A paper of twenty problems gives at least twenty boxes.
        EXPECT_GE(checked, 20);
    }
}

TEST_F(OlympiadPaperTest, RealClicksDrawTypeOnTheKeypadAndHandIn)
{
    open(QStringLiteral("一"));
    // Real message boxes from here on.
    Messages::install(nullptr);
    // Set 1 is chosen through the combo box and drawn by a real click on btninfo.
    screen->cmbtype->setCurrentIndex(1);
    QTest::mouseClick(screen->btninfo, Qt::LeftButton, Qt::NoModifier, screen->btninfo->rect().center());
    QApplication::processEvents();
    ASSERT_EQ(screen->problems().size(), 20);

    // CnSpeedButton2 opens the number keypad pnl_find.
    QTest::mouseClick(screen->CnSpeedButton2, Qt::LeftButton, Qt::NoModifier, screen->CnSpeedButton2->rect().center());
    ASSERT_TRUE(screen->pnl_find->isVisible());
    AnswerBox *first = screen->answerBoxes().first();
    // The keypad types into the focused box, so the first box takes focus before the keys are
    // clicked.
    first->setFocus();
    const QString answer = first->expected();   // "8"
    for (const QChar c : answer) {
        QPushButton *key = screen->pnl_find->keyButton(QString(c));
        ASSERT_NE(key, nullptr);
        QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
    }
    EXPECT_EQ(first->text(), answer);
    EXPECT_TRUE(first->isRight());
    QPushButton *next = screen->pnl_find->keyButton(QStringLiteral("下一题"));
    QTest::mouseClick(next, Qt::LeftButton, Qt::NoModifier, next->rect().center());
    // The next-problem key moves focus to the following box.
    EXPECT_EQ(screen->focusWidget(), screen->answerBoxes().at(1));

    const QStringList texts = olympiadtest::closingMessageBoxes([&] {
        QTest::mouseClick(screen->btnkey, Qt::LeftButton, Qt::NoModifier, screen->btnkey->rect().center());
    });
    // The recorders are installed again as soon as the real box has been closed.
    Messages::install(&recorders.messages);
    ASSERT_EQ(texts.size(), 1);
    // Only the first box is filled, so there is 1 right and every other box is wrong.
    EXPECT_EQ(texts.first(), QStringLiteral("本次奥数测试，共做对 1 题，做错 %1 题！").arg(screen->answerBoxes().size() - 1));
    EXPECT_EQ(screen->paperState(), QStringLiteral("已经交卷"));
    // Handing in hides the keypad.
    EXPECT_FALSE(screen->pnl_find->isVisible());
}

TEST(OlympiadPaperMissingDatabase, TellsThePupilAndStillOpensWithAnEmptyPaper)
{
    testsupport::TempDataRoot root;   // no zstz.mth
    testsupport::ScopedRecorders recorders;
    DataModule dm(DataModule::Startup::Deferred);
    std::unique_ptr<OlympiadPaperScreen> screen(new OlympiadPaperScreen);
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    // The missing database is reported exactly once, as an error, before the screen is shown.
    ASSERT_EQ(recorders.messages.count(), 1);
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("奥赛数学题库文件丢失或损坏"));
    EXPECT_EQ(recorders.messages.shown.first().icon, Messages::Icon::Error);
    screen->setWindowTitle(QStringLiteral("一年级奥数"));
    screen->show();
    screen->btninfoClick();
    // The draw gives an empty paper yet still moves the state to drawn and not handed in.
    EXPECT_TRUE(screen->problems().isEmpty());
    EXPECT_EQ(screen->paperState(), QStringLiteral("未交卷"));
    screen->btnkeyClick();
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("本次奥数测试，共做对 0 题，做错 0 题！"));
}
