#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QMessageBox;

class QQuickItem;
class QQuickWidget;
class QWidget;

// Drives the real program the way a pupil does: mouse clicks at the place of a movie's button,
// real modal boxes answered by a timer that clicks one of their buttons, screens found among
// the visible top-level windows by their class.
namespace journey {

// The visible top-level window of that class (e.g. "SectionChooser"), waiting up to `ms`.
QWidget *waitForScreen(const char *className, int ms = 8000);
// The top-level window of that class, visible or not; nullptr when there is none.
QWidget *findScreen(const char *className);
bool isShown(const char *className);

// The visible, enabled item of one of the window's movies that sends `command`, waiting until
// its pop-in animation has ended (up to `ms`).
QQuickItem *waitForMovieButton(QWidget *screen, const QString &command, int ms = 8000);
// Clicks the movie button that sends `command` with a real mouse press and release at its centre.
void clickMovieButton(QWidget *screen, const QString &command);

// Waits, running the event loop, until `done` holds or `ms` have passed; returns `done()`.
bool waitUntil(const std::function<bool()> &done, int ms = 8000);

// Answers every modal window that opens while it lives: handlers registered with `expect` run
// first, in order, each once; a message box without a handler is answered with its accepting
// button (OK/Yes). Every message box's title and text is kept.
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    explicit ModalAnswerer(QObject *parent = nullptr);
    ~ModalAnswerer() override;

    // The next modal window for which `handler` returns true is handled by it.
    void expect(const std::function<bool(QWidget *modal)> &handler);
    // The next message box is answered with its rejecting button (Cancel/No).
    void rejectNextBox();
    // Every box seen so far as "title|text".
    QStringList seen;
    int pendingHandlers() const { return int(m_handlers.size()); }
    // True when a box whose title or text contains `part` has been seen.
    bool sawBox(const QString &part) const;

private:
    void poll();
    QTimer m_timer;
    QList<std::function<bool(QWidget *)>> m_handlers;
    QPointer<QWidget> m_lastHandled;
};

// Clicks a push button of a modal window by its text (spaces ignored); false when absent.
bool clickButtonByText(QWidget *window, const QString &text);
// Clicks the accepting (OK/Yes) or the rejecting (Cancel/No) button of a message box; false when
// the box has none.
bool clickBoxButton(QMessageBox *box, bool accepting);

}
