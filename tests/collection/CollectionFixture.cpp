/*
 * Gives each collection test a fresh temporary data root with a small catalogue, an empty question
 * bank and a pupil database, both built with Schema. A DataModule is opened on them. SetUp also
 * resets settings, parked shell state and the report preview, and TearDown undoes all of this in
 * reverse. The helpers write question rows straight into a volume's table through dm->bankDb and
 * read back its "收藏" column, so tests can set up and check favourites without any screen.
 */
#include "CollectionFixture.h"

#include <QSqlDatabase>
#include <QSqlError>

#include "GradeTerm.h"
#include "Schema.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "Shell.h"

namespace {
QByteArray catalogueText()
{
    // The header names the six tab-separated columns each line fills.
    QString text = QStringLiteral("# volume\tunit-no\tunit\tsection-no\tsection\tpapers\n");
    // Every section line gets 2 in the papers column.
    const auto line = [&](int volume, int unit, const QString &unitName, int section, const QString &name) {
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\t2\n").arg(volume).arg(unit).arg(unitName).arg(section).arg(name);
    };
    // Volume 1 gets three units with six sections in all; every later volume up to
    // GradeTerm::count gets one placeholder unit with one section.
    line(1, 1, QStringLiteral("数一数"), 1, QStringLiteral("数一数"));
    line(1, 1, QStringLiteral("数一数"), 2, QStringLiteral("比一比"));
    line(1, 1, QStringLiteral("数一数"), 3, QStringLiteral("分一分"));
    line(1, 2, QStringLiteral("位置"), 1, QStringLiteral("上下前后"));
    line(1, 3, QStringLiteral("认识图形"), 1, QStringLiteral("立体图形"));
    line(1, 3, QStringLiteral("认识图形"), 2, QStringLiteral("平面图形"));
    for (int v = 2; v <= GradeTerm::count; ++v)
        line(v, 1, QStringLiteral("第一单元"), 1, QStringLiteral("第一节"));
    return text.toUtf8();
}
}

void CollectionFixture::SetUp()
{
    root = std::make_unique<testsupport::TempDataRoot>();
    recorders = std::make_unique<testsupport::ScopedRecorders>();
    // install hands back the preview that was in place, kept so TearDown can restore it.
    previousReports = ReportPreview::install(&reports);
    // Settings are reset to defaults so values set by an earlier test do not carry over.
    SettingsStore::values() = Settings();
    Shell::resetParked();
    ASSERT_TRUE(root->writeFile(QStringLiteral("systxt/catalogue/rj.tsv"), catalogueText()));
    {
        // The database handle lives only inside the block, so it is gone before removeDatabase
        // runs on its connection name, as Qt requires.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("collection-fixture"));
        db.setDatabaseName(root->path(QStringLiteral("PEPMath.mth")));
        ASSERT_TRUE(db.open());
        QString error;
        ASSERT_TRUE(Schema::createQuestionBank(db, &error)) << error.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("collection-fixture"));
    {
        // The freed connection name is reused for the pupil's own database.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("collection-fixture"));
        db.setDatabaseName(root->path(QStringLiteral("self/默认用户.mat")));
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(Schema::createOrUpgradeSelf(db));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("collection-fixture"));
    // With deferred start-up nothing opens by itself; the bank and pupil databases are then opened
    // explicitly and must succeed.
    dm = std::make_unique<DataModule>(DataModule::Startup::Deferred);
    ASSERT_TRUE(dm->reopenQuestionBank(QStringLiteral("PEPMath")));
    ASSERT_TRUE(dm->openSelf());
}

void CollectionFixture::TearDown()
{
    // Screens go first, then the data module, then the earlier report preview is put back, and the
    // recorders and temporary root go last.
    ScreenRegistry::destroyAll();
    dm.reset();
    ReportPreview::install(previousReports);
    recorders.reset();
    root.reset();
    Shell::resetParked();
}

qint64 CollectionFixture::add(const Question &q)
{
    QSqlQuery insert(dm->bankDb);
    // The score is fixed at 5 and the paper range at '1'; the other thirteen columns take the
    // bound values in the order listed.
    insert.prepare(QStringLiteral("insert into ") + GradeTerm::tableName(q.volume)
                   + QStringLiteral(" (第几章, 第几节, 题目, 题目A, 题目B, 题目C, 题目D, 解答, 题目类型, 题目分数, 归类,"
                                    " 试卷范围, 难度, 收藏, 备注) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 5, ?, '1', ?, ?, ?)"));
    // QList::value gives an empty string for a missing option, so a question with fewer than four
    // options still binds all four.
    for (const QVariant &v : QVariantList{QString::number(q.unit), QString::number(q.section), q.text,
                                          q.options.value(0), q.options.value(1), q.options.value(2),
                                          q.options.value(3), q.answer, q.type, q.category, q.difficulty,
                                          q.favourite, q.note})
        insert.addBindValue(v);
    // A failed insert is recorded without ending the test, and the returned id is then not a real
    // row.
    EXPECT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    return insert.lastInsertId().toLongLong();
}

void CollectionFixture::addMany(int count, int section, const QString &category)
{
    // One transaction for all rows; questions are numbered from 1, so count 3 adds "题1" to "题3"
    // with answers "1" to "3".
    dm->bankDb.transaction();
    for (int i = 1; i <= count; ++i) {
        Question q;
        q.section = section;
        q.text = QStringLiteral("题") + QString::number(i);
        q.answer = QString::number(i);
        q.category = category;
        add(q);
    }
    dm->bankDb.commit();
}

QString CollectionFixture::favouriteOf(qint64 number, int volume)
{
    QSqlQuery q(dm->bankDb);
    q.prepare(QStringLiteral("select 收藏 from ") + GradeTerm::tableName(volume) + QStringLiteral(" where 编号=?"));
    q.addBindValue(number);
    if (!q.exec() || !q.next())
        return QStringLiteral("<missing>");
    return q.value(0).toString();
}

int CollectionFixture::favouriteCount(int volume)
{
    QSqlQuery q(dm->bankDb);
    q.exec(QStringLiteral("select count(*) from ") + GradeTerm::tableName(volume) + QStringLiteral(" where 收藏='1'"));
    // Gives -1 when the count query fails.
    return q.next() ? q.value(0).toInt() : -1;
}
