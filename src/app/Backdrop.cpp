#include "Backdrop.h"

#include <QPainter>

Backdrop::Backdrop(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Backdrop"));
    setWindowTitle(QStringLiteral("Qorivo"));
    setEnabled(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Backdrop::cover(QWidget *window, bool fullScreen)
{
    setWindowFlag(Qt::FramelessWindowHint, true);
    Q_UNUSED(fullScreen);  // the backdrop itself never shows a border; only its size follows the mode
    if (window) {
        const QRect client = window->geometry();
        setGeometry(client);
        // The black veil at 150 of 255 is painted over a picture of the covered window, so it
        // looks the same with or without a compositing window manager.
        m_coveredWindow = window->isVisible() ? window->grab() : QPixmap();
    }
}

void Backdrop::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!m_coveredWindow.isNull())
        p.drawPixmap(0, 0, m_coveredWindow);
    p.fillRect(rect(), QColor(0, 0, 0, 150));
}
