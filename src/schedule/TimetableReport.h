#pragma once

#include <QString>
#include <QStringList>

#include "Report.h"

// The weekly timetable: eight periods by eight columns (the lesson time, then 星期一 .. 星期日),
// cell (period r, column c) stored in field txt<8(r - 1) + c> of the one Mylesson row.
namespace Timetable {

constexpr int kPeriods = 8;
constexpr int kColumns = 8;
constexpr int kCells = kPeriods * kColumns;
constexpr int kCellLength = 12;  // characters a cell holds

// "txt1" .. "txt64"; period and column from 1.
QString fieldName(int period, int column);
QString fieldName(int cell);  // cell 1..64
QStringList columnHeadings();  // "上课时间", "星期一" .. "星期日"

// The printed timetable of `cells` (64 texts in field order): A4 landscape, title "课 程 表",
// periods 1..8 down the left with 上午 beside 1..4 and 下午 beside 5..8, a rule between the halves.
BandedReport report(const QStringList &cells);

}
