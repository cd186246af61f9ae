/*
 * Drives a synchronised section test end to end through the chooser, test screen and review.
 * Results are read back from settings, the shared TestState, the HandIn snapshot and the fixture's
 * bank and pupil tables. addSectionPaper builds the same bank for every test, and three small
 * helpers fetch each screen from ScreenRegistry by name. Each test adds the bank rows before
 * openDataModule and shows the chooser before sending it commands, since btnok is what opens the
 * test screen. Answers to message boxes are queued on the fixture's recorder before the command
 * that raises them.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTreeWidget>

#include "Dataset.h"
#include "IniFile.h"
#include "PapersFixture.h"
#include "QmlMovie.h"
#include "QuestionPanel.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "Shell.h"
#include "DataModule.h"
#include "Messages.h"
#include "TestState.h"
#include "TestScreen.h"
#include "PaperReview.h"
#include "SectionChooser.h"

namespace {

using Kind = QuestionPresentation::Kind;

// Paper 1 of 一年级上, unit 1, section 1: five questions of every kind, easiest first, and two
// rows that a test never shows.
void addSectionPaper(PapersFixture &f)
{
    // Rows are added in this order and take numbers 1 to 5. Later checks such as 编号=2 for the
    // choice question and the wrong-question list " 3," rely on that order.
    BankRow fill;
    fill.text = QStringLiteral("把“3个四分之一”写成除法算式。");
    fill.answer = QStringLiteral("3÷4");
    fill.difficulty = 1;
    f.addQuestion(fill);

    BankRow choice;
    choice.type = 1;
    choice.text = QStringLiteral("哪个数最大？");
    // The empty fourth option means only three options are shown, with option D hidden.
    choice.options = {QStringLiteral("(A):12"), QStringLiteral("(B):21"), QStringLiteral("(C):9"), QString()};
    choice.answer = QStringLiteral("B");
    // The note is what btnhint shows for this question.
    choice.note = QStringLiteral("先比十位上的数。");
    choice.difficulty = 2;
    f.addQuestion(choice);

    BankRow fraction;
    fraction.type = 1;
    fraction.text = QStringLiteral("把一个苹果平均分成2份，每份是它的几分之几？");
    fraction.options = {QStringLiteral(" 1\n──\n 2"), QStringLiteral(" 1\n──\n 3"), QStringLiteral(" 1\n──\n 4"), QString()};
    fraction.answer = QStringLiteral("A");
    fraction.difficulty = 3;
    f.addQuestion(fraction);

    BankRow judge;
    judge.type = 2;
    judge.text = QStringLiteral("图中一共有3个圆。");
    judge.answer = QStringLiteral("√");
    judge.picture = PapersFixture::picture(300, 150);
    judge.difficulty = 4;
    f.addQuestion(judge);

    BankRow ratio;
    ratio.text = QStringLiteral("男生2人，女生4人，男生人数和女生人数的最简整数比是（　）。");
    ratio.answer = QStringLiteral("1∶2");
    ratio.difficulty = 5;
    f.addQuestion(ratio);

    // The copy classed "0" and the copy with empty text have difficulty 0. The whole-section count
    // of 6 shows that neither is taken into a paper.
    BankRow excluded = fill;
    excluded.category = QStringLiteral("0");
    excluded.difficulty = 0;
    f.addQuestion(excluded);
    BankRow empty = fill;
    empty.text.clear();
    empty.difficulty = 0;
    f.addQuestion(empty);

    // This copy belongs to paper 2, so only the whole-section paper (code "0") includes it
    // alongside paper 1's five.
    BankRow other = fill;
    other.paper = QStringLiteral("2");
    f.addQuestion(other);
}

SectionChooser *chooser()
{
    return ScreenRegistry::instanceAs<SectionChooser>(QStringLiteral("SectionChooser"));
}
TestScreen *testScreen()
{
    return ScreenRegistry::instanceAs<TestScreen>(QStringLiteral("TestScreen"));
}
PaperReview *review()
{
    return ScreenRegistry::instanceAs<PaperReview>(QStringLiteral("PaperReview"));
}

TEST(SectionTestRoad, ChooseTakeHandInReviewAndStore)
{
    PapersFixture f;
    addSectionPaper(f);
    f.openDataModule();
    Shell::showBackdrop(nullptr);

    // Without remembered keys the chooser opens on the second volume, unit and section.
    SectionChooser *c = chooser();
    c->show();
    // Index 1 is the second grade entry, the default when no keys are remembered.
    EXPECT_EQ(c->m_gradeBox->currentIndex(), 1);
    EXPECT_EQ(c->m_movie->variable(QStringLiteral("bprint")), QStringLiteral("0"));
    EXPECT_EQ(c->m_movie->variable(QStringLiteral("bRemTestSection")), QStringLiteral("1"));

    c->m_gradeBox->setCurrentIndex(0);
    EXPECT_EQ(c->m_unitBox->count(), 2);
    EXPECT_EQ(c->m_sectionBox->count(), 2);
    // Four entries: the three papers plus the whole-section entry that the next section shows as
    // its current text.
    EXPECT_EQ(c->m_paperBox->count(), 4);  // a three-paper section
    c->m_sectionBox->setCurrentIndex(1);
    EXPECT_EQ(c->m_paperBox->count(), 3);
    EXPECT_EQ(c->m_paperBox->currentText(), QStringLiteral("本节全部题目"));
    c->m_sectionBox->setCurrentIndex(0);
    c->m_paperBox->setCurrentIndex(1);
    // Index 1 of the paper box maps to paper code "1", the five-question paper built above.
    EXPECT_EQ(c->paperCode(), QStringLiteral("1"));

    // The argument "1" turns remembering on; the settings checked after btnok show the choice was
    // stored together with book and section index 0.
    c->m_movie->sendCommand(QStringLiteral("btnauto"), QStringLiteral("1"));
    c->m_movie->sendCommand(QStringLiteral("btnok"));

    // The chooser remembered its lists and started the paper.
    EXPECT_TRUE(SettingsStore::values().bRemTestSection);
    EXPECT_EQ(SettingsStore::readInt(QStringLiteral("TongbuSet"), QStringLiteral("iTest_book")), 0);
    EXPECT_EQ(SettingsStore::readInt(QStringLiteral("TongbuSet"), QStringLiteral("iTest_section")), 0);
    EXPECT_FALSE(c->isVisible());
    // Starting a paper hides the chooser and the backdrop and parks the main window. Closing the
    // review or the test screen is what unparks it.
    EXPECT_FALSE(Shell::backdropVisible());
    EXPECT_TRUE(Shell::mainParked());

    TestScreen *t = testScreen();
    ASSERT_TRUE(t->isVisible());
    const TestState &state = TestState::shared();
    EXPECT_EQ(t->windowTitle(), QStringLiteral("同步测试"));
    EXPECT_EQ(state.count, 5);
    EXPECT_EQ(state.paperTitle, QStringLiteral("《数一数》同步测试"));
    EXPECT_FALSE(t->scoreLineShown());
    // txt_total carries the question count into the movie, and txt_time starts at zero.
    EXPECT_EQ(t->m_movie->variable(QStringLiteral("txt_total")), QStringLiteral("5"));
    EXPECT_EQ(t->m_movie->variable(QStringLiteral("txt_time")), QStringLiteral("0 分 0 秒"));
    EXPECT_EQ(t->hint(), QStringLiteral("开始做题"));

    // Question 1: fill-in. "btnprev" on it only tells the pupil.
    EXPECT_EQ(t->m_questionPanel->kind(), Kind::FillIn);
    t->m_questionPanel->m_answerBox->setPlainText(QStringLiteral("3/4"));
    t->m_movie->sendCommand(QStringLiteral("btnprev"));
    EXPECT_EQ(f.recorders.messages.lastText(), QStringLiteral("已经是第一题了！"));
    EXPECT_EQ(f.recorders.messages.lastTitle(), QStringLiteral("[ 同步测试 ] 说明！"));
    // The refused btnprev does not keep the typed text; the answer is only kept by the btnnext
    // below.
    EXPECT_EQ(state.answer(1), QString());

    t->m_movie->sendCommand(QStringLiteral("btnnext"));
    // The kept answer is normalised: "3/4" is stored as "3÷4", matching the bank answer.
    EXPECT_EQ(state.answer(1), QStringLiteral("3÷4"));
    EXPECT_EQ(t->m_movie->variable(QStringLiteral("txt_cur")), QStringLiteral("2"));

    // Question 2: a general choice of three options, labels removed; its hint.
    EXPECT_EQ(t->m_questionPanel->kind(), Kind::GeneralChoice);
    EXPECT_EQ(t->m_questionPanel->shownOptionCount(), 3);
    // The "(B):" label is stripped from the option text, leaving "21".
    EXPECT_EQ(t->m_questionPanel->m_optionB->text(), QStringLiteral("21"));
    EXPECT_TRUE(t->m_questionPanel->m_optionD->isHidden());
    QTest::mouseClick(t->m_questionPanel->m_optionB, Qt::LeftButton);
    QTest::mouseClick(t->m_questionPanel->m_optionA, Qt::LeftButton);
    QTest::mouseClick(t->m_questionPanel->m_optionB, Qt::LeftButton);
    // Clicking B, A, B leaves only B checked, so the options behave as one exclusive group.
    EXPECT_FALSE(t->m_questionPanel->m_optionA->isChecked());
    t->m_movie->sendCommand(QStringLiteral("btnhint"));
    EXPECT_EQ(f.recorders.messages.lastText(), QStringLiteral("先比十位上的数。"));

    // Keeping, printing and the handwriting pad leave the pupil on the same question.
    f.recorders.messages.answers = {Messages::Answer::Yes};
    t->m_movie->sendCommand(QStringLiteral("btnfav"));
    EXPECT_EQ(f.recorders.messages.lastTitle(), QStringLiteral("收藏题目成功！"));
    EXPECT_EQ(f.bankValue(QStringLiteral("select 收藏 from book1 where 编号=2")).toString(), QStringLiteral("1"));
    // The favourite flag is reset so the later btnfavall count sees only what it flags itself.
    f.bankExec(QStringLiteral("update book1 set 收藏=''"));
    t->m_movie->sendCommand(QStringLiteral("btnprint"));
    ASSERT_EQ(f.reports.shown.size(), 1);
    EXPECT_EQ(f.reports.shown.last().bands.size(), 5);
    // Printing keeps the bank query on the current question, record 2.
    EXPECT_EQ(f.dm->bankQuery.recNo(), 2);
    // No handwriting pad is installed: its button is not offered (a press still only tells).
    EXPECT_TRUE(t->m_questionPanel->m_handwritingButton->isHidden());
    t->m_questionPanel->m_handwritingButton->click();
    EXPECT_EQ(f.recorders.messages.lastTitle(), QStringLiteral("手写板启动失败！"));
    EXPECT_EQ(state.current, 2);

    // Question 3: fraction boxes, left unanswered.
    t->m_movie->sendCommand(QStringLiteral("btnnext"));
    EXPECT_EQ(t->m_questionPanel->kind(), Kind::FractionChoice);
    // Equal y positions mean the fraction options are laid out side by side rather than stacked.
    EXPECT_EQ(t->m_questionPanel->m_optionA->y(), t->m_questionPanel->m_optionB->y());

    // Jump to 5 and answer with an ASCII colon, then back to 4.
    t->m_movie->sendCommand(QStringLiteral("btnfind"));
    EXPECT_FALSE(t->m_findPanel->isHidden());
    // One find entry per question, so index 4 is question 5.
    ASSERT_EQ(t->m_findBox->count(), 5);
    t->m_findBox->setCurrentIndex(4);
    t->m_startFindButton->click();
    EXPECT_EQ(state.current, 5);
    // Leaving question 3 by the find jump keeps an empty answer for it.
    EXPECT_EQ(state.answer(3), QString());
    t->m_questionPanel->insertGridText(QStringLiteral("1"));
    // An ASCII colon is typed after the grid's "1"; the check after jumping away shows it kept as
    // the ratio sign "1∶2".
    t->m_questionPanel->m_answerBox->insertPlainText(QStringLiteral(":2"));
    t->m_movie->sendCommand(QStringLiteral("btnnext"));
    EXPECT_EQ(f.recorders.messages.lastText(),
              QStringLiteral("已经是最后一题了！\n\n检查无误后，点击“交卷”看看你的成绩吧！"));
    // btnnext on the last question only shows the message, so the find jump is used to go back to
    // question 4; that jump also keeps question 5's answer.
    t->m_findBox->setCurrentIndex(3);
    t->m_startFindButton->click();
    EXPECT_EQ(state.answer(5), QStringLiteral("1∶2"));

    // Question 4: true/false with its picture.
    EXPECT_EQ(t->m_questionPanel->kind(), Kind::TrueFalse);
    EXPECT_FALSE(t->m_questionPanel->m_pictureLabel->isHidden());
    // The expected width is fixed for the 300-pixel-wide picture added in addSectionPaper.
    EXPECT_EQ(t->m_questionPanel->m_pictureLabel->width(), 302);
    QTest::mouseClick(t->m_questionPanel->m_tickRow, Qt::LeftButton);

    // Moving back shows the kept answers.
    t->m_movie->sendCommand(QStringLiteral("btnprev"));
    // Two steps back from question 4 reach question 2, whose kept B answer is shown checked again.
    t->m_movie->sendCommand(QStringLiteral("btnprev"));
    EXPECT_EQ(state.current, 2);
    EXPECT_TRUE(t->m_questionPanel->m_optionB->isChecked());
    EXPECT_EQ(state.answer(4), QStringLiteral("√"));

    // Hand in; cancelling first keeps the paper open.
    f.recorders.messages.answers = {Messages::Answer::Cancel, Messages::Answer::Ok};
    t->m_movie->sendCommand(QStringLiteral("btnjiaojuan"), QStringLiteral("1 分 5 秒"));
    EXPECT_TRUE(t->isVisible());
    t->m_movie->sendCommand(QStringLiteral("btnjiaojuan"), QStringLiteral("1 分 5 秒"));
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(t->hint(), QStringLiteral("已经交卷"));
    EXPECT_TRUE(Shell::mainParked());

    const HandIn &handIn = HandIn::review();
    EXPECT_EQ(handIn.count, 5);
    EXPECT_FALSE(handIn.finalTest);
    // mid(1) skips index 0, so the record and answer lists are numbered from 1 like the questions.
    // The empty third answer is kept in place.
    EXPECT_EQ(handIn.records.mid(1), QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(handIn.answers.mid(1), QStringList({"3÷4", "B", "", "√", "1∶2"}));

    // The review marks, lists and stores.
    PaperReview *r = review();
    ASSERT_TRUE(r->isVisible());
    ASSERT_EQ(r->m_reviewList->topLevelItemCount(), 5);
    QTreeWidgetItem *third = r->m_reviewList->topLevelItem(2);
    EXPECT_EQ(third->text(PaperReview::ColMark), QStringLiteral("×"));
    EXPECT_EQ(third->background(0).color(), PaperReview::wrongRowColour());
    // The whole-section column of points stays empty on a numbered paper.
    EXPECT_EQ(r->m_reviewList->topLevelItem(0)->text(PaperReview::ColMark), QStringLiteral("✔"));
    EXPECT_EQ(r->m_reviewList->topLevelItem(0)->text(PaperReview::ColPoints), QString());
    EXPECT_EQ(r->selectedNumber(), 1);
    // Four right out of five gives 80, with one wrong.
    EXPECT_EQ(r->m_movie->variable(QStringLiteral("txtscore")), QStringLiteral("80"));
    EXPECT_EQ(r->m_movie->variable(QStringLiteral("txtright")), QStringLiteral("4"));
    EXPECT_EQ(r->m_movie->variable(QStringLiteral("txtwrong")), QStringLiteral("1"));
    EXPECT_EQ(r->m_movie->variable(QStringLiteral("txt_time")), QStringLiteral("1 分 5 秒"));
    EXPECT_EQ(r->m_movie->variable(QStringLiteral("txt_title")), QStringLiteral("《数一数》同步测试"));

    EXPECT_EQ(f.selfCount(QStringLiteral("ceshi")), 1);
    // The row packs book, unit, section, paper code, score, the wrong list " 3,", the time text
    // and the day into one string. The wrong list is written as a space, the number and a comma.
    EXPECT_EQ(f.selfValue(QStringLiteral("select 书籍 || '|' || 第几章 || '|' || 第几节 || '|' || 试卷范围 || '|' || 本节得分 "
                                         "|| '|' || 错题 || '|' || 做题时间 || '|' || 做题日期 from ceshi"))
                  .toString(),
              QStringLiteral("book1|1|1|1|80| 3,|1 分 5 秒|2024-05-20"));
    // selfinfo records the grade and section title of the last test together with its score.
    EXPECT_EQ(f.selfValue(QStringLiteral("select LastTestSection from selfinfo")).toString(), QStringLiteral("一年级上——数一数"));
    EXPECT_EQ(f.selfValue(QStringLiteral("select LastTestScore from selfinfo")).toInt(), 80);

    // The review shows the correct answer of the selected row.
    r->m_reviewList->setCurrentItem(third);
    EXPECT_EQ(r->selectedNumber(), 3);
    EXPECT_TRUE(r->m_questionPanel->m_optionA->isChecked());
    // In review, only the correct option is enabled and checked, whatever the pupil chose.
    EXPECT_TRUE(r->m_questionPanel->m_optionA->isOptionEnabled());
    EXPECT_FALSE(r->m_questionPanel->m_optionB->isOptionEnabled());

    // Keeping all wrong questions flags only question 3.
    f.recorders.messages.answers = {Messages::Answer::Yes};
    r->m_movie->sendCommand(QStringLiteral("btnfavall"));
    EXPECT_EQ(f.recorders.messages.lastText(), QStringLiteral("你本次的测试中，共有1道错题加入到本年级的收藏夹中。"));
    // btnfavall flags only the wrong questions of this paper, here just number 3.
    EXPECT_EQ(f.bankValue(QStringLiteral("select group_concat(编号) from book1 where 收藏='1'")).toString(), QStringLiteral("3"));
    // Keeping the selected one (question 1 now).
    r->m_reviewList->setCurrentItem(r->m_reviewList->topLevelItem(0));
    r->m_movie->sendCommand(QStringLiteral("btnfav"));
    EXPECT_EQ(f.recorders.messages.lastTitle(), QStringLiteral("收藏题目成功！"));
    EXPECT_EQ(f.bankValue(QStringLiteral("select group_concat(编号) from book1 where 收藏='1' order by 编号")).toString(),
              QStringLiteral("1,3"));

    // A five-question paper is not cleared; printing gives the question sheet of the paper.
    r->clearRecord();
    // clearRecord refuses on a five-question paper and leaves the stored row in place.
    EXPECT_EQ(f.recorders.messages.lastText(), QStringLiteral("你本次的测试成绩未写入成绩测试表，不用清除！"));
    EXPECT_EQ(f.selfCount(QStringLiteral("ceshi")), 1);
    r->m_movie->sendCommand(QStringLiteral("btnprint"));
    ASSERT_EQ(f.reports.shown.size(), 2);
    // The second report is the question sheet named fr_ceshi, after the one btnprint produced
    // during the test.
    EXPECT_EQ(f.reports.shown.last().name, QStringLiteral("fr_ceshi"));

    // Closing the review brings the main window back.
    r->m_movie->sendCommand(QStringLiteral("btnexit"));
    EXPECT_FALSE(Shell::mainParked());
}

TEST(SectionTestRoad, WholeSectionPaperShowsScoresAndAddsPoints)
{
    PapersFixture f;
    addSectionPaper(f);
    f.openDataModule();
    // Turning remembering off before the chooser opens makes it start on index 0 and pass "0" to
    // its movie.
    SettingsStore::values().bRemTestSection = false;
    SectionChooser *c = chooser();
    c->show();
    EXPECT_EQ(c->m_gradeBox->currentIndex(), 0);
    EXPECT_EQ(c->m_movie->variable(QStringLiteral("bRemTestSection")), QStringLiteral("0"));
    // A handwriting pad is installed this time.
    ASSERT_TRUE(f.root.writeFile(QStringLiteral("hand/HandWrite"), "#!/bin/sh\nexit 0\n"));
    ASSERT_TRUE(QFile::setPermissions(f.root.path(QStringLiteral("hand/HandWrite")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The argument "0" stores remembering off; the settings read after btnok hold false and zero
    // indexes.
    c->m_movie->sendCommand(QStringLiteral("btnauto"), QStringLiteral("0"));
    c->m_movie->sendCommand(QStringLiteral("btnok"));
    // Not remembering writes zeros.
    EXPECT_EQ(SettingsStore::readBool(QStringLiteral("UserSet"), QStringLiteral("bRemTestSection")), false);
    EXPECT_EQ(SettingsStore::readInt(QStringLiteral("TongbuSet"), QStringLiteral("iTest_unit")), 0);

    TestScreen *t = testScreen();
    const TestState &state = TestState::shared();
    EXPECT_EQ(state.paperCode, QStringLiteral("0"));
    EXPECT_EQ(state.count, 6);  // paper 1 and paper 2 together, classed "0" and empty rows left out
    EXPECT_TRUE(t->scoreLineShown());
    EXPECT_FALSE(t->m_questionPanel->m_scoreLine->isHidden());
    // Whole-section papers show a score line per question, here 10 points.
    EXPECT_EQ(t->m_questionPanel->m_scoreLine->text(), QStringLiteral("本题分数：10分"));
    EXPECT_FALSE(t->m_questionPanel->m_handwritingButton->isHidden());
    const int shown = f.recorders.messages.count();
    t->m_questionPanel->m_handwritingButton->click();
    EXPECT_EQ(f.recorders.messages.count(), shown);  // started, nothing to tell

    // Surrounding spaces are dropped, so " 3/4 " is marked right just as "3/4" was in the first
    // test.
    t->m_questionPanel->m_answerBox->setPlainText(QStringLiteral(" 3/4 "));
    f.recorders.messages.answers = {Messages::Answer::Ok};
    t->m_movie->sendCommand(QStringLiteral("btnjiaojuan"), QStringLiteral("0 分 9 秒"));
    PaperReview *r = review();
    // Only question 1 was answered (single-line spaces dropped): its 10 points are the score.
    EXPECT_EQ(r->marked().rightCount, 1);
    EXPECT_EQ(r->m_reviewList->topLevelItem(0)->text(PaperReview::ColPoints), QStringLiteral("10"));
    // Only question 1 is right, and the stored score is its 10 points.
    EXPECT_EQ(f.selfValue(QStringLiteral("select 本节得分 from ceshi where 试卷范围='0'")).toInt(), 10);
}

TEST(SectionTestRoad, ClosingWithoutHandingInDiscardsAndBringsTheMainWindowBack)
{
    PapersFixture f;
    addSectionPaper(f);
    f.openDataModule();
    SectionChooser *c = chooser();
    c->show();
    c->m_gradeBox->setCurrentIndex(0);
    // With no remembered keys set here, btnok starts the default paper of grade 0.
    c->m_movie->sendCommand(QStringLiteral("btnok"));
    ASSERT_TRUE(Shell::mainParked());
    TestScreen *t = testScreen();
    // btnexit before any hand-in closes the test screen, stores no ceshi row and unparks the main
    // window.
    t->m_movie->sendCommand(QStringLiteral("btnexit"));
    EXPECT_FALSE(t->isVisible());
    EXPECT_FALSE(Shell::mainParked());
    EXPECT_EQ(f.selfCount(QStringLiteral("ceshi")), 0);
    // The movie was replaced, which stops its clock.
    EXPECT_TRUE(t->m_movie->moviePath().endsWith(QStringLiteral("key.swf"), Qt::CaseInsensitive));
}

}
