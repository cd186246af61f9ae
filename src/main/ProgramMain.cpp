// The program itself, loaded by the start-up program once its splash is on the screen: the main
// window, then what start-up needs at once (the data module, the edition prompt), and the event loop.
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <functional>

#include "AppStyle.h"
#include "FirstPaint.h"
#include "MainWindow.h"
#include "ProgramStart.h"
#include "QmlMovie.h"
#include "ScreenRegistry.h"
#include "SoundPlayer.h"
#include "Startup.h"
#include "UiMap.h"

namespace {
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines)
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
}

extern "C" Q_DECL_EXPORT int qorivoRunProgram1(const ProgramStart &start)
{
    QApplication *app = qApp;
    const bool probe = start.probe;
    const auto mark = [&start](const char *label) {
        if (start.probe && start.mark)
            start.mark(label);
    };
    // Movies draw with Qt Quick's software renderer: no GPU is needed and start-up stays quick.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The style in effect, with the toolbar's arrows drawn in code (no picture file is read
    // before the main window shows).
    QApplication::setStyle(new AppStyle(QStyleFactory::create(QApplication::style()->name())));
    UiMap::startFromEnvironment();

    auto *main = new MainWindow;
    main->setAttribute(Qt::WA_DeleteOnClose);
    if (probe) {
        main->setAskEdition(false);
        mark("main-created");
    }
    if (start.closeSplash)
        start.closeSplash();
    // The main window shows first; what start-up needs at once (the data module and its databases,
    // the edition prompt) is created once it has painted, one per turn of the event loop. Every
    // other screen, and anything a command asks for earlier, is created on demand. The edition
    // prompt waits until start-up's part is done.
    main->holdEditionPrompt();
    QPointer<MainWindow> shown(main);
    bool creating = false;
    const auto createScreens = [&creating, shown, probe, app, mark, started = start.started] {
        if (creating)
            return;
        creating = true;
        Startup::createScreensInTurn(app, {}, [shown, probe, app, mark, started] {
            if (started)
                started();
            if (shown)
                shown->releaseEditionPrompt();
            // What compiling and creating the first menu left behind goes while the pupil looks
            // at it, not while their first screen opens.
            QmlMovie::collectGarbageWhenIdle();
            if (!probe)
                return;
            mark("screens-created");
            QTimer::singleShot(1000, app, [] {
                std::printf("rss-kb %ld\n", residentKb());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        });
    };
    main->movie()->installEventFilter(new FirstPaint(main, [mark, &createScreens] {
        mark("main-painted");
        createScreens();
    }));
    main->show();
    // A window that never paints (minimised at once) still gets its screens.
    QTimer::singleShot(1000, app, createScreens);

    const int code = app->exec();
    ScreenRegistry::destroyAll();
    // Whatever a closed screen left to free goes now, while the application object still lives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QmlMovie::shutdownEngine();
    SoundPlayer::shutdown();
    return code;
}
