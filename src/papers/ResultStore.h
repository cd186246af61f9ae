#pragma once

#include <QDate>
#include <QString>

class Dataset;

// The pupil's results: the first result of each section paper in `ceshi`, every final test in
// `Unitceshi`, and the last section test in `selfinfo`. Written through the shared user query.
namespace ResultStore {

struct SectionPaperResult
{
    QString table;        // "book1" .. "book12"
    QString unit;
    QString section;
    QString paperCode;    // "0" .. "3"
    QString elapsed;      // the movie's clock text
    QString wrongNumbers;
    QString lastSection;  // selfinfo.LastTestSection
    int score = 0;
};

// Appends the paper's row when it has none yet (an existing row stays until it is cleared) and
// updates selfinfo, both in one transaction. False when the result could not be stored: then
// nothing of it was written. A missing selfinfo row does not stop the result.
bool storeSectionPaper(Dataset &user, const SectionPaperResult &result, const QDate &today, bool *appended = nullptr);
// Appends a Unitceshi row for every hand-in. False when it could not be stored.
bool storeFinalTest(Dataset &user, const QString &title, const QString &elapsed, int wrong, int score,
                    const QDate &today);

// Deletes the stored row of the paper; false on an error or when there is none.
bool clearSectionPaper(Dataset &user, const QString &table, const QString &unit, const QString &section,
                       const QString &paperCode);
bool clearFinalTest(Dataset &user, const QString &title, const QDate &date, const QString &elapsed);

// "yyyy-MM-dd", as 做题日期 holds it.
QString dateText(const QDate &date);

// Today's date; tests set a fixed one (an invalid date restores the clock).
QDate today();
void setToday(const QDate &date);

}
