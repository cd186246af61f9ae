#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include "Dataset.h"

// The data module: the connections to the three database files and the shared queries bound to
// them, held for the whole run.
//
//   bankDb / bankQuery   the question bank Data/<_tiku>.mth: every question screen
//   pupilDb / pupilQuery   the pupil's database 默认用户.mat: results, chart, selfinfo, schedule
//   knowledgeDb    / knowledgeQuery   the knowledge database Data/zstz.mth: knowledge browser
//   olympiadDb / olympiadQuery     the knowledge database Data/zstz.mth: olympiad training
//
// The program creates it once at start-up (after the settings are loaded): it opens the question
// bank and the pupil's database, each on its own. A file that is missing or damaged is reported
// once ("题库文件丢失或损坏", naming the files); a missing pupil's database is made anew, empty.
// The program goes on either way: a closed query opens nothing, and choosing an edition whose
// bank opens also reopens a pupil's database that failed.
//
// A test builds its own against a TempDataRoot:  DataModule dm;  (or DataModule dm(DataModule::Startup::Deferred);
// to open nothing yet). The newest living instance is instance().
class DataModule : public QObject
{
    Q_OBJECT
public:
    enum class Startup { Open, Deferred };

    explicit DataModule(Startup startup = Startup::Open, QObject *parent = nullptr);
    ~DataModule() override;

    // The data module of the run: the newest living instance, else the registered one.
    static DataModule *instance();

    static QString failureTitle();  // "题库文件丢失或损坏"
    // Its message, with line breaks, naming the files that failed.
    static QString failureText(const QStringList &files = {});
    // The note shown once when the pupil's database in Data/self is read-only and the pupil's
    // files are kept in the user's data folder instead.
    static QString relocatedTitle();
    static QString relocatedText(const QString &dir);

    // Start-up: the question bank of SettingsStore::values()._tiku and the pupil's database.
    // Shows the failure message once when either cannot be opened.
    void openConnections();

    // Opens (or reopens) the question bank Data/<tiku>.mth and binds bankQuery to it; bankQuery is
    // closed first. `tiku` must be one of the editions' bank codes ("PEPMath", "sj", "bsd", any
    // letter case); anything else counts as a missing file. Shows the failure message and returns
    // false when the file is missing, is not a database or lacks book1 .. book12.
    bool reopenQuestionBank(const QString &tiku);
    bool openQuestionBank();  // with SettingsStore::values()._tiku

    // Opens the pupil's database and binds pupilQuery; shows the failure message when it cannot.
    // A missing file is made anew with the empty tables.
    bool openSelf();

    // (Re)opens a knowledge connection on Data/zstz.mth and binds its query (closed first).
    // Failures are silent: the screens using them ignore them.
    bool openKnowledgeArticles();  // knowledgeDb / knowledgeQuery
    bool openOlympiad();           // olympiadDb / olympiadQuery
    bool openKnowledge();          // both

    bool questionBankOpen() const { return bankDb.isOpen(); }
    bool selfOpen() const { return pupilDb.isOpen(); }
    bool knowledgeOpen() const { return knowledgeDb.isOpen(); }
    bool olympiadOpen() const { return olympiadDb.isOpen(); }

    // The question-bank code currently open ("PEPMath"); empty when closed.
    QString openTiku() const { return m_tiku; }

    // The edition-changed listener: reopens the question bank, and the pupil's database when it
    // is closed; reports the outcome of the bank.
    bool onEditionChanged(const QString &tiku);

    QSqlDatabase bankDb;
    QSqlDatabase pupilDb;
    QSqlDatabase knowledgeDb;
    QSqlDatabase olympiadDb;

    Dataset bankQuery;
    Dataset pupilQuery;
    Dataset knowledgeQuery;
    Dataset olympiadQuery;

private:
    enum class Link { Test, Self, Zstz, Assx };
    QString connectionName(Link link) const;
    // Opens `path` on the connection of `link` and checks `tables`; closes it again on failure.
    bool openLink(Link link, const QString &path, const QStringList &tables);
    void closeLink(Link link);
    QSqlDatabase &database(Link link);
    Dataset &query(Link link);
    void showFailure(const QStringList &files);
    // The quiet halves: `failed` receives the path that could not be opened.
    bool openBank(const QString &tiku, QString *failed);
    bool openSelfFile(QString *failed);
    bool createSelf(const QString &path);
    void noteRelocation();

    int m_id = 0;
    QString m_tiku;
};
