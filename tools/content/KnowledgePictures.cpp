/*
 * Draws the article pictures named by a recipe, and a tiled page background, with QPainter on
 * white RGB32 images. draw and knows both go through drawKnown, which splits the recipe into
 * space-separated words and picks a drawing by the first word and the word count; anything else
 * yields a null image. Hand-drawn pictures paint through a Canvas, which begins painting in its
 * constructor and ends it in done(). Shape, clock and money pictures come as PNG data from the
 * question bank's picture functions and are decoded by fromBank. draw caps the width, while knows
 * only tests for a non-null result.
 */
#include "KnowledgePictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "Picture.h"

namespace content::knowledge::pictures {

namespace {
// Shared colours: ink for outlines and text, water for the river, land for the banks, and wood for
// bridges, cage bars, pegs and the base.
const QColor ink(0x3a, 0x33, 0x44);
const QColor water(0x6f, 0xb7, 0xf0);
const QColor land(0xcf, 0xec, 0xb8);
const QColor wood(0xa0, 0x6a, 0x3c);

// Sizes are in pixels, so text is sized against the image alone.
QFont font(int px, bool bold = false)
{
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// A white image with a painter already begun on it. Drawings borrow the painter as p and must not
// end it themselves. Everything must be painted before done(), which ends the painter and returns
// the image.
struct Canvas
{
    Canvas(int w, int h) : image(w, h, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
    }
    QImage done()
    {
        p.end();
        return image;
    }
    QImage image;
    QPainter p;
};

QStringList words(const QString &recipe)
{
    // Splits on the ASCII space only: runs of spaces count as one, but a full-width space stays
    // inside a word.
    return recipe.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A lettered disc of radius 15 with a white rim, the letter centred in its 30 by 30 box.
void letter(QPainter &p, QPointF at, const QString &s, const QColor &colour)
{
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(colour);
    p.drawEllipse(at, 15, 15);
    p.setFont(font(18, true));
    p.drawText(QRectF(at.x() - 15, at.y() - 15, 30, 30), Qt::AlignCenter, s);
}

// save and restore keep the translation and rotation from leaking into later drawing. The plank is
// 44 long against a 26-wide river stroke, so at angle 0 it spans a horizontal stretch of water and
// at 90 a vertical one.
void bridge(QPainter &p, QPointF centre, double angleDegrees)
{
    p.save();
    p.translate(centre);
    p.rotate(angleDegrees);
    p.setPen(QPen(wood.darker(130), 2));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(-8, -22, 16, 44), 3, 3);
    p.restore();
}

QImage sevenBridges()
{
    Canvas c(340, 240);
    QPainter &p = c.p;
    p.fillRect(c.image.rect(), land);
    // The river is a 26-pixel stroke, not a fill. It enters from the left at y 120 and splits into
    // a loop between y 68 and 172, so the island inside the loop keeps the land colour.
    QPainterPath river;
    river.moveTo(0, 120);
    river.lineTo(50, 120);
    river.cubicTo(70, 120, 70, 68, 100, 68);
    river.lineTo(215, 68);
    river.cubicTo(240, 68, 250, 85, 250, 100);
    river.lineTo(250, 140);
    river.cubicTo(250, 155, 240, 172, 215, 172);
    river.lineTo(100, 172);
    river.cubicTo(70, 172, 70, 120, 50, 120);
    // Two arms leave the loop's east end at y 100 and 140 and run to the right edge, cutting off
    // the eastern part.
    QPainterPath branches;
    branches.moveTo(250, 100);
    branches.cubicTo(270, 80, 300, 60, 340, 50);
    branches.moveTo(250, 140);
    branches.cubicTo(270, 160, 300, 180, 340, 190);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(water, 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(river);
    p.drawPath(branches);
    // Two bridges from each bank to the island, one from the island to the east, one from each bank to the east.
    bridge(p, QPointF(125, 68), 0);
    bridge(p, QPointF(190, 68), 0);
    bridge(p, QPointF(125, 172), 0);
    bridge(p, QPointF(190, 172), 0);
    bridge(p, QPointF(250, 120), 90);
    bridge(p, QPointF(296, 68), -32);
    bridge(p, QPointF(296, 172), 32);
    // Letters come last so they sit on top of the water and the bridges: A above the river, B
    // below it, C on the island, D to the east.
    letter(p, QPointF(40, 40), QStringLiteral("A"), QColor(0xe0, 0x6c, 0x4f));
    letter(p, QPointF(40, 205), QStringLiteral("B"), QColor(0x4f, 0x7f, 0xe0));
    letter(p, QPointF(160, 120), QStringLiteral("C"), QColor(0x3f, 0xa3, 0x5b));
    letter(p, QPointF(310, 120), QStringLiteral("D"), QColor(0xb0, 0x5c, 0xd6));
    return c.done();
}

// Draws a chicken centred on o: a body of radius 22, a comb above, a beak pointing right, and two
// legs from the body's bottom edge at o.y + 22 down to o.y + 44. The leg pen stays set on return.
void chicken(QPainter &p, QPointF o)
{
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(0xff, 0xd9, 0x4a));
    p.drawEllipse(o, 22, 22);
    p.setBrush(QColor(0xe8, 0x3a, 0x3a));
    p.drawEllipse(QPointF(o.x() - 6, o.y() - 24), 6, 7);
    p.drawEllipse(QPointF(o.x() + 4, o.y() - 26), 6, 7);
    p.setBrush(QColor(0xff, 0x9a, 0x1f));
    p.drawPolygon(QPolygonF{QPointF(o.x() + 18, o.y() - 4), QPointF(o.x() + 32, o.y() + 2), QPointF(o.x() + 18, o.y() + 7)});
    p.setBrush(ink);
    p.drawEllipse(QPointF(o.x() + 7, o.y() - 6), 3, 3);
    // Two legs
    p.setPen(QPen(QColor(0xff, 0x9a, 0x1f), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(o.x() - 7, o.y() + 22), QPointF(o.x() - 9, o.y() + 44));
    p.drawLine(QPointF(o.x() + 7, o.y() + 22), QPointF(o.x() + 9, o.y() + 44));
}

// The ears are drawn before the head so the head covers their lower ends. The four legs, against
// the chicken's two, are what the cage picture counts.
void rabbit(QPainter &p, QPointF o)
{
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(0xf4, 0xf1, 0xee));
    p.drawEllipse(QPointF(o.x() - 9, o.y() - 34), 7, 20);
    p.drawEllipse(QPointF(o.x() + 9, o.y() - 34), 7, 20);
    p.drawEllipse(o, 22, 20);
    p.setBrush(QColor(0xff, 0x8f, 0xb1));
    p.drawEllipse(QPointF(o.x(), o.y() + 5), 4, 3);
    p.setBrush(ink);
    p.drawEllipse(QPointF(o.x() - 8, o.y() - 4), 3, 3);
    p.drawEllipse(QPointF(o.x() + 8, o.y() - 4), 3, 3);
    // Four legs
    p.setPen(QPen(QColor(0xc9, 0xc2, 0xbb), 4, Qt::SolidLine, Qt::RoundCap));
    for (int dx : {-15, -5, 5, 15})
        p.drawLine(QPointF(o.x() + dx, o.y() + 20), QPointF(o.x() + dx, o.y() + 44));
}

QImage cage()
{
    Canvas c(320, 240);
    QPainter &p = c.p;
    p.fillRect(c.image.rect(), QColor(0xff, 0xf8, 0xe6));
    // The animals come first and the bars are drawn over them, so they look caged. The bars run
    // from x 30 to 290 every 26 pixels, eleven in all, and the rails sit just outside the bars'
    // ends at y 60 and 185.
    chicken(p, QPointF(70, 120));
    rabbit(p, QPointF(135, 125));
    chicken(p, QPointF(200, 120));
    rabbit(p, QPointF(262, 125));
    p.setPen(QPen(wood, 5, Qt::SolidLine, Qt::RoundCap));
    for (int x = 30; x <= 290; x += 26)
        p.drawLine(x, 60, x, 185);
    p.setPen(QPen(wood.darker(120), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(24, 58, 296, 58);
    p.drawLine(24, 187, 296, 187);
    p.setPen(ink);
    p.setFont(font(22, true));
    p.drawText(QRectF(0, 195, 320, 40), Qt::AlignCenter, QStringLiteral("数数头，数数脚"));
    p.setFont(font(20, true));
    p.setPen(QColor(0xd0, 0x4a, 0x2a));
    p.drawText(QRectF(0, 8, 320, 40), Qt::AlignCenter, QStringLiteral("鸡 2 只脚   兔 4 只脚"));
    return c.done();
}

QImage hanoi()
{
    Canvas c(320, 220);
    QPainter &p = c.p;
    p.setPen(QPen(wood.darker(120), 2));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(15, 180, 290, 16), 5, 5);
    for (int x : {65, 160, 255})
        p.drawRoundedRect(QRectF(x - 5, 50, 10, 132), 4, 4);
    const QColor colours[] = {QColor(0xff, 0x6b, 0x6b), QColor(0xff, 0xc9, 0x3c), QColor(0x6b, 0xcb, 0x77), QColor(0x4d, 0x96, 0xff)};
    // All four discs start on peg A at x 65. Disc i is 90 − 18i wide and 24i higher, so the widths
    // run 90, 72, 54, 36, and the lowest disc (y 158 to 180) rests on the base top at 180.
    for (int i = 0; i < 4; ++i) {
        const double w = 90 - i * 18;
        p.setBrush(colours[i]);
        p.setPen(QPen(colours[i].darker(130), 2));
        p.drawRoundedRect(QRectF(65 - w / 2, 158 - i * 24, w, 22), 8, 8);
    }
    p.setPen(ink);
    p.setFont(font(20, true));
    // The labels sit 95 apart from x 25 with width 80, which centres them at 65, 160 and 255 under
    // the pegs.
    for (int i = 0; i < 3; ++i)
        p.drawText(QRectF(25 + i * 95, 196, 80, 24), Qt::AlignCenter, QString(QChar(u'A' + i)));
    return c.done();
}

QImage magicSquare()
{
    Canvas c(260, 260);
    QPainter &p = c.p;
    // The numbers are in row order, so the rows read 4 9 2, 3 5 7, 8 1 6. Each row, column and
    // diagonal sums to 15, e.g. 4 + 5 + 6.
    const int numbers[] = {4, 9, 2, 3, 5, 7, 8, 1, 6};
    const QColor colours[] = {QColor(0xff, 0xe3, 0xe3), QColor(0xe3, 0xf0, 0xff), QColor(0xe6, 0xf8, 0xe3)};
    p.setFont(font(44, true));
    for (int i = 0; i < 9; ++i) {
        const QRectF cell(25 + (i % 3) * 70, 25 + (i / 3) * 70, 70, 70);
        p.setPen(QPen(QColor(0x6a, 0x4c, 0x9c), 3));
        // Adding the row index shifts the colour by one per row, so each row and each column holds
        // each of the three colours once.
        p.setBrush(colours[(i + i / 3) % 3]);
        p.drawRect(cell);
        p.setPen(QColor(0x6a, 0x4c, 0x9c));
        p.drawText(cell, Qt::AlignCenter, QString::number(numbers[i]));
    }
    p.setPen(ink);
    p.setFont(font(18, true));
    p.drawText(QRectF(0, 232, 260, 26), Qt::AlignCenter, QStringLiteral("横、竖、斜的和都是15"));
    return c.done();
}

QImage tangram()
{
    Canvas c(260, 260);
    QPainter &p = c.p;
    p.translate(30, 30);
    // Pieces are given on the unit square and scaled to 200 pixels; the 30-pixel shift centres
    // that square in the 260-pixel image.
    const double s = 200;
    auto pt = [s](double x, double y) { return QPointF(x * s, y * s); };
    const QList<QPolygonF> pieces = {
        {pt(0, 0), pt(1, 0), pt(0.5, 0.5)},                            // large triangle
        {pt(0, 0), pt(0.5, 0.5), pt(0, 1)},                            // large triangle
        {pt(1, 0), pt(1, 0.5), pt(0.75, 0.75), pt(0.75, 0.25)},        // parallelogram
        {pt(0.5, 0.5), pt(0.75, 0.25), pt(0.75, 0.75)},                // small triangle
        {pt(0.25, 0.75), pt(0.5, 0.5), pt(0.75, 0.75), pt(0.5, 1)},    // square
        {pt(1, 0.5), pt(1, 1), pt(0.5, 1)},                            // middle triangle
        {pt(0, 1), pt(0.25, 0.75), pt(0.5, 1)},                        // small triangle
    };
    const QColor colours[] = {QColor(0xff, 0x6b, 0x6b), QColor(0x4d, 0x96, 0xff), QColor(0x6b, 0xcb, 0x77),
                              QColor(0xff, 0xc9, 0x3c), QColor(0xb3, 0x8c, 0xff), QColor(0xff, 0x9f, 0x43),
                              QColor(0x4e, 0xc9, 0xc4)};
    for (int i = 0; i < pieces.size(); ++i) {
        // The thick white outline leaves visible gaps between neighbouring pieces.
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colours[i]);
        p.drawPolygon(pieces.at(i));
    }
    return c.done();
}

QImage medal(const QString &sign, const QString &name)
{
    Canvas c(260, 280);
    QPainter &p = c.p;
    const QPointF centre(130, 118);
    // Ribbon tails behind the medal
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc8, 0x3c, 0x4a));
    p.drawPolygon(QPolygonF{QPointF(90, 150), QPointF(120, 150), QPointF(105, 250), QPointF(90, 235), QPointF(75, 250)});
    p.setBrush(QColor(0x3c, 0x6e, 0xc8));
    p.drawPolygon(QPolygonF{QPointF(140, 150), QPointF(170, 150), QPointF(185, 250), QPointF(170, 235), QPointF(155, 250)});
    // The gradient's focal point lies up and to the left of the centre, so the disc is lightest
    // there. The tails start at y 150, inside the disc of radius 96 around y 118, so the disc
    // covers their tops.
    QRadialGradient gold(centre, 100, QPointF(110, 90));
    gold.setColorAt(0, QColor(0xff, 0xee, 0x9a));
    gold.setColorAt(1, QColor(0xe0, 0xa8, 0x2c));
    p.setBrush(gold);
    p.setPen(QPen(QColor(0xb9, 0x86, 0x1c), 4));
    p.drawEllipse(centre, 96, 96);
    p.setBrush(QColor(0xff, 0xfb, 0xea));
    p.setPen(QPen(QColor(0xd8, 0xa4, 0x34), 3, Qt::DashLine));
    p.drawEllipse(centre, 76, 76);
    p.setPen(QColor(0x8a, 0x2b, 0x3b));
    // Shorter signs get larger type: 80 pixels for one character, 54 for two, 44 for three, 34 for
    // more.
    p.setFont(font(sign.size() > 3 ? 34 : sign.size() == 3 ? 44 : sign.size() == 2 ? 54 : 80, true));
    p.drawText(QRectF(centre.x() - 76, centre.y() - 76, 152, 152), Qt::AlignCenter, sign);
    // Name banner
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7a, 0x38, 0x7a));
    p.drawRoundedRect(QRectF(40, 212, 180, 46), 12, 12);
    p.setPen(Qt::white);
    // Names over five characters drop from 26 to 20 pixels to fit the 180-pixel banner.
    p.setFont(font(name.size() > 5 ? 20 : 26, true));
    p.drawText(QRectF(40, 212, 180, 46), Qt::AlignCenter, name);
    return c.done();
}

QImage card(const QString &text, const QString &note)
{
    Canvas c(280, 240);
    QPainter &p = c.p;
    p.setPen(QPen(QColor(0xf0, 0xa0, 0x3c), 4));
    QLinearGradient paper(0, 0, 0, 240);
    paper.setColorAt(0, QColor(0xff, 0xf6, 0xd8));
    paper.setColorAt(1, QColor(0xff, 0xe4, 0xb0));
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(10, 10, 260, 220), 24, 24);
    p.setPen(QColor(0xc0, 0x3a, 0x2b));
    // Example: a three-character text falls in the up-to-four band and gets 62 pixels. Word wrap
    // breaks longer texts inside the 240-pixel box.
    const int px = text.size() <= 2 ? 96 : text.size() <= 4 ? 62 : text.size() <= 7 ? 38 : 28;
    p.setFont(font(px, true));
    // With a note, the text box shrinks to 150 high and ends at y 170; the note takes y 165 to 220
    // below it.
    p.drawText(QRectF(20, 20, 240, note.isEmpty() ? 200 : 150), Qt::AlignCenter | Qt::TextWordWrap, text);
    if (!note.isEmpty()) {
        p.setPen(QColor(0x4a, 0x3a, 0x6a));
        p.setFont(font(note.size() > 10 ? 18 : 22, true));
        p.drawText(QRectF(20, 165, 240, 55), Qt::AlignCenter | Qt::TextWordWrap, note);
    }
    return c.done();
}

// A drawing of the question bank's picture module, on white.
QImage fromBank(const QByteArray &png)
{
    // A PNG that fails to decode stays null, which makes knows reject the recipe. A decoded image
    // is brought to the same format as the Canvas images.
    QImage image = QImage::fromData(png, "PNG");
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

QImage drawKnown(const QString &recipe)
{
    const QStringList w = words(recipe);
    if (w.isEmpty())
        return {};
    const QString &kind = w.first();
    // Each kind is matched together with its exact word count, so an extra or missing word makes
    // the recipe unknown.
    if (kind == QStringLiteral("七桥") && w.size() == 1)
        return sevenBridges();
    if (kind == QStringLiteral("鸡兔") && w.size() == 1)
        return cage();
    if (kind == QStringLiteral("汉诺塔") && w.size() == 1)
        return hanoi();
    if (kind == QStringLiteral("幻方") && w.size() == 1)
        return magicSquare();
    if (kind == QStringLiteral("七巧板") && w.size() == 1)
        return tangram();
    if (kind == QStringLiteral("图形") && w.size() == 2) {
        static const QStringList plane = {QStringLiteral("三角形"), QStringLiteral("正方形"), QStringLiteral("长方形"),
                                          QStringLiteral("圆"), QStringLiteral("平行四边形"), QStringLiteral("梯形"),
                                          QStringLiteral("五边形"), QStringLiteral("六边形")};
        static const QStringList solids = {QStringLiteral("长方体"), QStringLiteral("正方体"), QStringLiteral("圆柱"),
                                           QStringLiteral("球"), QStringLiteral("圆锥")};
        // The shape name must be on one of the two lists; any other name yields a null image.
        if (plane.contains(w.at(1)))
            return fromBank(bank::picture::planeShape(w.at(1)));
        if (solids.contains(w.at(1)))
            return fromBank(bank::picture::solid(w.at(1)));
        return {};
    }
    if (kind == QStringLiteral("钟") && w.size() == 2) {
        const QStringList hm = w.at(1).split(QLatin1Char(':'));
        bool okH = false, okM = false;
        // Example: 钟 3:05 splits into 3 and 05, giving h 3 and m 5. 钟 3 has only one part and is
        // rejected, as is an hour above 12 or a minute above 59.
        const int h = hm.value(0).toInt(&okH), m = hm.value(1).toInt(&okM);
        if (hm.size() != 2 || !okH || !okM || h < 0 || h > 12 || m < 0 || m > 59)
            return {};
        return fromBank(bank::picture::clock(h, m));
    }
    if (kind == QStringLiteral("钱") && w.size() == 2)
        return fromBank(bank::picture::money(w.at(1).split(QLatin1Char(','))));
    if (kind == QStringLiteral("徽章") && w.size() == 3)
        return medal(w.at(1), w.at(2));
    if (kind == QStringLiteral("卡片") && (w.size() == 2 || w.size() == 3))
        return card(w.at(1), w.value(2));
    return {};
}
}

bool knows(const QString &recipe)
{
    // Answers by drawing the whole picture, so a recipe counts as known only if it really produces
    // an image.
    return !drawKnown(recipe).isNull();
}

QImage draw(const QString &recipe)
{
    // The picture stands beside the text: never wider than a third of a small window.
    const QImage image = drawKnown(recipe);
    // Among the hand-drawn pictures only the seven bridges, 340 wide, is scaled; its height
    // shrinks in proportion to about 226. A null image has width 0 and passes through unchanged.
    return image.width() > 320 ? image.scaledToWidth(320, Qt::SmoothTransformation) : image;
}

QImage background()
{
    Canvas c(256, 256);
    QPainter &p = c.p;
    p.fillRect(c.image.rect(), QColor(0xfb, 0xf8, 0xf0));
    // Faint squares of exercise-book paper; 32 divides the tile, so the tiles meet seamlessly.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0xef, 0xe8, 0xd8), 1));
    // Lines are drawn at 0, 32, … 224. None is drawn at 256, because the next tile's line at 0
    // takes its place.
    for (int x = 0; x < 256; x += 32) {
        p.drawLine(x, 0, x, 255);
        p.drawLine(0, x, 255, x);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(0xee, 0xe2, 0xcc));
    p.setFont(font(20, true));
    // Six signs are scattered over the tile, each centred in a 28-pixel box around its point.
    const struct { int x, y; const char *sign; } signs[] = {
        {48, 48, "+"}, {176, 80, "×"}, {112, 144, "÷"}, {208, 208, "="}, {48, 208, "−"}, {144, 32, "π"},
    };
    for (const auto &s : signs)
        p.drawText(QRectF(s.x - 14, s.y - 14, 28, 28), Qt::AlignCenter, QString::fromUtf8(s.sign));
    return c.done();
}

}
