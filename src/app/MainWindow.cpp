/*
 * Builds the program's main window and routes its menu movie's commands to screens. The
 * constructor loads the settings, registers the window with Shell, builds the toolbar, movie area
 * and status bar, sizes the window and loads the first menu. Toolbar actions then swap menus or
 * open the worksheet and settings screens, and movie commands go through MainDispatch's table to
 * ScreenRegistry. A single-shot timer, gated by m_editionAsked and m_editionHeld, opens the
 * edition prompt at most once after the window shows.
 */
#include "MainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "AppFonts.h"
#include "MainDispatch.h"
#include "QmlMovie.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "Shell.h"

namespace {
// Describes one toolbar button: its object name, its caption, and the character drawn on its icon
// between the tile's top and bottom gradient colours.
struct ToolDef
{
    const char *name;
    const char *caption;
    const char *glyph;
    QColor top, bottom;
};

// The entries are listed in the toolbar's usual left-to-right order, and toolbarOrder starts from
// this order.
const ToolDef kTools[] = {
    {"TB_kwxx", "    同步课堂    ", "课", QColor(0x4f, 0xb3, 0xff), QColor(0x1e, 0x78, 0xd8)},
    {"tb_wordStudy", "    益智训练    ", "智", QColor(0x7e, 0xd9, 0x57), QColor(0x35, 0xa0, 0x2c)},
    {"tb_word_practice", "    智能出题    ", "题", QColor(0xff, 0xc1, 0x4d), QColor(0xf0, 0x86, 0x12)},
    {"TB_listenAndWrite", "    奥数中心    ", "奥", QColor(0xff, 0x80, 0x9a), QColor(0xe0, 0x3d, 0x6b)},
    {"TB_Szb", "    知识拓展    ", "知", QColor(0xb4, 0x8c, 0xff), QColor(0x74, 0x4c, 0xdc)},
    {"TB_Set", "设置中心", "设", QColor(0x5c, 0xd6, 0xc8), QColor(0x1f, 0x9d, 0x90)},
    {"TB_Quit", "  退 出 ", "退", QColor(0xb8, 0xc2, 0xcc), QColor(0x7a, 0x86, 0x94)},
};

// A 96 x 56 picture: a rounded, gently shaded tile with one large character.
QIcon toolIcon(const ToolDef &def)
{
    // The tile spans x 20 to 76 in the 96 pixel picture, so it sits centred with 20 pixels clear
    // on each side.
    QPixmap pix(96, 56);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 56);
    g.setColorAt(0, def.top);
    g.setColorAt(1, def.bottom);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(20, 2, 56, 52), 14, 14);
    p.fillPath(tile, g);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    p.drawPath(tile);
    QFont f(AppFonts::sans());
    f.setPixelSize(32);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(20, 2, 56, 50), Qt::AlignCenter, QString::fromUtf8(def.glyph));
    return QIcon(pix);
}
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    // The settings are in memory before anything else reads them, the data module included.
    SettingsStore::load();
    Shell::setMainWindow(this);

    setWindowTitle(QStringLiteral("Qorivo"));
    buildToolbar();

    m_movieArea = new QWidget(this);
    m_movieArea->setObjectName(QStringLiteral("pnl_rszc"));
    QPalette pal = m_movieArea->palette();
    pal.setColor(QPalette::Window, QColor(0xea, 0xf6, 0xff));
    m_movieArea->setPalette(pal);
    // The movie covers the whole panel: neither the panel nor the window fills the screen-sized
    // area under it first (that fill is the most costly part of the window's first paint). The
    // panel paints its own background only while no movie stands on it.
    m_movieArea->setAttribute(Qt::WA_OpaquePaintEvent);
    // The filter lets this window resize the movie along with its panel and paint the panel's
    // background while no movie is visible.
    m_movieArea->installEventFilter(this);
    setCentralWidget(m_movieArea);
    m_movie = new QmlMovie(m_movieArea);
    m_movie->setObjectName(QStringLiteral("FlashMain"));
    // Every command the movie sends reaches onMovieCommand, which ignores any command not in the
    // dispatch table.
    connect(m_movie, &QmlMovie::fsCommand, this, &MainWindow::onMovieCommand);

    QStatusBar *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("sb_state"));
    m_noticePanel = new QLabel(QStringLiteral("精心制作，无任何广告"), bar);
    m_noticePanel->setFixedWidth(160);
    m_noticePanel->setAlignment(Qt::AlignCenter);
    m_editionPanel = new QLabel(bar);
    m_editionPanel->setFixedWidth(250);
    m_editionPanel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_noticePanel);
    bar->addWidget(m_editionPanel);
    setStatusBar(bar);

    // Full-screen mode covers the whole screen without a border; otherwise the work area.
    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window falls back to 1024 x 768.
    const QRect whole = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect work = screen ? screen->availableGeometry() : whole;
    if (SettingsStore::values().bFullScreen) {
        setWindowFlag(Qt::FramelessWindowHint, true);
        setGeometry(0, 0, whole.width(), whole.height());
    } else {
        // Windowed mode takes the screen's full width but only the work area's height, placed at
        // the top-left corner.
        resize(whole.width(), work.height());
        move(0, 0);
    }

    // The panels take their places now, so the menu is made at the size it is shown: the first
    // frame is drawn once, at its final scale.
    if (layout())
        layout()->activate();
    // The first menu matches TB_kwxx, the toolbar button that is checked by default.
    loadMenu(QStringLiteral("kczx.dat"));

    // The timer is single-shot, so each firing is one attempt; editionTimerFired restarts it
    // itself while a modal window is open.
    m_editionTimer = new QTimer(this);
    m_editionTimer->setInterval(100);
    m_editionTimer->setSingleShot(true);
    connect(m_editionTimer, &QTimer::timeout, this, &MainWindow::editionTimerFired);

    showEdition(SettingsStore::values().BanBen);
}

MainWindow::~MainWindow()
{
    // Shell's pointer is cleared only when it still names this window, so a newer main window
    // registered since then is left alone.
    if (Shell::mainWindow() == this)
        Shell::setMainWindow(nullptr);
}

QStringList MainWindow::toolbarOrder(int screenWidth)
{
    QStringList order;
    for (const ToolDef &def : kTools)
        order << QString::fromLatin1(def.name);
    // On an 800 pixel wide screen the order ends TB_Quit, TB_Set. At 1024 pixels or wider it stays
    // as in kTools.
    if (screenWidth < 1024)
        order.move(order.indexOf(QStringLiteral("TB_Set")), order.size() - 1);
    return order;
}

void MainWindow::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("TB_Tool"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setFixedHeight(90);
    m_toolbar->setIconSize(QSize(96, 56));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setStyleSheet(QStringLiteral(
        "QToolBar#TB_Tool { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfefe, stop:1 #dbeefe);"
        " border-bottom: 1px solid #9cc9ee; spacing: 2px; }"
        "QToolButton { font-size: 17px; font-weight: bold; color: #17406b; border-radius: 8px; padding: 0px; }"
        "QToolButton:hover { background: rgba(79,179,255,60); }"
        "QToolButton:checked { background: rgba(30,120,216,70); border: 1px solid #5aa6e8; }"));
    addToolBar(Qt::TopToolBarArea, m_toolbar);

    auto *group = new QActionGroup(this);
    // The group is exclusive, so checking one menu button unchecks the others. The settings and
    // quit buttons stay outside it.
    group->setExclusive(true);
    // Spacers on both sides keep the buttons in the middle of a wide window.
    const auto addSpacer = [this] {
        auto *spacer = new QWidget(m_toolbar);
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        spacer->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_toolbar->addWidget(spacer);
    };
    addSpacer();
    QScreen *screen = QGuiApplication::primaryScreen();
    const QStringList order = toolbarOrder(screen ? screen->geometry().width() : 1024);
    for (const QString &name : order) {
        const ToolDef *def = nullptr;
        // Finds the definition by name; toolbarOrder only ever returns names taken from kTools.
        for (const ToolDef &d : kTools)
            if (name == QLatin1String(d.name))
                def = &d;
        QAction *action = m_toolbar->addAction(toolIcon(*def), QString::fromUtf8(def->caption));
        action->setObjectName(name);
        if (name == QLatin1String("TB_kwxx") || name == QLatin1String("tb_wordStudy")
            || name == QLatin1String("tb_word_practice") || name == QLatin1String("TB_listenAndWrite")
            || name == QLatin1String("TB_Szb")) {
            // The first five buttons are checkable and share the group, including the worksheet
            // button.
            action->setCheckable(true);
            group->addAction(action);
        }
        if (name == QLatin1String("TB_kwxx")) {
            action->setChecked(true);
            connect(action, &QAction::triggered, this, [this] { loadMenu(QStringLiteral("kczx.dat")); });
        } else if (name == QLatin1String("tb_wordStudy")) {
            connect(action, &QAction::triggered, this, [this] { loadMenu(QStringLiteral("xxyd.dat")); });
        } else if (name == QLatin1String("tb_word_practice")) {
            // The worksheet button opens a screen instead of loading a menu, so currentMenu keeps
            // the last menu loaded even while this button is checked.
            connect(action, &QAction::triggered, this, &MainWindow::openWorksheet);
        } else if (name == QLatin1String("TB_listenAndWrite")) {
            connect(action, &QAction::triggered, this, [this] { loadMenu(QStringLiteral("sysas.txt")); });
        } else if (name == QLatin1String("TB_Szb")) {
            connect(action, &QAction::triggered, this, [this] { loadMenu(QStringLiteral("syszs.txt")); });
        } else if (name == QLatin1String("TB_Set")) {
            connect(action, &QAction::triggered, this, &MainWindow::openSettings);
        } else if (name == QLatin1String("TB_Quit")) {
            connect(action, &QAction::triggered, this, &QWidget::close);
        }
        // The button widget gets the action's name as well, so it can be found by name, and it
        // gets a fixed 135 x 88 size.
        if (QWidget *w = m_toolbar->widgetForAction(action)) {
            w->setObjectName(name);
            w->setFixedSize(135, 88);
        }
    }
    addSpacer();
}

QToolButton *MainWindow::toolButton(const QString &name) const
{
    // Searches the toolbar's actions, spacer actions included, for the name. Returns that action's
    // button, or null when no action matches.
    for (QAction *a : m_toolbar->actions())
        if (a->objectName() == name)
            return qobject_cast<QToolButton *>(m_toolbar->widgetForAction(a));
    return nullptr;
}

QString MainWindow::statusPanel(int index) const
{
    return index == 0 ? m_noticePanel->text() : m_editionPanel->text();
}

QString MainWindow::currentMenu() const
{
    return m_menu;
}

void MainWindow::loadMenu(const QString &movieName)
{
    // placeMovie runs after each load, so the new movie gets the panel's current size and the 17
    // pixel offset.
    m_menu = movieName;
    m_movie->loadDataMovie(movieName);
    placeMovie();
}

void MainWindow::openWorksheet()
{
    // An exception thrown before parkMainSoon leaves the main window in view, and nothing is
    // reported.
    try {
        auto *screen = qobject_cast<QWidget *>(ScreenRegistry::forCommand(QStringLiteral("WorksheetScreen")));
        if (!screen)
            return;
        screen->show();
        Shell::parkMainSoon();
    } catch (...) {
    }
}

void MainWindow::openSettings()
{
    // exec blocks in a local event loop until the settings dialog closes. A missing object, or one
    // that is not a dialog, does nothing.
    auto *dialog = qobject_cast<QDialog *>(ScreenRegistry::instance(QStringLiteral("SettingsScreen")));
    if (dialog)
        dialog->exec();
}

void MainWindow::showEdition(const QString &editionName)
{
    m_editionPanel->setText(QStringLiteral("教材版本：《") + editionName + QStringLiteral("》"));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The prompt waits until the main window is in view: a message box shown while the screens
    // are created (a missing question bank) must not let it open underneath.
    if (!m_editionAsked && !m_editionHeld) {
        // The flag is set before the timer starts, so a later show, for example after the window
        // is hidden and shown again, does not restart the prompt.
        m_editionAsked = true;
        m_editionTimer->start();
    }
}

void MainWindow::releaseEditionPrompt()
{
    // If the window was shown while the prompt was held, showEvent skipped the timer, so it is
    // started here instead. If the window is not yet visible, the next showEvent starts it.
    m_editionHeld = false;
    if (isVisible() && !m_editionAsked) {
        m_editionAsked = true;
        m_editionTimer->start();
    }
}

void MainWindow::editionTimerFired()
{
    m_editionTimer->stop();
    // With asking switched off, the prompt is dropped for the whole run, because m_editionAsked is
    // already true.
    if (!m_askEdition)
        return;
    // A window the pupil opened while the screens were still being created goes first.
    if (QApplication::activeModalWidget()) {
        // This retries every 100 ms until no modal window remains.
        m_editionTimer->start();
        return;
    }
    if (auto *prompt = qobject_cast<QDialog *>(ScreenRegistry::instance(QStringLiteral("EditionDialog"))))
        prompt->exec();
}

void MainWindow::onMovieCommand(const QString &command, const QString &args)
{
    using namespace MainDispatch;
    // An unknown command returns at once, without showing the backdrop or changing any shared
    // flag.
    const Row *row = MainDispatch::find(command);
    if (!row)
        return;
    // A screen that is not there opens nothing, and the main window stays in view.
    if (!ScreenRegistry::has(row->screen))
        return;
    try {
        // The backdrop goes up before the screen is created, so it covers the main window first.
        // It is taken down again if creation yields no screen.
        if (row->mode == MainMode::Backdrop)
            Shell::showBackdrop(this);
        switch (row->preparation) {
        // These flags are set before the screen is created or opened.
        case Preparation::ChooserTest: Shell::sectionChooserPrintMode = false; break;
        case Preparation::ChooserPrint: Shell::sectionChooserPrintMode = true; break;
        case Preparation::ChartFromMain: Shell::chartFromReview = false; break;
        default: break;
        }
        QObject *screen = ScreenRegistry::forCommand(row->screen);
        if (!screen) {
            if (row->mode == MainMode::Backdrop)
                Shell::hideBackdrop();
            return;
        }
        const QString caption = MainDispatch::caption(row->preparation, args);
        auto *widget = qobject_cast<QWidget *>(screen);
        if (widget && !caption.isEmpty())
            widget->setWindowTitle(caption);
        const ScreenType *type = ScreenRegistry::find(row->screen);
        // A registered open handler receives the command and args in place of a plain show.
        if (type && type->open)
            type->open(screen, command, args);
        else if (widget)
            widget->show();
        // PlaceAtMain moves the screen to the main window's top-left position after it is shown.
        if (widget && row->preparation == Preparation::PlaceAtMain)
            widget->move(pos());
        // Hide parks the main window afterwards; Backdrop and Stays leave it in view.
        if (row->mode == MainMode::Hide)
            Shell::parkMainSoon();
    } catch (...) {
        // An error while preparing or showing a screen is swallowed; the dispatcher carries on.
    }
}

void MainWindow::placeMovie()
{
    // The movie stands 17 pixels above its panel so its top strip is never seen.
    m_movie->setGeometry(0, -17, m_movieArea->width(), m_movieArea->height() + 17);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_movieArea && event->type() == QEvent::Resize)
        placeMovie();
    // While the movie is hidden, the panel fills only the damaged rectangle with its palette
    // colour. Because of WA_OpaquePaintEvent, nothing else clears that area.
    if (watched == m_movieArea && event->type() == QEvent::Paint && !m_movie->isVisible()) {
        QPainter painter(m_movieArea);
        painter.fillRect(static_cast<QPaintEvent *>(event)->rect(), m_movieArea->palette().window());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Accepting lets the window close, and quit is queued so it runs after the close event has
    // finished.
    event->accept();
    // Closing the main window ends the program: every screen goes with it.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}
