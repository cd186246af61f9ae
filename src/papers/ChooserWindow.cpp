/*
 * Base class for the fixed-size chooser dialogs. The constructor sets the frameless, always-on-top
 * style and creates the movie child, and makeList builds each styled drop-down at a given top. The
 * event overrides centre the window on a programmatic show, keep the movie and the rounded-corner
 * mask fitted to the size, and hide the shell backdrop on close. FinalTestChooser calls the base
 * showEvent before its own steps.
 */
#include "ChooserWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QListView>
#include <QRegion>
#include <QScreen>
#include <QShowEvent>

#include "AppFonts.h"
#include "QmlMovie.h"
#include "Shell.h"

ChooserWindow::ChooserWindow(const QString &caption, QWidget *parent)
    : ScreenWindow(false, parent)
{
    setWindowTitle(caption);
    setWindowFlag(Qt::FramelessWindowHint, true);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFixedSize(630, 406);
    // Created before any list, so lists made later stack above the movie.
    m_movie = new QmlMovie(this);
}

QComboBox *ChooserWindow::makeList(int top, const QString &name)
{
    auto *list = new QComboBox(this);
    list->setObjectName(name);
    list->setView(new QListView(list));
    // Every list sits at x 262 and is 300 by 40; only its top varies.
    list->setGeometry(262, top, 300, 40);
    list->setMaxVisibleItems(12);
    list->setCursor(Qt::PointingHandCursor);
    QFont f(AppFonts::sans());
    f.setPointSize(15);
    list->setFont(f);
    list->setStyleSheet(QStringLiteral(
        "QComboBox { background: white; color: #2d3a4a; border: 3px solid #3d9bff; border-radius: 12px; padding: 2px 12px; }"
        "QComboBox:hover { border-color: #ffa63d; }"
        "QComboBox::drop-down { width: 34px; border: none; }"
        "QComboBox::down-arrow { image: url(:/look/arrow-down.png); width: 24px; height: 24px; }"
        "QComboBox QAbstractItemView { background: white; color: #2d3a4a; selection-background-color: #ffd23f;"
        " selection-color: #2d3a4a; outline: none; }"));
    return list;
}

void ChooserWindow::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    // A spontaneous show, such as the window system restoring the window, keeps its position; only
    // a show from code recentres it.
    if (event->spontaneous())
        return;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void ChooserWindow::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    // The movie's top 17-pixel strip stays out of view.
    m_movie->setGeometry(0, -17, width(), height() + 17);
    // Corners rounded with a 40 x 40 ellipse (where the window system can cut windows).
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    const int w = width(), h = height(), r = 20;
    // Two overlapping rectangles cover everything except the four 40 by 40 corner squares, and the
    // four ellipses fill those squares with quarter circles. For 630 by 406 the rectangles span x
    // 20 to 610 at full height, and y 20 to 386 at full width.
    QRegion region(r, 0, w - 2 * r, h);
    region += QRegion(0, r, w, h - 2 * r);
    region += QRegion(0, 0, 2 * r, 2 * r, QRegion::Ellipse);
    region += QRegion(w - 2 * r, 0, 2 * r, 2 * r, QRegion::Ellipse);
    region += QRegion(0, h - 2 * r, 2 * r, 2 * r, QRegion::Ellipse);
    region += QRegion(w - 2 * r, h - 2 * r, 2 * r, 2 * r, QRegion::Ellipse);
    setMask(region);
}

void ChooserWindow::closeEvent(QCloseEvent *event)
{
    // The backdrop is hidden before the base close handling runs.
    Shell::hideBackdrop();
    ScreenWindow::closeEvent(event);
}
