/*
 * Runs the synchronised-courseware window. A full-window background movie (flashbg) sends button
 * commands to FlashbgFSCommand. A playlist box lists the current volume's entries. Each chosen
 * lesson plays in a new QmlMovie laid over the background's lesson window. FormShow loads the
 * background, takes the volume from the settings and calls loadList, which fills the list and
 * plays entry 1. An application-wide event filter, installed on show and removed on close or
 * destruction, handles the mouse: it opens the list at the left edge, blocks right clicks on the
 * movies and maximises a lesson on double-click.
 */
#include "CoursewareScreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include "AppFonts.h"
#include "GradeTerm.h"
#include "LessonList.h"
#include "Messages.h"
#include "PlaylistBox.h"
#include "QmlMovie.h"
#include "Settings.h"
#include "Shell.h"

namespace {
// The lesson window of the background movie, in stage pixels (its 768 x 480 stage).
const QRectF kLessonStage(50, 54, 520, 391);
// Width of the list at scale 1; placeList multiplies it by the same factor as the font and
// caption.
const int kListWidth = 300;
}

// The scale follows the window height, clamped to 1.0–1.5. For example, a 960-pixel-high window
// gives 1.25: a 375-pixel-wide list, 25-pixel type and a 55-pixel caption.
void CoursewareScreen::placeList()
{
    // Wider, larger type on a taller window; the rows stay 64 pixels high.
    const double scale = qBound(1.0, height() / 768.0, 1.5);
    QFont f = lbList->font();
    f.setPixelSize(qRound(20 * scale));
    lbList->setFont(f);
    lbList->setCaptionHeight(qRound(44 * scale));
    lbList->setGeometry(0, 0, qRound(kListWidth * scale), height());
}

CoursewareScreen::CoursewareScreen(QWidget *parent)
    : ScreenWindow(true, parent)
{
    setWindowTitle(QStringLiteral("同步课件"));
    setObjectName(QStringLiteral("CoursewareScreen"));
    resize(1024, 768);

    flashbg = new QmlMovie(this);
    flashbg->setObjectName(QStringLiteral("flashbg"));
    // Commands arrive queued, so a handler that replaces or deletes a player runs only after the
    // emitting movie's own call has returned.
    connect(flashbg, &QmlMovie::fsCommand, this, &CoursewareScreen::FlashbgFSCommand, Qt::QueuedConnection);

    pnl_title = new QLabel(this);
    pnl_title->setObjectName(QStringLiteral("pnl_title"));
    QFont titleFont(AppFonts::sans());
    titleFont.setPixelSize(17);
    titleFont.setBold(true);
    pnl_title->setFont(titleFont);
    pnl_title->setStyleSheet(QStringLiteral(
        "QLabel { color: white; background: #ff7a6b; padding: 3px 12px;"
        " border-bottom-right-radius: 10px; }"));

    // This button is visible only while a lesson fills the window; lessonMaximised reads its
    // visibility instead of keeping a separate flag.
    btnnotfull = new QPushButton(QStringLiteral("退出最大化"), this);
    btnnotfull->setObjectName(QStringLiteral("btnnotfull"));
    btnnotfull->setCursor(Qt::PointingHandCursor);
    QFont buttonFont(AppFonts::sans());
    buttonFont.setPixelSize(18);
    buttonFont.setBold(true);
    btnnotfull->setFont(buttonFont);
    btnnotfull->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: #3d9bff; border: 2px solid white; border-radius: 14px;"
        " padding: 6px 16px; }"
        "QPushButton:hover { background: #5aacff; } QPushButton:pressed { background: #2a7fd6; }"));
    btnnotfull->adjustSize();
    btnnotfull->hide();
    connect(btnnotfull, &QPushButton::clicked, this, &CoursewareScreen::btnnotfullClick);

    lbList = new PlaylistBox(this);
    lbList->setObjectName(QStringLiteral("lbList"));
    lbList->setGuiStyle(PaintedListControl::GuiStyle::Lowered);
    lbList->setMultiSelect(false);
    QFont listFont(AppFonts::sans());
    listFont.setPixelSize(20);
    lbList->setFont(listFont);
    lbList->setFixedItemHeight(64);
    lbList->setColour(QColor(38, 50, 66));
    lbList->setCaption(QStringLiteral("播放列表"));
    // Unit headings stand out from the lessons beneath them.
    lbList->setOwnerDraw(true);
    // Entry 0 (the volume heading) and "……" unit headings are drawn bold on a darker fill, with
    // type 3 or 1 pixels smaller than the list font, and with the "……" marker stripped from the
    // shown text. Every other entry uses the default drawing.
    lbList->setItemPainter([this](QPainter &p, int index, const QRect &r, ListControl::ItemStates state) {
        const QString text = lbList->items().at(index);
        if (index > 0 && !LessonList::isGroupHeading(text)) {
            lbList->drawDefaultItem(p, index, r, state);
            return;
        }
        p.fillRect(r, index == 0 ? QColor(28, 38, 52) : QColor(52, 70, 92));
        QFont f = lbList->font();
        f.setBold(true);
        f.setPixelSize(lbList->font().pixelSize() - (index == 0 ? 3 : 1));
        p.setFont(f);
        p.setPen(index == 0 ? QColor(150, 200, 255) : QColor(255, 214, 90));
        QString shown = text;
        shown.remove(QStringLiteral("……"));
        p.drawText(r.adjusted(12, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, shown);
    });
    // The list stays hidden until the btnmulu command or a hover at the left edge opens it.
    lbList->hide();
    connect(lbList, &ListControl::itemClicked, this, &CoursewareScreen::lbListItemClick);
}

CoursewareScreen::~CoursewareScreen()
{
    // The application-wide filter is removed only if it is still installed; closeEvent may already
    // have removed it and cleared the flag.
    if (m_filterInstalled)
        qApp->removeEventFilter(this);
}

QmlMovie *CoursewareScreen::lessonPlayer() const
{
    return m_player;
}

QString CoursewareScreen::boxTitle() const
{
    return QStringLiteral("[ ") + windowTitle() + QStringLiteral(" ] 说明！");
}

QString CoursewareScreen::code() const
{
    // The edition code from the settings picks which list and lesson files are read.
    return SettingsStore::values()._kejian;
}

bool CoursewareScreen::lessonMaximised() const
{
    return !btnnotfull->isHidden();
}

void CoursewareScreen::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    // Only shows not caused by the window system rerun FormShow, so a restore from minimised keeps
    // the current volume and lesson.
    if (!event->spontaneous())
        FormShow();
}

void CoursewareScreen::FormShow()
{
    // The flag keeps the filter from being installed twice; closeEvent clears it so the next show
    // installs it again.
    if (!m_filterInstalled) {
        qApp->installEventFilter(this);
        m_filterInstalled = true;
    }
    flashbg->setGeometry(rect());
    flashbg->loadDataMovie(QStringLiteral("autokj.dat"));
    placeList();
    m_listOpened = false;
    pnl_title->show();

    const Settings &s = SettingsStore::values();
    if (s.bRemkejian) {
        m_remember = true;
        // A remembered volume is used only if GradeTerm accepts it; otherwise the window falls
        // back to volume 1.
        m_volume = GradeTerm::isValid(s.ikejian_book) ? s.ikejian_book : 1;
        flashbg->setVariable(QStringLiteral("bRemkejian"), QStringLiteral("1"));
        flashbg->setVariable(QStringLiteral("kejian_book"), QString::number(m_volume));
        flashbg->setVariable(QStringLiteral("chkRem"), QStringLiteral("1"));
    } else {
        m_remember = false;
        m_volume = 1;
        flashbg->setVariable(QStringLiteral("bRemkejian"), QStringLiteral("0"));
        flashbg->setVariable(QStringLiteral("kejian_book"), QStringLiteral("1"));
        flashbg->setVariable(QStringLiteral("chkRem"), QStringLiteral("0"));
    }
    // Order matters: the title text is set first, then loadList fills the list and may create a
    // player, and only then can placePlayer position that player and the title.
    writeVolume();
    loadList();
    placePlayer();
    flashbg->callFrame();
}

void CoursewareScreen::writeVolume()
{
    flashbg->setVariable(QStringLiteral("strbook"), QStringLiteral("当前课件范围：") + GradeTerm::longName(m_volume));
    pnl_title->setText(GradeTerm::longName(m_volume));
    pnl_title->adjustSize();
}

void CoursewareScreen::loadList()
{
    bool ok = false;
    const QStringList entries = LessonList::ReadListNames(LessonList::listFile(code(), m_volume),
                                                         QStringLiteral("list"), QStringLiteral("ChineseName"), &ok);
    // On a read failure m_index and the player are also left as they were.
    if (!ok)
        return;  // a list that cannot be read keeps the entries shown
    lbList->items().setStrings(entries);
    // Entry 0 is always the volume heading, so a list starts at entry 1.
    m_index = 1;
    // The lesson of another volume must not stay on show under the new list.
    if (m_player && entries.size() > 1 && LessonList::isGroupHeading(entries.at(1))) {
        m_player->deleteLater();
        m_player = nullptr;
    }
    // Nothing of the former list stays named as playing.
    flashbg->setVariable(QStringLiteral("str_biaoti"), QString());
    flashbg->setFocus();
    lbList->setItemIndex(1);
    playEntry(1);
    raiseTitle();
}

QRect CoursewareScreen::lessonStageRect() const
{
    // The movie lays its view out lazily; the stage is measured on the view's size of now.
    if (QLayout *layout = flashbg->layout())
        layout->activate();
    // The lesson window is mapped from stage pixels to flashbg's coordinates, then shifted by
    // flashbg's position into this window's coordinates.
    return flashbg->stageToWidget(kLessonStage).toAlignedRect().translated(flashbg->pos());
}

void CoursewareScreen::playEntry(int index)
{
    const QString text = lbList->items().at(index);
    // An index out of range, or a heading, plays nothing: the current player, m_index and the
    // title stay as they were.
    if (index < 0 || index >= lbList->count() || LessonList::isGroupHeading(text))
        return;
    // Each entry gets a new player. The old one is deleted later, and m_player, a QPointer, reads
    // null if it goes away.
    if (m_player)
        m_player->deleteLater();
    m_player = new QmlMovie(this);
    m_player->setObjectName(QStringLiteral("lessonPlayer"));
    connect(m_player, &QmlMovie::fsCommand, this, &CoursewareScreen::FlashbgFSCommand, Qt::QueuedConnection);
    m_player->show();
    pnl_title->show();
    lbList->raise();
    placePlayer();
    m_player->setFocus();
    lbList->setFocus();
    // The lesson file is numbered entry + 1, so entry 1 loads "<code><volume>_2.less".
    m_player->loadMovie(LessonList::lessonFile(code(), m_volume, index));
    m_index = index;
    lbList->setActiveItem(index);
    flashbg->setVariable(QStringLiteral("str_biaoti"), text);
    raiseTitle();
}

void CoursewareScreen::placePlayer()
{
    // With no player, the title tab is placed at the lesson window's corner instead.
    if (!m_player) {
        placeTitle();
        return;
    }
    // Maximised, the player fills the window and the restore button sits 5 pixels in from the
    // top-right corner.
    if (lessonMaximised()) {
        m_player->setGeometry(0, 0, width(), height());
        btnnotfull->move(width() - btnnotfull->width() - 5, 5);
        btnnotfull->raise();
        pnl_title->move(0, 0);
    } else {
        m_player->setGeometry(lessonStageRect());
        placeTitle();
    }
}

void CoursewareScreen::placeTitle()
{
    if (m_player)
        pnl_title->move(m_player->pos());
    else
        pnl_title->move(lessonStageRect().topLeft());
    raiseTitle();
}

void CoursewareScreen::raiseTitle()
{
    // The tab stands over the lesson, never over an open list.
    pnl_title->raise();
    if (lbList->isVisible())
        lbList->raise();
}

void CoursewareScreen::lbListItemClick(int index)
{
    // Any exception from playEntry is dropped here, so a click never propagates one out of the
    // list's signal.
    try {
        playEntry(index);
    } catch (...) {
    }
}

// "prior" stops at entry 1, because entry 0 is the heading. "next" stops at the last entry: with 5
// entries and m_index 4, 4 + 1 >= 5 gives the warning. Any other key replays the current entry.
void CoursewareScreen::Getrec(const QString &key)
{
    int index = m_index;
    if (key == QLatin1String("prior")) {
        if (index <= 1) {
            Messages::warning(this, boxTitle(), QStringLiteral("已经是第一个学习内容！"));
            return;
        }
        --index;
    } else if (key == QLatin1String("next")) {
        if (index + 1 >= lbList->count()) {
            Messages::warning(this, boxTitle(),
                              QStringLiteral("已经是最后一个学习内容！\n\n你可以通过右上方的［目录］按钮进行浏览学习！"));
            return;
        }
        ++index;
    }
    // A unit heading on the way is passed over by the next press, not stopped at.
    m_index = index;
    lbList->setItemIndex(index);
    try {
        playEntry(index);
    } catch (...) {
    }
    // The title variable is set to the entry text even when the entry is a heading and playEntry
    // played nothing.
    flashbg->setVariable(QStringLiteral("str_biaoti"), lbList->items().at(index));
}

void CoursewareScreen::choiceBook(const QString &args)
{
    bool isNumber = false;
    const int number = args.toInt(&isNumber);
    // Only the twelve volumes: anything else would name a list that does not exist.
    if (!isNumber || !GradeTerm::isValid(number))
        return;
    Settings &s = SettingsStore::values();
    // With remembering on, both the flag and the volume are written to the settings file and to
    // the in-memory values. With it off, only the flag is cleared and the stored volume is kept.
    if (m_remember) {
        SettingsStore::writeBool(QStringLiteral("UserSet"), QStringLiteral("bRemkejian"), true);
        SettingsStore::writeInt(QStringLiteral("TongbuSet"), QStringLiteral("ikejian_book"), number);
        s.bRemkejian = true;
        s.ikejian_book = number;
    } else {
        SettingsStore::writeBool(QStringLiteral("UserSet"), QStringLiteral("bRemkejian"), false);
        s.bRemkejian = false;
    }
    m_volume = number;
    lbList->show();
    // choiceBook brings back the list, player and title that btn_book hid.
    if (m_player)
        m_player->show();
    pnl_title->show();
    loadList();
    writeVolume();
    flashbg->callFrame();
}

void CoursewareScreen::showList(bool focus)
{
    placeList();
    lbList->show();
    lbList->raise();
    if (focus)
        lbList->setFocus();
}

void CoursewareScreen::FlashbgFSCommand(const QString &command, const QString &args)
{
    if (command == QLatin1String("btnexit")) {
        close();
    } else if (command == QLatin1String("btnprev")) {
        Getrec(QStringLiteral("prior"));
    } else if (command == QLatin1String("btnnext")) {
        Getrec(QStringLiteral("next"));
    } else if (command == QLatin1String("chkRem")) {
        // Only the window's flag changes here; it is written to the settings at the next
        // choiceBook.
        m_remember = args == QLatin1String("1");
    } else if (command == QLatin1String("btnplay")) {
        // The list's selected item is replayed, going through the same exception guard as a click.
        lbListItemClick(lbList->itemIndex());
    } else if (command == QLatin1String("choicebook")) {
        choiceBook(args);
    } else if (command == QLatin1String("btn_book")) {
        // While a book is being chosen, the list, the lesson player and the title are all hidden.
        lbList->hide();
        m_listOpened = false;
        if (m_player)
            m_player->hide();
        // The volume's tab belongs to the lesson: it goes while the books are chosen.
        pnl_title->hide();
    } else if (command == QLatin1String("btnmulu")) {
        m_listOpened = true;
        showList(true);
    }
}

void CoursewareScreen::maximiseLesson()
{
    if (!m_player || lessonMaximised())
        return;
    // The player's normal geometry is kept so btnnotfullClick can put it back.
    m_savedBounds = m_player->geometry();
    m_player->setGeometry(0, 0, width(), height());
    btnnotfull->adjustSize();
    btnnotfull->move(width() - btnnotfull->width() - 5, 5);
    btnnotfull->show();
    m_player->raise();
    btnnotfull->raise();
    m_player->setFocus();
    pnl_title->move(m_player->pos());
    raiseTitle();
    m_player->setFocus();
}

void CoursewareScreen::btnnotfullClick()
{
    btnnotfull->hide();
    if (m_player) {
        // The player goes back to the geometry saved by maximiseLesson, and the title tab follows
        // it.
        m_player->setGeometry(m_savedBounds);
        pnl_title->move(m_player->pos());
        raiseTitle();
        m_player->setFocus();
    }
}

void CoursewareScreen::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    // The background always fills the window; the list and player are re-laid to the new size.
    flashbg->setGeometry(rect());
    placeList();
    placePlayer();
}

bool CoursewareScreen::isOver(QObject *watched, QWidget *control) const
{
    // A null control, or a watched object that is not a widget, counts as not over.
    auto *widget = qobject_cast<QWidget *>(watched);
    return control && widget && (widget == control || control->isAncestorOf(widget));
}

bool CoursewareScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Only mouse events on widgets inside this window, while it is visible, are looked at;
    // everything else passes through.
    if (!isVisible())
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const bool overPlayer = isOver(watched, m_player);
    const bool overMovie = overPlayer || isOver(watched, flashbg);

    if (type == QEvent::MouseMove) {
        // Hovering over a movie within 20 pixels of the window's left edge opens the list, and
        // moving away hides it again. A list opened by the btnmulu command (m_listOpened) is
        // exempt and stays open.
        if (overMovie && !m_listOpened) {
            const int x = widget->mapTo(this, mouse->position().toPoint()).x();
            if (x < 20) {
                if (!lbList->isVisible())
                    showList(true);
            } else if (lbList->isVisible()) {
                lbList->hide();
            }
        }
        return false;
    }
    // Right clicks over either movie are consumed and never reach the movie.
    if (mouse->button() == Qt::RightButton && overMovie)
        return true;
    // A left double-click on the lesson maximises it and is consumed. Once it is maximised,
    // double-clicks pass through.
    if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton && overPlayer
        && !lessonMaximised()) {
        maximiseLesson();
        return true;
    }
    // A left click anywhere outside a list opened by command closes it; the click itself still
    // passes on.
    if (mouse->button() == Qt::LeftButton && m_listOpened && !isOver(watched, lbList)) {
        m_listOpened = false;
        lbList->hide();
    }
    return false;
}

void CoursewareScreen::closeEvent(QCloseEvent *event)
{
    // The filter is removed on close, and the flag is cleared so that FormShow installs it again
    // on the next show.
    if (m_filterInstalled) {
        qApp->removeEventFilter(this);
        m_filterInstalled = false;
    }
    Shell::toggleMainWindow();
    try {
        if (m_player)
            m_player->loadDataMovie(QStringLiteral("key.swf"));
    } catch (...) {
    }
    btnnotfull->hide();
    ScreenWindow::closeEvent(event);
}
