/*
 * Starts the data module against a temporary Data folder holding copies of the built question
 * banks, the pupil's database and the knowledge database. It checks which connections open, what
 * error or information box is shown and what happens to the files. The fixture resets the settings
 * before and after each test, can replace a file with one of four kinds of damage, and compares an
 * error box with DataModule::failureText for the failing paths. Edition changes reach the module
 * through EditionChange's listener, which tests set and clear themselves. The last two tests give
 * the module a temporary user data folder to see where a read-only pupil's database goes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QUuid>

#include "AppPaths.h"
#include "EditionChange.h"
#include "Schema.h"
#include "Settings.h"
#include "DataModule.h"
#include "TestSupport.h"

using testsupport::ScopedRecorders;
using testsupport::TempDataRoot;

namespace {

// The pupil's database path relative to the Data folder, used both to copy it and to damage it.
const QString selfName = QStringLiteral("self/默认用户.mat");

// A Data folder with the three question banks, the pupil's database and the knowledge database
// of the build; the settings start at their defaults (question bank PEPMath).
class DataModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed copy is fatal in SetUp, and googletest then skips the test body.
        for (const QString &f : {QStringLiteral("PEPMath.mth"), QStringLiteral("sj.mth"), QStringLiteral("bsd.mth"),
                                 selfName, QStringLiteral("zstz.mth")})
            ASSERT_TRUE(root.copyFromBuilt(f)) << f.toStdString();
        // Default settings choose the PEPMath bank, which the start-up tests rely on.
        SettingsStore::values() = Settings();
    }

    void TearDown() override { SettingsStore::values() = Settings(); }

    // Rewrites a file of the Data folder as one kind of damage.
    enum class Damage { Missing, RandomBytes, Empty, OtherTables };
    void damage(const QString &relative, Damage kind)
    {
        // Every kind starts by removing the file. Missing is just that removal, and the others
        // write a fresh file in its place.
        QFile::remove(root.path(relative));
        switch (kind) {
        case Damage::Missing:
            break;
        case Damage::RandomBytes: {
            QByteArray noise(4096, '\0');
            // The fixed seed gives the same 4096 bytes on every run, so a failure repeats the same
            // way.
            QRandomGenerator gen(7);
            for (char &c : noise)
                c = static_cast<char>(gen.bounded(256));
            ASSERT_TRUE(root.writeFile(relative, noise));
            break;
        }
        case Damage::Empty:
            ASSERT_TRUE(root.writeFile(relative, {}));
            break;
        case Damage::OtherTables: {
            // A fresh connection name keeps this connection apart from the module's own. The inner
            // block drops the handle before removeDatabase, which Qt requires to remove a
            // connection cleanly.
            const QString name = QUuid::createUuid().toString();
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(root.path(relative));
                ASSERT_TRUE(db.open());
                // The result is a valid SQLite file that simply lacks the tables the module
                // expects.
                QSqlQuery(db).exec(QStringLiteral("CREATE TABLE something (a TEXT)"));
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
            break;
        }
        }
    }

    // One error box with the fixed title whose text names exactly the `files` that failed (paths
    // under the Data folder); with no files given, only the title and the fixed text are checked.
    void expectOneFailureMessage(const QStringList &files = {})
    {
        // Exactly one box, so several failing files must share one message rather than one box
        // each.
        ASSERT_EQ(rec.messages.count(), 1);
        EXPECT_EQ(rec.messages.shown.first().icon, Messages::Icon::Error);
        EXPECT_EQ(rec.messages.lastTitle(), QStringLiteral("题库文件丢失或损坏"));
        const QString text = rec.messages.lastText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("没有找到对应的题库文件（或者是你的题库结构已经损坏）！\n\n")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("可以尝试重新安装软件解决。")));
        // With no files given, only the title and the fixed start and end are checked. This is
        // used where a bad code names no file at all.
        if (files.isEmpty())
            return;
        QStringList paths;
        for (const QString &f : files)
            paths << root.path(f);
        // The whole text must equal failureText for the full paths, and each path must also follow
        // the file label.
        EXPECT_EQ(text, DataModule::failureText(paths));
        for (const QString &p : std::as_const(paths))
            EXPECT_TRUE(text.contains(QStringLiteral("出错的文件：") + p)) << text.toStdString();
    }

    TempDataRoot root;
    ScopedRecorders rec;
};

// Each kind value follows the order of Damage, so static_cast turns it back into the enum.
const struct
{
    const char *name;
    int kind;
} damages[] = {{"missing", 0}, {"random bytes", 1}, {"empty file", 2}, {"database without the tables", 3}};

TEST_F(DataModuleTest, OpensTheBankAndThePupilsDatabaseAtStart)
{
    DataModule dm;
    EXPECT_EQ(rec.messages.count(), 0);
    EXPECT_TRUE(dm.questionBankOpen());
    EXPECT_TRUE(dm.selfOpen());
    EXPECT_FALSE(dm.knowledgeOpen());
    EXPECT_EQ(dm.openTiku(), QStringLiteral("PEPMath"));
    EXPECT_EQ(DataModule::instance(), &dm);
    // Another copy's write lock is waited for, not failed at once.
    for (const QSqlDatabase &db : {dm.bankDb, dm.pupilDb, dm.knowledgeDb, dm.olympiadDb})
        EXPECT_TRUE(db.connectOptions().contains(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000")));

    // The chapter value is bound as a parameter. Rows with an empty question are left out.
    ASSERT_TRUE(dm.bankQuery.open(QStringLiteral("select * from book1 where 第几章=? and 题目<>''"), {QStringLiteral("1")}));
    EXPECT_GT(dm.bankQuery.recordCount(), 0);
    ASSERT_TRUE(dm.pupilQuery.open(QStringLiteral("select * from selfinfo")));
    EXPECT_EQ(dm.pupilQuery.recordCount(), 1);
    ASSERT_TRUE(dm.pupilQuery.open(QStringLiteral("select * from Mylesson")));
    EXPECT_EQ(dm.pupilQuery.recordCount(), 1);
    // Mylesson has 64 columns, the count the upgrade test below also relies on through txt64.
    EXPECT_EQ(dm.pupilQuery.fieldNames().size(), 64);

    // The knowledge database opens only when asked. Opening it also opens the olympiad connection.
    EXPECT_TRUE(dm.openKnowledge());
    EXPECT_TRUE(dm.knowledgeOpen());
    EXPECT_TRUE(dm.olympiadOpen());
    EXPECT_TRUE(dm.olympiadQuery.open(QStringLiteral("select * from aoshu3")));
    EXPECT_EQ(rec.messages.count(), 0);
}

TEST_F(DataModuleTest, ABankThatCannotBeOpenedIsReportedOnceAndThePupilsDatabaseStillOpens)
{
    for (const auto &d : damages) {
        SCOPED_TRACE(d.name);
        rec.messages.clear();
        // Both files are copied again on each pass because the previous pass damaged the bank and
        // added a row.
        ASSERT_TRUE(root.copyFromBuilt(QStringLiteral("PEPMath.mth")));
        ASSERT_TRUE(root.copyFromBuilt(selfName));
        damage(QStringLiteral("PEPMath.mth"), static_cast<Damage>(d.kind));
        DataModule dm;
        expectOneFailureMessage({QStringLiteral("PEPMath.mth")});
        EXPECT_FALSE(dm.questionBankOpen());
        // Screens that touch the closed bank get a failed open, not a crash.
        EXPECT_FALSE(dm.bankQuery.open(QStringLiteral("select * from book1")));
        // The pupil's results are kept all the same.
        ASSERT_TRUE(dm.selfOpen());
        // A key of -1 gives an empty result, ready for append to add one row.
        ASSERT_TRUE(dm.pupilQuery.open(QStringLiteral("select * from ceshi where 序号=-1")));
        dm.pupilQuery.append();
        dm.pupilQuery.setField(QStringLiteral("本节得分"), 90);
        dm.pupilQuery.post();
        ASSERT_TRUE(dm.pupilQuery.open(QStringLiteral("select * from ceshi")));
        EXPECT_EQ(dm.pupilQuery.recordCount(), 1);
    }
    // SQLite would have created the missing file; the data module must not.
    damage(QStringLiteral("PEPMath.mth"), Damage::Missing);
    DataModule again;
    EXPECT_FALSE(QFile::exists(root.path(QStringLiteral("PEPMath.mth"))));
}

TEST_F(DataModuleTest, BothFilesFailingAreNamedInOneMessageAndAWorkingEditionReopensThem)
{
    damage(QStringLiteral("PEPMath.mth"), Damage::Missing);
    damage(selfName, Damage::RandomBytes);
    DataModule dm;
    // The listener hands each notified code to the module's onEditionChanged.
    EditionChange::setListener([&dm](const QString &tiku) { return dm.onEditionChanged(tiku); });
    expectOneFailureMessage({QStringLiteral("PEPMath.mth"), selfName});
    EXPECT_FALSE(dm.questionBankOpen());
    EXPECT_FALSE(dm.selfOpen());

    // The pupil puts a good file back and chooses an edition that is there: both open.
    ASSERT_TRUE(root.copyFromBuilt(selfName));
    rec.messages.clear();
    EXPECT_TRUE(EditionChange::notify(QStringLiteral("sj")));
    EXPECT_EQ(rec.messages.count(), 0);
    EXPECT_TRUE(dm.questionBankOpen());
    EXPECT_TRUE(dm.selfOpen());
    EXPECT_TRUE(dm.pupilQuery.open(QStringLiteral("select * from selfinfo")));
    EditionChange::setListener({});
}

TEST_F(DataModuleTest, AMissingPupilsDatabaseIsMadeAnewEmpty)
{
    // A missing pupil's database is not an error: no box is shown and a file with the current
    // schema is created.
    damage(selfName, Damage::Missing);
    DataModule dm;
    EXPECT_EQ(rec.messages.count(), 0);
    ASSERT_TRUE(dm.selfOpen());
    EXPECT_TRUE(QFileInfo(root.path(selfName)).isFile());
    EXPECT_EQ(Schema::version(dm.pupilDb), Schema::selfVersion);
    EXPECT_TRUE(Schema::hasTables(dm.pupilDb, Schema::selfTables()));
    // The result tables start empty, while selfinfo and Mylesson each get the one row the screens
    // update.
    for (const char *table : {"ceshi", "Unitceshi"}) {
        ASSERT_TRUE(dm.pupilQuery.open(QStringLiteral("select * from ") + QString::fromLatin1(table)));
        EXPECT_EQ(dm.pupilQuery.recordCount(), 0) << table;
    }
    // The single rows the screens update are there.
    for (const char *table : {"selfinfo", "Mylesson"}) {
        ASSERT_TRUE(dm.pupilQuery.open(QStringLiteral("select * from ") + QString::fromLatin1(table)));
        EXPECT_EQ(dm.pupilQuery.recordCount(), 1) << table;
    }
}

TEST_F(DataModuleTest, ADamagedPupilsDatabaseIsReportedWithTheSameMessageNamingIt)
{
    for (const auto &d : damages) {
        if (static_cast<Damage>(d.kind) == Damage::Missing)
            continue;  // made anew, see below
        SCOPED_TRACE(d.name);
        rec.messages.clear();
        ASSERT_TRUE(root.copyFromBuilt(selfName));
        damage(selfName, static_cast<Damage>(d.kind));
        DataModule dm;
        expectOneFailureMessage({selfName});
        // A damaged pupil's file does not stop the bank from opening.
        EXPECT_TRUE(dm.questionBankOpen());
        EXPECT_FALSE(dm.selfOpen());
    }
}

TEST_F(DataModuleTest, TheBankOfTheSettingsIsOpenedAndAMissingOneReported)
{
    SettingsStore::values()._tiku = QStringLiteral("sj");
    {
        DataModule dm;
        EXPECT_EQ(rec.messages.count(), 0);
        EXPECT_EQ(dm.openTiku(), QStringLiteral("sj"));
        EXPECT_EQ(QFileInfo(dm.bankDb.databaseName()).fileName(), QStringLiteral("sj.mth"));
    }
    damage(QStringLiteral("sj.mth"), Damage::Missing);
    DataModule dm;
    expectOneFailureMessage({QStringLiteral("sj.mth")});
    EXPECT_TRUE(dm.selfOpen());
}

TEST_F(DataModuleTest, AnEditionChangeReopensTheBankAndReportsTheOutcome)
{
    DataModule dm;
    EditionChange::setListener([&dm](const QString &tiku) { return dm.onEditionChanged(tiku); });
    // A query bound to the connection before the change keeps working after it.
    Dataset elsewhere(dm.bankDb);
    ASSERT_TRUE(dm.bankQuery.open(QStringLiteral("select * from book1")));

    EXPECT_TRUE(EditionChange::notify(QStringLiteral("bsd")));
    EXPECT_EQ(rec.messages.count(), 0);
    EXPECT_EQ(dm.openTiku(), QStringLiteral("bsd"));
    EXPECT_FALSE(dm.bankQuery.isOpen());  // the shared query was closed with the old bank
    EXPECT_TRUE(elsewhere.open(QStringLiteral("select * from book2")));
    EXPECT_TRUE(dm.selfOpen());

    // Codes are matched without regard to letter case; anything else is no bank at all.
    EXPECT_TRUE(EditionChange::notify(QStringLiteral("pepmath")));
    EXPECT_EQ(dm.openTiku(), QStringLiteral("PEPMath"));
    // A path-like code and the empty string are refused. Each gives one box with the fixed frame
    // only, and the bank stays closed.
    for (const QString &bad : {QStringLiteral("self/默认用户"), QStringLiteral("../PEPMath"), QString()}) {
        rec.messages.clear();
        EXPECT_FALSE(EditionChange::notify(bad));
        expectOneFailureMessage();
        EXPECT_FALSE(dm.questionBankOpen());
    }

    // A damaged sj bank fails the change and is named in the box, while the pupil's connection
    // remains open.
    damage(QStringLiteral("sj.mth"), Damage::RandomBytes);
    rec.messages.clear();
    EXPECT_FALSE(EditionChange::notify(QStringLiteral("sj")));
    expectOneFailureMessage({QStringLiteral("sj.mth")});
    EXPECT_TRUE(dm.selfOpen());  // the pupil's database is untouched by a bank change
    EditionChange::setListener({});
}

TEST_F(DataModuleTest, AnOlderPupilsDatabaseIsUpgradedKeepingItsRows)
{
    // A file from a build before the schema was versioned: fewer columns, no single rows.
    QFile::remove(root.path(selfName));
    // A separate connection name, and the block around it, keep this hand-made file apart from the
    // module's connections.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(root.path(selfName));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char *sql :
             {"CREATE TABLE ceshi (序号 INTEGER PRIMARY KEY AUTOINCREMENT, 书籍 TEXT, 第几章 TEXT, 第几节 TEXT, "
              "试卷范围 TEXT, 做题日期 TEXT, 做题时间 TEXT, 本节得分 INTEGER)",
              "CREATE TABLE Unitceshi (序号 INTEGER PRIMARY KEY AUTOINCREMENT, 书籍 TEXT, 做题日期 TEXT, 做题时间 TEXT, "
              "做错题目数 INTEGER, 本次成绩 INTEGER)",
              "CREATE TABLE selfinfo (LastTestSection TEXT, LastTestDate TEXT, LastTestScore INTEGER)",
              "CREATE TABLE Mylesson (txt1 TEXT, txt2 TEXT)",
              "INSERT INTO ceshi (书籍, 第几章, 第几节, 试卷范围, 本节得分) VALUES ('book2', '1', '2', '1', 85)",
              "INSERT INTO ceshi (书籍, 第几章, 第几节, 试卷范围, 本节得分) VALUES ('book2', '1', '3', '2', 60)",
              "INSERT INTO Mylesson (txt1, txt2) VALUES ('8:00', '语文')"})
            ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
        db.close();
    }
    QSqlDatabase::removeDatabase(name);

    DataModule dm;
    EXPECT_EQ(rec.messages.count(), 0);
    ASSERT_TRUE(dm.selfOpen());
    EXPECT_EQ(Schema::version(dm.pupilDb), Schema::selfVersion);
    ASSERT_TRUE(dm.pupilQuery.open(QStringLiteral("select * from ceshi order by 序号")));
    ASSERT_EQ(dm.pupilQuery.recordCount(), 2);
    // The first row, ordered by key, keeps its score of 85 after the upgrade adds columns such as
    // 错题.
    EXPECT_EQ(dm.pupilQuery.integer(QStringLiteral("本节得分")), 85);
    EXPECT_TRUE(dm.pupilQuery.hasField(QStringLiteral("错题")));
    dm.pupilQuery.append();
    dm.pupilQuery.setField(QStringLiteral("错题"), QStringLiteral("3"));
    dm.pupilQuery.post();
    // The next key after the two old rows is 3, so the autoincrement counter survives the upgrade.
    EXPECT_EQ(dm.pupilQuery.integer(QStringLiteral("序号")), 3);

    ASSERT_TRUE(dm.pupilQuery.open(QStringLiteral("select * from Mylesson")));
    ASSERT_EQ(dm.pupilQuery.recordCount(), 1);
    EXPECT_EQ(dm.pupilQuery.text(QStringLiteral("txt2")), QStringLiteral("语文"));
    // txt64 is present but empty, showing the missing Mylesson columns were added while the old
    // row was kept.
    EXPECT_EQ(dm.pupilQuery.text(QStringLiteral("txt64")), QString());
    EXPECT_TRUE(dm.pupilQuery.hasField(QStringLiteral("txt64")));
    ASSERT_TRUE(dm.pupilQuery.open(QStringLiteral("select * from selfinfo")));
    EXPECT_EQ(dm.pupilQuery.recordCount(), 1);
}

TEST_F(DataModuleTest, AMissingKnowledgeDatabaseFailsSilently)
{
    // Without the knowledge file the open simply fails. There is no box, and the bank is
    // unaffected.
    damage(QStringLiteral("zstz.mth"), Damage::Missing);
    DataModule dm;
    EXPECT_FALSE(dm.openKnowledge());
    EXPECT_FALSE(dm.knowledgeOpen());
    EXPECT_FALSE(dm.olympiadOpen());
    EXPECT_EQ(rec.messages.count(), 0);
    EXPECT_TRUE(dm.questionBankOpen());
}

TEST_F(DataModuleTest, AReadOnlyPupilsDatabaseMovesToTheUsersFolderAndSaysSoOnce)
{
    testsupport::ScopedUserData userData;
    // A row the pupil stored before the file was made read-only comes along.
    {
        // This module stores a row of 77 and is destroyed before the file is made read-only.
        DataModule before;
        ASSERT_TRUE(before.pupilQuery.open(QStringLiteral("select * from ceshi where 序号=-1")));
        before.pupilQuery.append();
        before.pupilQuery.setField(QStringLiteral("本节得分"), 77);
        before.pupilQuery.post();
    }
    const QString shipped = root.path(selfName);
    ASSERT_TRUE(QFile::setPermissions(shipped, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The read-only file's bytes are kept so the test can later prove that nothing was written to
    // it.
    const QByteArray untouched = [&] {
        QFile f(shipped);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    // The folder choice is made once per program folder: the new Data root decides afresh.
    TempDataRoot copy;
    for (const QString &f : {QStringLiteral("PEPMath.mth"), QStringLiteral("zstz.mth")})
        ASSERT_TRUE(copy.copyFromBuilt(f));
    // The read-only copy brings along the row of 77 stored earlier.
    ASSERT_TRUE(QFile::copy(shipped, copy.path(selfName)));
    ASSERT_TRUE(QFile::setPermissions(copy.path(selfName), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    DataModule dm;
    // The module reports that it relocated the pupil's database because the file was read-only,
    // and selfDir now points to the self folder under the user data folder.
    EXPECT_EQ(AppPaths::selfRelocation(), AppPaths::Relocation::ReadOnlyDatabase);
    const QString moved = userData.path() + QStringLiteral("/Qorivo/self");
    EXPECT_EQ(AppPaths::selfDir(), moved);
    ASSERT_EQ(rec.messages.count(), 1);
    // The move is reported with an information box, not an error, and the box names the new
    // folder.
    EXPECT_EQ(rec.messages.shown.first().icon, Messages::Icon::Information);
    EXPECT_EQ(rec.messages.lastTitle(), DataModule::relocatedTitle());
    EXPECT_TRUE(rec.messages.lastText().contains(moved));

    // Hand-ins are stored in the user's copy, which kept the earlier row.
    ASSERT_TRUE(dm.selfOpen());
    EXPECT_EQ(QFileInfo(dm.pupilDb.databaseName()).absolutePath(), moved);
    ASSERT_TRUE(dm.pupilQuery.open(QStringLiteral("select * from ceshi")));
    ASSERT_EQ(dm.pupilQuery.recordCount(), 1);
    EXPECT_EQ(dm.pupilQuery.integer(QStringLiteral("本节得分")), 77);
    dm.pupilQuery.append();
    dm.pupilQuery.setField(QStringLiteral("本节得分"), 88);
    dm.pupilQuery.post();
    {
        QFile f(copy.path(selfName));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // After a row of 88 is stored, the shipped read-only file is byte for byte unchanged.
        EXPECT_EQ(f.readAll(), untouched);
    }

    // Said once: a second start of the data module in the same run stays quiet.
    DataModule again;
    EXPECT_EQ(rec.messages.count(), 1);
    EXPECT_TRUE(again.selfOpen());
}

TEST_F(DataModuleTest, AWritablePupilsDatabaseStaysInTheProgramFolder)
{
    testsupport::ScopedUserData userData;
    DataModule dm;
    // With a writable file there is no relocation, the database stays at its program folder path
    // and no box is shown.
    EXPECT_EQ(AppPaths::selfRelocation(), AppPaths::Relocation::None);
    EXPECT_EQ(QFileInfo(dm.pupilDb.databaseName()).absoluteFilePath(), QFileInfo(root.path(selfName)).absoluteFilePath());
    EXPECT_EQ(rec.messages.count(), 0);
}

}
