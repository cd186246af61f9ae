/*
 * Holds helpers shared by the games tests. BuiltData points AppPaths at the built data for its
 * scope. settle pumps queued events without waiting on a clock. clickMovieItem finds a movie item
 * anywhere in the item tree, clicks its centre on the movie's QQuickWidget, then settles so the
 * resulting command reaches the screen. ModalCloser uses a zero-interval timer, which fires inside
 * a modal box's own event loop, to close each box it finds.
 */
#include "GamesTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>
#include <QTimer>

#include "AppPaths.h"
#include "QmlMovie.h"
#include "TestSupport.h"

namespace gamestest {

BuiltData::BuiltData()
{
    AppPaths::setDataRoot(testsupport::builtDataRoot());
}

BuiltData::~BuiltData()
{
    // Clearing the root keeps later tests from resolving files under this test's data folder.
    AppPaths::setDataRoot(QString());
}

void settle(int rounds)
{
    for (int i = 0; i < rounds; ++i)
        QApplication::processEvents();
}

// Items a Repeater made are found through the item tree, not QObject children.
static QQuickItem *findItem(QQuickItem *item, const QString &objectName)
{
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    return nullptr;
}

bool clickMovieItem(QmlMovie *movie, const QString &objectName)
{
    auto *view = movie->findChild<QQuickWidget *>();
    QQuickItem *root = movie->rootItem();
    if (!view || !root)
        return false;
    QQuickItem *item = findItem(root, objectName);
    if (!item || !item->isVisible())
        return false;
    // The item's centre is mapped to scene coordinates and used as the click point on the view
    // widget.
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(view, Qt::LeftButton, {}, at);
    settle();
    return true;
}

ModalCloser::ModalCloser(bool yes)
{
    auto *timer = new QTimer;
    m_timer = timer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [this, yes] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The timer keeps firing while no visible modal box is present, and does nothing until one
        // opens.
        if (!box || !box->isVisible())
            return;
        seen.append(box->text());
        QAbstractButton *button = yes ? box->button(QMessageBox::Yes) : nullptr;
        if (!button)
            button = box->buttons().isEmpty() ? nullptr : box->buttons().first();
        // When `yes` is false, a No button takes precedence over the first button chosen above.
        if (!yes && box->button(QMessageBox::No))
            button = box->button(QMessageBox::No);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
    });
    timer->start();
}

ModalCloser::~ModalCloser()
{
    delete m_timer;
}

}
