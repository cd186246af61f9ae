// Start-up: the splash first, painted by this small program before the movie engine, the screens
// or the databases exist and before their libraries are even loaded; then the program library
// (the main window, the screens, the event loop) is loaded and run.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>

#include <malloc.h>
#include <sys/mman.h>

#include "AppFonts.h"
#include "AppPaths.h"
#include "FirstPaint.h"
#include "ProgramStart.h"
#include "SingleInstance.h"
#include "SplashScreen.h"

#ifndef QORIVO_LIBRARY_INSTALL_DIR
#define QORIVO_LIBRARY_INSTALL_DIR "../lib/qorivo"
#endif

namespace {
QElapsedTimer &startClock()
{
    static QElapsedTimer timer;
    return timer;
}

// `qorivo --startup-probe` prints when the splash first paints, when the main window is created and
// first paints, when start-up has created what it needs at once (each in milliseconds since launch,
// then as processor time used), then the resident memory after the program has idled for a second,
// and quits.
void printMark(const char *label)
{
    // The processor time the program has used so far follows on its own line: unlike the time
    // since launch, it hardly changes with the load of the machine.
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::printf("%s %lld\n%s-cpu %.1f\n", label, static_cast<long long>(startClock().elapsed()), label,
                cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6);
    std::fflush(stdout);
}

// Start-up writes several large pictures into fresh memory (the windows' images, the movie's
// frame) and a great many small objects. Memory the process touches for the first time costs a
// page fault per 4 KB, which adds up to tens of milliseconds before the main window shows. The
// heap is therefore grown once to a size start-up fills anyway, and offered to the kernel as huge
// pages (one fault per 2 MB where the system allows it); large blocks come from this heap rather
// than from their own mappings, so memory freed on the way is reused instead of faulted again.
void prepareHeap()
{
    constexpr std::size_t kHeapStart = 24u << 20;
    constexpr std::uintptr_t kHugePage = 2u << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    void *block = std::malloc(kHeapStart);
    if (!block)
        return;
    const auto begin = (reinterpret_cast<std::uintptr_t>(block) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + kHeapStart) & ~(kHugePage - 1);
    std::free(block);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

// Once start-up is done, large blocks get their own mappings again and freed memory goes back to
// the system, so a long session holds no more than it uses.
void settleHeap()
{
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    malloc_trim(0);
}

// The program library's entry point: beside this program, else in the installed library folder.
RunProgram findProgram(QString *error)
{
    const QString name = QString::fromLatin1(kProgramLibraryName);
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString &path : {dir + QLatin1Char('/') + name,
                                QDir::cleanPath(dir + QStringLiteral("/" QORIVO_LIBRARY_INSTALL_DIR "/") + name)}) {
        if (!QFileInfo(path).isFile())
            continue;
        // The library stays loaded until the process ends.
        QLibrary library(path);
        if (auto run = reinterpret_cast<RunProgram>(library.resolve(kRunProgramEntry)))
            return run;
        *error = library.errorString();
    }
    if (error->isEmpty())
        *error = name + QStringLiteral(" was not found");
    return nullptr;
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
    prepareHeap();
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
    // Its progress is set once before it shows: every later repaint of a window this size waits
    // for the display to take the previous picture.
    splash->setProgress(20);
    splash->show();
    splash->repaint();
    // The picture is on the screen before anything else is made: a window paints only once the
    // display has exposed it, which a busy display may take a moment to do.
    if (!splashPainted) {
        QTimer::singleShot(500, &exposing, &QEventLoop::quit);
        exposing.exec(QEventLoop::ExcludeUserInputEvents);
    }

    QString error;
    const RunProgram run = findProgram(&error);
    if (!run) {
        splash->close();
        delete splash;
        std::fprintf(stderr, "qorivo: %s\n", qPrintable(error));
        QMessageBox::critical(nullptr, QStringLiteral("无法启动"),
                              QStringLiteral("程序文件不完整，无法启动。\n请重新安装本软件后再试。"));
        return 1;
    }
    ProgramStart start;
    start.probe = probe;
    start.mark = printMark;
    start.started = settleHeap;
    start.closeSplash = [&splash] {
        if (!splash)
            return;
        splash->close();
        delete splash;
        splash = nullptr;
    };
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

    const int code = run(start);
    start.closeSplash();
    return code;
}
