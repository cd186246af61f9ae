#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

#include "QmlMovie.h"
#include "TestSupport.h"

namespace testsupport {

// Copies a folder of the built Data (e.g. "systxt", the movies and their shared pieces) into a
// temporary Data folder. False when a file could not be copied.
inline bool copyBuiltFolder(TempDataRoot &root, const QString &folder)
{
    const QString from = builtDataRoot() + QLatin1Char('/') + folder;
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    bool any = false;
    while (it.hasNext()) {
        const QString file = it.next();
        if (!root.copyFromBuilt(folder + QLatin1Char('/') + QDir(from).relativeFilePath(file)))
            return false;
        any = true;
    }
    return any;
}

// The movie item that sends `command` when clicked (its `command` property), or nullptr.
inline QQuickItem *commandItem(QQuickItem *item, const QString &command)
{
    if (!item)
        return nullptr;
    if (item->property("command").toString() == command && item->isVisible())
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = commandItem(child, command))
            return found;
    return nullptr;
}

// Clicks the middle of the movie's item for `command` with the mouse, as a pupil would.
inline bool clickMovieCommand(QmlMovie *movie, const QString &command)
{
    QQuickItem *item = commandItem(movie->rootItem(), command);
    auto *view = movie->findChild<QQuickWidget *>();
    if (!item || !view)
        return false;
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(view, Qt::LeftButton, {}, centre);
    return true;
}

}
