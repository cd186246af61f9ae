/*
 * Runs the counting game screen. The movie's fsCommand strings are routed to the button handlers.
 * selectLevel opens that level's picture archive and draws a question through
 * counting::nextQuestion. presentQuestion stores the question, advances the counter and pushes the
 * prompt and button values into movie variables. showPictures then fills either the large label or
 * the twenty slots from the archive. A right click starts a one-second timer that presents the
 * next question. layoutScreen maps stage coordinates to widget pixels through the movie and runs
 * again after resizes and changes.
 */
#include "CountingScreen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>

#include "GameLook.h"
#include "QmlMovie.h"
#include "Random.h"
#include "Shell.h"
#include "SoundPlayer.h"

using namespace counting;

CountingScreen::CountingScreen(QWidget *parent)
    : ScreenWindow(true, parent)
{
    setWindowTitle(QStringLiteral("数一数"));
    setObjectName(QStringLiteral("CountingScreen"));
    resize(1024, 740);

    flashbg = gamelook::createMovie(this, QStringLiteral("counting.dat"));
    connect(flashbg, &QmlMovie::fsCommand, this, &CountingScreen::FlashbgFSCommand);

    pnlplay = gamelook::createPlayArea(this, 215, true);
    imglarge = new QLabel(pnlplay);
    imglarge->setObjectName(QStringLiteral("imglarge"));
    imglarge->setAlignment(Qt::AlignCenter);
    imglarge->setStyleSheet(QStringLiteral("QLabel { background: white; border-radius: 10px; }"));
    imglarge->hide();
    // Slots are appended in order, so m_slots.at(i) is imgsmall(i + 1); slot(n) and showPictures
    // rely on this.
    for (int n = 1; n <= slotCount; ++n) {
        auto *s = new QLabel(pnlplay);
        s->setObjectName(QStringLiteral("imgsmall%1").arg(n));
        s->setAlignment(Qt::AlignCenter);
        s->setStyleSheet(QStringLiteral("QLabel { background: white; border: 2px solid #e3f0fb; border-radius: 8px; }"));
        s->hide();
        m_slots.append(s);
    }
    imgpd = new QLabel(this);
    imgpd->setObjectName(QStringLiteral("imgpd"));
    // Mouse events pass through the mark to whatever lies beneath it.
    imgpd->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgpd->hide();

    // After a right answer, this single-shot timer brings the next question one second later.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &CountingScreen::Timer1Timer);
    layoutScreen();
}

void CountingScreen::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    // Only a show the application asks for resets the counter and the level. A spontaneous show
    // from the window system, such as restoring the window, keeps the game as it was.
    if (!event->spontaneous())
        FormShow();
}

void CountingScreen::closeEvent(QCloseEvent *event)
{
    // Stopping the timer first keeps a pending right answer from drawing a question after close.
    // The archive is then closed and the pixmaps cleared before the main window is toggled back.
    Timer1->stop();
    m_archive.close();
    imglarge->clear();
    for (QLabel *s : m_slots)
        s->clear();
    Shell::toggleMainWindow();
    event->accept();
}

void CountingScreen::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    layoutScreen();
}

void CountingScreen::FlashbgFSCommand(const QString &command, const QString &args)
{
    // Any btn2 argument other than 3 selects level 2. The btna argument is checked against 0..3 in
    // btnaClick.
    if (command == QStringLiteral("btn1"))
        btn1Click();
    else if (command == QStringLiteral("btn2"))
        btn2Click(args.toInt() == 3 ? 3 : 2);
    else if (command == QStringLiteral("btna"))
        btnaClick(args.toInt());
    else if (command == QStringLiteral("btn4"))
        btn4Click();
}

void CountingScreen::FormShow()
{
    // The counter starts at 0 and becomes 1 when selectLevel presents the first question.
    m_count = 0;
    flashbg->setVariable(QStringLiteral("lblcount"), QStringLiteral("0"));
    selectLevel(1);
    layoutScreen();
}

void CountingScreen::btn1Click()
{
    selectLevel(1);
}

void CountingScreen::btn2Click(int level)
{
    selectLevel(level);
}

void CountingScreen::selectLevel(int level)
{
    // A pending next question from the old level is cancelled first. The level is then clamped to
    // 1..3, because it indexes the per-level answers and bounds in the counting rules and names
    // the archive opened for the pictures.
    Timer1->stop();
    m_level = qBound(1, level, 3);
    flashbg->setVariable(QStringLiteral("level"), QString::number(m_level));
    m_archive.open(QStringLiteral("sys%1.dll").arg(m_level));
    nextQuestion();
}

void CountingScreen::nextQuestion()
{
    presentQuestion(counting::nextQuestion(m_level, Random::global()));
}

void CountingScreen::presentQuestion(const Question &question)
{
    m_question = question;
    // The counter counts questions shown, so a level change also advances it.
    ++m_count;
    flashbg->setVariable(QStringLiteral("lblcount"), QString::number(m_count));
    imgpd->hide();
    // With no marked button, layoutScreen stops placing the mark, which is hidden just above.
    m_markButton = -1;
    flashbg->setVariable(QStringLiteral("lblabout"), m_question.prompt);
    const char *const names[4] = {"btna", "btnb", "btnc", "btnd"};
    for (int i = 0; i < 4; ++i)
        flashbg->setVariable(QString::fromLatin1(names[i]), QString::number(m_question.buttons[i]));
    showPictures();
}

void CountingScreen::showPictures()
{
    imglarge->hide();
    for (QLabel *s : m_slots)
        s->hide();
    // Layout runs first so the labels' sizes are current. Pixmaps are then scaled to 8 pixels less
    // than the label, keeping the aspect ratio, and a missing picture leaves the label empty.
    layoutScreen();
    // A non-empty largePicture marks a figure question; object questions fill the twenty slots
    // instead.
    if (!m_question.largePicture.isEmpty()) {
        const QPixmap p = m_archive.picture(m_question.largePicture, QStringLiteral("png"));
        imglarge->setPixmap(p.isNull() ? QPixmap()
                                       : p.scaled(imglarge->size() - QSize(8, 8), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        imglarge->show();
        return;
    }
    for (int i = 0; i < slotCount; ++i) {
        QLabel *s = m_slots.at(i);
        const QPixmap p = m_archive.picture(m_question.slotPictures[i], QStringLiteral("png"));
        s->setPixmap(p.isNull() ? QPixmap() : p.scaled(s->size() - QSize(8, 8), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        s->setProperty("picture", m_question.slotPictures[i]);
        s->show();
    }
}

void CountingScreen::btnaClick(int button)
{
    // While the next question is on its way the answer stands.
    if (Timer1->isActive() || button < 0 || button > 3)
        return;
    // A wrong answer starts no timer, so the player may click again and the mark moves to the new
    // button.
    m_lastRight = button == m_question.rightButton;
    m_markButton = button;
    const QPixmap mark = m_lastRight ? Shell::rightMark() : Shell::wrongMark();
    // The mark follows the stage scale at 56 units but never drops below 40 pixels.
    const int side = qMax(40, int(56 * flashbg->stageScale()));
    imgpd->setPixmap(mark.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    layoutScreen();
    imgpd->show();
    imgpd->raise();
    SoundPlayer::play(m_lastRight ? QStringLiteral("right.WAV") : QStringLiteral("wrong.WAV"));
    if (m_lastRight)
        Timer1->start();
}

void CountingScreen::Timer1Timer()
{
    Timer1->stop();
    nextQuestion();
}

void CountingScreen::btn4Click()
{
    close();
}

void CountingScreen::layoutScreen()
{
    flashbg->setGeometry(rect());
    pnlplay->setGeometry(flashbg->stageToWidget(QRectF(145, 118, 610, 272)).toRect());
    const int W = pnlplay->width(), H = pnlplay->height();
    // The drawing: as large as the area allows at 16:10, centred.
    int lw = W - 24, lh = lw * 10 / 16;
    if (lh > H - 16) {
        lh = H - 16;
        lw = lh * 16 / 10;
    }
    imglarge->setGeometry((W - lw) / 2, (H - lh) / 2, lw, lh);
    // Twenty slots in four rows of five, 2 pixels apart, centred.
    const int side = qMin((H - 16 - 3 * 2) / 4, (W - 16 - 4 * 2) / 5);
    const int gridW = 5 * side + 4 * 2, gridH = 4 * side + 3 * 2;
    for (int i = 0; i < slotCount; ++i)
        m_slots.at(i)->setGeometry((W - gridW) / 2 + (i % 5) * (side + 2), (H - gridH) / 2 + (i / 5) * (side + 2), side, side);
    if (m_markButton >= 0) {
        // The mark stands over the clicked button's upper right corner, inside the stage.
        const double lefts[4] = {-30 - 110 - 60 - 110, -30 - 110, 30, 30 + 110 + 60};
        const QRectF stage(145 + 305 + lefts[m_markButton] + 110 - 50, 396 - 34, 56, 56);
        imgpd->setGeometry(flashbg->stageToWidget(stage).toRect());
    }
}
