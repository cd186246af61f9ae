/*
 * Runs one session of the fun-equations puzzles: the constructor builds every widget once, and
 * layoutScreen sizes them from the window's current size on each resize and after each change of
 * content. A non-spontaneous show resets the counters and clock and presents the first puzzle.
 * Each presentPuzzle bumps the done counter, clears the per-puzzle state and copies the question
 * to the clipboard through a hidden text edit. Judging checks the box text with
 * puzzleAnswerIsRight, and only a puzzle's first judgment reaches the right or wrong counter,
 * tracked by whether the verdict picture is visible. The judge button also reveals the answer
 * line, and closing stops the clock and hands back to the main window through Shell.
 */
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

// The first arg(top, bottom) fills %1 and %2, then px fills %3 and radius %4; the pressed state
// drops the gradient for the flat bottom colour and shifts the text down 3px to look pushed in.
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
    // Strips any number of leading tags in either order, each eight characters long, so
    // "<Title1><Center>本题答案:12" leaves "本题答案:12" with both flags set; a tag after other text stays
    // as literal text.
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
    // The remaining text is HTML-escaped, so the answer shows literally inside the rich-text
    // label.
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

    m_mainPanel = new QWidget(this);
    m_mainPanel->setObjectName(QStringLiteral("pnlmain"));

    // Top bar: the clock and the three counters.
    m_topPanel = new QWidget(m_mainPanel);
    m_topPanel->setObjectName(QStringLiteral("pnltop"));
    m_topPanel->setStyleSheet(QStringLiteral("#pnltop { background: rgba(255, 255, 255, 190); border-radius: 16px; }"));
    // Both lambdas append to m_topCaptions, so the list alternates caption and value; layoutScreen
    // relies on even indices being captions, odd indices values, and the first pair being the
    // clock.
    auto caption = [this](const QString &text) {
        auto *l = new QLabel(text, m_topPanel);
        l->setStyleSheet(QStringLiteral("color: #5a4a9c; font-weight: bold;"));
        m_topCaptions << l;
        return l;
    };
    auto value = [this](const QString &name, const QString &text, const QString &colour) {
        auto *l = new QLabel(text, m_topPanel);
        l->setObjectName(name);
        l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour));
        m_topCaptions << l;
        return l;
    };
    caption(QStringLiteral("用  时："));
    m_clockLabel = value(QStringLiteral("lbltime"), QStringLiteral("00:00:00"), QStringLiteral("#27408b"));
    caption(QStringLiteral("做题数："));
    m_countLabel = value(QStringLiteral("lblcount"), QStringLiteral("0"), QStringLiteral("#27408b"));
    caption(QStringLiteral("对题数："));
    m_rightLabel = value(QStringLiteral("lblright"), QStringLiteral("0"), QStringLiteral("#2e9e44"));
    caption(QStringLiteral("错题数："));
    m_wrongLabel = value(QStringLiteral("lblwrong"), QStringLiteral("0"), QStringLiteral("#e03131"));

    m_questionLabel = new QLabel(m_mainPanel);
    m_questionLabel->setObjectName(QStringLiteral("lbltitle"));
    m_questionLabel->setWordWrap(true);
    m_questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so characters in a question are never read as markup.
    m_questionLabel->setTextFormat(Qt::PlainText);
    m_questionLabel->setStyleSheet(QStringLiteral(
        "QLabel { color: #1f2d6b; background: rgba(255, 255, 255, 200); border: 3px solid #bfe3ff;"
        " border-radius: 18px; padding: 6px 18px; }"));

    m_tablePanel = new QWidget(m_mainPanel);
    m_tablePanel->setObjectName(QStringLiteral("Panel3"));
    m_tableGrid = new QWidget(m_tablePanel);
    m_tableGrid->setObjectName(QStringLiteral("pnlgl"));
    // Cells are named lbl1 .. lbl16 to match the hidden-cell numbering of tablePuzzleFrom and are
    // stored at m_cells[n - 1].
    for (int n = 1; n <= 16; ++n) {
        auto *cell = new QLabel(m_tableGrid);
        cell->setObjectName(QStringLiteral("lbl%1").arg(n));
        cell->setAlignment(Qt::AlignCenter);
        m_cells[n - 1] = cell;
    }
    // Stays hidden until a puzzle with sixteen table entries arrives; layoutScreen reads this
    // visibility to decide whether to reserve room for the grid.
    m_tablePanel->hide();

    m_answerArea = new QLabel(m_mainPanel);
    m_answerArea->setObjectName(QStringLiteral("cnkey"));
    m_answerArea->setTextFormat(Qt::RichText);
    m_answerArea->setAlignment(Qt::AlignCenter);

    m_answerBox = new QLineEdit(m_mainPanel);
    m_answerBox->setObjectName(QStringLiteral("txtkey"));
    m_answerBox->setAlignment(Qt::AlignCenter);
    m_answerBox->setMaxLength(12);
    m_answerBox->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_answerBox->setStyleSheet(QStringLiteral(
        "QLineEdit { color: rgb(64, 98, 232); background: white; border: 3px solid #ffb347; border-radius: 14px; }"
        "QLineEdit:focus { border-color: #ff7a1a; }"));
    // Enter in the box judges with sound, exactly like the OK button.
    connect(m_answerBox, &QLineEdit::returnPressed, this, [this] { onOkClicked(); });

    m_okButton = new QPushButton(QStringLiteral("确定"), m_mainPanel);
    m_okButton->setObjectName(QStringLiteral("imgok"));
    // Buttons take no focus, so clicking them leaves the caret in the answer box.
    m_okButton->setFocusPolicy(Qt::NoFocus);
    m_okButton->setCursor(Qt::PointingHandCursor);
    connect(m_okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });

    m_verdictPicture = new QLabel(m_mainPanel);
    m_verdictPicture->setObjectName(QStringLiteral("imgpd"));
    m_verdictPicture->setAlignment(Qt::AlignCenter);
    // Its visibility doubles as the "already judged" flag read by judged().
    m_verdictPicture->hide();

    m_keypadPanel = new QWidget(m_mainPanel);
    m_keypadPanel->setObjectName(QStringLiteral("pnlkeypad"));
    // Twelve keys, laid out by layoutScreen in two rows of six in this order; every caption but
    // "清空" is inserted as typed text.
    const QStringList keys{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                           QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                           QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("."), QStringLiteral("清空")};
    for (const QString &k : keys) {
        auto *b = new QPushButton(k, m_keypadPanel);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        if (k == QStringLiteral("清空")) {
            b->setObjectName(QStringLiteral("CnSpeedButton2"));
            connect(b, &QPushButton::clicked, this, [this] { onClearClicked(); });
        } else {
            // k is captured by value, so each button inserts its own caption.
            connect(b, &QPushButton::clicked, this, [this, k] { onKeyClicked(k); });
        }
        m_keys << b;
    }

    // Never shown; it exists only as a route to the clipboard in presentPuzzle.
    m_topicMemo = new QPlainTextEdit(this);
    m_topicMemo->setObjectName(QStringLiteral("memotopic"));
    m_topicMemo->hide();

    m_toolPanel = new QWidget(this);
    m_toolPanel->setObjectName(QStringLiteral("pnltool"));
    m_hintButton = new QPushButton(QStringLiteral("提　示"), m_toolPanel);
    m_judgeButton = new QPushButton(QStringLiteral("判断对错"), m_toolPanel);
    m_nextButton = new QPushButton(QStringLiteral("下一题"), m_toolPanel);
    m_exitButton = new QPushButton(QStringLiteral("退　出"), m_toolPanel);
    m_hintButton->setObjectName(QStringLiteral("btninfo"));
    m_judgeButton->setObjectName(QStringLiteral("btnkey"));
    m_nextButton->setObjectName(QStringLiteral("btnnext"));
    m_exitButton->setObjectName(QStringLiteral("btnexit"));
    for (QPushButton *b : {m_hintButton, m_judgeButton, m_nextButton, m_exitButton}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_hintButton, &QPushButton::clicked, this, [this] { onHintClicked(); });
    connect(m_judgeButton, &QPushButton::clicked, this, [this] { onJudgeClicked(); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] { onNextClicked(); });
    connect(m_exitButton, &QPushButton::clicked, this, [this] { onExitClicked(); });

    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, [this] { onClockTimer(); });

    layoutScreen();
}

// True from the first judge() of a puzzle until presentPuzzle hides the picture again.
bool PuzzleScreen::judged() const
{
    return !m_verdictPicture->isHidden();
}

void PuzzleScreen::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    // Only a show requested by the program starts a new session; a spontaneous one, such as the
    // window system restoring the window, leaves the running session alone.
    if (!event->spontaneous())
        prepareForShow();
}

void PuzzleScreen::closeEvent(QCloseEvent *event)
{
    // The counters are not reset here; prepareForShow does that on the next show.
    m_clockTimer->stop();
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
    // Floored at 640×480 so the sizes below stay positive in a tiny window. Example: W = 1024
    // gives toolWidth 1024*18/100 = 184, inside 180..280, so mainWidth is 840.
    const int W = qMax(width(), 640);
    const int H = qMax(height(), 480);
    const int toolWidth = qBound(180, W * 18 / 100, 280);
    const int mainWidth = W - toolWidth;
    m_mainPanel->setGeometry(0, 0, mainWidth, H);

    // Top bar.
    const int topHeight = qBound(44, H / 13, 64);
    m_topPanel->setGeometry(16, 10, mainWidth - 32, topHeight);
    QFont topFont(AppFonts::sans());
    topFont.setPixelSize(qBound(16, topHeight * 42 / 100, 26));
    // Four caption and value pairs spread evenly along the bar.
    const QFontMetrics fm(topFont);
    int captionWidth = 0;
    // The caption column is as wide as the widest caption (even indices) plus 6, so all four
    // captions line up in equal slots.
    for (int i = 0; i < m_topCaptions.size(); i += 2)
        captionWidth = qMax(captionWidth, fm.horizontalAdvance(m_topCaptions.at(i)->text()) + 6);
    const int timeWidth = fm.horizontalAdvance(QStringLiteral("00:00:00")) + 10;
    const int countWidth = fm.horizontalAdvance(QStringLiteral("0000")) + 10;
    const int used = 4 * captionWidth + timeWidth + 3 * countWidth;
    // Four captions, one clock and three counters use `used`; what is left is split into five
    // gaps, before, between and after the pairs. Example: a 808px bar with used = 600 gives a gap
    // of 41.
    const int gap = qMax(8, (m_topPanel->width() - used) / 5);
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
    // Example with H = 740: keypadHeight 162, rowHeight (740 - 162) / 5 = 115, keypadTop 740 - 162
    // - 10 = 568.
    const int rowHeight = (H - keypadHeight) / 5;
    const int keypadTop = H - keypadHeight - 10;
    // The key size is limited both by the height and by fitting six keys with 12px gaps across; H
    // = 740 and mainWidth 840 give min(96, 780/6 - 10 = 120) = 96.
    const int keyWidth = qMin(H * 13 / 100, (mainWidth - 60) / 6 - 10);
    const int keyHeight = (keypadHeight - 24) / 2;
    const int keypadWidth = 6 * keyWidth + 5 * 12;
    m_keypadPanel->setGeometry((mainWidth - keypadWidth) / 2, keypadTop, keypadWidth, keypadHeight);
    const int keyPx = qBound(18, keyHeight * 45 / 100, 32);
    for (int i = 0; i < m_keys.size(); ++i) {
        QPushButton *b = m_keys.at(i);
        const bool clear = b->text() == QStringLiteral("清空");
        b->setStyleSheet(clear ? buttonStyle(QStringLiteral("#ffb3a7"), QStringLiteral("#f0695a"), keyPx * 8 / 10, 14)
                               : buttonStyle(QStringLiteral("#9bd4ff"), QStringLiteral("#4a9fe8"), keyPx, 14));
        // Index i goes to column i % 6 and row i / 6, so keys 1 to 6 fill the first row and 7, 8,
        // 9, 0, "." and "清空" the second.
        b->setGeometry((i % 6) * (keyWidth + 12), 8 + (i / 6) * (keyHeight + 8), keyWidth, keyHeight);
    }

    const int answerTop = keypadTop - rowHeight;
    QFont boxFont(AppFonts::sans());
    boxFont.setPixelSize(qBound(20, rowHeight * 38 / 100, 52));
    m_answerBox->setFont(boxFont);
    const int boxWidth = qMin(H * 4 / 10, mainWidth / 3);
    const int boxHeight = qBound(40, rowHeight * 62 / 100, 96);
    const int boxLeft = (mainWidth - boxWidth) / 2;
    const int boxTop = answerTop + (rowHeight - boxHeight) / 2;
    m_answerBox->setGeometry(boxLeft, boxTop, boxWidth, boxHeight);
    m_okButton->setStyleSheet(buttonStyle(QStringLiteral("#8ee06a"), QStringLiteral("#4cb52e"), qBound(18, boxHeight * 45 / 100, 30), 14));
    m_okButton->setGeometry(boxLeft + boxWidth + 16, boxTop, qMax(90, boxWidth * 4 / 10), boxHeight);
    const int mark = qMin(boxHeight + 8, 88);
    m_verdictPicture->setGeometry(m_okButton->geometry().right() + 16, boxTop + (boxHeight - mark) / 2, mark, mark);
    // Rescales the current mark so it follows the new size without waiting for the next judgment.
    if (!m_verdictPicture->pixmap().isNull())
        m_verdictPicture->setPixmap(m_verdictPicture->pixmap().scaled(mark, mark, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // Question, table and answer line share the space between the top bar and the answer row.
    const int areaTop = 10 + topHeight + 14;
    const int areaBottom = answerTop - 6;
    // The answer line gets a seventh of the space between the top bar and the answer row, kept
    // within 48..70.
    const int answerLineHeight = qBound(48, (areaBottom - areaTop) / 7, 70);
    QFont questionFont(AppFonts::sans());
    questionFont.setPixelSize(qBound(22, H * 42 / 1000, 40));
    m_questionLabel->setFont(questionFont);
    const int questionWidth = mainWidth - 40;
    const int available = areaBottom - areaTop - answerLineHeight - 8;
    const bool table = !m_tablePanel->isHidden();
    // heightForWidth is read after the font is set; with a table shown, the question is capped at
    // a third of the space so the grid gets the rest, and the final height stays between 60 and
    // `available`.
    int questionHeight = m_questionLabel->heightForWidth(questionWidth) + 8;
    if (table)
        questionHeight = qMin(questionHeight, available / 3);
    m_questionLabel->setGeometry(20, areaTop, questionWidth, qMin(qMax(questionHeight, 60), available));

    if (table) {
        const int tableTop = m_questionLabel->geometry().bottom() + 10;
        const int tableSpace = areaBottom - answerLineHeight - 8 - tableTop;
        // Four rows of cells must fit the space left under the question, so each cell is a quarter
        // of it minus the gap, kept within 36..110.
        const int cell = qBound(36, qMin(tableSpace / 4 - 6, 110), 110);
        const int gap = 6;
        const int tableWidth = 4 * cell + 3 * gap + 12;
        m_tablePanel->setGeometry((mainWidth - tableWidth) / 2, tableTop, tableWidth, 4 * cell + 3 * gap + 12);
        m_tableGrid->setGeometry(0, 0, m_tablePanel->width(), m_tablePanel->height());
        QFont cellFont(AppFonts::sans());
        cellFont.setBold(true);
        cellFont.setPixelSize(qMax(14, cell * 45 / 100));
        for (int n = 1; n <= 16; ++n) {
            // Labels 1..12 are the operands, three per row in reading order, and 13..16 are the
            // results down column 3. Example: n = 5 is row 1, column 1; n = 14 is row 1, column 3.
            const int row = n <= 12 ? (n - 1) / 3 : n - 13;
            const int col = n <= 12 ? (n - 1) % 3 : 3;
            QLabel *c = m_cells[n - 1];
            c->setFont(cellFont);
            c->setGeometry(6 + col * (cell + gap), 6 + row * (cell + gap), cell, cell);
        }
    }

    m_answerArea->setGeometry(20, areaBottom - answerLineHeight, mainWidth - 40, answerLineHeight);
    // Re-rendered on every layout so the title font follows answerLineHeight; the line stays empty
    // until the judge button sets it.
    if (!m_answerLine.isEmpty())
        m_answerArea->setText(renderAnswerLine(m_answerLine, qBound(22, answerLineHeight * 55 / 100, 36)));

    // Tool column: the four buttons at 1/10, 3/10, 5/10 and 7/10 of its height.
    m_toolPanel->setGeometry(mainWidth, 0, toolWidth, H);
    // The four tool buttons are stacked at 1/10, 3/10, 5/10 and 7/10 of the height, each a tenth
    // of H high within 48..84.
    const int buttonHeight = qBound(48, H * 10 / 100, 84);
    const int buttonPx = qBound(18, buttonHeight * 4 / 10, 30);
    m_hintButton->setStyleSheet(buttonStyle(QStringLiteral("#5fd3c4"), QStringLiteral("#21a99a"), buttonPx));
    m_judgeButton->setStyleSheet(buttonStyle(QStringLiteral("#ffc857"), QStringLiteral("#f59f00"), buttonPx));
    m_nextButton->setStyleSheet(buttonStyle(QStringLiteral("#6bb8ff"), QStringLiteral("#2f80ed"), buttonPx));
    m_exitButton->setStyleSheet(buttonStyle(QStringLiteral("#ff8a8a"), QStringLiteral("#e8505b"), buttonPx));
    const int fractions[4] = {1, 3, 5, 7};
    QPushButton *buttons[4] = {m_hintButton, m_judgeButton, m_nextButton, m_exitButton};
    for (int i = 0; i < 4; ++i)
        buttons[i]->setGeometry(16, H * fractions[i] / 10, toolWidth - 36, buttonHeight);
}

void PuzzleScreen::prepareForShow()
{
    // The counters are zeroed before onNextClicked because presentPuzzle increments the done
    // count, which becomes 1 for the first puzzle.
    m_countLabel->setText(QStringLiteral("0"));
    m_rightLabel->setText(QStringLiteral("0"));
    m_wrongLabel->setText(QStringLiteral("0"));
    m_clockLabel->setText(QStringLiteral("00:00:00"));
    m_seconds = 0;
    m_clockTimer->start();
    onNextClicked();
    m_answerBox->setFocus();
}

void PuzzleScreen::onNextClicked()
{
    presentPuzzle(nextPuzzle(Random::global()));
}

void PuzzleScreen::presentPuzzle(const Puzzle &puzzle)
{
    // The labels are the only store of the counts, so each increment parses and rewrites the text.
    m_countLabel->setText(QString::number(m_countLabel->text().toInt() + 1));
    m_answerShown = false;
    // Hiding the picture resets judged(), so the new puzzle's first judgment counts; the table is
    // hidden until this puzzle proves to have one.
    m_verdictPicture->hide();
    m_answerBox->clear();
    m_tablePanel->hide();
    m_answerLine.clear();
    m_answerArea->clear();

    m_puzzle = puzzle;
    // The question's leading line break only spaces it from the top; the label's padding does that here.
    QString shown = m_puzzle.question;
    while (shown.startsWith(QLatin1Char('\n')))
        shown.remove(0, 1);
    m_questionLabel->setText(shown);
    if (m_puzzle.table.size() == 16) {
        for (int n = 1; n <= 16; ++n) {
            const int row = n <= 12 ? (n - 1) / 3 : n - 13;
            const int col = n <= 12 ? (n - 1) % 3 : 3;
            // The puzzle's table lists four rows of four (three operands, then the result), so
            // screen label n maps to index row * 4 + col. Example: n = 13 is row 0, column 3,
            // index 3 (the first result); n = 4 is row 1, column 0, index 4.
            const QString text = m_puzzle.table.at(row * 4 + col);
            QLabel *c = m_cells[n - 1];
            c->setText(text);
            // The hidden cell is recognized as the non-empty one whose text does not start with a
            // digit, that is, the placeholder.
            const bool hidden = !text.isEmpty() && !text.at(0).isDigit();
            // Results sit in the fourth column, in a colour of their own; the hidden cell stands out.
            const QString back = hidden ? QStringLiteral("#ffe066") : col == 3 ? QStringLiteral("#d3f9d8") : QStringLiteral("#ffffff");
            const QString border = hidden ? QStringLiteral("#f08c00") : QStringLiteral("#9ccfff");
            c->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 3px solid %3; border-radius: 12px; }")
                                 .arg(back, hidden ? QStringLiteral("#d9480f") : QStringLiteral("#1f2d6b"), border));
        }
        m_tablePanel->show();
    }
    // Laid out after the table's visibility is settled, so the question height and grid geometry
    // follow the new puzzle.
    layoutScreen();

    // Every new question goes to the clipboard too, ready to paste into a note or a message.
    try {
        // The full question, leading line break included, goes to the clipboard; the catch
        // swallows any exception so presenting the puzzle is never interrupted by it.
        m_topicMemo->setPlainText(m_puzzle.question);
        m_topicMemo->selectAll();
        m_topicMemo->copy();
    } catch (...) {
    }
}

void PuzzleScreen::judge(bool withSound)
{
    // Text is judged with puzzleAnswerIsRight, which trims it and accepts only a plain decimal
    // numeral from the puzzle's accepted list.
    const bool right = puzzleAnswerIsRight(m_puzzle, m_answerBox->text());
    m_lastRight = right;
    if (withSound)
        SoundPlayer::play(right ? QStringLiteral("100down.WAV") : QStringLiteral("jiayou.WAV"));
    // At least 32px, so the mark has a size even if the picture has not yet been given geometry.
    const int mark = qMax(32, m_verdictPicture->height());
    m_verdictPicture->setPixmap((right ? Shell::rightMark() : Shell::wrongMark())
                         .scaled(mark, mark, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The first judgment of a puzzle counts; later ones only change the mark.
    if (!judged()) {
        // Counted only when judged() was still false, which is why show() comes after this step;
        // judging again can flip the mark but not the counters.
        QLabel *counter = right ? m_rightLabel : m_wrongLabel;
        counter->setText(QString::number(counter->text().toInt() + 1));
    }
    m_verdictPicture->show();
}

void PuzzleScreen::onOkClicked()
{
    judge(true);
}

void PuzzleScreen::onJudgeClicked()
{
    // Judges silently but still counts as the puzzle's first judgment if none came before; the
    // answer line is built and laid out once per puzzle, guarded by m_answerShown.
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
    // Both symbol families share one hint, and any kind not listed falls through to the generic
    // "check by substituting" hint.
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

void PuzzleScreen::onHintClicked()
{
    // After how to answer comes a hint on how to think about this kind of puzzle.
    Messages::information(this, QStringLiteral("提示！"),
                          QStringLiteral("请在答题区填入答案后，点击“确定”按钮！\n\n") + puzzleHint(m_puzzle.kind));
}

void PuzzleScreen::onKeyClicked(const QString &caption)
{
    // QLineEdit::insert replaces any selection, inserts at the caret and respects the 12-character
    // limit; focus goes back to the box afterwards.
    m_answerBox->insert(caption);
    m_answerBox->setFocus();
}

void PuzzleScreen::onClearClicked()
{
    m_answerBox->clear();
    m_answerBox->setFocus();
}

void PuzzleScreen::onClockTimer()
{
    // Wraps modulo 3600 to keep within puzzleClockText's 0..3599 range, so after 59:59 the clock
    // shows 00:00:00 again.
    m_seconds = (m_seconds + 1) % 3600;
    m_clockLabel->setText(puzzleClockText(m_seconds));
}

void PuzzleScreen::onExitClicked()
{
    // Goes through closeEvent, which stops the clock and returns to the main window.
    close();
}
