/*
 * Drives the final-test chooser, the test screen, the review screen and the section chooser's
 * print mode end to end against a PapersFixture bank and pupil database. Each test fills the bank
 * through addQuestion before openDataModule builds the data module. It then fetches screens from
 * ScreenRegistry and drives them by sending movie commands such as btnok, btnjiaojuan, btnnext and
 * btnprint. Message boxes and report previews are caught by the fixture's recorders and reports,
 * whose queued answers and last texts the tests set and read back. Results are checked in what the
 * screens show, in TestState and in the pupil's Unitceshi and ceshi tables.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QTreeWidget>

#include "Dataset.h"
#include "PaperReports.h"
#include "PapersFixture.h"
#include "QmlMovie.h"
#include "QuestionPanel.h"
#include "Random.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "Shell.h"
#include "DataModule.h"
#include "FinalTestChooser.h"
#include "TestState.h"
#include "TestScreen.h"
#include "PaperReview.h"
#include "SectionChooser.h"

namespace {

// `eligible` questions of volume 2 with answers "1" .. , plus rows a final test never draws.
void addVolumeTwo(PapersFixture &f, int eligible)
{
    // Each eligible row gets unit 1..3 from i % 3 and difficulty 0..4, and its answer is its own
    // number, so later checks can tell drawn rows apart and spot repeats by answer text alone;
    // with eligible 4 the answers are "1".."4".
    for (int i = 1; i <= eligible; ++i) {
        BankRow row;
        row.volume = 2;
        row.unit = QString::number(1 + i % 3);
        row.text = QStringLiteral("第%1题：%1＋0＝（　）").arg(i);
        row.answer = QString::number(i);
        row.difficulty = i % 5;
        f.addQuestion(row);
    }
    // A row with 归类 "0" has text, so only its class can keep it off a final paper.
    BankRow excluded;
    excluded.volume = 2;
    excluded.text = QStringLiteral("不参加测试的题");
    excluded.category = QStringLiteral("0");
    f.addQuestion(excluded);
    // A row with no question text at all; the draw test asserts no drawn row has an empty 题目, so
    // this row must be skipped too.
    BankRow empty;
    empty.volume = 2;
    f.addQuestion(empty);
}

FinalTestChooser *finalChooser()
{
    // Looks the chooser up by its registered name and casts it to FinalTestChooser.
    return ScreenRegistry::instanceAs<FinalTestChooser>(QStringLiteral("FinalTestChooser"));
}

TEST(FinalPaper, DrawsTheSizeRuleFromEligibleRowsOnly)
{
    // Eligible rows against expected paper size, following finalPaperSize: 29 rows ask for 20, 30
    // for 30, 50 for 50; 12 and 1 ask for 20 but the volume holds fewer, so all of them are drawn.
    const struct { int eligible; int drawn; } cases[] = {{29, 20}, {30, 30}, {50, 50}, {12, 12}, {1, 1}};
    for (const auto &c : cases) {
        PapersFixture f;
        addVolumeTwo(f, c.eligible);
        f.openDataModule();
        // Seeding per case makes every shuffle repeatable, so the order check below gives the same
        // result on every run.
        Random::global().seed(7 + c.eligible);
        // Volume 2 is set before show(), and the chooser is expected to open on grade index 1 with
        // the final-test range selected.
        SettingsStore::values().iComprehensive_Test_book = 2;
        FinalTestChooser *u = finalChooser();
        u->show();
        EXPECT_EQ(u->m_gradeBox->currentIndex(), 1);
        EXPECT_EQ(u->m_rangeBox->currentText(), QStringLiteral("期末测试"));
        // btnok generates the paper; on success the info label shows the success text and
        // Shell::mainParked reports true.
        u->m_movie->sendCommand(QStringLiteral("btnok"));
        EXPECT_EQ(u->m_infoLabel->text(), QStringLiteral("试卷生成成功！"));
        EXPECT_TRUE(Shell::mainParked());

        const TestState &state = TestState::shared();
        ASSERT_EQ(state.count, c.drawn) << c.eligible;
        EXPECT_EQ(state.paperTitle, QStringLiteral("一年级下期末测试"));
        // bankQuery holds the drawn paper, one record per question, with record numbers starting
        // at 1.
        Dataset &q = f.dm->bankQuery;
        QSet<QString> answers;
        QStringList order;
        for (int n = 1; n <= q.recordCount(); ++n) {
            q.setRecNo(n);
            EXPECT_NE(q.text(QStringLiteral("归类")), QStringLiteral("0"));
            EXPECT_FALSE(q.text(QStringLiteral("题目")).isEmpty());
            answers.insert(q.text(QStringLiteral("解答")));
            order.append(q.text(QStringLiteral("解答")));
        }
        // Answers equal row numbers, so a set as large as the paper proves no row was drawn twice.
        EXPECT_EQ(answers.size(), c.drawn) << "no question twice";
        // Order is only compared when the whole volume is drawn; with two rows or fewer a shuffle
        // keeps the sorted order too often by chance, so those cases skip it.
        if (c.drawn == c.eligible && c.drawn > 2) {
            QStringList sorted = order;
            // Sorts numerically, because as strings "10" would come before "2".
            std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
            EXPECT_NE(order, sorted) << "the whole volume comes in a shuffled order";
        }

        // The test screen takes the final-test window title, hides the score line, shows the paper
        // title, and lists one find-box entry per drawn question.
        auto *t = ScreenRegistry::instanceAs<TestScreen>(QStringLiteral("TestScreen"));
        EXPECT_EQ(t->windowTitle(), QStringLiteral("综合测试"));
        EXPECT_FALSE(t->scoreLineShown());
        EXPECT_EQ(t->m_movie->variable(QStringLiteral("txt_title")), QStringLiteral("一年级下期末测试"));
        EXPECT_EQ(t->m_findBox->count(), c.drawn);
    }
}

TEST(FinalPaper, HandInIsMarkedByPercentAndStoredEveryTime)
{
    // Two rounds on the same screens check that each hand-in stores a new Unitceshi row and
    // nothing in ceshi.
    PapersFixture f;
    addVolumeTwo(f, 4);
    f.openDataModule();
    SettingsStore::values().iComprehensive_Test_book = 2;
    auto *t = ScreenRegistry::instanceAs<TestScreen>(QStringLiteral("TestScreen"));
    auto *r = ScreenRegistry::instanceAs<PaperReview>(QStringLiteral("PaperReview"));
    for (int round = 0; round < 2; ++round) {
        finalChooser()->show();
        finalChooser()->m_movie->sendCommand(QStringLiteral("btnok"));
        ASSERT_EQ(TestState::shared().count, 4);
        // Answer question 1 rightly from the row it shows.
        t->m_questionPanel->m_answerBox->setPlainText(f.dm->bankQuery.text(QStringLiteral("解答")));
        // Queues Ok as the reply to the message box raised during hand-in.
        f.recorders.messages.answers = {Messages::Answer::Ok};
        // The second argument is the elapsed-time text, varied per round.
        t->m_movie->sendCommand(QStringLiteral("btnjiaojuan"), QStringLiteral("0 分 %1 秒").arg(round));
        ASSERT_TRUE(r->isVisible());
        EXPECT_TRUE(r->m_reviewList->isColumnHidden(PaperReview::ColPoints));
        // One right out of four under final-test marking gives 1 * 100 / 4 = 25, and the points
        // column stays hidden because final papers score by percent.
        EXPECT_EQ(r->m_movie->variable(QStringLiteral("txtscore")), QStringLiteral("25"));
        r->close();
    }
    EXPECT_EQ(f.selfCount(QStringLiteral("Unitceshi")), 2);
    // selfValue reads the first stored row: paper title, 3 wrong questions and score 25.
    EXPECT_EQ(f.selfValue(QStringLiteral("select 书籍 || '|' || 做错题目数 || '|' || 本次成绩 from Unitceshi")).toString(),
              QStringLiteral("一年级下期末测试|3|25"));
    EXPECT_EQ(f.selfCount(QStringLiteral("ceshi")), 0);
}

TEST(FinalPaper, AnEmptyVolumeOpensAnEmptyPaperThatCannotBeHandedIn)
{
    // No rows are added, so whatever volume the chooser picks is empty; the test screen still
    // opens with zero questions.
    PapersFixture f;
    f.openDataModule();
    finalChooser()->show();
    finalChooser()->m_movie->sendCommand(QStringLiteral("btnok"));
    auto *t = ScreenRegistry::instanceAs<TestScreen>(QStringLiteral("TestScreen"));
    ASSERT_TRUE(t->isVisible());
    EXPECT_EQ(TestState::shared().count, 0);
    // Handing in or printing an empty paper only raises a message and leaves the test screen open.
    t->m_movie->sendCommand(QStringLiteral("btnjiaojuan"), QStringLiteral("0 分 1 秒"));
    EXPECT_EQ(f.recorders.messages.lastText(), QStringLiteral("没有测试的题目！"));
    EXPECT_EQ(f.recorders.messages.lastTitle(), QStringLiteral("测试信息"));
    t->m_movie->sendCommand(QStringLiteral("btnprint"));
    EXPECT_EQ(f.recorders.messages.lastText(), QStringLiteral("当前没有可供打印的题目！"));
    EXPECT_TRUE(t->isVisible());
}

TEST(SectionPrint, FortyQuestionsFillSeveralNumberedPages)
{
    // Forty choice questions, the third with a picture and the last with class "0", are printed
    // first as the question sheet and then as the answer sheet.
    PapersFixture f;
    for (int i = 1; i <= 40; ++i) {
        BankRow row;
        row.type = 1;
        row.text = QStringLiteral("第%1题：下面哪个算式的得数是%1？").arg(i);
        row.options = {QStringLiteral("(A):%1＋0").arg(i), QStringLiteral("(B):%1＋1").arg(i), QStringLiteral("(C):%1－1").arg(i), QString()};
        row.answer = QStringLiteral("A");
        row.difficulty = i;
        row.category = i == 40 ? QStringLiteral("0") : QStringLiteral("1");  // printing ignores the class
        if (i == 3)
            row.picture = PapersFixture::picture(240, 120);
        f.addQuestion(row);
    }
    f.openDataModule();
    // Print mode is set before the chooser is shown, and the chooser then exposes bprint as "1".
    Shell::sectionChooserPrintMode = true;
    auto *c = ScreenRegistry::instanceAs<SectionChooser>(QStringLiteral("SectionChooser"));
    c->show();
    EXPECT_EQ(c->m_movie->variable(QStringLiteral("bprint")), QStringLiteral("1"));
    EXPECT_EQ(c->m_gradeBox->currentIndex(), 0);

    for (const QString &sheet : {QStringLiteral("0"), QStringLiteral("1")}) {
        // btnprintkey picks the sheet: "0" for questions (report fr_ceshi), "1" for answers
        // (fr_ceshikey).
        c->m_movie->sendCommand(QStringLiteral("btnprintkey"), sheet);
        c->m_movie->sendCommand(QStringLiteral("btnprint"));
        ASSERT_FALSE(f.reports.shown.isEmpty());
        const BandedReport &report = f.reports.shown.last();
        const bool answers = sheet == QLatin1String("1");
        EXPECT_EQ(report.name, answers ? QStringLiteral("fr_ceshikey") : QStringLiteral("fr_ceshi"));
        // One band per question, the class-0 row included.
        EXPECT_EQ(report.bands.size(), 40);
        EXPECT_TRUE(report.titleHtml.contains(answers ? QStringLiteral("《数一数》测试答案") : QStringLiteral("《数一数》同步测试")));
        const QStringList pages = report.pageTexts();
        ASSERT_EQ(pages.size(), report.pageCount());
        if (!answers) {
            // Only the question sheet must span two pages or more; the shorter answer sheet may
            // fit on one.
            EXPECT_GE(pages.size(), 2);
        }
        // next walks the question numbers in order across pages, so numbers that restart or go
        // missing leave it below 41.
        int next = 1;
        for (int p = 0; p < pages.size(); ++p) {
            // Every page ends with its footer, counted from 1.
            EXPECT_TRUE(pages.at(p).endsWith(QStringLiteral("第%1页").arg(p + 1))) << p;
            // The numbers run on from page to page.
            while (next <= 40 && pages.at(p).contains(answers ? QStringLiteral("第%1题.").arg(next) : QStringLiteral("%1.").arg(next)))
                ++next;
        }
        EXPECT_EQ(next, 41);
        if (!answers) {
            EXPECT_TRUE(pages.first().contains(QStringLiteral("(B):1＋1")));
            // Band 2 is the third question, the one given a picture.
            EXPECT_FALSE(report.bands.at(2).image.isNull());
        } else {
            EXPECT_TRUE(pages.first().contains(QStringLiteral("A")));
        }
    }
    // The sheets are written as PDF too.
    const QString pdf = f.root.path(QStringLiteral("sheet.pdf"));
    // Writes the first shown report, the question sheet; the size check only shows that more than
    // 1000 bytes reached disk.
    EXPECT_TRUE(f.reports.shown.first().writePdf(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

TEST(BadInput, OddAnswersUnreadablePicturesAndLostBanksLeaveScreensUsable)
{
    PapersFixture f;
    BankRow odd;
    odd.text = QStringLiteral("随便写点什么。");
    odd.answer = QStringLiteral("1");
    // rawPicture is stored as given, skipping the PNG encoding in addQuestion.
    odd.rawPicture = QByteArray("not a picture at all");
    f.addQuestion(odd);
    BankRow second = odd;
    second.rawPicture.clear();
    f.addQuestion(second);
    f.openDataModule();
    auto *c = ScreenRegistry::instanceAs<SectionChooser>(QStringLiteral("SectionChooser"));
    c->show();
    // Grade index 0 opens book1, the table these rows went into, as the later drop of book1 shows.
    c->m_gradeBox->setCurrentIndex(0);
    c->m_movie->sendCommand(QStringLiteral("btnok"));
    auto *t = ScreenRegistry::instanceAs<TestScreen>(QStringLiteral("TestScreen"));
    ASSERT_EQ(TestState::shared().count, 2);
    EXPECT_TRUE(t->m_questionPanel->m_pictureLabel->isHidden());
    EXPECT_EQ(t->m_questionPanel->m_questionText->text(), QStringLiteral("随便写点什么。"));

    // An emoji, 500 full-width letters, two control characters and a lone low surrogate, none of
    // which may break storage or marking.
    const QString wild = QStringLiteral("😀") + QString(500, QChar(u'Ａ')) + QStringLiteral("\x01\x1f") + QChar(0xDC00);
    t->m_questionPanel->m_answerBox->setPlainText(wild);
    t->m_movie->sendCommand(QStringLiteral("btnnext"));
    // btnnext stores the typed answer for question 1 before moving on, and it must come back
    // non-empty.
    EXPECT_FALSE(TestState::shared().answer(1).isEmpty());
    f.recorders.messages.answers = {Messages::Answer::Ok};
    t->m_movie->sendCommand(QStringLiteral("btnjiaojuan"), QStringLiteral("0 分 2 秒"));
    auto *r = ScreenRegistry::instanceAs<PaperReview>(QStringLiteral("PaperReview"));
    ASSERT_TRUE(r->isVisible());
    // The odd answer is marked wrong and shown as ×.
    EXPECT_EQ(r->m_reviewList->topLevelItem(0)->text(PaperReview::ColMark), QStringLiteral("×"));
    // Both questions are wrong, so the list follows appendWrongNumber's two-column form with a
    // trailing comma.
    EXPECT_EQ(f.selfValue(QStringLiteral("select 错题 from ceshi")).toString(), QStringLiteral(" 1, 2,"));
    r->close();

    // The bank loses its table: the paper opens empty, nothing crashes.
    ASSERT_TRUE(f.bankExec(QStringLiteral("drop table book1")));
    c->show();
    c->m_gradeBox->setCurrentIndex(0);
    c->m_movie->sendCommand(QStringLiteral("btnok"));
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(TestState::shared().count, 0);
    // Next and exit on an empty paper must not fail, and exit hides the screen.
    t->m_movie->sendCommand(QStringLiteral("btnnext"));
    t->m_movie->sendCommand(QStringLiteral("btnexit"));
    EXPECT_FALSE(t->isVisible());
}

TEST(BadInput, AClosedBankAndPupilDatabaseGiveTheirMessages)
{
    PapersFixture f;
    // With the bank file gone and the pupil file replaced by 2048 bytes of 'x', opening the data
    // module raises exactly one message that names both files.
    QFile::remove(f.root.path(QStringLiteral("PEPMath.mth")));
    // The pupil's database opens on its own: it fails here only because it is damaged too.
    QFile::remove(f.root.path(QStringLiteral("self/默认用户.mat")));
    ASSERT_TRUE(f.root.writeFile(QStringLiteral("self/默认用户.mat"), QByteArray(2048, 'x')));
    f.openDataModule();
    EXPECT_EQ(f.recorders.messages.count(), 1);
    EXPECT_EQ(f.recorders.messages.lastTitle(), QStringLiteral("题库文件丢失或损坏"));
    EXPECT_TRUE(f.recorders.messages.lastText().contains(QStringLiteral("PEPMath.mth")));
    EXPECT_TRUE(f.recorders.messages.lastText().contains(QStringLiteral("默认用户.mat")));
    // selfOpen false shows the damaged pupil database was not accepted.
    EXPECT_FALSE(f.dm->selfOpen());

    auto *c = ScreenRegistry::instanceAs<SectionChooser>(QStringLiteral("SectionChooser"));
    c->show();
    c->m_movie->sendCommand(QStringLiteral("btnok"));
    auto *t = ScreenRegistry::instanceAs<TestScreen>(QStringLiteral("TestScreen"));
    EXPECT_TRUE(t->isVisible());
    // An empty time argument still only gives the no-questions message.
    t->m_movie->sendCommand(QStringLiteral("btnjiaojuan"), QString());
    EXPECT_EQ(f.recorders.messages.lastText(), QStringLiteral("没有测试的题目！"));

    // A hand-in whose result cannot be stored is reviewed anyway, with the storage message.
    TestState::shared().preparePaper(1);
    TestState::shared().setAnswer(1, QStringLiteral("5"));
    f.recorders.messages.answers = {Messages::Answer::Ok};
    t->m_movie->sendCommand(QStringLiteral("btnjiaojuan"), QStringLiteral("0 分 3 秒"));
    auto *r = ScreenRegistry::instanceAs<PaperReview>(QStringLiteral("PaperReview"));
    EXPECT_TRUE(r->isVisible());
    // Storing fails on the damaged database, so the last title is the database-error message, yet
    // the review still lists the one question.
    EXPECT_EQ(f.recorders.messages.lastTitle(), QStringLiteral("库文件有错误！"));
    EXPECT_EQ(r->m_reviewList->topLevelItemCount(), 1);

    finalChooser()->show();
    finalChooser()->m_movie->sendCommand(QStringLiteral("btnok"));
    // With no bank, the final chooser shows a bank-error message and puts its failure text in the
    // info label.
    EXPECT_EQ(f.recorders.messages.lastTitle(), QStringLiteral("题库出错！"));
    EXPECT_EQ(finalChooser()->m_infoLabel->text(), QStringLiteral("生成试卷失败，请检查软件完整性！"));
}

}

// On paper every blank opens up to the same width to write in, and neither the blank nor the
// unit after it is broken at a line end.
TEST(SectionPrint, BlanksOpenUpAndKeepTheirUnit)
{
    PapersFixture f;
    BankRow row;
    row.text = QStringLiteral("钟面上的时间是（　　）时（）分，铅笔长(  )厘米。");
    row.answer = QStringLiteral("5，40，8");
    f.addQuestion(row);
    f.openDataModule();
    // Builds the report straight from a dataset over book1, without the chooser.
    Dataset rows(f.dm->bankDb);
    ASSERT_TRUE(rows.open(QStringLiteral("select * from book1")));
    const BandedReport report = PaperReports::fr_ceshi(rows, QStringLiteral("《认识钟表》同步测试"));
    ASSERT_EQ(report.bands.size(), 1);
    QString text = report.pageTexts().first();
    const QString room(10, QLatin1Char(' '));   // non-breaking spaces read back as spaces
    // U+2060 word joiner ties each closing bracket to the next character, so no line break can
    // fall between them.
    const QChar joiner(0x2060);
    // Full-width, ASCII and even empty brackets all widen to ten spaces; a two-character unit also
    // gets a joiner between its characters.
    EXPECT_TRUE(text.contains(QStringLiteral("（") + room + QStringLiteral("）") + joiner + QStringLiteral("时")));
    EXPECT_TRUE(text.contains(QStringLiteral("（") + room + QStringLiteral("）") + joiner + QStringLiteral("分")));
    EXPECT_TRUE(text.contains(QStringLiteral("(") + room + QStringLiteral(")") + joiner + QStringLiteral("厘") + joiner + QStringLiteral("米")));
    // With joiners and spaces removed, the question reads back exactly once, so only the blanks
    // were widened.
    EXPECT_EQ(text.remove(joiner).remove(QLatin1Char(' ')).count(QStringLiteral("钟面上的时间是（）时（）分，铅笔长()厘米。")), 1);
}
