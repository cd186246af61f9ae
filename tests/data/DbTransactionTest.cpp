#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "DbTransaction.h"

namespace {

// Two connections to one database file, as two copies of the program would hold; neither waits
// for a lock, so a refusal shows at once.
class TwoWriters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("shared.db"));
        first = connect(0);
        second = connect(0);
        QSqlQuery q(first);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE results (score INTEGER)")));
    }
    void TearDown() override
    {
        first = second = QSqlDatabase();
        for (const QString &name : std::as_const(names)) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
    QSqlDatabase connect(int busyMs)
    {
        const QString name = QUuid::createUuid().toString();
        names << name;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        return db;
    }
    int count(QSqlDatabase db)
    {
        QSqlQuery q(db);
        return q.exec(QStringLiteral("SELECT count(*) FROM results")) && q.next() ? q.value(0).toInt() : -1;
    }

    QTemporaryDir dir;
    QString path;
    QStringList names;
    QSqlDatabase first, second;
};

TEST_F(TwoWriters, AWriteTransactionTakesTheWriteLockWhenItBegins)
{
    DbTransaction a(first);
    ASSERT_TRUE(a.active());
    // A deferred BEGIN would succeed here and fail later, at its first write after reading; the
    // immediate one finds the other writer at once.
    {
        DbTransaction b(second);
        EXPECT_FALSE(b.active());
        EXPECT_FALSE(b.commit());
    }
    QSqlQuery(first).exec(QStringLiteral("INSERT INTO results VALUES (90)"));
    ASSERT_TRUE(a.commit());

    DbTransaction b(second);
    ASSERT_TRUE(b.active());
    EXPECT_EQ(count(second), 1);
    ASSERT_TRUE(QSqlQuery(second).exec(QStringLiteral("INSERT INTO results VALUES (70)")));
    ASSERT_TRUE(b.commit());
    EXPECT_EQ(count(first), 2);
}

TEST_F(TwoWriters, AnUncommittedTransactionLeavesNothing)
{
    {
        DbTransaction t(first);
        ASSERT_TRUE(t.active());
        ASSERT_TRUE(QSqlQuery(first).exec(QStringLiteral("INSERT INTO results VALUES (1)")));
    }
    EXPECT_EQ(count(second), 0);
    // A closed database starts nothing.
    QSqlDatabase closed;
    DbTransaction none(closed);
    EXPECT_FALSE(none.active());
}

}
