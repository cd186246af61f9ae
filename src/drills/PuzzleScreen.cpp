#include "PuzzleScreen.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "AppFonts.h"
#include "Messages.h"
#include "Random.h"
#include "Shell.h"
#include "SoundPlayer.h"

namespace {

QString buttonStyle(const QString &top, const QString &bottom, int px, int radius = 18)
{
    return QStringLiteral("QPushButton { color: white; font-weight: bold; font-size: %3px; border: none;"
                          " border-radius: %4px; padding: 4px 8px;"
                          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }"
                          "QPushButton:hover { border: 3px solid #ffffff; }"
                          "QPushButton:pressed { padding-top: 7px; background: %2; }")
        .arg(top, bottom)
        .arg(px)
        .arg(radius);
}

// The answer area's mark-up: a leading "<Title1>" asks for the title style, "<Center>" for centring.
QString renderAnswerLine(const QString &line, int titlePx)
{
    QString text = line;
    bool title = false, centre = false;
    for (;;) {
        if (text.startsWith(QLatin1String("<Title1>"))) {
            title = true;
            text = text.mid(8);
        } else if (text.startsWith(QLatin1String("<Center>"))) {
            centre = true;
            text = text.mid(8);
        } else {
            break;
        }
    }
    const QString style = title ? QStringLiteral("font-size:%1px; font-weight:bold; color:#d9480f;").arg(titlePx)
                                : QStringLiteral("color:#333333;");
    return QStringLiteral("<div align=\"%1\" style=\"%2\">%3</div>")
        .arg(centre ? QStringLiteral("center") : QStringLiteral("left"), style, text.toHtmlEscaped());
}

}

PuzzleScreen::PuzzleScreen(QWidget *parent)
    : ScreenWindow(true, parent)
{
    setWindowTitle(QStringLiteral("趣味算式"));
    setObjectName(QStringLiteral("PuzzleScreen"));
    resize(1024, 740);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral(
        "PuzzleScreen { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #f3fbff, stop:1 #fff1e0); }"
        "QLabel { background: transparent; }"));

    pnlmain = new QWidget(this);
    pnlmain->setObjectName(QStringLiteral("pnlmain"));

    // Top bar: the clock and the three counters.
    pnltop = new QWidget(pnlmain);
    pnltop->setObjectName(QStringLiteral("pnltop"));
    pnltop->setStyleSheet(QStringLiteral("#pnltop { background: rgba(255, 255, 255, 190); border-radius: 16px; }"));
    auto caption = [this](const QString &text) {
        auto *l = new QLabel(text, pnltop);
        l->setStyleSheet(QStringLiteral("color: #5a4a9c; font-weight: bold;"));
        m_topCaptions << l;
        return l;
    };
    auto value = [this](const QString &name, const QString &text, const QString &colour) {
        auto *l = new QLabel(text, pnltop);
        l->setObjectName(name);
        l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour));
        m_topCaptions << l;
        return l;
    };
    caption(QStringLiteral("用  时："));
    lbltime = value(QStringLiteral("lbltime"), QStringLiteral("00:00:00"), QStringLiteral("#27408b"));
    caption(QStringLiteral("做题数："));
    lblcount = value(QStringLiteral("lblcount"), QStringLiteral("0"), QStringLiteral("#27408b"));
    caption(QStringLiteral("对题数："));
    lblright = value(QStringLiteral("lblright"), QStringLiteral("0"), QStringLiteral("#2e9e44"));
    caption(QStringLiteral("错题数："));
    lblwrong = value(QStringLiteral("lblwrong"), QStringLiteral("0"), QStringLiteral("#e03131"));

    lbltitle = new QLabel(pnlmain);
    lbltitle->setObjectName(QStringLiteral("lbltitle"));
    lbltitle->setWordWrap(true);
    lbltitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbltitle->setTextFormat(Qt::PlainText);
    lbltitle->setStyleSheet(QStringLiteral(
        "QLabel { color: #1f2d6b; background: rgba(255, 255, 255, 200); border: 3px solid #bfe3ff;"
        " border-radius: 18px; padding: 6px 18px; }"));

    Panel3 = new QWidget(pnlmain);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    pnlgl = new QWidget(Panel3);
    pnlgl->setObjectName(QStringLiteral("pnlgl"));
    for (int n = 1; n <= 16; ++n) {
        auto *cell = new QLabel(pnlgl);
        cell->setObjectName(QStringLiteral("lbl%1").arg(n));
        cell->setAlignment(Qt::AlignCenter);
        m_cells[n - 1] = cell;
    }
    Panel3->hide();

    cnkey = new QLabel(pnlmain);
    cnkey->setObjectName(QStringLiteral("cnkey"));
    cnkey->setTextFormat(Qt::RichText);
    cnkey->setAlignment(Qt::AlignCenter);

    txtkey = new QLineEdit(pnlmain);
    txtkey->setObjectName(QStringLiteral("txtkey"));
    txtkey->setAlignment(Qt::AlignCenter);
    txtkey->setMaxLength(12);
    txtkey->setAttribute(Qt::WA_InputMethodEnabled, false);
    txtkey->setStyleSheet(QStringLiteral(
        "QLineEdit { color: rgb(64, 98, 232); background: white; border: 3px solid #ffb347; border-radius: 14px; }"
        "QLineEdit:focus { border-color: #ff7a1a; }"));
    connect(txtkey, &QLineEdit::returnPressed, this, [this] { imgokClick(); });

    imgok = new QPushButton(QStringLiteral("确定"), pnlmain);
    imgok->setObjectName(QStringLiteral("imgok"));
    imgok->setFocusPolicy(Qt::NoFocus);
    imgok->setCursor(Qt::PointingHandCursor);
    connect(imgok, &QPushButton::clicked, this, [this] { imgokClick(); });

    imgpd = new QLabel(pnlmain);
    imgpd->setObjectName(QStringLiteral("imgpd"));
    imgpd->setAlignment(Qt::AlignCenter);
    imgpd->hide();

    pnlkeypad = new QWidget(pnlmain);
    pnlkeypad->setObjectName(QStringLiteral("pnlkeypad"));
    const QStringList keys{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                           QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                           QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("."), QStringLiteral("清空")};
    for (const QString &k : keys) {
        auto *b = new QPushButton(k, pnlkeypad);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        if (k == QStringLiteral("清空")) {
            b->setObjectName(QStringLiteral("CnSpeedButton2"));
            connect(b, &QPushButton::clicked, this, [this] { CnSpeedButton2Click(); });
        } else {
            connect(b, &QPushButton::clicked, this, [this, k] { imgoneClick(k); });
        }
        m_keys << b;
    }

    memotopic = new QPlainTextEdit(this);
    memotopic->setObjectName(QStringLiteral("memotopic"));
    memotopic->hide();

    pnltool = new QWidget(this);
    pnltool->setObjectName(QStringLiteral("pnltool"));
    btninfo = new QPushButton(QStringLiteral("提　示"), pnltool);
    btnkey = new QPushButton(QStringLiteral("判断对错"), pnltool);
    btnnext = new QPushButton(QStringLiteral("下一题"), pnltool);
    btnexit = new QPushButton(QStringLiteral("退　出"), pnltool);
    btninfo->setObjectName(QStringLiteral("btninfo"));
    btnkey->setObjectName(QStringLiteral("btnkey"));
    btnnext->setObjectName(QStringLiteral("btnnext"));
    btnexit->setObjectName(QStringLiteral("btnexit"));
    for (QPushButton *b : {btninfo, btnkey, btnnext, btnexit}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(btninfo, &QPushButton::clicked, this, [this] { btninfoClick(); });
    connect(btnkey, &QPushButton::clicked, this, [this] { btnkeyClick(); });
    connect(btnnext, &QPushButton::clicked, this, [this] { btnnextClick(); });
    connect(btnexit, &QPushButton::clicked, this, [this] { btnexitClick(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    layoutScreen();
}

bool PuzzleScreen::judged() const
{
    return !imgpd->isHidden();
}

void PuzzleScreen::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void PuzzleScreen::closeEvent(QCloseEvent *event)
{
    Timer1->stop();
    m_seconds = 0;
    Shell::toggleMainWindow();
    event->accept();
}

void PuzzleScreen::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    layoutScreen();
}

void PuzzleScreen::layoutScreen()
{
    const int W = qMax(width(), 640);
    const int H = qMax(height(), 480);
    const int toolWidth = qBound(180, W * 18 / 100, 280);
    const int mainWidth = W - toolWidth;
    pnlmain->setGeometry(0, 0, mainWidth, H);

    // Top bar.
    const int topHeight = qBound(44, H / 13, 64);
    pnltop->setGeometry(16, 10, mainWidth - 32, topHeight);
    QFont topFont(AppFonts::sans());
    topFont.setPixelSize(qBound(16, topHeight * 42 / 100, 26));
    // Four caption and value pairs spread evenly along the bar.
    const QFontMetrics fm(topFont);
    int captionWidth = 0;
    for (int i = 0; i < m_topCaptions.size(); i += 2)
        captionWidth = qMax(captionWidth, fm.horizontalAdvance(m_topCaptions.at(i)->text()) + 6);
    const int timeWidth = fm.horizontalAdvance(QStringLiteral("00:00:00")) + 10;
    const int countWidth = fm.horizontalAdvance(QStringLiteral("0000")) + 10;
    const int used = 4 * captionWidth + timeWidth + 3 * countWidth;
    const int gap = qMax(8, (pnltop->width() - used) / 5);
    int x = gap;
    for (int i = 0; i + 1 < m_topCaptions.size(); i += 2) {
        QLabel *c = m_topCaptions.at(i);
        QLabel *v = m_topCaptions.at(i + 1);
        const int valueWidth = i == 0 ? timeWidth : countWidth;
        c->setFont(topFont);
        v->setFont(topFont);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        c->setGeometry(x, 0, captionWidth, topHeight);
        v->setGeometry(x + captionWidth, 0, valueWidth, topHeight);
        x += captionWidth + valueWidth + gap;
    }

    // Keypad at the bottom, the answer row above it: (main height - keypad height) / 5 high.
    const int keypadHeight = qBound(110, H * 22 / 100, 230);
    const int rowHeight = (H - keypadHeight) / 5;
    const int keypadTop = H - keypadHeight - 10;
    const int keyWidth = qMin(H * 13 / 100, (mainWidth - 60) / 6 - 10);
    const int keyHeight = (keypadHeight - 24) / 2;
    const int keypadWidth = 6 * keyWidth + 5 * 12;
    pnlkeypad->setGeometry((mainWidth - keypadWidth) / 2, keypadTop, keypadWidth, keypadHeight);
    const int keyPx = qBound(18, keyHeight * 45 / 100, 32);
    for (int i = 0; i < m_keys.size(); ++i) {
        QPushButton *b = m_keys.at(i);
        const bool clear = b->text() == QStringLiteral("清空");
        b->setStyleSheet(clear ? buttonStyle(QStringLiteral("#ffb3a7"), QStringLiteral("#f0695a"), keyPx * 8 / 10, 14)
                               : buttonStyle(QStringLiteral("#9bd4ff"), QStringLiteral("#4a9fe8"), keyPx, 14));
        b->setGeometry((i % 6) * (keyWidth + 12), 8 + (i / 6) * (keyHeight + 8), keyWidth, keyHeight);
    }

    const int answerTop = keypadTop - rowHeight;
    QFont boxFont(AppFonts::sans());
    boxFont.setPixelSize(qBound(20, rowHeight * 38 / 100, 52));
    txtkey->setFont(boxFont);
    const int boxWidth = qMin(H * 4 / 10, mainWidth / 3);
    const int boxHeight = qBound(40, rowHeight * 62 / 100, 96);
    const int boxLeft = (mainWidth - boxWidth) / 2;
    const int boxTop = answerTop + (rowHeight - boxHeight) / 2;
    txtkey->setGeometry(boxLeft, boxTop, boxWidth, boxHeight);
    imgok->setStyleSheet(buttonStyle(QStringLiteral("#8ee06a"), QStringLiteral("#4cb52e"), qBound(18, boxHeight * 45 / 100, 30), 14));
    imgok->setGeometry(boxLeft + boxWidth + 16, boxTop, qMax(90, boxWidth * 4 / 10), boxHeight);
    const int mark = qMin(boxHeight + 8, 88);
    imgpd->setGeometry(imgok->geometry().right() + 16, boxTop + (boxHeight - mark) / 2, mark, mark);
    if (!imgpd->pixmap().isNull())
        imgpd->setPixmap(imgpd->pixmap().scaled(mark, mark, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // Question, table and answer line share the space between the top bar and the answer row.
    const int areaTop = 10 + topHeight + 14;
    const int areaBottom = answerTop - 6;
    const int answerLineHeight = qBound(48, (areaBottom - areaTop) / 7, 70);
    QFont questionFont(AppFonts::sans());
    questionFont.setPixelSize(qBound(22, H * 42 / 1000, 40));
    lbltitle->setFont(questionFont);
    const int questionWidth = mainWidth - 40;
    const int available = areaBottom - areaTop - answerLineHeight - 8;
    const bool table = !Panel3->isHidden();
    int questionHeight = lbltitle->heightForWidth(questionWidth) + 8;
    if (table)
        questionHeight = qMin(questionHeight, available / 3);
    lbltitle->setGeometry(20, areaTop, questionWidth, qMin(qMax(questionHeight, 60), available));

    if (table) {
        const int tableTop = lbltitle->geometry().bottom() + 10;
        const int tableSpace = areaBottom - answerLineHeight - 8 - tableTop;
        const int cell = qBound(36, qMin(tableSpace / 4 - 6, 110), 110);
        const int gap = 6;
        const int tableWidth = 4 * cell + 3 * gap + 12;
        Panel3->setGeometry((mainWidth - tableWidth) / 2, tableTop, tableWidth, 4 * cell + 3 * gap + 12);
        pnlgl->setGeometry(0, 0, Panel3->width(), Panel3->height());
        QFont cellFont(AppFonts::sans());
        cellFont.setBold(true);
        cellFont.setPixelSize(qMax(14, cell * 45 / 100));
        for (int n = 1; n <= 16; ++n) {
            const int row = n <= 12 ? (n - 1) / 3 : n - 13;
            const int col = n <= 12 ? (n - 1) % 3 : 3;
            QLabel *c = m_cells[n - 1];
            c->setFont(cellFont);
            c->setGeometry(6 + col * (cell + gap), 6 + row * (cell + gap), cell, cell);
        }
    }

    cnkey->setGeometry(20, areaBottom - answerLineHeight, mainWidth - 40, answerLineHeight);
    if (!m_answerLine.isEmpty())
        cnkey->setText(renderAnswerLine(m_answerLine, qBound(22, answerLineHeight * 55 / 100, 36)));

    // Tool column: the four buttons at 1/10, 3/10, 5/10 and 7/10 of its height.
    pnltool->setGeometry(mainWidth, 0, toolWidth, H);
    const int buttonHeight = qBound(48, H * 10 / 100, 84);
    const int buttonPx = qBound(18, buttonHeight * 4 / 10, 30);
    btninfo->setStyleSheet(buttonStyle(QStringLiteral("#5fd3c4"), QStringLiteral("#21a99a"), buttonPx));
    btnkey->setStyleSheet(buttonStyle(QStringLiteral("#ffc857"), QStringLiteral("#f59f00"), buttonPx));
    btnnext->setStyleSheet(buttonStyle(QStringLiteral("#6bb8ff"), QStringLiteral("#2f80ed"), buttonPx));
    btnexit->setStyleSheet(buttonStyle(QStringLiteral("#ff8a8a"), QStringLiteral("#e8505b"), buttonPx));
    const int fractions[4] = {1, 3, 5, 7};
    QPushButton *buttons[4] = {btninfo, btnkey, btnnext, btnexit};
    for (int i = 0; i < 4; ++i)
        buttons[i]->setGeometry(16, H * fractions[i] / 10, toolWidth - 36, buttonHeight);
}

void PuzzleScreen::FormShow()
{
    lblcount->setText(QStringLiteral("0"));
    lblright->setText(QStringLiteral("0"));
    lblwrong->setText(QStringLiteral("0"));
    lbltime->setText(QStringLiteral("00:00:00"));
    m_seconds = 0;
    Timer1->start();
    btnnextClick();
    txtkey->setFocus();
}

void PuzzleScreen::btnnextClick()
{
    presentPuzzle(nextPuzzle(Random::global()));
}

void PuzzleScreen::presentPuzzle(const Puzzle &puzzle)
{
    lblcount->setText(QString::number(lblcount->text().toInt() + 1));
    m_answerShown = false;
    imgpd->hide();
    txtkey->clear();
    Panel3->hide();
    m_answerLine.clear();
    cnkey->clear();

    m_puzzle = puzzle;
    // The question's leading line break only spaces it from the top; the label's padding does that here.
    QString shown = m_puzzle.question;
    while (shown.startsWith(QLatin1Char('\n')))
        shown.remove(0, 1);
    lbltitle->setText(shown);
    if (m_puzzle.table.size() == 16) {
        for (int n = 1; n <= 16; ++n) {
            const int row = n <= 12 ? (n - 1) / 3 : n - 13;
            const int col = n <= 12 ? (n - 1) % 3 : 3;
            const QString text = m_puzzle.table.at(row * 4 + col);
            QLabel *c = m_cells[n - 1];
            c->setText(text);
            const bool hidden = !text.isEmpty() && !text.at(0).isDigit();
            // Results sit in the fourth column, in a colour of their own; the hidden cell stands out.
            const QString back = hidden ? QStringLiteral("#ffe066") : col == 3 ? QStringLiteral("#d3f9d8") : QStringLiteral("#ffffff");
            const QString border = hidden ? QStringLiteral("#f08c00") : QStringLiteral("#9ccfff");
            c->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 3px solid %3; border-radius: 12px; }")
                                 .arg(back, hidden ? QStringLiteral("#d9480f") : QStringLiteral("#1f2d6b"), border));
        }
        Panel3->show();
    }
    layoutScreen();

    // Every new question goes to the clipboard too, ready to paste into a note or a message.
    try {
        memotopic->setPlainText(m_puzzle.question);
        memotopic->selectAll();
        memotopic->copy();
    } catch (...) {
    }
}

void PuzzleScreen::judge(bool withSound)
{
    const bool right = puzzleAnswerIsRight(m_puzzle, txtkey->text());
    m_lastRight = right;
    if (withSound)
        SoundPlayer::play(right ? QStringLiteral("100down.WAV") : QStringLiteral("jiayou.WAV"));
    const int mark = qMax(32, imgpd->height());
    imgpd->setPixmap((right ? Shell::rightMark() : Shell::wrongMark())
                         .scaled(mark, mark, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The first judgment of a puzzle counts; later ones only change the mark.
    if (!judged()) {
        QLabel *counter = right ? lblright : lblwrong;
        counter->setText(QString::number(counter->text().toInt() + 1));
    }
    imgpd->show();
}

void PuzzleScreen::imgokClick()
{
    judge(true);
}

void PuzzleScreen::btnkeyClick()
{
    judge(false);
    if (!m_answerShown) {
        m_answerLine = puzzleAnswerLine(m_puzzle);
        m_answerShown = true;
        layoutScreen();
    }
}

namespace {
QString puzzleHint(const QString &kind)
{
    if (kind == QLatin1String("symbolSystems") || kind == QLatin1String("twoSymbolSystems"))
        return QStringLiteral("想一想：先找只含一个图形的算式，算出这个图形代表几，再把它代入别的算式。");
    if (kind == QLatin1String("letterPuzzles"))
        return QStringLiteral("想一想：从个位算起，看看哪个数字加（乘）起来末尾正好对得上，别忘了进位。");
    if (kind == QLatin1String("tablePuzzle"))
        return QStringLiteral("想一想：先看填好的几行，找出每行的数是按什么规律算出来的，再用到空着的格子里。");
    if (kind == QLatin1String("newOperation"))
        return QStringLiteral("想一想：先从例子里看出新符号是怎样用加、减、乘、除算的，再照着算这道题。");
    return QStringLiteral("想一想：把你的答案代回算式里算一算，看看两边是不是相等。");
}
}

void PuzzleScreen::btninfoClick()
{
    // After how to answer comes a hint on how to think about this kind of puzzle.
    Messages::information(this, QStringLiteral("提示！"),
                          QStringLiteral("请在答题区填入答案后，点击“确定”按钮！\n\n") + puzzleHint(m_puzzle.kind));
}

void PuzzleScreen::imgoneClick(const QString &caption)
{
    txtkey->insert(caption);
    txtkey->setFocus();
}

void PuzzleScreen::CnSpeedButton2Click()
{
    txtkey->clear();
    txtkey->setFocus();
}

void PuzzleScreen::Timer1Timer()
{
    m_seconds = (m_seconds + 1) % 3600;
    lbltime->setText(puzzleClockText(m_seconds));
}

void PuzzleScreen::btnexitClick()
{
    close();
}
