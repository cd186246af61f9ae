/*
 * Keeps the state screens share in one function-local static: a guarded main window, a lazily
 * created Backdrop, the parked flag and a single-shot timer. Parking hides the main window, and
 * un-parking moves it to (0, 0) and shows it. parkMainSoon delays a toggle by 20 ms. The right and
 * wrong marks are drawn once and cached.
 */
#include "Shell.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "Settings.h"
#include "Backdrop.h"

bool Shell::chartFromReview = false;
bool Shell::sectionChooserPrintMode = false;

namespace {
struct ShellState
{
    // QPointer, so a deleted main window or backdrop reads as null instead of dangling.
    QPointer<QWidget> main;
    QPointer<Backdrop> backdrop;
    bool parked = false;
    QTimer *formTimer = nullptr;
};

ShellState &state()
{
    static ShellState s;
    return s;
}
}

void Shell::setMainWindow(QWidget *main)
{
    state().main = main;
    state().parked = false;
}

QWidget *Shell::mainWindow()
{
    return state().main;
}

void Shell::toggleMainWindow()
{
    ShellState &s = state();
    // The flag flips even without a main window, so tests can follow parking.
    s.parked = !s.parked;
    if (!s.main)
        return;
    // The window manager may not let a window stand outside the screen, so parking hides it.
    if (s.parked) {
        s.main->hide();
    } else {
        s.main->move(0, 0);
        s.main->show();
        s.main->raise();
    }
}

bool Shell::mainParked()
{
    return state().parked;
}

int Shell::mainLeft()
{
    ShellState &s = state();
    if (!s.parked)
        return 0;
    // A parked main window 300 wide gives -300; parked with no main window gives -1.
    return s.main ? -s.main->width() : -1;
}

void Shell::parkMainSoon()
{
    ShellState &s = state();
    // One timer, parented to the application, is created on first use and reused. start() restarts
    // a running timer, so several calls within 20 ms give a single toggle.
    if (!s.formTimer) {
        s.formTimer = new QTimer(qApp);
        s.formTimer->setSingleShot(true);
        s.formTimer->setInterval(20);
        QObject::connect(s.formTimer, &QTimer::timeout, qApp, [] { Shell::toggleMainWindow(); });
    }
    s.formTimer->start();
}

void Shell::resetParked()
{
    state().parked = false;
    if (state().formTimer)
        state().formTimer->stop();
}

Backdrop *Shell::backdrop()
{
    ShellState &s = state();
    // Created on first use, and again if it was deleted.
    if (!s.backdrop)
        s.backdrop = new Backdrop;
    return s.backdrop;
}

void Shell::showBackdrop(QWidget *cover)
{
    Backdrop *bg = backdrop();
    bg->cover(cover, fullScreenMode());
    bg->show();
}

void Shell::hideBackdrop()
{
    if (state().backdrop)
        state().backdrop->hide();
}

bool Shell::backdropVisible()
{
    return state().backdrop && state().backdrop->isVisible();
}

bool Shell::fullScreenMode()
{
    return SettingsStore::values().bFullScreen;
}

void Shell::fitToMainWindow(QWidget *screen)
{
    if (!screen)
        return;
    const bool full = fullScreenMode();
    // The border is set before the window is shown; changing it later would hide the window.
    if (!screen->isVisible() && bool(screen->windowFlags() & Qt::FramelessWindowHint) != full)
        screen->setWindowFlag(Qt::FramelessWindowHint, full);
    QWidget *main = mainWindow();
    // Without a main window the screen keeps its own size but still moves to (0, 0).
    const QSize size = main ? main->size() : screen->size();
    screen->resize(size);
    screen->move(0, 0);
}

void Shell::minimiseApplication()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->isVisible() && !w->isMinimized())
            w->showMinimized();
}

namespace {
QPixmap drawMark(bool right)
{
    QPixmap pix(48, 48);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(right ? QColor(0x2e, 0xa0, 0x43) : QColor(0xe0, 0x30, 0x30), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    if (right) {
        QPainterPath path;
        path.moveTo(8, 26);
        path.lineTo(20, 38);
        path.lineTo(41, 10);
        p.drawPath(path);
    } else {
        p.drawLine(11, 11, 37, 37);
        p.drawLine(37, 11, 11, 37);
    }
    return pix;
}
}

QPixmap Shell::rightMark()
{
    // Drawn once on the first call and kept for the process.
    static const QPixmap mark = drawMark(true);
    return mark;
}

QPixmap Shell::wrongMark()
{
    static const QPixmap mark = drawMark(false);
    return mark;
}

void Shell::showEdition(const QString &editionName)
{
    if (QWidget *main = mainWindow())
        QMetaObject::invokeMethod(main, "showEdition", Q_ARG(QString, editionName));
}
