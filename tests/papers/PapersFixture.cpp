/*
 * Builds a fresh data root for each papers test. It resets shared state, writes a twelve-volume
 * catalogue, optionally copies built screen files, and creates the bank and pupil SQLite files
 * through Schema on connections named per fixture. Tests add rows with addQuestion before
 * openDataModule creates the DataModule, then read both databases back through small query
 * helpers. The destructor destroys screens and the data module before closing and removing the
 * connections, then puts the report preview and date hooks back.
 */
#include "PapersFixture.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>

#include "PapersRegistry.h"
#include "ResultStore.h"
#include "Schema.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "Shell.h"
#include "DataModule.h"
#include "TestState.h"

namespace {
// Gives each fixture unique connection names, since QSqlDatabase connections are shared across the
// process by name.
int g_fixtureId = 0;

// Volume 1 has two units; every other volume one unit of one section, as the catalogue needs twelve.
QByteArray catalogueText()
{
    QByteArray text = "# fixture catalogue\n";
    text += "一年级上\t1\t数一数\t1\t数一数\t3\n";
    text += "一年级上\t1\t数一数\t2\t比多少\t2\n";
    text += "一年级上\t2\t认识图形\t1\t认识图形\t2\n";
    // Volumes 2..12 are named by their number only.
    for (int v = 2; v <= 12; ++v)
        text += QByteArray::number(v) + "\t1\t第一单元\t1\t第一节\t2\n";
    return text;
}
}

void resetPaperState(const QString &settingsFile, const QDate &today)
{
    // Puts every global the screens read back to a known start: settings from the given file, no
    // parked shell, print and chart flags off, an empty TestState and review list, a fixed today,
    // and the papers screen types registered again.
    SettingsStore::loadFrom(settingsFile);
    Shell::resetParked();
    Shell::chartFromReview = false;
    Shell::sectionChooserPrintMode = false;
    TestState::shared() = TestState{};
    HandIn::review().clear();
    ResultStore::setToday(today);
    for (const ScreenType &t : papersScreenTypes())
        ScreenRegistry::add(t);
}

PapersFixture::PapersFixture(bool withMovies)
{
    const int id = ++g_fixtureId;
    resetPaperState(root.path(QStringLiteral("self/Set.ini")), QDate(2024, 5, 20));
    // Routes shown reports into the fixture's reports list and keeps the previous handler for the
    // destructor.
    m_previousReports = ReportPreview::install(&reports);

    root.writeFile(QStringLiteral("systxt/catalogue/rj.tsv"), catalogueText());
    if (withMovies) {
        const QString built = testsupport::builtDataRoot() + QStringLiteral("/systxt");
        QDirIterator it(built, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = QDir(testsupport::builtDataRoot()).relativeFilePath(file);
            // Catalogue files are skipped so the built catalogue cannot replace the fixture one
            // written above.
            if (!relative.startsWith(QStringLiteral("systxt/catalogue")))
                root.copyFromBuilt(relative);
        }
    }

    m_bank = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture-bank-%1").arg(id));
    // A test can delete or overwrite these files before openDataModule to simulate a lost or
    // damaged database.
    m_bank.setDatabaseName(root.path(QStringLiteral("PEPMath.mth")));
    m_bank.open();
    Schema::createQuestionBank(m_bank);
    m_self = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture-self-%1").arg(id));
    m_self.setDatabaseName(root.path(QStringLiteral("self/默认用户.mat")));
    m_self.open();
    Schema::createOrUpgradeSelf(m_self);
}

PapersFixture::~PapersFixture()
{
    // Screens and the data module go first since they may hold queries on these connections;
    // removeDatabase needs every QSqlDatabase copy released, hence the reassignments.
    ScreenRegistry::destroyAll();
    dm.reset();
    const QString bankName = m_bank.connectionName(), selfName = m_self.connectionName();
    m_bank.close();
    m_self.close();
    m_bank = QSqlDatabase();
    m_self = QSqlDatabase();
    QSqlDatabase::removeDatabase(bankName);
    QSqlDatabase::removeDatabase(selfName);
    ReportPreview::install(m_previousReports);
    ResultStore::setToday(QDate());
    Shell::resetParked();
    Shell::hideBackdrop();
}

QImage PapersFixture::picture(int width, int height)
{
    // Three filled circles on a plain ground; width sets both their spacing and radius.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0xff, 0xf4, 0xc2));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x3d, 0x9b, 0xff), 4));
    p.setBrush(QColor(0xff, 0x7a, 0x6b));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(width * (i + 1) / 4.0, height / 2.0), width / 10.0, width / 10.0);
    return image;
}

int PapersFixture::addQuestion(const BankRow &row)
{
    QByteArray pictureBytes = row.rawPicture;
    // rawPicture wins when set, so tests can store bytes that are no image; otherwise a non-null
    // picture is encoded as PNG.
    if (pictureBytes.isEmpty() && !row.picture.isNull()) {
        QBuffer buffer(&pictureBytes);
        buffer.open(QIODevice::WriteOnly);
        row.picture.save(&buffer, "PNG");
    }
    // 编号 keeps counting across volumes within one fixture.
    const int number = m_nextNumber++;
    QSqlQuery q(m_bank);
    q.prepare(QStringLiteral("insert into book%1 (编号, 第几章, 第几节, 题目, 题目A, 题目B, 题目C, 题目D, 解答, 题目类型, "
                             "题目分数, 题目用图, 归类, 试卷范围, 难度, 收藏, 备注) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                  .arg(row.volume));
    // A null QByteArray variant stores SQL NULL in 题目用图 when there is no picture, and 收藏 is always
    // empty text.
    const QVariantList values = {number, row.unit, row.section, row.text, row.options.value(0), row.options.value(1),
                                 row.options.value(2), row.options.value(3), row.answer, row.type, row.points,
                                 pictureBytes.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(pictureBytes),
                                 row.category, row.paper, row.difficulty, QString(), row.note};
    for (const QVariant &v : values)
        q.addBindValue(v);
    // A failed insert only warns, so a test sees it as a missing row rather than an abort.
    if (!q.exec())
        qWarning("fixture row not stored: %s", qPrintable(q.lastError().text()));
    return number;
}

DataModule *PapersFixture::openDataModule()
{
    // Replaces any earlier module, destroying it.
    dm = std::make_unique<DataModule>();
    return dm.get();
}

namespace {
QVariant firstValue(QSqlDatabase &db, const QString &sql, const QVariantList &bindings)
{
    // Returns the first column of the first row, or an invalid QVariant when the query fails or
    // finds no rows.
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : bindings)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return {};
    return q.value(0);
}
}

QVariant PapersFixture::selfValue(const QString &sql, const QVariantList &bindings)
{
    return firstValue(m_self, sql, bindings);
}

int PapersFixture::selfCount(const QString &table)
{
    // The table name is joined into the SQL text, because table names cannot be bound.
    return selfValue(QStringLiteral("select count(*) from ") + table).toInt();
}

bool PapersFixture::selfExec(const QString &sql, const QVariantList &bindings)
{
    QSqlQuery q(m_self);
    q.prepare(sql);
    for (const QVariant &v : bindings)
        q.addBindValue(v);
    return q.exec();
}

QVariant PapersFixture::bankValue(const QString &sql, const QVariantList &bindings)
{
    return firstValue(m_bank, sql, bindings);
}

bool PapersFixture::bankExec(const QString &sql)
{
    // Runs plain SQL with no bindings, such as the drop of book1 in the bad-input test.
    QSqlQuery q(m_bank);
    return q.exec(sql);
}
