/*
 * Turns the one-line picture descriptions of olympiad problems into PNG bytes. drawPicture splits
 * a description into a kind word and its arguments and checks their counts and ranges. It then
 * draws with a local helper or hands the work to the shared bank::picture drawers. Each local
 * helper paints on a white RGB32 image: begin() sets up the painter, the helper calls end()
 * itself, and encode() turns the finished image into PNG. drawShape is shared by the row of shapes
 * and the number grid, so a token looks the same in both.
 */
#include "OlympiadPicture.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "Picture.h"

namespace olympiad {
namespace {

// Six fill colours, picked with index % 6 wherever more items than colours can occur.
const QColor kInk(0x33, 0x33, 0x44);
const QColor kColours[] = {QColor(0xff, 0x6b, 0x6b), QColor(0x4d, 0x96, 0xff), QColor(0x6b, 0xcb, 0x77),
                           QColor(0xff, 0xb7, 0x2b), QColor(0xb3, 0x8c, 0xff), QColor(0xff, 0x8f, 0xc7)};

// The image is converted to 24-bit RGB before saving, and the QBuffer writes the PNG straight into
// the returned byte array.
QByteArray encode(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG");
    return bytes;
}

// The caller owns the painter and must end() it before encode(); every drawing starts with the
// 3-pixel round-capped ink pen as its outline.
void begin(QPainter &p, QImage &image)
{
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Unlike the bank canvas font, text here is bold unless asked otherwise.
void font(QPainter &p, int px, bool bold = true)
{
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(px);
    f.setBold(bold);
    p.setFont(f);
}

QByteArray segment(int points)
{
    // Points stand 90 pixels apart with 40 pixels of margin, so the line runs exactly from the
    // first point to the last: 4 points give a width of 80 + 270 = 350 and points at 40, 130, 220
    // and 310.
    const int w = 80 + 90 * (points - 1);
    QImage image(w, 110, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p;
    begin(p, image);
    p.drawLine(40, 55, w - 40, 55);
    font(p, 22);
    for (int i = 0; i < points; ++i) {
        const double x = 40 + 90.0 * i;
        p.setBrush(kColours[i % 6]);
        p.drawEllipse(QPointF(x, 55), 7, 7);
        // Labels run A, B, C… from the letter code; drawPicture allows at most 8 points, so they
        // stop at H.
        p.drawText(QRectF(x - 20, 68, 40, 32), Qt::AlignCenter, QString(QChar('A' + i)));
    }
    p.end();
    return encode(image);
}

QByteArray squares(int rows, int cols)
{
    // Cells are at most 70 pixels and the grid at most 420 on its longer side: 2 by 3 keeps 70,
    // while 8 by 8 gives 420 / 8 = 52.
    const int cell = qMin(70, 420 / qMax(rows, cols));
    QImage image(cols * cell + 40, rows * cell + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p;
    begin(p, image);
    p.setBrush(QColor(0xe8, 0xf4, 0xff));
    p.drawRect(20, 20, cols * cell, rows * cell);
    // Only the inner lines are drawn here; the outer edge comes from the filled rectangle.
    for (int r = 1; r < rows; ++r)
        p.drawLine(20, 20 + r * cell, 20 + cols * cell, 20 + r * cell);
    for (int c = 1; c < cols; ++c)
        p.drawLine(20 + c * cell, 20, 20 + c * cell, 20 + rows * cell);
    p.end();
    return encode(image);
}

QByteArray fan(int lines)
{
    QImage image(420, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p;
    begin(p, image);
    const QPointF top(210, 30);
    const double left = 30, right = 390, base = 260;
    p.setBrush(QColor(0xff, 0xf3, 0xd6));
    p.drawPolygon(QPolygonF{top, QPointF(left, base), QPointF(right, base)});
    // The count includes the triangle's two sides, so only lines − 2 cuts are drawn: 4 lines give
    // cuts meeting the base at 30 + 360 / 3 = 150 and 270.
    for (int i = 1; i < lines - 1; ++i)
        p.drawLine(top, QPointF(left + (right - left) * i / (lines - 1), base));
    p.end();
    return encode(image);
}

void drawShape(QPainter &p, const QString &token, QPointF c, double r)
{
    // One colour per kind of shape, so that a row's pattern shows in its colours too.
    static const QString kinds = QStringLiteral("○●△▲□■◇◆☆★");
    // Each outline and solid pair sits side by side in the list, so halving the index groups them:
    // "△" at 2 and "▲" at 3 both give kind 1. A token not in the list gives −1, which is clamped
    // to kind 0.
    const int kind = qMax(0, int(kinds.indexOf(token))) / 2;
    const QColor colour = kColours[kind % 6];
    p.setBrush(colour);
    p.setPen(QPen(colour.darker(140), 2.5));
    const bool solid = QStringLiteral("●▲■★◆").contains(token);
    // Outline shapes get a lighter fill of the same colour; solid ones keep the full colour.
    if (!solid)
        p.setBrush(colour.lighter(150));
    if (token == QStringLiteral("○") || token == QStringLiteral("●")) {
        p.drawEllipse(c, r, r);
    } else if (token == QStringLiteral("△") || token == QStringLiteral("▲")) {
        p.drawPolygon(QPolygonF{QPointF(c.x(), c.y() - r), QPointF(c.x() - r, c.y() + r * 0.8), QPointF(c.x() + r, c.y() + r * 0.8)});
    } else if (token == QStringLiteral("□") || token == QStringLiteral("■")) {
        p.drawRect(QRectF(c.x() - r * 0.85, c.y() - r * 0.85, 1.7 * r, 1.7 * r));
    } else if (token == QStringLiteral("◇") || token == QStringLiteral("◆")) {
        p.drawPolygon(QPolygonF{QPointF(c.x(), c.y() - r), QPointF(c.x() + r, c.y()), QPointF(c.x(), c.y() + r), QPointF(c.x() - r, c.y())});
    } else if (token == QStringLiteral("☆") || token == QStringLiteral("★")) {
        QPolygonF star;
        for (int k = 0; k < 10; ++k) {
            // Ten vertices 36 degrees apart, starting at the top and alternating the full radius
            // with 0.45 of it, make a five-pointed star.
            const double a = -M_PI / 2 + k * M_PI / 5;
            const double rr = k % 2 ? r * 0.45 : r;
            star << QPointF(c.x() + rr * qCos(a), c.y() + rr * qSin(a));
        }
        p.drawPolygon(star);
    } else {
        // A number or a word, or the "?" to find.
        const bool ask = token == QStringLiteral("?") || token == QStringLiteral("？");
        // The question mark gets a warm box among the blue number boxes; this branch sets its own
        // brush and pen over the ones chosen above.
        p.setBrush(ask ? QColor(0xff, 0xf0, 0xb3) : QColor(0xee, 0xf6, 0xff));
        p.setPen(QPen(ask ? QColor(0xe0, 0x8a, 0x00) : QColor(0x4d, 0x96, 0xff), 2.5));
        p.drawRoundedRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 10, 10);
        p.setPen(kInk);
        // Tokens longer than two characters shrink to 0.7 of the radius so they fit the box: with
        // r = 26 the font drops from 26 to 18 pixels.
        font(p, token.size() > 2 ? int(r * 0.7) : int(r));
        p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, ask ? QStringLiteral("?") : token);
    }
}

QByteArray shapesRow(const QStringList &tokens)
{
    const int n = int(tokens.size());
    // More than ten tokens get narrower slots, and the width stops at 700: 14 tokens take 700
    // rather than 56 × 14 + 30 = 814.
    const double step = n > 10 ? 56 : 66;
    const int w = qMin(700, int(step * n + 30));
    // The radius is half a slot less 4 pixels, and at most 26: 14 tokens in 700 pixels give 670 /
    // 14 / 2 − 4 ≈ 19.9.
    const double r = qMin(26.0, (w - 30) / double(n) / 2 - 4);
    QImage image(w, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p;
    begin(p, image);
    // Slots are spread over the actual width, so a capped row squeezes evenly and each shape sits
    // in the middle of its slot.
    const double used = (w - 30.0) / n;
    for (int i = 0; i < n; ++i)
        drawShape(p, tokens.at(i), QPointF(15 + used * (i + 0.5), 45), r);
    p.end();
    return encode(image);
}

QByteArray numberGrid(const QList<QStringList> &rows)
{
    // The widest row sets the column count; shorter rows leave their right-hand cells blank.
    int cols = 0;
    for (const QStringList &r : rows)
        cols = qMax(cols, int(r.size()));
    const int cell = 72;
    QImage image(cols * cell + 30, int(rows.size()) * cell + 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p;
    begin(p, image);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c) {
            // Blank entries, such as the middle one of "1,,3", leave their cell empty.
            const QString t = rows.at(r).at(c).trimmed();
            if (t.isEmpty())
                continue;
            drawShape(p, t, QPointF(15 + cell * (c + 0.5), 15 + cell * (r + 0.5)), 30);
        }
    p.end();
    return encode(image);
}

}

QByteArray drawPicture(const QString &description, QString *why)
{
    // Only ASCII spaces separate words, and a run of them counts as one.
    const QStringList words = description.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Every failure path returns empty bytes and, when a pointer was given, writes the reason
    // through it.
    auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return QByteArray();
    };
    if (words.isEmpty())
        return fail(QStringLiteral("empty"));
    const QString kind = words.first();
    const QStringList args = words.mid(1);
    // A missing argument reads as an empty string, whose conversion fails, so an absent number and
    // an out-of-range one both clear the flag.
    auto number = [&](int i, int lo, int hi, bool *ok) {
        const int v = args.value(i).toInt(ok);
        if (*ok && (v < lo || v > hi))
            *ok = false;
        return v;
    };
    // Two flags are needed because each conversion overwrites its flag, so a second call on the
    // same flag would hide a bad first argument.
    bool ok = true, ok2 = true;
    if (kind == QStringLiteral("线段")) {
        const int n = number(0, 2, 8, &ok);
        return ok ? segment(n) : fail(QStringLiteral("needs 2..8 points"));
    }
    if (kind == QStringLiteral("方格")) {
        const int r = number(0, 1, 8, &ok), c = number(1, 1, 8, &ok2);
        return ok && ok2 ? squares(r, c) : fail(QStringLiteral("needs rows and columns 1..8"));
    }
    if (kind == QStringLiteral("扇形")) {
        const int n = number(0, 2, 8, &ok);
        return ok ? fan(n) : fail(QStringLiteral("needs 2..8 lines"));
    }
    if (kind == QStringLiteral("排列"))
        return args.isEmpty() || args.size() > 14 ? fail(QStringLiteral("needs 1..14 items")) : shapesRow(args);
    if (kind == QStringLiteral("数阵")) {
        QList<QStringList> rows;
        // The arguments are joined back without spaces before splitting on ";" and ",", so "1,
        // 2;3, 4" and "1,2;3,4" give the same two rows.
        for (const QString &r : args.join(QString()).split(QLatin1Char(';')))
            rows.append(r.split(QLatin1Char(',')));
        // Only the row count is limited here; the grid's width grows with its widest row.
        return rows.size() > 6 ? fail(QStringLiteral("at most 6 rows")) : numberGrid(rows);
    }
    if (kind == QStringLiteral("时钟")) {
        const int h = number(0, 1, 12, &ok), m = number(1, 0, 59, &ok2);
        return ok && ok2 ? bank::picture::clock(h, m) : fail(QStringLiteral("needs hour and minute"));
    }
    if (kind == QStringLiteral("表格")) {
        QList<QStringList> rows;
        for (const QString &r : args.join(QString()).split(QLatin1Char(';')))
            rows.append(r.split(QLatin1Char(',')));
        // A table needs a header row and at least one data row, that is, at least one ";".
        if (rows.size() < 2)
            return fail(QStringLiteral("needs a header and a row"));
        return bank::picture::table(rows.first(), rows.mid(1));
    }
    if (kind == QStringLiteral("分数")) {
        const int parts = number(0, 2, 16, &ok), shaded = number(1, 0, 16, &ok2);
        // A third word "条" asks for a bar, and anything else, including no third word, gives a
        // circle. More shaded parts than parts are refused.
        return ok && ok2 && shaded <= parts ? bank::picture::fractionShape(parts, shaded, args.value(2) != QStringLiteral("条"))
                                            : fail(QStringLiteral("needs parts and shaded parts"));
    }
    // These kinds need an exact argument count; any other count falls through to "unknown
    // picture".
    if (kind == QStringLiteral("长方形") && args.size() == 2)
        return bank::picture::rectangle(args.at(0), args.at(1), false);
    if (kind == QStringLiteral("正方形") && args.size() == 1)
        return bank::picture::rectangle(args.at(0), args.at(0), true);
    if (kind == QStringLiteral("三角形") && args.size() == 2)
        return bank::picture::triangle(args.at(0), args.at(1));
    if (kind == QStringLiteral("图形") && args.size() == 1)
        return bank::picture::planeShape(args.at(0));
    return fail(QStringLiteral("unknown picture"));
}

}
