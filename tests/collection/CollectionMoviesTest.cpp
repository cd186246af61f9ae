// The favourites and search movies load, show the count the screen writes and send exactly the
// commands their screens handle.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <QFileInfo>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>

#include "QmlMovie.h"
#include "TestSupport.h"

namespace {
// Walks the item tree depth first and treats every item that carries a valid "command" property as
// a button, whatever its type, so buttons nested at any depth are found.
void collectButtons(QQuickItem *item, QList<QQuickItem *> &buttons)
{
    if (item->property("command").isValid())
        buttons.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectButtons(child, buttons);
}
}

TEST(CollectionMovies, LoadAndSendTheirScreensCommands)
{
    // Each movie is paired with the exact set of commands its screen handles; comparing sets means
    // click order and repeated commands do not matter, but any extra or missing command fails the
    // test.
    const struct { const char *file; QSet<QString> commands; } movies[] = {
        {"TopicFav.txt", {"btnexit", "btnkey", "btnczct", "btndel", "btndelall", "btnprint"}},
        {"TopicFind.txt", {"btnexit", "btnkey", "btnfind", "btnprint", "btnfav"}},
    };
    for (const auto &m : movies) {
        const QString path = testsupport::builtDataRoot() + QStringLiteral("/systxt/") + QString::fromUtf8(m.file);
        ASSERT_TRUE(QFileInfo::exists(path)) << m.file;
        QmlMovie movie;
        movie.resize(1024, 785);
        ASSERT_TRUE(movie.loadMovie(path)) << m.file;
        // The window is 1024×785 while the stage must stay 768×480, so the stage size comes from
        // the movie file and not from the window.
        EXPECT_EQ(movie.stageSize(), QSize(768, 480));
        movie.setVariable(QStringLiteral("lbltal"), QStringLiteral("12道"));
        EXPECT_EQ(movie.movieProperty(QStringLiteral("lbltal")), "12道");

        QList<QQuickItem *> buttons;
        collectButtons(movie.rootItem(), buttons);
        // The spy has to be connected before the clicks, or the queued commands would go
        // unrecorded.
        QSignalSpy spy(&movie, &QmlMovie::fsCommand);
        for (QQuickItem *button : std::as_const(buttons))
            QMetaObject::invokeMethod(button, "clicked");
        // Commands reach the host queued, after the QML handler returned.
        QCoreApplication::processEvents();
        QSet<QString> sent;
        // The first argument of each fsCommand emission is the command name, and only that name is
        // compared.
        for (const QList<QVariant> &call : std::as_const(spy))
            sent.insert(call.at(0).toString());
        EXPECT_EQ(sent, m.commands) << m.file;
    }
}
