/*
 * Runs the 数字游戏 screen, which offers three board games (pick two numbers whose sum is the target,
 * two whose difference is the target, or two equal hidden numbers) and a four-digit code-guessing
 * game. The rules come from the numbergames functions, and the scenery is a QmlMovie backdrop: the
 * screen sets the movie's variables, and the movie sends commands back. Movie commands and
 * on-screen buttons route to the *Click handlers. btnzsClick or btnfsClick picks a game and form,
 * then btnjsClick deals a board or draws a code. Timer1 is the one-second game clock and also
 * serves as the "game running" flag that most handlers check. Timer2 blinks the frame around box
 * m_frame, and setForm and layoutScreen show and place the widgets in stage coordinates.
 */
#include "NumberGamesScreen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "AppFonts.h"
#include "GameLook.h"
#include "Messages.h"
#include "QmlMovie.h"
#include "Random.h"
#include "Shell.h"
#include "SoundPlayer.h"

using namespace numbergames;

namespace {

// Cell face colours: normalColour for an idle cell, selectedColour for the one cell waiting for
// its partner.
const QColor normalColour(36, 153, 113);
const QColor selectedColour(64, 128, 128);
// The title shared by the code game's notices about incomplete, repeated or untimed input.
const QString playTitle = QStringLiteral("《猜数字》游戏说明！");

}

// Builds every widget once and hides what the first form does not show; later code only switches
// visibility and geometry, never creates or deletes children.
NumberGamesScreen::NumberGamesScreen(QWidget *parent)
    : ScreenWindow(true, parent)
{
    setWindowTitle(QStringLiteral("数字游戏"));
    setObjectName(QStringLiteral("NumberGamesScreen"));
    resize(1024, 740);

    // The movie fills the window behind everything else; its fsCommand signal is how its own
    // buttons reach FlashbgFSCommand.
    flashbg = gamelook::createMovie(this, QStringLiteral("numgames.dat"));
    connect(flashbg, &QmlMovie::fsCommand, this, &NumberGamesScreen::FlashbgFSCommand);

    // The board: a picture under 81 cells, of which the top-left rows × columns play.
    pnlmain = new QWidget(this);
    pnlmain->setObjectName(QStringLiteral("pnlmain"));
    imgbg = new QLabel(pnlmain);
    imgbg->setObjectName(QStringLiteral("imgbg"));
    imgbg->setScaledContents(true);
    imgbg->setStyleSheet(QStringLiteral("QLabel { border-radius: 12px; }"));
    // A fixed 9×9 pool of 81 buttons, so any board size up to nine rows and nine columns can be
    // shown without creating widgets. Slot i is grid address (i / 9 + 1, i % 9 + 1); for example,
    // i = 12 is cell 2_4.
    for (int i = 0; i < 81; ++i) {
        BoardCell c;
        c.button = new QPushButton(pnlmain);
        c.button->setObjectName(QStringLiteral("cell%1_%2").arg(i / 9 + 1).arg(i % 9 + 1));
        c.button->setCursor(Qt::PointingHandCursor);
        c.button->setFocusPolicy(Qt::NoFocus);
        c.button->hide();
        // The lambda captures the slot index, so btnclick receives a position in m_cells, not a
        // pointer to the button.
        connect(c.button, &QPushButton::clicked, this, [this, i] { btnclick(i); });
        m_cells.append(c);
    }

    cmbnandu = new QComboBox(this);
    cmbnandu->setObjectName(QStringLiteral("cmbnandu"));
    cmbnandu->addItems(rangeNames());
    cmbnandu->setStyleSheet(gamelook::comboStyle());

    chk_csz = new QCheckBox(QStringLiteral("开启智能选框"), this);
    chk_csz->setObjectName(QStringLiteral("chk_csz"));
    chk_csz->setChecked(true);
    chk_csz->setFocusPolicy(Qt::NoFocus);
    chk_csz->setStyleSheet(QStringLiteral("QCheckBox { color: #2d3a4a; font-weight: bold; background: rgba(255,255,255,200);"
                                          " border-radius: 8px; padding: 4px; }"
                                          "QCheckBox::indicator { width: 20px; height: 20px; }"));
    chk_csz->hide();

    // The guess history list for the code game, shown only in the "codeplay" form.
    cmbshow = new QListWidget(this);
    cmbshow->setObjectName(QStringLiteral("cmbshow"));
    cmbshow->setFocusPolicy(Qt::NoFocus);
    cmbshow->setStyleSheet(QStringLiteral("QListWidget { background: white; border: 3px solid #d7ecfb; border-radius: 10px; color: #2d3a4a; }"
                                          "QListWidget::item:selected { background: #ffd23f; color: #2d3a4a; }"));
    cmbshow->hide();

    // The guessing panel of game 3.
    pnl_csz = new QWidget(this);
    pnl_csz->setObjectName(QStringLiteral("pnl_csz"));
    pnl_csz->setAttribute(Qt::WA_StyledBackground);
    pnl_csz->setStyleSheet(QStringLiteral("#pnl_csz { background: rgba(255, 255, 255, 225); border: 3px solid #d7ecfb; border-radius: 18px; }"));
    lblkeyinfo = new QLabel(QStringLiteral("数字对应显示屏"), pnl_csz);
    lblkeyinfo->setObjectName(QStringLiteral("lblkeyinfo"));
    lblkey = new QLabel(pnl_csz);
    lblkey->setObjectName(QStringLiteral("lblkey"));
    lblkeyinfo->setStyleSheet(QStringLiteral("color: #2d3a4a; font-weight: bold;"));
    lblkey->setStyleSheet(QStringLiteral("color: #e8590c; font-weight: bold;"));
    // The orange frame that marks the box typed digits go into. It ignores the mouse so clicks
    // pass through to the box beneath it.
    shpshow = new QFrame(pnl_csz);
    shpshow->setObjectName(QStringLiteral("shpshow"));
    shpshow->setStyleSheet(QStringLiteral("#shpshow { border: 5px solid #ff7a1a; border-radius: 14px; background: transparent; }"));
    shpshow->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpshow->hide();
    const char *const boxNames[4] = {"lbla", "lblb", "lblc", "lbld"};
    // Boxes are numbered 1..4 to match m_frame and firstRepeatedBox. m_boxes.at(b - 1) is box b.
    for (int b = 1; b <= 4; ++b) {
        auto *box = new QPushButton(pnl_csz);
        box->setObjectName(QString::fromLatin1(boxNames[b - 1]));
        box->setFocusPolicy(Qt::NoFocus);
        box->setCursor(Qt::PointingHandCursor);
        box->setStyleSheet(QStringLiteral("QPushButton { background: #fffbe6; color: #1f2d6b; border: 3px solid #ffc857; border-radius: 12px; }"));
        connect(box, &QPushButton::clicked, this, [this, b] { lblaClick(b); });
        m_boxes.append(box);
    }
    // Raised after the boxes are created, because later siblings would otherwise be drawn over the
    // frame.
    shpshow->raise();
    imgpd = new QLabel(pnl_csz);
    imgpd->setObjectName(QStringLiteral("imgpd"));
    imgpd->setAlignment(Qt::AlignCenter);
    imgpd->hide();
    // The keys are appended in digit order, so m_digitButtons.at(d) is the key for digit d.
    // layoutGuessPanel relies on this when it places 0 last.
    for (int d = 0; d <= 9; ++d) {
        auto *key = new QPushButton(QString::number(d), pnl_csz);
        key->setObjectName(d == 0 ? QStringLiteral("imgzero") : QStringLiteral("imgdigit%1").arg(d));
        key->setFocusPolicy(Qt::NoFocus);
        key->setCursor(Qt::PointingHandCursor);
        connect(key, &QPushButton::clicked, this, [this, d] { imgoneClick(d); });
        m_digitButtons.append(key);
    }
    auto panelButton = [this](const QString &name, const QString &text, auto handler) {
        // The captions' leading pad made room for a glyph these buttons do not draw.
        auto *b = new QPushButton(text.trimmed(), pnl_csz);
        b->setObjectName(name);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    imgclear = panelButton(QStringLiteral("imgclear"), QStringLiteral("　清　空"), [this] { imgclearClick(); });
    imgok = panelButton(QStringLiteral("imgok"), QStringLiteral("　确　定"), [this] { imgokClick(); });
    btnbegin = panelButton(QStringLiteral("btnbegin"), QStringLiteral("　开始游戏"), [this] { btnbeginClick(); });
    btnrule = panelButton(QStringLiteral("btnrule"), QStringLiteral("　说　明"), [this] { btntzClick(); });
    btnquit = panelButton(QStringLiteral("btnquit"), QStringLiteral("　退　出"), [this] { btnbackClick(); });
    pnl_csz->hide();

    // Timer1 ticks once a second for the game clock. Timer2 toggles the frame every half second,
    // so it blinks.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &NumberGamesScreen::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(500);
    connect(Timer2, &QTimer::timeout, this, &NumberGamesScreen::Timer2Timer);

    // Digits typed anywhere on the screen go to the framed box.
    installEventFilter(this);
    // Only children that exist at this point get the filter. All the screen's widgets have been
    // created above, so every one of them forwards key presses to eventFilter.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    // Board pictures are read from this archive. Picture 1 is loaded at once so the board has a
    // background before the first deal.
    m_archive.open(QStringLiteral("bgshow.dll"));
    loadBoardPicture(1);
    layoutScreen();
}

// A game counts as running exactly while its clock ticks. Time-outs, wins and stopClock all stop
// Timer1.
bool NumberGamesScreen::running() const
{
    return Timer1->isActive();
}

// Spontaneous shows come from the window system, such as un-minimising, and leave the game as it
// is. A show requested by the program resets the screen to the sum game.
void NumberGamesScreen::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    if (!event->spontaneous()) {
        layoutScreen();
        btnzsClick(SumGame);
    }
}

// Stopping both timers keeps ticks and blinks from firing while the screen is hidden.
void NumberGamesScreen::closeEvent(QCloseEvent *event)
{
    Timer1->stop();
    Timer2->stop();
    Shell::toggleMainWindow();
    event->accept();
}

void NumberGamesScreen::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    layoutScreen();
}

// Digits are captured only in the code game while a box is framed (m_frame 1..4). Other keys, and
// all keys in other states, pass on unchanged. Returning true keeps a focused child from also
// acting on the digit.
bool NumberGamesScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_gameMode == CodeGame && m_frame >= 1 && m_frame <= 4) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9')) {
            enterDigit(text.at(0).digitValue());
            return true;
        }
    }
    return ScreenWindow::eventFilter(watched, event);
}

void NumberGamesScreen::FlashbgFSCommand(const QString &command, const QString &args)
{
    // The movie sends the game number as text. qBound maps anything outside 0..2 (and non-numbers,
    // which toInt turns into 0) onto a board game, so btnzs can never start the code game.
    if (command == QStringLiteral("btnzs"))
        btnzsClick(qBound(0, args.toInt(), 2));
    else if (command == QStringLiteral("btnfs"))
        btnfsClick();
    else if (command == QStringLiteral("btnjs"))
        btnjsClick();
    else if (command == QStringLiteral("btnqc"))
        btnqcClick();
    else if (command == QStringLiteral("btntz"))
        btntzClick();
    else if (command == QStringLiteral("btnback"))
        btnbackClick();
}

void NumberGamesScreen::setStatus(const QString &text)
{
    flashbg->setVariable(QStringLiteral("lblstate"), text);
}

// Three forms are used: "board" for games 0 to 2, "codewait" for the code game's start panel, and
// "codeplay" for guessing. The form is also passed to the movie, so its scenery can follow along.
void NumberGamesScreen::setForm(const QString &form)
{
    m_form = form;
    flashbg->setVariable(QStringLiteral("form"), form);
    const bool board = form == QStringLiteral("board");
    const bool playing = form == QStringLiteral("codeplay");
    pnlmain->setVisible(board);
    cmbnandu->setVisible(board);
    pnl_csz->setVisible(!board);
    chk_csz->setVisible(playing);
    cmbshow->setVisible(playing);
    imgclear->setVisible(playing);
    imgok->setVisible(playing);
    for (QPushButton *k : m_digitButtons)
        k->setVisible(playing);
    // The begin, rules and quit buttons appear only in "codewait", where they stand in the space
    // the keypad takes in "codeplay".
    btnbegin->setVisible(!board && !playing);
    btnrule->setVisible(!board && !playing);
    btnquit->setVisible(!board && !playing);
    layoutScreen();
}

void NumberGamesScreen::showTime()
{
    flashbg->setVariable(QStringLiteral("lbltime"), clockText(m_seconds));
}

// Stops the clock and shows 00:00:00. Because Timer1 is also the running flag, this ends input for
// the current game.
void NumberGamesScreen::stopClock()
{
    Timer1->stop();
    m_seconds = 0;
    showTime();
}

// Switches to board game 0, 1 or 2 but does not deal: the clock stops, the frame is cleared, and
// every cell hides until btnjsClick runs. The range combo returns to its first entry each time.
void NumberGamesScreen::btnzsClick(int game)
{
    // The program's generator is seeded from the clock once at start; tests seed it themselves.
    cmbnandu->setCurrentIndex(0);
    stopClock();
    Timer2->stop();
    m_frame = 0;
    shpshow->hide();
    m_gameMode = game;
    flashbg->setVariable(QStringLiteral("game"), QString::number(game));
    setStatus(QStringLiteral("请通过右侧的“范围”选择数字范围，点击开始进入游戏！"));
    static const char *const infos[3] = {"拼数字和：\n\n两数字的和为要求的数！\n\n请点击“开始游戏”",
                                         "拼数字差：\n\n两数字的差为要求的数！\n\n请点击“开始游戏”",
                                         "对对碰：\n\n点击相同的数字，消除它！\n\n请点击“开始游戏”"};
    // Clamped again here because the showEvent and movie paths are not the only callers, and infos
    // has just three entries.
    flashbg->setVariable(QStringLiteral("lblinfo"), QString::fromUtf8(infos[qBound(0, game, 2)]));
    for (BoardCell &c : m_cells)
        c.button->hide();
    setForm(QStringLiteral("board"));
}

// Enters the code game's waiting form and clears the boxes, history and verdict mark left from the
// previous round. No code is drawn until the begin button is pressed.
void NumberGamesScreen::btnfsClick()
{
    m_gameMode = CodeGame;
    flashbg->setVariable(QStringLiteral("game"), QStringLiteral("3"));
    setStatus(QStringLiteral("猜数字难度较高，具体玩法请看游戏规则！"));
    stopClock();
    lblkeyinfo->setText(QStringLiteral("点击“开始游戏”，开始挑战吧！"));
    m_frame = 0;
    shpshow->hide();
    imgpd->hide();
    Timer2->stop();
    cmbshow->clear();
    for (QPushButton *b : m_boxes)
        b->setText(QString());
    lblkey->clear();
    setForm(QStringLiteral("codewait"));
}

void NumberGamesScreen::btnbeginClick()
{
    setForm(QStringLiteral("codeplay"));
    btnjsClick();
}

// Starts a new round of the current game. While a clock runs, the player must confirm with Yes
// first, or the current game carries on untouched.
void NumberGamesScreen::btnjsClick()
{
    if (Timer1->isActive()
        && Messages::question(this, QStringLiteral("重新来一局？"), QStringLiteral("你真的想取消当前的游戏并重启开始吗？"))
               != Messages::Answer::Yes)
        return;
    SoundPlayer::play(QStringLiteral("right.WAV"));
    // For the code game, the guessing form is shown first so the boxes have their geometry before
    // drawCode frames box 1.
    if (m_gameMode == CodeGame) {
        if (m_form != QStringLiteral("codeplay"))
            setForm(QStringLiteral("codeplay"));
        drawCode();
        return;
    }
    Random &random = Random::global();
    // The board is hidden while it is rebuilt, so stale cells are not seen. All 81 buttons are
    // hidden, and only the cells buildBoard returns are shown again, which leaves the slots
    // outside rows × columns hidden.
    pnlmain->hide();
    loadBoardPicture(random.rnd(1, 16));
    m_matched = 0;
    for (BoardCell &c : m_cells)
        c.button->hide();
    // The combo index is the range passed to boardSize and drawTarget. That is why btnzsClick
    // resets it to 0.
    const int range = cmbnandu->currentIndex();
    const BoardSize size = boardSize(range);
    m_rows = size.rows;
    m_cols = size.cols;
    m_pairs = size.pairs;
    m_maximum = size.maximum;
    m_target = drawTarget(Game(m_gameMode), range, random);
    if (m_gameMode == SumGame)
        setStatus(QStringLiteral("数字和为：%1").arg(m_target));
    else if (m_gameMode == DifferenceGame)
        setStatus(QStringLiteral("数字差为：%1").arg(m_target));
    else
        setStatus(QStringLiteral("游戏已经开始，抓紧噢！"));

    const QList<Cell> cells = buildBoard(Game(m_gameMode), size, m_target, random);
    for (const Cell &c : cells) {
        // index maps the cell's 1-based grid address to its slot, while placeRow and placeCol
        // record where layoutBoard will draw it after the shuffle.
        BoardCell &bc = m_cells[index(c.row, c.col)];
        bc.value = c.value;
        bc.selected = false;
        bc.placeRow = c.placeRow;
        bc.placeCol = c.placeCol;
        // The memory game starts with blank faces. btnclick reveals a value only while its cell is
        // selected.
        bc.button->setText(m_gameMode == MemoryGame ? QString() : QString::number(c.value));
        paintCell(bc);
        bc.button->show();
    }
    layoutBoard();
    pnlmain->show();
    // Only the sum and difference games announce a target. In the memory game the status line is
    // the only cue.
    if (m_gameMode != MemoryGame)
        Messages::information(this, QStringLiteral("游戏正式开始！"),
                              (m_gameMode == SumGame ? QStringLiteral("你这次要拼的两个数字之和是") : QStringLiteral("你这次要拼的两个数字之差是"))
                                  + QString::number(m_target) + QStringLiteral("！"));
    // The clock is reset after the modal notice, so the time the player spends reading it is not
    // counted.
    m_seconds = 0;
    showTime();
    Timer1->start();
}

void NumberGamesScreen::paintCell(BoardCell &cell)
{
    cell.button->setStyleSheet(gamelook::cellStyle(cell.selected ? selectedColour : normalColour));
}

// Handles a click on board slot i. A first click selects the cell. A second click either removes
// both cells as a pair or, if they do not pair, moves the selection to the new cell.
void NumberGamesScreen::btnclick(int i)
{
    if (!Timer1->isActive() || i < 0 || i >= m_cells.size())
        return;
    BoardCell &clicked = m_cells[i];
    // Clicking the selected cell again does nothing. Deselecting only happens when a second cell
    // is tried.
    if (clicked.selected || clicked.button->isHidden())
        return;
    auto won = [this] {
        SoundPlayer::play(QStringLiteral("good.WAV"));
        if (m_gameMode == MemoryGame)
            setStatus(QStringLiteral("你是大赢家！不要骄傲噢！"));
        stopClock();
        Messages::information(this, QStringLiteral("你赢了！"), QStringLiteral("恭喜你赢得本次游戏，如果要继续，请点击“开始”按钮！"));
    };
    // Each branch below leaves at most one visible cell selected, so this scan finds either none
    // or the one waiting for a partner.
    BoardCell *earlier = nullptr;
    for (BoardCell &c : m_cells)
        if (!c.button->isHidden() && c.selected)
            earlier = &c;
    if (!earlier) {
        clicked.selected = true;
        if (m_gameMode == MemoryGame)
            clicked.button->setText(QString::number(clicked.value));
        paintCell(clicked);
        return;
    }
    // The memory game pairs equal values. The other two games ask pairMatches, which compares the
    // pair against the target.
    const bool match = m_gameMode == MemoryGame ? earlier->value == clicked.value
                                               : pairMatches(Game(m_gameMode), earlier->value, clicked.value, m_target);
    // Matched cells are deselected before hiding, so the scan above never picks up a hidden cell.
    // The game is won when every pair counted in m_pairs has been removed, for example 10 pairs on
    // a 4×5 board.
    if (match) {
        for (BoardCell *c : {earlier, &clicked}) {
            c->selected = false;
            if (m_gameMode == MemoryGame)
                c->button->setText(QString());
            paintCell(*c);
            c->button->hide();
        }
        ++m_matched;
        SoundPlayer::play(QStringLiteral("right.WAV"));
        if (m_matched == m_pairs)
            won();
        return;
    }
    // On a mismatch the first cell is dropped, and in the memory game its face is blanked again.
    // The second cell becomes the new pending choice, so one click is not wasted.
    earlier->selected = false;
    if (m_gameMode == MemoryGame)
        earlier->button->setText(QString());
    paintCell(*earlier);
    SoundPlayer::play(QStringLiteral("wrong.WAV"));
    clicked.selected = true;
    if (m_gameMode == MemoryGame)
        clicked.button->setText(QString::number(clicked.value));
    paintCell(clicked);
}

// Starts a code round. stopClock zeroes the seconds before Timer1 restarts, and the frame goes to
// box 1 so typing can begin at once.
void NumberGamesScreen::drawCode()
{
    imgpd->hide();
    stopClock();
    cmbshow->clear();
    lblkeyinfo->setText(QStringLiteral("数字对应显示屏"));
    lblkey->clear();
    for (QPushButton *b : m_boxes)
        b->setText(QString());
    m_code = numbergames::drawCode(Random::global());
    Timer2->start();
    Timer1->start();
    moveFrame(1);
}

// A box number of 1..4 frames that box. Anything else, 0 in practice, hides the frame, and since
// m_frame is stored first, that also stops key capture and blinking.
void NumberGamesScreen::moveFrame(int box)
{
    m_frame = box;
    if (box < 1 || box > 4) {
        shpshow->hide();
        return;
    }
    // The frame is three pixels larger than the box on each side, so it encloses the box's border
    // rather than covering it.
    shpshow->setGeometry(m_boxes.at(box - 1)->geometry().adjusted(-3, -3, 3, 3));
    shpshow->show();
    shpshow->raise();
}

// Writes over whatever the framed box holds. With the smart frame on, the frame steps to the next
// box, wrapping from 4 back to 1 (4 % 4 + 1 = 1). With it off, the frame stays put.
void NumberGamesScreen::enterDigit(int digit)
{
    if (m_frame < 1 || m_frame > 4)
        return;
    m_boxes.at(m_frame - 1)->setText(QString::number(digit));
    if (chk_csz->isChecked())
        moveFrame(m_frame % 4 + 1);
}

void NumberGamesScreen::imgoneClick(int digit)
{
    if (Timer1->isActive())
        enterDigit(digit);
}

void NumberGamesScreen::lblaClick(int box)
{
    if (Timer1->isActive())
        moveFrame(box);
}

void NumberGamesScreen::imgclearClick()
{
    for (QPushButton *b : m_boxes)
        b->setText(QString());
}

// Compares the boxes' text with the code digit by digit, so an empty box never matches. Used when
// time runs out or the answer is shown, to see whether the player had already entered the code.
bool NumberGamesScreen::boxesHoldCode() const
{
    for (int i = 0; i < 4; ++i)
        if (m_boxes.at(i)->text() != QString::number(m_code[i]))
            return false;
    return true;
}

QString NumberGamesScreen::codeText() const
{
    return QStringLiteral("%1%2%3%4").arg(m_code[0]).arg(m_code[1]).arg(m_code[2]).arg(m_code[3]);
}

// The mark is drawn at least 40 pixels square, even before layout has given imgpd a height.
void NumberGamesScreen::showVerdict(bool right)
{
    const int side = qMax(40, imgpd->height());
    imgpd->setPixmap((right ? Shell::rightMark() : Shell::wrongMark()).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imgpd->show();
}

void NumberGamesScreen::winCode(const QString &title, const QString &text)
{
    lblkeyinfo->setText(QStringLiteral("太棒了，你猜对了！答案是："));
    lblkey->setText(codeText());
    showVerdict(true);
    SoundPlayer::play(QStringLiteral("100down.WAV"));
    Messages::information(this, title, text);
}

// Checks a full guess. Every box must be filled, and repeated digits are refused, with the frame
// moved to the first repeated box. Each accepted guess is added to the history, whose row count is
// the number of guesses so far.
void NumberGamesScreen::imgokClick()
{
    if (!Timer1->isActive())
        return;
    std::array<int, 4> guess{};
    for (int i = 0; i < 4; ++i) {
        if (m_boxes.at(i)->text().isEmpty()) {
            Messages::information(this, playTitle, QStringLiteral("请将所有的数字填写完毕后再点击“确定”按钮！"));
            return;
        }
        guess[i] = m_boxes.at(i)->text().toInt();
    }
    if (const int box = firstRepeatedBox(guess)) {
        moveFrame(box);
        Messages::information(this, playTitle, QStringLiteral("你填写的数字不能重复！"));
        return;
    }
    const Verdict v = judgeGuess(m_code, guess);
    cmbshow->addItem(historyLine(cmbshow->count() + 1, guess, v));
    cmbshow->setCurrentRow(cmbshow->count() - 1);
    if (v.a == 4) {
        Timer1->stop();
        Timer2->stop();
        moveFrame(0);
        winCode(QStringLiteral("恭喜你猜出结果！"),
                QStringLiteral("你真棒！在这么短的时间内就猜出这么难的数字，太厉害了！\n若继续努力，一定会有更大的进步！"));
        return;
    }
    // Fewer than guessLimit (16) history rows means more tries remain. The 16th wrong guess falls
    // through to the notice.
    if (cmbshow->count() < guessLimit) {
        lblkeyinfo->setText(QStringLiteral("猜错了,加油噢!本次结果："));
        lblkey->setText(QStringLiteral("%1%2%3%4（%5A%6B）").arg(guess[0]).arg(guess[1]).arg(guess[2]).arg(guess[3]).arg(v.a).arg(v.b));
        SoundPlayer::play(QStringLiteral("wrong.WAV"));
        return;
    }
    Messages::information(this, QStringLiteral("《猜数字》游戏次数到！"),
                          QStringLiteral("你在本次猜数字游戏中，猜的次数已经达到16次，但还未猜出，要努力噢！"));
    // The clock is still running here, so btnjsClick asks whether to restart before it draws a new
    // code.
    btnjsClick();
}

// Shows the answer and ends the round. When the history holds 15 rows or fewer, the player must
// confirm first. If the boxes already hold the code, this counts as a win.
void NumberGamesScreen::btnqcClick()
{
    if (!Timer1->isActive()) {
        Messages::information(this, playTitle, QStringLiteral("请点击“开始”按钮，正式计时开始！"));
        return;
    }
    if (cmbshow->count() <= 15
        && Messages::question(this, QStringLiteral("查看答案？"), QStringLiteral("当前正在游戏中，你本轮数字猜的次数还不到16次，真的要查看答案吗？"))
               != Messages::Answer::Yes)
        return;
    Timer1->stop();
    Timer2->stop();
    moveFrame(0);
    if (boxesHoldCode()) {
        winCode(QStringLiteral("恭喜你猜出结果！"),
                QStringLiteral("你真棒！在这么短的时间内就猜出这么难的数字，太厉害了！\n若继续努力，一定会有更大的进步！"));
        return;
    }
    lblkeyinfo->setText(QStringLiteral("这次猜错了,加油噢！答案是："));
    lblkey->setText(codeText());
    showVerdict(false);
    SoundPlayer::play(QStringLiteral("jiayou.WAV"));
    // The encouragement is skipped once 15 or more guesses have been made.
    if (cmbshow->count() < 15)
        Messages::information(this, QStringLiteral("没猜对噢！"),
                              QStringLiteral("小朋友，猜错了啊～，其实你可以多猜几遍的！\n若继续努力，相信你一定会猜出结果的！"));
}

void NumberGamesScreen::btntzClick()
{
    Messages::information(this, rulesTitle(Game(m_gameMode)), rulesText(Game(m_gameMode)));
}

// Counts a second. At timeLimitSeconds (1800, which is 30 minutes) the clock stops and is zeroed.
// A board stays on screen, but btnclick ignores it, because Timer1 is no longer active.
void NumberGamesScreen::Timer1Timer()
{
    ++m_seconds;
    showTime();
    if (m_seconds < timeLimitSeconds)
        return;
    Timer1->stop();
    m_seconds = 0;
    if (m_gameMode != CodeGame) {
        Messages::show(this, {Messages::Icon::Question, QStringLiteral("游戏时间到！"),
                              QStringLiteral("游戏时间到!\n\n小朋友，要加油噢！"), Messages::Buttons::Ok});
        return;
    }
    Timer2->stop();
    moveFrame(0);
    // In the code game, a code sitting correctly in the boxes at time-out still counts as a win,
    // even if OK was never pressed.
    if (boxesHoldCode()) {
        winCode(QStringLiteral("《数字游戏－猜数字》游戏时间到！"),
                QStringLiteral("30分钟的游戏时间已经到了！\n在30分钟之内你成功猜出，不过还需要努力，以便在更短的时间内将数字猜出！"));
        return;
    }
    lblkeyinfo->setText(QStringLiteral("你猜错了,加油噢，答案应该是："));
    lblkey->setText(codeText());
    showVerdict(false);
    SoundPlayer::play(QStringLiteral("jiayou.WAV"));
    Messages::information(this, QStringLiteral("《猜数字》游戏时间到！"),
                          QStringLiteral("游戏时间已经到了！\n在30分钟之内你没有猜出，还要加油噢！"));
}

// Blinks by toggling visibility. Frames hidden by moveFrame(0) stay hidden, because m_frame is
// then out of range.
void NumberGamesScreen::Timer2Timer()
{
    if (m_frame >= 1 && m_frame <= 4)
        shpshow->setVisible(!shpshow->isVisible());
}

void NumberGamesScreen::btnbackClick()
{
    close();
}

// A picture missing from the archive, for which picture returns a null pixmap, leaves the previous
// background in place.
void NumberGamesScreen::loadBoardPicture(int number)
{
    const QPixmap p = m_archive.picture(QStringLiteral("bg%1").arg(number), QStringLiteral("JPG"));
    if (p.isNull())
        return;
    m_boardPicture = p;
    imgbg->setPixmap(p);
}

// Widgets are placed by mapping rectangles in the movie's stage units to pixels, so they follow
// the movie's scaling. The board and the guessing panel share one rectangle, and setForm shows
// only one of them.
void NumberGamesScreen::layoutScreen()
{
    flashbg->setGeometry(rect());
    auto place = [this](QWidget *w, const QRectF &stage) { w->setGeometry(flashbg->stageToWidget(stage).toRect()); };
    place(pnlmain, QRectF(142, 76, 486, 396));
    place(pnl_csz, QRectF(142, 76, 486, 396));
    place(cmbnandu, QRectF(640, 300, 120, 34));
    const bool wide = width() >= 1090;
    const double s = flashbg->stageScale();
    QFont listFont(AppFonts::sans());
    // The history column is 128 stage units wide: a line of 18 characters has to fit it.
    listFont.setPixelSize(qMax(11, int((wide ? 9.5 : 9.0) * s)));
    cmbshow->setFont(listFont);
    QFont comboFont(AppFonts::sans());
    comboFont.setPixelSize(qMax(14, int(17 * s)));
    cmbnandu->setFont(comboFont);
    chk_csz->setFont(comboFont);
    place(chk_csz, QRectF(636, 346, 128, 30));
    place(cmbshow, QRectF(636, 382, 128, 90));
    // The widgets are raised in order so they stay above the movie child, which was created first.
    pnlmain->raise();
    pnl_csz->raise();
    cmbnandu->raise();
    chk_csz->raise();
    cmbshow->raise();
    layoutBoard();
    layoutGuessPanel();
}

void NumberGamesScreen::layoutBoard()
{
    imgbg->setGeometry(pnlmain->rect());
    // Neighbouring cells overlap by one pixel; the sizes round up so the cells cover the board.
    const int w = qMax(2, (pnlmain->width() - 2 + m_cols - 1) / m_cols + 1);
    const int h = qMax(2, (pnlmain->height() - 2 + m_rows - 1) / m_rows + 1);
    QFont f(AppFonts::sans());
    f.setBold(true);
    // Digits take about 45% of the cell height, held between 14 and 60 pixels.
    f.setPixelSize(qBound(14, h * 45 / 100, 60));
    for (BoardCell &c : m_cells) {
        c.button->setFont(f);
        c.button->setGeometry(1 + (c.placeCol - 1) * (w - 1), 1 + (c.placeRow - 1) * (h - 1), w, h);
    }
}

void NumberGamesScreen::layoutGuessPanel()
{
    // Lays out the panel from its own size: the info line, a row of four boxes plus the verdict
    // mark, the keypad under them, and the waiting buttons in the keypad's place.
    const int W = pnl_csz->width(), H = pnl_csz->height();
    const bool wide = width() >= 1090;
    const double s = flashbg->stageScale();
    // Box and key sizes by screen width, kept inside the panel.
    int boxW = wide ? 165 : 120, boxH = wide ? 133 : 110;
    const int keyGap = wide ? 6 : 2;
    // Box width is capped so four boxes, three 12-pixel gaps, a margin of 20 pixels on each side
    // and the mark fit across the panel. With W = 486, H = 396 on a narrow screen, fit = (486 − 40
    // − 36 − 99) / 4 = 77, so the boxes become 77 × 70 and keep their shape.
    const int fit = (W - 40 - 3 * 12 - qMin(boxH, H / 4)) / 4;
    if (boxW > fit) {
        boxH = boxH * fit / boxW;
        boxW = fit;
    }
    boxH = qMin(boxH, H * 30 / 100);
    const int infoH = qMax(30, int(40 * s));
    QFont infoFont(AppFonts::sans());
    infoFont.setPixelSize(qMax(16, int(19 * s)));
    lblkeyinfo->setFont(infoFont);
    lblkey->setFont(infoFont);
    // The prompt label is sized to its current text. lblkey takes the rest of the line, so an
    // answer or result appears right after the prompt.
    const int infoW = QFontMetrics(infoFont).horizontalAdvance(lblkeyinfo->text()) + 8;
    lblkeyinfo->setGeometry(20, 12, qMin(infoW, W - 200), infoH);
    lblkey->setGeometry(20 + lblkeyinfo->width(), 12, W - 40 - lblkeyinfo->width(), infoH);

    const int markSide = qMin(boxH, 90);
    const int rowW = 4 * boxW + 3 * 12 + 12 + markSide;
    const int boxTop = 12 + infoH + 12;
    int x = (W - rowW) / 2;
    QFont boxFont(AppFonts::sans());
    boxFont.setBold(true);
    boxFont.setPixelSize(qMax(24, boxH * 60 / 100));
    for (QPushButton *b : m_boxes) {
        b->setFont(boxFont);
        b->setGeometry(x, boxTop, boxW, boxH);
        x += boxW + 12;
    }
    imgpd->setGeometry(x, boxTop + (boxH - markSide) / 2, markSide, markSide);
    // Re-places the frame, because the boxes it surrounds may just have moved.
    if (m_frame >= 1)
        moveFrame(m_frame);

    // Keys: digits 1..9, 0 in two rows of five, with clear and OK as a sixth column.
    const int keysTop = boxTop + boxH + 20;
    int keyW = wide ? 80 : 60, keyH = wide ? 70 : 56;
    const int spaceH = H - keysTop - 14;
    // Keys grow with the stage scale but are limited so two rows fit the space left below the
    // boxes. The width is limited to a seventh of the usable width, which covers five keys plus
    // the two-key-wide side column.
    keyH = qMin(int(keyH * qMax(1.0, s * 1.2)), (spaceH - keyGap) / 2 - 8);
    keyW = qMin(int(keyW * qMax(1.0, s * 1.2)), (W - 40 - 8 * keyGap) / 7);
    const int sideW = keyW * 2;
    const int keysW = 5 * keyW + 4 * keyGap + keyGap * 3 + sideW;
    const int left = (W - keysW) / 2;
    QFont keyFont(AppFonts::sans());
    keyFont.setBold(true);
    keyFont.setPixelSize(qMax(18, keyH * 50 / 100));
    // Puts digits 1..9 first and 0 last, so the two rows read 1–5 and 6–0. This relies on
    // m_digitButtons being indexed by digit.
    const int order[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    for (int i = 0; i < 10; ++i) {
        QPushButton *k = m_digitButtons.at(order[i]);
        k->setFont(keyFont);
        k->setStyleSheet(gamelook::buttonStyle(QStringLiteral("#9bd4ff"), QStringLiteral("#4a9fe8"), keyFont.pixelSize(), 12));
        k->setGeometry(left + (i % 5) * (keyW + keyGap), keysTop + (i / 5) * (keyH + keyGap), keyW, keyH);
    }
    // The side column starts after the five keys and a three-gap space, which keeps clear and OK
    // apart from the digits.
    const int sideLeft = left + 5 * keyW + 4 * keyGap + keyGap * 3;
    const int sidePx = qMax(16, keyH * 36 / 100);
    imgclear->setStyleSheet(gamelook::buttonStyle(QStringLiteral("#ffb3a7"), QStringLiteral("#f0695a"), sidePx, 12));
    imgok->setStyleSheet(gamelook::buttonStyle(QStringLiteral("#8ee06a"), QStringLiteral("#4cb52e"), sidePx, 12));
    imgclear->setGeometry(sideLeft, keysTop, sideW, keyH);
    imgok->setGeometry(sideLeft, keysTop + keyH + keyGap, sideW, keyH);

    // The waiting form's three buttons stand where the keys will be.
    const int bw = qMin((W - 80) / 3, int(170 * s)), bh = qMin(keyH + 10, int(62 * s));
    const int bpx = qMax(18, bh * 38 / 100);
    const int bl = (W - 3 * bw - 2 * 20) / 2;
    btnbegin->setStyleSheet(gamelook::buttonStyle(QStringLiteral("#ffc857"), QStringLiteral("#f59f00"), bpx));
    btnrule->setStyleSheet(gamelook::buttonStyle(QStringLiteral("#6bb8ff"), QStringLiteral("#2f80ed"), bpx));
    btnquit->setStyleSheet(gamelook::buttonStyle(QStringLiteral("#ff8a8a"), QStringLiteral("#e8505b"), bpx));
    btnbegin->setGeometry(bl, keysTop + 20, bw, bh);
    btnrule->setGeometry(bl + bw + 20, keysTop + 20, bw, bh);
    btnquit->setGeometry(bl + 2 * (bw + 20), keysTop + 20, bw, bh);
}
