#pragma once

#include <QDate>

#include <QImage>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>

#include "Report.h"
#include "TestSupport.h"

class DataModule;

// One question row of a fixture bank.
struct BankRow
{
    int volume = 1;
    QString unit = QStringLiteral("1");
    QString section = QStringLiteral("1");
    QString text;
    QStringList options;  // up to four
    QString answer;
    int type = 0;
    int points = 10;
    QString category = QStringLiteral("1");
    QString paper = QStringLiteral("1");
    int difficulty = 1;
    QString note;
    QImage picture;
    QByteArray rawPicture;  // stored as is (an unreadable picture)
};

// A temporary Data folder with a small catalogue, a question bank and a pupil's database, the
// recorders, the papers screens registered and a data module opened on them.
// Puts the process-wide test state back to a fresh run: settings from `settingsFile`, the main
// window in view, empty test and hand-in stores, `today` as the date results are stored with,
// and the papers screens registered.
void resetPaperState(const QString &settingsFile, const QDate &today);

class PapersFixture
{
public:
    explicit PapersFixture(bool withMovies = false);
    ~PapersFixture();

    // Adds a row (before or after the data module is opened); returns its 编号.
    int addQuestion(const BankRow &row);
    // Opens the data module over the files as they stand.
    DataModule *openDataModule();

    // Reads the pupil's database or the bank directly.
    QVariant selfValue(const QString &sql, const QVariantList &bindings = {});
    int selfCount(const QString &table);
    bool selfExec(const QString &sql, const QVariantList &bindings = {});
    QVariant bankValue(const QString &sql, const QVariantList &bindings = {});
    bool bankExec(const QString &sql);

    // A picture drawn for the fixture.
    static QImage picture(int width, int height);

    testsupport::TempDataRoot root;
    testsupport::ScopedRecorders recorders;
    RecordingReports reports;
    std::unique_ptr<DataModule> dm;

private:
    QSqlDatabase m_bank;
    QSqlDatabase m_self;
    ReportPreview::Backend *m_previousReports = nullptr;
    int m_nextNumber = 1;
};
