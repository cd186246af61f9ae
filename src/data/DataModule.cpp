#include "DataModule.h"

#include <QFileInfo>
#include <QList>

#include "AppPaths.h"
#include "EditionProfile.h"
#include "Messages.h"
#include "Schema.h"
#include "ScreenRegistry.h"
#include "Settings.h"

namespace {
QList<DataModule *> &living()
{
    static QList<DataModule *> list;
    return list;
}

int nextId()
{
    static int id = 0;
    return ++id;
}

QStringList knowledgeDbTables()
{
    return Schema::olympiadTables() + Schema::knowledgeTables();
}
}

DataModule::DataModule(Startup startup, QObject *parent)
    : QObject(parent)
    , m_id(nextId())
{
    setObjectName(QStringLiteral("DataModule"));
    living().append(this);
    // One named connection per link for the whole life of the module. Reopening closes and opens
    // the same connection, so copies of it held elsewhere keep working.
    for (Link link : {Link::Test, Link::Self, Link::Zstz, Link::Assx}) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName(link));
        // The engine waits up to 30 seconds for a lock before a statement fails.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
        database(link) = db;
        query(link).setDatabase(db);
    }
    if (startup == Startup::Open)
        openConnections();
}

DataModule::~DataModule()
{
    living().removeAll(this);
    for (Link link : {Link::Test, Link::Self, Link::Zstz, Link::Assx}) {
        query(link).setDatabase(QSqlDatabase());
        database(link).close();
        database(link) = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName(link));
    }
}

DataModule *DataModule::instance()
{
    if (!living().isEmpty())
        return living().last();
    return ScreenRegistry::instanceAs<DataModule>(QStringLiteral("DataModule"));
}

QString DataModule::failureTitle()
{
    return QStringLiteral("题库文件丢失或损坏");
}

QString DataModule::failureText()
{
    return QStringLiteral("没有找到对应的题库文件（或者是你的题库结构已经损坏）！\n\n可以尝试重新安装软件解决。");
}

QString DataModule::connectionName(Link link) const
{
    static const char *const names[] = {"bankDb", "pupilDb", "knowledgeDb", "olympiadDb"};
    return QStringLiteral("DataModule%1.%2").arg(m_id).arg(QString::fromLatin1(names[static_cast<int>(link)]));
}

QSqlDatabase &DataModule::database(Link link)
{
    switch (link) {
    case Link::Test: return bankDb;
    case Link::Self: return pupilDb;
    case Link::Zstz: return knowledgeDb;
    case Link::Assx: break;
    }
    return olympiadDb;
}

Dataset &DataModule::query(Link link)
{
    switch (link) {
    case Link::Test: return bankQuery;
    case Link::Self: return pupilQuery;
    case Link::Zstz: return knowledgeQuery;
    case Link::Assx: break;
    }
    return olympiadQuery;
}

void DataModule::closeLink(Link link)
{
    query(link).close();
    database(link).close();
}

bool DataModule::openLink(Link link, const QString &path, const QStringList &tables)
{
    closeLink(link);
    // SQLite would create a missing file; a missing file is a failure here.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QSqlDatabase &db = database(link);
    db.setDatabaseName(path);
    // SQLite opens lazily: the pragmas and the table check read the file, so a file of random
    // bytes fails here; an empty file or a database of other tables lacks the tables.
    if (!db.open() || !Schema::applyConnectionSettings(db) || !Schema::hasTables(db, tables)) {
        db.close();
        return false;
    }
    query(link).setDatabase(db);
    return true;
}

void DataModule::showFailure()
{
    Messages::error(nullptr, failureTitle(), failureText());
}

void DataModule::openConnections()
{
    if (openQuestionBank())
        openSelf();
}

bool DataModule::openQuestionBank()
{
    return reopenQuestionBank(SettingsStore::values()._tiku);
}

bool DataModule::reopenQuestionBank(const QString &tiku)
{
    closeLink(Link::Test);
    m_tiku.clear();
    // Only the editions' own bank files are opened: the code comes from the settings file.
    QString code;
    for (const EditionProfile &e : EditionProfile::all())
        if (e.tiku.compare(tiku, Qt::CaseInsensitive) == 0)
            code = e.tiku;
    const QString path = code.isEmpty() ? QString() : AppPaths::dataFile(code + QStringLiteral(".mth"));
    if (!openLink(Link::Test, path, Schema::questionBankTables())) {
        showFailure();
        return false;
    }
    // A bank of an older version gains its new columns in place, rows and favourites kept; a bank
    // that cannot be written (a read-only folder) is read as it is.
    if (Schema::version(bankDb) < Schema::questionBankVersion)
        Schema::upgradeQuestionBank(bankDb);
    m_tiku = code;
    return true;
}

bool DataModule::openSelf()
{
    const QString path = AppPaths::selfFile(QStringLiteral("默认用户.mat"));
    bool ok = openLink(Link::Self, path, Schema::selfTables());
    if (ok && Schema::version(pupilDb) < Schema::selfVersion) {
        // A pupil's database from an older build: bring it up to date, keeping its rows.
        ok = Schema::createOrUpgradeSelf(pupilDb);
        if (!ok)
            closeLink(Link::Self);
    }
    if (!ok)
        showFailure();
    return ok;
}

bool DataModule::openKnowledgeArticles()
{
    return openLink(Link::Zstz, AppPaths::dataFile(QStringLiteral("zstz.mth")), knowledgeDbTables());
}

bool DataModule::openOlympiad()
{
    return openLink(Link::Assx, AppPaths::dataFile(QStringLiteral("zstz.mth")), knowledgeDbTables());
}

bool DataModule::openKnowledge()
{
    const bool articles = openKnowledgeArticles();
    const bool olympiad = openOlympiad();
    return articles && olympiad;
}

bool DataModule::onEditionChanged(const QString &tiku)
{
    return reopenQuestionBank(tiku);
}
