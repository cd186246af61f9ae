// Screen opening on a real display: for every toolbar button and every main-menu command, the
// time from the press (or the movie's command) to the first complete paint of the window it
// opens; a menu button's time runs to the main movie's next paint. Each is opened three times:
// the first opening, then the median of the next two. The program's start-up is copied: the main
// window shows, then start-up creates what it needs at once; every other screen is created by its
// first opening, which its first time includes.
//
//   bench_screens [--data <a private copy of the Data folder>]
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "AppFonts.h"
#include "AppPaths.h"
#include "Backdrop.h"
#include "HtmlView.h"
#include "MainDispatch.h"
#include "MainWindow.h"
#include "QmlMovie.h"
#include "ScreenRegistry.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "Startup.h"

namespace {

// Watches every paint: the first paint of a window other than the ones in `ignore` after `arm`
// (or of the watched widget, when one is set) marks the opening; the time is taken once that
// paint pass is over.
class PaintWatch : public QObject
{
public:
    void arm(QList<QWidget *> ignore, QWidget *only = nullptr)
    {
        m_ignore = std::move(ignore);
        m_only = only;
        m_window = nullptr;
        m_doneMs = -1;
        m_clock.start();
    }
    double doneMs() const { return m_doneMs; }
    QWidget *window() const { return m_window; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_clock.isValid() && !m_window && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            QWidget *top = w->window();
            const bool counts = m_only ? (w == m_only || m_only->isAncestorOf(w)) : !m_ignore.contains(top);
            if (counts) {
                m_window = top;
                QTimer::singleShot(0, this, [this] { m_doneMs = m_clock.nsecsElapsed() / 1e6; });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer m_clock;
    QList<QWidget *> m_ignore;
    QWidget *m_only = nullptr;
    QPointer<QWidget> m_window;
    double m_doneMs = -1;
};

bool waitUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Closes whatever the opening left in view (modal first), so the main window is back in front.
void closeOpened(QWidget *main)
{
    for (int i = 0; i < 5; ++i) {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modal->close();
            QApplication::processEvents();
            continue;
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != main && w->isVisible() && !w->inherits("Backdrop"))
                w->close();
        QApplication::processEvents();
    }
    Shell::hideBackdrop();
    waitUntil([] { return !Shell::mainParked(); }, 500);
    QApplication::processEvents();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Opens one thing three times with `open`; modal windows are timed and closed from a timer
// since `open` returns only when they close.
void measure(const QString &label, MainWindow *main, PaintWatch &watch, bool menu, const std::function<void()> &open)
{
    std::vector<double> times;
    for (int i = 0; i < 3; ++i) {
        QList<QWidget *> ignore{main};
        if (QWidget *b = Shell::backdrop())
            ignore << b;
        watch.arm(ignore, menu ? main->movie() : nullptr);
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (watch.doneMs() >= 0 && QApplication::activeModalWidget())
                QApplication::activeModalWidget()->close();
        });
        closer.start();
        open();
        waitUntil([&] { return watch.doneMs() >= 0; }, 5000);
        closer.stop();
        times.push_back(watch.doneMs());
        if (!menu)
            closeOpened(main);
    }
    const std::vector<double> later(times.begin() + 1, times.end());
    const QByteArray name = label.toUtf8();
    if (times.front() < 0)
        std::printf("  %-28s nothing painted within 5 s\n", name.constData());
    else
        std::printf("  %-28s first %7.1f   again %7.1f\n", name.constData(), times.front(), median(later));
    std::fflush(stdout);
}

}

int main(int argc, char *argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication::setOrganizationName(QStringLiteral("Qorivo"));
    QApplication::setApplicationName(QStringLiteral("Qorivo"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int data = args.indexOf(QStringLiteral("--data"));
    if (data > 0 && data + 1 < args.size())
        AppPaths::setDataRoot(args.at(data + 1));
    AppFonts::install();
    // The pages are shown by the web view library built beside the program.
    HtmlView::setLibrarySearchPaths({QStringLiteral(QORIVO_WEBVIEW_LIBRARY)});

    PaintWatch watch;
    app.installEventFilter(&watch);

    auto *main = new MainWindow;
    main->setAskEdition(false);
    main->show();
    waitUntil([&] { return main->movie()->isLoaded() && main->isVisible(); }, 5000);
    bool created = false;
    Startup::createScreensInTurn(&app, {}, [&] { created = true; });
    waitUntil([&] { return created; }, 60000);
    QApplication::processEvents();

    std::printf("  toolbar:\n");
    const QStringList menus{QStringLiteral("TB_kwxx"), QStringLiteral("tb_wordStudy"), QStringLiteral("TB_listenAndWrite"),
                            QStringLiteral("TB_Szb")};
    for (const QString &name : MainWindow::toolbarOrder(1280)) {
        if (name == QLatin1String("TB_Quit"))
            continue;
        QToolButton *button = main->toolButton(name);
        if (!button)
            continue;
        const QString label = name + QLatin1Char(' ') + button->text().simplified();
        const bool menu = menus.contains(name);
        measure(label, main, watch, menu, [button] { button->click(); });
    }
    main->toolButton(QStringLiteral("TB_kwxx"))->click();
    QApplication::processEvents();

    std::printf("  menu commands:\n");
    for (const MainDispatch::Row &row : MainDispatch::table()) {
        if (!ScreenRegistry::has(row.screen))
            continue;
        const QString arg = row.preparation == MainDispatch::Preparation::KnowledgeCaption ? QStringLiteral("知识拓展")
                                                                                          : QStringLiteral("三");
        measure(row.command + QLatin1Char(' ') + row.screen, main, watch, false,
                [main, row, arg] { main->onMovieCommand(row.command, arg); });
    }

    main->close();
    delete main;
    ScreenRegistry::destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QmlMovie::shutdownEngine();
    SoundPlayer::shutdown();
    return 0;
}
