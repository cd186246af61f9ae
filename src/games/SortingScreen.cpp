/*
 * Runs the 超级排序 screen. The movie supplies the clock, counters, prompt and buttons, and the play
 * area holds four slot frames, the two quality labels and four draggable cards. A task from
 * sorting::newTask is shown through presentTask, which paints the cards and snaps them to their
 * home places. CardWidget forwards presses, moves and releases to spic1MouseDown, dragMove and
 * dragRelease, which move one card and then let placeCards snap every card to its slot or home.
 * btnkeyClick scores the board, shows a verdict mark and starts the single-shot Timer1, whose
 * timeout draws the next task. Timer2 ticks the elapsed-seconds clock.
 */
#include "SortingScreen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

#include "AppFonts.h"
#include "GameLook.h"
#include "Messages.h"
#include "NumberGameRules.h"
#include "QmlMovie.h"
#include "Random.h"
#include "Shell.h"
#include "SoundPlayer.h"

namespace {

// A card follows the mouse while its button is held.
class CardWidget : public QWidget
{
public:
    CardWidget(SortingScreen *screen, int card, QWidget *parent)
        : QWidget(parent), m_screen(screen), m_card(card)
    {
        setCursor(Qt::OpenHandCursor);
        // Without this attribute a plain QWidget subclass does not paint its style-sheet
        // background and border, and the card outline would never show.
        setAttribute(Qt::WA_StyledBackground);
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            m_screen->spic1MouseDown(m_card, mapToParent(e->position().toPoint()));
    }
    // Unless mouse tracking is on, Qt delivers moves only while a button is held. dragMove still
    // ignores them when no drag has begun.
    void mouseMoveEvent(QMouseEvent *e) override { m_screen->dragMove(mapToParent(e->position().toPoint())); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            m_screen->dragRelease();
    }

private:
    SortingScreen *m_screen;
    int m_card;
};

// The outline (the drag handle's frame) shows while a card is being placed or sits in a slot.
QString cardStyle(const QWidget *card, bool outlined)
{
    // The ID selector styles only this card, not its child labels, which would otherwise inherit
    // the border.
    return QStringLiteral("#%1 { background: white; border: %2; border-radius: 14px; }")
        .arg(card->objectName(), outlined ? QStringLiteral("5px solid #ff9f1c") : QStringLiteral("3px solid #b8d8f0"));
}

}

SortingScreen::SortingScreen(QWidget *parent)
    : ScreenWindow(true, parent)
{
    setWindowTitle(QStringLiteral("超级排序"));
    setObjectName(QStringLiteral("SortingScreen"));
    resize(1024, 740);

    flashbg = gamelook::createMovie(this, QStringLiteral("sorting.dat"));
    connect(flashbg, &QmlMovie::fsCommand, this, &SortingScreen::FlashbgFSCommand);

    pnlplay = gamelook::createPlayArea(this, 150, false);
    for (int s = 0; s < 4; ++s) {
        auto *frame = new QWidget(pnlplay);
        frame->setObjectName(QStringLiteral("skeyspic%1").arg(s + 1));
        frame->setAttribute(Qt::WA_StyledBackground);
        frame->setStyleSheet(QStringLiteral("QWidget { background: rgba(255, 255, 255, 120); border: 3px dashed #7aa7d6; border-radius: 14px; }"));
        m_slotFrames.append(frame);
    }
    lblzc = new QLabel(pnlplay);
    lblyc = new QLabel(pnlplay);
    lblzc->setObjectName(QStringLiteral("lblzc"));
    lblyc->setObjectName(QStringLiteral("lblyc"));
    for (QLabel *l : {lblzc, lblyc}) {
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("QLabel { color: white; background: #ff7a6b; border-radius: 12px; font-weight: bold; }"));
    }
    for (int k = 0; k < 4; ++k) {
        auto *card = new CardWidget(this, k, pnlplay);
        card->setObjectName(QStringLiteral("pnl%1").arg(k + 1));
        card->setStyleSheet(cardStyle(card, false));
        auto *pic = new QLabel(card);
        pic->setObjectName(QStringLiteral("pic%1").arg(k + 1));
        pic->setAlignment(Qt::AlignCenter);
        // The labels let presses through to the CardWidget underneath, so grabbing the picture or
        // the text still starts a drag.
        pic->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *text = new QLabel(card);
        text->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        text->setStyleSheet(QStringLiteral("QLabel { color: #1f2d6b; background: transparent; border: none; }"));
        pic->setStyleSheet(QStringLiteral("QLabel { background: transparent; border: none; }"));
        m_cards.append(card);
        m_cardTexts.append(text);
        m_cardPictures.append(pic);
    }
    imgpd = new QLabel(pnlplay);
    imgpd->setObjectName(QStringLiteral("imgpd"));
    // The verdict mark sits above the cards but must not swallow presses meant for them.
    imgpd->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgpd->hide();

    Timer1 = new QTimer(this);
    // Fires once, one second after a verdict, and Timer1Timer then draws the next task. Timer2
    // repeats every second as the clock.
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &SortingScreen::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &SortingScreen::Timer2Timer);

    // If the archive is missing, picture() returns a null pixmap and paintCard hides the pictures,
    // leaving text-only cards.
    m_archive.open(QStringLiteral("cjpx.dll"));
    layoutScreen();
}

void SortingScreen::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    // Only shows raised by the program reset the game. A spontaneous show, such as a restore from
    // minimised, keeps the current task and counters.
    if (!event->spontaneous())
        FormShow();
}

void SortingScreen::closeEvent(QCloseEvent *event)
{
    Timer1->stop();
    Timer2->stop();
    // Resetting the seconds and dropping the picture means the next show starts clean, because
    // FormShow also zeroes the counters.
    m_seconds = 0;
    m_picture = QPixmap();
    Shell::toggleMainWindow();
    event->accept();
}

void SortingScreen::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    layoutScreen();
}

void SortingScreen::FlashbgFSCommand(const QString &command, const QString &)
{
    if (command == QStringLiteral("btnkey"))
        btnkeyClick();
    else if (command == QStringLiteral("btnnext"))
        btnnextClick();
    else if (command == QStringLiteral("btnexit"))
        btnexitClick();
}

void SortingScreen::setCounter(const QString &name, int value)
{
    flashbg->setVariable(name, QString::number(value));
}

void SortingScreen::FormShow()
{
    m_seconds = 0;
    flashbg->setVariable(QStringLiteral("lbltime"), numbergames::clockText(0));
    m_count = m_right = m_wrong = 0;
    setCounter(QStringLiteral("lblcount"), 0);
    setCounter(QStringLiteral("lblright"), 0);
    setCounter(QStringLiteral("lblwrong"), 0);
    Timer2->start();
    layoutScreen();
    newTask();
}

void SortingScreen::newTask()
{
    presentTask(sorting::newTask(Random::global()));
}

void SortingScreen::presentTask(const sorting::Task &task)
{
    // Stops a pending delayed newTask, so a task given directly is not replaced a second later.
    Timer1->stop();
    m_task = task;
    // A fresh Board puts every card back at home.
    m_board = sorting::Board();
    m_dragging = -1;
    imgpd->hide();
    flashbg->setVariable(QStringLiteral("lbltopic"), m_task.prompt);
    lblzc->setText(m_task.leftLabel);
    lblyc->setText(m_task.rightLabel);
    m_picture = QPixmap();
    // In the tasks newTask builds, all picture cards name the same picture, so loading the first
    // one serves all four cards, each scaled on its own.
    for (const sorting::Card &c : m_task.cards)
        if (!c.picture.isEmpty()) {
            m_picture = m_archive.picture(c.picture, QStringLiteral("JPG"));
            break;
        }
    for (int k = 0; k < 4; ++k)
        paintCard(k);
    placeCards();
}

void SortingScreen::paintCard(int k)
{
    const sorting::Card &c = m_task.cards[k];
    QLabel *text = m_cardTexts.at(k);
    QLabel *pic = m_cardPictures.at(k);
    QWidget *card = m_cards.at(k);
    card->resize(m_side, m_side);
    text->setGeometry(4, 4, m_side - 8, m_side - 8);
    QFont f(AppFonts::sans());
    f.setBold(true);
    // Text sizes are for a card of 150 pixels.
    f.setPixelSize(qMax(10, c.textSize * m_side / 150));
    text->setFont(f);
    // A speed reads on two lines, the time unit above its distance: "每小时" / "35千米".
    QString shown = c.text;
    if (shown.startsWith(QStringLiteral("每"))) {
        const qsizetype digit = std::find_if(shown.cbegin(), shown.cend(), [](QChar ch) { return ch.isDigit(); }) - shown.cbegin();
        // The search returns shown.size() when there is no digit, and that case is skipped.
        // "每小时35千米" becomes "每小时\n35千米".
        if (digit > 0 && digit < shown.size())
            shown.insert(digit, QLatin1Char('\n'));
    }
    text->setText(shown);
    if (c.picture.isEmpty() || m_picture.isNull()) {
        pic->clear();
        pic->hide();
        return;
    }
    const int inner = m_side - 10;
    // For a 100-pixel card with scaleX 0.8, the inner size is 90 and the width is 72, centred at
    // (100 − 72)/2 = 14.
    const int w = qMax(1, int(inner * c.scaleX)), h = qMax(1, int(inner * c.scaleY));
    pic->setPixmap(m_picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pic->setGeometry((m_side - w) / 2, (m_side - h) / 2, w, h);
    pic->show();
}

void SortingScreen::placeCards()
{
    for (int k = 0; k < 4; ++k) {
        QWidget *card = m_cards.at(k);
        const int slot = m_board.slotOf[k];
        if (slot >= 0)
            card->move(m_slotLefts[slot], m_slotTop);
        else
            card->move(m_homeLefts[m_task.homeOf[k]], m_homeTop);
        // A card sitting in a slot keeps the heavier orange outline, and a card at home gets the
        // plain one back.
        card->setStyleSheet(cardStyle(card, slot >= 0));
    }
}

void SortingScreen::spic1MouseDown(int card, QPoint at)
{
    // Only cards at home can be picked up. A slotted card stays put until another card dropped on
    // its slot sends it home.
    if (card < 0 || card > 3 || m_board.slotOf[card] >= 0)
        return;
    m_dragging = card;
    QWidget *w = m_cards.at(card);
    // Keeps the point where the card was grabbed under the pointer while it follows the mouse.
    m_grab = at - w->pos();
    w->setStyleSheet(cardStyle(w, true));
    // Raising the card draws it above the others while it is dragged.
    w->raise();
}

void SortingScreen::dragMove(QPoint at)
{
    if (m_dragging >= 0)
        m_cards.at(m_dragging)->move(at - m_grab);
}

void SortingScreen::dragRelease()
{
    if (m_dragging < 0)
        return;
    QWidget *w = m_cards.at(m_dragging);
    // A drop counts when the card's top-left corner lies within half a card of a slot's corner,
    // because the slot size passed in is the card side.
    const int slot = sorting::slotAt(m_slotLefts, m_slotTop, m_side, m_side, w->x(), w->y());
    m_board.drop(m_dragging, slot);
    m_dragging = -1;
    // Snaps the dragged card into its slot or back home, even when it was dropped between slots.
    placeCards();
}

void SortingScreen::btnkeyClick()
{
    if (Timer1->isActive())
        return;   // already checked; the next task is on its way
    const bool right = m_board.allRight();
    ++m_count;
    (right ? m_right : m_wrong) += 1;
    setCounter(QStringLiteral("lblcount"), m_count);
    setCounter(QStringLiteral("lblright"), m_right);
    setCounter(QStringLiteral("lblwrong"), m_wrong);
    // With the default layout the label height is labelW + 10 = 54, so the mark is 108 pixels
    // square.
    const int side = qMax(40, lblyc->height() * 2);
    imgpd->setPixmap((right ? Shell::rightMark() : Shell::wrongMark()).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Places the mark left of the right label, its bottom 20 pixels above the label's bottom.
    imgpd->setGeometry(lblyc->x() - 70 - side / 2, lblyc->geometry().bottom() - 20 - side, side, side);
    imgpd->show();
    imgpd->raise();
    SoundPlayer::play(right ? QStringLiteral("right.WAV") : QStringLiteral("wrong.WAV"));
    // The guard above relies on this timer staying active until the next task appears, so a second
    // check in that second cannot count twice.
    Timer1->start();
}

void SortingScreen::btnnextClick()
{
    Messages::information(this, QStringLiteral("超级排序说明！"),
                          QStringLiteral("排序说明：\n\n请将下方显示出的图片，用鼠标拖动到上方的序位上。\n\n排序完成后，请点击“判断对错”按钮。"));
}

void SortingScreen::btnexitClick()
{
    close();
}

void SortingScreen::Timer1Timer()
{
    Timer1->stop();
    newTask();
}

void SortingScreen::Timer2Timer()
{
    ++m_seconds;
    flashbg->setVariable(QStringLiteral("lbltime"), numbergames::clockText(m_seconds));
}

void SortingScreen::layoutScreen()
{
    flashbg->setGeometry(rect());
    // The play area follows the movie's stage rectangle, so it scales with the window.
    pnlplay->setGeometry(flashbg->stageToWidget(QRectF(10, 118, 618, 354)).toRect());
    const int W = pnlplay->width(), H = pnlplay->height();
    const int labelW = qMax(44, W / 14);
    const int gap = qMax(16, W / 40);
    // For a 618 × 354 play area: labelW = 44, gap = 16, and the side is min((354 − 48)/2 = 153,
    // (618 − 88 − 32 − 96)/4 = 100) = 100.
    m_side = qMax(40, qMin((H - 3 * gap) / 2, (W - 2 * labelW - 2 * gap - 3 * 2 * gap) / 4));
    const int C = W / 2;
    const int G = gap;   // half the gap between neighbours
    // Neighbouring slots are 2G apart. With C = 309 the lefts are 61, 193, 325 and 457, so each
    // gap is 32.
    m_slotLefts = {C - 2 * m_side - 3 * G, C - m_side - G, C + G, C + m_side + 3 * G};
    m_homeLefts = m_slotLefts;
    const int divider = H / 2;
    // The slots end half a gap above the middle line, and the home row starts a full gap below it.
    // With the numbers above, that gives 69 and 193.
    m_slotTop = divider - m_side - gap / 2;
    m_homeTop = divider + gap / 2 + gap / 2;
    // Keeps the home row at least 4 pixels from the play area's bottom when the area is short.
    if (m_homeTop + m_side > H - 4)
        m_homeTop = H - 4 - m_side;
    for (int s = 0; s < 4; ++s)
        m_slotFrames.at(s)->setGeometry(m_slotLefts[s], m_slotTop, m_side, m_side);
    QFont lf(AppFonts::sans());
    lf.setBold(true);
    lf.setPixelSize(qMax(18, labelW * 55 / 100));
    for (QLabel *l : {lblzc, lblyc})
        l->setFont(lf);
    const int labelH = labelW + 10;
    // The labels flank the slot row, one gap outside the first and last slots. In the example the
    // right label ends at 617, inside the 618-pixel width.
    lblzc->setGeometry(m_slotLefts[0] - gap - labelW, m_slotTop + (m_side - labelH) / 2, labelW, labelH);
    lblyc->setGeometry(m_slotLefts[3] + m_side + gap, m_slotTop + (m_side - labelH) / 2, labelW, labelH);
    // m_side may have changed, so each card is resized and its text and picture are scaled again
    // before the cards are moved.
    for (int k = 0; k < 4; ++k)
        paintCard(k);
    placeCards();
}
