#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Question pictures drawn by code: white background, anti-aliased, at most 700 pixels wide, as
// PNG bytes for the 题目用图 field. Every drawing is a pure function of its arguments, so a build
// writes the same bytes each time.
namespace bank::picture {

// The things of counting pictures; thingName() gives their Chinese name and measure word.
enum class Thing { Apple, Star, Flower, Balloon, Fish, Pear };
constexpr int thingCount = 6;
QString thingName(Thing t);     // "苹果"
QString thingMeasure(Thing t);  // "个", "朵", "条"

// A clock face showing hour:minute (12-hour dial).
QByteArray clock(int hour, int minute);
// `count` things in rows of five (a gap after each five, a new row after each ten).
QByteArray counting(Thing thing, int count);
// Two labelled rows for "比多少": a things above, b things below, lined up one to one.
QByteArray twoRows(Thing a, int countA, Thing b, int countB);
// A row of different things from left to right (for "第几").
QByteArray row(const QList<Thing> &things);
// A number line from `from` to `to` with ticks every `step`; the ticks in `labelled` carry their
// number, and an arrow with "?" points at `ask` (no arrow when ask < from).
QByteArray numberLine(int from, int to, int step, const QList<int> &labelled, int ask);
// A plane shape by name: 三角形 正方形 长方形 圆 平行四边形 梯形 五边形 六边形.
QByteArray planeShape(const QString &name);
// A solid by name: 长方体 正方体 圆柱 球 圆锥.
QByteArray solid(const QString &name);
// A rectangle (a square when w == h) with its sides labelled "w unit" and "h unit".
QByteArray rectangle(const QString &width, const QString &height, bool square);
// A parallelogram, triangle or trapezoid with its base(s) and dashed height labelled.
QByteArray parallelogram(const QString &base, const QString &height);
QByteArray triangle(const QString &base, const QString &height);
QByteArray trapezoid(const QString &top, const QString &bottom, const QString &height);
// A circle with its radius (or diameter) drawn and labelled.
QByteArray circle(const QString &label, bool diameter);
// A cuboid with length, width and height labelled; a cylinder with radius and height.
QByteArray cuboid(const QString &length, const QString &width, const QString &height);
QByteArray cylinder(const QString &radius, const QString &height, bool cone);
// An angle of `degrees` (1..359) with its vertex and arc marked, unlabelled.
QByteArray angle(int degrees);
// `rays` (2..5) rays from one vertex, spread over less than a right angle's double: the angles
// to count between them.
QByteArray angleFan(int rays);
// Two angles side by side: a small one drawn with long sides on the left, a larger one with short
// sides on the right (`longLeft` false puts the long sides on the right), marked "角1" and "角2".
QByteArray twoAngles(int left, int right, bool longLeft);
// An everyday object drawn as its solid on a table, with an eye and an arrow showing where it is
// looked at from: `from` 0 the front, 1 above, 2 the side. `shape` is "box" (a cuboid of the given
// width, height and depth), "can" (a standing cylinder) or "ball"; `name` is written under it.
QByteArray lookAt(const QString &shape, double width, double height, double depth, int from, const QString &name);
// The net of a cube: four squares in a row, one above the row's square `topColumn` (0..3) and
// one below `bottomColumn`; labels in the order top, the row from left to right, bottom.
QByteArray cubeNet(int topColumn, int bottomColumn, const QStringList &labels);
// A triangle with the angles at its base labelled `a`° and `b`°, and "?" at the top.
QByteArray triangleAngles(int a, int b);
// A bar chart (vertical bars, values written on top) and a line chart.
QByteArray barChart(const QString &title, const QStringList &labels, const QList<int> &values,
                    const QString &unit);
QByteArray lineChart(const QString &title, const QStringList &labels, const QList<int> &values,
                     const QString &unit);
// A compound bar chart (two bars per label, a legend with the two series' names) and a compound
// line chart (two lines, a legend), for the 复式 statistics sections.
QByteArray doubleBarChart(const QString &title, const QStringList &labels, const QStringList &series,
                          const QList<int> &first, const QList<int> &second, const QString &unit);
QByteArray doubleLineChart(const QString &title, const QStringList &labels, const QStringList &series,
                           const QList<int> &first, const QList<int> &second, const QString &unit);
// A pie chart: one sector per label, sized by its percentage (they add up to 100), each labelled
// "name 25%" beside its sector.
QByteArray pieChart(const QString &title, const QStringList &labels, const QList<int> &percents);
// A stack of unit cubes seen at a slant: heights[row][col] cubes stand on each place of a small
// floor (row 0 at the back). Empty places have height 0.
QByteArray cubeStack(const QList<QList<int>> &heights);
// A table with a header row.
QByteArray table(const QStringList &header, const QList<QStringList> &rows);
// A grid of cols x rows cells; each item is drawn at its cell (col 1..cols from the left, row 1..rows
// from the bottom) as a coloured badge with its label. With axes the lines are numbered from 0 and
// items sit on crossings instead of in cells.
struct GridItem
{
    QString label;
    int col = 1;
    int row = 1;
};
QByteArray grid(int cols, int rows, const QList<GridItem> &items, bool axes);
// A place in the middle with others around it in the eight directions (0 north, clockwise).
struct CompassItem
{
    QString label;
    int direction = 0;
};
QByteArray compass(const QString &centre, const QList<CompassItem> &items);
// A circle (or a bar) cut into `parts` equal parts, `shaded` of them coloured.
QByteArray fractionShape(int parts, int shaded, bool round);
// Banknotes and coins: each entry a value text such as "5元", "1角", "5角".
QByteArray money(const QStringList &items);
// The value of one coin or note written "5元", "2角" or "1分", in fen (0 when unreadable).
int moneyInFen(const QString &item);
// A ruler from 0 to `length` cm with a pencil lying from `start` to `start + span`.
QByteArray ruler(int length, int start, int span);

}
