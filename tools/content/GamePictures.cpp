/*
 * Draws every game picture with QPainter and encodes it for the archives that archiveNames lists.
 * drawObject paints one numbered object inside a 100 × 100 frame; paintObject scales that frame to
 * an image, and boardBackground places scaled objects in its scenes. drawTall, drawWide and
 * drawLong paint the sorting pictures in fractions of the size they are given, and sortingPicture
 * chooses that size per family. archivePictures is the entry point: it picks the pictures for one
 * archive name, renders each on a white canvas and encodes it as JPG or PNG. ink and outline give
 * every drawing the same outline colour and stroke.
 */
#include "GamePictures.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "FigureDrawings.h"

namespace gamepictures {
namespace {

const QColor ink(0x3a, 0x2e, 0x2a);

// Round caps and joins keep thick outlines rounded at sharp corners such as the star's points.
QPen outline(double w = 2.5) { return QPen(ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The image is converted to RGB888 first, so any alpha is dropped; every canvas is filled opaque
// white. A format starting with 'J' ("JPG") gets quality 92, and any other ("PNG") passes -1, Qt's
// default.
QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, format, format[0] == 'J' ? 92 : -1);
    return bytes;
}

// Walks 2 × points vertices around c, starting straight up at −π/2 and turning π/points each step,
// with even steps on the outer radius. For 5 points that is 10 vertices 36° apart. The first
// vertex starts the path and the rest extend it.
QPainterPath star(QPointF c, double outer, double inner, int points = 5)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? path.lineTo(p) : path.moveTo(p);
    }
    path.closeSubpath();
    return path;
}

// Draws a pupil of radius r with a white highlight 0.35 r across, shifted up and left by 0.35 r.
// The pen is left cleared afterwards, so a caller that draws more outlines sets it again, as the
// sun does.
void eye(QPainter &p, QPointF c, double r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.35, r * 0.35);
}

// Every object is drawn in a 100 × 100 frame.
void drawObject(QPainter &p, int id)
{
    // The pen carries over between drawing calls, so each case starts from the default outline.
    // Cases that clear it for highlights or spots either do so last or set it again.
    p.setPen(outline());
    switch (id) {
    case 1: {   // 显示器
        p.setBrush(QColor(0x50, 0x5a, 0x6e));
        p.drawRoundedRect(QRectF(10, 14, 80, 56), 6, 6);
        p.setBrush(QColor(0x7f, 0xd3, 0xff));
        p.drawRect(QRectF(17, 20, 66, 43));
        p.setBrush(QColor(0x50, 0x5a, 0x6e));
        p.drawRect(QRectF(44, 70, 12, 12));
        p.drawRoundedRect(QRectF(28, 82, 44, 8), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        // The translucent white quadrilateral is a glare on the screen, drawn without an outline.
        p.drawPolygon(QPolygonF({QPointF(22, 24), QPointF(40, 24), QPointF(26, 50), QPointF(22, 50)}));
        break;
    }
    case 2: {   // 鞋子
        QPainterPath shoe;
        shoe.moveTo(12, 40);
        shoe.lineTo(12, 78);
        shoe.lineTo(90, 78);
        shoe.cubicTo(92, 64, 80, 58, 62, 54);
        shoe.lineTo(44, 40);
        shoe.closeSubpath();
        p.setBrush(QColor(0xff, 0x6b, 0x6b));
        p.drawPath(shoe);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(8, 74, 86, 10), 5, 5);
        p.setPen(QPen(Qt::white, 3));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(36 + i * 8, 46 + i * 4), QPointF(46 + i * 8, 44 + i * 4));
        break;
    }
    case 3: {   // 草莓
        QPainterPath berry;
        berry.moveTo(50, 92);
        berry.cubicTo(18, 70, 14, 30, 50, 30);
        berry.cubicTo(86, 30, 82, 70, 50, 92);
        p.setBrush(QColor(0xf0, 0x3e, 0x3e));
        p.drawPath(berry);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xe0, 0x66));
        for (QPointF s : {QPointF(38, 46), QPointF(56, 44), QPointF(46, 58), QPointF(62, 60), QPointF(36, 64), QPointF(50, 74)})
            p.drawEllipse(s, 2.5, 3.5);
        p.setPen(outline(2));
        p.setBrush(QColor(0x4c, 0xb8, 0x4c));
        // The cap is a 5-point star centred on the berry's top point (50, 30). It is drawn after
        // the body, so it covers the body's top.
        p.drawPath(star(QPointF(50, 30), 20, 8, 5));
        break;
    }
    case 4: {   // 苹果
        // The stem is drawn before the body, so the apple's outline covers its lower end.
        p.setPen(QPen(QColor(0x8b, 0x5a, 0x2b), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(50, 30), QPointF(56, 12));
        p.setPen(outline());
        p.setBrush(QColor(0xff, 0x4d, 0x4d));
        QPainterPath apple;
        apple.moveTo(50, 30);
        apple.cubicTo(80, 14, 100, 50, 78, 80);
        apple.cubicTo(66, 96, 56, 90, 50, 88);
        apple.cubicTo(44, 90, 34, 96, 22, 80);
        apple.cubicTo(0, 50, 20, 14, 50, 30);
        p.drawPath(apple);
        p.setBrush(QColor(0x5c, 0xc8, 0x5c));
        p.drawEllipse(QRectF(56, 12, 24, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 140));
        p.drawEllipse(QRectF(26, 38, 10, 18));
        break;
    }
    case 5: {   // 相机
        p.setBrush(QColor(0x5b, 0x6b, 0x7d));
        p.drawRoundedRect(QRectF(34, 22, 30, 14), 4, 4);
        p.setBrush(QColor(0x3d, 0x4a, 0x5a));
        p.drawRoundedRect(QRectF(8, 32, 84, 56), 10, 10);
        p.setBrush(QColor(0xe9, 0xec, 0xef));
        p.drawEllipse(QPointF(50, 60), 20, 20);
        p.setBrush(QColor(0x22, 0x8b, 0xe6));
        p.drawEllipse(QPointF(50, 60), 12, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xd4, 0x3b));
        p.drawEllipse(QPointF(80, 42), 5, 5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(46, 56), 4, 4);
        break;
    }
    case 6: {   // 汽车
        p.setBrush(QColor(0x3d, 0x9b, 0xff));
        QPainterPath car;
        car.moveTo(8, 70);
        car.lineTo(8, 52);
        car.lineTo(26, 48);
        car.lineTo(36, 30);
        car.lineTo(68, 30);
        car.lineTo(80, 48);
        car.lineTo(94, 52);
        car.lineTo(94, 70);
        car.closeSubpath();
        p.drawPath(car);
        p.setBrush(QColor(0xd0, 0xeb, 0xff));
        p.drawPolygon(QPolygonF({QPointF(40, 35), QPointF(50, 35), QPointF(50, 48), QPointF(31, 48)}));
        p.drawPolygon(QPolygonF({QPointF(55, 35), QPointF(66, 35), QPointF(74, 48), QPointF(55, 48)}));
        p.setBrush(QColor(0x34, 0x3a, 0x40));
        p.drawEllipse(QPointF(28, 72), 11, 11);
        p.drawEllipse(QPointF(74, 72), 11, 11);
        p.setBrush(QColor(0xad, 0xb5, 0xbd));
        p.drawEllipse(QPointF(28, 72), 4, 4);
        p.drawEllipse(QPointF(74, 72), 4, 4);
        break;
    }
    case 7: {   // 钟表
        p.setBrush(QColor(0xff, 0xa9, 0x4d));
        p.drawEllipse(QPointF(50, 52), 40, 40);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(50, 52), 32, 32);
        for (int h = 0; h < 12; ++h) {
            // Ticks are measured clockwise from 12: x uses sin and y subtracts cos because y grows
            // downward. Each tick runs from radius 27 to 31, inside the white face of radius 32.
            const double a = h * M_PI / 6;
            p.drawLine(QPointF(50 + 27 * std::sin(a), 52 - 27 * std::cos(a)), QPointF(50 + 31 * std::sin(a), 52 - 31 * std::cos(a)));
        }
        p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(50, 52), QPointF(50, 30));
        p.drawLine(QPointF(50, 52), QPointF(66, 58));
        p.setBrush(ink);
        p.drawEllipse(QPointF(50, 52), 3, 3);
        break;
    }
    case 8: {   // 树叶
        QPainterPath leaf;
        leaf.moveTo(16, 86);
        leaf.cubicTo(10, 40, 50, 10, 90, 12);
        leaf.cubicTo(92, 56, 60, 92, 16, 86);
        p.setBrush(QColor(0x51, 0xcf, 0x66));
        p.drawPath(leaf);
        p.setPen(QPen(QColor(0x2b, 0x8a, 0x3e), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 92), QPointF(78, 24));
        // Three pairs of side veins start on the midrib at 15-unit steps: (33, 69), (48, 54) and
        // (63, 39), all on the line from (10, 92) to (78, 24).
        for (int i = 1; i <= 3; ++i) {
            const QPointF base(18 + 15 * i, 84 - 15 * i);
            p.drawLine(base, base + QPointF(-4, -16));
            p.drawLine(base, base + QPointF(16, 4));
        }
        break;
    }
    case 9: {   // 剪刀
        p.setPen(QPen(QColor(0x86, 0x8e, 0x96), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(36, 62), QPointF(86, 12));
        p.drawLine(QPointF(64, 62), QPointF(14, 12));
        p.setPen(QPen(QColor(0xe0, 0x31, 0x31), 7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(28, 76), 13, 13);
        p.drawEllipse(QPointF(72, 76), 13, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(50, 48), 4, 4);
        break;
    }
    case 10: {  // 长颈鹿
        const QColor body(0xff, 0xc9, 0x3c), spot(0xc0, 0x72, 0x1c);
        p.setBrush(body);
        p.drawRect(QRectF(30, 64, 7, 30));
        p.drawRect(QRectF(62, 64, 7, 30));
        p.drawRoundedRect(QRectF(24, 50, 50, 22), 10, 10);
        QPainterPath neck;
        neck.moveTo(58, 56);
        neck.lineTo(66, 18);
        neck.lineTo(78, 18);
        neck.lineTo(72, 58);
        p.drawPath(neck);
        p.drawRoundedRect(QRectF(62, 6, 30, 17), 8, 8);
        p.drawLine(QPointF(68, 8), QPointF(66, 0));
        p.drawLine(QPointF(76, 7), QPointF(76, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(spot);
        for (QPointF s : {QPointF(36, 58), QPointF(50, 62), QPointF(62, 56), QPointF(70, 30), QPointF(68, 44)})
            p.drawEllipse(s, 4.5, 3.5);
        eye(p, QPointF(80, 12), 2.5);
        break;
    }
    case 11: {  // 鱼
        p.setBrush(QColor(0xff, 0x92, 0x2b));
        p.drawPolygon(QPolygonF({QPointF(70, 50), QPointF(94, 30), QPointF(94, 70)}));
        p.drawEllipse(QRectF(6, 26, 72, 48));
        p.setPen(QPen(QColor(0xd9, 0x48, 0x0f), 2.5));
        p.drawArc(QRectF(30, 34, 20, 32), -60 * 16, 120 * 16);
        eye(p, QPointF(22, 44), 4.5);
        break;
    }
    case 12: {  // 熊猫
        p.setBrush(ink);
        p.drawEllipse(QPointF(24, 26), 12, 12);
        p.drawEllipse(QPointF(76, 26), 12, 12);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(50, 54), 38, 34);
        p.setBrush(ink);
        // Each eye patch gets its own frame: save, move to the patch centre, tilt by ∓25°, draw,
        // then restore so later shapes use the untilted frame.
        p.save();
        p.translate(36, 52);
        p.rotate(-25);
        p.drawEllipse(QPointF(0, 0), 8, 11);
        p.restore();
        p.save();
        p.translate(64, 52);
        p.rotate(25);
        p.drawEllipse(QPointF(0, 0), 8, 11);
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(37, 50), 3, 3);
        p.drawEllipse(QPointF(63, 50), 3, 3);
        p.setBrush(ink);
        p.drawEllipse(QPointF(50, 66), 6, 4);
        p.setPen(outline(2.5));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are sixteenths of a degree, counterclockwise from 3 o'clock. A start of
        // −160° with a span of 140° runs through the bottom of the ellipse, giving the lower
        // curve.
        p.drawArc(QRectF(42, 66, 16, 10), -160 * 16, 140 * 16);
        break;
    }
    case 13:    // 星星
        p.setBrush(QColor(0xff, 0xd4, 0x3b));
        p.drawPath(star(QPointF(50, 54), 44, 19));
        break;
    case 14: {  // 太阳
        p.setPen(QPen(QColor(0xff, 0x92, 0x2b), 5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 12; ++i) {
            // Twelve rays 30° apart, each from radius 30 to 44, so they begin just outside the
            // face of radius 24 drawn after them.
            const double a = i * M_PI / 6;
            p.drawLine(QPointF(50 + 30 * std::cos(a), 50 + 30 * std::sin(a)), QPointF(50 + 44 * std::cos(a), 50 + 44 * std::sin(a)));
        }
        p.setPen(outline());
        p.setBrush(QColor(0xff, 0xd4, 0x3b));
        p.drawEllipse(QPointF(50, 50), 24, 24);
        eye(p, QPointF(42, 46), 3);
        eye(p, QPointF(58, 46), 3);
        p.setPen(outline(2.5));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(40, 48, 20, 12), -160 * 16, 140 * 16);
        break;
    }
    case 15: {  // 月亮
        QPainterPath moon;
        moon.addEllipse(QPointF(46, 50), 38, 38);
        QPainterPath bite;
        bite.addEllipse(QPointF(66, 40), 34, 34);
        p.setBrush(QColor(0xff, 0xe0, 0x66));
        // Subtracting the offset circle leaves a crescent, and only its edge is stroked.
        p.drawPath(moon.subtracted(bite));
        break;
    }
    case 16: {  // 雨伞
        QPainterPath top;
        top.moveTo(8, 52);
        top.cubicTo(10, 12, 90, 12, 92, 52);
        // Four scallops close the canopy from right to left, each ending 21 further left: 92 → 71
        // → 50 → 29 → 8, back at the path's start.
        for (int i = 0; i < 4; ++i)
            top.quadTo(82 - i * 21, 44, 71 - i * 21, 52);
        p.setBrush(QColor(0xcc, 0x5d, 0xe8));
        p.drawPath(top);
        p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(50, 50), QPointF(50, 84));
        p.setBrush(Qt::NoBrush);
        // A half ellipse from 180° through the bottom forms the hook at the shaft's lower end.
        p.drawArc(QRectF(50, 76, 14, 16), 180 * 16, 180 * 16);
        break;
    }
    case 17: {  // 气球
        p.setPen(QPen(ink, 2));
        // The string comes first, so the balloon and its knot cover its top end.
        p.drawLine(QPointF(50, 74), QPointF(46, 96));
        p.setPen(outline());
        p.setBrush(QColor(0xff, 0x6b, 0xb0));
        p.drawEllipse(QRectF(22, 6, 56, 66));
        p.drawPolygon(QPolygonF({QPointF(50, 71), QPointF(45, 78), QPointF(55, 78)}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QRectF(32, 16, 10, 18));
        break;
    }
    case 18: {  // 铅笔
        p.save();
        p.translate(50, 50);
        // The pencil is laid out horizontally about the frame's centre and turned −45° onto the
        // diagonal; restore undoes the turn.
        p.rotate(-45);
        p.setBrush(QColor(0xff, 0xc9, 0x3c));
        p.drawRect(QRectF(-30, -9, 52, 18));
        p.setBrush(QColor(0xff, 0x8a, 0x8a));
        p.drawRoundedRect(QRectF(-42, -9, 12, 18), 3, 3);
        p.setBrush(QColor(0xf8, 0xdc, 0xb0));
        p.drawPolygon(QPolygonF({QPointF(22, -9), QPointF(42, 0), QPointF(22, 9)}));
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(35, -3), QPointF(42, 0), QPointF(35, 3)}));
        p.restore();
        break;
    }
    case 19: {  // 书
        p.setBrush(QColor(0x22, 0x8b, 0xe6));
        p.drawRoundedRect(QRectF(18, 12, 64, 78), 4, 4);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(24, 80, 58, 6));
        p.setBrush(QColor(0xff, 0xd4, 0x3b));
        p.drawRoundedRect(QRectF(32, 26, 38, 16), 3, 3);
        break;
    }
    case 20: {  // 杯子
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 6));
        p.drawEllipse(QRectF(62, 36, 24, 28));
        p.setPen(outline());
        p.setBrush(QColor(0x20, 0xc9, 0x97));
        p.drawRoundedRect(QRectF(18, 22, 50, 66), 8, 8);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(43, 54), 9, 9);
        break;
    }
    case 21: {  // 房子
        p.setBrush(QColor(0xff, 0xe8, 0xcc));
        p.drawRect(QRectF(20, 46, 60, 44));
        p.setBrush(QColor(0xe0, 0x31, 0x31));
        p.drawPolygon(QPolygonF({QPointF(10, 48), QPointF(50, 12), QPointF(90, 48)}));
        p.setBrush(QColor(0x9c, 0x6b, 0x3c));
        p.drawRect(QRectF(42, 64, 16, 26));
        p.setBrush(QColor(0x7f, 0xd3, 0xff));
        p.drawRect(QRectF(26, 54, 12, 12));
        p.drawRect(QRectF(62, 54, 12, 12));
        break;
    }
    case 22: {  // 花
        p.setPen(QPen(QColor(0x2b, 0x8a, 0x3e), 5));
        p.drawLine(QPointF(50, 50), QPointF(50, 96));
        p.setPen(outline(2));
        p.setBrush(QColor(0xff, 0x87, 0xc0));
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            p.drawEllipse(QPointF(50 + 20 * std::cos(a), 36 + 20 * std::sin(a)), 13, 13);
        }
        p.setBrush(QColor(0xff, 0xd4, 0x3b));
        p.drawEllipse(QPointF(50, 36), 12, 12);
        break;
    }
    case 23: {  // 蘑菇
        p.setBrush(QColor(0xff, 0xf3, 0xe0));
        p.drawRoundedRect(QRectF(38, 50, 24, 40), 8, 8);
        QPainterPath cap;
        cap.moveTo(8, 56);
        cap.cubicTo(10, 8, 90, 8, 92, 56);
        cap.closeSubpath();
        p.setBrush(QColor(0xe0, 0x31, 0x31));
        p.drawPath(cap);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(32, 36), 7, 6);
        p.drawEllipse(QPointF(60, 26), 8, 6);
        p.drawEllipse(QPointF(72, 46), 6, 5);
        break;
    }
    case 24: {  // 爱心
        QPainterPath heart;
        heart.moveTo(50, 88);
        heart.cubicTo(6, 58, 6, 14, 50, 30);
        heart.cubicTo(94, 14, 94, 58, 50, 88);
        p.setBrush(QColor(0xf0, 0x3e, 0x6e));
        p.drawPath(heart);
        break;
    }
    case 25: {  // 帽子
        p.setBrush(QColor(0x74, 0x5f, 0xd6));
        p.drawEllipse(QRectF(6, 66, 88, 22));
        p.drawRoundedRect(QRectF(24, 18, 52, 60), 8, 8);
        p.setBrush(QColor(0xff, 0xd4, 0x3b));
        p.drawRect(QRectF(24, 58, 52, 10));
        break;
    }
    case 26: {  // 球
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(50, 50), 40, 40);
        p.setBrush(QColor(0x3d, 0x9b, 0xff));
        QPainterPath band;
        band.moveTo(14, 34);
        band.cubicTo(40, 48, 60, 48, 86, 34);
        band.lineTo(88, 56);
        band.cubicTo(60, 70, 40, 70, 12, 56);
        band.closeSubpath();
        QPainterPath ball;
        ball.addEllipse(QPointF(50, 50), 40, 40);
        // Intersecting the band with the ball's circle keeps the coloured band within the ball's
        // outline.
        p.drawPath(band.intersected(ball));
        break;
    }
    case 27: {  // 蛋糕
        p.setBrush(QColor(0xff, 0xd8, 0xa8));
        p.drawRoundedRect(QRectF(14, 46, 72, 42), 6, 6);
        p.setBrush(QColor(0xff, 0x87, 0xc0));
        QPainterPath cream;
        cream.moveTo(14, 46);
        // Six scallops 12 wide run from x 14 to 86, each dipping to y 66 between its ends: the
        // first ends at 26 and the last at 86.
        for (int i = 0; i < 6; ++i)
            cream.quadTo(20 + 12 * i, 66, 26 + 12 * i, 46);
        cream.closeSubpath();
        p.drawPath(cream);
        p.setBrush(QColor(0x74, 0xc0, 0xfc));
        p.drawRect(QRectF(46, 24, 8, 22));
        p.setBrush(QColor(0xff, 0xa9, 0x4d));
        p.drawEllipse(QPointF(50, 18), 5, 7);
        break;
    }
    case 28: {  // 钥匙
        p.setBrush(QColor(0xfc, 0xc4, 0x19));
        p.drawEllipse(QPointF(28, 50), 20, 20);
        p.drawRect(QRectF(46, 44, 44, 12));
        p.drawRect(QRectF(70, 56, 8, 14));
        p.drawRect(QRectF(82, 56, 8, 10));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(28, 50), 8, 8);
        break;
    }
    case 29: {  // 铃铛
        QPainterPath bell;
        bell.moveTo(14, 76);
        bell.cubicTo(26, 66, 22, 20, 50, 18);
        bell.cubicTo(78, 20, 74, 66, 86, 76);
        bell.closeSubpath();
        p.setBrush(QColor(0xfc, 0xc4, 0x19));
        p.drawPath(bell);
        p.drawEllipse(QPointF(50, 84), 8, 8);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(50, 12), 6, 6);
        break;
    }
    // Any id not matched above, not only 30, draws the cloud.
    default: {  // 30 云
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0x74, 0xa9, 0xd8), 3));
        QPainterPath a, b, c, d;
        a.addEllipse(QPointF(32, 56), 20, 18);
        b.addEllipse(QPointF(52, 42), 24, 24);
        c.addEllipse(QPointF(72, 56), 20, 18);
        d.addRoundedRect(QRectF(14, 54, 74, 22), 11, 11);
        // Uniting the four shapes into one path strokes only the outer edge, with no outlines
        // where they overlap.
        p.drawPath(a.united(b).united(c).united(d));
        break;
    }
    }
}

QImage canvas(int w, int h)
{
    // Every picture starts on opaque white, which also fills the margins a drawing leaves.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The sorting pictures: one object filling the whole picture, so that narrowing it (thickness,
// width) or shrinking it (size, height, length) shows the difference plainly.
void drawTall(QPainter &p, int design, QColor colour, double w, double h)
{
    p.setPen(outline(3));
    // All coordinates are fractions of w and h, so one design stretches to whatever size the
    // caller passes; design wraps modulo 5.
    switch (design % 5) {
    case 0: {   // a pencil standing up
        p.setBrush(colour);
        p.drawRect(QRectF(0.1 * w, 0.18 * h, 0.8 * w, 0.72 * h));
        p.setBrush(QColor(0xf8, 0xdc, 0xb0));
        p.drawPolygon(QPolygonF({QPointF(0.1 * w, 0.18 * h), QPointF(0.5 * w, 0.02 * h), QPointF(0.9 * w, 0.18 * h)}));
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(0.4 * w, 0.06 * h), QPointF(0.5 * w, 0.02 * h), QPointF(0.6 * w, 0.06 * h)}));
        p.setBrush(QColor(0xff, 0x8a, 0x8a));
        p.drawRect(QRectF(0.1 * w, 0.9 * h, 0.8 * w, 0.08 * h));
        break;
    }
    case 1: {   // a candle
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(0.12 * w, 0.25 * h, 0.76 * w, 0.72 * h), 8, 8);
        p.setBrush(QColor(0xff, 0xa9, 0x4d));
        p.drawEllipse(QRectF(0.38 * w, 0.04 * h, 0.24 * w, 0.16 * h));
        p.drawLine(QPointF(0.5 * w, 0.2 * h), QPointF(0.5 * w, 0.25 * h));
        break;
    }
    case 2: {   // a tree trunk with its crown
        p.setBrush(QColor(0x9c, 0x6b, 0x3c));
        p.drawRect(QRectF(0.25 * w, 0.35 * h, 0.5 * w, 0.63 * h));
        p.setBrush(colour);
        p.drawEllipse(QRectF(0.02 * w, 0.02 * h, 0.96 * w, 0.42 * h));
        break;
    }
    case 3: {   // a tower
        p.setBrush(colour);
        p.drawRect(QRectF(0.1 * w, 0.2 * h, 0.8 * w, 0.78 * h));
        p.setBrush(QColor(0xe0, 0x31, 0x31));
        p.drawPolygon(QPolygonF({QPointF(0.02 * w, 0.22 * h), QPointF(0.5 * w, 0.02 * h), QPointF(0.98 * w, 0.22 * h)}));
        p.setBrush(QColor(0x7f, 0xd3, 0xff));
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(0.35 * w, (0.28 + 0.17 * i) * h, 0.3 * w, 0.08 * h));
        break;
    }
    default: {  // a bottle
        p.setBrush(colour);
        QPainterPath b;
        b.moveTo(0.36 * w, 0.04 * h);
        b.lineTo(0.64 * w, 0.04 * h);
        b.lineTo(0.64 * w, 0.25 * h);
        b.cubicTo(0.95 * w, 0.32 * h, 0.92 * w, 0.4 * h, 0.92 * w, 0.5 * h);
        b.lineTo(0.92 * w, 0.96 * h);
        b.lineTo(0.08 * w, 0.96 * h);
        b.lineTo(0.08 * w, 0.5 * h);
        b.cubicTo(0.08 * w, 0.4 * h, 0.05 * w, 0.32 * h, 0.36 * w, 0.25 * h);
        b.closeSubpath();
        p.drawPath(b);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(0.18 * w, 0.55 * h, 0.64 * w, 0.22 * h), 6, 6);
        break;
    }
    }
}

void drawWide(QPainter &p, int design, QColor colour, double w, double h)
{
    p.setPen(outline(3));
    // design wraps modulo 4 here and in drawLong, so design 5 draws the book.
    switch (design % 4) {
    case 0: {   // a door
        p.setBrush(colour);
        p.drawRect(QRectF(0.04 * w, 0.04 * h, 0.92 * w, 0.92 * h));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.14 * w, 0.12 * h, 0.72 * w, 0.32 * h));
        p.drawRect(QRectF(0.14 * w, 0.52 * h, 0.72 * w, 0.36 * h));
        p.setBrush(QColor(0xff, 0xd4, 0x3b));
        p.drawEllipse(QPointF(0.78 * w, 0.5 * h), 0.05 * w, 0.05 * w);
        break;
    }
    case 1: {   // a book, open side towards us
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(0.04 * w, 0.06 * h, 0.92 * w, 0.88 * h), 6, 6);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(0.2 * w, 0.2 * h, 0.6 * w, 0.18 * h), 4, 4);
        break;
    }
    case 2: {   // a road with its stripes
        p.setBrush(QColor(0x86, 0x8e, 0x96));
        p.drawRect(QRectF(0.02 * w, 0, 0.96 * w, h));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Four dashes 0.25 h apart, each 0.14 h long, run down the middle of the road.
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(0.46 * w, (0.06 + 0.25 * i) * h, 0.08 * w, 0.14 * h));
        p.setBrush(colour);
        p.drawRect(QRectF(0.02 * w, 0, 0.05 * w, h));
        p.drawRect(QRectF(0.93 * w, 0, 0.05 * w, h));
        break;
    }
    default: {  // a ribbon hanging down
        p.setBrush(colour);
        QPainterPath r;
        r.moveTo(0.04 * w, 0.02 * h);
        r.lineTo(0.96 * w, 0.02 * h);
        r.lineTo(0.96 * w, 0.98 * h);
        r.lineTo(0.5 * w, 0.82 * h);
        r.lineTo(0.04 * w, 0.98 * h);
        r.closeSubpath();
        p.drawPath(r);
        p.setPen(QPen(Qt::white, 4, Qt::DashLine));
        p.drawLine(QPointF(0.15 * w, 0.05 * h), QPointF(0.15 * w, 0.85 * h));
        p.drawLine(QPointF(0.85 * w, 0.05 * h), QPointF(0.85 * w, 0.85 * h));
        break;
    }
    }
}

void drawLong(QPainter &p, int design, QColor colour, double w, double h)
{
    p.setPen(outline(3));
    // cy is the vertical centre, and every long design is laid out around it.
    const double cy = h / 2;
    switch (design % 4) {
    case 0: {   // a pencil lying down
        p.setBrush(colour);
        p.drawRect(QRectF(0.12 * w, cy - 0.14 * h, 0.68 * w, 0.28 * h));
        p.setBrush(QColor(0xf8, 0xdc, 0xb0));
        p.drawPolygon(QPolygonF({QPointF(0.8 * w, cy - 0.14 * h), QPointF(0.98 * w, cy), QPointF(0.8 * w, cy + 0.14 * h)}));
        p.setBrush(QColor(0xff, 0x8a, 0x8a));
        p.drawRoundedRect(QRectF(0.02 * w, cy - 0.14 * h, 0.1 * w, 0.28 * h), 4, 4);
        break;
    }
    case 1: {   // a train
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(0.02 * w, cy - 0.2 * h, 0.96 * w, 0.34 * h), 8, 8);
        p.setBrush(QColor(0xd0, 0xeb, 0xff));
        for (int i = 0; i < 5; ++i)
            p.drawRect(QRectF((0.08 + 0.18 * i) * w, cy - 0.14 * h, 0.1 * w, 0.12 * h));
        p.setBrush(ink);
        for (int i = 0; i < 6; ++i)
            p.drawEllipse(QPointF((0.1 + 0.16 * i) * w, cy + 0.18 * h), 0.06 * h, 0.06 * h);
        break;
    }
    case 2: {   // a ruler
        p.setBrush(colour);
        p.drawRect(QRectF(0.02 * w, cy - 0.16 * h, 0.96 * w, 0.32 * h));
        // Nineteen ticks 0.048 w apart hang from the top edge. Every fifth one (i = 5, 10, 15)
        // reaches the centre line; the others stop 0.06 h above it.
        for (int i = 1; i < 20; ++i) {
            const double x = (0.02 + 0.048 * i) * w;
            p.drawLine(QPointF(x, cy - 0.16 * h), QPointF(x, cy - (i % 5 ? 0.06 : 0.0) * h));
        }
        break;
    }
    default: {  // a snake
        p.setPen(QPen(colour, 0.16 * h, Qt::SolidLine, Qt::RoundCap));
        QPainterPath s;
        s.moveTo(0.08 * w, cy);
        // Four half-waves 0.2 w long, alternately up and down by 0.22 h, run from 0.08 w to 0.87
        // w. The eye sits just past the end, at 0.88 w.
        for (int i = 0; i < 4; ++i)
            s.quadTo((0.17 + 0.2 * i) * w, cy + (i % 2 ? 0.22 : -0.22) * h, (0.27 + 0.2 * i) * w, cy);
        p.setBrush(Qt::NoBrush);
        p.drawPath(s);
        eye(p, QPointF(0.88 * w, cy - 0.02 * h), 0.03 * h);
        break;
    }
    }
}

// Eight fill colours indexed by n % 8 in sortingPicture, so pictures n and n + 8 of one family
// share a colour.
const QColor sortColours[] = {QColor(0xff, 0x6b, 0x6b), QColor(0x4d, 0x96, 0xff), QColor(0x51, 0xcf, 0x66), QColor(0xff, 0xc9, 0x3c),
                              QColor(0xb3, 0x8c, 0xff), QColor(0xff, 0x9f, 0x43), QColor(0x20, 0xc9, 0x97), QColor(0xf7, 0x83, 0xac)};

}

QString objectName(int id)
{
    // Names are in id order from 1. qBound moves an id outside 1..30 to the nearest end, so 0
    // gives 显示器 and 31 gives 云.
    static const char *const names[30] = {"显示器", "鞋子", "草莓", "苹果", "相机", "汽车", "钟表", "树叶", "剪刀", "长颈鹿",
                                          "鱼", "熊猫", "星星", "太阳", "月亮", "雨伞", "气球", "铅笔", "书", "杯子",
                                          "房子", "花", "蘑菇", "爱心", "帽子", "球", "蛋糕", "钥匙", "铃铛", "云"};
    return QString::fromUtf8(names[qBound(1, id, 30) - 1]);
}

void paintObject(QImage &image, int id)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The 100 × 100 frame is scaled to the largest centred square. A 160 × 160 image scales by 1.6
    // with no offset; a 300 × 200 image uses side 200 and shifts right by 50.
    const double side = std::min(image.width(), image.height());
    p.translate((image.width() - side) / 2, (image.height() - side) / 2);
    p.scale(side / 100.0, side / 100.0);
    drawObject(p, id);
}

QImage boardBackground(int number)
{
    QImage image = canvas(800, 600);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Backgrounds cycle through five themes, and each further round of five uses the next shade:
    // number 8 gives theme 2, the night sky, with shade 1. Shade moves the sun, moon, hills and
    // houses and lightens the top of the sky by 8 % per step.
    const int theme = (number - 1) % 5;
    const int shade = (number - 1) / 5;
    static const QColor skies[5][2] = {{QColor(0x7f, 0xd3, 0xff), QColor(0xe6, 0xf7, 0xff)},
                                       {QColor(0xff, 0xb3, 0x6b), QColor(0xff, 0xf0, 0xc8)},
                                       {QColor(0x1e, 0x2a, 0x5a), QColor(0x4a, 0x5b, 0xa8)},
                                       {QColor(0x22, 0x8b, 0xe6), QColor(0x99, 0xe9, 0xf2)},
                                       {QColor(0xb5, 0xe8, 0xff), QColor(0xff, 0xff, 0xff)}};
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, skies[theme][0].lighter(100 + shade * 8));
    sky.setColorAt(1, skies[theme][1]);
    p.fillRect(image.rect(), sky);
    // The far hill is painted first so the near one overlaps it. Both are ellipses centred below
    // the 600-pixel bottom edge, so only their tops show.
    auto hills = [&](QColor near, QColor far) {
        p.setPen(Qt::NoPen);
        p.setBrush(far);
        p.drawEllipse(QPointF(200 + shade * 120, 640), 420, 240);
        p.setBrush(near);
        p.drawEllipse(QPointF(640 - shade * 80, 680), 480, 230);
    };
    // save and restore keep each object's translate and scale from reaching the next one. `at` is
    // the top-left corner of the object's frame, and `side` is its size in pixels.
    auto object = [&](int id, QPointF at, double side) {
        p.save();
        p.translate(at);
        p.scale(side / 100.0, side / 100.0);
        drawObject(p, id);
        p.restore();
    };
    switch (theme) {
    case 0:   // a meadow with flowers and the sun
        // Draw order decides what covers what: sky objects first, then the hills, then the flowers
        // on top of the hills.
        object(14, QPointF(600 - shade * 200, 40), 150);
        object(30, QPointF(80 + shade * 150, 60), 170);
        hills(QColor(0x8e, 0xd6, 0x6b), QColor(0x6b, 0xbf, 0x4a));
        for (int i = 0; i < 7; ++i)
            object(22, QPointF(40 + i * 110 + (i % 2) * 20, 440 + (i % 3) * 40), 80);
        break;
    case 1:   // an orchard at sunset
        object(14, QPointF(330, 80 + shade * 20), 140);
        hills(QColor(0xa9, 0xe3, 0x4b), QColor(0x82, 0xc9, 0x1e));
        for (int i = 0; i < 3; ++i) {
            p.setPen(outline(3));
            p.setBrush(QColor(0x9c, 0x6b, 0x3c));
            p.drawRect(QRectF(110 + i * 260, 330, 36, 150));
            p.setBrush(QColor(0x51, 0xcf, 0x66));
            p.drawEllipse(QPointF(128 + i * 260, 300), 100, 80);
            for (int a = 0; a < 4; ++a)
                object(4, QPointF(70 + i * 260 + a * 28, 260 + (a % 2) * 40), 36);
        }
        break;
    case 2:   // the night sky
        // The index times 137 and 89, wrapped at 760 and 330, spreads 22 stars over the upper sky;
        // each shade shifts x by 53. Sizes cycle through 26, 36 and 46.
        for (int i = 0; i < 22; ++i)
            object(13, QPointF((i * 137 + shade * 53) % 760, (i * 89) % 330), 26 + (i % 3) * 10);
        object(15, QPointF(600 - shade * 250, 40), 150);
        hills(QColor(0x2f, 0x9e, 0x44), QColor(0x2b, 0x8a, 0x3e));
        object(21, QPointF(120 + shade * 200, 330), 180);
        break;
    case 3:   // under the sea
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xe0, 0x8a));
        p.drawEllipse(QPointF(400, 700), 600, 200);
        for (int i = 0; i < 6; ++i)
            object(11, QPointF(60 + i * 120, 90 + ((i * 73 + shade * 40) % 300)), 110);
        p.setBrush(QColor(255, 255, 255, 120));
        for (int i = 0; i < 12; ++i)
            p.drawEllipse(QPointF(30 + i * 66, 60 + (i * 37) % 200), 8, 8);
        break;
    default:  // a snowy day with balloons
        hills(QColor(0xf1, 0xf3, 0xf5), QColor(0xdd, 0xe6, 0xee));
        for (int i = 0; i < 5; ++i)
            object(17, QPointF(60 + i * 150, 60 + (i % 2) * 70 + shade * 20), 120);
        object(21, QPointF(520 - shade * 150, 330), 170);
        break;
    }
    return image;
}

QImage sortingPicture(const QString &name)
{
    QString family = name;
    // Trailing digits are stripped to find the family and then parsed as n: "gaoai12" gives family
    // gaoai, n 12 and colour sortColours[4]. A name without digits gives n 0.
    while (!family.isEmpty() && family.back().isDigit())
        family.chop(1);
    const int n = name.mid(family.size()).toInt();
    const QColor colour = sortColours[n % 8];
    if (family == QStringLiteral("daxiao")) {
        QImage image = canvas(300, 300);
        // The daxiao family is an object picture: n is clamped to 1..30 and painted by paintObject
        // at full card size.
        paintObject(image, qBound(1, n, 30));
        return image;
    }
    QImage image = canvas(300, 300);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (family == QStringLiteral("cuxi") || family == QStringLiteral("gaoai")) {
        // Thickness pictures fill the card's width; heights leave the sky above a tall object.
        // Drawn at a little over half the width: a card narrows the whole picture, margins too.
        const int design = family == QStringLiteral("cuxi") ? (n - 1) % 5 : (n + 1) % 5;
        // cuxi is 160 wide at x 70 and gaoai 180 wide at x 60, both centred on the 300-pixel card.
        // The height of 288 from y 6 leaves 6 pixels above and below.
        p.translate(family == QStringLiteral("cuxi") ? 70 : 60, 6);
        drawTall(p, design, colour, family == QStringLiteral("cuxi") ? 160 : 180, 288);
    } else if (family == QStringLiteral("kuanzhai")) {
        p.translate(6, 6);
        drawWide(p, n - 1, colour, 288, 288);
    } else {
        // Any other family, which in archivePictures means changduan, is drawn 288 × 180 from y
        // 60, centred vertically.
        p.translate(6, 60);
        drawLong(p, n - 1, colour, 288, 180);
    }
    return image;
}

QStringList archiveNames()
{
    // These are the five archive names archivePictures handles; for the sys names it reads the
    // level from the fourth character.
    return {QStringLiteral("bgshow.dll"), QStringLiteral("sys1.dll"), QStringLiteral("sys2.dll"), QStringLiteral("sys3.dll"),
            QStringLiteral("cjpx.dll")};
}

QList<Picture> archivePictures(const QString &archive)
{
    QList<Picture> out;
    if (archive == QStringLiteral("bgshow.dll")) {
        for (int i = 1; i <= 15; ++i)
            out.append({QStringLiteral("JPG"), QStringLiteral("bg%1").arg(i), encode(boardBackground(i), "JPG")});
        return out;
    }
    if (archive == QStringLiteral("cjpx.dll")) {
        // The counts per family give 26 + 11 + 8 + 15 + 11 = 71 JPG pictures, named family plus
        // number, such as cuxi3.
        const QList<QPair<QString, int>> families{{QStringLiteral("daxiao"), 26}, {QStringLiteral("cuxi"), 11}, {QStringLiteral("kuanzhai"), 8},
                                                  {QStringLiteral("gaoai"), 15}, {QStringLiteral("changduan"), 11}};
        for (const auto &f : families)
            for (int i = 1; i <= f.second; ++i) {
                const QString name = f.first + QString::number(i);
                out.append({QStringLiteral("JPG"), name, encode(sortingPicture(name), "JPG")});
            }
        return out;
    }
    // Any other archive is read as sysN: "sys2.dll" gives level 2. Level 1 also holds the 30
    // objects as 160 × 160 PNGs, NP1 .. NP30. Every level then gets the figure drawings of its own
    // level on 960 × 600 canvases, drawn as a cube stack or as line figures.
    const int level = archive.mid(3, 1).toInt();
    if (level == 1)
        for (int id = 1; id <= 30; ++id) {
            QImage image = canvas(160, 160);
            paintObject(image, id);
            out.append({QStringLiteral("png"), QStringLiteral("NP%1").arg(id), encode(image, "PNG")});
        }
    for (const FigureDrawing &d : figureDrawings()) {
        if (d.level != level)
            continue;
        QImage image = canvas(960, 600);
        if (d.cubes)
            paintCubeStack(image, d.stack);
        else
            paintLineFigure(image, d.lines);
        out.append({QStringLiteral("png"), d.pictureName(), encode(image, "PNG")});
    }
    return out;
}

}
