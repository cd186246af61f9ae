/*
 * Drives the real program for the journey test the way a pupil would. Screens are found among the
 * top-level widgets by class name, buttons inside Qt Quick movies are found by their command
 * property and clicked at their centre, ordinary buttons are clicked by their caption, and modal
 * boxes are answered from a timer. Every wait goes through waitUntil, which keeps the event loop
 * turning so that screens open and movies settle while the test waits. A ModalAnswerer has to
 * exist before a box opens, because the box's own exec blocks the test until the timer answers it.
 */
#include "ProgramDriver.h"

#include <gtest/gtest.h>

#include "UiMap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>
#include <QWidget>

namespace journey {

namespace {

bool inheritsClass(const QObject *object, const char *className)
{
    // Walks the whole meta-object chain, so a subclass of the named screen also matches.
    for (const QMetaObject *m = object->metaObject(); m; m = m->superClass())
        if (qstrcmp(m->className(), className) == 0)
            return true;
    return false;
}

// Items that send `command`, visible and enabled all the way up, in tree order.
void collectButtons(QQuickItem *item, const QString &command, QList<QQuickItem *> &out)
{
    // Returning at a hidden or disabled item skips its whole subtree, so a visible child of a
    // hidden parent is never collected.
    if (!item || !item->isVisible() || !item->isEnabled())
        return;
    if (item->property("command").toString() == command)
        out.append(item);
    for (QQuickItem *child : item->childItems())
        collectButtons(child, command, out);
}

QString plain(QString text)
{
    // Strips ASCII spaces, ideographic spaces (U+3000) and '&' shortcut markers from both sides of
    // a comparison, so a caption "退 出" matches "退出" and "&OK" matches "OK".
    return text.remove(QLatin1Char(' ')).remove(QChar(0x3000)).remove(QLatin1Char('&'));
}

}  // namespace

bool waitUntil(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    // done is tested before the deadline, so a condition already true returns at once. Each round
    // processes events for up to 20 ms and then waits 10 ms more. A false result means the
    // deadline passed while done was still false.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(10);
    }
    return true;
}

QWidget *findScreen(const char *className)
{
    // A visible instance wins; otherwise a hidden one is returned, so isShown can tell a hidden
    // screen from a missing one.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (inheritsClass(w, className) && w->isVisible())
            return w;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (inheritsClass(w, className))
            return w;
    return nullptr;
}

bool isShown(const char *className)
{
    QWidget *w = findScreen(className);
    return w && w->isVisible();
}

QWidget *waitForScreen(const char *className, int ms)
{
    QWidget *found = nullptr;
    waitUntil(
        [&] {
            found = findScreen(className);
            return found && found->isVisible();
        },
        ms);
    // The condition is tested again because found keeps whatever the last poll saw, which may be a
    // hidden screen.
    return found && found->isVisible() ? found : nullptr;
}

QQuickItem *waitForMovieButton(QWidget *screen, const QString &command, int ms)
{
    QQuickItem *found = nullptr;
    waitUntil(
        [&] {
            found = nullptr;
            if (!screen)
                return false;
            for (QQuickWidget *view : screen->findChildren<QQuickWidget *>()) {
                if (!view->isVisible())
                    continue;
                QList<QQuickItem *> items;
                // The movie's root is the scene's content item's child.
                for (QQuickItem *top : view->quickWindow()->contentItem()->childItems())
                    collectButtons(top, command, items);
                // Across the visible views in findChildren order, the first item in tree order
                // that is settled and has nonzero width and height is taken.
                for (QQuickItem *item : items)
                    if (UiMap::settled(item) && item->width() > 0 && item->height() > 0) {
                        found = item;
                        return true;
                    }
            }
            return false;
        },
        ms);
    return found;
}

void clickMovieButton(QWidget *screen, const QString &command)
{
    QQuickItem *item = waitForMovieButton(screen, command);
    if (!item) {
        ADD_FAILURE_AT(__FILE__, __LINE__);
        qWarning("journey: no movie button sends \"%s\" on %s", qPrintable(command),
                 screen ? screen->metaObject()->className() : "(no screen)");
        return;
    }
    // The click must go to the QQuickWidget that shows the item's scene, and the item's scene
    // coordinates serve as that widget's coordinates.
    QQuickWidget *view = nullptr;
    for (QQuickWidget *v : screen->findChildren<QQuickWidget *>())
        if (v->quickWindow() == item->window())
            view = v;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(view, Qt::LeftButton, {}, centre.toPoint());
}

bool clickButtonByText(QWidget *window, const QString &text)
{
    if (!window)
        return false;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->isEnabled() && plain(b->text()) == plain(text)) {
            QTest::mouseClick(b, Qt::LeftButton);
            return true;
        }
    return false;
}

bool clickBoxButton(QMessageBox *box, bool accepting)
{
    // Takes the first button in buttons() order whose role fits: Accept or Yes to accept, Reject
    // or No to refuse. Returns false when no button fits.
    for (QAbstractButton *b : box->buttons()) {
        const QMessageBox::ButtonRole role = box->buttonRole(b);
        const bool match = accepting ? (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole)
                                     : (role == QMessageBox::RejectRole || role == QMessageBox::NoRole);
        if (match) {
            QTest::mouseClick(b, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

ModalAnswerer::ModalAnswerer(QObject *parent) : QObject(parent)
{
    // Polls every 40 ms from the event loop, which keeps running inside a modal box's exec.
    m_timer.setInterval(40);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::expect(const std::function<bool(QWidget *)> &handler)
{
    m_handlers.append(handler);
}

void ModalAnswerer::rejectNextBox()
{
    // Queued like any other handler, so it applies to the first message box that the handlers
    // before it pass over.
    expect([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        return box && clickBoxButton(box, false);
    });
}

bool ModalAnswerer::sawBox(const QString &part) const
{
    for (const QString &s : seen)
        if (s.contains(part))
            return true;
    return false;
}

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // A modal window is handled once; give it time to settle into its own event loop.
    if (modal == m_lastHandled)
        return;
    // Each message box is logged as title|text before any handler runs. A box that is never marked
    // as handled is logged again on every poll.
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        seen.append(box->windowTitle() + QLatin1Char('|') + box->text());
    // Handlers are tried in the order expect added them; the first one that returns true is
    // removed, so each handler answers one modal.
    for (int i = 0; i < m_handlers.size(); ++i) {
        if (m_handlers[i](modal)) {
            m_handlers.removeAt(i);
            m_lastHandled = modal;
            return;
        }
    }
    // When no handler takes a message box, its accepting button is clicked; if it has none,
    // m_lastHandled is cleared so the next poll tries again. Other modal windows stay for later
    // handlers.
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        m_lastHandled = modal;
        if (!clickBoxButton(box, true))
            m_lastHandled = nullptr;
    }
}

}  // namespace journey
