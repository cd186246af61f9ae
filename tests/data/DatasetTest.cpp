/*
 * Exercises Dataset, a cursor over the rows of a query on a Qt SQLite connection, against six
 * known question rows and an empty results table built fresh for each test. Tests open a statement
 * with bound values, move the current row by number or with first and next, read fields as text,
 * integer, value or picture, and write with edit or append, setField, and post or cancel. Writes
 * are checked through onDisk, which uses another connection, so a passing check means the row
 * reached the file and not only the set. DbTransaction groups several posts so they land or vanish
 * together.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "Dataset.h"
#include "DbTransaction.h"
#include "Schema.h"

namespace {

// A pupil's database and a question bank in a temporary folder, each with its own connection,
// plus a second, independent connection to the same files for reading back what was written.
class DatasetTest : public ::testing::Test
{
protected:
    // Each test starts from new files in its own temporary folder, so rows deleted or added by one
    // test never reach another.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        db = connect(QStringLiteral("self.mat"));
        ASSERT_TRUE(Schema::createOrUpgradeSelf(db));
        bank = connect(QStringLiteral("bank.mth"));
        ASSERT_TRUE(Schema::createQuestionBank(bank));
        QSqlQuery q(bank);
        // The six rows get 编号 1 to 6, all in chapter '2', 解答 twice the number as text ("2" up to
        // "12") and 难度 counting down from 10, so row 6 has the lowest 难度 (5) and sorting by 难度
        // reverses the 编号 order.
        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO book3 (编号, 第几章, 第几节, 题目, 解答, 难度, 收藏) VALUES (?, ?, ?, ?, ?, ?, ?)")));
        // 题目 of row 4 is missing (NULL), of row 5 the empty text.
        const QVariantList questions = {QStringLiteral("1＋1＝（　　）"), QStringLiteral("2＋2＝（　　）"),
                                        QStringLiteral("3＋3＝（　　）"), QVariant(QMetaType(QMetaType::QString)),
                                        QString(""), QStringLiteral("6＋6＝（　　）")};
        for (int i = 0; i < questions.size(); ++i) {
            q.addBindValue(i + 1);
            q.addBindValue(QStringLiteral("2"));
            q.addBindValue(QStringLiteral("1"));
            q.addBindValue(questions.at(i));
            q.addBindValue(QString::number(2 * (i + 1)));
            q.addBindValue(10 - i);
            q.addBindValue(QString());
            // The prepared statement is reused for each row, with seven fresh bindings added in
            // column order.
            ASSERT_TRUE(q.exec());
        }
    }

    // db and bank are reset first so no handle still refers to a connection when removeDatabase
    // drops it. The loop then closes every connection the fixture made, including those onDisk
    // opened.
    void TearDown() override
    {
        db = QSqlDatabase();
        bank = QSqlDatabase();
        for (const QString &name : std::as_const(m_names)) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }

    // Every connection gets a new unique name because Qt keeps connections in a process-wide
    // registry keyed by name. Recording the name lets TearDown remove it.
    QSqlDatabase connect(const QString &file)
    {
        const QString name = QUuid::createUuid().toString();
        m_names << name;
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        c.setDatabaseName(m_dir.filePath(file));
        EXPECT_TRUE(c.open());
        EXPECT_TRUE(Schema::applyConnectionSettings(c));
        return c;
    }

    // Reads one value through a fresh connection: what is on disk, not what a cache holds.
    QVariant onDisk(const QString &file, const QString &sql, const QVariantList &bindings = {})
    {
        QSqlDatabase other = connect(file);
        QSqlQuery q(other);
        EXPECT_TRUE(q.prepare(sql));
        for (const QVariant &v : bindings)
            q.addBindValue(v);
        EXPECT_TRUE(q.exec());
        // With no result row the value is an invalid QVariant, which toInt reads as 0 and toString
        // as empty.
        return q.next() ? q.value(0) : QVariant();
    }

    QTemporaryDir m_dir;
    QStringList m_names;
    QSqlDatabase db;
    QSqlDatabase bank;
};

// Steps from the first row until eof, collecting one field per row. Afterwards the set stays at
// eof on its last row, as the first test checks.
QStringList walk(Dataset &set, const QString &field)
{
    QStringList seen;
    for (set.first(); !set.eof(); set.next())
        seen << set.text(field);
    return seen;
}

TEST_F(DatasetTest, RecordNumbersCountAndWalkFollowTheQueryOrder)
{
    Dataset q(bank);
    // Rows 4 (NULL 题目) and 5 (empty 题目) drop out, leaving 编号 6, 3, 2, 1 in rising 难度 5, 8, 9, 10.
    // The integer 2 bound against the chapter text '2' still matches, giving the count of 4.
    ASSERT_TRUE(q.open(QStringLiteral("select * from book3 where 第几章=? and 题目<>'' order by 难度"), {2}));
    EXPECT_EQ(q.recordCount(), 4);
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.text(QStringLiteral("题目")), QStringLiteral("6＋6＝（　　）"));  // lowest 难度 first

    // Record 3 in that order is 编号 2. Numbers outside 1 to recordCount throw and leave the current
    // row where it was.
    q.setRecNo(3);
    EXPECT_EQ(q.recNo(), 3);
    EXPECT_EQ(q.integer(QStringLiteral("编号")), 2);
    EXPECT_THROW(q.setRecNo(0), DatasetError);
    EXPECT_THROW(q.setRecNo(5), DatasetError);
    EXPECT_EQ(q.recNo(), 3);

    // 解答 is twice 编号, so 编号 6, 3, 2, 1 read "12", "6", "4", "2".
    EXPECT_EQ(walk(q, QStringLiteral("解答")), (QStringList{"12", "6", "4", "2"}));
    // Past the end the last row stays current.
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.recNo(), 4);

    // With no rows, recNo is 0, eof and bof are both true, and reading a field gives empty text
    // instead of throwing.
    Dataset empty(bank);
    ASSERT_TRUE(empty.open(QStringLiteral("select * from book3 where 第几章=?"), {QStringLiteral("9")}));
    EXPECT_EQ(empty.recordCount(), 0);
    EXPECT_EQ(empty.recNo(), 0);
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.bof());
    EXPECT_EQ(empty.text(QStringLiteral("题目")), QString());
}

TEST_F(DatasetTest, SettingTheCurrentRecordNumberAgainKeepsAnEditInProgress)
{
    Dataset q(bank);
    ASSERT_TRUE(q.open(QStringLiteral("select * from book3 order by 编号")));
    q.setRecNo(2);
    q.edit();
    q.setField(QStringLiteral("收藏"), QStringLiteral("1"));
    q.setRecNo(2);  // no-op: nothing posted, nothing dropped
    // The second connection still sees the old 收藏 while the set already shows "1": the value stays
    // in the set until a move posts it.
    EXPECT_EQ(onDisk("bank.mth", QStringLiteral("select 收藏 from book3 where 编号=2")).toString(), QString());
    EXPECT_EQ(q.text(QStringLiteral("收藏")), QStringLiteral("1"));
    q.setRecNo(3);  // moving away posts the edit
    EXPECT_EQ(onDisk("bank.mth", QStringLiteral("select 收藏 from book3 where 编号=2")).toString(), QStringLiteral("1"));
}

TEST_F(DatasetTest, PostedEditsAndAppendedRowsAreOnDiskAtOnce)
{
    Dataset q(bank);
    ASSERT_TRUE(q.open(QStringLiteral("select * from book3 where 编号=?"), {3}));
    q.edit();
    q.setField(QStringLiteral("收藏"), QStringLiteral("1"));
    q.post();
    // After post the new value is both in the set and on disk, with no requery.
    EXPECT_EQ(q.text(QStringLiteral("收藏")), QStringLiteral("1"));
    EXPECT_EQ(onDisk("bank.mth", QStringLiteral("select 收藏 from book3 where 编号=?"), {3}).toString(), QStringLiteral("1"));
    q.edit();
    q.setField(QStringLiteral("收藏"), QString(""));
    q.post();
    EXPECT_EQ(onDisk("bank.mth", QStringLiteral("select 收藏 from book3 where 编号=?"), {3}).toString(), QString());

    // ceshi in the fresh self database starts empty. Each appended row gets its 序号 from the
    // database, read back after post.
    Dataset results(db);
    ASSERT_TRUE(results.open(QStringLiteral("select * from ceshi order by 序号")));
    ASSERT_EQ(results.recordCount(), 0);
    int lastKey = 0;
    for (int score : {80, 95}) {
        results.append();
        results.setField(QStringLiteral("书籍"), QStringLiteral("book3"));
        results.setField(QStringLiteral("本节得分"), score);
        results.setField(QStringLiteral("错题"), QStringLiteral("2|5"));
        results.post();
        // The new row is the current, last one and carries the key the database assigned.
        EXPECT_EQ(results.recNo(), results.recordCount());
        const int key = results.integer(QStringLiteral("序号"));
        // Keys must rise with each append.
        EXPECT_GT(key, lastKey);
        lastKey = key;
        EXPECT_EQ(onDisk("self.mat", QStringLiteral("select 本节得分 from ceshi where 序号=?"), {key}).toInt(), score);
    }
    EXPECT_EQ(results.recordCount(), 2);
    EXPECT_EQ(onDisk("self.mat", QStringLiteral("select count(*) from ceshi")).toInt(), 2);

    // cancel() drops what was set.
    results.append();
    results.setField(QStringLiteral("本节得分"), 1);
    results.cancel();
    EXPECT_EQ(onDisk("self.mat", QStringLiteral("select count(*) from ceshi")).toInt(), 2);

    // A write the database refuses is an error the caller catches.
    results.edit();
    results.setField(QStringLiteral("no_such_field"), 1);
    EXPECT_THROW(results.post(), DatasetError);
    // ...and leaves the set browsing, so moving on does not fail again.
    EXPECT_NO_THROW(results.first());
    EXPECT_EQ(results.recordCount(), 2);
}

TEST_F(DatasetTest, DeletingMakesTheNextRowCurrentAndFailsWithoutARow)
{
    Dataset q(bank);
    ASSERT_TRUE(q.open(QStringLiteral("select * from book3 order by 编号")));
    q.setRecNo(2);
    // Row 编号 2 at position 2 is deleted. 编号 3 moves into position 2 and becomes current, and the
    // count drops from 6 to 5.
    q.deleteCurrent();
    EXPECT_EQ(q.recordCount(), 5);
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_EQ(q.integer(QStringLiteral("编号")), 3);
    EXPECT_EQ(onDisk("bank.mth", QStringLiteral("select count(*) from book3 where 编号=2")).toInt(), 0);

    q.setRecNo(5);  // the last row: its predecessor becomes the new last, current row
    q.deleteCurrent();
    // The rows left are 编号 1, 3, 4, 5, so position 4 holds 编号 5.
    EXPECT_EQ(q.recNo(), 4);
    EXPECT_EQ(q.integer(QStringLiteral("编号")), 5);

    // Deleting until nothing is left ends at recNo 0 and eof. A further delete throws, as does any
    // write on a Dataset that was never opened.
    while (q.recordCount() > 0)
        q.deleteCurrent();
    EXPECT_EQ(q.recNo(), 0);
    EXPECT_TRUE(q.eof());
    EXPECT_THROW(q.deleteCurrent(), DatasetError);
    EXPECT_EQ(onDisk("bank.mth", QStringLiteral("select count(*) from book3")).toInt(), 0);

    Dataset closed;
    EXPECT_THROW(closed.deleteCurrent(), DatasetError);
    EXPECT_THROW(closed.edit(), DatasetError);
}

TEST_F(DatasetTest, MissingValuesReadAsEmptyAndPicturesAsImages)
{
    // A 40×30 red image is encoded as PNG bytes and stored in 题目用图 of the first row (编号 1). It
    // must come back decoded with the same size and colour.
    QImage drawn(40, 30, QImage::Format_RGB32);
    drawn.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(drawn.save(&buffer, "PNG"));

    Dataset q(bank);
    ASSERT_TRUE(q.open(QStringLiteral("select * from book3 where 编号 in (1, 4) order by 编号")));
    q.edit();
    q.setField(QStringLiteral("题目用图"), png);
    q.post();

    // The set is read again from the database before the image is decoded.
    ASSERT_TRUE(q.requery());
    EXPECT_EQ(q.picture(QStringLiteral("题目用图")).size(), QSize(40, 30));
    EXPECT_EQ(q.picture(QStringLiteral("题目用图")).pixelColor(5, 5), QColor(Qt::red));

    q.setRecNo(2);  // 编号 4: 题目 NULL, no picture, no options
    EXPECT_TRUE(q.value(QStringLiteral("题目")).isNull());
    EXPECT_EQ(q.text(QStringLiteral("题目")), QString());
    EXPECT_EQ(q.text(QStringLiteral("题目A")), QString());
    // SetUp never set 题目分数, so it reads as 0.
    EXPECT_EQ(q.integer(QStringLiteral("题目分数")), 0);
    EXPECT_TRUE(q.picture(QStringLiteral("题目用图")).isNull());
    // A field the set lacks reads the same way.
    EXPECT_FALSE(q.hasField(QStringLiteral("不存在")));
    EXPECT_EQ(q.text(QStringLiteral("不存在")), QString());
    EXPECT_EQ(q.integer(QStringLiteral("不存在")), 0);
    // Number fields read as text and text fields as numbers.
    EXPECT_EQ(q.text(QStringLiteral("难度")), QStringLiteral("7"));
    EXPECT_EQ(q.integer(QStringLiteral("解答")), 8);
}

TEST_F(DatasetTest, NotEqualEmptyExcludesMissingAndEmptyAlike)
{
    Dataset q(bank);
    // In SQL, NULL <> '' is NULL, not true. So row 4 with no 题目 is dropped just like row 5 with
    // empty text, leaving 1, 2, 3, 6.
    ASSERT_TRUE(q.open(QStringLiteral("select 编号 from book3 where 第几章='2' and 题目<>'' order by 编号")));
    EXPECT_EQ(walk(q, QStringLiteral("编号")), (QStringList{"1", "2", "3", "6"}));
    // The same comparison with a bound empty text.
    ASSERT_TRUE(q.open(QStringLiteral("select 编号 from book3 where 题目<>? order by 编号"), {QString("")}));
    EXPECT_EQ(q.recordCount(), 4);
}

TEST_F(DatasetTest, StatementsOverSeveralRowsSourcesOpenReadOnly)
{
    Dataset grouped(bank);
    // All six rows share chapter '2', so the grouping yields one row with n = 6. That row has no
    // single source row, and edit refuses it.
    ASSERT_TRUE(grouped.open(QStringLiteral("select 第几章, count(*) as n from book3 group by 第几章")));
    EXPECT_EQ(grouped.integer(QStringLiteral("n")), 6);
    EXPECT_THROW(grouped.edit(), DatasetError);

    Dataset bad(bank);
    // A failed open returns false and records the driver's message. The set stays closed with no
    // rows.
    EXPECT_FALSE(bad.open(QStringLiteral("select * from no_such_table")));
    EXPECT_FALSE(bad.isOpen());
    EXPECT_FALSE(bad.lastError().isEmpty());
    EXPECT_EQ(bad.recordCount(), 0);

    // A random sample: the rows of a limit with the engine's random order are distinct and eligible.
    Dataset sample(bank);
    // Only four rows qualify (1, 2, 3, 6), so three distinct picks must come from them, whatever
    // order random() gives.
    ASSERT_TRUE(sample.open(QStringLiteral("select * from book3 where 题目<>'' order by random() limit 3")));
    EXPECT_EQ(sample.recordCount(), 3);
    QStringList seen = walk(sample, QStringLiteral("编号"));
    seen.removeDuplicates();
    EXPECT_EQ(seen.size(), 3);
    EXPECT_FALSE(seen.contains(QStringLiteral("4")) || seen.contains(QStringLiteral("5")));
}

TEST_F(DatasetTest, WritesOfOneTransactionLandTogetherOrNotAtAll)
{
    // results and info share db, so one transaction on db covers the writes made through both
    // sets.
    Dataset results(db);
    ASSERT_TRUE(results.open(QStringLiteral("select * from ceshi")));
    Dataset info(db);
    {
        DbTransaction t(db);
        ASSERT_TRUE(t.active());
        results.append();
        results.setField(QStringLiteral("本节得分"), 70);
        results.post();
        ASSERT_TRUE(info.open(QStringLiteral("select * from selfinfo")));
        info.edit();
        info.setField(QStringLiteral("LastTestScore"), 70);
        info.post();
        // Not committed: rolled back when t goes.
    }
    // After the rollback, ceshi is empty again and LastTestScore reads 0 through a fresh
    // connection.
    EXPECT_EQ(onDisk("self.mat", QStringLiteral("select count(*) from ceshi")).toInt(), 0);
    EXPECT_EQ(onDisk("self.mat", QStringLiteral("select LastTestScore from selfinfo")).toInt(), 0);

    {
        DbTransaction t(db);
        ASSERT_TRUE(results.requery());
        results.append();
        results.setField(QStringLiteral("本节得分"), 90);
        results.post();
        ASSERT_TRUE(info.requery());
        info.edit();
        info.setField(QStringLiteral("LastTestScore"), 90);
        info.post();
        // Only after commit can other connections see both writes, as the checks below confirm.
        EXPECT_TRUE(t.commit());
    }
    EXPECT_EQ(onDisk("self.mat", QStringLiteral("select 本节得分 from ceshi")).toInt(), 90);
    EXPECT_EQ(onDisk("self.mat", QStringLiteral("select LastTestScore from selfinfo")).toInt(), 90);
}

}
