/*
 * Draws the toolbar's two overflow arrows in code, at 16 and 32 pixels, and passes every other
 * standard icon to the platform style underneath.
 */
#include "AppStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return toolbarArrow(Qt::Horizontal);
    if (icon == SP_ToolBarVerticalExtensionButton)
        return toolbarArrow(Qt::Vertical);
    return QProxyStyle::standardIcon(icon, option, widget);
}

QIcon AppStyle::toolbarArrow(Qt::Orientation toolbar)
{
    QIcon arrow;
    // Both sizes go into one icon so Qt can pick the one that fits. The scale keeps the drawing in
    // 16-unit coordinates, so at 32 each unit is two pixels.
    for (const int size : {16, 32}) {
        QPixmap pix(size, size);
        pix.fill(Qt::transparent);
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 16.0, size / 16.0);
        if (toolbar == Qt::Vertical) {
            // Pointing down: the horizontal arrow turned a quarter.
            p.translate(16, 0);
            p.rotate(90);
        }
        QPainterPath chevrons;
        // Each pass adds one open chevron from (x,4) to its tip at (x+3.5,8) and back to (x,12);
        // the second starts 5 units right of the first.
        for (const double x : {4.0, 9.0}) {
            chevrons.moveTo(x, 4);
            chevrons.lineTo(x + 3.5, 8);
            chevrons.lineTo(x, 12);
        }
        p.setPen(QPen(QColor(0x17, 0x40, 0x6b), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(chevrons);
        // The painter has to finish with the pixmap before the pixmap is copied into the icon.
        p.end();
        arrow.addPixmap(pix);
    }
    return arrow;
}
