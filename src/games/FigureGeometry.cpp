/*
 * Counts the marked points, segments, triangles, quadrilaterals and angles in a line drawing,
 * totals a cube stack, and paints both into images. Counting first merges the drawn segments of
 * each line into maximal stretches. It then takes as marked points every segment end and every
 * crossing of two stretches. countFigures builds a table naming the stretch through each pair of
 * marked points and reads every count from it. paintLineFigure derives the marked points the same
 * way, so the dots a pupil sees are exactly the points that are counted.
 */
#include "FigureGeometry.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

// Tolerance for treating a direction's x component as zero in unitDirection.
constexpr double kEps = 1e-7;

double cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }
double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
double length(QPointF a) { return std::sqrt(dot(a, a)); }

// A maximal drawn stretch of one line: origin + t·direction for t in [t0, t1].
struct Stretch
{
    QPointF origin;
    QPointF direction;   // unit
    double t0 = 0, t1 = 0;

    // at gives the parameter t of p's projection onto the line; contains accepts points within
    // 1e-6 of the line and of either end, so a stretch's own ends lie on it.
    double at(QPointF p) const { return dot(p - origin, direction); }
    bool contains(QPointF p) const
    {
        return std::abs(cross(direction, p - origin)) < 1e-6 && at(p) > t0 - 1e-6 && at(p) < t1 + 1e-6;
    }
};

// Flips the direction so x is positive, or y is positive for a vertical segment, so segments of
// one line share an orientation whatever order their ends come in.
QPointF unitDirection(QPointF a, QPointF b)
{
    QPointF d = b - a;
    d /= length(d);
    if (d.x() < -kEps || (std::abs(d.x()) <= kEps && d.y() < 0))
        d = -d;
    return d;
}

QList<Stretch> drawnStretches(const LineFigure &f)
{
    struct Line { QPointF origin, direction; QList<QPair<double, double>> spans; };
    QList<Line> lines;
    for (const auto &s : f.segments) {
        const QPointF a = f.points.at(s.first), b = f.points.at(s.second);
        // Zero-length segments are skipped, since normalising them would divide by zero.
        if (length(b - a) < 1e-9)
            continue;
        const QPointF d = unitDirection(a, b);
        Line *line = nullptr;
        // A segment joins an existing line when it is parallel to it and its start lies on it,
        // both tested by cross products near zero.
        for (Line &l : lines)
            if (std::abs(cross(l.direction, d)) < 1e-9 && std::abs(cross(l.direction, a - l.origin)) < 1e-6)
                line = &l;
        if (!line) {
            lines.append({a, d, {}});
            line = &lines.last();
        }
        // Both ends are projected onto the line's own origin and direction, so all spans of one
        // line use the same t scale.
        double ta = dot(a - line->origin, line->direction), tb = dot(b - line->origin, line->direction);
        line->spans.append({std::min(ta, tb), std::max(ta, tb)});
    }
    QList<Stretch> out;
    for (Line &l : lines) {
        std::sort(l.spans.begin(), l.spans.end());
        Stretch cur{l.origin, l.direction, l.spans.first().first, l.spans.first().second};
        for (int i = 1; i < l.spans.size(); ++i) {
            // Spans that overlap or touch merge: [0,1], [1,2] and [3,4] give the stretches [0,2]
            // and [3,4].
            if (l.spans.at(i).first <= cur.t1 + 1e-6) {
                cur.t1 = std::max(cur.t1, l.spans.at(i).second);
            } else {
                out.append(cur);
                cur.t0 = l.spans.at(i).first;
                cur.t1 = l.spans.at(i).second;
            }
        }
        out.append(cur);
    }
    return out;
}

// Adds p unless a point within 1e-6 is already there, so shared ends and crossings at an end
// appear once.
void addPoint(QList<QPointF> &points, QPointF p)
{
    for (const QPointF &q : points)
        if (length(p - q) < 1e-6)
            return;
    points.append(p);
}

QList<QPointF> markedPointsOf(const LineFigure &f, const QList<Stretch> &stretches)
{
    QList<QPointF> points;
    for (const auto &s : f.segments) {
        addPoint(points, f.points.at(s.first));
        addPoint(points, f.points.at(s.second));
    }
    for (int i = 0; i < stretches.size(); ++i) {
        for (int j = i + 1; j < stretches.size(); ++j) {
            const Stretch &a = stretches.at(i), &b = stretches.at(j);
            // Parallel stretches are skipped; collinear ones were already merged or are disjoint.
            const double den = cross(a.direction, b.direction);
            if (std::abs(den) < 1e-9)
                continue;
            // Solves for the point of a's line that lies on b's line; it counts only if it lies
            // inside both stretches, not merely on their extensions.
            const double t = cross(b.origin - a.origin, b.direction) / den;
            const QPointF p = a.origin + t * a.direction;
            if (a.contains(p) && b.contains(p))
                addPoint(points, p);
        }
    }
    return points;
}

}

void LineFigure::addSegment(QPointF a, QPointF b)
{
    // Reuses a point within 1e-9, so segments meeting there share its index.
    auto indexOf = [this](QPointF p) {
        for (int i = 0; i < points.size(); ++i)
            if (length(points.at(i) - p) < 1e-9)
                return i;
        points.append(p);
        return int(points.size()) - 1;
    };
    const int i = indexOf(a), j = indexOf(b);
    segments.append({i, j});
}

void LineFigure::append(const LineFigure &other, QPointF offset)
{
    for (const auto &s : other.segments)
        addSegment(other.points.at(s.first) + offset, other.points.at(s.second) + offset);
}

QRectF LineFigure::bounds() const
{
    // An empty figure gives a null rectangle.
    if (points.isEmpty())
        return {};
    double x0 = points.first().x(), x1 = x0, y0 = points.first().y(), y1 = y0;
    for (const QPointF &p : points) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

FigureCounts countFigures(const LineFigure &figure)
{
    FigureCounts c;
    const QList<Stretch> stretches = drawnStretches(figure);
    const QList<QPointF> points = markedPointsOf(figure, stretches);
    const int n = points.size();
    c.markedPoints = n;

    // on[s]: the marked points of stretch s; line[i * n + j]: the stretch joining i and j, or -1.
    QList<int> line(n * n, -1);
    QList<QList<int>> neighbours(n);
    for (int s = 0; s < stretches.size(); ++s) {
        QList<int> on;
        for (int i = 0; i < n; ++i)
            if (stretches.at(s).contains(points.at(i)))
                on.append(i);
        // Every pair of marked points on one stretch is a drawn segment: a stretch holding 4
        // marked points gives 6.
        c.segments += int(on.size() * (on.size() - 1) / 2);
        for (int i : on)
            for (int j : on)
                if (i != j) {
                    // Filled in both directions, so line and neighbours are symmetric in i and j.
                    line[i * n + j] = s;
                    neighbours[i].append(j);
                }
    }

    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const int ij = line[i * n + j];
            if (ij < 0)
                continue;
            for (int k = j + 1; k < n; ++k) {
                const int jk = line[j * n + k], ik = line[i * n + k];
                // Three pairwise joined points form a triangle unless all three pairs lie on the
                // same stretch, which means the points are collinear.
                if (jk >= 0 && ik >= 0 && !(ij == jk && jk == ik))
                    ++c.triangles;
            }
        }

    // Each 4-cycle once: a is its smallest point, b < d its two neighbours on the cycle.
    for (int a = 0; a < n; ++a) {
        for (int b : neighbours.at(a)) {
            if (b < a)
                continue;
            for (int d : neighbours.at(a)) {
                // d > b fixes one of the two traversal directions of each cycle; sides ab and ad
                // on one stretch would make a a straight point rather than a corner.
                if (d <= b || line[a * n + b] == line[a * n + d])
                    continue;
                for (int cc : neighbours.at(b)) {
                    // cc > a keeps a the smallest index, and cc must be joined to d to close the
                    // cycle a-b-cc-d.
                    if (cc <= a || cc == d || line[cc * n + d] < 0)
                        continue;
                    const QPointF pa = points.at(a), pb = points.at(b), pc = points.at(cc), pd = points.at(d);
                    const QPointF ab = pb - pa, bc = pc - pb, cd = pd - pc, da = pa - pd;
                    const double turns[4] = {cross(ab, bc), cross(bc, cd), cross(cd, da), cross(da, ab)};
                    const double scale = (length(ab) + length(bc) + length(cd) + length(da));
                    // Turns grow with the sides squared, so the tolerance uses the perimeter
                    // squared; four turns of one sign means strictly convex, which also rejects
                    // three corners on a line.
                    const double tol = 1e-7 * scale * scale;
                    const bool allLeft = std::all_of(turns, turns + 4, [tol](double t) { return t > tol; });
                    const bool allRight = std::all_of(turns, turns + 4, [tol](double t) { return t < -tol; });
                    if (!allLeft && !allRight)
                        continue;
                    auto parallel = [](QPointF u, QPointF v) {
                        return std::abs(cross(u, v)) < 1e-7 * length(u) * length(v);
                    };
                    const bool p1 = parallel(ab, cd), p2 = parallel(bc, da);
                    if (p1 && p2) {
                        ++c.parallelograms;
                        // A right angle at b in a parallelogram makes all four angles right; equal
                        // adjacent sides then make it a square.
                        if (std::abs(dot(ab, bc)) < 1e-7 * length(ab) * length(bc)) {
                            ++c.rectangles;
                            if (std::abs(length(ab) - length(bc)) < 1e-6 * scale)
                                ++c.squares;
                        }
                    } else if (p1 != p2) {
                        // Exactly one parallel pair makes a trapezium; with none the quadrilateral
                        // is not counted in any total.
                        ++c.trapezia;
                    }
                }
            }
        }
    }

    for (const QPointF &p : points) {
        int rays = 0, opposite = 0;
        for (const Stretch &s : stretches) {
            if (!s.contains(p))
                continue;
            const double t = s.at(p);
            // A stretch gives a backward ray unless p is at its start and a forward ray unless p
            // is at its end; a point inside gives both, which are opposite and form no angle.
            const bool back = t > s.t0 + 1e-6, forward = t < s.t1 - 1e-6;
            rays += int(back) + int(forward);
            if (back && forward)
                ++opposite;
        }
        // Where two lines cross in their middles there are 4 rays, 6 pairs and 2 opposite pairs,
        // giving 4 angles; a T junction gives 3 rays, 3 pairs and 1 opposite pair, so 2 angles.
        c.angles += rays * (rays - 1) / 2 - opposite;
    }
    return c;
}

int countCubes(const CubeStack &stack)
{
    int total = 0;
    // Each height is one column standing on the table, so the count is the plain sum.
    for (const QList<int> &row : stack)
        for (int h : row)
            total += h;
    return total;
}

void paintLineFigure(QImage &image, const LineFigure &figure)
{
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF b = figure.bounds();
    // The margin is 6% of the width on each side; the scale is the smaller of the two fit ratios,
    // and a zero width or height is floored at 1e-6 so a straight figure is limited by its other
    // side.
    const double margin = image.width() * 0.06;
    const double s = std::min((image.width() - 2 * margin) / std::max(b.width(), 1e-6),
                              (image.height() - 2 * margin) / std::max(b.height(), 1e-6));
    // Centres the scaled bounds in the image.
    const QPointF offset((image.width() - b.width() * s) / 2 - b.left() * s,
                         (image.height() - b.height() * s) / 2 - b.top() * s);
    auto map = [&](QPointF q) { return QPointF(q.x() * s, q.y() * s) + offset; };
    // The pen is at least 2 px and grows with the width: a 960 px wide image gives 4 px.
    const double penWidth = std::max(2.0, image.width() / 240.0);
    p.setPen(QPen(QColor(0x23, 0x3d, 0x8c), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto &seg : figure.segments)
        p.drawLine(map(figure.points.at(seg.first)), map(figure.points.at(seg.second)));
    // Marked points as small dots, so a pupil sees where every stretch starts and ends.
    const QList<Stretch> stretches = drawnStretches(figure);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0x59, 0x0c));
    // Each dot has a radius of 1.6 pen widths.
    for (const QPointF &q : markedPointsOf(figure, stretches))
        p.drawEllipse(map(q), penWidth * 1.6, penWidth * 1.6);
}

void paintCubeStack(QImage &image, const CubeStack &stack)
{
    image.fill(Qt::white);
    const int rows = stack.size();
    int cols = 0, tallest = 0;
    for (const QList<int> &r : stack) {
        cols = std::max(cols, int(r.size()));
        for (int h : r)
            tallest = std::max(tallest, h);
    }
    // An empty stack leaves the image plain white.
    if (rows == 0 || cols == 0)
        return;
    // Cabinet view: depth runs up and to the right at half length.
    const double dx = 0.5, dy = 0.42;
    // Each row of depth adds half a unit to the right and 0.42 up: 3 columns by 2 rows need 4
    // units of width and the tallest column plus 0.84 of height.
    const double unitsWide = cols + rows * dx, unitsHigh = tallest + rows * dy;
    const double margin = image.width() * 0.06;
    const double s = std::min((image.width() - 2 * margin) / unitsWide, (image.height() - 2 * margin) / unitsHigh);
    const double ox = (image.width() - unitsWide * s) / 2;
    // at() moves right for column and depth and up for height and depth, starting from this base
    // line.
    const double oy = (image.height() + unitsHigh * s) / 2;   // the table line of the front row
    auto at = [&](double x, double depth, double z) {
        return QPointF(ox + (x + depth * dx) * s, oy - (z + depth * dy) * s);
    };
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2b, 0x3a, 0x55), std::max(1.5, s / 28), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QColor front(0x74, 0xc0, 0xfc), top(0xd0, 0xeb, 0xff), side(0x4d, 0x9d, 0xe0);
    // Back rows first, left to right, bottom to top: nearer faces cover farther ones.
    for (int r = 0; r < rows; ++r) {
        // Row 0 is the back, so with 2 rows it gets depth 1 and the front row depth 0.
        const double depth = rows - 1 - r;
        for (int c = 0; c < stack.at(r).size(); ++c) {
            for (int z = 0; z < stack.at(r).at(c); ++z) {
                const QPointF f0 = at(c, depth, z), f1 = at(c + 1, depth, z), f2 = at(c + 1, depth, z + 1),
                              f3 = at(c, depth, z + 1);
                const QPointF b1 = at(c + 1, depth + 1, z), b2 = at(c + 1, depth + 1, z + 1), b3 = at(c, depth + 1, z + 1);
                // For each cube the right side and top are painted before its front face, so later
                // cubes up or to the right paint over the edges they share.
                p.setBrush(side);
                p.drawPolygon(QPolygonF({f1, b1, b2, f2}));
                p.setBrush(top);
                p.drawPolygon(QPolygonF({f3, f2, b2, b3}));
                p.setBrush(front);
                p.drawPolygon(QPolygonF({f0, f1, f2, f3}));
            }
        }
    }
}
