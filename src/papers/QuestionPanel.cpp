/*
 * Shows one question of a test or a review: the question text top left, an optional picture to its
 * right with an optional score line below the text, and an answer area along the bottom that holds
 * either four OptionRow choices, a tick/cross pair, or a fill-in panel with answer box, character
 * grid and fraction entry. beginQuestion resets everything and works out the question's kind.
 * showQuestion then restores a stored answer, and showReview shows the correct one, read-only.
 * relayout derives every geometry from the panel's size, and layoutAnswerArea hides every answer
 * panel before showing the one that matches m_kind. captureAnswer reads back whichever answer
 * panel is showing.
 */
#include "QuestionPanel.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QScrollArea>
#include <QTableWidget>
#include <QTextCursor>
#include <QToolButton>

#include "AnswerMarking.h"
#include "AppFonts.h"
#include "FractionView.h"

namespace {
// Ordinary text colour of an enabled option row that is not under the pointer.
const QColor kInk(0x2d, 0x3a, 0x4a);
// Text colour of an enabled row while the pointer is over it.
const QColor kHot(0x1e, 0x6f, 0xe8);
// Fill of a checked row; its border and the inner dot of the round mark use kCheckedBorder.
const QColor kChecked(0xff, 0xf4, 0xc2);
const QColor kCheckedBorder(0xff, 0xa6, 0x3d);
// Gap kept around the text area, picture and answer area in relayout.
constexpr int kMargin = 8;
// Shared by the grid's row heights and by the grid height computed in layoutFillInPanel, so the
// two always agree.
constexpr int kGridRowHeight = 48;

QString colourName(const QColor &c)
{
    // HexRgb gives "#rrggbb" with no alpha, the form the style sheets below expect.
    return c.name(QColor::HexRgb);
}
}

// A row is a fixed-width, right-aligned letter label followed by the option text, which takes all
// the remaining width. The whole frame is painted in paintEvent and reacts to hover and clicks.
OptionRow::OptionRow(const QString &letter, QWidget *parent)
    : QFrame(parent)
    , m_letter(new QLabel(letter, this))
    , m_option(new QLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 8, 0);
    layout->setSpacing(4);
    // Minimum letter column; setOptionFont widens it for large fonts but never makes it narrower
    // than 56.
    m_letter->setFixedWidth(56);
    m_letter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_option->setWordWrap(true);
    // Option text is shown literally, so characters such as '<' are never read as markup.
    m_option->setTextFormat(Qt::PlainText);
    m_option->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_letter);
    layout->addWidget(m_option, 1);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    restyle();
}

// The font is fitted again after every text change, because the number of lines may have changed.
void OptionRow::setText(const QString &text)
{
    m_option->setText(text);
    fitText();
}

// Starts from the base font given to setOptionFont and steps down one point at a time until the
// explicit lines fit the row height or the size reaches 9 points. Only '\n' breaks count as lines;
// word-wrapped lines do not. For example, with two lines and a row 48 px tall the room is 40 px,
// so a font whose line spacing is 30 px (60 px in total) shrinks until its spacing is at most 20
// px.
void OptionRow::fitText()
{
    QFont f = m_font;
    const int lines = int(m_option->text().count(QLatin1Char('\n'))) + 1;
    // Before the row has been laid out the height can be 8 or less, so room is at most 0 and the
    // base font is used unchanged.
    const int room = height() - 8;
    while (room > 0 && f.pointSize() > 9 && QFontMetrics(f).lineSpacing() * lines > room)
        f.setPointSize(f.pointSize() - 1);
    m_option->setFont(f);
}

// The room available depends on the height, so a resize has to fit the font again.
void OptionRow::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitText();
}

QString OptionRow::text() const
{
    return m_option->text();
}

void OptionRow::setChecked(bool checked)
{
    // Setting the same state again is a no-op, which avoids a needless restyle and repaint.
    if (m_checked == checked)
        return;
    m_checked = checked;
    restyle();
    update();
}

// A disabled row ignores clicks and hover and shows an arrow cursor. Clearing m_hot stops a row
// that was disabled under the pointer from keeping its hover colours.
void OptionRow::setOptionEnabled(bool enabled)
{
    m_enabled = enabled;
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!enabled)
        m_hot = false;
    restyle();
    update();
}

void OptionRow::setCentred(bool centred)
{
    m_option->setAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
}

// Stores the base font that fitText shrinks from. The letter uses a bold copy of it, and the
// letter column is widened to suit.
void OptionRow::setOptionFont(const QFont &font)
{
    m_font = font;
    m_option->setFont(font);
    fitText();
    QFont bold = font;
    bold.setBold(true);
    m_letter->setFont(bold);
    // The letter starts right of the round mark (x 10..32), however large the type.
    const int letterWidth = QFontMetrics(bold).horizontalAdvance(m_letter->text()) + 4;
    // The width is the letter's advance plus 4, plus 30 more, with a floor of 56. For example, a
    // letter advance of 30 gives letterWidth 34 and a column of 64, so the right-aligned letter
    // still clears the mark.
    m_letter->setFixedWidth(qMax(56, 32 - 6 + 4 + letterWidth));
}

// Only a left click on an enabled row emits chosen. QuestionPanel decides what that click means
// (choose or chooseJudge).
void OptionRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_enabled)
        emit chosen();
    QFrame::mousePressEvent(event);
}

void OptionRow::enterEvent(QEnterEvent *event)
{
    // Hover styling is applied only to enabled rows.
    if (m_enabled) {
        m_hot = true;
        restyle();
    }
    QFrame::enterEvent(event);
}

void OptionRow::leaveEvent(QEvent *event)
{
    // Leaving always drops the hover look, whether the row is enabled or not.
    m_hot = false;
    restyle();
    QFrame::leaveEvent(event);
}

void OptionRow::restyle()
{
    // Disabled wins over hover: grey, then blue while hot, otherwise the normal ink.
    const QColor ink = !m_enabled ? QColor(0xa0, 0xa8, 0xb2) : (m_hot ? kHot : kInk);
    // A transparent background lets the rounded shape drawn in paintEvent show through both
    // labels.
    const QString sheet = QStringLiteral("color: %1; background: transparent;").arg(colourName(ink));
    m_option->setStyleSheet(sheet);
    m_letter->setStyleSheet(sheet);
}

void OptionRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 2 px so that the 3 px checked border is not clipped at the widget edge.
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    QPainterPath path;
    path.addRoundedRect(r, 12, 12);
    // The fill follows the priority checked, then hover, then plain; the border is 3 px when
    // checked and 1.5 px otherwise.
    QColor fill = m_checked ? kChecked : (m_hot ? QColor(0xe8, 0xf3, 0xff) : QColor(0xf7, 0xfb, 0xff));
    p.fillPath(path, fill);
    p.setPen(QPen(m_checked ? kCheckedBorder : QColor(0xcf, 0xe3, 0xf5), m_checked ? 3 : 1.5));
    p.drawPath(path);
    // The round mark in front of the letter.
    const double d = qMin(22.0, height() - 10.0);
    // The mark is at most 22 px across and shrinks on short rows. For example, a row 40 px tall
    // gets 22 and a row 20 px tall gets 10, while rows 16 px tall or less get no mark.
    if (d > 6) {
        // The mark sits at x 10 and is centred vertically; with d 22 it spans x 10 to 32.
        const QRectF mark(10, (height() - d) / 2, d, d);
        p.setPen(QPen(m_enabled ? QColor(0x3d, 0x9b, 0xff) : QColor(0xb0, 0xb8, 0xc0), 2));
        p.setBrush(Qt::white);
        p.drawEllipse(mark);
        if (m_checked) {
            p.setPen(Qt::NoPen);
            p.setBrush(kCheckedBorder);
            // Insetting by a quarter on each side gives a dot half the mark's diameter.
            p.drawEllipse(mark.adjusted(d / 4, d / 4, -d / 4, -d / 4));
        }
    }
}

// Builds every child widget once. Later questions only reset, fill in, show and hide them. The
// Review variant keeps the same widgets but hides the tools for writing an answer.
QuestionPanel::QuestionPanel(QuestionPresentation::Variant variant, QWidget *parent)
    : QFrame(parent)
    , m_variant(variant)
{
    setObjectName(QStringLiteral("pnl_main"));
    // The object name limits this frame style to the panel itself, so its children do not inherit
    // the border.
    setStyleSheet(QStringLiteral("#pnl_main { background: #ffffff; border: 3px solid #bfe3ff; border-radius: 16px; }"));

    m_textArea = new QScrollArea(this);
    m_textArea->setFrameShape(QFrame::NoFrame);
    m_textArea->setWidgetResizable(true);
    m_textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textArea->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    // Created without a parent because setWidget below hands it to the scroll area.
    m_questionText = new QLabel;
    m_questionText->setObjectName(QStringLiteral("txttopic"));
    m_questionText->setWordWrap(true);
    m_questionText->setTextFormat(Qt::PlainText);
    m_questionText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_questionText->setMargin(6);
    m_questionText->setStyleSheet(QStringLiteral("color: #2d3a4a; background: transparent;"));
    // The filter turns a double click on the question text into questionDoubleClicked.
    m_questionText->installEventFilter(this);
    m_textArea->setWidget(m_questionText);

    m_scoreLine = new QLabel(this);
    m_scoreLine->setStyleSheet(QStringLiteral("color: #e0672b; background: transparent;"));
    m_scoreLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_pictureSplitter = new QFrame(this);
    m_pictureSplitter->setStyleSheet(QStringLiteral("background: #d7ecfb;"));
    m_pictureLabel = new QLabel(this);
    m_pictureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Mouse tracking delivers move events without a button held, which the review magnifier in
    // eventFilter needs.
    m_pictureLabel->setMouseTracking(true);
    m_pictureLabel->installEventFilter(this);
    // In a review the magnifier shows the whole picture when the picture label is smaller than the
    // picture; showReview sets its pixmap and size.
    m_magnifier = new QLabel(this);
    m_magnifier->setStyleSheet(QStringLiteral("background: white; border: 2px solid #3d9bff;"));
    m_magnifier->setAlignment(Qt::AlignCenter);
    m_magnifier->hide();

    m_answerArea = new QWidget(this);
    m_answerArea->setObjectName(QStringLiteral("pnlbottom"));

    const char *letters[4] = {"A:", "B:", "C:", "D:"};
    // Pointers to the four members let one loop create rows A to D. Each lambda captures its own
    // index, so row i calls choose(i).
    OptionRow **rows[4] = {&m_optionA, &m_optionB, &m_optionC, &m_optionD};
    for (int i = 0; i < 4; ++i) {
        *rows[i] = new OptionRow(QString::fromLatin1(letters[i]), m_answerArea);
        connect(*rows[i], &OptionRow::chosen, this, [this, i] { choose(i); });
    }

    m_trueFalsePanel = new QFrame(m_answerArea);
    m_trueFalsePanel->setObjectName(QStringLiteral("pnljudge"));
    // The true/false rows hide their letter and centre a single large symbol.
    m_tickRow = new OptionRow(QString(), m_trueFalsePanel);
    m_crossRow = new OptionRow(QString(), m_trueFalsePanel);
    for (OptionRow *r : {m_tickRow, m_crossRow}) {
        r->letterLabel()->hide();
        r->setCentred(true);
    }
    m_tickRow->setText(QStringLiteral("✔"));
    m_crossRow->setText(QStringLiteral("×"));
    connect(m_tickRow, &OptionRow::chosen, this, [this] { chooseJudge(true); });
    connect(m_crossRow, &OptionRow::chosen, this, [this] { chooseJudge(false); });

    m_fillInPanel = new QFrame(m_answerArea);
    m_fillInPanel->setObjectName(QStringLiteral("pnltiankong"));
    m_fillInLabel = new QLabel(QStringLiteral("请在下方直接写出最终的结果："), m_fillInPanel);
    m_fillInLabel->setStyleSheet(QStringLiteral("color: #2d3a4a;"));
    // Two or more blanks share the one box: the pupil is told how to keep the answers apart
    // (the marking takes "，", "、", "；" or spaces between them).
    m_blankHint = new QLabel(QStringLiteral("两个空的答案之间用逗号或空格隔开"), m_fillInPanel);
    m_blankHint->setObjectName(QStringLiteral("blankHint"));
    m_blankHint->setStyleSheet(QStringLiteral("color: #e0672b; font-weight: bold;"));
    m_blankHint->hide();
    m_answerBox = new QPlainTextEdit(m_fillInPanel);
    m_answerBox->setObjectName(QStringLiteral("txtkey"));
    m_answerBox->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { background: #fffef5; border: 3px solid #ffa63d; border-radius: 10px; color: #1b2a3a; }"));
    // A one-line answer fits the box without a scroll bar; longer answers still scroll.
    m_answerBox->document()->setDocumentMargin(1);
    // Buttons are parented to the fill-in panel. The fraction OK and close buttons are moved into
    // the fraction panel after creation.
    auto makeTool = [this](const QString &text, const QString &tip, const QString &colour) {
        auto *b = new QToolButton(m_fillInPanel);
        b->setText(text);
        b->setToolTip(tip);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: white; border-radius: 10px; font-weight: bold; }"
                                        "QToolButton:hover { background: #1e6fe8; }").arg(colour));
        return b;
    };
    m_clearButton = makeTool(QStringLiteral("清除"), QStringLiteral("清除输入框内容"), QStringLiteral("#ff7a6b"));
    m_infoButton = makeTool(QStringLiteral("说明"), QStringLiteral("点击查看答案说明"), QStringLiteral("#25b9b0"));
    m_handwritingButton = makeTool(QStringLiteral("手写板"), QStringLiteral("打开手写板"), QStringLiteral("#9a74f0"));
    connect(m_clearButton, &QToolButton::clicked, this, [this] {
        m_answerBox->clear();
        m_answerBox->setFocus();
    });
    connect(m_infoButton, &QToolButton::clicked, this, &QuestionPanel::infoRequested);
    connect(m_handwritingButton, &QToolButton::clicked, this, &QuestionPanel::handwritingRequested);

    m_fractionButton = makeTool(QStringLiteral("分数"), QStringLiteral("用分数线写分数"), QStringLiteral("#3aa0ff"));
    // Toggles the entry: a hidden panel is shown and a shown one is hidden.
    connect(m_fractionButton, &QToolButton::clicked, this, [this] { showFractionEntry(m_fractionPanel->isHidden()); });

    // 2 rows × 16 columns = 32 cells, filled row by row from gridCharacters.
    m_characterGrid = new QTableWidget(2, 16, m_fillInPanel);
    m_characterGrid->horizontalHeader()->hide();
    m_characterGrid->verticalHeader()->hide();
    m_characterGrid->horizontalHeader()->setMinimumSectionSize(10);
    m_characterGrid->verticalHeader()->setMinimumSectionSize(10);
    m_characterGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_characterGrid->setSelectionMode(QAbstractItemView::NoSelection);
    // The grid never takes focus, so clicking a cell leaves the caret in the answer box, where
    // insertGridText puts the text.
    m_characterGrid->setFocusPolicy(Qt::NoFocus);
    m_characterGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_characterGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_characterGrid->setStyleSheet(QStringLiteral("QTableWidget { background: #f2f9ff; gridline-color: #bfe3ff; border: 1px solid #8fc9f5; color: #2d3a4a; }"));
    const QStringList cells = gridCharacters();
    for (int i = 0; i < 32; ++i) {
        auto *item = new QTableWidgetItem(cells.value(i));
        item->setTextAlignment(Qt::AlignCenter);
        m_characterGrid->setItem(i / 16, i % 16, item);
    }
    // 16 columns of 35 px give the 562 px grid width (2 px of frame included) that
    // layoutFillInPanel uses.
    for (int c = 0; c < 16; ++c)
        m_characterGrid->setColumnWidth(c, 35);
    // Rows a child's finger (or a shaky mouse) can hit: 48 pixels tall.
    for (int r = 0; r < 2; ++r)
        m_characterGrid->setRowHeight(r, kGridRowHeight);
    connect(m_characterGrid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // The last cell is empty, so clicking it inserts nothing.
        if (QTableWidgetItem *item = m_characterGrid->item(row, column))
            insertGridText(item->text());
    });

    // The fraction entry: a whole number, then the numerator over the bar over the denominator.
    m_fractionPanel = new QFrame(m_fillInPanel);
    m_fractionPanel->setObjectName(QStringLiteral("pnlfraction"));
    m_fractionPanel->setStyleSheet(QStringLiteral(
        "QFrame#pnlfraction { background: #f2f9ff; border: 2px solid #3aa0ff; border-radius: 10px; }"
        "QLineEdit { background: #fffef5; border: 2px solid #ffa63d; border-radius: 6px; color: #1b2a3a; }"
        "QLabel { color: #2d3a4a; }"));
    // The validator and the maximum length allow only digits from 0 to 99999, with no sign.
    auto makeNumberBox = [this](const QString &name) {
        auto *box = new QLineEdit(m_fractionPanel);
        box->setObjectName(name);
        box->setAlignment(Qt::AlignCenter);
        box->setValidator(new QIntValidator(0, 99999, box));
        box->setMaxLength(5);
        return box;
    };
    m_wholeEdit = makeNumberBox(QStringLiteral("txtwhole"));
    m_wholeEdit->setToolTip(QStringLiteral("带分数的整数部分，没有就空着"));
    m_numeratorEdit = makeNumberBox(QStringLiteral("txtnumerator"));
    m_numeratorEdit->setToolTip(QStringLiteral("分子"));
    m_denominatorEdit = makeNumberBox(QStringLiteral("txtdenominator"));
    m_denominatorEdit->setToolTip(QStringLiteral("分母"));
    auto *wholeLabel = new QLabel(QStringLiteral("整数部分\n(可不填)"), m_fractionPanel);
    wholeLabel->setObjectName(QStringLiteral("fractionWholeLabel"));
    wholeLabel->setAlignment(Qt::AlignCenter);
    auto *bar = new QFrame(m_fractionPanel);
    bar->setObjectName(QStringLiteral("fractionBar"));
    bar->setStyleSheet(QStringLiteral("background: #1b2a3a; border: none;"));
    m_fractionOkButton = makeTool(QStringLiteral("填入"), QStringLiteral("把分数写进答案框"), QStringLiteral("#2fb85a"));
    m_fractionOkButton->setParent(m_fractionPanel);
    m_fractionCloseButton = makeTool(QStringLiteral("收起"), QStringLiteral("收起分数输入"), QStringLiteral("#8a97a8"));
    m_fractionCloseButton->setParent(m_fractionPanel);
    // The panel closes only when a fraction was inserted. On failure it stays open with focus on
    // the box that needs input.
    connect(m_fractionOkButton, &QToolButton::clicked, this, [this] {
        if (insertFraction())
            showFractionEntry(false);
    });
    connect(m_fractionCloseButton, &QToolButton::clicked, this, [this] { showFractionEntry(false); });
    // Enter in the denominator, the last box to be filled, acts like the OK button.
    connect(m_denominatorEdit, &QLineEdit::returnPressed, m_fractionOkButton, &QToolButton::click);
    m_fractionPanel->hide();

    m_answerView = new FractionView(m_fillInPanel);
    m_answerView->setObjectName(QStringLiteral("answerView"));
    m_answerView->setStyleSheet(QStringLiteral("background: #fffef5; border: 3px solid #ffa63d; border-radius: 10px;"));
    // The background is filled from the palette's Window role, so the palette is set to the same
    // colours as the style sheet.
    m_answerView->setAutoFillBackground(true);
    {
        QPalette pal = m_answerView->palette();
        pal.setColor(QPalette::Window, QColor(0xff, 0xfe, 0xf5));
        pal.setColor(QPalette::WindowText, QColor(0x1b, 0x2a, 0x3a));
        m_answerView->setPalette(pal);
    }
    m_answerView->hide();

    // A review shows the correct result only: no tools to write with.
    if (variant == QuestionPresentation::Variant::Review) {
        m_fillInLabel->setText(QStringLiteral("正确答案："));
        // The fraction button also stays hidden in a review, because layoutFillInPanel returns
        // before it would show it.
        for (QWidget *tool : std::initializer_list<QWidget *>{m_clearButton, m_infoButton, m_characterGrid, m_handwritingButton, m_fractionButton})
            tool->hide();
    }

    // Needs every row and label created above. reset then runs relayout for the first layout.
    setFontSizes(20, 20);
    reset();
}

// 31 symbols plus one empty string give exactly 32 cells. Indices 0–15 fill the top row and 16–31
// the bottom row.
QStringList QuestionPanel::gridCharacters()
{
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
            QStringLiteral("＋"), QStringLiteral("－"), QStringLiteral("×"), QStringLiteral("÷"), QStringLiteral("，"),
            QStringLiteral("("), QStringLiteral("＜"), QStringLiteral("＞"), QStringLiteral("＝"), QStringLiteral("%"),
            QStringLiteral("°"), QStringLiteral("○"), QStringLiteral("●"), QStringLiteral("◇"), QStringLiteral("◆"),
            QStringLiteral("▲"), QStringLiteral("△"), QStringLiteral("□"), QStringLiteral("."), QStringLiteral("∶"),
            QStringLiteral(")"), QString()};
}

void QuestionPanel::showFractionEntry(bool shown)
{
    // A review never shows the fraction entry, whatever the caller asks for.
    if (m_variant == QuestionPresentation::Variant::Review)
        shown = false;
    m_fractionPanel->setVisible(shown);
    if (shown) {
        // The fraction panel overlaps the character grid, so it is raised above it.
        m_fractionPanel->raise();
        m_numeratorEdit->setFocus();
    }
}

bool QuestionPanel::insertFraction()
{
    const QString whole = m_wholeEdit->text().trimmed();
    const QString numerator = m_numeratorEdit->text().trimmed();
    const QString denominator = m_denominatorEdit->text().trimmed();
    // Needs a numerator and a non-zero denominator; the whole-number part is optional. Focus goes
    // to the denominator if it is empty or zero, otherwise to the numerator.
    if (numerator.isEmpty() || denominator.isEmpty() || denominator.toLongLong() == 0) {
        (denominator.isEmpty() || denominator.toLongLong() == 0 ? m_denominatorEdit : m_numeratorEdit)->setFocus();
        return false;
    }
    QString text = numerator + QLatin1Char('/') + denominator;
    // An empty or zero whole part is left out. For example, 2, 3 and 4 give "2又3/4", while 0, 3
    // and 4 give "3/4".
    if (!whole.isEmpty() && whole.toLongLong() != 0)
        text = whole + QStringLiteral("又") + text;
    // The three boxes are cleared only after a successful insert.
    insertGridText(text);
    m_wholeEdit->clear();
    m_numeratorEdit->clear();
    m_denominatorEdit->clear();
    return true;
}

void QuestionPanel::insertGridText(const QString &text)
{
    // Inserting through the box's own cursor replaces any selection and leaves the caret after the
    // new text.
    QTextCursor cursor = m_answerBox->textCursor();
    cursor.insertText(text);
    m_answerBox->setTextCursor(cursor);
    m_answerBox->setFocus();
}

// Maps 0–3 to rows A–D; any other index gives nullptr.
OptionRow *QuestionPanel::option(int index) const
{
    switch (index) {
    case 0: return m_optionA;
    case 1: return m_optionB;
    case 2: return m_optionC;
    case 3: return m_optionD;
    default: return nullptr;
    }
}

// Question and option fonts have a floor of 8 points. The tick and cross are 6 points larger and
// bold. The remaining fonts have fixed sizes that do not follow either argument.
void QuestionPanel::setFontSizes(int questionSize, int optionSize)
{
    m_optionFontSize = optionSize;
    QFont q(AppFonts::sans());
    q.setPointSize(qMax(8, questionSize));
    m_questionText->setFont(q);
    QFont o(AppFonts::sans());
    o.setPointSize(qMax(8, optionSize));
    for (int i = 0; i < 4; ++i)
        option(i)->setOptionFont(o);
    QFont judge(AppFonts::sans());
    judge.setPointSize(qMax(8, optionSize + 6));
    judge.setBold(true);
    m_tickRow->setOptionFont(judge);
    m_crossRow->setOptionFont(judge);
    QFont small(AppFonts::sans());
    small.setPointSize(13);
    m_scoreLine->setFont(small);
    m_fillInLabel->setFont(small);
    m_blankHint->setFont(small);
    QFont box(AppFonts::sans());
    box.setPointSize(20);
    m_answerBox->setFont(box);
    QFont grid(AppFonts::sans());
    grid.setPointSize(14);
    m_characterGrid->setFont(grid);
    QFont tool(AppFonts::sans());
    tool.setPointSize(11);
    for (QToolButton *b : {m_clearButton, m_infoButton, m_handwritingButton, m_fractionButton, m_fractionOkButton, m_fractionCloseButton})
        b->setFont(tool);
    for (QLineEdit *e : {m_wholeEdit, m_numeratorEdit, m_denominatorEdit})
        e->setFont(grid);
    m_answerView->setFont(box);
}

void QuestionPanel::setCompact(bool compact)
{
    // Compact mode shortens the answer box from 64 to 54 px, which moves the grid up.
    m_compact = compact;
    layoutFillInPanel();
    layoutAnswerArea();
}

void QuestionPanel::setAnswerAreaHeight(int height)
{
    // A floor of 60 px; relayout can still make the area smaller when the panel itself is short.
    m_answerHeight = qMax(60, height);
    relayout();
}

void QuestionPanel::hideAnswerPanels()
{
    for (int i = 0; i < 4; ++i)
        option(i)->hide();
    m_trueFalsePanel->hide();
    m_fillInPanel->hide();
}

// Returns to an empty state: no picture, no answer panel, every row unchecked and enabled, an
// editable, empty answer box, Kind::None and no options. The question text and the score line's
// visibility are left as they are.
void QuestionPanel::reset()
{
    m_picture = QImage();
    m_box = {};
    m_pictureLabel->clear();
    m_pictureLabel->hide();
    m_pictureSplitter->hide();
    m_magnifier->hide();
    m_magnifier->clear();
    hideAnswerPanels();
    m_scoreLine->clear();
    for (int i = 0; i < 4; ++i) {
        option(i)->setChecked(false);
        option(i)->setOptionEnabled(true);
    }
    m_tickRow->setChecked(false);
    m_crossRow->setChecked(false);
    m_tickRow->setOptionEnabled(true);
    m_crossRow->setOptionEnabled(true);
    m_answerBox->clear();
    m_answerBox->setReadOnly(false);
    m_answerBox->show();
    m_answerView->hide();
    m_answerView->setText(QString());
    m_fractionPanel->hide();
    m_fractionAnswer = false;
    m_kind = Kind::None;
    m_optionCount = 0;
    relayout();
}

// Drops only the picture, keeping the question and the answer, and gives the text the full width.
void QuestionPanel::hidePicture()
{
    m_picture = QImage();
    m_box = {};
    m_pictureLabel->clear();
    m_pictureLabel->hide();
    m_pictureSplitter->hide();
    m_magnifier->hide();
    relayout();
}

// Shared start of showQuestion and showReview. It calls reset first, so nothing from the previous
// question survives. It returns the cleaned options for the caller to put into the rows.
// m_fractionAnswer decides whether layoutFillInPanel adds the fraction button.
QStringList QuestionPanel::beginQuestion(const Question &question, const QImage &picture)
{
    reset();
    m_picture = picture;
    m_box = QuestionPresentation::pictureBox(picture);
    m_questionText->setText(QuestionPresentation::keepBlanksWhole(question.text));
    m_scoreLine->setText(QStringLiteral("本题分数：") + QString::number(question.points) + QStringLiteral("分"));
    const QStringList cleaned = QuestionPresentation::cleanOptions(question.options);
    m_kind = QuestionPresentation::kindOf(question.type, cleaned);
    m_fractionAnswer = m_kind == Kind::FillIn && AnswerMarking::isFractionAnswer(question.text, question.answer);
    // The blank hint and the example placeholder appear only in a test, and only for fill-in
    // questions with two or more blanks.
    const bool severalBlanks = m_kind == Kind::FillIn && m_variant == QuestionPresentation::Variant::Test
        && QuestionPresentation::blankCount(question.text) >= 2;
    m_blankHint->setVisible(severalBlanks);
    m_answerBox->setPlaceholderText(severalBlanks ? QStringLiteral("例如：3，5") : QString());
    return cleaned;
}

void QuestionPanel::showQuestion(const Question &question, const QImage &picture, const QString &stored)
{
    // Puts the stored answer back into the control for this question's kind.
    const QStringList cleaned = beginQuestion(question, picture);
    switch (m_kind) {
    case Kind::FillIn:
        m_answerBox->setPlainText(stored);
        m_answerBox->moveCursor(QTextCursor::End);
        break;
    case Kind::GeneralChoice:
    case Kind::FractionChoice: {
        m_optionCount = QuestionPresentation::optionCount(question.options);
        for (int i = 0; i < 4; ++i) {
            option(i)->setText(cleaned.at(i));
            option(i)->setCentred(m_kind == Kind::FractionChoice);
        }
        // A negative index means no stored choice, so every row stays unchecked.
        const int checked = AnswerMarking::choiceIndex(stored);
        if (checked >= 0)
            option(checked)->setChecked(true);
        break;
    }
    case Kind::TrueFalse:
        // Any stored value other than "√" or "×" leaves both rows unchecked.
        m_tickRow->setChecked(stored == QStringLiteral("√"));
        m_crossRow->setChecked(stored == QStringLiteral("×"));
        break;
    case Kind::None:
        break;
    }
    placePicture();
    relayout();
    // Focus is given after relayout, which is what shows the fill-in panel.
    if (m_kind == Kind::FillIn)
        m_answerBox->setFocus();
}

// Shows the correct answer and lets the pupil change nothing. In a review, choose and chooseJudge
// ignore clicks and the fill-in box is read-only.
void QuestionPanel::showReview(const Question &question, const QImage &picture)
{
    const QStringList cleaned = beginQuestion(question, picture);
    switch (m_kind) {
    case Kind::FillIn:
        m_answerBox->setPlainText(question.answer);
        m_answerBox->setReadOnly(true);
        // Fraction answers are drawn by the FractionView in place of the plain text box.
        if (m_fractionAnswer) {
            m_answerView->setText(question.answer);
            m_answerView->show();
            m_answerBox->hide();
        }
        break;
    case Kind::GeneralChoice:
    case Kind::FractionChoice: {
        m_optionCount = QuestionPresentation::optionCount(question.options);
        const int right = AnswerMarking::choiceIndex(question.answer);
        for (int i = 0; i < 4; ++i) {
            option(i)->setText(cleaned.at(i));
            option(i)->setCentred(m_kind == Kind::FractionChoice);
            // Only the correct row stays enabled and checked. When the answer is not a valid
            // choice, every row is disabled and none is checked.
            option(i)->setOptionEnabled(right < 0 || i == right);
            option(i)->setChecked(i == right);
        }
        if (right < 0)
            for (int i = 0; i < 4; ++i)
                option(i)->setOptionEnabled(false);
        break;
    }
    case Kind::TrueFalse: {
        // Only the row matching the answer stays enabled. An answer that is neither symbol
        // disables and unchecks both rows.
        const bool right = question.answer == QStringLiteral("√");
        const bool wrong = question.answer == QStringLiteral("×");
        m_tickRow->setChecked(right);
        m_crossRow->setChecked(wrong);
        m_tickRow->setOptionEnabled(right);
        m_crossRow->setOptionEnabled(wrong);
        break;
    }
    case Kind::None:
        break;
    }
    if (!m_picture.isNull() && m_box.width > 0) {
        QPixmap pix = QPixmap::fromImage(m_picture);
        m_magnifier->setPixmap(pix);
        // The magnifier holds the full-size picture plus 4 px for its border, at least 158×118.
        // For example, a 300×100 picture gives 304×118.
        m_magnifier->resize(qMax(158, pix.width() + 4), qMax(118, pix.height() + 4));
    }
    placePicture();
    relayout();
}

void QuestionPanel::choose(int index)
{
    // Reviews are read-only, so clicks on rows change nothing.
    if (m_variant == QuestionPresentation::Variant::Review)
        return;
    // Checking one row unchecks the other three, so at most one is checked.
    for (int i = 0; i < 4; ++i)
        option(i)->setChecked(i == index);
}

void QuestionPanel::chooseJudge(bool right)
{
    // Likewise read-only in a review.
    if (m_variant == QuestionPresentation::Variant::Review)
        return;
    // Exactly one of the two rows is checked after any click.
    m_tickRow->setChecked(right);
    m_crossRow->setChecked(!right);
}

// Reads whichever answer panel layoutAnswerArea left showing. An empty string means a choice
// question with nothing chosen, and nullopt means no answer panel is shown (Kind::None).
std::optional<QString> QuestionPanel::captureAnswer() const
{
    if (!m_fillInPanel->isHidden())
        return AnswerMarking::canonicalFillIn(m_answerBox->toPlainText());
    if (!m_trueFalsePanel->isHidden())
        return AnswerMarking::trueFalseAnswer(m_tickRow->isChecked(), m_crossRow->isChecked());
    if (!m_optionA->isHidden()) {
        for (int i = 0; i < 4; ++i)
            if (option(i)->isChecked())
                return AnswerMarking::choiceAnswer(i);
        return QString();
    }
    return std::nullopt;
}

void QuestionPanel::setScoreLine(const QString &text)
{
    m_scoreLine->setText(text);
}

void QuestionPanel::setScoreLineVisible(bool visible)
{
    // Showing or hiding the line changes the text area's height, so relayout runs again.
    m_scoreLine->setVisible(visible);
    relayout();
}

// Only shows or hides the picture widgets. Their geometry and pixmap are set in relayout.
void QuestionPanel::placePicture()
{
    if (m_box.width <= 0) {
        m_pictureLabel->hide();
        m_pictureSplitter->hide();
        return;
    }
    m_pictureLabel->show();
    m_pictureSplitter->show();
}

QSize QuestionPanel::fillInSize() const
{
    return m_fillInPanel->size();
}

// A review uses a fixed 420×124 layout. In a test, the label row is 26 px, then the box (64, or 54
// when compact), then the grid at gridTop = 4 + 26 + 64 + 8 = 102. This makes the panel (10 + 562
// + 8 + 64 + 10) × (102 + 98 + 6) = 654 × 206.
void QuestionPanel::layoutFillInPanel()
{
    if (m_variant == QuestionPresentation::Variant::Review) {
        m_fillInLabel->setGeometry(10, 4, 400, 26);
        m_answerBox->setGeometry(10, 32, 400, 64);
        m_answerView->setGeometry(10, 32, 400, 84);
        m_fillInPanel->resize(420, 124);
        return;
    }
    // Text box with its two buttons, then the character grid with the handwriting button.
    const int boxHeight = m_compact ? 54 : 64;
    const int labelHeight = 26;
    const int gridWidth = 16 * 35 + 2, gridHeight = 2 * kGridRowHeight + 2;
    // The hint starts just after the label's actual text and stretches to the right edge of the
    // handwriting button.
    const int labelWidth = m_fillInLabel->fontMetrics().horizontalAdvance(m_fillInLabel->text()) + 8;
    m_fillInLabel->setGeometry(10, 4, gridWidth, labelHeight);
    m_blankHint->setGeometry(10 + labelWidth, 4, qMax(0, gridWidth + 8 + 64 - labelWidth), labelHeight);
    // Fraction answers add the 分数 button beside the box.
    const int tools = m_fractionAnswer ? 3 : 2;
    m_fractionButton->setVisible(m_fractionAnswer);
    // Each tool takes a 56 px slot at the right end of the grid width. With two tools the box is
    // 562 − 112 = 450 px wide and the clear button starts 6 px after it, at x 466.
    m_answerBox->setGeometry(10, 4 + labelHeight, gridWidth - tools * 56, boxHeight);
    if (m_fractionAnswer)
        m_fractionButton->setGeometry(10 + gridWidth - 3 * 56 + 6, 4 + labelHeight, 50, boxHeight);
    m_clearButton->setGeometry(10 + gridWidth - 2 * 56 + 6, 4 + labelHeight, 50, boxHeight);
    m_infoButton->setGeometry(10 + gridWidth - 56 + 6, 4 + labelHeight, 50, boxHeight);
    const int gridTop = 4 + labelHeight + boxHeight + 8;
    m_characterGrid->setGeometry(10, gridTop, gridWidth, gridHeight);
    // The fraction entry covers the grid: whole number, numerator over denominator, two buttons.
    m_fractionPanel->setGeometry(10, gridTop - 4, gridWidth, gridHeight + 8);
    {
        // The fraction panel is 98 + 8 = 106 px tall, so each box is (106 − 14) / 2 = 46 px: the
        // numerator at y 4, the denominator at y 56, and the bar at y 52 between them.
        const int h = m_fractionPanel->height();
        const int boxH = (h - 14) / 2;
        // The bar and the whole-number label are constructor locals with no member pointer, so
        // they are found by object name.
        auto *label = m_fractionPanel->findChild<QFrame *>(QStringLiteral("fractionBar"));
        if (auto *wholeLabel = m_fractionPanel->findChild<QLabel *>(QStringLiteral("fractionWholeLabel")))
            wholeLabel->setGeometry(6, 4, 108, h - 8);
        m_wholeEdit->setGeometry(120, (h - boxH) / 2, 70, boxH);
        m_numeratorEdit->setGeometry(200, 4, 90, boxH);
        if (label)
            label->setGeometry(196, h / 2 - 1, 98, 3);
        m_denominatorEdit->setGeometry(200, h - 4 - boxH, 90, boxH);
        m_fractionOkButton->setGeometry(gridWidth - 2 * 86, 10, 80, h - 20);
        m_fractionCloseButton->setGeometry(gridWidth - 86, 10, 80, h - 20);
    }
    // The handwriting button sits to the right of the grid and matches its height.
    m_handwritingButton->setGeometry(10 + gridWidth + 8, gridTop, 64, gridHeight);
    m_fillInPanel->resize(10 + gridWidth + 8 + 64 + 10, gridTop + gridHeight + 6);
}

void QuestionPanel::layoutAnswerArea()
{
    using namespace QuestionPresentation;
    // The fill-in panel is sized first, so fillInSize reports the current size to the layout rule.
    layoutFillInPanel();
    // The true/false panel is 200–420 px wide and 50–100 px tall. For example, an answer area of
    // 600×150 gives 420×100, with the tick spanning 0–204 and the cross 216–420.
    m_trueFalsePanel->resize(qMin(420, qMax(200, m_answerArea->width() - 20)), qMin(100, qMax(50, m_answerArea->height() - 10)));
    const int half = m_trueFalsePanel->width() / 2;
    m_tickRow->setGeometry(0, 0, half - 6, m_trueFalsePanel->height());
    m_crossRow->setGeometry(half + 6, 0, m_trueFalsePanel->width() - half - 6, m_trueFalsePanel->height());

    // Every answer panel is hidden first, so only the one shown below is visible, which is what
    // captureAnswer relies on.
    hideAnswerPanels();
    const AnswerLayout l = QuestionPresentation::layoutAnswerArea(m_kind, m_optionCount, m_answerArea->size(), m_variant,
                                                                  m_trueFalsePanel->size(), fillInSize());
    switch (m_kind) {
    case Kind::GeneralChoice:
    case Kind::FractionChoice:
        // Only the rows the layout returns are shown; any rows beyond that stay hidden.
        for (int i = 0; i < l.options.size(); ++i) {
            option(i)->setGeometry(l.options.at(i));
            option(i)->show();
        }
        break;
    case Kind::TrueFalse:
        m_trueFalsePanel->setGeometry(l.judge);
        m_trueFalsePanel->show();
        break;
    case Kind::FillIn:
        m_fillInPanel->setGeometry(l.fillIn);
        m_fillInPanel->show();
        break;
    case Kind::None:
        break;
    }
}

// Splits the panel into a top part (text, score line, picture) and the answer area along the
// bottom, then lays out the answer area. The answer area takes m_answerHeight but always leaves at
// least 40 px above it. For example, with h 600 and m_answerHeight 250 the area starts at y 342
// and the top is 600 − 24 − 250 = 326 px tall.
void QuestionPanel::relayout()
{
    const int w = width(), h = height();
    const int inner = w - 2 * kMargin;
    const int answer = qMin(m_answerHeight, qMax(0, h - 2 * kMargin - 40));
    m_answerArea->setGeometry(kMargin, h - kMargin - answer, inner, answer);
    const int topHeight = qMax(20, h - 3 * kMargin - answer);

    // The picture box: its width by the picture rule, but the question text keeps at least 40 %.
    int boxWidth = 0;
    // The picture is capped at 60 % of the inner width. An 800 px panel has an inner width of 784,
    // so the cap is 470 px; 2 more pixels go to the splitter.
    if (m_box.width > 0)
        boxWidth = qMin(m_box.width, inner * 6 / 10);
    const int textWidth = inner - (boxWidth > 0 ? boxWidth + 2 : 0);
    const int scoreHeight = m_scoreLine->isHidden() ? 0 : 26;
    m_textArea->setGeometry(kMargin, kMargin, textWidth, topHeight - scoreHeight);
    m_scoreLine->setGeometry(kMargin, kMargin + topHeight - scoreHeight, textWidth - 6, scoreHeight);
    if (boxWidth > 0) {
        m_pictureSplitter->setGeometry(kMargin + textWidth, kMargin, 2, topHeight);
        m_pictureLabel->setGeometry(kMargin + textWidth + 2, kMargin, boxWidth, topHeight);
        const QPixmap pix = QPixmap::fromImage(m_picture);
        m_pictureLabel->setScaledContents(false);
        // A stretched picture fills the label whatever its aspect ratio. Otherwise it is shown at
        // full size from the top left, and whatever does not fit is cut off.
        if (m_box.stretch)
            m_pictureLabel->setPixmap(pix.scaled(m_pictureLabel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        else
            m_pictureLabel->setPixmap(pix);
    }
    // The magnifier is pinned to the bottom-right corner of the top part whenever it holds a
    // picture.
    if (!m_magnifier->pixmap().isNull())
        m_magnifier->move(w - kMargin - m_magnifier->width(), kMargin + topHeight - m_magnifier->height());
    layoutAnswerArea();
}

void QuestionPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Every size change recomputes the whole layout.
    relayout();
}

bool QuestionPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The double click is reported in both variants, and the event still reaches the label.
    if (watched == m_questionText && event->type() == QEvent::MouseButtonDblClick)
        emit questionDoubleClicked();
    if (watched == m_pictureLabel && m_variant == QuestionPresentation::Variant::Review) {
        if (event->type() == QEvent::MouseMove && !m_picture.isNull()) {
            // The magnifier appears only when the label is narrower or shorter than the picture;
            // leaving the label hides it again.
            const bool shrunk = m_pictureLabel->width() < m_picture.width() || m_pictureLabel->height() < m_picture.height();
            if (shrunk) {
                m_magnifier->raise();
                m_magnifier->show();
            }
        } else if (event->type() == QEvent::Leave) {
            m_magnifier->hide();
        }
    }
    // Events are never consumed here; each one goes on to the base filter.
    return QFrame::eventFilter(watched, event);
}
