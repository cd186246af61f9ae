/*
 * Frameless, disabled black window used as a dimming backdrop: cover() gives it another window's
 * geometry and paintEvent fills it black, shown at about 59% window opacity.
 */
#include "Tfrmbg.h"

#include <QPainter>

Tfrmbg::Tfrmbg(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Tfrmbg"));
    setWindowTitle(QStringLiteral("Qorivo"));
    setWindowOpacity(150.0 / 255.0);
    // Disabled, so clicks landing on the backdrop do nothing.
    setEnabled(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Tfrmbg::cover(QWidget *window, bool fullScreen)
{
    setWindowFlag(Qt::FramelessWindowHint, true);
    Q_UNUSED(fullScreen);  // the backdrop itself never shows a border; only its size follows the mode
    if (window) {
        const QRect client = window->geometry();
        setGeometry(client);
    }
}

void Tfrmbg::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}
