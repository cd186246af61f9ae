// Start-up: the splash, every long-lived screen in its fixed order, then the main window.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPaintEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <functional>

#include "AppFonts.h"
#include "AppPaths.h"
#include "QmlMovie.h"
#include "ScreenRegistry.h"
#include "SingleInstance.h"
#include "SoundPlayer.h"
#include "Startup.h"
#include "UiMap.h"
#include "MainWindow.h"
#include "SplashScreen.h"

namespace {
QElapsedTimer &startClock()
{
    static QElapsedTimer timer;
    return timer;
}

// Runs `action` once, at the first paint of the watched widget.
class FirstPaint : public QObject
{
public:
    FirstPaint(QObject *parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_action) {
            const std::function<void()> action = std::move(m_action);
            m_action = nullptr;
            action();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

// `qorivo --startup-probe` prints when the splash first paints, when the main window is created and first paints, when the long-lived screens are all created, then the resident memory after the program has idled for a
// second, and quits.
void printMark(const char *label)
{
    std::printf("%s %lld\n", label, static_cast<long long>(startClock().elapsed()));
    std::fflush(stdout);
}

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

int main(int argc, char *argv[])
{
    startClock().start();
    // --version and --help answer without opening a window.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--version") == 0) {
            std::printf("qorivo %s\n", QORIVO_VERSION);
            return 0;
        }
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0) {
            std::printf("用法: qorivo [--version] [--help]\n"
                        "Qorivo — 小学数学学习伴侣 (a study companion for primary-school mathematics).\n\n"
                        "  --version        print the version and quit\n"
                        "  --help           print this help and quit\n"
                        "  --startup-probe  print when the first windows paint and the memory in use, then quit\n\n"
                        "The pupil's files are kept in Data/self beside the program, or in the user's data\n"
                        "folder (~/.local/share/Qorivo) when the program's folder cannot be written.\n");
            return 0;
        }
    }
    // Movies draw with Qt Quick's software renderer: no GPU is needed and start-up stays quick.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The names come first: every folder the program asks for (the user's data folder included)
    // is named after them, and the splash already asks.
    QApplication::setOrganizationName(QStringLiteral("Qorivo"));
    QApplication::setApplicationName(QStringLiteral("Qorivo"));
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Qorivo"));
    const bool probe = app.arguments().contains(QStringLiteral("--startup-probe"));

    // One copy per pupil's database: two copies writing at once would keep locking each other out.
    SingleInstance single(SingleInstance::keyFor(AppPaths::selfDir()));
    if (!single.start())
        return 0;
    AppFonts::install();
    UiMap::startFromEnvironment();

    // The splash is a plain window painting its own picture: it is on the screen before the movie
    // engine, the screens or the databases exist.
    auto *splash = new SplashScreen;
    QEventLoop exposing;
    bool splashPainted = false;
    splash->installEventFilter(new FirstPaint(splash, [&exposing, &splashPainted, probe] {
        splashPainted = true;
        if (probe)
            printMark("splash-painted");
        exposing.quit();
    }));
    splash->setProgress(10);
    splash->show();
    splash->repaint();
    // The picture is on the screen before anything else is made: a window paints only once the
    // display has exposed it, which a busy display may take a moment to do.
    if (!splashPainted) {
        QTimer::singleShot(500, &exposing, &QEventLoop::quit);
        exposing.exec(QEventLoop::ExcludeUserInputEvents);
    }
    splash->setProgress(20);

    auto *main = new MainWindow;
    main->setAttribute(Qt::WA_DeleteOnClose);
    if (probe) {
        main->setAskEdition(false);
        printMark("main-created");
    }
    splash->setProgress(100);
    splash->close();
    delete splash;
    // The main window shows first; the long-lived screens (the data module and its databases
    // among them) are created in their fixed order once it has painted, one per turn of the event
    // loop. A command that comes earlier creates its screen on demand. The edition prompt waits
    // until they are all there.
    main->holdEditionPrompt();
    QPointer<MainWindow> shown(main);
    bool creating = false;
    const auto createScreens = [&creating, shown, probe, &app] {
        if (creating)
            return;
        creating = true;
        Startup::createScreensInTurn(&app, {}, [shown, probe, &app] {
            if (shown)
                shown->releaseEditionPrompt();
            if (!probe)
                return;
            printMark("screens-created");
            QTimer::singleShot(1000, &app, [] {
                std::printf("rss-kb %ld\n", residentKb());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        });
    };
    main->movie()->installEventFilter(new FirstPaint(main, [probe, &createScreens] {
        if (probe)
            printMark("main-painted");
        createScreens();
    }));
    main->show();
    // A window that never paints (minimised at once) still gets its screens.
    QTimer::singleShot(1000, &app, createScreens);
    // A second start brings this copy forward: the open dialog, else the window shown.
    QObject::connect(&single, &SingleInstance::activationRequested, &app, [] {
        QWidget *front = QApplication::activeModalWidget();
        if (!front) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isWindow() && !w->isMinimized())
                    front = w;
        }
        if (!front) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isWindow())
                    front = w;
        }
        if (!front)
            return;
        if (front->isMinimized())
            front->showNormal();
        front->raise();
        front->activateWindow();
    });

    const int code = app.exec();
    ScreenRegistry::destroyAll();
    // Whatever a closed screen left to free goes now, while the application object still lives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QmlMovie::shutdownEngine();
    SoundPlayer::shutdown();
    return code;
}
