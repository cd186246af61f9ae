/*
 * Writes and deletes a pupil's results through the shared user Dataset. storeSectionPaper and
 * storeFinalTest hold their writes in a DbTransaction and report success only when its commit
 * succeeds. Both clear functions go through deleteFirst, which removes the first row a
 * PaperQueries query finds. today() returns the date set by setToday while it is valid, otherwise
 * the clock's date, and dateText gives the form in which dates are stored.
 */
#include "ResultStore.h"

#include <QLocale>

#include "Dataset.h"
#include "DbTransaction.h"
#include "PaperQueries.h"

namespace ResultStore {

namespace {
// A function-local static: it starts invalid, so today() follows the clock until setToday gives it
// a valid date.
QDate &fixedToday()
{
    static QDate date;
    return date;
}

bool open(Dataset &user, const PaperQueries::Query &q)
{
    return user.open(q.sql, q.bindings);
}
}

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QDate today()
{
    return fixedToday().isValid() ? fixedToday() : QDate::currentDate();
}

void setToday(const QDate &date)
{
    fixedToday() = date;
}

bool storeSectionPaper(Dataset &user, const SectionPaperResult &r, const QDate &day, bool *appended)
{
    if (appended)
        *appended = false;
    if (!user.database().isOpen())
        return false;
    // Nothing is written unless the transaction started: no half-stored result.
    DbTransaction transaction(user.database());
    if (!transaction.active())
        return false;
    bool added = false;
    try {
        if (!open(user, PaperQueries::sectionResult(r.table, r.unit, r.section, r.paperCode)))
            return false;
        // A row is appended only when the paper has none, so the first stored result is kept. A
        // later attempt still updates selfinfo, but appended stays false.
        if (user.recordCount() == 0) {
            user.append();
            user.setField(QStringLiteral("书籍"), r.table);
            user.setField(QStringLiteral("第几章"), r.unit);
            user.setField(QStringLiteral("第几节"), r.section);
            user.setField(QStringLiteral("做题日期"), dateText(day));
            user.setField(QStringLiteral("本节得分"), r.score);
            user.setField(QStringLiteral("做题时间"), r.elapsed);
            user.setField(QStringLiteral("错题"), r.wrongNumbers);
            user.setField(QStringLiteral("试卷范围"), r.paperCode);
            user.post();
            added = true;
        }
    } catch (const DatasetError &) {
        // The pending edit is cancelled and false is returned before any commit.
        user.cancel();
        return false;
    }
    try {
        // The last section test; a pupil's database without its selfinfo row keeps the result.
        if (user.open(QStringLiteral("select * from selfinfo ")) && user.recordCount() > 0) {
            user.first();
            user.edit();
            user.setField(QStringLiteral("LastTestSection"), r.lastSection);
            // LastTestDate is written in the system locale's short format, unlike 做题日期, which uses
            // dateText.
            user.setField(QStringLiteral("LastTestDate"), QLocale::system().toString(day, QLocale::ShortFormat));
            user.setField(QStringLiteral("LastTestScore"), r.score);
            user.post();
        }
    } catch (const DatasetError &) {
        // A selfinfo failure is dropped here, so the section row is still committed.
        user.cancel();
    }
    if (!transaction.commit())
        return false;
    // appended is only reported after a successful commit; on every failure path it stays false.
    if (appended)
        *appended = added;
    return true;
}

bool storeFinalTest(Dataset &user, const QString &title, const QString &elapsed, int wrong, int score, const QDate &day)
{
    if (!user.database().isOpen())
        return false;
    DbTransaction transaction(user.database());
    if (!transaction.active())
        return false;
    try {
        // The dataset is opened with a filter on 序号=-1, and the new row is appended whatever that
        // returns.
        if (!user.open(QStringLiteral("select * from Unitceshi where 序号=-1")))
            return false;
        user.append();
        user.setField(QStringLiteral("书籍"), title);
        user.setField(QStringLiteral("做题日期"), dateText(day));
        user.setField(QStringLiteral("做错题目数"), wrong);
        user.setField(QStringLiteral("本次成绩"), score);
        user.setField(QStringLiteral("做题时间"), elapsed);
        user.post();
    } catch (const DatasetError &) {
        user.cancel();
        return false;
    }
    return transaction.commit();
}

namespace {
bool deleteFirst(Dataset &user, const PaperQueries::Query &q)
{
    try {
        // Returns false when the open fails or nothing matches. Only the first matching row is
        // deleted, and no transaction is used.
        if (!open(user, q) || user.recordCount() == 0)
            return false;
        user.first();
        user.deleteCurrent();
        return true;
    } catch (const DatasetError &) {
        return false;
    }
}
}

bool clearSectionPaper(Dataset &user, const QString &table, const QString &unit, const QString &section,
                       const QString &paperCode)
{
    return deleteFirst(user, PaperQueries::sectionResult(table, unit, section, paperCode));
}

bool clearFinalTest(Dataset &user, const QString &title, const QDate &date, const QString &elapsed)
{
    // The date goes through dateText, so it is compared in the same form in which 做题日期 was
    // written.
    return deleteFirst(user, PaperQueries::finalResult(title, dateText(date), elapsed));
}

}
