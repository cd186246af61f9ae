/*
 * Draws the question bank's pictures as PNG bytes: counted objects, clocks, number lines, plane
 * and solid figures, angles, charts, tables, grids, maps, fractions, money and rulers. Each public
 * drawer makes a Canvas, paints through its public painter and returns png(), which ends painting
 * and encodes the image, so png() is the last call on any canvas. Figures whose labels carry
 * measures read the first number of each label and scale all their sides by one factor, clamped so
 * no side gets too small to see. Helpers in anonymous namespaces share the colours, the labelling
 * and the chart axes among the drawers.
 */
#include "Picture.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QtMath>

namespace bank::picture {
namespace {

// ink is the default colour for outlines and text; palette entries are reused with index % 6; fill
// is the light blue of the plane figures.
const QColor ink(0x33, 0x33, 0x44);
const QColor palette[] = {QColor(0xff, 0x6b, 0x6b), QColor(0x4d, 0x96, 0xff), QColor(0x6b, 0xcb, 0x77),
                          QColor(0xff, 0xc9, 0x3c), QColor(0xb3, 0x8c, 0xff), QColor(0xff, 0x9f, 0x43)};
const QColor fill(0xcf, 0xe8, 0xff);

// A box in the oblique view: its front face `face`, the top and the right side going back `depth`.
void drawBox(QPainter &p, const QRectF &face, double depth, const QColor &front, const QColor &top, const QColor &side)
{
    // Depth goes up and to the right, rising 0.7 per unit: d = 50 puts the back edge 50 pixels
    // right and 35 pixels up. The front face is painted first, and the top and side join it along
    // its top and right edges.
    const double x = face.x(), y = face.y(), w = face.width(), h = face.height(), d = depth;
    p.setBrush(front);
    p.drawRect(face);
    p.setBrush(top);
    p.drawPolygon(QPolygonF{QPointF(x, y), QPointF(x + d, y - d * 0.7), QPointF(x + w + d, y - d * 0.7), QPointF(x + w, y)});
    p.setBrush(side);
    p.drawPolygon(QPolygonF{QPointF(x + w, y), QPointF(x + w + d, y - d * 0.7), QPointF(x + w + d, y + h - d * 0.7), QPointF(x + w, y + h)});
}

// A white canvas with an anti-aliasing painter; png() ends the painting and encodes.
class Canvas
{
public:
    // Only the width is capped, at 700 pixels; the height is kept as asked.
    Canvas(int w, int h) : m_image(qMin(w, 700), h, QImage::Format_RGB32)
    {
        m_image.fill(Qt::white);
        // The painter is active from construction, so drawing can start at once, and it stays
        // active until png().
        p.begin(&m_image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(QPen(ink, 2));
    }
    QByteArray png()
    {
        // Ending the painter first finishes all drawing on the image before it is converted and
        // encoded.
        p.end();
        // 24-bit colour keeps gradients and anti-aliased edges true; the drawings are simple
        // enough that PNG stays a few kilobytes.
        const QImage rgb = m_image.convertToFormat(QImage::Format_RGB888);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        rgb.save(&buffer, "PNG");
        return bytes;
    }
    // Fonts here default to regular weight, and sizes are given in pixels, so text keeps its size
    // relative to the picture.
    void font(int px, bool bold = false)
    {
        QFont f(QStringLiteral("Noto Sans CJK SC"));
        f.setPixelSize(px);
        f.setBold(bold);
        p.setFont(f);
    }
    // Uses the painter's current pen and font, so callers set them first.
    void text(const QRectF &r, const QString &s, int flags = Qt::AlignCenter) { p.drawText(r, flags, s); }
    // The text is centred in a box 160 pixels wide and twice the font size tall around c.
    void textAt(QPointF c, const QString &s, int px = 18)
    {
        font(px);
        p.drawText(QRectF(c.x() - 80, c.y() - px, 160, 2 * px), Qt::AlignCenter, s);
    }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    // Public so that drawers and helpers paint on it directly; the canvas itself only handles
    // setup and encoding.
    QPainter p;

private:
    QImage m_image;
};

// The painter is moved to the object's centre and restored afterwards, so each object is drawn
// around the origin at radius r and the caller's pen, brush and transform come back unchanged.
// Stems and tails reach slightly past r, up to 1.05 r.
void drawThing(QPainter &p, Thing t, QPointF c, double r)
{
    p.save();
    p.translate(c);
    switch (t) {
    case Thing::Apple: {
        p.setPen(QPen(QColor(0x8b, 0x5a, 0x2b), 2.5));
        // The stem goes first so the body covers its lower end.
        p.drawLine(QPointF(0, -r * 0.7), QPointF(r * 0.1, -r * 1.05));
        p.setPen(QPen(QColor(0xc0, 0x30, 0x30), 1.5));
        p.setBrush(QColor(0xff, 0x55, 0x55));
        p.drawEllipse(QPointF(0, 0.05 * r), r * 0.9, r * 0.82);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5c, 0xb8, 0x5c));
        p.drawEllipse(QPointF(r * 0.35, -r * 0.85), r * 0.3, r * 0.14);
        break;
    }
    case Thing::Pear: {
        p.setPen(QPen(QColor(0xa0, 0x90, 0x20), 1.5));
        p.setBrush(QColor(0xe8, 0xd8, 0x4a));
        // Two overlapping ellipses, a wide lower one and a narrow upper one, give the pear its
        // shape.
        p.drawEllipse(QPointF(0, r * 0.3), r * 0.75, r * 0.65);
        p.drawEllipse(QPointF(0, -r * 0.3), r * 0.45, r * 0.5);
        p.setPen(QPen(QColor(0x8b, 0x5a, 0x2b), 2.5));
        p.drawLine(QPointF(0, -r * 0.8), QPointF(r * 0.1, -r * 1.05));
        break;
    }
    case Thing::Star: {
        QPolygonF star;
        // Ten points 36 degrees apart from the top, alternating r and 0.42 r, form a five-pointed
        // star.
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double rr = i % 2 ? r * 0.42 : r;
            star << QPointF(rr * std::cos(a), rr * std::sin(a));
        }
        p.setPen(QPen(QColor(0xe0, 0xa0, 0x00), 1.5));
        p.setBrush(QColor(0xff, 0xd2, 0x3f));
        p.drawPolygon(star);
        break;
    }
    case Thing::Flower: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0x8f, 0xc8));
        // Five petals 72 degrees apart on a circle of half the radius, with the yellow centre
        // painted over their inner ends.
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5;
            p.drawEllipse(QPointF(r * 0.5 * std::cos(a), r * 0.5 * std::sin(a)), r * 0.42, r * 0.42);
        }
        p.setBrush(QColor(0xff, 0xd2, 0x3f));
        p.drawEllipse(QPointF(0, 0), r * 0.3, r * 0.3);
        break;
    }
    case Thing::Balloon: {
        p.setPen(QPen(ink, 1.2));
        // The string is drawn before the balloon so the balloon covers its top.
        p.drawLine(QPointF(0, r * 0.75), QPointF(r * 0.1, r * 1.15));
        p.setPen(QPen(QColor(0x30, 0x70, 0xd0), 1.5));
        p.setBrush(QColor(0x6a, 0xb0, 0xff));
        p.drawEllipse(QPointF(0, -r * 0.1), r * 0.65, r * 0.85);
        break;
    }
    case Thing::Fish: {
        p.setPen(QPen(QColor(0xd0, 0x70, 0x10), 1.5));
        p.setBrush(QColor(0xff, 0xa5, 0x3c));
        QPolygonF tail;
        // The tail points right, so the fish faces left; the body is painted after the tail to
        // cover the join, and the eye sits near the left end.
        tail << QPointF(r * 0.5, 0) << QPointF(r * 1.0, -r * 0.45) << QPointF(r * 1.0, r * 0.45);
        p.drawPolygon(tail);
        p.drawEllipse(QPointF(-r * 0.1, 0), r * 0.7, r * 0.45);
        p.setBrush(ink);
        p.drawEllipse(QPointF(-r * 0.45, -r * 0.08), r * 0.08, r * 0.08);
        break;
    }
    }
    p.restore();
}

}

// Returns an empty string for a value outside the listed ones.
QString thingName(Thing t)
{
    switch (t) {
    case Thing::Apple: return QStringLiteral("苹果");
    case Thing::Star: return QStringLiteral("五角星");
    case Thing::Flower: return QStringLiteral("花");
    case Thing::Balloon: return QStringLiteral("气球");
    case Thing::Fish: return QStringLiteral("小鱼");
    case Thing::Pear: return QStringLiteral("梨");
    }
    return {};
}

// Flowers and fish take their own measure words; every other thing counts with 个.
QString thingMeasure(Thing t)
{
    switch (t) {
    case Thing::Flower: return QStringLiteral("朵");
    case Thing::Fish: return QStringLiteral("条");
    default: return QStringLiteral("个");
    }
}

QByteArray clock(int hour, int minute)
{
    // The face is centred at (120, 120) with radius 108, and every position below is relative to
    // that centre.
    Canvas c(240, 240);
    QPainter &p = c.p;
    const QPointF o(120, 120);
    p.setPen(QPen(QColor(0x4d, 0x96, 0xff), 6));
    p.setBrush(QColor(0xf4, 0xf9, 0xff));
    p.drawEllipse(o, 108, 108);
    for (int i = 0; i < 60; ++i) {
        // Angles run clockwise from twelve o'clock, so a point at angle a lies at (sin a, −cos a)
        // from the centre; every fifth of the 60 marks starts further in and is thicker.
        const double a = i * M_PI / 30;
        const double r1 = i % 5 ? 98 : 92;
        p.setPen(QPen(ink, i % 5 ? 1.2 : 3));
        p.drawLine(o + QPointF(r1 * std::sin(a), -r1 * std::cos(a)), o + QPointF(102 * std::sin(a), -102 * std::cos(a)));
    }
    c.font(20, true);
    p.setPen(ink);
    for (int n = 1; n <= 12; ++n) {
        // Numbers stand on a circle of radius 76, 30 degrees apart, with 12 at the top.
        const double a = n * M_PI / 6;
        const QPointF at = o + QPointF(76 * std::sin(a), -76 * std::cos(a));
        p.drawText(QRectF(at.x() - 16, at.y() - 14, 32, 28), Qt::AlignCenter, QString::number(n));
    }
    // The hour hand moves on with the minutes: 3:30 gives (3 + 0.5) × 30 = 105 degrees, and hour
    // 12 is taken as 0.
    const double ha = ((hour % 12) + minute / 60.0) * M_PI / 6;
    // Each minute is 6 degrees, so 30 minutes point straight down.
    const double ma = minute * M_PI / 30;
    p.setPen(QPen(QColor(0xe0, 0x40, 0x40), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(o, o + QPointF(50 * std::sin(ha), -50 * std::cos(ha)));
    p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(o, o + QPointF(82 * std::sin(ma), -82 * std::cos(ma)));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The hub is painted last to cover the point where the hands meet.
    p.drawEllipse(o, 7, 7);
    return c.png();
}

QByteArray counting(Thing thing, int count)
{
    // Up to ten objects a row, with the row count rounded up: 23 objects fill three rows of 10, 10
    // and 3.
    const int perRow = qMin(count, 10);
    const int rows = (count + 9) / 10;
    // After the fifth object of a row a 20-pixel gap splits it into fives, and the width makes
    // room for that gap only when a row has more than five.
    const int w = 40 + perRow * 44 + (perRow > 5 ? 20 : 0);
    // Small counts still get a canvas at least 120 pixels wide.
    Canvas c(qMax(w, 120), 30 + rows * 54);
    for (int i = 0; i < count; ++i) {
        const int col = i % 10, r = i / 10;
        // The seventh object of a row (col 6) lands at 42 + 264 + 20 = 326.
        const double x = 42 + col * 44 + (col >= 5 ? 20 : 0);
        drawThing(c.p, thing, QPointF(x, 44 + r * 54), 17);
    }
    return c.png();
}

QByteArray twoRows(Thing a, int countA, Thing b, int countB)
{
    // The canvas fits the longer row; names take the 80-pixel column on the left, and objects
    // start at x = 112, 46 pixels apart, with row a above row b.
    const int n = qMax(countA, countB);
    Canvas c(110 + n * 46, 140);
    c.font(18);
    c.p.setPen(ink);
    c.text(QRectF(6, 22, 80, 40), thingName(a));
    c.text(QRectF(6, 84, 80, 40), thingName(b));
    for (int i = 0; i < countA; ++i)
        drawThing(c.p, a, QPointF(112 + i * 46, 42), 17);
    for (int i = 0; i < countB; ++i)
        drawThing(c.p, b, QPointF(112 + i * 46, 104), 17);
    return c.png();
}

QByteArray row(const QList<Thing> &things)
{
    // Each object takes 62 pixels; "左" and "右" in the top corners mark the ends of the row.
    Canvas c(60 + things.size() * 62, 130);
    c.font(16);
    c.p.setPen(ink);
    c.text(QRectF(4, 4, 60, 24), QStringLiteral("左"), Qt::AlignLeft);
    c.text(QRectF(c.width() - 64, 4, 60, 24), QStringLiteral("右"), Qt::AlignRight);
    for (int i = 0; i < things.size(); ++i) {
        const QPointF at(60 + i * 62, 62);
        drawThing(c.p, things[i], at, 20);
        // Each object's name goes under it in a smaller font set inside the loop.
        c.font(15);
        c.p.setPen(ink);
        c.text(QRectF(at.x() - 30, 92, 60, 24), thingName(things[i]));
    }
    return c.png();
}

QByteArray numberLine(int from, int to, int step, const QList<int> &labelled, int ask)
{
    // Integer division: a range that is not a multiple of the step stops at the last whole tick. 0
    // to 20 with step 2 gives 10 ticks.
    const int ticks = (to - from) / step;
    // Ticks are at most 56 pixels apart and fill at most 560: 10 ticks keep 56 each, while 20
    // ticks get 28.
    const double gap = qMin(56.0, 560.0 / qMax(ticks, 1));
    Canvas c(int(60 + ticks * gap + 40), 120);
    QPainter &p = c.p;
    const double y = 70, x0 = 40;
    p.setPen(QPen(ink, 2.5));
    // The axis overhangs 15 pixels on the left and 25 on the right, where two short strokes form
    // its arrow head.
    p.drawLine(QPointF(x0 - 15, y), QPointF(x0 + ticks * gap + 25, y));
    p.drawLine(QPointF(x0 + ticks * gap + 25, y), QPointF(x0 + ticks * gap + 15, y - 6));
    p.drawLine(QPointF(x0 + ticks * gap + 25, y), QPointF(x0 + ticks * gap + 15, y + 6));
    c.font(16);
    for (int i = 0; i <= ticks; ++i) {
        const int v = from + i * step;
        const double x = x0 + i * gap;
        p.setPen(QPen(ink, 2));
        p.drawLine(QPointF(x, y - 8), QPointF(x, y + 8));
        // Only values listed in labelled get numbers, and negative ones are written with a
        // full-width minus.
        if (labelled.contains(v))
            c.text(QRectF(x - 30, y + 10, 60, 24), v < 0 ? QStringLiteral("－") + QString::number(-v) : QString::number(v));
        // A red downward arrow with a "?" above it marks the asked value; an ask value that is not
        // on a tick gets no mark.
        if (v == ask) {
            p.setPen(QPen(QColor(0xe0, 0x40, 0x40), 3));
            p.drawLine(QPointF(x, y - 44), QPointF(x, y - 14));
            p.drawLine(QPointF(x, y - 14), QPointF(x - 6, y - 24));
            p.drawLine(QPointF(x, y - 14), QPointF(x + 6, y - 24));
            c.font(18, true);
            c.text(QRectF(x - 20, 2, 40, 24), QStringLiteral("?"));
            // The font is set back for the numbers of later ticks.
            c.font(16);
        }
    }
    return c.png();
}

namespace {
// The first vertex points straight up and the rest follow every 360 / n degrees, turning clockwise
// on screen.
QPolygonF regular(QPointF o, double r, int n)
{
    QPolygonF poly;
    for (int i = 0; i < n; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / n;
        poly << o + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return poly;
}
}

// Each shape has fixed proportions and no labels; an unknown name gives a blank white picture.
QByteArray planeShape(const QString &name)
{
    Canvas c(260, 200);
    QPainter &p = c.p;
    p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 3));
    p.setBrush(fill);
    if (name == QStringLiteral("三角形")) {
        p.drawPolygon(QPolygonF{QPointF(40, 170), QPointF(220, 170), QPointF(150, 30)});
    } else if (name == QStringLiteral("正方形")) {
        p.drawRect(QRectF(60, 30, 140, 140));
    } else if (name == QStringLiteral("长方形")) {
        p.drawRect(QRectF(30, 50, 200, 110));
    } else if (name == QStringLiteral("圆")) {
        p.drawEllipse(QPointF(130, 100), 75, 75);
    } else if (name == QStringLiteral("平行四边形")) {
        p.drawPolygon(QPolygonF{QPointF(20, 160), QPointF(180, 160), QPointF(240, 50), QPointF(80, 50)});
    } else if (name == QStringLiteral("梯形")) {
        p.drawPolygon(QPolygonF{QPointF(20, 160), QPointF(240, 160), QPointF(180, 50), QPointF(70, 50)});
    } else if (name == QStringLiteral("五边形")) {
        p.drawPolygon(regular(QPointF(130, 105), 80, 5));
    } else if (name == QStringLiteral("六边形")) {
        p.drawPolygon(regular(QPointF(130, 100), 80, 6));
    }
    return c.png();
}

// Unlabelled solids in fixed proportions; an unknown name leaves the canvas blank.
QByteArray solid(const QString &name)
{
    Canvas c(260, 220);
    QPainter &p = c.p;
    const QColor front(0xa8, 0xd4, 0xff), top(0xd8, 0xec, 0xff), side(0x7f, 0xb8, 0xf0);
    p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 2.5));
    // Every box shares the same three face colours, so the cuboid and the cube differ only in the
    // size of their faces.
    auto box = [&](double x, double y, double w, double h, double d) { drawBox(p, QRectF(x, y, w, h), d, front, top, side); };
    if (name == QStringLiteral("长方体")) {
        box(30, 80, 150, 100, 50);
    } else if (name == QStringLiteral("正方体")) {
        box(55, 80, 110, 110, 50);
    } else if (name == QStringLiteral("圆柱") || name == QStringLiteral("圆锥")) {
        // A horizontal gradient, lightest at 45% and darker at both edges, shades the curved
        // surface.
        QLinearGradient g(60, 0, 200, 0);
        g.setColorAt(0, side);
        g.setColorAt(0.45, top);
        g.setColorAt(1, side);
        p.setBrush(g);
        if (name == QStringLiteral("圆柱")) {
            QPainterPath body;
            // The body runs down the left side, along the lower half of the base ellipse (from 180
            // degrees through the bottom), up the right side and back; the top ellipse is then
            // painted over its upper end.
            body.moveTo(60, 50);
            body.lineTo(60, 180);
            body.arcTo(QRectF(60, 160, 140, 40), 180, 180);
            body.lineTo(200, 50);
            body.closeSubpath();
            p.drawPath(body);
            p.setBrush(top);
            p.drawEllipse(QRectF(60, 30, 140, 40));
        } else {
            QPainterPath body;
            body.moveTo(130, 20);
            body.lineTo(60, 180);
            body.arcTo(QRectF(60, 160, 140, 40), 180, 180);
            body.closeSubpath();
            p.drawPath(body);
            // Only the cone shows its base's back half, dashed, as the hidden edge.
            p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 1.5, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(60, 160, 140, 40), 0, 180 * 16);
        }
    } else if (name == QStringLiteral("球")) {
        // The gradient's centre sits up and to the left of the sphere's centre, so the highlight
        // falls there.
        QRadialGradient g(QPointF(105, 85), 110);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, side);
        p.setBrush(g);
        p.drawEllipse(QPointF(130, 110), 85, 85);
    }
    return c.png();
}

namespace {
// The first number written in a label ("r＝5厘米" gives 5), or `otherwise` when it has none.
double firstNumber(const QString &text, double otherwise)
{
    // Integers and decimals both count, such as "2.5"; only the first match in the text is used.
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?"));
    const auto m = number.match(text);
    const double v = m.hasMatch() ? m.captured().toDouble() : 0;
    // A zero or missing number falls back to the default, so the later scale factors never divide
    // by zero: "0厘米" gives the default, just like a label with no number.
    return v > 0 ? v : otherwise;
}

void label(Canvas &c, QPointF at, const QString &s)
{
    // Draws a 140 by 28 box centred on the point, in ink at 18 pixels.
    c.font(18);
    c.p.setPen(ink);
    c.p.drawText(QRectF(at.x() - 70, at.y() - 14, 140, 28), Qt::AlignCenter, s);
}
void dashed(QPainter &p, QPointF a, QPointF b)
{
    // The painter is saved and restored so the caller's pen survives the red dashed one.
    p.save();
    p.setPen(QPen(QColor(0xe0, 0x40, 0x40), 2, Qt::DashLine));
    p.drawLine(a, b);
    p.restore();
}
void rightMark(QPainter &p, QPointF foot, int dir)
{
    // The mark is a 10-pixel square corner above the foot; dir = 1 puts it right of the line and
    // −1 to its left.
    p.save();
    p.setPen(QPen(QColor(0xe0, 0x40, 0x40), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{foot + QPointF(dir * 10, 0), foot + QPointF(dir * 10, -10), foot + QPointF(0, -10)});
    p.restore();
}
}

QByteArray rectangle(const QString &width, const QString &height, bool square)
{
    Canvas c(380, 220);
    QPainter &p = c.p;
    p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 3));
    p.setBrush(fill);
    // The default boxes: a 140-pixel square, or a 220 by 120 rectangle when the labels cannot be
    // read to scale.
    QRectF r = square ? QRectF(90, 30, 140, 140) : QRectF(40, 45, 220, 120);
    // Sides given in one unit ("14厘米", "2厘米") are drawn to their proportion: a long thin
    // strip looks long and thin. The thinner side keeps enough room to be seen and labelled.
    static const QRegularExpression measure(QStringLiteral("^(\\d+(?:\\.\\d+)?)(\\D+)$"));
    // A whole label must be a number followed by a unit of non-digits, and both units must be the
    // same.
    const auto w = measure.match(width), h = measure.match(height);
    if (!square && w.hasMatch() && h.hasMatch() && w.captured(2) == h.captured(2)) {
        const double wide = w.captured(1).toDouble(), tall = h.captured(1).toDouble();
        if (wide > 0 && tall > 0) {
            // For 14厘米 by 2厘米, scale = min(250 / 14, 150 / 2) ≈ 17.9, so the strip is 250 by 36
            // pixels, centred at (150, 105); a side under 30 pixels is raised to 30.
            const double scale = qMin(250.0 / wide, 150.0 / tall);
            const double rw = qMax(30.0, wide * scale), rh = qMax(30.0, tall * scale);
            r = QRectF(150 - rw / 2, 105 - rh / 2, rw, rh);
        }
    }
    p.drawRect(r);
    // The width's label always goes under the shape.
    label(c, QPointF(r.center().x(), r.bottom() + 22), width);
    if (!height.isEmpty()) {
        // The side label starts just right of the shape, so long texts stay inside the picture.
        c.font(18);
        p.setPen(ink);
        // The box spans from 8 pixels right of the shape to 2 pixels before the canvas edge.
        p.drawText(QRectF(r.right() + 8, r.center().y() - 14, c.width() - r.right() - 10, 28), Qt::AlignLeft | Qt::AlignVCenter, height);
    }
    return c.png();
}

QByteArray parallelogram(const QString &base, const QString &height)
{
    // Base and height share one scale. The height's label sits right of the dashed height line:
    // inside the shape when there is room, else the height is drawn from the upper right corner
    // down to the extended base, with its label outside.
    const double b = firstNumber(base, 8), h = firstNumber(height, 5);
    // For base 6 and height 4, scale = min(36.7, 35) = 35, giving 210 by 140. Each side is then
    // kept within its bounds, so the shape never outgrows the canvas.
    const double scale = qMin(220 / b, 140 / h);
    const double bw = qBound(90.0, b * scale, 220.0), hh = qBound(40.0, h * scale, 140.0);
    // The slant is 30% of the base, kept between 30 and 70 pixels.
    const double slant = qBound(30.0, 0.3 * bw, 70.0);
    Canvas c(340, 220);
    QPainter &p = c.p;
    c.font(18);
    // The height label is measured in the 18-pixel font it is drawn in, plus 8 pixels of slack.
    const double textWidth = p.fontMetrics().horizontalAdvance(height) + 8;
    const double y = 180;
    // Room right of a height line 10 past the upper left corner, at half the height.
    const bool inside = bw - slant / 2 - 10 - 6 >= textWidth;
    // The shape is centred in the 340-pixel canvas together with the outside label's width, when
    // the label goes outside.
    const double x0 = (340 - bw - slant - (inside ? 0 : textWidth + 12)) / 2;
    // Outside, the height line drops from the upper right corner, which lies slant pixels past the
    // base's end, and the base is extended with a dashed line to meet it.
    const double hx = inside ? x0 + slant + 10 : x0 + bw + slant;
    p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 3));
    p.setBrush(fill);
    p.drawPolygon(QPolygonF{QPointF(x0, y), QPointF(x0 + bw, y), QPointF(x0 + bw + slant, y - hh), QPointF(x0 + slant, y - hh)});
    if (!inside)
        dashed(p, QPointF(x0 + bw, y), QPointF(hx, y));
    dashed(p, QPointF(hx, y - hh), QPointF(hx, y));
    // The right-angle mark turns towards the shape: right of the inside line, left of the outside
    // one.
    rightMark(p, QPointF(hx, y), inside ? 1 : -1);
    label(c, QPointF(x0 + bw / 2, y + 22), base);
    c.font(18);
    p.setPen(ink);
    p.drawText(QRectF(hx + 6, y - hh / 2 - 14, textWidth, 28), Qt::AlignLeft | Qt::AlignVCenter, height);
    return c.png();
}

QByteArray triangle(const QString &base, const QString &height)
{
    // Base and height share one scale, so a 12厘米 height stands taller than a 4厘米 base; the
    // shorter one keeps enough length to be seen.
    const double b = firstNumber(base, 8), h = firstNumber(height, 5);
    // Same scheme as the parallelogram, with a wider base limit of 270.
    const double scale = qMin(270 / b, 140 / h);
    const double bw = qBound(90.0, b * scale, 270.0), hh = qBound(40.0, h * scale, 140.0);
    Canvas c(340, 220);
    QPainter &p = c.p;
    c.font(18);
    const double textWidth = p.fontMetrics().horizontalAdvance(height) + 8;
    const double y = 180;
    // The height's label sits right of the dashed height line, inside the triangle: the apex
    // stands over a point near the left of the base and the label as low on the line as the room
    // needs. A triangle too narrow for that is drawn with its apex over the left corner, the
    // height along its left side and the label outside it.
    bool inside = false;
    // apexAt is the apex's position along the base as a fraction; it stays 0, keeping the apex
    // over the left corner, when no fit is found.
    double apexAt = 0, labelY = y - hh / 2;
    // Tries the apex at 0.3 and then 0.2 of the base, and the label centre halfway and then 0.7
    // down the height; the first pair with room wins and later pairs are skipped.
    for (const double t : {0.3, 0.2}) {
        for (const double down : {0.5, 0.7}) {
            const double centre = y - hh * (1 - down);
            // The label box reaches 14 pixels below its centre and the right-angle mark 10 pixels
            // above the base, so a centre under 24 pixels above the base would overlap the mark.
            if (inside || y - centre < 24)
                continue;
            // The right side's distance from the line at the top of the label's box.
            const double room = (centre - 14 - (y - hh)) / hh * (1 - t) * bw;
            if (room >= textWidth + 6)
                inside = true, apexAt = t, labelY = centre;
        }
    }
    // With the label outside, the left corner moves right far enough to leave textWidth + 12
    // pixels for the label.
    const double x0 = inside ? 170 - bw / 2 : qMax(textWidth + 12, 170 - bw / 2);
    // A label outside the left corner pushes the base right; it still ends inside the picture.
    const double bx = qMin(bw, 330 - x0);
    const double hx = x0 + apexAt * bx;
    p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 3));
    p.setBrush(fill);
    p.drawPolygon(QPolygonF{QPointF(x0, y), QPointF(x0 + bx, y), QPointF(hx, y - hh)});
    dashed(p, QPointF(hx, y - hh), QPointF(hx, y));
    rightMark(p, QPointF(hx, y), 1);
    label(c, QPointF(x0 + bx / 2, y + 22), base);
    c.font(18);
    p.setPen(ink);
    // Inside, the label starts right of the height line; outside, it ends left of the left side,
    // at half the height.
    if (inside)
        p.drawText(QRectF(hx + 6, labelY - 14, textWidth, 28), Qt::AlignLeft | Qt::AlignVCenter, height);
    else
        p.drawText(QRectF(hx - 6 - textWidth, labelY - 14, textWidth, 28), Qt::AlignRight | Qt::AlignVCenter, height);
    return c.png();
}

QByteArray trapezoid(const QString &top, const QString &bottom, const QString &height)
{
    // To the proportions of its labels: the top, the bottom and the height share one scale.
    const double t = firstNumber(top, 4), b = firstNumber(bottom, 8), h = firstNumber(height, 4);
    // For top 4, bottom 8 and height 4, scale = min(280 / 8, 130 / 4) = 32.5, so the bottom is
    // 260, the top 130 and the height 130 pixels.
    const double scale = qMin(280 / qMax(t, b), 130 / h);
    // The bottom has no bound; the top and the height keep at least 24 and 30 pixels.
    const double bw = b * scale, tw = qMax(24.0, t * scale), hh = qMax(30.0, h * scale);
    Canvas c(340, 220);
    QPainter &p = c.p;
    // The base is centred at 170, and the top starts 35% of the width difference along, so the two
    // legs lean differently. In the example, x0 = 40 and tx = 40 + 130 × 0.35 = 85.5.
    const double y = 175, x0 = 170 - bw / 2, tx = x0 + (bw - tw) * 0.35;
    p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 3));
    p.setBrush(fill);
    p.drawPolygon(QPolygonF{QPointF(x0, y), QPointF(x0 + bw, y), QPointF(tx + tw, y - hh), QPointF(tx, y - hh)});
    // The height line drops from the middle of the top side.
    const double hx = tx + tw * 0.5;
    dashed(p, QPointF(hx, y - hh), QPointF(hx, y));
    rightMark(p, QPointF(hx, y), 1);
    label(c, QPointF(tx + tw / 2, y - hh - 20), top);
    label(c, QPointF(170, y + 22), bottom);
    // The height's label sits inside beside the dashed line when there is room, else outside the leg.
    const double rightMid = (x0 + bw + tx + tw) / 2;
    label(c, QPointF(rightMid - hx > 70 ? hx + 34 : rightMid + 32, y - hh / 2), height);
    return c.png();
}

QByteArray circle(const QString &text, bool diameter)
{
    Canvas c(260, 240);
    QPainter &p = c.p;
    const QPointF o(130, 120);
    p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 3));
    p.setBrush(fill);
    p.drawEllipse(o, 95, 95);
    p.setPen(QPen(QColor(0xe0, 0x40, 0x40), 2.5));
    // A diameter spans the whole circle; a radius runs from the centre to the right edge.
    if (diameter)
        p.drawLine(o - QPointF(95, 0), o + QPointF(95, 0));
    else
        p.drawLine(o, o + QPointF(95, 0));
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(o, 4, 4);
    // The label sits 18 pixels above the middle of the line: at the centre for a diameter, 48
    // pixels right of it for a radius.
    label(c, o + QPointF(diameter ? 0 : 48, -18), text);
    return c.png();
}

QByteArray cuboid(const QString &length, const QString &width, const QString &height)
{
    // Length, width and height share one scale (a 2分米 height is a flat slab beside a 12分米
    // length); each edge keeps enough length to be seen. The width recedes at a slant.
    const double L = firstNumber(length, 6), W = firstNumber(width, 4), H = firstNumber(height, 4);
    // For length 12, width 4 and height 2, scale = min(15.8, 60, 22.5) = 15.8, so the front is 190
    // by 32 pixels and the receding edge 63.
    const double scale = qMin(qMin(190 / L, 120 / H), 90 / W);
    const double w = qBound(50.0, L * scale, 200.0), h = qBound(30.0, H * scale, 130.0), d = qBound(28.0, W * scale, 90.0);
    // The receding edge goes 0.8 of its length to the right and 0.56 of it up.
    const double dx = d * 0.8, dy = d * 0.56;
    Canvas c(420, 240);
    QPainter &p = c.p;
    // The front face stands on y = 200 with its left edge at x = 80.
    const double x = 80, y = 200 - h;
    p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 2.5));
    p.setBrush(QColor(0xa8, 0xd4, 0xff));
    p.drawRect(QRectF(x, y, w, h));
    p.setBrush(QColor(0xd8, 0xec, 0xff));
    p.drawPolygon(QPolygonF{QPointF(x, y), QPointF(x + dx, y - dy), QPointF(x + w + dx, y - dy), QPointF(x + w, y)});
    p.setBrush(QColor(0x7f, 0xb8, 0xf0));
    p.drawPolygon(QPolygonF{QPointF(x + w, y), QPointF(x + w + dx, y - dy), QPointF(x + w + dx, y + h - dy), QPointF(x + w, y + h)});
    label(c, QPointF(x + w / 2, y + h + 20), length);
    // The width along the lower right edge, the height left of the front face.
    c.font(18);
    p.setPen(ink);
    // The width's label sits beside the middle of the lower receding edge; the height's label is
    // right-aligned in the strip left of the front face.
    p.drawText(QRectF(x + w + dx / 2 + 6, y + h - dy / 2 - 12, 120, 28), Qt::AlignLeft | Qt::AlignVCenter, width);
    p.drawText(QRectF(0, y + h / 2 - 14, x - 6, 28), Qt::AlignRight | Qt::AlignVCenter, height);
    return c.png();
}

QByteArray cylinder(const QString &radius, const QString &height, bool cone)
{
    // Drawn to the proportions its labels state (a short wide cylinder looks short and wide).
    const double r = firstNumber(radius, 5), h = firstNumber(height, 10);
    // For radius 5 and height 10, scale = min(20, 16) = 16, so the body is 160 wide and 160 tall.
    // The ellipses are 0.28 of the width high, kept between 14 and 50 pixels (here 44.8).
    const double scale = qMin(200 / (2 * r), 160 / h);
    const double w = qMax(44.0, 2 * r * scale), tall = qMax(26.0, h * scale), e = qBound(14.0, w * 0.28, 50.0);
    Canvas c(340, 268);
    QPainter &p = c.p;
    const QColor side(0x7f, 0xb8, 0xf0), top(0xd8, 0xec, 0xff);
    const double cx = 150, bottomY = 208, left = cx - w / 2, right = cx + w / 2, topY = bottomY - tall;
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, side);
    g.setColorAt(0.45, top);
    g.setColorAt(1, side);
    p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 2.5));
    p.setBrush(g);
    const QRectF base(left, bottomY - e / 2, w, e);
    QPainterPath body;
    if (cone) {
        body.moveTo(cx, topY);
        body.lineTo(left, bottomY);
        // The arc from 180 degrees through 180 more follows the front, lower half of the base
        // ellipse.
        body.arcTo(base, 180, 180);
        body.closeSubpath();
    } else {
        body.moveTo(left, topY);
        body.lineTo(left, bottomY);
        body.arcTo(base, 180, 180);
        body.lineTo(right, topY);
        body.closeSubpath();
    }
    p.drawPath(body);
    if (!cone) {
        p.setBrush(top);
        p.drawEllipse(QRectF(left, topY - e / 2, w, e));
    }
    p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The back half of the base is dashed over the body for both solids, as the hidden edge.
    p.drawArc(base, 0, 180 * 16);
    p.setPen(QPen(QColor(0xe0, 0x40, 0x40), 2.5));
    // The radius is a red line from the base's centre to its right end, and the height is dashed
    // from the top centre down to the base's centre.
    p.drawLine(QPointF(cx, bottomY), QPointF(right, bottomY));
    dashed(p, QPointF(cx, topY), QPointF(cx, bottomY));
    label(c, QPointF(cx + w / 4 + 10, bottomY + e / 2 + 18), radius);
    c.font(18);
    c.p.setPen(ink);
    c.p.drawText(QRectF(right + 8, (topY + bottomY) / 2 - 14, 120, 28), Qt::AlignLeft | Qt::AlignVCenter, height);
    return c.png();
}

QByteArray angle(int degrees)
{
    Canvas c(300, 220);
    QPainter &p = c.p;
    const double a = qDegreesToRadians(double(degrees));
    // An obtuse angle moves the vertex right to (170, 170) and shortens the base arm to 110, so
    // the second arm, which leans left, stays on the canvas: 120 degrees ends at about (100, 49).
    const QPointF o = degrees > 90 ? QPointF(170, 170) : QPointF(60, 170);
    p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(o, o + QPointF(degrees > 90 ? 110 : 210, 0));
    const double len = 140;
    p.drawLine(o, o + QPointF(len * std::cos(a), -len * std::sin(a)));
    p.setPen(QPen(QColor(0xe0, 0x40, 0x40), 2));
    p.setBrush(Qt::NoBrush);
    // A right angle gets a square mark, and any other angle gets an arc from the base arm, counted
    // anticlockwise in sixteenths of a degree as Qt expects.
    if (degrees == 90)
        p.drawPolyline(QPolygonF{o + QPointF(22, 0), o + QPointF(22, -22), o + QPointF(0, -22)});
    else
        p.drawArc(QRectF(o.x() - 28, o.y() - 28, 56, 56), 0, degrees * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(o, 4, 4);
    return c.png();
}

QByteArray angleFan(int rays)
{
    Canvas c(300, 220);
    QPainter &p = c.p;
    const QPointF o(100, 195);
    p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 3.5, Qt::SolidLine, Qt::RoundCap));
    // Between 2 and 5 rays are spread evenly over 110 degrees: 4 rays stand at 0, 36.7, 73.3 and
    // 110.
    const int n = qBound(2, rays, 5);
    const double spread = 110.0;
    for (int i = 0; i < n; ++i) {
        const double a = qDegreesToRadians(spread * i / (n - 1));
        p.drawLine(o, o + QPointF(170 * std::cos(a), -170 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(o, 4.5, 4.5);
    return c.png();
}

QByteArray twoAngles(int left, int right, bool longLeft)
{
    Canvas c(440, 220);
    QPainter &p = c.p;
    // Draws one angle: the base arm to the right, the second arm at the given degrees, an arc of
    // radius 24, and the name on the bisector 34 pixels out.
    const auto one = [&](QPointF o, int degrees, double len, const QString &name) {
        const double a = qDegreesToRadians(double(degrees));
        p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(o, o + QPointF(len, 0));
        p.drawLine(o, o + QPointF(len * std::cos(a), -len * std::sin(a)));
        p.setPen(QPen(QColor(0xe0, 0x40, 0x40), 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(o.x() - 24, o.y() - 24, 48, 48), 0, degrees * 16);
        p.setPen(ink);
        c.font(18);
        const double mid = a / 2;
        p.drawText(QRectF(o.x() + 34 * std::cos(mid) + 2, o.y() - 34 * std::sin(mid) - 24, 50, 26), Qt::AlignLeft | Qt::AlignVCenter, name);
    };
    // Arm lengths differ between the two angles while the angles stay as given; longLeft chooses
    // which angle gets the long arms.
    const double longSide = 170, shortSide = 80;
    one(QPointF(30, 180), left, longLeft ? longSide : shortSide, QStringLiteral("角1"));
    // The second vertex starts after the first angle's base arm, 50 pixels past a long arm or 60
    // past a short one.
    one(QPointF(longLeft ? 250 : 170, 180), right, longLeft ? shortSide : longSide, QStringLiteral("角2"));
    return c.png();
}

// width, height and depth are pixel sizes. from is 1 for a view from above and 2 for the side, and
// any other value looks from the front.
QByteArray lookAt(const QString &shape, double width, double height, double depth, int from, const QString &name)
{
    Canvas c(420, 300);
    QPainter &p = c.p;
    const QColor front(0xff, 0xd0, 0x8a), top(0xff, 0xe6, 0xbf), side(0xf0, 0xb0, 0x60);
    const QPointF base(190, 235);   // middle of the object's bottom front edge
    p.setPen(QPen(QColor(0xb0, 0x90, 0x70), 3));
    p.drawLine(QPointF(40, 236), QPointF(360, 236));   // the table
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x20), 2.5));
    QRectF body;
    if (shape == QStringLiteral("box")) {
        // The box's depth is drawn at 0.6 of the given value, and body covers its whole outline,
        // including the receding top and side.
        const double w = width, h = height, d = depth * 0.6;
        const double x = base.x() - w / 2, y = base.y() - h;
        drawBox(p, QRectF(x, y, w, h), d, front, top, side);
        // body is the object's bounding box, which is used below to aim the eye's arrow.
        body = QRectF(x, y - d * 0.7, w + d, h + d * 0.7);
    } else if (shape == QStringLiteral("can")) {
        // The can's end ellipses are 0.3 of its width high.
        const double w = width, h = height, e = w * 0.3;
        const double x = base.x() - w / 2, y = base.y() - h;
        QLinearGradient g(x, 0, x + w, 0);
        g.setColorAt(0, side);
        g.setColorAt(0.45, top);
        g.setColorAt(1, side);
        p.setBrush(g);
        QPainterPath path;
        path.moveTo(x, y);
        path.lineTo(x, y + h - e / 2);
        path.arcTo(QRectF(x, y + h - e, w, e), 180, 180);
        path.lineTo(x + w, y);
        path.closeSubpath();
        p.drawPath(path);
        p.setBrush(top);
        p.drawEllipse(QRectF(x, y - e / 2, w, e));
        body = QRectF(x, y - e / 2, w, h + e / 2);
    } else {
        // Any other shape is a ball whose diameter is the width; the height and depth go unused.
        const double rad = width / 2;
        QRadialGradient g(base + QPointF(-rad * 0.35, -rad * 1.35), rad * 1.3);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, side);
        p.setBrush(g);
        p.drawEllipse(QPointF(base.x(), base.y() - rad), rad, rad);
        body = QRectF(base.x() - rad, base.y() - 2 * rad, 2 * rad, 2 * rad);
    }
    // The eye and its arrow.
    QPointF eye, tip;
    // From above, the eye sits near the top of the canvas over the object's middle; from the side,
    // it sits at the right edge at the object's mid height.
    if (from == 1) {
        eye = QPointF(body.center().x(), 26);
        tip = QPointF(eye.x(), body.top() - 8);
    } else if (from == 2) {
        eye = QPointF(392, body.center().y());
        tip = QPointF(body.right() + 10, eye.y());
    } else {
        // Looked at from the front: from below the table's edge, towards the face turned to us.
        eye = QPointF(body.left() - 40, 276);
        // The arrow ends 30% of the way into the body, at most 40 pixels, and 16 pixels above its
        // bottom, but never above its middle.
        tip = QPointF(body.left() + qMin(body.width() * 0.3, 40.0), qMax(body.bottom() - 16, body.center().y()));
    }
    p.setPen(QPen(QColor(0x40, 0x40, 0x60), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(eye, 17, 10);
    p.setBrush(QColor(0x30, 0x70, 0xd0));
    p.drawEllipse(eye, 6, 6);
    // The arrow starts 22 pixels from the eye's centre along its direction, so it leaves from the
    // eye's edge.
    const QPointF start = eye + (tip - eye) * (22.0 / std::hypot(tip.x() - eye.x(), tip.y() - eye.y()));
    p.setPen(QPen(QColor(0xe0, 0x40, 0x40), 3));
    p.drawLine(start, tip);
    // The arrow head is two points 12 pixels back from the tip, 0.45 radians either side of the
    // arrow's direction.
    const double a = std::atan2(tip.y() - start.y(), tip.x() - start.x());
    p.setBrush(QColor(0xe0, 0x40, 0x40));
    p.drawPolygon(QPolygonF{tip, tip - QPointF(12 * std::cos(a - 0.45), 12 * std::sin(a - 0.45)),
                            tip - QPointF(12 * std::cos(a + 0.45), 12 * std::sin(a + 0.45))});
    c.font(18);
    p.setPen(ink);
    const QString where = from == 1 ? QStringLiteral("上面") : from == 2 ? QStringLiteral("侧面") : QStringLiteral("正面");
    // The side eye sits at the right edge, so its word goes under it; the other eyes have their
    // word to the right.
    if (from == 2)
        p.drawText(QRectF(eye.x() - 30, eye.y() + 12, 60, 24), Qt::AlignCenter, where);
    else
        p.drawText(QRectF(eye.x() + 22, eye.y() - 12, 60, 24), Qt::AlignLeft | Qt::AlignVCenter, where);
    c.font(20);
    p.drawText(QRectF(10, 8, 200, 30), Qt::AlignLeft | Qt::AlignVCenter, name);
    return c.png();
}

QByteArray cubeNet(int topColumn, int bottomColumn, const QStringList &labels)
{
    // Four squares in the middle row, with one above and one below, on a canvas of 320 by 220.
    const double cell = 60, x0 = 40, y0 = 20;
    Canvas c(int(x0 * 2 + cell * 4), int(y0 * 2 + cell * 3));
    QPainter &p = c.p;
    c.font(24, true);
    const auto square = [&](int col, int row, const QString &label) {
        const QRectF box(x0 + col * cell, y0 + row * cell, cell, cell);
        p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 2.5));
        p.setBrush(fill);
        p.drawRect(box);
        p.setPen(ink);
        p.drawText(box, Qt::AlignCenter, label);
    };
    // Labels 0 and 5 go on the upper and lower squares and labels 1 to 4 on the middle row; a
    // missing label leaves its square blank, and out-of-range columns are clamped to 0..3.
    square(qBound(0, topColumn, 3), 0, labels.value(0));
    for (int col = 0; col < 4; ++col)
        square(col, 1, labels.value(1 + col));
    square(qBound(0, bottomColumn, 3), 2, labels.value(5));
    return c.png();
}

QByteArray triangleAngles(int a, int b)
{
    Canvas c(340, 220);
    QPainter &p = c.p;
    // Place the apex so the drawing shows the angles roughly as labelled.
    const double base = 260, x0 = 40, y0 = 180;
    // The apex lies where the lines rising at a from the left corner and at b from the right
    // corner meet: ax × tan a = (base − ax) × tan b. 45 and 45 degrees give ax = 130 and ay = 130.
    const double ta = std::tan(qDegreesToRadians(double(a))), tb = std::tan(qDegreesToRadians(double(b)));
    double ax = base * tb / (ta + tb), ay = ax * ta;
    // An apex higher than 150 is lowered to 150 without moving sideways, so the drawn angles then
    // come out smaller than labelled: 60 and 70 degrees give ay ≈ 276, scaled to 150.
    const double scale = ay > 150 ? 150 / ay : 1.0;
    ax *= 1;
    ay *= scale;
    const QPointF A(x0, y0), B(x0 + base, y0), C(x0 + ax, y0 - ay);
    p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 3));
    p.setBrush(fill);
    p.drawPolygon(QPolygonF{A, B, C});
    c.font(17);
    p.setPen(ink);
    // The base angles are written just inside their corners, and the "?" goes under the apex.
    p.drawText(QRectF(A.x() + 16, A.y() - 30, 60, 26), Qt::AlignLeft | Qt::AlignVCenter, QString::number(a) + QStringLiteral("°"));
    p.drawText(QRectF(B.x() - 76, B.y() - 30, 60, 26), Qt::AlignRight | Qt::AlignVCenter, QString::number(b) + QStringLiteral("°"));
    c.font(20, true);
    p.drawText(QRectF(C.x() - 20, C.y() + 8, 40, 28), Qt::AlignCenter, QStringLiteral("?"));
    return c.png();
}

// A bar for a colour ("红色", "黄色") is drawn in that colour; other bars take the palette in turn.
static QColor barColour(const QString &label, int index)
{
    static const std::pair<const char16_t *, QColor> named[] = {
        {u"红", QColor(0xff, 0x6b, 0x6b)}, {u"黄", QColor(0xff, 0xd1, 0x3d)}, {u"蓝", QColor(0x4d, 0x96, 0xff)},
        {u"绿", QColor(0x6b, 0xcb, 0x77)}, {u"紫", QColor(0xa7, 0x7b, 0xe0)}, {u"橙", QColor(0xff, 0x9f, 0x43)},
        {u"粉", QColor(0xff, 0x9f, 0xc8)}, {u"白", QColor(0xf2, 0xf2, 0xf2)}, {u"黑", QColor(0x44, 0x44, 0x44)},
    };
    // Only labels of at most three characters that end in 色 are looked up, matched on their first
    // character: "红色" takes the red entry, while "浅蓝色" starts with another character and takes the
    // palette colour for its position.
    if (label.endsWith(QStringLiteral("色")) && label.size() <= 3)
        for (const auto &n : named)
            if (label.startsWith(QString::fromUtf16(n.first)))
                return n.second;
    return palette[index % 6];
}

QByteArray barChart(const QString &title, const QStringList &labels, const QList<int> &values, const QString &unit)
{
    // The labels set the bar count, and the values are read at the same indices.
    const int n = labels.size();
    const int barGap = 70;
    // Each bar takes a 70-pixel slot, so 8 bars make a width of 90 + 560 + 20 = 670.
    Canvas c(qMin(700, 90 + n * barGap + 20), 280);
    QPainter &p = c.p;
    // top starts at 1, so an all-zero chart still has a scale.
    int top = 1;
    for (int v : values)
        top = qMax(top, v);
    int step = 1;
    // Takes the smallest listed step that gives at most eight steps up to the highest value: 35
    // takes 5.
    for (int s : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000})
        if (top / s <= 8) { step = s; break; }
    // Ticks round the top up to a whole step and add one more when it already is one, so the top
    // line stays above the highest bar: 35 with step 5 gives 8 ticks (up to 40), and 33 gives 7
    // (up to 35).
    const int ticks = (top + step - 1) / step + (top % step == 0 ? 1 : 0);
    const double x0 = 70, y0 = 230, h = 170;
    // Pixels per unit over the 170-pixel axis: 8 ticks of 5 give 170 / 40 = 4.25, so a value of 35
    // stands 148.75 pixels tall.
    const double unitH = h / (ticks * step);
    c.font(18, true);
    p.setPen(ink);
    c.text(QRectF(0, 2, c.width(), 28), title);
    c.font(14);
    c.text(QRectF(4, 30, 70, 20), unit, Qt::AlignLeft);
    for (int i = 0; i <= ticks; ++i) {
        const double y = y0 - i * step * unitH;
        p.setPen(QPen(QColor(0xdd, 0xdd, 0xe6), 1));
        p.drawLine(QPointF(x0, y), QPointF(x0 + n * barGap + 10, y));
        p.setPen(ink);
        p.drawText(QRectF(x0 - 50, y - 10, 44, 20), Qt::AlignRight | Qt::AlignVCenter, QString::number(i * step));
    }
    p.setPen(QPen(ink, 2));
    p.drawLine(QPointF(x0, y0), QPointF(x0 + n * barGap + 10, y0));
    p.drawLine(QPointF(x0, y0), QPointF(x0, y0 - h - 8));
    for (int i = 0; i < n; ++i) {
        // Each 36-pixel bar sits 18 pixels into its slot; its value is written just above it and
        // its label, wrapped, below the axis.
        const double x = x0 + 18 + i * barGap;
        const double bh = values[i] * unitH;
        p.setPen(Qt::NoPen);
        p.setBrush(barColour(labels.value(i), i));
        p.drawRoundedRect(QRectF(x, y0 - bh, 36, bh), 3, 3);
        p.setPen(ink);
        c.font(14);
        p.drawText(QRectF(x - 10, y0 - bh - 20, 56, 18), Qt::AlignCenter, QString::number(values[i]));
        c.font(15);
        p.drawText(QRectF(x - 17, y0 + 4, 70, 40), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, labels[i]);
    }
    return c.png();
}

QByteArray lineChart(const QString &title, const QStringList &labels, const QList<int> &values, const QString &unit)
{
    const int n = labels.size();
    const int gap = 64;
    Canvas c(qMin(700, 100 + n * gap), 280);
    QPainter &p = c.p;
    int top = 1;
    for (int v : values)
        top = qMax(top, v);
    int step = 1;
    for (int s : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000})
        if (top / s <= 8) { step = s; break; }
    // One step is always added above the top here: 33 with step 5 gives 7 ticks, and 35 gives 8.
    const int ticks = top / step + 1;
    const double x0 = 70, y0 = 230, h = 170, unitH = h / (ticks * step);
    c.font(18, true);
    p.setPen(ink);
    c.text(QRectF(0, 2, c.width(), 28), title);
    c.font(14);
    c.text(QRectF(4, 30, 70, 20), unit, Qt::AlignLeft);
    for (int i = 0; i <= ticks; ++i) {
        const double y = y0 - i * step * unitH;
        p.setPen(QPen(QColor(0xdd, 0xdd, 0xe6), 1));
        p.drawLine(QPointF(x0, y), QPointF(x0 + n * gap, y));
        p.setPen(ink);
        p.drawText(QRectF(x0 - 50, y - 10, 44, 20), Qt::AlignRight | Qt::AlignVCenter, QString::number(i * step));
    }
    p.setPen(QPen(ink, 2));
    p.drawLine(QPointF(x0, y0), QPointF(x0 + n * gap, y0));
    p.drawLine(QPointF(x0, y0), QPointF(x0, y0 - h - 8));
    QPolygonF line;
    // Points sit in the middle of 64-pixel slots, 32 pixels past the axis.
    for (int i = 0; i < n; ++i)
        line << QPointF(x0 + 32 + i * gap, y0 - values[i] * unitH);
    p.setPen(QPen(palette[1], 3));
    // The line is drawn before the dots so that the dots cover its joints.
    p.drawPolyline(line);
    for (int i = 0; i < n; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(palette[0]);
        p.drawEllipse(line[i], 5, 5);
        p.setPen(ink);
        c.font(13);
        p.drawText(QRectF(line[i].x() - 28, line[i].y() - 26, 56, 18), Qt::AlignCenter, QString::number(values[i]));
        c.font(14);
        p.drawText(QRectF(line[i].x() - 32, y0 + 4, 64, 36), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, labels[i]);
    }
    return c.png();
}

namespace {

// The value axis of a chart: a step that gives at most eight ticks above 0.
int chartStep(int top)
{
    for (int s : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000})
        if (top / s <= 8)
            return s;
    // A top of 9000 or more keeps the step at 1000 and so gets more than eight ticks.
    return 1000;
}

// A legend of two series at the top right: a coloured mark and the name.
void legend(Canvas &c, const QStringList &series, bool lines)
{
    QPainter &p = c.p;
    c.font(14);
    // Entries are laid out right to left from 10 pixels before the edge, so the last series ends
    // up rightmost, each mark 26 pixels left of its name.
    double x = c.width() - 10;
    for (int i = int(series.size()) - 1; i >= 0; --i) {
        const double w = QFontMetricsF(p.font()).horizontalAdvance(series[i]);
        x -= w;
        p.setPen(ink);
        p.drawText(QRectF(x, 32, w + 4, 20), Qt::AlignLeft | Qt::AlignVCenter, series[i]);
        x -= 26;
        if (lines) {
            // Colours and line styles follow the series index as the compound charts draw them:
            // the first series solid in palette[0], the second dashed in palette[1].
            p.setPen(QPen(palette[i], 3, i == 0 ? Qt::SolidLine : Qt::DashLine));
            p.drawLine(QPointF(x, 42), QPointF(x + 20, 42));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(palette[i]);
            p.drawRect(QRectF(x + 3, 35, 14, 14));
        }
        x -= 16;
    }
}

// Grid lines and numbers of a value axis from 0 to ticks * step, between x0 and x1.
void valueAxis(Canvas &c, double x0, double x1, double y0, double unitH, int ticks, int step)
{
    QPainter &p = c.p;
    c.font(14);
    // Grid lines run from 0 to ticks × step, each with its value right-aligned left of x0.
    for (int i = 0; i <= ticks; ++i) {
        const double y = y0 - i * step * unitH;
        p.setPen(QPen(QColor(0xdd, 0xdd, 0xe6), 1));
        p.drawLine(QPointF(x0, y), QPointF(x1, y));
        p.setPen(ink);
        p.drawText(QRectF(x0 - 50, y - 10, 44, 20), Qt::AlignRight | Qt::AlignVCenter, QString::number(i * step));
    }
    p.setPen(QPen(ink, 2));
    p.drawLine(QPointF(x0, y0), QPointF(x1, y0));
    // The vertical axis overshoots the top grid line by 8 pixels.
    p.drawLine(QPointF(x0, y0), QPointF(x0, y0 - ticks * step * unitH - 8));
}

// The frame of a compound chart (value axis from x = 70 to `x1` at y = 250, 170 high): title,
// unit, legend and the axis scaled to the larger series. Returns the height of one unit.
double compoundFrame(Canvas &c, const QString &title, const QString &unit, const QStringList &series, bool lines,
                     const QList<int> &first, const QList<int> &second, double x1)
{
    int top = 1;
    // Both series share one scale, so their heights can be compared directly.
    for (const QList<int> *values : {&first, &second})
        for (int v : *values)
            top = qMax(top, v);
    const int step = chartStep(top);
    // One step is added above the top: 48 takes step 10 (48 / 5 is over 8), giving 5 ticks and 170
    // / 50 = 3.4 pixels a unit.
    const int ticks = top / step + 1;
    const double unitH = 170.0 / (ticks * step);
    c.font(18, true);
    c.p.setPen(ink);
    c.text(QRectF(0, 2, c.width(), 28), title);
    c.font(14);
    c.text(QRectF(4, 34, 70, 20), unit, Qt::AlignLeft);
    legend(c, series, lines);
    valueAxis(c, 70, x1, 250, unitH, ticks, step);
    return unitH;
}

}

QByteArray doubleBarChart(const QString &title, const QStringList &labels, const QStringList &series,
                          const QList<int> &first, const QList<int> &second, const QString &unit)
{
    const int n = int(labels.size());
    const int groupGap = 96;
    Canvas c(qMin(700, 90 + n * groupGap + 20), 300);
    QPainter &p = c.p;
    const double x0 = 70, y0 = 250;
    // The axis runs to 10 pixels past the last group.
    const double unitH = compoundFrame(c, title, unit, series, false, first, second, x0 + n * groupGap + 10);
    for (int i = 0; i < n; ++i) {
        const double x = x0 + 14 + i * groupGap;
        for (int sIndex = 0; sIndex < 2; ++sIndex) {
            // A series shorter than the labels reads 0 there, which draws a flat bar marked "0".
            const int v = (sIndex == 0 ? first : second).value(i);
            // The two 30-pixel bars of a group stand 34 pixels apart, starting 14 pixels into its
            // 96-pixel slot.
            const double bh = v * unitH, bx = x + sIndex * 34;
            p.setPen(Qt::NoPen);
            p.setBrush(palette[sIndex]);
            p.drawRect(QRectF(bx, y0 - bh, 30, bh));
            p.setPen(ink);
            c.font(13);
            p.drawText(QRectF(bx - 8, y0 - bh - 18, 46, 16), Qt::AlignCenter, QString::number(v));
        }
        c.font(15);
        p.drawText(QRectF(x - 10, y0 + 4, 84, 40), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, labels[i]);
    }
    return c.png();
}

QByteArray doubleLineChart(const QString &title, const QStringList &labels, const QStringList &series,
                           const QList<int> &first, const QList<int> &second, const QString &unit)
{
    const int n = int(labels.size());
    const int gap = 70;
    Canvas c(qMin(700, 100 + n * gap), 300);
    QPainter &p = c.p;
    const double x0 = 70, y0 = 250;
    const double unitH = compoundFrame(c, title, unit, series, true, first, second, x0 + n * gap);
    for (int sIndex = 0; sIndex < 2; ++sIndex) {
        const QList<int> &values = sIndex == 0 ? first : second;
        QPolygonF line;
        for (int i = 0; i < n; ++i)
            line << QPointF(x0 + 34 + i * gap, y0 - values.value(i) * unitH);
        p.setPen(QPen(palette[sIndex], 3, sIndex == 0 ? Qt::SolidLine : Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
        for (int i = 0; i < n; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(palette[sIndex]);
            p.drawEllipse(line[i], 5, 5);
            p.setPen(ink);
            c.font(13);
            // Of a month's two points the higher one has its number above, the lower one below, so
            // the numbers never sit between two close points; on a tie the first series is above.
            const int own = values.value(i), other = (sIndex == 0 ? second : first).value(i);
            // With 12 in the first series and 15 in the second, 15 is written above its point and
            // 12 below its own.
            const bool above = own > other || (own == other && sIndex == 0);
            const double dy = above ? -24 : 8;
            p.drawText(QRectF(line[i].x() - 28, line[i].y() + dy, 56, 16), Qt::AlignCenter, QString::number(values.value(i)));
        }
    }
    c.font(14);
    p.setPen(ink);
    // Each label is centred under its slot and wraps within 68 pixels.
    for (int i = 0; i < n; ++i)
        p.drawText(QRectF(x0 + 34 + i * gap - 34, y0 + 4, 68, 36), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, labels[i]);
    return c.png();
}

QByteArray pieChart(const QString &title, const QStringList &labels, const QList<int> &percents)
{
    Canvas c(460, 300);
    QPainter &p = c.p;
    c.font(18, true);
    p.setPen(ink);
    c.text(QRectF(0, 2, c.width(), 28), title);
    const QRectF disc(40, 50, 230, 230);
    const QPointF centre = disc.center();
    // Sectors clockwise from twelve o'clock; Qt counts angles anticlockwise from three o'clock
    // in sixteenths of a degree.
    double start = 90;
    // Starting at 90 degrees and drawing negative spans goes clockwise: percents 25, 50 and 25
    // give sectors from 12 to 3 o'clock, from 3 to 9, and from 9 to 12.
    for (int i = 0; i < labels.size(); ++i) {
        // Shares are percentages of the whole turn, and a missing percent counts as 0.
        const double span = 360.0 * percents.value(i) / 100.0;
        // White borders separate the sectors.
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(palette[i % 6]);
        p.drawPie(disc, int(start * 16), int(-span * 16));
        start -= span;
    }
    // The legend beside the disc: colour, name and share.
    c.font(16);
    for (int i = 0; i < labels.size(); ++i) {
        // Legend rows stand 36 pixels apart from y = 80, each with a coloured square, the name and
        // its share.
        const double y = 80 + i * 36;
        p.setPen(Qt::NoPen);
        p.setBrush(palette[i % 6]);
        p.drawRoundedRect(QRectF(292, y, 20, 20), 4, 4);
        p.setPen(ink);
        p.drawText(QRectF(320, y - 4, 140, 28), Qt::AlignLeft | Qt::AlignVCenter,
                   labels[i] + QLatin1Char(' ') + QString::number(percents.value(i)) + QLatin1Char('%'));
    }
    // The shares inside the sectors that are wide enough.
    start = 90;
    c.font(15, true);
    for (int i = 0; i < labels.size(); ++i) {
        const double span = 360.0 * percents.value(i) / 100.0;
        // Sectors under 10% get no number inside. Others get it on their bisector 72 pixels from
        // the centre, with the sine subtracted because screen y grows downwards.
        if (percents.value(i) >= 10) {
            const double mid = qDegreesToRadians(start - span / 2);
            const QPointF at(centre.x() + 72 * qCos(mid), centre.y() - 72 * qSin(mid));
            p.setPen(Qt::white);
            p.drawText(QRectF(at.x() - 30, at.y() - 12, 60, 24), Qt::AlignCenter, QString::number(percents.value(i)) + QLatin1Char('%'));
        }
        start -= span;
    }
    return c.png();
}

QByteArray cubeStack(const QList<QList<int>> &heights)
{
    // Cabinet projection: x to the right, depth up and to the right at half length.
    const double s = 44, dx = s * 0.5, dy = s * 0.42;
    // heights[r][col] is the number of cubes stacked at that spot; row 0 is the back row and the
    // last row is the front.
    const int rows = int(heights.size());
    int cols = 0, tallest = 0;
    for (const QList<int> &r : heights) {
        cols = qMax(cols, int(r.size()));
        for (int h : r)
            tallest = qMax(tallest, h);
    }
    // 3 rows, 4 columns and a tallest stack of 3 give 40 + 176 + 66 + 40 = 322 pixels wide and 40
    // + 132 + 55 + 30 ≈ 257 high.
    const int w = int(40 + cols * s + rows * dx + 40), hgt = int(40 + tallest * s + rows * dy + 30);
    Canvas c(w, hgt);
    QPainter &p = c.p;
    const QColor front(0x8e, 0xc5, 0xff), topFace(0xd6, 0xec, 0xff), side(0x5a, 0x9c, 0xe6);
    const double baseY = hgt - 24;
    // Back rows first, and in each row from the bottom up, so nearer cubes cover farther ones.
    for (int r = 0; r < rows; ++r) {
        // Each row further back shifts right by dx and up by dy.
        const int depth = rows - 1 - r;  // 0 = front row
        // Columns go left to right, so each cube's front face covers the right side of its left
        // neighbour.
        for (int col = 0; col < heights[r].size(); ++col) {
            for (int level = 0; level < heights[r][col]; ++level) {
                const double x = 30 + col * s + depth * dx;
                const double y = baseY - level * s - depth * dy;
                const QRectF face(x, y - s, s, s);
                const QPolygonF top{QPointF(x, y - s), QPointF(x + dx, y - s - dy), QPointF(x + s + dx, y - s - dy), QPointF(x + s, y - s)};
                const QPolygonF right{QPointF(x + s, y), QPointF(x + s, y - s), QPointF(x + s + dx, y - s - dy), QPointF(x + s + dx, y - dy)};
                p.setPen(QPen(ink, 1.6));
                p.setBrush(topFace);
                // The top and the right side are drawn before the front face, which then covers
                // their shared edges.
                p.drawPolygon(top);
                p.setBrush(side);
                p.drawPolygon(right);
                p.setBrush(front);
                p.drawRect(face);
            }
        }
    }
    // Where the pupil stands: an arrow marked 正面 below the front row.
    c.font(14);
    p.setPen(ink);
    p.drawText(QRectF(0, hgt - 22, w, 20), Qt::AlignCenter, QStringLiteral("↑ 正面"));
    return c.png();
}

QByteArray table(const QStringList &header, const QList<QStringList> &rows)
{
    const int cols = header.size();
    // Columns are at most 120 pixels wide and share 660 in all: 8 columns get 82 each.
    const int cw = qMin(120, 660 / qMax(cols, 1));
    const int rh = 38;
    Canvas c(20 + cols * cw, 20 + (rows.size() + 1) * rh);
    QPainter &p = c.p;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xdb, 0xea, 0xff));
    p.drawRect(QRectF(10, 10, cols * cw, rh));
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    // rows.size() + 2 horizontal lines frame the header and every data row.
    for (int r = 0; r <= rows.size() + 1; ++r)
        p.drawLine(QPointF(10, 10 + r * rh), QPointF(10 + cols * cw, 10 + r * rh));
    for (int col = 0; col <= cols; ++col)
        p.drawLine(QPointF(10 + col * cw, 10), QPointF(10 + col * cw, 10 + (rows.size() + 1) * rh));
    c.font(16, true);
    for (int col = 0; col < cols; ++col)
        c.text(QRectF(10 + col * cw, 10, cw, rh), header[col]);
    c.font(16);
    for (int r = 0; r < rows.size(); ++r)
        for (int col = 0; col < cols && col < rows[r].size(); ++col)
            c.text(QRectF(10 + col * cw, 10 + (r + 1) * rh, cw, rh), rows[r][col]);
    return c.png();
}

namespace {

// Simple animal heads a child knows at a glance: a cat with pointed ears and whiskers, a dog
// with floppy ears, a rabbit with long ears, a chick with a comb, a duck with a flat beak and
// a woolly sheep. False for a name that is not one of them.
bool drawAnimal(QPainter &p, const QString &name, QPointF at, double r)
{
    // Puts the eyes dy × r below the centre and spread × r either side, each with a small white
    // highlight.
    const auto eyes = [&](double dy, double spread) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x22, 0x22, 0x2a));
        p.drawEllipse(at + QPointF(-spread * r, dy * r), r * 0.11, r * 0.13);
        p.drawEllipse(at + QPointF(spread * r, dy * r), r * 0.11, r * 0.13);
        p.setBrush(Qt::white);
        p.drawEllipse(at + QPointF(-spread * r + r * 0.04, dy * r - r * 0.05), r * 0.04, r * 0.04);
        p.drawEllipse(at + QPointF(spread * r + r * 0.04, dy * r - r * 0.05), r * 0.04, r * 0.04);
    };
    const QPen outline(QColor(0x55, 0x44, 0x33), 1.4);
    if (name == QStringLiteral("猫")) {
        const QColor fur(0xff, 0xa9, 0x4d);
        p.setPen(outline);
        p.setBrush(fur);
        // The ears come first so the head covers their bases.
        p.drawPolygon(QPolygonF{at + QPointF(-r * 0.9, -r * 0.2), at + QPointF(-r * 0.75, -r * 1.15), at + QPointF(-r * 0.2, -r * 0.75)});
        p.drawPolygon(QPolygonF{at + QPointF(r * 0.9, -r * 0.2), at + QPointF(r * 0.75, -r * 1.15), at + QPointF(r * 0.2, -r * 0.75)});
        p.drawEllipse(at, r, r * 0.85);
        eyes(-0.1, 0.35);
        p.setBrush(QColor(0xff, 0x7a, 0x9a));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{at + QPointF(-r * 0.1, r * 0.15), at + QPointF(r * 0.1, r * 0.15), at + QPointF(0, r * 0.28)});
        p.setPen(QPen(QColor(0x55, 0x44, 0x33), 1));
        // Two whiskers on each side of the nose.
        for (int side : {-1, 1})
            for (double dy : {0.2, 0.35}) {
                p.drawLine(at + QPointF(side * r * 0.3, r * dy), at + QPointF(side * r * 1.05, r * (dy - 0.08)));
            }
        return true;
    }
    if (name == QStringLiteral("狗")) {
        const QColor fur(0xd9, 0xa0, 0x66), ear(0x8b, 0x5a, 0x2b);
        p.setPen(outline);
        p.setBrush(fur);
        p.drawEllipse(at, r * 0.95, r * 0.9);
        p.setBrush(ear);
        p.drawEllipse(at + QPointF(-r * 0.95, r * 0.05), r * 0.3, r * 0.6);
        p.drawEllipse(at + QPointF(r * 0.95, r * 0.05), r * 0.3, r * 0.6);
        p.setBrush(QColor(0xf5, 0xe0, 0xc8));
        p.setPen(Qt::NoPen);
        p.drawEllipse(at + QPointF(0, r * 0.35), r * 0.42, r * 0.32);
        eyes(-0.15, 0.33);
        p.setBrush(QColor(0x22, 0x22, 0x2a));
        p.drawEllipse(at + QPointF(0, r * 0.2), r * 0.16, r * 0.11);
        p.setBrush(QColor(0xff, 0x70, 0x80));
        p.drawEllipse(at + QPointF(0, r * 0.55), r * 0.1, r * 0.14);
        return true;
    }
    if (name == QStringLiteral("兔")) {
        p.setPen(outline);
        p.setBrush(Qt::white);
        // The long ears and their pink insides are drawn before the head, which covers their lower
        // ends.
        p.drawEllipse(at + QPointF(-r * 0.35, -r * 1.05), r * 0.22, r * 0.62);
        p.drawEllipse(at + QPointF(r * 0.35, -r * 1.05), r * 0.22, r * 0.62);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xb6, 0xc8));
        p.drawEllipse(at + QPointF(-r * 0.35, -r * 1.05), r * 0.1, r * 0.45);
        p.drawEllipse(at + QPointF(r * 0.35, -r * 1.05), r * 0.1, r * 0.45);
        p.setPen(outline);
        p.setBrush(Qt::white);
        p.drawEllipse(at, r * 0.9, r * 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe0, 0x3a, 0x5a));
        p.drawEllipse(at + QPointF(-r * 0.32, -r * 0.1), r * 0.12, r * 0.13);
        p.drawEllipse(at + QPointF(r * 0.32, -r * 0.1), r * 0.12, r * 0.13);
        p.setBrush(QColor(0xff, 0x8f, 0xa8));
        p.drawEllipse(at + QPointF(0, r * 0.2), r * 0.1, r * 0.08);
        return true;
    }
    if (name == QStringLiteral("鸡")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe8, 0x3a, 0x3a));
        // The three lobes of the comb go behind the head.
        for (double dx : {-0.25, 0.0, 0.25})
            p.drawEllipse(at + QPointF(dx * r, -r * 0.88), r * 0.17, r * 0.2);
        p.setPen(outline);
        p.setBrush(QColor(0xff, 0xe0, 0x5a));
        p.drawEllipse(at, r * 0.9, r * 0.85);
        eyes(-0.15, 0.32);
        p.setBrush(QColor(0xff, 0x99, 0x22));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{at + QPointF(-r * 0.18, r * 0.1), at + QPointF(r * 0.18, r * 0.1), at + QPointF(0, r * 0.4)});
        return true;
    }
    if (name == QStringLiteral("鸭")) {
        p.setPen(outline);
        p.setBrush(QColor(0xff, 0xe8, 0x6a));
        p.drawEllipse(at, r * 0.9, r * 0.85);
        eyes(-0.25, 0.32);
        p.setPen(QPen(QColor(0xc0, 0x66, 0x00), 1.2));
        p.setBrush(QColor(0xff, 0x99, 0x22));
        p.drawEllipse(at + QPointF(0, r * 0.25), r * 0.45, r * 0.2);
        p.drawLine(at + QPointF(-r * 0.35, r * 0.25), at + QPointF(r * 0.35, r * 0.25));
        return true;
    }
    if (name == QStringLiteral("羊")) {
        p.setPen(QPen(QColor(0xaa, 0xaa, 0xb4), 1.2));
        p.setBrush(QColor(0xfa, 0xfa, 0xfc));
        // Eight wool circles ring the head at 0.68 r, and the ears and face are painted on top.
        for (int i = 0; i < 8; ++i) {
            const double a = i * 2 * M_PI / 8;
            p.drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * r * 0.68, r * 0.34, r * 0.34);
        }
        p.setBrush(QColor(0x6e, 0x5a, 0x50));
        p.setPen(Qt::NoPen);
        p.drawEllipse(at + QPointF(-r * 0.7, -r * 0.05), r * 0.28, r * 0.14);
        p.drawEllipse(at + QPointF(r * 0.7, -r * 0.05), r * 0.28, r * 0.14);
        p.setBrush(QColor(0xf0, 0xd8, 0xc0));
        p.drawEllipse(at + QPointF(0, r * 0.1), r * 0.5, r * 0.6);
        eyes(0.0, 0.2);
        p.setBrush(QColor(0xd0, 0x8a, 0x8a));
        p.drawEllipse(at + QPointF(0, r * 0.42), r * 0.12, r * 0.07);
        return true;
    }
    return false;
}

}

QByteArray grid(int cols, int rows, const QList<GridItem> &items, bool axes)
{
    // With axes, cells are smaller and items sit on grid crossings; without them, items sit inside
    // the cells.
    const int cell = axes ? 44 : 70;
    const int left = axes ? 40 : 16;
    Canvas c(left + cols * cell + 20, 20 + rows * cell + (axes ? 36 : 16));
    QPainter &p = c.p;
    const double top = 14;
    p.setPen(QPen(QColor(0xbb, 0xc4, 0xd6), 1.5));
    for (int i = 0; i <= cols; ++i)
        p.drawLine(QPointF(left + i * cell, top), QPointF(left + i * cell, top + rows * cell));
    for (int j = 0; j <= rows; ++j)
        p.drawLine(QPointF(left, top + j * cell), QPointF(left + cols * cell, top + j * cell));
    c.font(14);
    p.setPen(ink);
    if (axes) {
        // Axis numbers start at 0 in the bottom-left corner, and rows count upwards.
        for (int i = 0; i <= cols; ++i)
            p.drawText(QRectF(left + i * cell - 15, top + rows * cell + 4, 30, 20), Qt::AlignCenter, QString::number(i));
        for (int j = 0; j <= rows; ++j)
            p.drawText(QRectF(left - 34, top + (rows - j) * cell - 10, 26, 20), Qt::AlignRight | Qt::AlignVCenter, QString::number(j));
    }
    for (int k = 0; k < items.size(); ++k) {
        const GridItem &it = items[k];
        // With axes, an item sits where line col crosses line row counted from the bottom.
        // Otherwise col and row count cells from 1, with row 1 at the bottom: rows 4, col 2 and
        // row 1 give (16 + 1.5 × 70, 14 + 3.5 × 70) = (121, 259).
        QPointF at = axes ? QPointF(left + it.col * cell, top + (rows - it.row) * cell)
                          : QPointF(left + (it.col - 0.5) * cell, top + (rows - it.row + 0.5) * cell);
        const double r = axes ? 17 : 28;
        // In cell mode the animal moves up 6 pixels to leave room for its name tag below.
        if (drawAnimal(p, it.label, at + QPointF(0, axes ? 0 : -6), axes ? 15 : 20)) {
            // The animal's name under it, on a white patch so grid lines do not cross it.
            c.font(axes ? 11 : 13, true);
            const QRectF tag(at.x() - 16, at.y() + (axes ? 14 : 16), 32, axes ? 14 : 17);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRoundedRect(tag, 3, 3);
            p.setPen(ink);
            p.drawText(tag, Qt::AlignCenter, it.label);
            continue;
        }
        // Any other label becomes a coloured disc with the label in white, the colour following
        // the item's index.
        p.setPen(Qt::NoPen);
        p.setBrush(palette[k % 6]);
        p.drawEllipse(at, r, r);
        p.setPen(Qt::white);
        c.font(axes ? 13 : 17, true);
        p.drawText(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), Qt::AlignCenter, it.label);
    }
    return c.png();
}

QByteArray compass(const QString &centre, const QList<CompassItem> &items)
{
    Canvas c(370, 300);
    QPainter &p = c.p;
    const QPointF o(170, 155);
    // A north arrow in the corner, clear of the place to the north-east.
    p.setPen(QPen(ink, 2));
    p.drawLine(QPointF(345, 50), QPointF(345, 12));
    p.drawLine(QPointF(345, 12), QPointF(338, 24));
    p.drawLine(QPointF(345, 12), QPointF(352, 24));
    c.font(15, true);
    p.drawText(QRectF(330, 50, 30, 20), Qt::AlignCenter, QStringLiteral("北"));
    auto badge = [&](QPointF at, const QString &s, QColor col) {
        c.font(15, true);
        // Badges widen by 18 pixels per character, with a minimum width of 56.
        const double w = qMax(56.0, 18.0 * s.size() + 16);
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        p.drawRoundedRect(QRectF(at.x() - w / 2, at.y() - 16, w, 32), 10, 10);
        p.setPen(Qt::white);
        p.drawText(QRectF(at.x() - w / 2, at.y() - 16, w, 32), Qt::AlignCenter, s);
    };
    for (int k = 0; k < items.size(); ++k) {
        // direction counts eighths of a turn clockwise from north, so 0 is north, 2 east, 4 south
        // and 6 west; places sit 115 pixels out sideways and 118 vertically.
        const double a = items[k].direction * M_PI / 4;
        const QPointF at = o + QPointF(115 * std::sin(a), -118 * std::cos(a));
        p.setPen(QPen(QColor(0xbb, 0xc4, 0xd6), 2, Qt::DashLine));
        p.drawLine(o, at);
        badge(at, items[k].label, palette[(k + 1) % 6]);
    }
    // The centre badge is painted last so that it covers the inner ends of the dashed lines.
    badge(o, centre, palette[0]);
    return c.png();
}

QByteArray fractionShape(int parts, int shaded, bool round)
{
    Canvas c(round ? 220 : 340, round ? 220 : 120);
    QPainter &p = c.p;
    p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 2.5));
    if (round) {
        const QRectF r(20, 20, 180, 180);
        for (int i = 0; i < parts; ++i) {
            p.setBrush(i < shaded ? QColor(0xff, 0x9f, 0x43) : QColor(Qt::white));
            // Sectors of 360 / parts degrees go clockwise from twelve o'clock, and the first
            // shaded ones are coloured: 8 parts with 3 shaded colour the first three 45-degree
            // sectors.
            p.drawPie(r, int((90 - i * 360.0 / parts) * 16), int(-360.0 / parts * 16));
        }
    } else {
        // The bar is 300 pixels split into equal cells, shaded from the left.
        const double w = 300.0 / parts;
        for (int i = 0; i < parts; ++i) {
            p.setBrush(i < shaded ? QColor(0xff, 0x9f, 0x43) : QColor(Qt::white));
            p.drawRect(QRectF(20 + i * w, 30, w, 60));
        }
    }
    return c.png();
}

namespace {

// A coin: a metal disc with a raised rim, its value in the middle and a ring of small dots.
void drawCoin(Canvas &c, QPointF at, double r, const QString &value)
{
    QPainter &p = c.p;
    // 5角 is brass-coloured, the others are silvery.
    const bool brass = value == QStringLiteral("5角");
    const QColor light = brass ? QColor(0xff, 0xe9, 0x9a) : QColor(0xf4, 0xf5, 0xf8);
    const QColor dark = brass ? QColor(0xc9, 0x98, 0x2a) : QColor(0x9a, 0x9f, 0xaa);
    // The gradient is centred up and to the left of the coin's centre, so the metal shines there.
    QRadialGradient metal(at - QPointF(r * 0.35, r * 0.35), r * 1.5);
    metal.setColorAt(0, light);
    metal.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(130), 2));
    p.setBrush(metal);
    p.drawEllipse(at, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dark.darker(115), 2.5));
    // A ring at 0.82 r gives the raised rim.
    p.drawEllipse(at, r * 0.82, r * 0.82);
    p.setPen(Qt::NoPen);
    p.setBrush(dark.darker(110));
    // Twenty-four dots stand on a ring at 0.91 r, between the inner ring and the edge.
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * M_PI / 24;
        p.drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * r * 0.91, 1.3, 1.3);
    }
    // The value's font grows with the radius: r = 38 gives 20 pixels.
    c.font(int(r * 0.55), true);
    p.setPen(brass ? QColor(0x7a, 0x52, 0x00) : QColor(0x44, 0x48, 0x55));
    p.drawText(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), Qt::AlignCenter, value);
}

// A banknote: a tinted paper with a double border, a round watermark on the left, the value
// large on the right and small in two corners.
void drawNote(Canvas &c, QRectF box, const QString &value)
{
    QPainter &p = c.p;
    QColor tone(0x5a, 0x7a, 0x3a);
    // Longer prefixes are tested first because "100…" also starts with "10" and "50…" with "5"; a
    // value matching none, such as "2角", keeps the default tone.
    if (value.startsWith(QStringLiteral("100")))
        tone = QColor(0xd0, 0x3a, 0x3a);
    else if (value.startsWith(QStringLiteral("50")))
        tone = QColor(0x2e, 0x8b, 0x57);
    else if (value.startsWith(QStringLiteral("20")))
        tone = QColor(0xa0, 0x62, 0x2d);
    else if (value.startsWith(QStringLiteral("10")))
        tone = QColor(0x33, 0x6c, 0xc4);
    else if (value.startsWith(QStringLiteral("5")))
        tone = QColor(0x8a, 0x4f, 0xc0);
    // The paper is the note's colour washed out with white, as printed notes look.
    const auto washed = [&](double k) {
        // Mixes each channel towards white by k: 0.82 for the paper and 0.6 for the watermark.
        return QColor(int(tone.red() * (1 - k) + 255 * k), int(tone.green() * (1 - k) + 255 * k), int(tone.blue() * (1 - k) + 255 * k));
    };
    p.setPen(QPen(tone, 2.5));
    p.setBrush(washed(0.82));
    p.drawRoundedRect(box, 5, 5);
    p.setPen(QPen(tone, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(5, 5, -5, -5), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(washed(0.6));
    // The watermark circle sits half a note height in from the left edge, with a radius of 0.27 of
    // the height.
    p.drawEllipse(QPointF(box.left() + box.height() * 0.5, box.center().y()), box.height() * 0.27, box.height() * 0.27);
    c.font(11, true);
    p.setPen(tone.darker(140));
    p.drawText(QRectF(box.left() + 9, box.top() + 6, 40, 14), Qt::AlignLeft | Qt::AlignTop, value);
    p.drawText(QRectF(box.right() - 49, box.bottom() - 20, 40, 14), Qt::AlignRight | Qt::AlignBottom, value);
    c.font(int(box.height() * 0.36), true);
    // The large value fills the area right of the watermark in a font 0.36 of the note's height:
    // 64 pixels give 23.
    p.drawText(QRectF(box.left() + box.height() * 0.8, box.top(), box.width() - box.height() * 0.8 - 4, box.height()), Qt::AlignCenter, value);
}

// The values in use as coins: 1元, 5角, 1角 and the fen; 2角 is a note.
bool isCoin(const QString &v)
{
    // Any value ending in 分 counts as a coin.
    return v == QStringLiteral("1元") || v == QStringLiteral("5角") || v == QStringLiteral("1角") || v.endsWith(QStringLiteral("分"));
}

}

int moneyInFen(const QString &item)
{
    bool ok = false;
    // Everything before the last character is read as the number.
    const int n = item.left(item.size() - 1).toInt(&ok);
    // The conversion fails for an empty item, and the emptiness check also keeps back() from being
    // called on an empty string.
    if (!ok || item.isEmpty())
        return 0;
    const QChar unit = item.back();
    // "2元" gives 200, "5角" 50 and "8分" 8; any other last character gives 0.
    return unit == u'元' ? n * 100 : unit == u'角' ? n * 10 : unit == u'分' ? n : 0;
}

QByteArray money(const QStringList &items)
{
    // Coins are round and metal, notes are tinted paper; both show their value.
    int width = 14;
    // Coins take 92 pixels and notes 140, after a 14-pixel margin: "1元", "5角" and "10元" give 338,
    // and a canvas of 344.
    for (const QString &v : items)
        width += isCoin(v) ? 92 : 140;
    Canvas c(qMin(700, width + 6), 120);
    double x = 14;
    for (const QString &v : items) {
        const bool coin = isCoin(v);
        // Drawing stops once an item would start past x = 690, so items beyond the capped canvas
        // are not drawn.
        if (x > 690)
            break;
        if (coin) {
            // The coin has radius 38 and is centred in its slot.
            drawCoin(c, QPointF(x + 41, 60), 38, v);
            x += 92;
        } else {
            drawNote(c, QRectF(x, 28, 128, 64), v);
            x += 140;
        }
    }
    return c.png();
}

QByteArray ruler(int length, int start, int span)
{
    // Pixels per centimetre are at most 40, and the ruler at most 560 long: length 10 gives 40,
    // length 20 gives 28, and length 30 about 18.7.
    const double cm = qMin(40.0, 560.0 / length);
    Canvas c(int(60 + length * cm + 20), 150);
    QPainter &p = c.p;
    const double x0 = 40, y0 = 70;
    // The pencil above the ruler.
    p.setPen(QPen(QColor(0x90, 0x70, 0x10), 1.5));
    p.setBrush(QColor(0xff, 0xd2, 0x3f));
    // The pencil covers start to start + span centimetres; its last 18 pixels form the tip, ending
    // exactly on the end mark, and its first 10 pixels are the eraser.
    const double a = x0 + start * cm, b = x0 + (start + span) * cm;
    p.drawRect(QRectF(a, 30, (b - a) - 18, 22));
    p.setBrush(QColor(0xf0, 0xd0, 0xa0));
    p.drawPolygon(QPolygonF{QPointF(b - 18, 30), QPointF(b, 41), QPointF(b - 18, 52)});
    p.setBrush(QColor(0xff, 0x8f, 0xc8));
    p.drawRect(QRectF(a, 30, 10, 22));
    p.setPen(QPen(QColor(0x30, 0x60, 0xc0), 2));
    p.setBrush(QColor(0xf0, 0xf7, 0xff));
    // The ruler's body reaches 14 pixels past the zero mark and the last mark.
    p.drawRect(QRectF(x0 - 14, y0, length * cm + 28, 60));
    c.font(13);
    // i counts millimetres: every tenth line is a numbered centimetre mark 20 pixels high, every
    // fifth is 13 high, and the rest are 8.
    for (int i = 0; i <= length * 10; ++i) {
        const double x = x0 + i * cm / 10;
        const double h = i % 10 == 0 ? 20 : (i % 5 == 0 ? 13 : 8);
        // When a centimetre is under 20 pixels the millimetre lines are skipped, leaving the
        // centimetre and half-centimetre lines.
        if (cm < 20 && i % 10 != 0 && i % 5 != 0)
            continue;
        p.setPen(QPen(ink, i % 10 == 0 ? 1.8 : 1));
        p.drawLine(QPointF(x, y0), QPointF(x, y0 + h));
        if (i % 10 == 0)
            p.drawText(QRectF(x - 12, y0 + 24, 24, 18), Qt::AlignCenter, QString::number(i / 10));
    }
    // The unit is written at the right end, under the last numbers.
    p.drawText(QRectF(x0 + length * cm - 30, y0 + 40, 40, 18), Qt::AlignRight, QStringLiteral("厘米"));
    return c.png();
}

}
