/*
 * Runs the worksheet screen. A left tool panel holds the operation check boxes, three combo boxes
 * and six coloured buttons. The right side switches between a welcome text, a progress label and
 * bar while a paper is composed, and a scrolling paper of pre-built rows, each a question label,
 * an answer box and a mark label, laid out in one or two columns. Composing reads the choices,
 * calls composePaper with a progress callback, fills the rows and starts the clock; handing in
 * compares each typed answer with the stored one, shows marks and writes the score into the
 * header. A keypad floats over the window, normally placed in a strip reserved to the right of the
 * paper. Title, answer key and paper colour live in the WorksheetState singleton, and s_current
 * points to the screen while it is alive.
 */
#include "WorksheetScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "AppFonts.h"
#include "Look.h"
#include "Messages.h"
#include "Random.h"
#include "Report.h"
#include "ScreenRegistry.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "WorksheetHeaderDialog.h"
#include "WorksheetPrint.h"
#include "WorksheetRtf.h"
#include "WorksheetState.h"

using namespace worksheet;

namespace {
// Rows are created once in buildPaper and reused for every paper. Composing fills the first
// questions.size() of them and hides the rest.
constexpr int kRows = 100;
// Also used by layoutRows as a fallback, when the right-hand side has not been laid out yet.
constexpr int kToolPanelWidth = 236;
// The height of each row; the answer box is centred vertically inside it.
constexpr int kLabelHeight = 45;
constexpr int kRowGap = 20;          // between rows, so that a mark fits under its box
// The usual gap between the two columns. layoutRows narrows it, down to 16, when questions are too
// long.
constexpr int kColumnGap = 50;
// The left margin of the paper and of its section labels.
constexpr int kLeft = 10;

// One colour per tool button, in the order compose, hand in, save, print, settings, close.
const char *const kToolColours[] = {"#ff7a6b", "#ffa63d", "#4cc46a", "#3d9bff", "#9a74f0", "#25b9b0"};

// The gradient runs from the colour lightened to 118 % down to darkened to 112 %. Hover shows the
// light end and pressed shows the dark end, with the 2-pixel extra top padding making the text
// sink.
QString buttonStyle(const QString &colour)
{
    const QColor c(colour);
    return QStringLiteral(
               "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
               " color: white; border: none; border-radius: 14px; padding: 6px 10px;"
               " font-size: 16pt; font-weight: bold; }"
               "QPushButton:hover { background: %1; }"
               "QPushButton:pressed { background: %2; padding-top: 8px; }")
        .arg(c.lighter(118).name(), c.darker(112).name());
}

// The point sizes of the measuring label, as even pixel sizes so that the half-width
// characters of the question font are exactly half a full-width one.
int questionPixelSize(int displayWidth)
{
    // For example, a 1024-pixel display gets 18 px, 1280 gets 22 px and 1920 gets 26 px.
    if (displayWidth < 1200)
        return 18;   // 14 pt
    if (displayWidth > 1300)
        return 26;   // 19 pt
    return 22;       // 16 pt
}
}

// Being a QPointer, it becomes null by itself when the screen is deleted; the destructor also
// clears it.
QPointer<WorksheetScreen> WorksheetScreen::s_current;

WorksheetScreen *WorksheetScreen::current()
{
    return s_current;
}

namespace {
// The bracket part of kAnswerBlank. Question texts end in it, and it is the part widened on
// screen.
const QString kBlank = QStringLiteral("(      )");

// On screen the blank is as wide as its answer box and a little more, so the box covers the
// spaces between the brackets and both brackets stay in sight.
QString withRoomForAnswer(const QString &text, const QFontMetrics &metrics, int fullWidth)
{
    // Uses the last occurrence, since the blank ends the question; text without a blank comes back
    // unchanged.
    const int at = int(text.lastIndexOf(kBlank));
    if (at < 0)
        return text;
    // At least 1 pixel, so the division below cannot be by zero.
    const int space = qMax(1, metrics.horizontalAdvance(QLatin1Char(' ')));
    // The spaces needed to span three full widths plus 8 pixels, rounded up, with never fewer than
    // six. For example, fullWidth 22 and a space of 11 give ceil(74 / 11) = 7 spaces.
    const int spaces = qMax(6, (3 * fullWidth + 8 + space - 1) / space);
    return text.left(at) + QLatin1Char('(') + QString(spaces, QLatin1Char(' ')) + QLatin1Char(')')
        + text.mid(at + kBlank.size());
}

// Where the answer box starts: just after the blank's "(".
int blankOffset(const QString &text, const QFontMetrics &metrics)
{
    // Searches for "(" followed by six spaces, which a widened blank still starts with. The box
    // starts 2 pixels after the measured "(", and at 0 when there is no blank.
    const int at = int(text.lastIndexOf(QStringLiteral("(      ")));
    return at < 0 ? 0 : metrics.horizontalAdvance(text.left(at + 1)) + 2;
}
}

WorksheetScreen::WorksheetScreen()
    : ScreenWindow(true)
{
    setObjectName(QStringLiteral("WorksheetScreen"));
    setWindowTitle(QStringLiteral("智能出题"));
    // Closing the window deletes it, which also nulls s_current.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("WorksheetScreen { background: #eaf7ff; }"));
    // Each opening starts on the default paper colour.
    WorksheetState::instance().paperColor = WorksheetState::defaultColor();
    // Kept as a member function object, so it can be replaced; onSaveClicked only calls it. It
    // returns the path, or empty when cancelled.
    m_chooseSaveFile = [](QWidget *parent) {
        // The sheet is written as rich text, so a name without an extension gets ".rtf".
        QString selected = QStringLiteral("写字板文档(*.rtf)");
        const QString name = QFileDialog::getSaveFileName(
            parent, QStringLiteral("请输入要保存的文件名！"), QString(),
            QStringLiteral("Word文档(*.doc);;写字板文档(*.rtf);;文本文件(*.txt)"), &selected);
        // A cancelled dialog gives an empty name, returned as is. A name with any suffix is also
        // kept, so "sheet.txt" stays a .txt name over RTF content.
        if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
            return name;
        // The default extension follows the chosen filter.
        if (selected.contains(QStringLiteral("*.doc")))
            return name + QStringLiteral(".doc");
        if (selected.contains(QStringLiteral("*.txt")))
            return name + QStringLiteral(".txt");
        return name + QStringLiteral(".rtf");
    };

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_toolPanel = new QWidget(this);
    m_toolPanel->setObjectName(QStringLiteral("pnlTool"));
    m_toolPanel->setFixedWidth(kToolPanelWidth);
    m_toolPanel->setAttribute(Qt::WA_StyledBackground);
    m_toolPanel->setStyleSheet(QStringLiteral(
        "#pnlTool { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7fd3ff, stop:1 #c9f0d8); }"
        "QCheckBox { font-size: 14pt; color: #2d3a4a; spacing: 6px; }"
        "QCheckBox::indicator { width: 22px; height: 22px; }"
        "QCheckBox:disabled { color: #8797a8; }"
        "QLabel { color: #2d3a4a; }")
        + Look::comboStyle(17));
    buildToolPanel(m_toolPanel);
    layout->addWidget(m_toolPanel);

    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    layout->addWidget(right, 1);

    m_welcome = new QLabel(right);
    m_welcome->setAlignment(Qt::AlignCenter);
    m_welcome->setWordWrap(true);
    m_welcome->setText(QStringLiteral("<div style='font-size:34pt; color:#3d9bff; font-weight:bold;'>智能出题</div>"
                                      "<div style='font-size:20pt; color:#2d3a4a; margin-top:18px;'>"
                                      "请选择相应的试卷类型，然后点击“出题”</div>"
                                      "<div style='font-size:16pt; color:#5b6b7d; margin-top:14px;'>"
                                      "在左边选好运算、范围和题量，<br>再点“出　题”，试卷就出来啦！</div>"));
    rightLayout->addWidget(m_welcome, 1);

    // Not resizable, because layoutRows sets the paper's size itself, and a wider paper then
    // scrolls sideways.
    m_paperScroll = new QScrollArea(right);
    m_paperScroll->setObjectName(QStringLiteral("sbox"));
    m_paperScroll->setFrameShape(QFrame::NoFrame);
    m_paperScroll->setWidgetResizable(false);
    // An empty strip beside the paper that only reserves room. The keypad itself is a child of the
    // window, not of this strip.
    m_keypadDock = new QWidget(right);
    m_keypadDock->setObjectName(QStringLiteral("keypadDock"));
    m_keypadDock->setAttribute(Qt::WA_StyledBackground);
    m_keypadDock->hide();
    auto *paperRow = new QHBoxLayout;
    paperRow->setContentsMargins(0, 0, 0, 0);
    paperRow->setSpacing(0);
    paperRow->addWidget(m_paperScroll, 1);
    paperRow->addWidget(m_keypadDock);
    rightLayout->addLayout(paperRow, 1);
    // Must come after the scroll area and dock exist, since applyPaperColor styles both.
    buildPaper();

    // Progress while composing, over the paper's place.
    m_progressLabel = new QLabel(right);
    m_progressLabel->setAlignment(Qt::AlignCenter);
    m_progressLabel->setStyleSheet(QStringLiteral("font-size: 15pt; color: #2d3a4a;"));
    m_progressBar = new QProgressBar(right);
    m_progressBar->setRange(0, 100);
    m_progressBar->setTextVisible(false);
    m_progressBar->setFixedHeight(18);
    m_progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar { background: #ffffff; border: 2px solid #bfe4fb; border-radius: 9px; }"
        "QProgressBar::chunk { background: #4cc46a; border-radius: 7px; }"));
    rightLayout->addWidget(m_progressLabel);
    rightLayout->addWidget(m_progressBar);
    rightLayout->setContentsMargins(0, 0, 0, 0);

    // Must come before prepareForShow, which hides or places the keypad.
    buildKeypad();

    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &WorksheetScreen::onClockTimer);

    s_current = this;
    // The constructor runs the same reset as every later non-spontaneous show.
    prepareForShow();
}

WorksheetScreen::~WorksheetScreen()
{
    if (s_current == this)
        s_current = nullptr;
}

void WorksheetScreen::buildToolPanel(QWidget *panel)
{
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(5);

    auto *heading = new QLabel(QStringLiteral("智能出题"), panel);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("font-size: 19pt; font-weight: bold; color: #ffffff;"
                                          " background: #3d9bff; border-radius: 14px; padding: 2px;"));
    v->addWidget(heading);

    auto *ops = new QGridLayout;
    ops->setHorizontalSpacing(6);
    ops->setVerticalSpacing(4);
    m_additionBox = new QCheckBox(QStringLiteral("加　法"), panel);
    m_subtractionBox = new QCheckBox(QStringLiteral("减　法"), panel);
    m_multiplicationBox = new QCheckBox(QStringLiteral("乘　法"), panel);
    m_divisionBox = new QCheckBox(QStringLiteral("除　法"), panel);
    m_bracketsBox = new QCheckBox(QStringLiteral("带括号"), panel);
    m_singleStepBox = new QCheckBox(QStringLiteral("单步运算"), panel);
    ops->addWidget(m_additionBox, 0, 0);
    ops->addWidget(m_subtractionBox, 0, 1);
    ops->addWidget(m_multiplicationBox, 1, 0);
    ops->addWidget(m_divisionBox, 1, 1);
    ops->addWidget(m_bracketsBox, 2, 0);
    ops->addWidget(m_singleStepBox, 2, 1);
    v->addLayout(ops);
    // Single step is left unconnected, because it is the box these clicks enable or disable.
    for (QCheckBox *box : {m_additionBox, m_subtractionBox, m_multiplicationBox, m_divisionBox, m_bracketsBox})
        connect(box, &QCheckBox::clicked, this, &WorksheetScreen::onOperationClicked);

    // The reference parameter lets the lambda create the combo straight into the member it names.
    auto addCombo = [&](const QString &caption, QComboBox *&combo) {
        auto *label = new QLabel(caption, panel);
        label->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold;"));
        combo = new QComboBox(panel);
        v->addWidget(label);
        v->addWidget(combo);
    };
    addCombo(QStringLiteral("运算范围："), m_rangeBox);
    addCombo(QStringLiteral("得数范围："), m_resultRangeBox);
    addCombo(QStringLiteral("出题数量："), m_countBox);
    // The result-range list is filled by onRangeChanged, from the chosen operand range.
    m_rangeBox->addItems(rangeTexts());
    m_countBox->addItems(countTexts());
    m_countBox->setCurrentIndex(kDefaultCountIndex);
    connect(m_rangeBox, &QComboBox::currentIndexChanged, this, [this] { onRangeChanged(); });

    v->addSpacing(4);
    const QStringList captions{QStringLiteral("　出　题"), QStringLiteral("　交　卷"), QStringLiteral("　保　存"),
                               QStringLiteral("　打　印"), QStringLiteral("　设　置"), QStringLiteral("　退　出")};
    // These arrays run parallel to the captions and to kToolColours; the loop wires button i to
    // handler i.
    QPushButton **buttons[] = {&m_composeButton, &m_handInButton, &m_saveButton, &m_printButton, &m_settingsButton, &m_closeButton};
    void (WorksheetScreen::*handlers[])() = {&WorksheetScreen::onComposeClicked, &WorksheetScreen::onHandInClicked, &WorksheetScreen::onSaveClicked,
                                      &WorksheetScreen::onPrintClicked, &WorksheetScreen::onSettingsClicked, &WorksheetScreen::onCloseClicked};
    for (int i = 0; i < 6; ++i) {
        // The form's captions start with a full-width space where an icon stood; the text is centred here.
        auto *b = new QPushButton(captions.at(i).mid(1), panel);
        b->setMinimumHeight(40);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(buttonStyle(QString::fromLatin1(kToolColours[i])));
        v->addWidget(b);
        connect(b, &QPushButton::clicked, this, handlers[i]);
        *buttons[i] = b;
    }

    // The stretch pushes the clock and the two small buttons to the bottom of the panel.
    v->addStretch(1);
    m_clockLabel = new QLabel(panel);
    m_clockLabel->setAlignment(Qt::AlignCenter);
    m_clockLabel->setWordWrap(true);
    m_clockLabel->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: bold; color: #d9480f;"
                                          " background: #fffbe6; border-radius: 12px; padding: 4px;"));
    v->addWidget(m_clockLabel);

    auto *row = new QHBoxLayout;
    m_infoButton = new QPushButton(QStringLiteral("说明"), panel);
    m_infoButton->setToolTip(QStringLiteral("出题说明"));
    m_keypadButton = new QPushButton(QStringLiteral("数字键盘"), panel);
    m_keypadButton->setToolTip(QStringLiteral("数字键盘(开/关)"));
    for (QPushButton *b : {m_infoButton, m_keypadButton}) {
        b->setMinimumHeight(32);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral(
            "QPushButton { background: #ffffff; color: #3d9bff; border: 2px solid #3d9bff; border-radius: 12px;"
            " font-size: 13pt; font-weight: bold; padding: 2px 6px; }"
            "QPushButton:pressed { background: #d9eeff; }"));
        row->addWidget(b);
    }
    v->addLayout(row);
    connect(m_infoButton, &QPushButton::clicked, this, &WorksheetScreen::onInfoClicked);
    connect(m_keypadButton, &QPushButton::clicked, this, &WorksheetScreen::onKeypadClicked);
}

void WorksheetScreen::buildPaper()
{
    m_paperArea = new QWidget;
    m_paperArea->setObjectName(QStringLiteral("paperArea"));
    m_paperArea->setAttribute(Qt::WA_StyledBackground);
    // ClickFocus on the paper area lets a click on empty paper take focus away from an answer box.
    m_paperArea->setFocusPolicy(Qt::ClickFocus);
    m_paperScroll->setWidget(m_paperArea);
    applyPaperColor();   // before the rows are made, which then take their style once

    // Never shown. It carries the question font, and "孙" is the full-width character whose advance
    // sets m_fullWidth.
    m_measuringLabel = new QLabel(QStringLiteral("孙"), m_paperArea);
    m_measuringLabel->hide();
    setupMeasuringFont();

    m_titleLabel = new QLabel(m_paperArea);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("font-size: 24pt; font-weight: bold; color: #1f3b57;"));
    QFont titleFont(AppFonts::sans());
    m_titleLabel->setFont(titleFont);
    m_headerLabel = new QLabel(m_paperArea);
    m_headerLabel->setAlignment(Qt::AlignCenter);
    m_headerLabel->setStyleSheet(QStringLiteral("font-size: 15pt; color: #2d3a4a;"));
    m_firstSectionLabel = new QLabel(m_paperArea);
    m_secondSectionLabel = new QLabel(m_paperArea);
    for (QLabel *l : {m_firstSectionLabel, m_secondSectionLabel}) {
        l->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold; color: #d9480f;"));
        l->hide();
    }

    // Read only after setupMeasuringFont, so every row gets the screen-dependent pixel size.
    const QFont questionFont = m_measuringLabel->font();
    QFont markFont(QStringLiteral("宋体"));
    markFont.setPointSize(20);
    markFont.setBold(true);
    for (int i = 0; i < kRows; ++i) {
        auto *label = new QLabel(m_paperArea);
        label->setFont(questionFont);
        label->setFixedHeight(kLabelHeight);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setStyleSheet(QStringLiteral("color: #1f2a36;"));
        label->hide();

        auto *box = new QLineEdit(m_paperArea);
        box->setFont(questionFont);
        box->setAlignment(Qt::AlignCenter);
        box->setFrame(false);
        box->hide();
        // Return in row i moves to the next visible answer. Capturing i is safe, because rows are
        // never reordered.
        connect(box, &QLineEdit::returnPressed, this, [this, i] { focusNextAnswer(i); });

        auto *mark = new QLabel(m_paperArea);
        mark->setFont(markFont);
        mark->setStyleSheet(QStringLiteral("color: #e02020;"));
        mark->setAttribute(Qt::WA_TranslucentBackground);
        // The mark passes clicks through to whatever lies under it.
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->hide();

        m_questionLabels.append(label);
        m_answerBoxes.append(box);
        m_markLabels.append(mark);
        // m_answers runs parallel to the widget lists, one stored answer per row.
        m_answers.append(0);
    }
}

void WorksheetScreen::buildKeypad()
{
    // A child of the whole window, so it can float over the paper and be dragged anywhere inside
    // the window.
    m_keypad = new QFrame(this);
    m_keypad->setObjectName(QStringLiteral("pnl_find"));
    m_keypad->setAttribute(Qt::WA_StyledBackground);
    m_keypad->setStyleSheet(QStringLiteral(
        "#pnl_find { background: #ffffff; border: 3px solid #ffa63d; border-radius: 16px; }"
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff4d6, stop:1 #ffe1a3);"
        " color: #2d3a4a; border: none; border-radius: 10px; font-size: 18pt; font-weight: bold; }"
        "QPushButton:pressed { background: #ffd27a; }"));
    auto *v = new QVBoxLayout(m_keypad);
    v->setContentsMargins(8, 6, 8, 10);
    v->setSpacing(6);

    m_keypadCaption = new QWidget(m_keypad);
    m_keypadCaption->setCursor(Qt::SizeAllCursor);
    auto *caption = new QHBoxLayout(m_keypadCaption);
    caption->setContentsMargins(4, 0, 0, 0);
    auto *title = new QLabel(QStringLiteral("  数字键盘"), m_keypadCaption);
    title->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold; color: #d97706;"));
    m_closeKeypadLabel = new QLabel(QStringLiteral("×"), m_keypadCaption);
    m_closeKeypadLabel->setToolTip(QStringLiteral("关闭数字键盘"));
    m_closeKeypadLabel->setCursor(Qt::PointingHandCursor);
    m_closeKeypadLabel->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold; color: #ef5350; padding: 0 6px;"));
    caption->addWidget(title, 1);
    caption->addWidget(m_closeKeypadLabel);
    // Both filters go to eventFilter: the caption drags the keypad, and the "×" label closes it.
    m_keypadCaption->installEventFilter(this);
    m_closeKeypadLabel->installEventFilter(this);
    v->addWidget(m_keypadCaption);

    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    for (int d = 0; d <= 9; ++d) {
        auto *key = new QPushButton(QString::number(d), m_keypad);
        key->setObjectName(QStringLiteral("btn%1").arg(d));
        key->setProperty("hint", 48 + d);   // the key press it sends: the digit's virtual-key code
        m_digitKeys.append(key);
    }
    m_pointKey = new QPushButton(QStringLiteral("."), m_keypad);
    m_pointKey->setProperty("hint", 110);  // the keypad's decimal point
    m_deleteKey = new QPushButton(QStringLiteral("删除"), m_keypad);
    m_nextKey = new QPushButton(QStringLiteral("下一题"), m_keypad);
    m_nextKey->setToolTip(QStringLiteral("回车进入下一题"));
    // Lays out 7 8 9 on the top row, then 4 5 6, then 1 2 3. For example, d = 7 goes to row 2 - 6
    // / 3 = 0, column 0.
    for (int d = 1; d <= 9; ++d)
        grid->addWidget(m_digitKeys.at(d), 2 - (d - 1) / 3, (d - 1) % 3);
    grid->addWidget(m_digitKeys.at(0), 3, 0);
    grid->addWidget(m_pointKey, 3, 1);
    grid->addWidget(m_deleteKey, 3, 2);
    grid->addWidget(m_nextKey, 4, 0, 1, 3);
    v->addLayout(grid);

    QList<QPushButton *> keys = m_digitKeys;
    keys << m_pointKey << m_deleteKey << m_nextKey;
    for (QPushButton *key : keys) {
        key->setFocusPolicy(Qt::NoFocus);     // the answer box keeps the focus
        // Keys 48 pixels tall for small fingers, narrow enough that the keypad's strip leaves a
        // 1024-pixel window two columns of questions without sideways scrolling.
        key->setMinimumSize(52, 48);
        key->setCursor(Qt::PointingHandCursor);
        connect(key, &QPushButton::clicked, this, [this, key] { onKeyClicked(key); });
    }
    m_deleteKey->setStyleSheet(QStringLiteral("font-size: 15pt;"));
    m_nextKey->setStyleSheet(QStringLiteral("QPushButton { background: #4cc46a; color: white; font-size: 16pt; }"
                                          "QPushButton:pressed { background: #3aa657; }"));
    // Sized now, so that keypadDockWidth has a real size hint before the keypad is first shown.
    m_keypad->adjustSize();
    m_keypad->hide();
}

void WorksheetScreen::setupMeasuringFont()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024-pixel width is assumed, which gives 18 px.
    const int displayWidth = screen ? screen->geometry().width() : 1024;
    QFont font(questionFontFamily());
    font.setPixelSize(questionPixelSize(displayWidth));
    m_measuringLabel->setFont(font);
    // The unrounded width of one full-width character; fullWidth() rounds it for layout.
    // m_lineHeight sets the answer-box height.
    m_fullWidth = QFontMetricsF(font).horizontalAdvance(QStringLiteral("孙"));
    m_lineHeight = QFontMetrics(font).height();
}

int WorksheetScreen::fullWidth() const
{
    return qRound(m_fullWidth);
}

void WorksheetScreen::prepareForShow()
{
    WorksheetState &state = WorksheetState::instance();
    state.resetForShow();
    m_clockTimer->stop();
    m_seconds = 0;
    m_clockLabel->setText(clockText(0));
    m_clockLabel->setText(QStringLiteral("请选择运算，出题！"));
    m_progressLabel->setText(QStringLiteral("请选择相应的试卷类型，然后点击“出题”"));
    m_titleLabel->setText(state.paperTitle);
    m_headerLabel->setText(headerLine(state.mask()));
    applyPaperColor();
    m_progressBar->hide();
    m_progressLabel->hide();
    m_paperScroll->hide();
    m_welcome->show();
    setKeypadShown(false);
    m_paperShown = false;
    // Changing the index emits currentIndexChanged, which refills the result list. Setting the
    // same index emits nothing, so onRangeChanged is called directly.
    if (m_rangeBox->currentIndex() != 0)
        m_rangeBox->setCurrentIndex(0);   // refills the result-range list
    else
        onRangeChanged();
    // The first result-range item, which choices() reads as limited when the list has two items.
    m_resultRangeBox->setCurrentIndex(0);
    // Re-derives whether single step may be chosen from the boxes left checked.
    onOperationClicked();
}

void WorksheetScreen::showEvent(QShowEvent *event)
{
    // Only shows the program makes itself reset the screen. Spontaneous ones from the window
    // system, such as restoring from minimised, keep the paper.
    if (!event->spontaneous()) {
        s_current = this;
        prepareForShow();
    }
    ScreenWindow::showEvent(event);
}

void WorksheetScreen::closeEvent(QCloseEvent *event)
{
    m_clockTimer->stop();
    m_seconds = 0;
    Shell::toggleMainWindow();
    ScreenWindow::closeEvent(event);
}

void WorksheetScreen::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    // The columns follow the window's width.
    if (m_paperShown)
        layoutRows();
    // A keypad still where setKeypadShown placed it follows the strip's new corner. One the pupil
    // dragged is only pushed back inside the window.
    if (m_keypad->isVisible() && !m_keypadDock->isHidden() && !m_keypadMoved) {
        placeKeypad();
    } else if (m_keypad->isVisible()) {
        // Keep the keypad inside the window.
        QRect r = m_keypad->geometry();
        // Right and bottom are clamped first, then left and top, so a keypad larger than the
        // window keeps its top-left corner visible.
        r.moveRight(qMin(r.right(), width() - 1));
        r.moveBottom(qMin(r.bottom(), height() - 1));
        r.moveLeft(qMax(r.left(), 0));
        r.moveTop(qMax(r.top(), 0));
        m_keypad->setGeometry(r);
    }
}

WorksheetChoices WorksheetScreen::choices() const
{
    WorksheetChoices c;
    c.add = m_additionBox->isChecked();
    c.subtract = m_subtractionBox->isChecked();
    c.multiply = m_multiplicationBox->isChecked();
    c.divide = m_divisionBox->isChecked();
    c.brackets = m_bracketsBox->isChecked();
    // A checked but disabled single-step box counts as off.
    c.singleStep = m_singleStepBox->isEnabled() && m_singleStepBox->isChecked();
    c.rangeIndex = qMax(0, m_rangeBox->currentIndex());
    // Limited only when the result list has two items and the first is chosen; a list of any other
    // length counts as unlimited.
    c.limited = m_resultRangeBox->count() == 2 && m_resultRangeBox->currentIndex() == 0;
    // An invalid index, such as -1, falls back to 50 questions.
    c.count = counts().value(m_countBox->currentIndex(), 50);
    return c;
}

void WorksheetScreen::onOperationClicked()
{
    const int checked = int(m_additionBox->isChecked()) + int(m_subtractionBox->isChecked()) + int(m_multiplicationBox->isChecked())
        + int(m_divisionBox->isChecked());
    // Brackets or two or more operations switch single step off. No operation, or exactly one,
    // leaves it available.
    if (m_bracketsBox->isChecked() || checked > 1) {
        m_singleStepBox->setChecked(false);
        m_singleStepBox->setEnabled(false);
    } else {
        m_singleStepBox->setEnabled(true);
    }
}

void WorksheetScreen::onRangeChanged()
{
    // A pupil who chose unlimited results keeps that choice when the operand range changes.
    const bool keepUnlimited = m_resultRangeBox->count() == 2 && m_resultRangeBox->currentIndex() == 1;
    m_resultRangeBox->clear();
    m_resultRangeBox->addItems(resultRangeTexts(qMax(0, m_rangeBox->currentIndex())));
    // Index 1 is kept only if the new list also has two items.
    m_resultRangeBox->setCurrentIndex(keepUnlimited && m_resultRangeBox->count() == 2 ? 1 : 0);
}

void WorksheetScreen::showProgress(int i, int count)
{
    // For example, 25 of 50 questions gives 50 %.
    const int percent = i * 100 / count;
    m_progressBar->setValue(percent);
    m_progressLabel->setText(QStringLiteral("已经载入") + QString::number(i) + QStringLiteral("个条目，完成")
                    + QString::number(percent) + QStringLiteral("%"));
    // repaint paints at once, because composePaper runs on this thread without returning to the
    // event loop.
    m_progressLabel->repaint();
    m_progressBar->repaint();
}

void WorksheetScreen::onComposeClicked()
{
    setKeypadShown(false);
    const WorksheetChoices c = choices();
    // A family code of 0 means no operation is checked, so nothing is composed.
    if (familyCode(c) == 0) {
        Messages::information(this, QStringLiteral("【出题】提示！"),
                              QStringLiteral("请先选择你本次出题的运算类型，及相应的范围，然后再点击“出题”按钮！"));
        return;
    }
    WorksheetState &state = WorksheetState::instance();
    m_progressBar->setValue(0);
    m_progressBar->show();
    m_progressLabel->setText(QStringLiteral("正在准备生成试卷,请等待……"));
    m_progressLabel->show();
    m_paperScroll->hide();
    m_welcome->hide();
    m_paperShown = false;
    state.answerKey.clear();
    m_paperScroll->verticalScrollBar()->setValue(0);
    m_paperScroll->horizontalScrollBar()->setValue(0);
    m_clockTimer->stop();
    m_seconds = 0;

    const QString header = headerLine(state.mask());
    m_headerLabel->setText(header);
    // An injected random source is used when set; otherwise the global one.
    Random &random = m_random ? *m_random : Random::global();
    // Capturing c by reference is sound, because composePaper calls the callback before it
    // returns.
    m_paper = composePaper(random, c, state.showNumbers, header,
                           [this, &c](int i) { showProgress(i, c.count); });

    m_titleLabel->setText(m_paper.title);
    state.paperTitle = m_paper.title;
    state.questionCount = m_paper.count;
    state.answerKey = m_paper.answerKey;
    m_saveCopy = m_paper.saveCopy;
    for (int i = 0; i < kRows; ++i) {
        const bool used = i < m_paper.questions.size();
        m_answers[i] = used ? m_paper.questions.at(i).answer : 0;
        // The blank is widened with the same metrics that layoutRows and blankOffset use later.
        m_questionLabels[i]->setText(used ? withRoomForAnswer(m_paper.questions.at(i).labelText,
                                                              QFontMetrics(m_measuringLabel->font()), fullWidth())
                                          : QString());
        // Typed answers and read-only state left over from an earlier hand-in are cleared.
        m_answerBoxes[i]->clear();
        m_answerBoxes[i]->setReadOnly(false);
        m_markLabels[i]->hide();
        m_questionLabels[i]->setVisible(used);
        m_answerBoxes[i]->setVisible(used);
    }
    // Runs while the scroll area is still hidden, which is why layoutRows measures its parent
    // instead.
    layoutRows();

    m_progressBar->hide();
    m_progressLabel->hide();
    m_paperScroll->show();
    m_paperShown = true;
    m_clockLabel->setText(clockText(0));
    // The running clock is also what enables the keypad keys in onKeyClicked.
    m_clockTimer->start();
    if (!m_paper.questions.isEmpty())
        m_answerBoxes.first()->setFocus();
    // m_paperShown is already true here, so the keypad strip opens and the rows are laid out again
    // for the narrower paper.
    setKeypadShown(true);
}

void WorksheetScreen::layoutRows()
{
    // The paper's width inside its scrolling area, the vertical scroll bar taken off; the area
    // itself is hidden while the paper is composed.
    const int right = m_paperScroll->parentWidget()->width() > 100 ? m_paperScroll->parentWidget()->width() : width() - kToolPanelWidth;
    const int area = right - (m_keypadDock->isHidden() ? 0 : keypadDockWidth());
    // At least 400 pixels, however narrow the window is.
    const int viewport = qMax(400, area - m_paperScroll->verticalScrollBar()->sizeHint().width() - 2);
    const int count = m_paper.questions.size();
    // A paper of exactly ten questions is laid out in one column; any other count uses two.
    const bool oneColumn = count == 10;
    const QFontMetrics metrics(m_measuringLabel->font());
    int widest = 0;
    for (const WorksheetQuestion &q : m_paper.questions)
        widest = qMax(widest, metrics.horizontalAdvance(withRoomForAnswer(q.labelText, metrics, fullWidth())));
    // For example, a 700-pixel viewport gives two columns of (700 - 10 - 50 - 10) / 2 = 315.
    m_columnWidth = oneColumn ? viewport - 10 - kLeft : (viewport - kLeft - kColumnGap - 10) / 2;
    m_columnGap = kColumnGap;
    if (widest + 12 > m_columnWidth) {
        // Long questions: narrow the gap between the columns before the paper grows wider.
        m_columnWidth = widest + 12;
        // For example, widest 340 in a 700-pixel viewport gives columns of 352 and a gap of
        // max(16, -24) = 16. The paper is then 740 wide and scrolls sideways.
        m_columnGap = qMax(16, viewport - kLeft - 10 - 2 * m_columnWidth);
    }

    const int paperWidth = qMax(viewport, oneColumn ? kLeft + m_columnWidth + 10
                                                    : kLeft + 2 * m_columnWidth + m_columnGap + 10);
    // A long title gets a smaller face rather than running off the paper.
    QFont titleFont = m_titleLabel->font();
    // Tries 24, 22, … 14 points and keeps the first size that fits. A title too long even at 14
    // stays at 14.
    for (int points = 24; points >= 14; points -= 2) {
        titleFont.setPointSize(points);
        if (QFontMetrics(titleFont).horizontalAdvance(m_paper.title) <= paperWidth - 2 * kLeft)
            break;
    }
    // The size goes into the style sheet, because a style sheet's font-size wins over setFont.
    m_titleLabel->setStyleSheet(QStringLiteral("font-size: %1pt; font-weight: bold; color: #1f3b57;").arg(titleFont.pointSize()));
    m_titleLabel->setGeometry(0, 14, paperWidth, 44);
    m_headerLabel->setGeometry(0, 62, paperWidth, 30);
    const bool sections = m_paper.twoSections;
    m_firstSectionLabel->setVisible(sections);
    m_secondSectionLabel->setVisible(sections);
    if (sections) {
        m_firstSectionLabel->setText(m_paper.sections.at(0));
        m_secondSectionLabel->setText(m_paper.sections.at(1));
        m_firstSectionLabel->setGeometry(kLeft, 100, paperWidth - 2 * kLeft, 36);
    }

    const int S = m_paper.firstSection;
    const int boxWidth = 3 * fullWidth() - 5;
    const int boxHeight = m_lineHeight + 1;
    // With two sections, the first section label sits at 100, so the questions start below it at
    // 144.
    int top = sections ? 144 : 100;
    int left = kLeft;
    int bottom = top;
    for (int i = 1; i <= count; ++i) {
        QLabel *label = m_questionLabels[i - 1];
        // In two columns, odd indexes start a row and even ones sit to their right.
        const bool newRow = oneColumn || i % 2 == 1;
        if (i > 1 && newRow) {
            top += kLabelHeight + kRowGap;
            left = kLeft;
        } else if (!newRow) {
            left += m_columnWidth + m_columnGap;
        }
        // For example, with S = 20 the break comes before question 21. left is reset in case that
        // question falls in the right-hand column.
        if (sections && i == S + 1) {
            // A little further down than between rows: the marks of the row above hang below it.
            top += 12;
            m_secondSectionLabel->setGeometry(kLeft, top, paperWidth - 2 * kLeft, 36);
            top += 36 + kRowGap;
            left = kLeft;
        }
        label->setGeometry(left, top, m_columnWidth, kLabelHeight);

        // The answer box covers the blank; the mark sits under the box.
        QLineEdit *box = m_answerBoxes[i - 1];
        // The label's own text and metrics are used, since the text is the widened version set
        // when composing.
        box->setGeometry(left + blankOffset(label->text(), label->fontMetrics()),
                         top + (kLabelHeight - boxHeight) / 2, boxWidth, boxHeight);
        box->raise();
        // A mark keeps the width of its text ("× 17") when the rows are laid out again.
        QLabel *mark = m_markLabels[i - 1];
        // The mark hangs 10 pixels in from the box, just below it, at least 50 × 32.
        mark->setGeometry(box->x() + 10, box->y() + boxHeight, qMax(50, mark->sizeHint().width()), qMax(32, mark->sizeHint().height()));
        m_markLabels[i - 1]->raise();
        bottom = top + kLabelHeight;
    }
    // 60 pixels of paper are left below the last row.
    m_paperArea->resize(paperWidth, bottom + 60);
}

namespace {
constexpr int kKeypadMargin = 8;
}

int WorksheetScreen::keypadDockWidth() const
{
    // The keypad's preferred width plus a margin on each side.
    return m_keypad->sizeHint().width() + 2 * kKeypadMargin;
}

void WorksheetScreen::placeKeypad()
{
    // Sized first, so the corner is worked out from its real width and height.
    m_keypad->adjustSize();
    // At the bottom of its strip at the right of the paper (the strip may not be laid out yet).
    QWidget *right = m_paperScroll->parentWidget();
    // The right-hand side's rectangle in window coordinates, since the keypad is a child of the
    // window.
    const QRect area(right->mapTo(this, QPoint(0, 0)), right->size());
    // Bottom-right of that area, inset by the margin, and clamped to 0 in a window smaller than
    // the keypad.
    m_keypad->move(qMax(0, area.right() + 1 - m_keypad->width() - kKeypadMargin),
                   qMax(0, area.bottom() + 1 - m_keypad->height() - kKeypadMargin));
}

void WorksheetScreen::setKeypadShown(bool shown)
{
    // The strip is reserved only while a paper is shown; before that the keypad floats over the
    // welcome text.
    const bool dock = shown && m_paperShown;
    if (dock)
        m_keypadDock->setFixedWidth(keypadDockWidth());
    // True exactly when the strip's visibility is about to flip.
    const bool changed = m_keypadDock->isHidden() == dock;
    m_keypadDock->setVisible(dock);
    // The strip's width changes the paper's viewport, so the columns are laid out again.
    if (changed && m_paperShown)
        layoutRows();
    if (shown) {
        // Showing always returns the keypad to its docked corner and forgets an earlier drag.
        m_keypadMoved = false;
        placeKeypad();
        m_keypad->show();
        m_keypad->raise();
    } else {
        m_keypad->hide();
    }
}

void WorksheetScreen::focusNextAnswer(int row)
{
    // Hidden rows are skipped; from the last row nothing happens.
    for (int i = row + 1; i < m_paper.questions.size(); ++i) {
        if (m_answerBoxes[i]->isVisible()) {
            m_answerBoxes[i]->setFocus(Qt::TabFocusReason);
            m_paperScroll->ensureWidgetVisible(m_answerBoxes[i], 40, 80);
            return;
        }
    }
}

qint64 WorksheetScreen::answerOf(int row) const
{
    // QList::value gives 0 for a row outside the list.
    return m_answers.value(row);
}

void WorksheetScreen::onHandInClicked()
{
    if (!m_paperShown) {
        Messages::information(this, QStringLiteral("【智能出题系统】说明！"),
                              QStringLiteral("小朋友，不要着急，你还没有出题呢！\n\n请选择好相应的出题类型，然后点击“出题”按钮。\n\n交卷后，可以看到所有答案噢。"));
        return;
    }
    setKeypadShown(false);
    SoundPlayer::play(QStringLiteral("jiaojuan.WAV"));
    m_clockTimer->stop();
    const int N = m_paper.questions.size();
    int right = 0;
    for (int i = 0; i < N; ++i) {
        // The text is compared after trimming, so "07" or "7.0" count as wrong for 7.
        const bool correct = m_answerBoxes[i]->text().trimmed() == QString::number(m_answers.at(i));
        if (correct) {
            m_markLabels[i]->setText(QStringLiteral("✔ "));
            ++right;
        } else {
            // The right answer stands beside the cross, so the pupil sees it on the sheet.
            m_markLabels[i]->setText(QStringLiteral("× ") + QString::number(m_answers.at(i)));
            // Only wrong answers are locked; right ones stay editable.
            m_answerBoxes[i]->setReadOnly(true);
        }
        m_markLabels[i]->adjustSize();
        m_markLabels[i]->show();
    }
    // The score (out of 100) fills the header's 得分 blank.
    const int score = N > 0 ? qRound(100.0 * right / N) : 0;
    QString header = m_headerLabel->text();
    // Only the "得分：____" placeholder is replaced. A second hand-in finds it gone and leaves the
    // first score in the header.
    header.replace(QStringLiteral("得分：____"), QStringLiteral("得分：%1分").arg(score));
    m_headerLabel->setText(header);
    Messages::information(this, QStringLiteral("【测试信息】："),
                          QStringLiteral("本次测试中，共出题") + QString::number(N) + QStringLiteral("道,做对")
                              + QString::number(right) + QStringLiteral("道,做错") + QString::number(N - right)
                              + QStringLiteral("道。") + QStringLiteral("\n") + QStringLiteral("本次出题的答案如下：")
                              + QStringLiteral("\n") + WorksheetState::instance().answerKey);
}

void WorksheetScreen::onSaveClicked()
{
    if (!m_paperShown) {
        Messages::information(this, QStringLiteral("保存说明！"), QStringLiteral("请先出题，然后才能保存题目噢！"));
        return;
    }
    // Without a chooser function, nothing is saved.
    const QString path = m_chooseSaveFile ? m_chooseSaveFile(this) : QString();
    if (path.isEmpty())
        return;
    saveTo(path);
}

bool WorksheetScreen::saveTo(const QString &path)
{
    // Whatever the extension, the file is a rich-text document.
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    if (file.open(QIODevice::WriteOnly)) {
        file.write(worksheetRtf(m_saveCopy));
        if (file.commit())
            return true;
    }
    Messages::warning(this, QStringLiteral("保存说明！"),
                      QStringLiteral("试卷没有保存成功，请换一个文件夹或文件名再试一次。\n\n") + path);
    return false;
}

void WorksheetScreen::onPrintClicked()
{
    if (!m_paperShown) {
        Messages::information(this, QStringLiteral("打印说明！"), QStringLiteral("请先出题，然后才能打印！"));
        return;
    }
    // Takes the title and header from the labels, so an edited title and a filled-in score are
    // printed.
    const BandedReport report = worksheetReport(m_titleLabel->text(), m_headerLabel->text(), m_paper.printRows, m_paper.range);
    ReportPreview::show(this, report);
}

void WorksheetScreen::onSettingsClicked()
{
    auto *dialog = ScreenRegistry::instanceAs<WorksheetHeaderDialog>(QStringLiteral("WorksheetHeaderDialog"));
    // Created once when no registered dialog exists, then reused. The QPointer turns null if that
    // dialog is deleted, and a new one is made on the next click.
    static QPointer<WorksheetHeaderDialog> own;
    if (!dialog) {
        if (!own)
            own = new WorksheetHeaderDialog;
        dialog = own;
    }
    dialog->exec();
}

void WorksheetScreen::onCloseClicked()
{
    close();
}

void WorksheetScreen::onInfoClicked()
{
    Messages::information(this, QStringLiteral("【智能出题系统】说明！"),
                          QStringLiteral("(1).本出题系统，在出题前，需要首先选择参与运算的运算符。\n\n"
                                         "(2).如打印试卷，你可在出题前先进行设置，方便打印时的显示输出。\n\n"
                                         "(3).【单步运算】只对单独的“加法”、“减法”、“乘法”、“除法”有效。"));
}

void WorksheetScreen::onKeypadClicked()
{
    // Toggles on the keypad's own visibility, not on the strip's.
    setKeypadShown(!m_keypad->isVisible());
}

void WorksheetScreen::onKeyClicked(QPushButton *key)
{
    // Keys work only while the clock runs, that is from composing until handing in.
    if (!m_clockTimer->isActive())
        return;
    // The application's focus widget may sit in another window, such as a message box; in that
    // case the focus widget inside this window is used.
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != this)
        target = focusWidget();
    if (!target)
        return;
    int code = 0;
    QString text;
    if (key == m_deleteKey) {
        code = Qt::Key_Backspace;
    } else if (key == m_nextKey) {
        // "Next" sends Tab, which moves focus the way the widget's Tab handling does, not through
        // focusNextAnswer.
        code = Qt::Key_Tab;
    } else {
        const int hint = key->property("hint").toInt();
        if (hint == 110) {
            code = Qt::Key_Period;
            text = QStringLiteral(".");
        } else if (hint >= 48 && hint <= 57) {
            // For example, hint 53 sends Key_5 with the text "5".
            code = Qt::Key_0 + (hint - 48);
            text = QString(QChar(hint));
        } else {
            return;
        }
    }
    QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, text);
    // sendEvent delivers at once, so the box has changed before the scroll check below.
    QCoreApplication::sendEvent(target, &down);
    QCoreApplication::sendEvent(target, &up);
    if (code == Qt::Key_Tab) {
        // Only a widget on the paper is scrolled into view after Tab.
        if (QWidget *now = focusWidget(); now && now->parentWidget() == m_paperArea)
            m_paperScroll->ensureWidgetVisible(now, 40, 80);
    }
}

void WorksheetScreen::onClockTimer()
{
    // Counts seconds modulo 3600, so after 3599 the count starts again at 0.
    m_seconds = (m_seconds + 1) % 3600;
    m_clockLabel->setText(clockText(m_seconds));
}

QString WorksheetScreen::titleLine() const
{
    return m_titleLabel->text();
}

void WorksheetScreen::setTitleLine(const QString &title)
{
    m_titleLabel->setText(title);
    // Keeps the first save-copy line, which worksheetRtf writes as the title, in step with the
    // label. An empty copy gets the title as its only line.
    if (m_saveCopy.isEmpty())
        m_saveCopy.append(title);
    else
        m_saveCopy.first() = title;
}

void WorksheetScreen::setHeaderLine(const QString &header)
{
    m_headerLabel->setText(header);
}

void WorksheetScreen::applyPaperColor()
{
    const QColor colour = WorksheetState::instance().paperColor;
    // The first call, from buildPaper, always applies, since the stored colour starts out as an
    // invalid QColor.
    if (colour == m_appliedPaperColor)
        return;
    m_appliedPaperColor = colour;
    m_keypadDock->setStyleSheet(QStringLiteral("#keypadDock { background: %1; border-left: 1px solid %2; }")
                                    .arg(colour.name(), colour.darker(115).name()));
    // One style sheet on the paper styles its hundred answer boxes too (a sheet on each box made
    // every opening slow).
    m_paperArea->setStyleSheet(QStringLiteral(
        "#paperArea { background: %1; }"
        "QLineEdit { background: %1; color: #0033cc; border: none; border-bottom: 2px solid %2;"
        " border-radius: 0; padding: 0; }"
        "QLineEdit:focus { border-bottom: 3px solid #3d9bff; }").arg(colour.name(), colour.darker(135).name()));
    m_paperScroll->setStyleSheet(QStringLiteral("QScrollArea { background: %1; }").arg(colour.name()));
}

bool WorksheetScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The "×" closes on release, and the event is consumed.
    if (watched == m_closeKeypadLabel && event->type() == QEvent::MouseButtonRelease) {
        setKeypadShown(false);
        return true;
    }
    if (watched == m_keypadCaption) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *e = static_cast<QMouseEvent *>(event);
            // Only the left button starts a drag. The offset is kept between the global cursor
            // position and the keypad's position in the window, which stays constant while
            // dragging.
            m_dragging = e->button() == Qt::LeftButton;
            m_dragOffset = e->globalPosition().toPoint() - m_keypad->pos();
            return true;
        }
        case QEvent::MouseMove:
            if (m_dragging) {
                auto *e = static_cast<QMouseEvent *>(event);
                QPoint to = e->globalPosition().toPoint() - m_dragOffset;
                // Each move is clamped so the whole keypad stays inside the window.
                to.setX(qBound(0, to.x(), qMax(0, width() - m_keypad->width())));
                to.setY(qBound(0, to.y(), qMax(0, height() - m_keypad->height())));
                m_keypad->move(to);
                // Marks the keypad as placed by hand, so resizeEvent stops moving it back to the
                // strip's corner.
                m_keypadMoved = true;
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // Any release ends the drag; the caption's press, move and release events are consumed
            // and go no further.
            m_dragging = false;
            return true;
        default:
            break;
        }
    }
    return ScreenWindow::eventFilter(watched, event);
}
