/*
 * Runs the find-the-pattern screen: it builds every widget once, places them from the window size,
 * draws the red score digits, underline and row balls itself, and drives one group at a time.
 * onNextClicked resets the grid, gets a fresh group from buildPatternGroup and restarts the
 * progress and clock timers. The group is marked either by the judge button or when the bar
 * reaches 100%; markGroup compares the box texts with markPatternAnswers, shows the score
 * pictures, plays a sound and locks the boxes. m_group and m_groupBuilt also feed placeRows, so
 * the row fonts and the answer box positions follow the current group.
 */
#include "PatternScreen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRadialGradient>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

#include "AppFonts.h"
#include "Messages.h"
#include "Random.h"
#include "Shell.h"
#include "SoundPlayer.h"

namespace {

// Pen colour shared by the score digits and the score underline.
const QColor kScoreRed(0xe0, 0x1b, 0x24);
const QColor kAnswerBlue(64, 98, 232);

// A digit as a pen would write it: strokes in a unit box, slanted a little, round ends.
QPixmap drawScoreDigit(int digit, const QSize &size)
{
    // Drawn at twice the logical size with a device pixel ratio of 2, so the pixmap keeps its
    // logical size but stays sharp on dense screens.
    const qreal dpr = 2.0;
    QPixmap pix(size * dpr);
    pix.setDevicePixelRatio(dpr);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // Points are scaled first, then moved down, sheared, then moved right. So the unit point (0,
    // 1) becomes (0, 0.88h), then (0, 0.94h), then x = -0.1504h, and finally x = 0.12w - 0.1504h.
    // Lower points land further left, which makes the digit lean forward.
    QTransform t;
    t.translate(w * 0.12, 0);
    t.shear(-0.16, 0);
    t.translate(0, h * 0.06);
    t.scale(w * 0.82, h * 0.88);
    QPainterPath path;
    switch (digit) {
    case 0:
        path.addEllipse(QRectF(0.18, 0.04, 0.64, 0.92));
        break;
    case 1:
        path.moveTo(0.32, 0.22);
        path.quadTo(0.48, 0.14, 0.58, 0.03);
        path.quadTo(0.56, 0.5, 0.54, 0.97);
        break;
    case 2:
        path.moveTo(0.18, 0.28);
        path.cubicTo(0.22, 0.0, 0.82, -0.02, 0.78, 0.3);
        path.cubicTo(0.74, 0.55, 0.36, 0.72, 0.14, 0.95);
        path.quadTo(0.5, 0.9, 0.88, 0.93);
        break;
    case 4:
        path.moveTo(0.62, 0.03);
        path.lineTo(0.12, 0.66);
        path.quadTo(0.5, 0.64, 0.9, 0.64);
        path.moveTo(0.64, 0.3);
        path.quadTo(0.62, 0.62, 0.6, 0.97);
        break;
    case 6:
        path.moveTo(0.72, 0.06);
        path.cubicTo(0.36, 0.14, 0.16, 0.46, 0.2, 0.72);
        // The tail curve ends at (0.2, 0.72), almost on the leftmost point of the loop ellipse,
        // whose centre is at y 0.71. The stroke therefore runs on into the loop.
        path.addEllipse(QRectF(0.2, 0.46, 0.58, 0.5));
        break;
    case 8:
        path.addEllipse(QRectF(0.26, 0.03, 0.48, 0.42));
        path.addEllipse(QRectF(0.18, 0.45, 0.64, 0.52));
        break;
    // Only 0, 1, 2, 4, 6 and 8 appear in placeScorePanel; any other digit gives an empty
    // transparent pixmap.
    default:
        break;
    }
    p.setTransform(t);
    // The width of 0.11 is in unit-box coordinates, so it grows with the digit size. It is thicker
    // across than up and down whenever w × 0.82 differs from h × 0.88.
    QPen pen(kScoreRed, 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    return pix;
}

// The red underline beneath the score: two quick strokes, the lower one a little shorter.
QPixmap drawScoreUnderline(const QSize &size)
{
    const qreal dpr = 2.0;
    QPixmap pix(size * dpr);
    pix.setDevicePixelRatio(dpr);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // The upper stroke is at least 2.5 px and otherwise 28% of the height; the lower stroke, set
    // below, is at least 2 px and otherwise 20%.
    QPen pen(kScoreRed, qMax<qreal>(2.5, h * 0.28), Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    QPainterPath line;
    line.moveTo(w * 0.03, h * 0.35);
    line.quadTo(w * 0.5, h * 0.18, w * 0.97, h * 0.3);
    p.drawPath(line);
    pen.setWidthF(qMax<qreal>(2.0, h * 0.2));
    p.setPen(pen);
    QPainterPath second;
    second.moveTo(w * 0.1, h * 0.78);
    second.quadTo(w * 0.5, h * 0.64, w * 0.9, h * 0.74);
    p.drawPath(second);
    return pix;
}

// A red ball with the row number.
QPixmap drawRowMarker(int number, int diameter)
{
    const qreal dpr = 2.0;
    QPixmap pix(QSize(diameter, diameter) * dpr);
    pix.setDevicePixelRatio(dpr);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // The ball is inset by 1 px so its antialiased edge is not cut off by the pixmap border.
    const QRectF ball(1, 1, diameter - 2, diameter - 2);
    // The gradient centre is moved up and left by 18% of the diameter, which puts the light spot
    // near the top-left.
    QRadialGradient g(ball.center() - QPointF(diameter * 0.18, diameter * 0.18), diameter * 0.7);
    g.setColorAt(0, QColor(0xff, 0x9a, 0x8a));
    g.setColorAt(0.55, QColor(0xee, 0x33, 0x2c));
    g.setColorAt(1, QColor(0xb3, 0x16, 0x16));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(ball);
    QFont f(AppFonts::sans());
    f.setBold(true);
    // The number is 11/20 of the diameter, and never less than 8 px; a 40 px ball gets 22 px text.
    f.setPixelSize(qMax(8, diameter * 11 / 20));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(ball, Qt::AlignCenter, QString::number(number));
    return pix;
}

QFont termFont(int pixelSize)
{
    // Asks for 黑体 and changes to 宋体 only when the first font reports an empty family. The size
    // never drops below 8 px.
    QFont f(QStringLiteral("黑体"));
    if (f.family().isEmpty())
        f = QFont(QStringLiteral("宋体"));
    f.setPixelSize(qMax(8, pixelSize));
    return f;
}

// Shrinks a label's font until its text fits the label's width.
void fitLabelFont(QLabel *label, int maxPx)
{
    QFont f = label->font();
    int px = maxPx;
    f.setPixelSize(px);
    // Steps down one pixel at a time, keeps a 4 px margin, and stops at 10 px even if the text
    // still overflows. The label must already have its final width, so callers run this after
    // setGeometry.
    while (px > 10 && QFontMetrics(f).horizontalAdvance(label->text()) + 4 > label->width())
        f.setPixelSize(--px);
    label->setFont(f);
}

QString buttonStyle(const QString &top, const QString &bottom, int px)
{
    // The first arg fills %1 and %2 with the two gradient colours, and the second arg fills %3
    // with the font size. When pressed, the extra top padding pushes the text 3 px down and the
    // bottom colour fills the whole button.
    return QStringLiteral("QPushButton { color: white; font-weight: bold; font-size: %3px; border: none;"
                          " border-radius: 18px; padding: 6px 10px;"
                          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }"
                          "QPushButton:hover { border: 3px solid #ffffff; }"
                          "QPushButton:pressed { padding-top: 9px; background: %2; }")
        .arg(top, bottom)
        .arg(px);
}

}

PatternScreen::PatternScreen(QWidget *parent)
    : ScreenWindow(true, parent)
{
    setWindowTitle(QStringLiteral("找规律"));
    setObjectName(QStringLiteral("PatternScreen"));
    resize(1024, 740);
    // createControls ends by calling layoutScreen, so every widget has a geometry before the first
    // show.
    createControls();
}

void PatternScreen::createControls()
{
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral(
        "PatternScreen { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #fff6df, stop:1 #dff1ff); }"
        "QLabel { background: transparent; }"));

    m_mainPanel = new QWidget(this);
    m_mainPanel->setObjectName(QStringLiteral("pnlmain"));

    m_titleLabel = new QLabel(QStringLiteral("找规律"), m_mainPanel);
    m_titleLabel->setObjectName(QStringLiteral("lbltitle"));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_scorePanel = new QWidget(m_mainPanel);
    m_scorePanel->setObjectName(QStringLiteral("pnlfs"));
    m_infoLabel = new QLabel(QStringLiteral("小规律，大学问"), m_scorePanel);
    m_infoLabel->setObjectName(QStringLiteral("lblinfo"));
    m_infoLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Score pictures start hidden. Their object names are the names returned by
    // patternScorePictures, and markGroup matches them against those names.
    auto picture = [this](const char *name) {
        auto *l = new QLabel(m_scorePanel);
        l->setObjectName(QString::fromLatin1(name));
        l->setScaledContents(false);
        l->hide();
        return l;
    };
    m_middleZero = picture("img01");
    m_lastZero = picture("img02");
    m_digitOne = picture("img1");
    m_digitTwo = picture("img2");
    m_digitFour = picture("img4");
    m_digitSix = picture("img6");
    m_digitEight = picture("img8");
    m_scoreUnderline = picture("imgdx");

    static const QString rowColours[5] = {QStringLiteral("#fff0f0"), QStringLiteral("#fff8dc"),
                                          QStringLiteral("#eefbea"), QStringLiteral("#eaf5ff"),
                                          QStringLiteral("#f4edff")};
    for (int i = 0; i < 5; ++i) {
        auto *back = new QFrame(m_mainPanel);
        back->setStyleSheet(QStringLiteral("QFrame { background: %1; border: 2px solid #ffffff; border-radius: 16px; }")
                                .arg(rowColours[i]));
        m_rowBacks[i] = back;

        m_rowMarkers[i] = new QLabel(m_mainPanel);
        m_rowMarkers[i]->setObjectName(QStringLiteral("imgkey%1").arg(i + 1));

        // Eight term labels per row; buildGroup shows only as many as the row has terms.
        for (int j = 0; j < 8; ++j) {
            auto *l = new QLabel(m_mainPanel);
            l->setAlignment(Qt::AlignCenter);
            l->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
            m_termGrid[i][j] = l;
        }

        auto *box = new QLineEdit(m_mainPanel);
        box->setObjectName(QStringLiteral("answerBox%1").arg(i + 1));
        box->setAlignment(Qt::AlignCenter);
        // This is only the starting limit; buildGroup sets it again for each row from the length
        // of its answer.
        box->setMaxLength(5);
        box->setStyleSheet(QStringLiteral(
            "QLineEdit { color: rgb(64, 98, 232); background: white; border: 3px solid #ffb347; border-radius: 10px; }"
            "QLineEdit:focus { border-color: #ff7a1a; background: #fffdf2; }"
            "QLineEdit[readOnly=\"true\"] { border-color: #c9c9c9; background: #f6f6f6; }"));
        // Return in box i passes the 1-based row i + 1, so focus moves to the next box down.
        connect(box, &QLineEdit::returnPressed, this, [this, i] { answerBoxKeyPress(i + 1); });
        m_answerBoxes[i] = box;

        auto *result = new QLabel(m_mainPanel);
        result->setObjectName(QStringLiteral("lblkey%1").arg(i + 1));
        result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_resultLabels[i] = result;
    }

    m_clockLabel = new QLabel(QStringLiteral("本组用时：00:00:00    "), m_mainPanel);
    m_clockLabel->setObjectName(QStringLiteral("lbltime"));
    m_clockLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_clockLabel->setStyleSheet(QStringLiteral("color: #5a4a9c;"));

    m_progressBar = new QProgressBar(m_mainPanel);
    m_progressBar->setObjectName(QStringLiteral("pbper"));
    // The range is 0..101 because onProgressTimer shows the value minus one as the percentage, so
    // the 101st step is the one that reads 100%.
    m_progressBar->setRange(0, 101);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar { background: #ffffff; border: 2px solid #9ccfff; border-radius: 12px; }"
        "QProgressBar::chunk { border-radius: 10px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #7bd88f, stop:1 #3cb4e6); }"));
    m_progressLabel = new QLabel(QStringLiteral("0%"), m_mainPanel);
    m_progressLabel->setObjectName(QStringLiteral("lblper"));
    m_progressLabel->setAlignment(Qt::AlignCenter);
    m_progressLabel->setStyleSheet(QStringLiteral("color: #27408b; font-weight: bold;"));

    // Settings above the tool column.
    m_settingsPanel = new QWidget(this);
    m_settingsPanel->setObjectName(QStringLiteral("pnlsettings"));
    m_settingsPanel->setStyleSheet(QStringLiteral(
        "#pnlsettings { background: rgba(255, 255, 255, 170); border-radius: 18px; }"
        "QLabel { color: #5a4a9c; font-weight: bold; }"
        "QRadioButton { color: #333333; spacing: 8px; }"
        "QRadioButton::indicator { width: 20px; height: 20px; }"
        "QComboBox { color: #27408b; }"));
    m_levelCaption = new QLabel(QStringLiteral("难度："), m_settingsPanel);
    m_normalButton = new QRadioButton(QStringLiteral("一般"), m_settingsPanel);
    m_normalButton->setObjectName(QStringLiteral("imgnda"));
    m_hardButton = new QRadioButton(QStringLiteral("稍难"), m_settingsPanel);
    m_hardButton->setObjectName(QStringLiteral("imgndb"));
    auto *levels = new QButtonGroup(this);
    levels->addButton(m_normalButton);
    levels->addButton(m_hardButton);
    m_normalButton->setChecked(true);
    // Any click on either level button starts a new group straight away, and that group uses the
    // newly checked level.
    connect(m_normalButton, &QRadioButton::clicked, this, [this] { onLevelClicked(); });
    connect(m_hardButton, &QRadioButton::clicked, this, [this] { onLevelClicked(); });
    m_rangeCaption = new QLabel(QStringLiteral("范围："), m_settingsPanel);
    m_rangeBox = new QComboBox(m_settingsPanel);
    m_rangeBox->setObjectName(QStringLiteral("CmbRange"));
    m_rangeBox->addItems({QStringLiteral("20以内"), QStringLiteral("100以内"), QStringLiteral("100以上")});
    m_rangeBox->setCurrentIndex(0);
    // activated is only sent for a choice made by the user, so setCurrentIndex above does not
    // start a group.
    connect(m_rangeBox, &QComboBox::activated, this, [this](int) { onRangeChanged(); });

    m_toolPanel = new QWidget(this);
    m_toolPanel->setObjectName(QStringLiteral("pnltool"));
    m_hintButton = new QPushButton(QStringLiteral("提　示"), m_toolPanel);
    m_judgeButton = new QPushButton(QStringLiteral("判断对错"), m_toolPanel);
    m_nextButton = new QPushButton(QStringLiteral("下一组"), m_toolPanel);
    m_exitButton = new QPushButton(QStringLiteral("退　出"), m_toolPanel);
    m_hintButton->setObjectName(QStringLiteral("btninfo"));
    m_judgeButton->setObjectName(QStringLiteral("btnkey"));
    m_nextButton->setObjectName(QStringLiteral("btnnext"));
    m_exitButton->setObjectName(QStringLiteral("btnexit"));
    for (QPushButton *b : {m_hintButton, m_judgeButton, m_nextButton, m_exitButton}) {
        b->setCursor(Qt::PointingHandCursor);
        // The buttons take no focus, so clicking them leaves the caret in the answer box being
        // typed in.
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_hintButton, &QPushButton::clicked, this, [this] { onHintClicked(); });
    connect(m_judgeButton, &QPushButton::clicked, this, [this] { onJudgeClicked(); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] { onNextClicked(); });
    connect(m_exitButton, &QPushButton::clicked, this, [this] { onExitClicked(); });

    m_progressTimer = new QTimer(this);
    // This is a placeholder interval; onNextClicked replaces it with patternTimerInterval for the
    // chosen range and level before starting the timer.
    m_progressTimer->setInterval(360);
    connect(m_progressTimer, &QTimer::timeout, this, [this] { onProgressTimer(); });
    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, [this] { onClockTimer(); });

    layoutScreen();
}

PatternRange PatternScreen::range() const
{
    // The combo index follows the enum order; any other index, such as -1 for an empty box, falls
    // back to Within20.
    switch (m_rangeBox->currentIndex()) {
    case 1: return PatternRange::Within100;
    case 2: return PatternRange::Over100;
    default: return PatternRange::Within20;
    }
}

PatternLevel PatternScreen::level() const
{
    return m_hardButton->isChecked() ? PatternLevel::Hard : PatternLevel::Normal;
}

QLabel *PatternScreen::scorePicture(const QString &name) const
{
    // Searches only the direct children of the score panel by object name, and returns null when
    // none matches.
    return m_scorePanel->findChild<QLabel *>(name, Qt::FindDirectChildrenOnly);
}

void PatternScreen::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    // Only a show the program asks for starts a new group. Window-system shows, such as restoring
    // a minimised window, leave the current group and timers as they were.
    if (!event->spontaneous())
        prepareForShow();
}

void PatternScreen::closeEvent(QCloseEvent *event)
{
    // The timers are stopped before handing back to the main window, so no tick can mark a group
    // on a hidden screen.
    stopTimers();
    Shell::toggleMainWindow();
    event->accept();
}

void PatternScreen::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    layoutScreen();
}

void PatternScreen::prepareForShow()
{
    m_rangeCaption->setText(QStringLiteral("范围："));
    m_rangeBox->show();
    layoutScreen();
    // The timers are started here, but onNextClicked stops them and starts them again after
    // zeroing the bar and the clock.
    m_clockTimer->start();
    m_progressTimer->start();
    onNextClicked();
}

void PatternScreen::stopTimers()
{
    m_progressTimer->stop();
    m_clockTimer->stop();
}

void PatternScreen::layoutScreen()
{
    // Never lays out smaller than 640 × 480. The tool column takes 20% of the width, kept between
    // 200 and 300 px. For W = 1024 that is 204, leaving 820 px for the main panel.
    const int W = qMax(width(), 640);
    const int H = qMax(height(), 480);
    const int toolWidth = qBound(200, W * 20 / 100, 300);
    const int mainWidth = W - toolWidth;
    m_mainPanel->setGeometry(0, 0, mainWidth, H);

    // Rows, the top line and the time line share the height above the progress panel.
    const int progressHeight = qBound(34, H / 18, 48);
    const int avail = H - progressHeight;
    // The heights are split as 3/26 for the title line, 4/26 for each of the five rows and 3/26
    // for the time line, which adds up to 26/26. For H = 740: progressHeight 41, avail 699, top
    // 80, row 107, time 80.
    m_topHeight = avail * 3 / 26;
    m_rowHeight = avail * 2 / 13;
    const int timeHeight = avail * 3 / 26;
    // Term labels: common font 5/18 of the row height in points.
    m_fontPx = m_rowHeight * 5 / 18 * 4 / 3;

    const int resultWidth = qBound(110, mainWidth * 15 / 100, 200);
    const int rowWidth = mainWidth - resultWidth;
    // The first 50 px hold the row ball and 30 px more are set aside. For mainWidth 820:
    // resultWidth 123, rowWidth 697, and termWidth (697 - 80) / 8 = 77.
    m_termWidth = (rowWidth - 80) / 8;

    QFont titleFont(AppFonts::sans());
    titleFont.setBold(true);
    titleFont.setPixelSize(qMax(16, m_topHeight * 45 / 100));
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setStyleSheet(QStringLiteral("color: #ff7a1a;"));
    m_titleLabel->setGeometry(24, 0, mainWidth / 3, m_topHeight);

    placeScorePanel();

    // The 6 px covers the one-pixel gaps placeRows adds after each of the five rows, plus one
    // more.
    const int timeTop = m_topHeight + 5 * m_rowHeight + 6;
    QFont timeFont(AppFonts::sans());
    timeFont.setPixelSize(qMax(12, timeHeight * 3 / 14 * 4 / 3));
    m_clockLabel->setFont(timeFont);
    m_clockLabel->setGeometry(10, timeTop, mainWidth - 20, timeHeight);

    m_progressBar->setGeometry(16, H - progressHeight + 4, mainWidth - 32, progressHeight - 10);
    QFont perFont(AppFonts::sans());
    perFont.setPixelSize(qMax(12, (progressHeight - 10) * 6 / 10));
    perFont.setBold(true);
    m_progressLabel->setFont(perFont);
    // Given the same rectangle as the bar; it was created after the bar, so the centred percentage
    // is drawn on top of it.
    m_progressLabel->setGeometry(m_progressBar->geometry());

    placeRows();

    // Settings block above the tool column; the four buttons at 1/10, 3/10, 5/10 and 7/10 of the column.
    const int settingsHeight = H * 30 / 100;
    m_settingsPanel->setGeometry(mainWidth + 8, 12, toolWidth - 20, settingsHeight - 12);
    const int sw = m_settingsPanel->width();
    // The settings block has four equal lines: the level caption, the two radio buttons, the range
    // caption and the combo box.
    const int line = (settingsHeight - 24) / 4;
    QFont settingsFont(AppFonts::sans());
    settingsFont.setPixelSize(qBound(16, line * 45 / 100, 22));
    for (QWidget *w : std::initializer_list<QWidget *>{m_levelCaption, m_normalButton, m_hardButton, m_rangeCaption, m_rangeBox})
        w->setFont(settingsFont);
    m_levelCaption->setGeometry(14, 6, sw - 28, line);
    m_normalButton->setGeometry(18, 6 + line, (sw - 28) / 2, line);
    m_hardButton->setGeometry(18 + (sw - 28) / 2, 6 + line, (sw - 28) / 2, line);
    m_rangeCaption->setGeometry(14, 6 + 2 * line, sw - 28, line);
    m_rangeBox->setGeometry(14, 6 + 3 * line + line / 10, sw - 28, line * 8 / 10);

    m_toolPanel->setGeometry(mainWidth, settingsHeight, toolWidth, H - settingsHeight);
    const int th = m_toolPanel->height();
    const int buttonHeight = qBound(44, th * 14 / 100, 84);
    const int buttonPx = qBound(18, buttonHeight * 4 / 10, 30);
    m_hintButton->setStyleSheet(buttonStyle(QStringLiteral("#5fd3c4"), QStringLiteral("#21a99a"), buttonPx));
    m_judgeButton->setStyleSheet(buttonStyle(QStringLiteral("#8ee06a"), QStringLiteral("#4cb52e"), buttonPx));
    m_nextButton->setStyleSheet(buttonStyle(QStringLiteral("#6bb8ff"), QStringLiteral("#2f80ed"), buttonPx));
    m_exitButton->setStyleSheet(buttonStyle(QStringLiteral("#ff8a8a"), QStringLiteral("#e8505b"), buttonPx));
    // Each button's top edge sits at that many tenths of the tool column's height.
    const int fractions[4] = {1, 3, 5, 7};
    QPushButton *buttons[4] = {m_hintButton, m_judgeButton, m_nextButton, m_exitButton};
    for (int i = 0; i < 4; ++i)
        buttons[i]->setGeometry(16, th * fractions[i] / 10, toolWidth - 36, buttonHeight);
}

void PatternScreen::placeScorePanel()
{
    // The panel is at least 30 px high, and each digit slot is 62% of that wide and 78% high. A 72
    // px panel gives 44 × 56 slots.
    const int h = qMax(30, m_topHeight - 8);
    const int digitW = h * 62 / 100;
    const int digitH = h * 78 / 100;
    QFont infoFont(AppFonts::sans());
    infoFont.setBold(true);
    infoFont.setPixelSize(qMax(14, h * 34 / 100));
    m_infoLabel->setFont(infoFont);
    m_infoLabel->setStyleSheet(QStringLiteral("color: #d9480f;"));
    const int infoW = QFontMetrics(infoFont).horizontalAdvance(QStringLiteral("小规律，大学问")) + 12;
    // The info label is followed by three digit slots, left, middle and right, plus 16 px. The
    // panel is placed 16 px from the right edge of the main panel.
    const int width = infoW + 3 * digitW + 16;
    m_scorePanel->setGeometry(m_mainPanel->width() - width - 16, (m_topHeight - h) / 2 + 2, width, h);
    m_infoLabel->setGeometry(0, 0, infoW, digitH);

    const int left = infoW + 4, middle = left + digitW, right = middle + digitW;
    const QSize digitSize(digitW, digitH);
    struct Place { QLabel *label; int digit; int x; };
    // Five labels share the middle slot, and markGroup shows at most the one named for the total.
    // The pixmaps are redrawn on every layout so they always match the current slot size.
    const Place places[] = {{m_digitOne, 1, left},   {m_digitTwo, 2, middle}, {m_digitFour, 4, middle}, {m_digitSix, 6, middle},
                            {m_digitEight, 8, middle}, {m_middleZero, 0, middle}, {m_lastZero, 0, right}};
    for (const Place &p : places) {
        p.label->setPixmap(drawScoreDigit(p.digit, digitSize));
        p.label->setGeometry(p.x, 0, digitW, digitH);
    }
    // The underline spans all three slots. It takes the height left below the digits, but never
    // less than 8 px.
    const QSize lineSize(3 * digitW, qMax(8, h - digitH));
    m_scoreUnderline->setPixmap(drawScoreUnderline(lineSize));
    m_scoreUnderline->setGeometry(left, digitH, lineSize.width(), lineSize.height());
}

void PatternScreen::placeRows()
{
    const int mainWidth = m_mainPanel->width();
    const int markerSize = qBound(24, m_rowHeight * 45 / 100, 44);
    QFont resultFont(AppFonts::sans());
    resultFont.setBold(true);
    resultFont.setPixelSize(qMax(12, m_fontPx * 85 / 100));
    m_resultPx = resultFont.pixelSize();
    for (int i = 0; i < 5; ++i) {
        // Each row starts one pixel further down than the row above it, so rows are separated by a
        // growing one-pixel gap.
        const int top = i * m_rowHeight + m_topHeight + (i + 1);
        m_rowBacks[i]->setGeometry(6, top + 3, mainWidth - 14, m_rowHeight - 6);
        m_rowBacks[i]->lower();

        m_rowMarkers[i]->setPixmap(drawRowMarker(i + 1, markerSize));
        // The ball is centred in the 50 px column to the left of the terms, shifted 4 px to the
        // right.
        m_rowMarkers[i]->setGeometry((50 - markerSize) / 2 + 4, top + (m_rowHeight - markerSize) / 2, markerSize, markerSize);

        // A row whose widest term would not fit its label is written smaller, so nothing is cut off.
        int px = m_fontPx;
        if (m_groupBuilt) {
            int widest = 0;
            for (qint64 t : m_group.rows[i].terms)
                widest = qMax(widest, int(QString::number(t).size()));
            // Eights stand for the widest digit. Three of them are measured at least, so short
            // rows keep the common size. The font shrinks until that sample plus 14 px fits the
            // term width, and never below 10 px.
            const QString sample(qMax(widest, 3), QLatin1Char('8'));
            while (px > 10 && QFontMetrics(termFont(px)).horizontalAdvance(sample) + 14 > m_termWidth)
                --px;
        }
        m_rowFontPx[i] = px;
        const QFont font = termFont(px);
        for (int j = 0; j < 8; ++j) {
            QLabel *l = m_termGrid[i][j];
            l->setFont(font);
            l->setGeometry(50 + j * m_termWidth, top, m_termWidth, m_rowHeight);
        }

        // The answer box covers the hidden term: half a row high, three quarters of a term wide,
        // and wide enough for every digit of the longest hidden term.
        QLineEdit *box = m_answerBoxes[i];
        box->setFont(font);
        // Before the first group the box is put over the first column.
        const int hidden = m_groupBuilt ? m_group.rows[i].hidden : 1;
        const int chars = box->maxLength();
        const int needed = QFontMetrics(font).horizontalAdvance(QString(chars, QLatin1Char('8'))) + 16;
        // The box is at least three quarters of a term wide and wide enough for maxLength eights
        // plus 16 px, but never wider than the term width minus 2. With a 77 px term that means
        // between 57 and 75 px.
        const int boxWidth = qMin(m_termWidth - 2, qMax(m_termWidth * 3 / 4, needed));
        const int boxHeight = qMax(m_rowHeight / 2, QFontMetrics(font).height() + 8);
        box->setGeometry(50 + (hidden - 1) * m_termWidth + (m_termWidth - boxWidth) / 2,
                         top + (m_rowHeight - boxHeight) / 2, boxWidth, boxHeight);
        // Raised above the term labels so it covers the hidden term's column.
        box->raise();

        m_resultLabels[i]->setFont(resultFont);
        // The result text starts 6 px to the right of the eighth term column.
        const int resultLeft = 50 + 8 * m_termWidth + 6;
        m_resultLabels[i]->setGeometry(resultLeft, top, mainWidth - resultLeft - 22, m_rowHeight);
        fitLabelFont(m_resultLabels[i], resultFont.pixelSize());
    }
}

void PatternScreen::resetGrid()
{
    m_infoLabel->setText(QStringLiteral("小规律，大学问"));
    const bool hard = level() == PatternLevel::Hard;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 8; ++j) {
            m_termGrid[i][j]->setText(QString());
            // At 一般 the last two columns are hidden; buildGroup then narrows each row further to
            // its own term count.
            m_termGrid[i][j]->setVisible(j < 6 || hard);
        }
        m_answerBoxes[i]->clear();
        m_resultLabels[i]->clear();
    }
}

void PatternScreen::buildGroup()
{
    m_group = buildPatternGroup(Random::global(), range(), level());
    // Set before placeRows runs, so the row fonts and box positions are worked out from this
    // group's terms and hidden positions.
    m_groupBuilt = true;
    const bool hard = level() == PatternLevel::Hard;
    for (int i = 0; i < 5; ++i) {
        const PatternRow &row = m_group.rows[i];
        const int n = static_cast<int>(row.terms.size());
        for (int j = 0; j < 8; ++j) {
            QLabel *l = m_termGrid[i][j];
            if (j < n)
                l->setText(QString::number(row.terms.at(j)));
            // The hidden term's label keeps its text but is hidden, so only the answer box shows
            // in that column.
            l->setVisible(j < n && j + 1 != row.hidden);
        }
        m_rowAnswer[i] = row.answer;
        // Hints are copied only at 稍难; onHintClicked reads them only at that level.
        if (hard)
            m_rowHint[i] = row.hint;
        // Five characters hold every hidden term but the six-digit ones of the geometric row.
        m_answerBoxes[i]->setMaxLength(qMax(5, int(row.answer.size())));
    }
    placeRows();
    // Focus goes to the first box so the pupil can type at once.
    m_answerBoxes[0]->setFocus();
}

void PatternScreen::onNextClicked()
{
    // The order matters here. The interval is set before the timers start, and resetGrid clears
    // the old texts before buildGroup fills the new ones.
    m_rowScore.fill(0);
    m_progressTimer->setInterval(patternTimerInterval(range(), level()));
    resetGrid();
    buildGroup();

    // Both timers are stopped and started again so the bar and the clock restart from zero, even
    // when this runs while they are already going.
    m_progressTimer->stop();
    m_progress = 0;
    m_progressBar->setValue(0);
    m_progressLabel->setText(QStringLiteral("0%"));
    m_clockTimer->stop();
    m_seconds = 0;
    m_clockLabel->setText(patternClockLine(0));
    m_progressTimer->start();
    m_clockTimer->start();

    for (QLabel *p : {m_middleZero, m_lastZero, m_digitOne, m_digitTwo, m_digitFour, m_digitSix, m_digitEight, m_scoreUnderline})
        p->hide();
    for (QLineEdit *box : m_answerBoxes) {
        box->setReadOnly(false);
        // unpolish and polish make the style sheet check the readOnly selector again; without them
        // the box keeps its old border and background.
        box->style()->unpolish(box);
        box->style()->polish(box);
    }
}

void PatternScreen::onLevelClicked()
{
    onNextClicked();
}

void PatternScreen::onRangeChanged()
{
    onNextClicked();
}

void PatternScreen::onJudgeClicked()
{
    m_infoLabel->setText(QStringLiteral("得分："));
    stopTimers();
    // The counter goes back to zero, but the clock line keeps its last time until the next group.
    m_seconds = 0;
    markGroup();
}

void PatternScreen::markGroup()
{
    m_infoLabel->setText(QStringLiteral("得分："));
    QStringList typed;
    for (QLineEdit *box : m_answerBoxes)
        typed << box->text();
    // The total is 20 points per right row, 0 to 100, and it chooses both the pictures and the
    // sound.
    const PatternMarking marking = markPatternAnswers(m_group, typed);
    for (int i = 0; i < 5; ++i) {
        m_rowScore[i] = marking.right[i] ? 20 : 0;
        m_resultLabels[i]->setText(marking.results[i]);
        m_resultLabels[i]->setStyleSheet(marking.right[i] ? QStringLiteral("color: #2e9e44;") : QStringLiteral("color: #e03131;"));
        fitLabelFont(m_resultLabels[i], m_resultPx);
    }
    const int total = marking.total;
    const QStringList shown = patternScorePictures(total);
    for (QLabel *p : {m_middleZero, m_lastZero, m_digitOne, m_digitTwo, m_digitFour, m_digitSix, m_digitEight, m_scoreUnderline})
        p->setVisible(shown.contains(p->objectName()));
    SoundPlayer::play(patternScoreSound(total));
    for (QLineEdit *box : m_answerBoxes) {
        // The boxes stay read-only until onNextClicked opens them for the next group.
        box->setReadOnly(true);
        box->style()->unpolish(box);
        box->style()->polish(box);
    }
}

void PatternScreen::onHintClicked()
{
    if (level() == PatternLevel::Normal) {
        Messages::information(this, QStringLiteral("找规律提示说明！"),
                              QStringLiteral("［一般］题目没有提示，只有［稍难］题目可以显示提示！"));
        return;
    }
    // The five row hints are shown together, one per line.
    QStringList lines;
    for (const QString &hint : m_rowHint)
        lines << hint;
    Messages::information(this, QStringLiteral("找规律解答提示！"), lines.join(QLatin1Char('\n')));
}

void PatternScreen::onProgressTimer()
{
    // The value stops at 101. The label shows the value minus one, so the first tick reads 0% and
    // the 101st reads 100%; the comparison is made on that text. At 500 ms per tick a group lasts
    // about 50.5 s.
    m_progress = qMin(m_progress + 1, 101);
    m_progressBar->setValue(m_progress);
    m_progressLabel->setText(QString::number(m_progress - 1) + QStringLiteral("%"));
    if (m_progressLabel->text() == QStringLiteral("100%")) {
        stopTimers();
        // Timers are stopped before marking, the same order onJudgeClicked uses, so no later tick
        // marks the group again.
        m_seconds = 0;
        markGroup();
    }
}

void PatternScreen::onClockTimer()
{
    ++m_seconds;
    // patternClockLine formats the running count of seconds.
    m_clockLabel->setText(patternClockLine(m_seconds));
}

void PatternScreen::answerBoxKeyPress(int row)
{
    // row is 1-based, so m_answerBoxes[row] is the next box down; row 2 moves focus to the third
    // box. Return in the fifth box, or any row outside 1..4, does nothing.
    if (row < 1 || row >= 5)
        return;
    QLineEdit *next = m_answerBoxes[row];
    next->setFocus();
    // The text is selected so that typing replaces whatever is already in the box.
    next->selectAll();
}

void PatternScreen::onExitClicked()
{
    // Goes through closeEvent, which stops the timers and toggles the main window.
    close();
}
