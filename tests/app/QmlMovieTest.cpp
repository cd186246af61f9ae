#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "QmlMovie.h"
#include "Shell.h"
#include "TestSupport.h"

using testsupport::TempDataRoot;

namespace {

// A small movie: frame0 copies the variable txtname into what it shows and counts its runs;
// the left button sends "btnok" with the shown text, any other button would send "other".
const QByteArray kProbeMovie = R"(
import QtQuick
Item {
    id: root
    width: 400; height: 300
    signal fsCommand(string command, string args)
    property string txtname
    property string shown
    property int frames: 0
    function frame0() { frames += 1; shown = txtname }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: (mouse) => root.fsCommand(mouse.button === Qt.LeftButton ? "btnok" : "other", root.shown)
    }
    Component.onCompleted: frame0()
}
)";

}

TEST(QmlMovie, VariablesReachTheMovieAndCallFrameRunsTheFirstFrameAgain)
{
    TempDataRoot root;
    ASSERT_TRUE(root.writeFile(QStringLiteral("systxt/probe.dat"), kProbeMovie));
    QmlMovie movie;
    ASSERT_TRUE(movie.loadDataMovie(QStringLiteral("PROBE.DAT")));  // names match in any case
    EXPECT_EQ(movie.stageSize(), QSize(400, 300));
    EXPECT_EQ(movie.movieProperty(QStringLiteral("frames")), QStringLiteral("1"));

    movie.setVariable(QStringLiteral("txtname"), QStringLiteral("小明"));
    EXPECT_EQ(movie.movieProperty(QStringLiteral("txtname")), QStringLiteral("小明"));
    EXPECT_EQ(movie.movieProperty(QStringLiteral("shown")), QString());
    movie.callFrame();
    EXPECT_EQ(movie.movieProperty(QStringLiteral("frames")), QStringLiteral("2"));
    EXPECT_EQ(movie.movieProperty(QStringLiteral("shown")), QStringLiteral("小明"));

    // A name the movie lacks is kept by the host and ignored by the movie.
    movie.setVariable(QStringLiteral("nosuch"), QStringLiteral("x"));
    EXPECT_EQ(movie.variable(QStringLiteral("nosuch")), QStringLiteral("x"));
    EXPECT_EQ(movie.movieProperty(QStringLiteral("nosuch")), QString());
}

TEST(QmlMovie, LeftClicksSendCommandsAndRightClicksNeverReachTheMovie)
{
    TempDataRoot root;
    ASSERT_TRUE(root.writeFile(QStringLiteral("systxt/probe.dat"), kProbeMovie));
    QmlMovie movie;
    movie.resize(800, 600);
    ASSERT_TRUE(movie.loadDataMovie(QStringLiteral("probe.dat")));
    movie.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&movie));
    movie.setVariable(QStringLiteral("txtname"), QStringLiteral("7"));
    movie.callFrame();

    auto *view = movie.findChild<QQuickWidget *>();
    ASSERT_NE(view, nullptr);
    QSignalSpy spy(&movie, &QmlMovie::fsCommand);
    const QPoint middle(view->width() / 2, view->height() / 2);
    QTest::mouseClick(view, Qt::RightButton, {}, middle);
    QTest::mouseDClick(view, Qt::RightButton, {}, middle);
    EXPECT_EQ(spy.count(), 0);
    QTest::mouseClick(view, Qt::LeftButton, {}, middle);
    // The command reaches the host only after the QML handler has returned, never inside it.
    EXPECT_EQ(spy.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, 2000));
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("btnok"));
    EXPECT_EQ(spy.at(0).at(1).toString(), QStringLiteral("7"));

    // Commands sent by the host on the movie's behalf arrive the same way.
    movie.sendCommand(QStringLiteral("btnclose"), QStringLiteral("a"));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("btnclose"));
}

TEST(QmlMovie, TheWholeStageShowsScaledWithItsAspectAndCentred)
{
    TempDataRoot root;
    ASSERT_TRUE(root.writeFile(QStringLiteral("systxt/probe.dat"), kProbeMovie));
    struct Case { QSize area; double scale; QPointF origin; };
    const Case cases[] = {
        {{400, 300}, 1.0, {0, 0}},
        {{800, 300}, 1.0, {200, 0}},     // wider: bars left and right
        {{800, 1000}, 2.0, {0, 200}},    // taller: bars above and below
        {{200, 150}, 0.5, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.area.width()).arg(c.area.height()).toStdString());
        QmlMovie movie;
        movie.resize(c.area);
        movie.show();
        ASSERT_TRUE(movie.loadDataMovie(QStringLiteral("probe.dat")));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&movie));
        EXPECT_DOUBLE_EQ(movie.stageScale(), c.scale);
        EXPECT_DOUBLE_EQ(movie.rootItem()->scale(), c.scale);
        EXPECT_DOUBLE_EQ(movie.rootItem()->x(), c.origin.x());
        EXPECT_DOUBLE_EQ(movie.rootItem()->y(), c.origin.y());
        EXPECT_EQ(movie.stageToWidget(QRectF(0, 0, 400, 300)),
                  QRectF(c.origin, QSizeF(400 * c.scale, 300 * c.scale)));
    }
}

TEST(QmlMovie, MissingOrBrokenMoviesLeaveAnEmptyAreaAndTheNextLoadWorks)
{
    TempDataRoot root;
    ASSERT_TRUE(root.writeFile(QStringLiteral("systxt/probe.dat"), kProbeMovie));
    ASSERT_TRUE(root.writeFile(QStringLiteral("systxt/broken.dat"), "import QtQuick\nItem { width: 10; height: }\n"));
    ASSERT_TRUE(root.writeFile(QStringLiteral("systxt/garbage.swf"), QByteArray::fromHex("00ff4657530901")));
    ASSERT_TRUE(root.writeFile(QStringLiteral("systxt/notitem.dat"), "import QtQml\nQtObject { }\n"));
    ASSERT_TRUE(root.writeFile(QStringLiteral("systxt/badimport.dat"), "import QtQuick\nimport \"qml\"\nMovieButton { }\n"));

    QmlMovie movie;
    ASSERT_TRUE(movie.loadDataMovie(QStringLiteral("probe.dat")));
    for (const char *name : {"missing.dat", "broken.dat", "garbage.swf", "notitem.dat", "badimport.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(movie.loadDataMovie(QString::fromLatin1(name)));
        EXPECT_FALSE(movie.isLoaded());
        EXPECT_EQ(movie.rootItem(), nullptr);
        // The screen keeps talking to an empty movie without harm.
        movie.setVariable(QStringLiteral("txtname"), QStringLiteral("x"));
        movie.callFrame();
        EXPECT_EQ(movie.movieProperty(QStringLiteral("txtname")), QString());
    }
    EXPECT_TRUE(movie.loadDataMovie(QStringLiteral("probe.dat")));
    EXPECT_TRUE(movie.isLoaded());
}

namespace {
QTimer *collectionTimer(QQmlEngine *engine)
{
    return engine->findChild<QTimer *>(QStringLiteral("garbageCollection"), Qt::FindDirectChildrenOnly);
}

// An object only the movie engine refers to, and nothing refers to from script: garbage.
QPointer<QObject> leaveGarbage(QQmlEngine *engine)
{
    auto *object = new QObject;
    engine->newQObject(object);
    return object;
}
}

TEST(QmlMovie, TheEnginesGarbageIsCollectedOnceAScreensWindowHasClosedAndThePupilPauses)
{
    TempDataRoot root;
    ASSERT_TRUE(root.writeFile(QStringLiteral("systxt/probe.dat"), kProbeMovie));
    QWidget mainWindow;
    auto *menu = new QmlMovie(&mainWindow);
    ASSERT_TRUE(menu->loadDataMovie(QStringLiteral("probe.dat")));
    Shell::setMainWindow(&mainWindow);
    QQmlEngine *engine = qmlEngine(menu->rootItem());
    ASSERT_NE(engine, nullptr);
    mainWindow.show();
    QmlMovie screen;
    ASSERT_TRUE(screen.loadDataMovie(QStringLiteral("probe.dat")));
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    if (QTimer *timer = collectionTimer(engine))
        timer->stop();

    // The main window hides while a screen is in front of it: nothing is collected then.
    mainWindow.hide();
    EXPECT_TRUE(!collectionTimer(engine) || !collectionTimer(engine)->isActive());

    // The screen's window closes: the collection waits for a quiet moment, and a movie loaded
    // meanwhile (the pupil opens the next screen) makes it wait on.
    const QPointer<QObject> garbage = leaveGarbage(engine);
    screen.close();
    QTimer *timer = collectionTimer(engine);
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
    EXPECT_FALSE(garbage.isNull());
    const int quiet = timer->interval();
    ASSERT_TRUE(menu->loadDataMovie(QStringLiteral("probe.dat")));
    EXPECT_TRUE(timer->isActive());
    EXPECT_GT(timer->remainingTime(), quiet - 100);

    // The quiet moment comes: the garbage goes.
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(garbage.isNull());
    Shell::setMainWindow(nullptr);
}
