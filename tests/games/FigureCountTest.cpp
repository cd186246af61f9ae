/*
 * Checks the figure-counting drawings with a second counter that reads each line drawing's
 * segments directly. It marks every endpoint and crossing, joins two marked points when collinear
 * segments cover the whole stretch between them, and derives segment, triangle, quadrilateral and
 * angle counts from that join table. independentCount picks the count a drawing's kind asks for,
 * or sums stacked cube heights for a cube drawing. The tests compare this counter and the
 * program's countedAnswer with every stored answer, check both counters against hand counts on
 * four small figures, and check the start of the JSON export.
 */
#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <cmath>

#include "FigureDrawings.h"

// A second counter, written apart from the program's: it works from the drawn segments as they
// are (no merged stretches), asking of every pair of marked points whether the segments lying on
// their line cover the whole stretch between them.
namespace {

// cross is the z component of the 2D cross product: twice the signed triangle area, positive when
// b turns left from a.
double cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }
double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
double len(QPointF a) { return std::hypot(a.x(), a.y()); }

// Holds the drawing's segments as coordinate pairs, plus the marked points: every endpoint and
// every crossing of two segments, each kept once within 1e-6.
struct Plain
{
    QList<QPair<QPointF, QPointF>> segs;
    QList<QPointF> marked;

    explicit Plain(const LineFigure &f)
    {
        for (const auto &s : f.segments)
            segs.append({f.points.at(s.first), f.points.at(s.second)});
        auto add = [this](QPointF p) {
            for (const QPointF &q : marked)
                if (len(p - q) < 1e-6)
                    return;
            marked.append(p);
        };
        for (const auto &s : segs) {
            add(s.first);
            add(s.second);
        }
        for (int i = 0; i < segs.size(); ++i)
            for (int j = i + 1; j < segs.size(); ++j) {
                const QPointF p = segs[i].first, r = segs[i].second - p, q = segs[j].first, s = segs[j].second - q;
                const double den = cross(r, s);
                if (std::abs(den) < 1e-12)
                    continue;
                // Solves p + t·r = q + u·s with cross products. With both parameters in [0, 1],
                // allowing slack, the crossing lies on both segments, which also catches one
                // segment ending on another. Parallel and collinear pairs are skipped, so an
                // overlap adds no point beyond its endpoints.
                const double t = cross(q - p, s) / den, u = cross(q - p, r) / den;
                if (t > -1e-9 && t < 1 + 1e-9 && u > -1e-9 && u < 1 + 1e-9)
                    add(p + t * r);
            }
    }

    bool onSegment(QPointF x, const QPair<QPointF, QPointF> &s) const
    {
        const QPointF d = s.second - s.first;
        // |cross| / |d| is the distance of x from the segment's line, so the first test bounds it
        // by 1e-6; t then places x within the segment.
        if (std::abs(cross(d, x - s.first)) > 1e-6 * len(d))
            return false;
        const double t = dot(x - s.first, d) / dot(d, d);
        return t > -1e-7 && t < 1 + 1e-7;
    }

    // Collects every segment lying on line ab, meaning parallel to it and passing through a. Each
    // one's ends are projected to distances from a along ab, the spans are sorted, and a sweep
    // runs from a until a gap wider than 1e-6 appears. In the line with a gap, (0,0) to (3,0) has
    // spans [0,1] and [2,3]; the second starts past reach 1, so only the two drawn pieces count as
    // segments.
    bool covered(QPointF a, QPointF b) const
    {
        const QPointF d = b - a;
        const double L = len(d);
        QList<QPair<double, double>> spans;
        for (const auto &s : segs) {
            const QPointF e = s.second - s.first;
            if (std::abs(cross(d, e)) > 1e-9 * L * len(e) || std::abs(cross(d, s.first - a)) > 1e-6 * L)
                continue;
            double t0 = dot(s.first - a, d) / L, t1 = dot(s.second - a, d) / L;
            if (t0 > t1)
                std::swap(t0, t1);
            spans.append({t0, t1});
        }
        std::sort(spans.begin(), spans.end());
        double reach = 0;
        for (const auto &sp : spans) {
            if (sp.first > reach + 1e-6)
                break;
            reach = std::max(reach, sp.second);
        }
        return reach > L - 1e-6;
    }
};

// Fields follow the order of the expected brace lists in the small-figure test.
struct Tally { int segments = 0, triangles = 0, squares = 0, rectangles = 0, parallelograms = 0, trapezia = 0, angles = 0; };

Tally tally(const LineFigure &f, bool quadrilaterals)
{
    const Plain p(f);
    const int n = p.marked.size();
    // join is the symmetric n×n table of covered pairs, and each covered pair counts as one
    // segment.
    QList<char> join(n * n, 0);
    Tally t;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (p.covered(p.marked[i], p.marked[j])) {
                join[i * n + j] = join[j * n + i] = 1;
                ++t.segments;
            }
    auto joined = [&](int i, int j) { return join[i * n + j] != 0; };
    auto area2 = [&](int i, int j, int k) { return cross(p.marked[j] - p.marked[i], p.marked[k] - p.marked[i]); };
    // A triangle is three mutually joined points that are not collinear. In the square with
    // diagonals, the 10 triples of its 5 points lose the 2 collinear triples along the diagonals,
    // leaving 8.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k)
                if (joined(i, j) && joined(j, k) && joined(i, k) && std::abs(area2(i, j, k)) > 1e-6)
                    ++t.triangles;
    if (quadrilaterals) {
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    for (int d = c + 1; d < n; ++d) {
                        // Four points close into exactly three distinct quadrilaterals up to
                        // rotation and reflection, so these three orders count each shape once.
                        const int orders[3][4] = {{a, b, c, d}, {a, b, d, c}, {a, c, b, d}};
                        for (const auto &o : orders) {
                            bool sides = true;
                            for (int k = 0; k < 4; ++k)
                                sides = sides && joined(o[k], o[(k + 1) % 4]);
                            if (!sides)
                                continue;
                            int left = 0, right = 0;
                            for (int k = 0; k < 4; ++k) {
                                const double z = area2(o[k], o[(k + 1) % 4], o[(k + 2) % 4]);
                                left += z > 1e-6;
                                right += z < -1e-6;
                            }
                            // Only convex quadrilaterals count: all four turns must be strictly
                            // the same way, which drops crossed, concave and degenerate ones.
                            if (left != 4 && right != 4)
                                continue;
                            QPointF s[4];
                            for (int k = 0; k < 4; ++k)
                                s[k] = p.marked[o[(k + 1) % 4]] - p.marked[o[k]];
                            auto par = [](QPointF u, QPointF v) { return std::abs(cross(u, v)) < 1e-6 * len(u) * len(v); };
                            const bool p1 = par(s[0], s[2]), p2 = par(s[1], s[3]);
                            // The counts nest: a square is also counted as a rectangle and a
                            // parallelogram. Exactly one parallel pair makes a trapezium. In the
                            // strip, 3 single, 2 double and 1 triple rectangle give 6 rectangles.
                            if (p1 && p2) {
                                ++t.parallelograms;
                                if (std::abs(dot(s[0], s[1])) < 1e-6 * len(s[0]) * len(s[1])) {
                                    ++t.rectangles;
                                    if (std::abs(len(s[0]) - len(s[1])) < 1e-6)
                                        ++t.squares;
                                }
                            } else if (p1 != p2) {
                                ++t.trapezia;
                            }
                        }
                    }
    }
    // At each marked point, every pair of distinct ray directions is an angle, except straight
    // pairs. In the strip, a corner has 2 rays and 1 angle, and a point inside a long side has 3
    // rays and 3 − 1 = 2 angles, giving 4·1 + 4·2 = 12.
    for (const QPointF &x : p.marked) {
        QList<QPointF> rays;
        for (const auto &s : p.segs) {
            if (!p.onSegment(x, s))
                continue;
            for (QPointF end : {s.first, s.second}) {
                if (len(end - x) < 1e-6)
                    continue;
                const QPointF u = (end - x) / len(end - x);
                if (std::none_of(rays.begin(), rays.end(), [u](QPointF r) { return len(r - u) < 1e-7; }))
                    rays.append(u);
            }
        }
        int opposite = 0;
        for (int i = 0; i < rays.size(); ++i)
            for (int j = i + 1; j < rays.size(); ++j)
                opposite += dot(rays[i], rays[j]) < -1 + 1e-9;
        t.angles += int(rays.size() * (rays.size() - 1) / 2) - opposite;
    }
    return t;
}

int independentCount(const FigureDrawing &d)
{
    // A cube drawing's answer is the sum of its stack heights, each checked to be non-negative.
    if (d.cubes) {
        int sum = 0;
        for (const auto &row : d.stack)
            for (int h : row) {
                EXPECT_GE(h, 0);
                sum += h;
            }
        return sum;
    }
    // The four-point search runs only for the kinds that need a quadrilateral count. Any kind
    // outside 13 to 18 returns trapezia.
    const bool quads = d.kind == 14 || d.kind == 15 || d.kind == 17 || d.kind == 19;
    const Tally t = tally(d.lines, quads);
    switch (d.kind) {
    case 13: return t.triangles;
    case 14: return t.squares;
    case 15: return t.rectangles;
    case 16: return t.angles;
    case 17: return t.parallelograms;
    case 18: return t.segments;
    default: return t.trapezia;
    }
}

}

TEST(FigureDrawings, EveryDrawingCountsToItsAnswerByASecondCounter)
{
    const QList<FigureDrawing> &all = figureDrawings();
    // 210 drawings in all, 70 for each of the three levels.
    ASSERT_EQ(all.size(), 210);
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(std::count_if(all.begin(), all.end(), [level](const FigureDrawing &d) { return d.level == level; }), 70);
    for (const FigureDrawing &d : all) {
        const FigureKind *kind = figureKind(d.kind);
        ASSERT_NE(kind, nullptr);
        // index is 1-based within that kind's answer list for the level.
        EXPECT_EQ(d.answer, kind->answers[d.level - 1].at(d.index - 1));
        EXPECT_EQ(independentCount(d), d.answer) << "level " << d.level << ' ' << d.pictureName().toStdString();
        EXPECT_EQ(countedAnswer(d), d.answer) << "level " << d.level << ' ' << d.pictureName().toStdString();
    }
}

TEST(FigureDrawings, CountsOfSmallKnownFigures)
{
    struct Case { const char *name; LineFigure figure; Tally expected; };
    LineFigure square;   // a square with both diagonals
    square.addSegment({0, 0}, {1, 0});
    square.addSegment({1, 0}, {1, 1});
    square.addSegment({1, 1}, {0, 1});
    square.addSegment({0, 1}, {0, 0});
    square.addSegment({0, 0}, {1, 1});
    square.addSegment({1, 0}, {0, 1});
    LineFigure cross2;   // two segments crossing in the middle
    cross2.addSegment({-1, 0}, {1, 0});
    cross2.addSegment({0, -1}, {0, 1});
    LineFigure strip;    // three unit squares in a row, drawn as long lines and short uprights
    strip.addSegment({0, 0}, {3, 0});
    strip.addSegment({0, 1}, {3, 1});
    for (int x = 0; x <= 3; ++x)
        strip.addSegment({double(x), 0}, {double(x), 1});
    LineFigure gap;      // two pieces of one line with a gap: no segment across the gap
    gap.addSegment({0, 0}, {1, 0});
    gap.addSegment({2, 0}, {3, 0});
    const Case cases[] = {
        // segments: 4 sides + 2 diagonals split in two halves each (2 × 3); triangles: 8.
        {"square with diagonals", square, {10, 8, 1, 1, 1, 0, 16}},
        {"crossing segments", cross2, {6, 0, 0, 0, 0, 0, 4}},
        {"strip of three squares", strip, {16, 0, 3, 6, 6, 0, 12}},
        {"line with a gap", gap, {2, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        // The program's countFigures is checked on all seven counts; the local tally is checked on
        // segments, triangles, rectangles and angles.
        const FigureCounts got = countFigures(c.figure);
        const Tally mine = tally(c.figure, true);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(got.segments, c.expected.segments);
        EXPECT_EQ(got.triangles, c.expected.triangles);
        EXPECT_EQ(got.squares, c.expected.squares);
        EXPECT_EQ(got.rectangles, c.expected.rectangles);
        EXPECT_EQ(got.parallelograms, c.expected.parallelograms);
        EXPECT_EQ(got.trapezia, c.expected.trapezia);
        EXPECT_EQ(got.angles, c.expected.angles);
        EXPECT_EQ(mine.segments, c.expected.segments);
        EXPECT_EQ(mine.triangles, c.expected.triangles);
        EXPECT_EQ(mine.rectangles, c.expected.rectangles);
        EXPECT_EQ(mine.angles, c.expected.angles);
    }
}

TEST(FigureDrawings, JsonLineCarriesTheGeometry)
{
    const FigureDrawing *box = figureDrawing(3, QStringLiteral("NPbox"), 1);
    ASSERT_NE(box, nullptr);
    const QByteArray boxJson = figureDrawingJson(*box);
    // A cube drawing exports heights, while a line drawing exports points and segments; the
    // prefixes fix the key order and the leading values.
    EXPECT_TRUE(boxJson.startsWith("{\"level\":3,\"prefix\":\"NPbox\",\"index\":1,\"answer\":48,\"heights\":[["));
    const FigureDrawing *san = figureDrawing(1, QStringLiteral("NPSan"), 3);
    ASSERT_NE(san, nullptr);
    const QByteArray json = figureDrawingJson(*san);
    EXPECT_TRUE(json.startsWith("{\"level\":1,\"prefix\":\"NPSan\",\"index\":3,\"answer\":2,\"points\":[["));
    EXPECT_TRUE(json.contains("\"segments\":[["));
}
