/*
 * Tests how paper results are written to the pupil database and how the score chart reads them
 * back. ResultStore is called directly on the data module's pupil dataset with a fixed date. The
 * fixture's own connection then reads ceshi, Unitceshi and selfinfo to see what was stored. The
 * chart tests seed rows through the fixture before opening the data module, then drive ScoreChart
 * through its combo boxes and movie commands. Message-box answers are queued on the recorders
 * before each command that asks one.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QSqlQuery>

#include "Dataset.h"
#include "PapersFixture.h"
#include "QmlMovie.h"
#include "ResultStore.h"
#include "ScreenRegistry.h"
#include "Shell.h"
#include "DataModule.h"
#include "ScoreChart.h"

namespace {

// Only the score varies, so every call describes the same book, unit, section and paper.
ResultStore::SectionPaperResult sectionResult(int score)
{
    ResultStore::SectionPaperResult r;
    r.table = QStringLiteral("book3");
    r.unit = QStringLiteral("2");
    r.section = QStringLiteral("1");
    r.paperCode = QStringLiteral("1");
    r.elapsed = QStringLiteral("2 分 3 秒");
    r.wrongNumbers = QStringLiteral(" 2,");
    r.lastSection = QStringLiteral("二年级上——角的初步认识");
    r.score = score;
    return r;
}

TEST(ResultStore, FirstSectionResultStaysUntilCleared)
{
    PapersFixture f;
    f.openDataModule();
    Dataset &user = f.dm->pupilQuery;
    const QDate day(2024, 6, 1);
    bool appended = false;
    // appended tells whether a ceshi row was added. The first result for a key adds one; a later
    // result for the same key adds none and leaves the stored 70.
    ASSERT_TRUE(ResultStore::storeSectionPaper(user, sectionResult(70), day, &appended));
    EXPECT_TRUE(appended);
    ASSERT_TRUE(ResultStore::storeSectionPaper(user, sectionResult(95), day, &appended));
    EXPECT_FALSE(appended);
    EXPECT_EQ(f.selfCount(QStringLiteral("ceshi")), 1);
    EXPECT_EQ(f.selfValue(QStringLiteral("select 本节得分 from ceshi")).toInt(), 70);
    // selfinfo follows every hand-in.
    EXPECT_EQ(f.selfValue(QStringLiteral("select LastTestScore from selfinfo")).toInt(), 95);

    // Clearing returns true only when a row was removed, so a second clear finds nothing. After
    // it, the next result for the key is appended again.
    EXPECT_TRUE(ResultStore::clearSectionPaper(user, "book3", "2", "1", "1"));
    EXPECT_FALSE(ResultStore::clearSectionPaper(user, "book3", "2", "1", "1"));
    ASSERT_TRUE(ResultStore::storeSectionPaper(user, sectionResult(95), day, &appended));
    EXPECT_TRUE(appended);
    EXPECT_EQ(f.selfValue(QStringLiteral("select 本节得分 from ceshi")).toInt(), 95);
}

TEST(ResultStore, FinalTestsAppendEveryHandInAndClearByClock)
{
    PapersFixture f;
    f.openDataModule();
    Dataset &user = f.dm->pupilQuery;
    const QDate day(2024, 6, 1);
    const QString title = QStringLiteral("三年级下期末测试");
    // Two hand-ins with the same title on the same day are both kept.
    ASSERT_TRUE(ResultStore::storeFinalTest(user, title, QStringLiteral("5 分 1 秒"), 3, 85, day));
    ASSERT_TRUE(ResultStore::storeFinalTest(user, title, QStringLiteral("7 分 0 秒"), 1, 95, day));
    EXPECT_EQ(f.selfCount(QStringLiteral("Unitceshi")), 2);
    // The match is on title, date and elapsed text, so only the 95 row with '7 分 0 秒' goes and the
    // 85 row stays.
    EXPECT_TRUE(ResultStore::clearFinalTest(user, title, day, QStringLiteral("7 分 0 秒")));
    EXPECT_EQ(f.selfValue(QStringLiteral("select group_concat(本次成绩) from Unitceshi")).toString(), QStringLiteral("85"));
    EXPECT_EQ(f.selfValue(QStringLiteral("select 做题日期 from Unitceshi")).toString(), QStringLiteral("2024-06-01"));
}

TEST(ResultStore, AFailedResultLeavesNothingHalfWritten)
{
    PapersFixture f;
    f.openDataModule();
    // A pupil's database that lost its result table: nothing is stored, selfinfo included.
    ASSERT_TRUE(f.selfExec(QStringLiteral("drop table ceshi")));
    // With ceshi gone the store fails, and LastTestScore keeps its initial 0, so the selfinfo
    // update goes with the failed insert.
    EXPECT_FALSE(ResultStore::storeSectionPaper(f.dm->pupilQuery, sectionResult(70), QDate(2024, 6, 1)));
    EXPECT_EQ(f.selfValue(QStringLiteral("select LastTestScore from selfinfo")).toInt(), 0);
    // A closed database stores nothing and says so.
    Dataset closed;
    EXPECT_FALSE(ResultStore::storeFinalTest(closed, QStringLiteral("一年级上期末测试"), QString(), 0, 100, QDate(2024, 6, 1)));
}

TEST(ResultStore, NothingIsWrittenWhenTheTransactionCannotStart)
{
    PapersFixture f;
    f.openDataModule();
    const QDate day(2024, 6, 1);
    // A transaction already open on the connection makes BEGIN fail: the result must not slip
    // into that one (it would go when that one is rolled back).
    QSqlQuery outer(f.dm->pupilDb);
    // In SQLite a second BEGIN on a connection already inside a transaction fails, and both stores
    // must notice this and write nothing.
    ASSERT_TRUE(outer.exec(QStringLiteral("BEGIN")));
    EXPECT_FALSE(ResultStore::storeSectionPaper(f.dm->pupilQuery, sectionResult(70), day));
    EXPECT_FALSE(ResultStore::storeFinalTest(f.dm->pupilQuery, QStringLiteral("三年级下期末测试"),
                                             QStringLiteral("5 分 1 秒"), 3, 85, day));
    QSqlQuery inside(f.dm->pupilDb);
    // The read runs on the same connection, inside the outer transaction, so any rows written
    // there would be counted.
    ASSERT_TRUE(inside.exec(QStringLiteral("select (select count(*) from ceshi) + (select count(*) from Unitceshi)")));
    ASSERT_TRUE(inside.next());
    EXPECT_EQ(inside.value(0).toInt(), 0);
    // The select is finished so that no statement is still active on the connection when ROLLBACK
    // runs.
    inside.finish();
    ASSERT_TRUE(outer.exec(QStringLiteral("ROLLBACK")));

    // Once the connection is free the same result is stored whole.
    ASSERT_TRUE(ResultStore::storeSectionPaper(f.dm->pupilQuery, sectionResult(70), day));
    EXPECT_EQ(f.selfCount(QStringLiteral("ceshi")), 1);
    EXPECT_EQ(f.selfValue(QStringLiteral("select LastTestScore from selfinfo")).toInt(), 70);
}

// Rows go straight into ceshi, all for unit 2, section 3 on one date. Paper codes cycle through 0,
// 1, 2, and row i scores firstScore + i.
void addSectionRows(PapersFixture &f, int count, const QString &book = QStringLiteral("book1"), int firstScore = 41)
{
    for (int i = 0; i < count; ++i)
        f.selfExec(QStringLiteral("insert into ceshi (书籍, 第几章, 第几节, 试卷范围, 做题日期, 做题时间, 本节得分, 错题) "
                                  "values (?, '2', '3', ?, '2024-05-01', '1 分 0 秒', ?, ' 1,')"),
                   {book, QString::number(i % 3), firstScore + i});
}

ScoreChart *chart()
{
    return ScreenRegistry::instanceAs<ScoreChart>(QStringLiteral("ScoreChart"));
}

TEST(ScoreChart, ViewsShowTheTenLatestOldestFirst)
{
    PapersFixture f;
    addSectionRows(f, 14);  // scores 41 .. 54, oldest first
    // The book5 rows are inserted after book1's, so they are the newest.
    addSectionRows(f, 2, QStringLiteral("book5"), 90);
    f.openDataModule();
    ScoreChart *c = chart();
    c->show();
    EXPECT_EQ(c->mode(), ScoreChart::sectionMode());
    // Index 1 is the failing view, index 2 the first volume and index 13 the last item, as used
    // below.
    ASSERT_EQ(c->m_viewBox->count(), 14);
    EXPECT_EQ(c->m_viewBox->itemText(13), QStringLiteral("六年级下最后10次"));

    // Results 7..16 of 16: the last eight of book1 and the two of book5.
    QList<QPointF> expected;
    // Of sixteen rows the latest ten are book1's rows 7 to 14 (scores 47 to 54), then book5's 90
    // and 91, plotted at x 1 to 10 oldest first.
    const int scores[] = {47, 48, 49, 50, 51, 52, 53, 54, 90, 91};
    for (int n = 1; n <= 10; ++n)
        expected.append(QPointF(n, scores[n - 1]));
    EXPECT_EQ(c->points(), expected);
    EXPECT_EQ(c->m_attemptBox->itemText(9), QStringLiteral("第10次"));
    EXPECT_EQ(c->m_movie->variable(QStringLiteral("txttitle")), QStringLiteral("你最近10次的测试成绩"));
    EXPECT_EQ(c->m_movie->variable(QStringLiteral("cmbtest")), QStringLiteral("清除最近的10次测试成绩"));
    // Details of the first point (the seventh row: paper code "0").
    EXPECT_EQ(c->labelText(QStringLiteral("lblbook")), QStringLiteral("一年级上册"));
    EXPECT_EQ(c->labelText(QStringLiteral("lblchapter")), QStringLiteral("第2单元"));
    EXPECT_EQ(c->labelText(QStringLiteral("lblsection")), QStringLiteral("第3小节"));
    EXPECT_EQ(c->labelText(QStringLiteral("lblscore")), QStringLiteral("47 分"));
    EXPECT_EQ(c->labelText(QStringLiteral("lblnandu")), QStringLiteral("本节全部题目"));
    // The second point is row 8 (i = 7), whose paper code 7 % 3 = 1 names paper (1). The caption
    // is also pushed to the movie variable.
    c->m_attemptBox->setCurrentIndex(1);
    EXPECT_EQ(c->labelText(QStringLiteral("lblnandu")), QStringLiteral("本节测试卷（1）"));
    EXPECT_EQ(c->m_movie->variable(QStringLiteral("lblnandu")), QStringLiteral("本节测试卷（1）"));

    // A volume's view: all 14 of book1 have more than ten, the latest ten are 45..54.
    c->m_viewBox->setCurrentIndex(2);
    // book1 has 14 rows; keeping the latest ten drops 41 to 44.
    ASSERT_EQ(c->pointCount(), 10);
    EXPECT_EQ(c->points().first(), QPointF(1, 45));
    EXPECT_EQ(c->m_movie->variable(QStringLiteral("txttitle")), QStringLiteral("你第1册最后10次的测试成绩"));
    // The failing view: scores below 60 only.
    c->m_viewBox->setCurrentIndex(1);
    // All book1 scores are below 60 and none of book5's, so the latest ten are again 45 to 54,
    // ending with 54.
    EXPECT_EQ(c->pointCount(), 10);
    EXPECT_EQ(c->points().last(), QPointF(10, 54));
    // A volume without results: empty chart and empty details.
    c->m_viewBox->setCurrentIndex(13);
    EXPECT_EQ(c->pointCount(), 0);
    EXPECT_EQ(c->labelText(QStringLiteral("lblbook")), QString());
    EXPECT_EQ(c->m_movie->variable(QStringLiteral("lblbook")), QString());
}

TEST(ScoreChart, FinalModeCaptionsAndBack)
{
    PapersFixture f;
    f.selfExec(QStringLiteral("insert into Unitceshi (书籍, 做题日期, 做题时间, 做错题目数, 本次成绩) "
                              "values ('三年级下期末测试', '2024-05-02', '9 分 9 秒', 4, 80)"));
    f.openDataModule();
    ScoreChart *c = chart();
    c->show();
    // zhcs switches to final-test mode. The detail captions are relabelled and the wrong-count
    // label is hidden.
    c->m_movie->sendCommand(QStringLiteral("zhcs"));
    EXPECT_EQ(c->mode(), ScoreChart::finalMode());
    EXPECT_EQ(c->pointCount(), 1);
    EXPECT_EQ(c->labelText(QStringLiteral("lblbook")), QStringLiteral("三年级下"));
    EXPECT_EQ(c->labelText(QStringLiteral("lblchapter")), QStringLiteral("测试"));
    EXPECT_EQ(c->labelText(QStringLiteral("lblsection")), QStringLiteral("2024-05-02"));
    EXPECT_EQ(c->labelText(QStringLiteral("lbltime")), QStringLiteral("80 分"));
    EXPECT_EQ(c->labelText(QStringLiteral("Label2")), QStringLiteral("测试单元："));
    EXPECT_EQ(c->m_movie->variable(QStringLiteral("Label8")), QString());
    EXPECT_TRUE(c->label(QStringLiteral("lblwrong"))->isHidden());
    // The volume view finds final tests by the volume's short name in the title.
    c->m_viewBox->setCurrentIndex(7);
    // Counting index 2 as the first volume, index 7 is the sixth, whose short name the title
    // holds; index 6, the fifth, finds none.
    EXPECT_EQ(c->pointCount(), 1);
    c->m_viewBox->setCurrentIndex(6);
    EXPECT_EQ(c->pointCount(), 0);

    // tbcs returns to section mode. It must restore every caption the final mode changed and show
    // lblwrong again.
    c->m_movie->sendCommand(QStringLiteral("tbcs"));
    const QStringList captions = {QStringLiteral("单  元："), QStringLiteral("小  节："), QStringLiteral("做题日期："),
                                  QStringLiteral("用　  时："), QStringLiteral("本节得分："), QStringLiteral("做错题目：")};
    const QStringList names = {"Label2", "Label5", "Label6", "Label3", "Label8", "Label11"};
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(c->m_movie->variable(names.at(i)), captions.at(i)) << names.at(i).toStdString();
    EXPECT_FALSE(c->label(QStringLiteral("lblwrong"))->isHidden());
}

TEST(ScoreChart, ClearingDeletesEveryRowOfTheViewAndClosingRestoresTheMainWindow)
{
    PapersFixture f;
    addSectionRows(f, 3);
    addSectionRows(f, 2, QStringLiteral("book2"));
    f.openDataModule();
    ScoreChart *c = chart();
    c->show();
    c->m_viewBox->setCurrentIndex(2);
    // Only the three book1 rows are in this view.
    ASSERT_EQ(c->pointCount(), 3);

    // A Cancel answer deletes nothing, so all five rows remain.
    f.recorders.messages.answers = {Messages::Answer::Cancel};
    c->m_movie->sendCommand(QStringLiteral("btnclear"));
    EXPECT_EQ(f.selfCount(QStringLiteral("ceshi")), 5);

    f.recorders.messages.answers = {Messages::Answer::Ok};
    // With Ok only the view's rows are deleted: the two book2 rows stay and the chart empties.
    c->m_movie->sendCommand(QStringLiteral("btnclear"));
    EXPECT_EQ(f.recorders.messages.lastTitle(), QStringLiteral("清除信息成功！"));
    EXPECT_EQ(f.selfCount(QStringLiteral("ceshi")), 2);
    EXPECT_EQ(c->pointCount(), 0);
    // Clearing an empty view deletes nothing and reports that there is nothing to clear.
    c->m_movie->sendCommand(QStringLiteral("btnclear"));
    EXPECT_EQ(f.recorders.messages.lastText(), QStringLiteral("当前的查看选项中没有要清除的测试信息！"));

    // Opened from the main movie: closing brings the main window back.
    Shell::toggleMainWindow();
    Shell::chartFromReview = false;
    c->m_movie->sendCommand(QStringLiteral("btnexit"));
    EXPECT_FALSE(Shell::mainParked());
    // Opened from the review: the main window stays where it is.
    Shell::toggleMainWindow();
    Shell::chartFromReview = true;
    // Closing the window directly with chartFromReview set must leave the main window parked.
    c->show();
    c->close();
    EXPECT_TRUE(Shell::mainParked());
}

}
