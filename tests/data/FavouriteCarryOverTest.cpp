/*
 * Tests FavouriteCarryOver, which copies the 收藏 favourite marks from an old question bank into a
 * newly built one whose rows may have other numbers and another order. BankFile gives each test a
 * bank file on its own uniquely named connection, with helpers to add rows and read back
 * favourites. question(i) makes numbered questions whose text differs for each i. The tests fill
 * both banks, run carry on two connections or carryFiles on two paths, then check the Outcome
 * counts and the marks left in the new bank. They also cover a missing old file and the upgrade of
 * a version 1 bank.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "FavouriteCarryOver.h"
#include "Schema.h"

namespace {

// The content a test varies per row; add fixes every other column of the row.
struct Question
{
    QString text;
    QString answer;
    QByteArray picture;
};

// A connection to a fresh question bank file, closed and removed with the object.
class BankFile
{
public:
    // The full current schema is always created first. A different version is then only written
    // into user_version, so the file merely claims to be older.
    BankFile(const QString &path, int version = Schema::questionBankVersion)
        : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        EXPECT_TRUE(Schema::createQuestionBank(db));
        if (version != Schema::questionBankVersion)
            QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
    }
    // Locals holding db() must be declared after the BankFile, so they are gone before this closes
    // and removes the connection; the tests below keep that order.
    ~BankFile()
    {
        db().close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name); }

    // Only the table name is spliced into the statement; the row's content is bound. Chapter,
    // section, type, category and difficulty are fixed, and a favourite gets the text '1' while
    // any other row gets an empty QString.
    void add(const QString &table, int number, const Question &q, bool favourite = false)
    {
        QSqlQuery insert(db());
        insert.prepare(QStringLiteral("INSERT INTO %1 (编号, 第几章, 第几节, 题目, 题目A, 题目B, 题目C, 题目D, 解答, 题目类型, "
                                      "题目用图, 归类, 试卷范围, 难度, 收藏) VALUES (?, '1', '1', ?, '', '', '', '', ?, 0, ?, '1', '1', 1, ?)")
                           .arg(table));
        insert.addBindValue(number);
        insert.addBindValue(q.text);
        insert.addBindValue(q.answer);
        insert.addBindValue(q.picture);
        insert.addBindValue(favourite ? QStringLiteral("1") : QString());
        EXPECT_TRUE(insert.exec());
    }

    // The texts of the favourites of a table, in row order.
    QStringList favourites(const QString &table) const
    {
        QStringList texts;
        QSqlQuery q(db());
        q.exec(QStringLiteral("SELECT 题目 FROM %1 WHERE 收藏 = '1' ORDER BY rowid").arg(table));
        while (q.next())
            texts << q.value(0).toString();
        return texts;
    }

    // Gives the 编号 of the first row with exactly this text, or -1 when none matches or the query
    // fails.
    int numberOf(const QString &table, const QString &text) const
    {
        QSqlQuery q(db());
        q.prepare(QStringLiteral("SELECT 编号 FROM %1 WHERE 题目 = ?").arg(table));
        q.addBindValue(text);
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    }

private:
    QString m_name;
};

// The number i appears in the text, so each i gives a distinct question. The answer is 2i:
// question(3) answers "6".
Question question(int i)
{
    return {QStringLiteral("第%1题：%1＋%1＝（　　）").arg(i), QString::number(2 * i), {}};
}

}

// Five favourites before a rebuild, five after: found by the question, not by the row number.
TEST(FavouriteCarryOver, FiveFavouritesSurviveARebuildThatMovesEveryRow)
{
    QTemporaryDir dir;
    BankFile oldBank(dir.filePath(QStringLiteral("old.mth")));
    BankFile newBank(dir.filePath(QStringLiteral("new.mth")));
    const QByteArray clockA("clock at 3"), clockB("clock at 9");
    // Old bank: twelve questions of book3, five of them favourites (one of two rows that differ
    // only in their picture), and one favourite in book7.
    for (int i = 1; i <= 10; ++i)
        oldBank.add(QStringLiteral("book3"), i, question(i), i == 2 || i == 5 || i == 9);
    // The two clock questions share their text and differ only in answer and picture, so the text
    // alone cannot tell which one was the favourite.
    oldBank.add(QStringLiteral("book3"), 11, {QStringLiteral("钟面上是几时？（　　）"), QStringLiteral("3"), clockA});
    oldBank.add(QStringLiteral("book3"), 12, {QStringLiteral("钟面上是几时？（　　）"), QStringLiteral("9"), clockB}, true);
    oldBank.add(QStringLiteral("book7"), 1, {QStringLiteral("0.5＋0.25＝（　　）"), QStringLiteral("0.75"), {}}, true);
    ASSERT_EQ(oldBank.favourites(QStringLiteral("book3")).size() + oldBank.favourites(QStringLiteral("book7")).size(), 5);

    // New bank: the same questions in another order under other numbers, a new one first.
    newBank.add(QStringLiteral("book3"), 1, {QStringLiteral("新题：6＋6＝（　　）"), QStringLiteral("12"), {}});
    newBank.add(QStringLiteral("book3"), 2, {QStringLiteral("钟面上是几时？（　　）"), QStringLiteral("9"), clockB});
    newBank.add(QStringLiteral("book3"), 3, {QStringLiteral("钟面上是几时？（　　）"), QStringLiteral("3"), clockA});
    // i runs from 10 down to 1 at 编号 14 − i, so question 10 lands at 4 and question 1 at 13. Every
    // old row number now holds a different question.
    for (int i = 10; i >= 1; --i)
        newBank.add(QStringLiteral("book3"), 14 - i, question(i));
    newBank.add(QStringLiteral("book7"), 40, {QStringLiteral("0.5＋0.25＝（　　）"), QStringLiteral("0.75"), {}});

    QSqlDatabase from = oldBank.db(), to = newBank.db();
    const FavouriteCarryOver::Outcome out = FavouriteCarryOver::carry(from, to);
    ASSERT_TRUE(out.ok) << out.error.toStdString();
    // All five old favourites have a match in the new bank, so none is appended.
    EXPECT_EQ(out.found, 5);
    EXPECT_EQ(out.appended, 0);
    // Four of the five land in book3: questions 2, 5 and 9, and the clock answering 9. The fifth
    // is in book7.
    const QStringList book3 = newBank.favourites(QStringLiteral("book3"));
    EXPECT_EQ(book3.size(), 4);
    EXPECT_TRUE(book3.contains(question(2).text) && book3.contains(question(5).text) && book3.contains(question(9).text));
    // The clock at 9 is the favourite, not its twin at 3 that took its old row number.
    QSqlQuery clock(to);
    clock.exec(QStringLiteral("SELECT 解答 FROM book3 WHERE 收藏 = '1' AND 题目 LIKE '钟面%'"));
    ASSERT_TRUE(clock.next());
    EXPECT_EQ(clock.value(0).toString(), QStringLiteral("9"));
    EXPECT_FALSE(clock.next());
    EXPECT_EQ(newBank.favourites(QStringLiteral("book7")), QStringList{QStringLiteral("0.5＋0.25＝（　　）")});
    // Carrying twice changes nothing and clears nothing.
    const FavouriteCarryOver::Outcome again = FavouriteCarryOver::carry(from, to);
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(newBank.favourites(QStringLiteral("book3")).size(), 4);
}

TEST(FavouriteCarryOver, AFavouriteWhoseQuestionIsGoneIsKeptAsARowOfItsOwn)
{
    QTemporaryDir dir;
    // The old bank claims version 1, though its columns are current.
    BankFile oldBank(dir.filePath(QStringLiteral("old.mth")), 1);
    BankFile newBank(dir.filePath(QStringLiteral("new.mth")));
    oldBank.add(QStringLiteral("book1"), 1, question(1), true);
    oldBank.add(QStringLiteral("book1"), 2, {QStringLiteral("旧题：每箱牛奶739元"), QStringLiteral("739"), {}}, true);
    // Its answer was mended: the same text still finds it.
    oldBank.add(QStringLiteral("book1"), 3, {QStringLiteral("8－5＝（　　）"), QStringLiteral("2"), {}}, true);
    newBank.add(QStringLiteral("book1"), 1, question(1));
    newBank.add(QStringLiteral("book1"), 7, {QStringLiteral("8－5＝（　　）"), QStringLiteral("3"), {}});
    // This mark exists only in the new bank and must survive the carry.
    newBank.add(QStringLiteral("book1"), 9, question(4), true);  // already a favourite in the new copy

    QSqlDatabase from = oldBank.db(), to = newBank.db();
    const FavouriteCarryOver::Outcome out = FavouriteCarryOver::carry(from, to);
    ASSERT_TRUE(out.ok) << out.error.toStdString();
    // Question 1 and 8－5 are found by their text. The milk question has no counterpart, so it is
    // appended.
    EXPECT_EQ(out.found, 2);
    EXPECT_EQ(out.appended, 1);
    const QStringList favourites = newBank.favourites(QStringLiteral("book1"));
    // The four favourites are question 1, 8－5, question 4 kept from the new bank, and the appended
    // milk question.
    EXPECT_EQ(favourites.size(), 4);
    EXPECT_TRUE(favourites.contains(QStringLiteral("旧题：每箱牛奶739元")));
    EXPECT_TRUE(favourites.contains(question(4).text));
    // The appended row is expected at 编号 10, one past the highest number, 9, already in the new
    // book1.
    EXPECT_EQ(newBank.numberOf(QStringLiteral("book1"), QStringLiteral("旧题：每箱牛奶739元")), 10);
}

TEST(FavouriteCarryOver, FilesAndUpgradesKeepTheMarks)
{
    QTemporaryDir dir;
    const QString oldPath = dir.filePath(QStringLiteral("old.mth")), newPath = dir.filePath(QStringLiteral("new.mth"));
    {
        BankFile oldBank(oldPath);
        BankFile newBank(newPath);
        for (int i = 1; i <= 5; ++i) {
            oldBank.add(QStringLiteral("book2"), i, question(i), true);
            // New numbers run from 5 down to 1 (6 − i), so every question changes its number.
            newBank.add(QStringLiteral("book2"), 6 - i, question(i));
        }
    }
    // No old file: nothing to carry, nothing fails.
    EXPECT_TRUE(FavouriteCarryOver::carryFiles(dir.filePath(QStringLiteral("none.mth")), newPath).ok);
    const FavouriteCarryOver::Outcome out = FavouriteCarryOver::carryFiles(oldPath, newPath);
    ASSERT_TRUE(out.ok) << out.error.toStdString();
    // carried() is expected to count all five book2 favourites.
    EXPECT_EQ(out.carried(), 5);

    // A bank of version 1 (no 其他解答) is upgraded in place with its favourites.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dir.filePath(QStringLiteral("v1.mth")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Every bank table is created with only four columns and no 其他解答.
        for (const QString &t : Schema::questionBankTables())
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE %1 (编号 INTEGER PRIMARY KEY, 题目 TEXT, 解答 TEXT, 收藏 TEXT)").arg(t)));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO book4 VALUES (1, 'a', '1', '1')")));
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version = 1")));
        QString error;
        ASSERT_TRUE(Schema::upgradeQuestionBank(db, &error)) << error.toStdString();
        EXPECT_EQ(Schema::version(db), Schema::questionBankVersion);
        // The mark survives the upgrade, and the added 其他解答 column is NULL on the existing row.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT 收藏, 其他解答 FROM book4")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("1"));
        EXPECT_TRUE(q.value(1).isNull());
        db.close();
    }
    // Removed only after the block, once the local db handle and its query are gone.
    QSqlDatabase::removeDatabase(name);
}
