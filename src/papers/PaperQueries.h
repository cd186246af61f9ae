#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

class QSqlDatabase;
class Random;

// The SELECTs of the synchronised tests. Values are bound parameters; a table name is used only
// when it is one of the twelve volume tables (or the two result tables), otherwise the query is
// empty and opening it fails.
namespace PaperQueries {

struct Query
{
    QString sql;
    QVariantList bindings;
    bool isValid() const { return !sql.isEmpty(); }
};

// True for "book1" .. "book12".
bool isVolumeTable(const QString &table);

// The questions of a section paper, easiest first: every row of the section (paper code "0") or
// the rows of fixed paper k; empty questions and rows classed "0" are left out.
Query sectionPaper(const QString &table, const QString &unit, const QString &section, const QString &paperCode);
// Every question of a section for printing, easiest first; the class does not filter here.
Query sectionPrint(const QString &table, const QString &unit, const QString &section);

// The eligible questions of a volume for a final test, hardest first.
Query finalEligible(const QString &table);
// The paper size for T eligible questions: T when T <= 1, 20 below 30, 30 below 50, else 50.
int finalPaperSize(int eligible);
// The rowids of the eligible questions (empty on a database error).
QList<qint64> eligibleRowids(const QSqlDatabase &db, const QString &table);
// Draws a uniformly random sample of min(n, rowids) rows in random order (a partial
// Fisher-Yates shuffle); the query returns exactly those rows in the drawn order.
QList<qint64> drawSample(QList<qint64> rowids, int n, Random &random);
Query finalDraw(const QString &table, const QList<qint64> &drawn);

// Result tables and the score chart.
enum class ChartMode { Section, Final };
// View 0: the ten latest results; 1: the ten latest below 60; k >= 2: the ten latest of
// volume k - 1 (section mode: 书籍 = "book<k-1>"; final mode: 书籍 contains the volume's short
// name). The rows come back oldest first.
Query chartView(ChartMode mode, int view);
QString chartHeading(int view);

// The stored row of one section paper (all four keys).
Query sectionResult(const QString &table, const QString &unit, const QString &section, const QString &paperCode);
// The final-test rows of a title handed in on `date` ("yyyy-MM-dd") with that clock text.
Query finalResult(const QString &title, const QString &date, const QString &elapsed);

}
