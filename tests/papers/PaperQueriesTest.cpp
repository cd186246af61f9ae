/*
 * Checks the SQL builders that choose questions for papers. Each returns a Query of SQL text plus
 * bound values, refuses any table name other than book1..book12, and keeps typed values out of the
 * SQL text. drawSample picks rows at random. The last test runs real queries on an in-memory
 * SQLite bank built by Schema to pin down which rows count as testable.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "Schema.h"

#include "PaperQueries.h"
#include "Random.h"

using namespace PaperQueries;

namespace {

TEST(PaperQueries, FinalPaperSizeRule)
{
    // Below 30 eligible rows the paper asks for 20, then 30, then 50 from 50 up; only 0 and 1 give
    // themselves.
    const struct { int eligible; int size; } cases[] = {
        {0, 0}, {1, 1}, {2, 20}, {12, 20}, {29, 20}, {30, 30}, {49, 30}, {50, 50}, {400, 50},
    };
    for (const auto &c : cases)
        EXPECT_EQ(finalPaperSize(c.eligible), c.size) << c.eligible;
}

TEST(PaperQueries, OnlyTheTwelveVolumeTablesAreQueried)
{
    // Out-of-range, case-changed, injected and empty names all give an invalid Query.
    for (const QString &bad : {QStringLiteral("book0"), QStringLiteral("book13"), QStringLiteral("ceshi"),
                               QStringLiteral("book1; drop table book2"), QStringLiteral("Book1"), QString()}) {
        EXPECT_FALSE(sectionPaper(bad, "1", "1", "0").isValid()) << bad.toStdString();
        EXPECT_FALSE(sectionPrint(bad, "1", "1").isValid()) << bad.toStdString();
        EXPECT_FALSE(finalEligible(bad).isValid()) << bad.toStdString();
    }
    // Values typed or chosen travel as bound parameters, never inside the SQL text.
    const Query q = sectionPaper(QStringLiteral("book12"), QStringLiteral("1' or '1'='1"), QStringLiteral("2"), QStringLiteral("3"));
    ASSERT_TRUE(q.isValid());
    EXPECT_FALSE(q.sql.contains(QStringLiteral("or '1'")));
    EXPECT_EQ(q.bindings, QVariantList({QStringLiteral("1' or '1'='1"), QStringLiteral("2"), QStringLiteral("3")}));
    // A last argument of "0" binds only two values, where "3" gave three.
    EXPECT_EQ(sectionPaper(QStringLiteral("book3"), "1", "2", "0").bindings.size(), 2);
}

TEST(PaperQueries, DrawSampleIsUniformAndWithoutRepeats)
{
    // A fixed seed keeps the statistical check repeatable.
    Random random(20240611);
    const QList<qint64> rows = {11, 12, 13, 14, 15, 16};
    QHash<qint64, int> seen;
    QHash<qint64, int> first;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) {
        const QList<qint64> sample = drawSample(rows, 2, random);
        ASSERT_EQ(sample.size(), 2);
        ASSERT_NE(sample.at(0), sample.at(1));
        for (qint64 id : sample)
            ++seen[id];
        ++first[sample.at(0)];
    }
    // Every row is drawn about a third of the time, and leads the paper about a sixth of it.
    for (qint64 id : rows) {
        // Drawing 2 of 6, each row appears with chance 1/3, about 2000 of 6000 draws, and leads
        // with chance 1/6, about 1000; the tolerance is 200 either way.
        EXPECT_NEAR(seen.value(id), draws / 3, draws / 30) << id;
        EXPECT_NEAR(first.value(id), draws / 6, draws / 30) << id;
    }
    // Asking for more rows than there are gives all of them.
    const QList<qint64> all = drawSample(rows, 50, random);
    EXPECT_EQ(QSet<qint64>(all.begin(), all.end()), QSet<qint64>(rows.begin(), rows.end()));
}

TEST(PaperQueries, ChartViewsBindTheirVolume)
{
    // Section mode with index 0 binds nothing; index 4 binds book3, index minus one. Final mode
    // binds a LIKE pattern on the grade title, and index 1 picks the failing scores.
    EXPECT_TRUE(chartView(ChartMode::Section, 0).bindings.isEmpty());
    EXPECT_TRUE(chartView(ChartMode::Final, 1).sql.contains(QStringLiteral("本次成绩<60")));
    EXPECT_EQ(chartView(ChartMode::Section, 4).bindings, QVariantList({QStringLiteral("book3")}));
    EXPECT_EQ(chartView(ChartMode::Final, 13).bindings, QVariantList({QStringLiteral("%六年级下%")}));
    EXPECT_EQ(chartHeading(0), QStringLiteral("你最近10次的测试成绩"));
    EXPECT_EQ(chartHeading(1), QStringLiteral("你最近10次不及格测试成绩"));
    EXPECT_EQ(chartHeading(7), QStringLiteral("你第6册最后10次的测试成绩"));
}

}

namespace {
TEST(PaperQueries, RowsWithoutAClassAreTestedAndClassZeroIsNot)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("class-rule"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(Schema::createQuestionBank(db));
    QSqlQuery insert(db);
    // 归类 missing (NULL), empty, "0" and "1"; one row with an empty question.
    const QVariantList classes = {QVariant(QMetaType(QMetaType::QString)), QString(""), QString("0"), QString("1")};
    int number = 1;
    for (const QVariant &c : classes) {
        insert.prepare(QStringLiteral("insert into book2 (编号, 第几章, 第几节, 题目, 解答, 题目类型, 试卷范围, 难度, 归类) "
                                      "values (?, '1', '1', ?, '1', 0, '1', 1, ?)"));
        insert.addBindValue(number);
        insert.addBindValue(QStringLiteral("题%1").arg(number));
        insert.addBindValue(c);
        ASSERT_TRUE(insert.exec());
        ++number;
    }
    // Row 9 has an empty 题目 and no 归类; it must be left out because of its empty question.
    ASSERT_TRUE(insert.exec(QStringLiteral("insert into book2 (编号, 第几章, 第几节, 题目, 试卷范围, 难度) values (9, '1', '1', '', '1', 1)")));
    for (const Query &q : {sectionPaper(QStringLiteral("book2"), "1", "1", "0"), finalEligible(QStringLiteral("book2"))}) {
        QSqlQuery select(db);
        select.prepare(q.sql);
        for (const QVariant &b : q.bindings)
            select.addBindValue(b);
        ASSERT_TRUE(select.exec()) << q.sql.toStdString();
        QStringList numbers;
        while (select.next())
            numbers << select.value(QStringLiteral("编号")).toString();
        // Sorting as strings is enough here, because all numbers are one digit.
        numbers.sort();
        EXPECT_EQ(numbers, QStringList({"1", "2", "4"})) << q.sql.toStdString();
    }
}
}
