/*
 * A top-level widget base. A full-window one drops its frame in full-screen mode and refits itself
 * to the main window on each program-triggered show. Minimising any one minimises the whole
 * application.
 */
#include "ScreenWindow.h"

#include <QEvent>
#include <QShowEvent>
#include <QWindowStateChangeEvent>

#include "Shell.h"

ScreenWindow::ScreenWindow(bool fullWindow, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_fullWindow(fullWindow)
{
    if (fullWindow && Shell::fullScreenMode())
        setWindowFlag(Qt::FramelessWindowHint, true);
}

void ScreenWindow::showEvent(QShowEvent *event)
{
    // Shows coming from the window system keep the window's current size and place.
    if (m_fullWindow && !event->spontaneous())
        Shell::fitToMainWindow(this);
    QWidget::showEvent(event);
}

void ScreenWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        auto *change = static_cast<QWindowStateChangeEvent *>(event);
        if (!(change->oldState() & Qt::WindowMinimized))
            Shell::minimiseApplication();
    }
    QWidget::changeEvent(event);
}
