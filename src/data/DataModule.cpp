#include "DataModule.h"

#include <QDir>
#include <QFile>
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

QString DataModule::failureText(const QStringList &files)
{
    QString text = QStringLiteral("没有找到对应的题库文件（或者是你的题库结构已经损坏）！\n\n");
    for (const QString &file : files)
        text += QStringLiteral("出错的文件：") + QDir::toNativeSeparators(file) + QStringLiteral("\n\n");
    return text + QStringLiteral("可以尝试重新安装软件解决。");
}

QString DataModule::relocatedTitle()
{
    return QStringLiteral("学习记录改存到新位置");
}

QString DataModule::relocatedText(const QString &dir)
{
    return QStringLiteral("软件目录中的学习记录文件“默认用户.mat”是只读的，不能保存你的成绩。\n\n"
                          "从现在起，你的成绩和设置保存在：\n")
        + QDir::toNativeSeparators(dir);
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

void DataModule::showFailure(const QStringList &files)
{
    Messages::error(nullptr, failureTitle(), failureText(files));
}

void DataModule::noteRelocation()
{
    if (AppPaths::selfRelocation() != AppPaths::Relocation::ReadOnlyDatabase)
        return;
    // Once for each program folder in a run.
    static QStringList told;
    const QString root = AppPaths::dataRoot();
    if (told.contains(root))
        return;
    told.append(root);
    Messages::information(nullptr, relocatedTitle(), relocatedText(AppPaths::selfDir()));
}

void DataModule::openConnections()
{
    noteRelocation();
    QStringList failed;
    QString path;
    if (!openBank(SettingsStore::values()._tiku, &path))
        failed << path;
    if (!openSelfFile(&path))
        failed << path;
    if (!failed.isEmpty())
        showFailure(failed);
}

bool DataModule::openQuestionBank()
{
    return reopenQuestionBank(SettingsStore::values()._tiku);
}

bool DataModule::reopenQuestionBank(const QString &tiku)
{
    QString failed;
    if (openBank(tiku, &failed))
        return true;
    showFailure({failed});
    return false;
}

bool DataModule::openBank(const QString &tiku, QString *failed)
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
        *failed = code.isEmpty() ? AppPaths::dataRoot() + QLatin1Char('/') + tiku + QStringLiteral(".mth") : path;
        return false;
    }
    m_tiku = code;
    return true;
}

bool DataModule::openSelf()
{
    QString failed;
    if (openSelfFile(&failed))
        return true;
    showFailure({failed});
    return false;
}

bool DataModule::createSelf(const QString &path)
{
    QSqlDatabase &db = database(Link::Self);
    db.setDatabaseName(path);
    const bool ok = db.open() && Schema::applyConnectionSettings(db) && Schema::createOrUpgradeSelf(db);
    db.close();
    if (!ok)
        QFile::remove(path);
    return ok;
}

bool DataModule::openSelfFile(QString *failed)
{
    closeLink(Link::Self);
    const QString path = AppPaths::selfFile(QStringLiteral("默认用户.mat"));
    // A pupil's database that is gone is made anew, empty; one that is there is never replaced.
    bool ok = QFileInfo::exists(path) || createSelf(path);
    ok = ok && openLink(Link::Self, path, Schema::selfTables());
    if (ok && Schema::version(pupilDb) < Schema::selfVersion) {
        // A pupil's database from an older build: bring it up to date, keeping its rows.
        ok = Schema::createOrUpgradeSelf(pupilDb);
        if (!ok)
            closeLink(Link::Self);
    }
    if (!ok)
        *failed = path;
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
    if (!reopenQuestionBank(tiku))
        return false;
    // The pupil's database that failed with the old bank gets another chance.
    if (!selfOpen())
        openSelf();
    return true;
}
