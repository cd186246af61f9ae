#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "PaperQueries.h"

class Dataset;
class QSqlDatabase;
class Random;

// The rules of the favourites browser that need no widget: which rows are listed, the filter lists,
// the texts a row shows, and the favourites test's draw. A question is a favourite when its bank row
// has 收藏 = "1"; the favourites of a volume are the rows of its table so marked.
namespace FavouriteQueries {

inline const QString allUnits = QStringLiteral("全部单元");
inline const QString allSections = QStringLiteral("全部小节");
inline const QString emptyText = QStringLiteral("\n\n当前选择的内容中，没有收藏相应的题目噢！");
// More than this many listed questions cannot be tested at once.
constexpr int testLimit = 100;

// What the three drop-down lists chose: volume 1..12; unit 0 for every unit; section 0 for no
// section filter (every section, or the only section of a single-section unit).
struct Filter
{
    int volume = 1;
    int unit = 0;
    int section = 0;
};

// The unit list: "全部单元" then the unit names.
QStringList unitEntries(const QStringList &unitNames);
// The section list: with every unit chosen only "全部小节"; for one unit "全部小节" first
// when it has more than one section, then its section names.
QStringList sectionEntries(bool everyUnit, const QStringList &sectionNames);
// The section filter number of the entry at `index` of the section list: index 0 is no filter
// (the "all" entry, or the only section of a single-section unit), j >= 1 is section j.
int sectionFilterOf(int index);

// "《" + volume + "___" + unit list text + "》收藏夹题目"
QString favouritesTitle(const QString &volumeName, const QString &unitText);

// The listed favourites, ordered by unit. Invalid (empty) for a volume outside 1..12.
PaperQueries::Query list(const Filter &filter);
// The rowids of the favourites a test may hold: the listed ones without those classed "0" (a row
// without any class is not classed "0" and may be tested).
QList<qint64> testableRowids(const QSqlDatabase &db, const Filter &filter);
// The favourites test: the testable rows in a random order drawn from `random`.
PaperQueries::Query test(const QSqlDatabase &db, const Filter &filter, Random &random);

// The texts one list row keeps, read from the current record: the visible 第几章, 第几节, 题目 and
// the hidden 解答, 题目A .. 题目D, 题目类型. A missing column ends the row there (the rest stay empty).
QStringList rowTexts(const Dataset &record);
// The same for the search results: 题目, 解答, 题目A .. 题目D, 题目类型.
QStringList searchRowTexts(const Dataset &record);

// What the question area shows for a row: the question, and for a choice question (type "1") its
// options on their own lines: A and B always, C when it is longer than one character, and D only
// after C and when it is longer than one character too.
QString questionText(const QString &text, const QStringList &options, const QString &type);

// The row to select after the row at `removed` left a list that now has `remaining` rows: the
// same index, or the new last row when the last was removed; -1 for an empty list.
int rowAfterRemoval(int removed, int remaining);

// "12道"
QString countText(int count);

}
