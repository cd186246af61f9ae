/*
 * Builds and periodically writes the map of clickable things described in UiMap.h. For each
 * visible top-level widget, snapshot() emits a window line, then the movie buttons found by
 * recursing through each visible QQuickWidget's item tree, then its visible, enabled buttons that
 * have text. It finishes with a line for the active modal widget. Positions are centres mapped to
 * global screen pixels. startFromEnvironment() parents a 250 ms timer to the application object,
 * and each tick rewrites the file.
 */
#include "UiMap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

namespace {

// Strips ASCII spaces, ideographic spaces (U+3000) and '&' mnemonics, then turns tabs and newlines
// into spaces, so a field can never split a column or a line; e.g. "&Save File\n" becomes
// "SaveFile ".
QString clean(QString text)
{
    text.remove(QLatin1Char(' ')).remove(QChar(0x3000)).remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

}  // namespace

bool UiMap::settled(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || !i->isEnabled() || i->opacity() < 0.99)
            return false;
        // The scale check skips any item without a grandparent, that is the content item and its
        // direct children such as the movie's root, which are scaled to fit the window.
        if (i->parentItem() && i->parentItem()->parentItem() && qAbs(i->scale() - 1.0) > 0.01)
            return false;
    }
    return true;
}

namespace {

void listMovieButtons(const QString &window, const QQuickWidget *view, QQuickItem *item, QStringList &lines)
{
    if (!item || !item->isVisible())
        return;
    const QString command = item->property("command").toString();
    // Only items with a non-empty "command" property count as buttons, and zero-width ones are
    // skipped.
    if (!command.isEmpty() && item->width() > 0 && UiMap::settled(item)) {
        const QPointF scene = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const QPoint global = view->mapToGlobal(scene.toPoint());
        lines << QStringLiteral("movie\t%1\t%2\t%3\t%4\t%5")
                     .arg(command)
                     .arg(global.x())
                     .arg(global.y())
                     .arg(window, clean(item->property("args").toString()));
    }
    // Children are searched even below a listed button; only an invisible item prunes its whole
    // subtree.
    for (QQuickItem *child : item->childItems())
        listMovieButtons(window, view, child, lines);
}

void write(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // QSaveFile writes to a temporary file and commit() renames it, so a reader never sees a
    // half-written map; a failed open just skips this tick.
    file.write(UiMap::snapshot().toUtf8());
    file.commit();
}

}  // namespace

QString UiMap::snapshot()
{
    QStringList lines;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const QString className = QString::fromLatin1(window->metaObject()->className());
        lines << QStringLiteral("window\t%1\t%2").arg(className, clean(window->windowTitle()));
        for (QQuickWidget *view : window->findChildren<QQuickWidget *>())
            if (view->isVisible() && view->quickWindow())
                listMovieButtons(className, view, view->quickWindow()->contentItem(), lines);
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (!button->isVisible() || !button->isEnabled() || clean(button->text()).isEmpty())
                continue;
            const QPoint global = button->mapToGlobal(button->rect().center());
            lines << QStringLiteral("button\t%1\t%2\t%3\t%4")
                         .arg(clean(button->text()))
                         .arg(global.x())
                         .arg(global.y())
                         .arg(className);
        }
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        const auto *box = qobject_cast<QMessageBox *>(modal);
        lines << QStringLiteral("modal\t%1\t%2\t%3").arg(QString::fromLatin1(modal->metaObject()->className()),
                                                        clean(modal->windowTitle()),
                                                        box ? clean(box->text()) : QString());
    }
    // The trailing newline terminates the last line like every other.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void UiMap::startFromEnvironment()
{
    const QString path = qEnvironmentVariable("QORIVO_UI_MAP");
    // Without a QCoreApplication there is no object to own the timer and no event loop to fire it.
    if (path.isEmpty() || !QCoreApplication::instance())
        return;
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(250);
    QObject::connect(timer, &QTimer::timeout, timer, [path] { write(path); });
    timer->start();
}
