/*
 * Builds the SQL and the row texts behind the favourites browser and its test. whereFavourite is
 * where the favourite filter is written, and both list and testableRowids use it, so the two
 * select the same rows apart from the class condition. test draws from the rowids that
 * testableRowids returns. The remaining helpers shape drop-down entries, titles and displayed
 * question text from plain values.
 */
#include "FavouriteQueries.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include "Dataset.h"
#include "GradeTerm.h"
#include "Random.h"

namespace FavouriteQueries {

namespace {
// " where 收藏=? [and 第几章=?] [and 第几节=?]" with its bindings.
QString whereFavourite(const Filter &filter, QVariantList &bindings)
{
    // Bindings are appended in the same order as the placeholders, all as strings. Example: unit
    // 3, section 0 gives " where 收藏=? and 第几章=?" with bindings ["1", "3"].
    QString where = QStringLiteral(" where 收藏=?");
    bindings.append(QStringLiteral("1"));
    if (filter.unit > 0) {
        where += QStringLiteral(" and 第几章=?");
        bindings.append(QString::number(filter.unit));
    }
    if (filter.section > 0) {
        where += QStringLiteral(" and 第几节=?");
        bindings.append(QString::number(filter.section));
    }
    return where;
}

// Reading stops at the first missing field, and the list is then padded with empty strings so it
// always has fields.size() entries. Example: if 题目A is missing, rowTexts returns four texts and
// five empty ones.
QStringList textsOf(const Dataset &record, const QStringList &fields)
{
    QStringList texts;
    for (const QString &field : fields) {
        if (!record.hasField(field))
            break;
        texts.append(record.text(field));
    }
    while (texts.size() < fields.size())
        texts.append(QString());
    return texts;
}
}

QStringList unitEntries(const QStringList &unitNames)
{
    return QStringList{allUnits} + unitNames;
}

QStringList sectionEntries(bool everyUnit, const QStringList &sectionNames)
{
    if (everyUnit)
        return {allSections};
    // A single-section unit shows only its one name with no "all" entry, so index 0 is that
    // section; sectionFilterOf maps index 0 to no filter.
    if (sectionNames.size() > 1)
        return QStringList{allSections} + sectionNames;
    return sectionNames;
}

int sectionFilterOf(int index)
{
    // Any index below 1, including -1 for no selection, also means no section filter.
    return index >= 1 ? index : 0;
}

QString favouritesTitle(const QString &volumeName, const QString &unitText)
{
    return QStringLiteral("《") + volumeName + QStringLiteral("___") + unitText + QStringLiteral("》收藏夹题目");
}

PaperQueries::Query list(const Filter &filter)
{
    // An invalid volume returns a default-constructed Query with no SQL.
    if (!GradeTerm::isValid(filter.volume))
        return {};
    PaperQueries::Query q;
    // Only the table name is concatenated into the SQL, and it comes from GradeTerm; the filter
    // values go through bindings.
    q.sql = QStringLiteral("select * from ") + GradeTerm::tableName(filter.volume) + whereFavourite(filter, q.bindings)
        + QStringLiteral(" order by 第几章, 编号");
    return q;
}

QList<qint64> testableRowids(const QSqlDatabase &db, const Filter &filter)
{
    QList<qint64> ids;
    if (!GradeTerm::isValid(filter.volume) || !db.isOpen())
        return ids;
    QVariantList bindings;
    // ifnull turns a NULL 归类 into '', so unclassed rows pass the <> '0' test. Rows are ordered by
    // rowid.
    const QString sql = QStringLiteral("select rowid from ") + GradeTerm::tableName(filter.volume)
        + whereFavourite(filter, bindings) + QStringLiteral(" and ifnull(归类, '')<>'0' order by rowid");
    QSqlQuery q(db);
    // A failed prepare or exec returns an empty list, which looks the same as having no testable
    // favourites.
    if (!q.prepare(sql))
        return ids;
    for (const QVariant &v : std::as_const(bindings))
        q.addBindValue(v);
    if (!q.exec())
        return ids;
    while (q.next())
        ids.append(q.value(0).toLongLong());
    return ids;
}

PaperQueries::Query test(const QSqlDatabase &db, const Filter &filter, Random &random)
{
    if (!GradeTerm::isValid(filter.volume))
        return {};
    QList<qint64> ids = testableRowids(db, filter);
    // drawSample is asked for as many rows as there are ids.
    const int n = int(ids.size());
    return PaperQueries::finalDraw(GradeTerm::tableName(filter.volume), PaperQueries::drawSample(std::move(ids), n, random));
}

QStringList rowTexts(const Dataset &record)
{
    static const QStringList fields = {
        QStringLiteral("第几章"), QStringLiteral("第几节"), QStringLiteral("题目"), QStringLiteral("解答"),
        QStringLiteral("题目A"), QStringLiteral("题目B"), QStringLiteral("题目C"), QStringLiteral("题目D"),
        QStringLiteral("题目类型")};
    return textsOf(record, fields);
}

QStringList searchRowTexts(const Dataset &record)
{
    static const QStringList fields = {
        QStringLiteral("题目"), QStringLiteral("解答"), QStringLiteral("题目A"), QStringLiteral("题目B"),
        QStringLiteral("题目C"), QStringLiteral("题目D"), QStringLiteral("题目类型")};
    return textsOf(record, fields);
}

QString questionText(const QString &text, const QStringList &options, const QString &type)
{
    QString shown = text;
    // Only a type of "1", after trimming, gets its options appended; every other type shows the
    // bare question.
    if (type.trimmed() != QLatin1String("1"))
        return shown;
    const QString a = options.value(0), b = options.value(1), c = options.value(2), d = options.value(3);
    shown += QLatin1Char('\n') + a + QLatin1Char('\n') + b;
    // D is checked only inside C's branch, so a short C also hides D.
    if (c.size() > 1) {
        shown += QLatin1Char('\n') + c;
        if (d.size() > 1)
            shown += QLatin1Char('\n') + d;
    }
    return shown;
}

int rowAfterRemoval(int removed, int remaining)
{
    // Example: with 3 rows left, removing index 3 selects 2, and removing index 1 selects 1.
    if (remaining <= 0)
        return -1;
    return qBound(0, removed, remaining - 1);
}

QString countText(int count)
{
    return QString::number(count) + QStringLiteral("道");
}

}
