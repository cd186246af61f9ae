/*
 * Builds the parameterised SELECTs for section papers, final tests and the score chart. Each one
 * comes back as a Query holding the SQL text and its bindings in placeholder order. A table name
 * is joined into the text only after isVolumeTable accepts it; otherwise the empty Query comes
 * back, and every other value is bound. A final test takes three steps in order: eligibleRowids
 * reads the candidates, drawSample picks finalPaperSize of them, and finalDraw loads those rows in
 * the drawn order.
 */
#include "PaperQueries.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include "GradeTerm.h"
#include "Random.h"

namespace PaperQueries {

namespace {
// The final-test filter needs a non-empty 题目 and a 归类 other than '0'. A NULL 归类 becomes '' here,
// so it passes.
const QString kEligible = QStringLiteral(" where 题目<>'' and ifnull(归类, '')<>'0'");
}

bool isVolumeTable(const QString &table)
{
    // The name must map to a nonzero volume, and that volume's name must spell it back exactly, so
    // only a canonical spelling is ever joined into the SQL.
    return GradeTerm::fromTableName(table) != 0 && GradeTerm::tableName(GradeTerm::fromTableName(table)) == table;
}

Query sectionPaper(const QString &table, const QString &unit, const QString &section, const QString &paperCode)
{
    if (!isVolumeTable(table))
        return {};
    Query q;
    q.sql = QStringLiteral("select * from ") + table
        + QStringLiteral(" where 第几章=? and 第几节=? and 题目<>'' and ifnull(归类, '')<>'0'");
    q.bindings = {unit, section};
    // Paper code "0" asks for the whole section; any other code limits the rows to that fixed
    // paper through one more binding.
    if (paperCode != QLatin1String("0")) {
        q.sql += QStringLiteral(" and 试卷范围=?");
        q.bindings.append(paperCode);
    }
    q.sql += QStringLiteral(" order by 难度, 编号");
    return q;
}

Query sectionPrint(const QString &table, const QString &unit, const QString &section)
{
    if (!isVolumeTable(table))
        return {};
    return {QStringLiteral("select * from ") + table
                + QStringLiteral(" where 第几章=? and 第几节=? and 题目<>'' order by 难度, 编号"),
            {unit, section}};
}

Query finalEligible(const QString &table)
{
    if (!isVolumeTable(table))
        return {};
    return {QStringLiteral("select * from ") + table + kEligible + QStringLiteral(" order by 难度 DESC, 编号"), {}};
}

int finalPaperSize(int eligible)
{
    // Worked: -3 gives 0, 1 gives 1, 45 gives 30 and 80 gives 50. 12 gives 20, and drawSample then
    // takes only the 12 rows there are.
    if (eligible <= 1)
        return qMax(0, eligible);
    if (eligible < 30)
        return 20;
    if (eligible < 50)
        return 30;
    return 50;
}

QList<qint64> eligibleRowids(const QSqlDatabase &db, const QString &table)
{
    QList<qint64> ids;
    if (!isVolumeTable(table) || !db.isOpen())
        return ids;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select rowid from ") + table + kEligible))
        return ids;
    while (q.next())
        ids.append(q.value(0).toLongLong());
    return ids;
}

QList<qint64> drawSample(QList<qint64> rowids, int n, Random &random)
{
    // rowids is a by-value copy, so the caller's list is not changed. Each step swaps a row from
    // the undrawn tail, from i to the end, into slot i, and the first `take` slots form the
    // sample. A negative n gives an empty list.
    const int take = qBound(0, n, int(rowids.size()));
    for (int i = 0; i < take; ++i) {
        const int j = i + random.below(int(rowids.size()) - i);
        rowids.swapItemsAt(i, j);
    }
    rowids.resize(take);
    return rowids;
}

Query finalDraw(const QString &table, const QList<qint64> &drawn)
{
    if (!isVolumeTable(table))
        return {};
    // The drawn rowids as ",7,3,12," pick the rows and give their order.
    QString keys = QStringLiteral(",");
    for (qint64 id : drawn)
        keys += QString::number(id) + QLatin1Char(',');
    // instr gives the 1-based position of ",rowid," in the key string, or 0 when it is absent, so
    // one expression both filters and orders. For ",7,3,12," rowid 7 is at 1, 3 at 3 and 12 at 5.
    // The key string fills both placeholders, and an empty draw leaves "," with no matching rows.
    const QString position = QStringLiteral("instr(?, ',' || rowid || ',')");
    return {QStringLiteral("select * from ") + table + QStringLiteral(" where ") + position
                + QStringLiteral(" > 0 order by ") + position,
            {keys, keys}};
}

Query chartView(ChartMode mode, int view)
{
    const bool section = mode == ChartMode::Section;
    const QString table = section ? QStringLiteral("ceshi") : QStringLiteral("Unitceshi");
    QString where;
    QVariantList bindings;
    // View 0, and any view outside 1..count+1, adds no filter and lists the latest ten of all
    // rows.
    if (view == 1) {
        where = section ? QStringLiteral(" where 本节得分<60") : QStringLiteral(" where 本次成绩<60");
    } else if (view >= 2 && view <= GradeTerm::count + 1) {
        if (section) {
            where = QStringLiteral(" where 书籍=?");
            bindings.append(GradeTerm::tableName(view - 1));
        } else {
            where = QStringLiteral(" where 书籍 like ?");
            bindings.append(QLatin1Char('%') + GradeTerm::shortName(view - 1) + QLatin1Char('%'));
        }
    }
    // The ten with the highest 序号, listed oldest first.
    return {QStringLiteral("select * from ") + table + QStringLiteral(" where 序号 in (select 序号 from ") + table
                + where + QStringLiteral(" order by 序号 desc limit 10) order by 序号"),
            bindings};
}

QString chartHeading(int view)
{
    if (view == 0)
        return QStringLiteral("你最近10次的测试成绩");
    if (view == 1)
        return QStringLiteral("你最近10次不及格测试成绩");
    // View k names volume k - 1, so view 3 puts 2 in the heading.
    return QStringLiteral("你第") + QString::number(view - 1) + QStringLiteral("册最后10次的测试成绩");
}

Query sectionResult(const QString &table, const QString &unit, const QString &section, const QString &paperCode)
{
    // These two read only the fixed result tables, so no table check is needed, and every key is
    // bound.
    return {QStringLiteral("select * from ceshi where 书籍=? and 第几章=? and 第几节=? and 试卷范围=?"),
            {table, unit, section, paperCode}};
}

Query finalResult(const QString &title, const QString &date, const QString &elapsed)
{
    return {QStringLiteral("select * from Unitceshi where 书籍=? and 做题日期=? and 做题时间=?"), {title, date, elapsed}};
}

}
