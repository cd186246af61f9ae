/*
 * Renders the icon at three pixel sizes by scaling one drawing laid out on a 256-unit grid, and
 * saves each size as a PNG; a failed save stops the step.
 */
#include "BuildStep.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

// Draws the program's icon into Data/icons/qorivo-<size>.png at 48, 128 and 256 pixels: the same
// shapes as the scalable icon shipped beside the desktop entry, on a 256-unit grid.
namespace {

// Fills a capsule whose corner radius is half the shorter side, so a 56×16 bar gets radius 8 and
// fully rounded ends.
void bar(QPainter &p, qreal x, qreal y, qreal w, qreal h, const QColor &colour)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), qMin(w, h) / 2, qMin(w, h) / 2);
    p.fillPath(path, colour);
}

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 256 grid to pixels; at size 48 the factor is 0.1875, so the tile spanning 8..248
    // lands at 1.5..46.5.
    p.scale(size / 256.0, size / 256.0);

    QLinearGradient sky(0, 8, 0, 248);
    sky.setColorAt(0, QColor(0x5c, 0xc2, 0xff));
    sky.setColorAt(1, QColor(0x1e, 0x78, 0xd8));
    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 52, 52);
    p.fillPath(tile, sky);
    QPainterPath glow;
    glow.addRoundedRect(QRectF(20, 20, 216, 216), 42, 42);
    // An alpha of 31 out of 255 gives a faint white inset over the gradient.
    p.fillPath(glow, QColor(255, 255, 255, 31));

    const QColor white(Qt::white), yellow(0xff, 0xd8, 0x4d);
    bar(p, 50, 78, 56, 16, white);   // plus
    bar(p, 70, 58, 16, 56, white);
    bar(p, 150, 78, 56, 16, yellow); // minus
    // (78,178) is the centre of the yellow plus drawn next (bars 50..106 by 170..186 and 70..86 by
    // 150..206), so rotating about it turns the plus into a times sign in place.
    p.save();                        // times
    p.translate(78, 178);
    p.rotate(45);
    p.translate(-78, -178);
    bar(p, 50, 170, 56, 16, yellow);
    bar(p, 70, 150, 16, 56, yellow);
    p.restore();
    bar(p, 150, 170, 56, 16, white); // divide
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    // The dots sit 26 units above and below the centre of the divide bar (y 170..186, centre 178).
    p.drawEllipse(QPointF(178, 152), 9, 9);
    p.drawEllipse(QPointF(178, 204), 9, 9);
    return image;
}

bool buildIcons(const BuildContext &ctx)
{
    const QString dir = ctx.dataDir + QStringLiteral("/icons");
    QDir().mkpath(dir);
    // The image format is taken from the .png suffix.
    for (int size : {48, 128, 256}) {
        const QString file = dir + QStringLiteral("/qorivo-%1.png").arg(size);
        if (!drawIcon(size).save(file)) {
            QTextStream(stderr) << "cannot write " << file << '\n';
            return false;
        }
    }
    return true;
}

}  // namespace

static BuildStepRegistration registration{{QStringLiteral("icons"), 25, &buildIcons}};
