#include "FigureDrawings.h"

#include <QHash>
#include <QtMath>

#include <algorithm>
#include <functional>

namespace {

QList<int> ints(std::initializer_list<int> v) { return QList<int>(v); }

// ---- Families of figures. Each builds a figure in units of about one; counts come from countFigures.

// Rays from an apex at the top down to a base, crossed by `levels` lines parallel to the base (the
// last is the base). With `cut` the rays start at the first parallel, leaving the apex undrawn:
// the picture is then a trapezium cut into strips.
LineFigure fanFigure(int rays, int levels, bool cut)
{
    LineFigure f;
    const double halfBase = 0.35 + 0.16 * rays;
    auto xAt = [&](int r, double y) { return (-halfBase + 2 * halfBase * r / (rays - 1)) * y; };
    const double top = cut ? 0.34 : 0.0;
    QList<double> ys;
    for (int l = 0; l < levels; ++l)
        ys.append(cut ? top + (1.0 - top) * l / (levels - 1) : 1.0 - 0.62 * (levels - 1 - l) / std::max(1, levels));
    for (int r = 0; r < rays; ++r)
        f.addSegment(QPointF(xAt(r, top), top), QPointF(xAt(r, 1.0), 1.0));
    for (double y : ys)
        f.addSegment(QPointF(xAt(0, y), y), QPointF(xAt(rays - 1, y), y));
    return f;
}

// A triangle with `fromApex` segments from its top corner to the base, `fromCorner` segments from
// its lower left corner to the right side and `across` segments parallel to the base.
LineFigure cevianFigure(int fromApex, int fromCorner, int across)
{
    LineFigure f;
    const QPointF a(0.1, 0), b(-0.8, 1), c(0.95, 1);
    f.addSegment(a, b);
    f.addSegment(b, c);
    f.addSegment(c, a);
    for (int i = 1; i <= fromApex; ++i) {
        const double t = double(i) / (fromApex + 1) + 0.07 * ((i % 2) ? 1 : -1) / (fromApex + 1);
        f.addSegment(a, b + t * (c - b));
    }
    for (int i = 1; i <= fromCorner; ++i) {
        const double t = 0.3 + 0.45 * i / (fromCorner + 1);
        f.addSegment(b, a + t * (c - a));
    }
    for (int i = 1; i <= across; ++i) {
        const double t = 0.3 + 0.5 * i / (across + 1);
        f.addSegment(a + t * (b - a), a + t * (c - a));
    }
    return f;
}

// Cells of a grid drawn with all their sides: cell (col, row) with `width` × 1 cells, leaning by
// `shear` per unit of height (0 for rectangles).
LineFigure cellFigure(const QList<QPair<int, int>> &cells, double width, double shear)
{
    LineFigure f;
    auto at = [&](int col, int row) { return QPointF(col * width - row * shear, row); };
    for (const auto &cell : cells) {
        const int x = cell.first, y = cell.second;
        f.addSegment(at(x, y), at(x + 1, y));
        f.addSegment(at(x + 1, y), at(x + 1, y + 1));
        f.addSegment(at(x + 1, y + 1), at(x, y + 1));
        f.addSegment(at(x, y + 1), at(x, y));
    }
    return f;
}

// The cell shapes of the grid families: full a × b blocks, blocks with one corner cut away,
// and crosses.
QList<QList<QPair<int, int>>> cellShapes(int maxCols, int maxRows)
{
    QList<QList<QPair<int, int>>> shapes;
    for (int a = 1; a <= maxCols; ++a)
        for (int b = 1; b <= maxRows; ++b) {
            for (int ca = 0; ca < a; ++ca)
                for (int cb = 0; cb < b; ++cb) {
                    if ((ca == 0) != (cb == 0))
                        continue;
                    QList<QPair<int, int>> cells;
                    for (int x = 0; x < a; ++x)
                        for (int y = 0; y < b; ++y)
                            if (!(x >= a - ca && y < cb))
                                cells.append({x, y});
                    shapes.append(cells);
                }
        }
    for (int arm = 1; arm <= 2; ++arm) {
        QList<QPair<int, int>> cells;
        for (int i = -arm; i <= arm; ++i) {
            cells.append({arm + i, arm});
            if (i != 0)
                cells.append({arm, arm + i});
        }
        shapes.append(cells);
    }
    return shapes;
}

// Rays from one point: `rays` of them spread over `spread` degrees, plus `straight` lines through
// the point (two opposite rays each).
LineFigure angleFan(int rays, int straight, double spread)
{
    LineFigure f;
    const QPointF o(0, 0);
    int placed = 0;
    for (int s = 0; s < straight; ++s) {
        const double a = qDegreesToRadians(60.0 * s);
        f.addSegment(o - QPointF(std::cos(a), -std::sin(a)), o + QPointF(std::cos(a), -std::sin(a)));
        placed += 2;
    }
    const int free = rays - placed;
    for (int r = 0; r < free; ++r) {
        // Free rays keep clear of the straight lines (0° and 60°, and their opposites).
        const double deg = straight > 0 ? 78.0 + (92.0 * r) / std::max(1, free - 1) * (free > 1 ? 1 : 0) + (free == 1 ? 40 : 0)
                                        : 90.0 - spread / 2 + spread * r / std::max(1, free - 1);
        const double a = qDegreesToRadians(deg);
        f.addSegment(o, QPointF(std::cos(a), -std::sin(a)));
    }
    return f;
}

// A trapezium with `dividers` upright lines from its top side to its bottom and `levels` lines
// across (top and bottom included).
LineFigure trapeziumFigure(int dividers, int levels)
{
    LineFigure f;
    auto leftX = [](double y) { return -0.55 - 0.55 * y; };
    auto rightX = [](double y) { return 0.55 + 0.35 * y; };
    f.addSegment(QPointF(leftX(0), 0), QPointF(leftX(1), 1));
    f.addSegment(QPointF(rightX(0), 0), QPointF(rightX(1), 1));
    for (int l = 0; l < levels; ++l) {
        const double y = double(l) / (levels - 1);
        f.addSegment(QPointF(leftX(y), y), QPointF(rightX(y), y));
    }
    for (int d = 1; d <= dividers; ++d) {
        const double x = -0.55 + 1.1 * d / (dividers + 1);
        f.addSegment(QPointF(x, 0), QPointF(x, 1));
    }
    return f;
}

// Points along one line, joined piece by piece.
LineFigure pointsOnLine(int count)
{
    LineFigure f;
    double x = 0;
    for (int i = 1; i < count; ++i) {
        const double next = x + 1.0 + 0.35 * ((i * 7) % 3);
        f.addSegment(QPointF(x, 0), QPointF(next, 0));
        x = next;
    }
    return f;
}

LineFigure polygonFigure(const QList<QPointF> &corners, const QList<QPair<int, int>> &diagonals = {})
{
    LineFigure f;
    for (int i = 0; i < corners.size(); ++i)
        f.addSegment(corners.at(i), corners.at((i + 1) % corners.size()));
    for (const auto &d : diagonals)
        f.addSegment(corners.at(d.first), corners.at(d.second));
    return f;
}

int countFor(int kind, const FigureCounts &c)
{
    switch (kind) {
    case 13: return c.triangles;
    case 14: return c.squares;
    case 15: return c.rectangles;
    case 16: return c.angles;
    case 17: return c.parallelograms;
    case 18: return c.segments;
    case 19: return c.trapezia;
    default: return 0;
    }
}

struct Candidate
{
    LineFigure figure;
    int count = 0;
};

QList<Candidate> candidatesFor(int kind)
{
    QList<LineFigure> figures;
    const QList<QPointF> rectangle{{0, 0}, {1.6, 0}, {1.6, 1}, {0, 1}};
    switch (kind) {
    case 13:
        for (int k = 2; k <= 7; ++k)
            for (int m = 1; m <= 4; ++m)
                figures << fanFigure(k, m, false);
        for (int p = 0; p <= 4; ++p)
            for (int q = 0; q <= 3; ++q)
                for (int r = 0; r <= 2; ++r)
                    figures << cevianFigure(p, q, r);
        figures << polygonFigure(rectangle, {{0, 2}, {1, 3}}) << polygonFigure(rectangle, {{0, 2}});
        break;
    case 14:
        for (const auto &cells : cellShapes(9, 5))
            figures << cellFigure(cells, 1.0, 0.0);
        break;
    case 15:
        for (const auto &cells : cellShapes(6, 4))
            figures << cellFigure(cells, 1.5, 0.0);
        break;
    case 16:
        for (int k = 2; k <= 10; ++k)
            for (int s = 0; s <= 2 && 2 * s <= k; ++s)
                figures << angleFan(k, s, k <= 4 ? 80.0 : 150.0);
        figures << polygonFigure({{0, 1}, {0.6, 0}, {1.3, 1}}) << polygonFigure(rectangle)
                << polygonFigure(rectangle, {{0, 2}});
        for (int k = 2; k <= 4; ++k)
            figures << fanFigure(k, 1, false) << fanFigure(k, 2, false);
        break;
    case 17:
        for (const auto &cells : cellShapes(6, 4))
            figures << cellFigure(cells, 1.4, 0.55);
        break;
    case 18:
        for (int k = 2; k <= 9; ++k)
            figures << pointsOnLine(k);
        for (int k = 2; k <= 5; ++k)
            for (int m = 1; m <= 3; ++m)
                figures << fanFigure(k, m, false);
        for (int p = 0; p <= 3; ++p)
            for (int r = 0; r <= 1; ++r)
                figures << cevianFigure(p, 0, r);
        figures << polygonFigure(rectangle) << polygonFigure(rectangle, {{0, 2}});
        break;
    case 19:
        for (int k = 2; k <= 8; ++k)
            for (int m = 2; m <= 4; ++m)
                figures << fanFigure(k, m, true);
        for (int d = 1; d <= 3; ++d)
            for (int l = 2; l <= 3; ++l)
                figures << trapeziumFigure(d, l);
        break;
    default:
        break;
    }
    QList<Candidate> out;
    for (const LineFigure &f : figures)
        out.append({f, countFor(kind, countFigures(f))});
    return out;
}

// Scales a figure to a height of one (a flat figure to a width of two) with its top left at 0.
LineFigure normalised(const LineFigure &f)
{
    const QRectF b = f.bounds();
    const double s = b.height() > 1e-9 ? 1.0 / b.height() : 2.0 / std::max(b.width(), 1e-9);
    LineFigure out;
    for (const auto &seg : f.segments)
        out.addSegment((f.points.at(seg.first) - b.topLeft()) * s, (f.points.at(seg.second) - b.topLeft()) * s);
    return out;
}

// Finds candidates whose counts sum to `target`, fewest parts first, preferring one large part.
bool findParts(const QList<Candidate> &pool, int target, int parts, int startAt, QList<int> &chosen)
{
    if (parts == 1) {
        for (int i = startAt; i < pool.size(); ++i)
            if (pool.at(i).count == target) {
                chosen.append(i);
                return true;
            }
        return false;
    }
    for (int i = startAt; i < pool.size(); ++i) {
        const int c = pool.at(i).count;
        if (c <= 0 || c >= target)
            continue;
        chosen.append(i);
        if (findParts(pool, target - c, parts - 1, 0, chosen))
            return true;
        chosen.removeLast();
    }
    return false;
}

LineFigure figureWithCount(int kind, int target, int variant)
{
    static QHash<int, QList<Candidate>> pools;
    if (!pools.contains(kind)) {
        QList<Candidate> pool = candidatesFor(kind);
        // Larger pictures first, so a sum uses one main figure and a small extra one.
        std::stable_sort(pool.begin(), pool.end(), [](const Candidate &a, const Candidate &b) { return a.count > b.count; });
        pools.insert(kind, pool);
    }
    const QList<Candidate> &pool = pools[kind];
    QList<int> exact;
    for (int i = 0; i < pool.size(); ++i)
        if (pool.at(i).count == target)
            exact.append(i);
    QList<int> chosen;
    if (!exact.isEmpty()) {
        chosen.append(exact.at(variant % exact.size()));
    } else {
        for (int parts = 2; parts <= 4 && chosen.isEmpty(); ++parts)
            findParts(pool, target, parts, 0, chosen);
    }
    LineFigure out;
    double x = 0;
    for (int i : chosen) {
        const LineFigure part = normalised(pool.at(i).figure);
        out.append(part, QPointF(x, 0));
        x += part.bounds().width() + 0.45;
    }
    return out;
}

// Columns of cubes for `total` cubes: the tallest at the back on the left, lower towards the
// front and the right, so every column's top is seen.
CubeStack stackWithCount(int total, int level, int variant)
{
    const int maxHeight = level == 1 ? 3 : level == 2 ? 3 : 4;
    int rows = level == 1 ? 1 + (total > 4 ? 1 : 0) : 2 + (total > 14 ? 1 : 0) + (total > 30 ? 1 : 0);
    int cols = std::max(1, std::min(4, (total + rows * maxHeight - 1) / (rows * maxHeight) + variant % 2));
    while (rows * cols * maxHeight < total)
        ++cols;
    while (rows * cols > total) {
        if (cols > 1)
            --cols;
        else
            --rows;
    }
    CubeStack stack(rows, QList<int>(cols, 1));
    int left = total - rows * cols;
    while (left > 0) {
        bool grew = false;
        for (int diagonal = 0; diagonal < rows + cols && left > 0; ++diagonal)
            for (int r = 0; r < rows && left > 0; ++r) {
                const int c = diagonal - r;
                if (c < 0 || c >= cols)
                    continue;
                int &h = stack[r][c];
                if (h >= maxHeight || (r > 0 && stack[r - 1][c] <= h) || (c > 0 && stack[r][c - 1] <= h))
                    continue;
                ++h;
                --left;
                grew = true;
            }
        if (!grew) {
            // Only the back left corner may grow freely; raising it lets the rest follow.
            ++stack[0][0];
            --left;
        }
    }
    return stack;
}

}

const QList<FigureKind> &figureKinds()
{
    static const QList<FigureKind> kinds = [] {
        QList<FigureKind> k;
        auto add = [&k](int kind, const char *prefix, const char *prompt, int drawings, QList<int> a1, QList<int> a2,
                        QList<int> a3, int b1, int b2, int b3) {
            FigureKind f;
            f.kind = kind;
            f.prefix = QString::fromLatin1(prefix);
            f.prompt = QString::fromUtf8(prompt);
            f.drawings = drawings;
            f.answers[0] = a1;
            f.answers[1] = a2;
            f.answers[2] = a3;
            f.bound[0] = b1;
            f.bound[1] = b2;
            f.bound[2] = b3;
            k.append(f);
        };
        add(12, "NPbox", "请数出小立方体的个数？", 12, ints({4, 2, 4, 5, 4, 5, 9, 7, 6, 9, 9, 10}),
            ints({10, 13, 13, 9, 12, 12, 11, 10, 12, 14, 27, 22}), ints({48, 16, 16, 12, 17, 9, 14, 12, 16, 11, 13, 20}), 11, 28, 49);
        add(13, "NPSan", "请数出三角形的个数？", 11, ints({3, 5, 2, 6, 3, 8, 2, 3, 2, 4, 5}),
            ints({10, 8, 6, 11, 13, 11, 8, 12, 6, 10, 10}), ints({20, 27, 13, 48, 20, 24, 18, 32, 38, 39, 35}), 9, 21, 49);
        add(14, "NPZheng", "请数出正方形的个数？", 10, ints({5, 3, 5, 9, 7, 6, 4, 3, 8, 5}),
            ints({11, 12, 18, 9, 13, 18, 15, 17, 10, 7}), ints({55, 22, 115, 10, 15, 60, 22, 21, 27, 76}), 10, 20, 116);
        add(15, "NPChang", "请数出长方形的个数？", 9, ints({6, 5, 4, 3, 6, 8, 9, 16, 11}),
            ints({9, 7, 10, 9, 7, 9, 16, 10, 11}), ints({100, 90, 9, 20, 25, 15, 9, 28, 26}), 17, 17, 101);
        add(16, "NPJiao", "请数出小于180度的角的个数？", 10, ints({4, 3, 7, 3, 4, 8, 10, 21, 9, 8}),
            ints({6, 3, 18, 15, 16, 8, 10, 34, 20, 15}), ints({19, 24, 10, 13, 16, 12, 34, 13, 45, 25}), 22, 35, 46);
        add(17, "NPPXSBX", "请数出平行四边形的个数？", 5, ints({1, 3, 6, 2, 4}), ints({9, 6, 18, 10, 13}),
            ints({21, 18, 36, 100, 13}), 8, 19, 101);
        add(18, "NPXianDuan", "请数出线段条数？", 7, ints({3, 1, 2, 6, 5, 6, 9}), ints({9, 9, 12, 18, 10, 10, 15}),
            ints({21, 30, 25, 31, 35, 30, 26}), 11, 19, 36);
        add(19, "NPTixing", "请数出梯形的个数？", 6, ints({1, 3, 3, 6, 2, 2}), ints({5, 10, 2, 6, 5, 12}),
            ints({18, 6, 8, 18, 7, 126}), 8, 13, 127);
        return k;
    }();
    return kinds;
}

const FigureKind *figureKind(int kind)
{
    for (const FigureKind &k : figureKinds())
        if (k.kind == kind)
            return &k;
    return nullptr;
}

const QList<FigureDrawing> &figureDrawings()
{
    static const QList<FigureDrawing> all = [] {
        QList<FigureDrawing> out;
        for (int level = 1; level <= 3; ++level)
            for (const FigureKind &k : figureKinds())
                for (int j = 1; j <= k.drawings; ++j) {
                    FigureDrawing d;
                    d.level = level;
                    d.kind = k.kind;
                    d.prefix = k.prefix;
                    d.index = j;
                    d.answer = k.answers[level - 1].at(j - 1);
                    // Drawings with the same answer differ: the variant walks through the figures.
                    int sameBefore = 0;
                    for (int i = 1; i < j; ++i)
                        sameBefore += k.answers[level - 1].at(i - 1) == d.answer ? 1 : 0;
                    if (k.kind == 12) {
                        d.cubes = true;
                        d.stack = stackWithCount(d.answer, level, sameBefore + level);
                    } else {
                        d.lines = figureWithCount(k.kind, d.answer, sameBefore + level - 1);
                    }
                    out.append(d);
                }
        return out;
    }();
    return all;
}

const FigureDrawing *figureDrawing(int level, const QString &prefix, int index)
{
    for (const FigureDrawing &d : figureDrawings())
        if (d.level == level && d.index == index && d.prefix.compare(prefix, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

int countedAnswer(const FigureDrawing &drawing)
{
    if (drawing.cubes)
        return countCubes(drawing.stack);
    return countFor(drawing.kind, countFigures(drawing.lines));
}

QByteArray figureDrawingJson(const FigureDrawing &d)
{
    // Written by hand to keep the key order of the format and short numbers.
    // Full precision: the numbers are the very geometry the picture was drawn from.
    auto num = [](double v) { return QByteArray::number(v, 'g', 17); };
    QByteArray out = "{\"level\":" + QByteArray::number(d.level) + ",\"prefix\":\"" + d.prefix.toUtf8()
                     + "\",\"index\":" + QByteArray::number(d.index) + ",\"answer\":" + QByteArray::number(d.answer);
    if (d.cubes) {
        out += ",\"heights\":[";
        for (int r = 0; r < d.stack.size(); ++r) {
            out += r ? ",[" : "[";
            for (int c = 0; c < d.stack.at(r).size(); ++c)
                out += (c ? "," : "") + QByteArray::number(d.stack.at(r).at(c));
            out += "]";
        }
        out += "]}";
        return out;
    }
    out += ",\"points\":[";
    for (int i = 0; i < d.lines.points.size(); ++i)
        out += (i ? ",[" : "[") + num(d.lines.points.at(i).x()) + "," + num(d.lines.points.at(i).y()) + "]";
    out += "],\"segments\":[";
    for (int i = 0; i < d.lines.segments.size(); ++i)
        out += (i ? ",[" : "[") + QByteArray::number(d.lines.segments.at(i).first) + ","
               + QByteArray::number(d.lines.segments.at(i).second) + "]";
    out += "]}";
    return out;
}
