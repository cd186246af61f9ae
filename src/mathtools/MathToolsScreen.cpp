/*
 * Builds the math tools window: a column of five checkable tool buttons picks one of five pages in
 * a stacked widget, and the shared bottom buttons act on whichever page m_tool names. The
 * arithmetic comes from DivisorTools, FractionTools, SequenceTools, UnitTables and the prime
 * search; this code reads the boxes, shows warnings and writes results. Long listings (primes in a
 * range, multiples) run in slices on a zero-interval timer. m_listing names the running listing,
 * m_stop asks it to end, and finishListing stops the timer and writes the summary. Fonts, box
 * widths and button positions follow the window size through applyScale and placeToolButtons.
 */
#include "MathToolsScreen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QTextCursor>
#include <QTextOption>
#include <QVBoxLayout>

#include <optional>

#include "DivisorTools.h"
#include "FractionTools.h"
#include "Messages.h"
#include "NumberFormat.h"
#include "SequenceTools.h"
#include "Shell.h"
#include "UnitTables.h"

namespace {
// Numbers examined (primes) or multiples listed per slice of the slice timer.
constexpr int kPrimeBudget = 1500;
// Multiples are computed in full beforehand, so only their display is sliced: each tick appends up
// to this many as one chunk of text.
constexpr int kMultiplesPerSlice = 60;

// Shared by the prime and divisor pages when the first entry is empty, unreadable or not above
// zero.
const QString badWholeEntry = QStringLiteral("请重新输入！\n\n输入不能为空，而且必须是大于0的整数！");

// These three tables are indexed by tool number, in the same order as the pages added to m_pages,
// so a new tool needs an entry in each.
const char *const toolCaptions[] = {"质数与合数", "数列运算", "约数与倍数", "分数计算", "单位转化"};
const char *const toolNames[] = {"btnzs", "btnsl", "btnys", "btnfs", "btndw"};
const char *const infoLines[] = {
    "请不要输入特别大的数，否则查找将比较慢！",
    "如果数列的末项<首项，请在公差栏里输入负值！",
    "请不要输入特别大的数，否则查找将比较慢！",
    "请注意，如果运算比较慢，请等待一会！",
    "在左侧输入要转化的值，点击“转化”按钮进行单位转化！",
};

// The captions of one mode of a page: its first and second entries (no second entry: hidden) and
// its result.
struct ModeCaptions
{
    const char *first;
    // Null means the mode has one entry; showCaptions then hides both the second caption and its
    // box.
    const char *second;
    const char *result;
};

// Rows follow the order of the cmbprime items; cmbprimeChange clamps the index to 0..2 before
// indexing.
const ModeCaptions primeModes[] = {
    {"在右侧输入要判断的数：", nullptr, "判断结果："},
    {"请输入数的下限：", "请输入数的上限：", "此范围内的质数有："},
    {"在右侧输入要分解的数：", nullptr, "此数分解结果为："},
};

// Rows follow the order of the cmbdivMul items; the multiples caption shows a count of 0 until
// finishListing writes the real count.
const ModeCaptions divisorModes[] = {
    {"请在右侧输入一个约数：", nullptr, "这个数的约数列举如下："},
    {"初始数：", "最大值：", "倍数共有0个："},
    {"约数一：", "约数二：", "最大公约数为："},
    {"第一个数：", "第二个数：", "最小公倍数为："},
};

void showCaptions(const ModeCaptions &m, QLabel *first, QLabel *second, QLineEdit *secondBox, QLabel *result)
{
    first->setText(QString::fromUtf8(m.first));
    // The second label's visibility and the second box's visibility come from the same test, so
    // the two always appear and disappear together.
    second->setText(m.second ? QString::fromUtf8(m.second) : QString());
    second->setVisible(m.second != nullptr);
    secondBox->setVisible(m.second != nullptr);
    result->setText(QString::fromUtf8(m.result));
}

QLabel *label(const QString &text, QWidget *parent, const char *name = nullptr)
{
    auto *l = new QLabel(text, parent);
    // Object names matter: the screen style sheet selects on names such as lbltitle and lblinfo.
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLineEdit *entry(QWidget *parent, const char *name, int maxLength, int width = 130)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    e->setFixedWidth(width);
    // baseWidth keeps the unscaled width so applyScale can recompute the fixed width each time:
    // 130 at scale 1.5 becomes 195.
    e->setProperty("baseWidth", width);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

QComboBox *choice(QWidget *parent, const char *name, const QStringList &items)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    return c;
}

// A caption and its list on one row, at the left.
QHBoxLayout *captionedChoice(const QString &caption, QComboBox *list)
{
    auto *row = new QHBoxLayout;
    // The caption is parented to the list's parent, so the list must already have one; choice
    // always gives it one.
    row->addWidget(label(caption, list->parentWidget()));
    row->addWidget(list);
    row->addStretch(1);
    return row;
}

// A tool page: a light rounded panel whose rows go into `rows`.
QWidget *toolPage(QVBoxLayout **rows, int spacing)
{
    // The page is created without a parent; adding it to the stacked widget reparents it.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    // A plain QWidget paints no style-sheet background without WA_StyledBackground, so the
    // QWidget#page rule would show nothing.
    page->setAttribute(Qt::WA_StyledBackground);
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(28, 20, 28, 20);
    v->setSpacing(spacing);
    *rows = v;
    return page;
}

QPlainTextEdit *resultList(QWidget *parent, const char *name)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setWordWrapMode(QTextOption::WordWrap);
    return m;
}

void appendToList(QPlainTextEdit *list, const QString &text)
{
    // Inserting at the end of the document continues the current line, unlike appendPlainText,
    // which starts a new paragraph. Listings rely on this to run numbers together, separated by
    // their leading spaces.
    QTextCursor c = list->textCursor();
    c.movePosition(QTextCursor::End);
    c.insertText(text);
}

// Every "<n>px" of a style sheet multiplied by `scale`, so the page grows with a large window.
QString scaled(const QString &style, double scale)
{
    // Only digits directly before px are scaled: at 1.25, font-size: 20px becomes 25px, while
    // rgb(36, 153, 113) is left alone.
    static const QRegularExpression pixels(QStringLiteral("(\\d+)px"));
    QString out;
    // last marks the end of the previous match; the text between matches is copied through
    // unchanged.
    qsizetype last = 0;
    for (auto it = pixels.globalMatch(style); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += style.mid(last, m.capturedStart() - last);
        out += QString::number(qRound(m.captured(1).toInt() * scale)) + QStringLiteral("px");
        last = m.capturedEnd();
    }
    return out + style.mid(last);
}

const QString &screenStyle()
{
    // Rules select on object names and on the dynamic properties heading, note, bottom and
    // readOnly that the page builders set. Renaming a widget or a property drops its styling
    // without any error.
    static const QString style = QStringLiteral(
        "MathToolsScreen { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #eafaf1, stop:1 #e3f0ff); }"
        "QLabel { background: transparent; color: #2b4a6f; font-size: 20px; }"
        "QLabel#lbltitle { color: rgb(36, 153, 113); font-size: 34px; font-weight: bold; }"
        "QLabel#lblinfo { color: #c0392b; font-size: 19px; }"
        "QLabel#lblprimeAnswer { color: #c0392b; font-size: 26px; font-weight: bold; }"
        "QLabel#arrow { color: rgb(36, 153, 113); font-size: 30px; }"
        "QLabel[heading=\"true\"] { color: rgb(36, 153, 113); font-size: 22px; font-weight: bold; }"
        "QLabel[note=\"true\"] { color: #55657a; font-size: 18px; }"
        "QLineEdit { font-size: 24px; min-height: 40px; color: #1a3d7c; background: white;"
        " border: 2px solid #9ccfa9; border-radius: 8px; padding: 0 6px; }"
        "QLineEdit:focus { border-color: rgb(36, 153, 113); background: #fffdf2; }"
        "QLineEdit[readOnly=\"true\"] { background: #f3fbf6; }"
        "QComboBox { font-size: 21px; min-height: 40px; min-width: 110px; padding: 0 10px; background: white;"
        " border: 2px solid #9ccfa9; border-radius: 8px; color: #1a3d7c; }"
        "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 32px;"
        " border: none; }"
        "QComboBox::down-arrow { image: url(:/look/arrow-down.png); width: 22px; height: 22px; }"
        "QComboBox QAbstractItemView { font-size: 21px; }"
        "QPlainTextEdit { font-size: 22px; color: #1a3d7c; background: white; border: 2px solid #9ccfa9;"
        " border-radius: 8px; }"
        "QWidget#page { background: rgba(255, 255, 255, 200); border-radius: 20px; }"
        "QPushButton[bottom=\"true\"] { color: white; font-size: 22px; font-weight: bold; border: none;"
        " border-radius: 20px; min-height: 46px; min-width: 120px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4cc38a, stop:1 rgb(36, 153, 113)); }"
        "QPushButton[bottom=\"true\"]:hover { border: 3px solid #ffffff; }"
        "QPushButton[bottom=\"true\"]:pressed { background: rgb(28, 120, 88); }"
        "QPushButton#btntz { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ff9a6b, stop:1 #e0603a); }"
        "QPushButton#btntc { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7fb2ff, stop:1 #4a7fd6); }"
        "QPushButton#btnzh { color: white; font-size: 20px; font-weight: bold; border: none; border-radius: 16px;"
        " min-height: 42px; padding: 0 16px; background: rgb(36, 153, 113); }");
    return style;
}

QString toolButtonStyle(bool selected)
{
    // Each tool button gets its own sheet, which takes precedence over the screen sheet for that
    // button; applyScale and selectTool rebuild it with the current scale.
    return selected ? QStringLiteral("QPushButton { background: rgb(36, 153, 113); color: white; border: 3px solid #ffffff;"
                                     " border-radius: 18px; font-size: 22px; font-weight: bold; }")
                    : QStringLiteral("QPushButton { background: rgb(226, 234, 245); color: rgb(0, 128, 64);"
                                     " border: 3px solid #b9d3ee; border-radius: 18px; font-size: 22px; font-weight: bold; }"
                                     "QPushButton:hover { border-color: rgb(36, 153, 113); }");
}
}

MathToolsScreen::MathToolsScreen(QWidget *parent)
    : ScreenWindow(true, parent)
{
    setWindowTitle(QStringLiteral("数学工具"));
    setObjectName(QStringLiteral("MathToolsScreen"));
    // At 1024 × 740 the scale computed in resizeEvent is clamped to 1, since 740 / 768 is below 1.
    resize(1024, 740);
    FormCreate();
}

void MathToolsScreen::FormCreate()
{
    setAutoFillBackground(true);
    // Runs before this constructor has built any child. The tool buttons are created only below,
    // and applyScale tests each button pointer before use.
    applyScale(1.0);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 12, 20, 16);
    outer->setSpacing(10);

    m_title = label(QStringLiteral("数学工具"), this, "lbltitle");
    outer->addWidget(m_title);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(18);
    outer->addLayout(middle, 1);

    m_column = new QWidget(this);
    m_column->setObjectName(QStringLiteral("pnltools"));
    // The column's width scales through baseWidth. Its buttons are placed by hand in
    // placeToolButtons rather than by a layout.
    m_column->setFixedWidth(190);
    m_column->setProperty("baseWidth", 190);
    for (int i = 0; i < 5; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(toolCaptions[i]), m_column);
        b->setObjectName(QString::fromLatin1(toolNames[i]));
        b->setCursor(Qt::PointingHandCursor);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        // The captured index i is the tool number passed to selectTool.
        connect(b, &QPushButton::clicked, this, [this, i] { selectTool(i); });
        m_toolButtons[i] = b;
    }
    middle->addWidget(m_column);

    // Pages are added in tool order, so selectTool can use the tool number directly as the
    // stacked-widget index.
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildPrimesPage());
    m_pages->addWidget(buildSequencePage());
    m_pages->addWidget(buildDivisorsPage());
    m_pages->addWidget(buildFractionsPage());
    m_pages->addWidget(buildUnitsPage());
    middle->addWidget(m_pages, 1);

    lblinfo = label(QString(), this, "lblinfo");
    lblinfo->setWordWrap(true);
    outer->addWidget(lblinfo);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(18);
    bottom->addStretch(1);
    auto bottomButton = [this, bottom](const QString &caption, const char *name) {
        // The captions' leading pad made room for a glyph these buttons do not draw.
        auto *b = new QPushButton(caption.trimmed(), this);
        b->setObjectName(QString::fromLatin1(name));
        // Marks the button for the QPushButton[bottom="true"] rules of the screen sheet.
        b->setProperty("bottom", true);
        b->setCursor(Qt::PointingHandCursor);
        bottom->addWidget(b);
        return b;
    };
    btnjs = bottomButton(QStringLiteral(" 计　算"), "btnjs");
    btnqc = bottomButton(QStringLiteral(" 清　除"), "btnqc");
    btntz = bottomButton(QStringLiteral(" 停　止"), "btntz");
    btntc = bottomButton(QStringLiteral("　退　出"), "btntc");
    outer->addLayout(bottom);
    connect(btnjs, &QPushButton::clicked, this, [this] { btnjsClick(); });
    connect(btnqc, &QPushButton::clicked, this, [this] { btnqcClick(); });
    connect(btntz, &QPushButton::clicked, this, [this] { btntzClick(); });
    connect(btntc, &QPushButton::clicked, this, [this] { btntcClick(); });

    m_sliceTimer = new QTimer(this);
    // With a zero interval the timer fires whenever the event loop is idle, so each slice runs
    // between user events and the stop button stays responsive.
    m_sliceTimer->setInterval(0);
    connect(m_sliceTimer, &QTimer::timeout, this, [this] { sliceTimerTimeout(); });

    // Starts on the prime range mode. The explicit cmbprimeChange sets captions and visibility
    // even if the index change emits no signal.
    selectTool(Primes);
    cmbprime->setCurrentIndex(1);
    cmbprimeChange();
}

QWidget *MathToolsScreen::buildPrimesPage()
{
    QVBoxLayout *v = nullptr;
    QWidget *page = toolPage(&v, 12);
    auto *intro = label(QStringLiteral(" 一个数除了1和它本身，不再有别的约数，这个数叫质数(也叫素数)。"), page);
    intro->setProperty("note", true);
    intro->setWordWrap(true);
    v->addWidget(intro);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(12);
    grid->addWidget(label(QStringLiteral("请选择要判断的类型："), page), 0, 0);
    cmbprime = choice(page, "cmbprime", {QStringLiteral("判断质数"), QStringLiteral("输入质数范围"), QStringLiteral("分解质因数")});
    grid->addWidget(cmbprime, 0, 1, Qt::AlignLeft);
    lblprime1 = label(QString(), page, "lblprime1");
    txtprime1 = entry(page, "txtprime1", 5);
    lblprime2 = label(QString(), page, "lblprime2");
    // Entries take up to five characters; the second caption and box are hidden in the modes that
    // read one number.
    txtprime2 = entry(page, "txtprime2", 5);
    grid->addWidget(lblprime1, 1, 0);
    grid->addWidget(txtprime1, 1, 1, Qt::AlignLeft);
    grid->addWidget(lblprime2, 2, 0);
    grid->addWidget(txtprime2, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    v->addLayout(grid);

    lblprimeResult = label(QString(), page, "lblprimeResult");
    lblprimeResult->setProperty("heading", true);
    v->addWidget(lblprimeResult);
    lblprimeAnswer = label(QString(), page, "lblprimeAnswer");
    lblprimeAnswer->setWordWrap(true);
    lblprimeAnswer->setObjectName(QStringLiteral("lblprimeAnswer"));
    v->addWidget(lblprimeAnswer);
    memprime = resultList(page, "memprime");
    v->addWidget(memprime, 1);
    v->addStretch(0);

    // Changing mode stops any running search and clears the page; Enter in either box calculates,
    // just as btnjs does.
    connect(cmbprime, &QComboBox::currentIndexChanged, this, [this] { cmbprimeChange(); });
    connect(txtprime1, &QLineEdit::returnPressed, this, [this] { btnjsClick(); });
    connect(txtprime2, &QLineEdit::returnPressed, this, [this] { btnjsClick(); });
    return page;
}

QWidget *MathToolsScreen::buildSequencePage()
{
    QVBoxLayout *v = nullptr;
    QWidget *page = toolPage(&v, 14);
    auto *formula = label(QStringLiteral("等差数列求和公式：  数列和 ＝（首项 ＋ 末项）× 项数 ÷ 2\n"
                                         "末项 ＝ 首项 ＋（项数 － 1）× 公差"),
                          page, "lblformula");
    formula->setProperty("heading", true);
    formula->setWordWrap(true);
    v->addWidget(formula);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(14);
    // The same names fill all four lists. calculateSequence casts each list index to
    // SequenceTools::Quantity, so the list order must match that enumeration.
    const QStringList names = SequenceTools::quantityNames();
    const char *const listNames[] = {"dc1", "dc2", "dc3"};
    const char *const boxNames[] = {"txt1", "txt2", "txt3"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(label(QStringLiteral("已知条件："), page), i, 0);
        dcGiven[i] = choice(page, listNames[i], names);
        // The three given lists start at quantities 0, 1 and 2, and dcr below starts at 4.
        dcGiven[i]->setCurrentIndex(i);
        dcGiven[i]->setMinimumWidth(150);
        grid->addWidget(dcGiven[i], i, 1);
        txtGiven[i] = entry(page, boxNames[i], 5, 150);
        grid->addWidget(txtGiven[i], i, 2, Qt::AlignLeft);
        connect(txtGiven[i], &QLineEdit::returnPressed, this, [this] { btnjsClick(); });
    }
    auto *want = label(QStringLiteral("求："), page);
    want->setProperty("heading", true);
    grid->addWidget(want, 3, 0, Qt::AlignRight);
    dcr = choice(page, "dcr", names);
    dcr->setCurrentIndex(4);
    grid->addWidget(dcr, 3, 1);
    // Read-only result box; 32767 is the QLineEdit default length limit, so long results are not
    // cut.
    txtresult = entry(page, "txtresult", 32767, 220);
    txtresult->setReadOnly(true);
    grid->addWidget(txtresult, 3, 2, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    v->addLayout(grid);
    v->addStretch(1);
    return page;
}

QWidget *MathToolsScreen::buildDivisorsPage()
{
    QVBoxLayout *v = nullptr;
    QWidget *page = toolPage(&v, 12);
    auto *intro = label(QStringLiteral("整数a除以整数b(b≠0) 除得的商正好是整数而没有余数，我们就说a能被b整除，或b能整除a。"
                                       "a称为b的倍数，b称为a的约数。"),
                        page);
    intro->setProperty("note", true);
    intro->setWordWrap(true);
    v->addWidget(intro);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(12);
    grid->addWidget(label(QStringLiteral("请选择您想要求解的项目："), page), 0, 0);
    cmbdivMul = choice(page, "cmbdivMul",
                       {QStringLiteral("求约数"), QStringLiteral("求倍数"), QStringLiteral("求最大公约数"),
                        QStringLiteral("求最小公倍数")});
    grid->addWidget(cmbdivMul, 0, 1, Qt::AlignLeft);
    lbldiv1 = label(QString(), page, "lbldiv1");
    txtdiv1 = entry(page, "txtdiv1", 5);
    lbldiv2 = label(QString(), page, "lbldiv2");
    txtdiv2 = entry(page, "txtdiv2", 5);
    grid->addWidget(lbldiv1, 1, 0);
    grid->addWidget(txtdiv1, 1, 1, Qt::AlignLeft);
    grid->addWidget(lbldiv2, 2, 0);
    grid->addWidget(txtdiv2, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    v->addLayout(grid);
    lbldivResult = label(QString(), page, "lbldivResult");
    lbldivResult->setProperty("heading", true);
    v->addWidget(lbldivResult);
    memdiv = resultList(page, "memdiv");
    v->addWidget(memdiv, 1);

    connect(cmbdivMul, &QComboBox::currentIndexChanged, this, [this] { cmbdivMulChange(); });
    connect(txtdiv1, &QLineEdit::returnPressed, this, [this] { btnjsClick(); });
    connect(txtdiv2, &QLineEdit::returnPressed, this, [this] { btnjsClick(); });
    // No index-change signal fires for the initial item, so captions for mode 0 are set here
    // explicitly.
    cmbdivMulChange();
    return page;
}

QWidget *MathToolsScreen::buildFractionsPage()
{
    QVBoxLayout *v = nullptr;
    QWidget *page = toolPage(&v, 14);
    cmbfraction = choice(page, "cmbfraction", {QStringLiteral("分数通分"), QStringLiteral("分数运算")});
    v->addLayout(captionedChoice(QStringLiteral("请选择要求解的项目："), cmbfraction));
    auto *note = label(QStringLiteral("说明：本部分内容，分数范围是真分数和假分数的内容。"), page);
    note->setProperty("note", true);
    v->addWidget(note);

    // A fraction: numerator box over a bar over denominator box.
    auto fraction = [page](QLineEdit *numerator, QLineEdit *denominator) {
        auto *w = new QWidget(page);
        auto *l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(4);
        l->addWidget(numerator, 0, Qt::AlignHCenter);
        auto *bar = new QWidget(w);
        bar->setFixedSize(110, 4);
        // The bar carries baseWidth so it widens along with the boxes.
        bar->setProperty("baseWidth", 110);
        bar->setStyleSheet(QStringLiteral("background: #1a3d7c; border-radius: 2px;"));
        l->addWidget(bar, 0, Qt::AlignHCenter);
        l->addWidget(denominator, 0, Qt::AlignHCenter);
        return w;
    };
    // Box order c, p, e, q matches FractionTools::Box, and calculateFractions passes the texts in
    // this order.
    const char *const inputNames[] = {"txtc", "txtp", "txte", "txtq"};
    for (int i = 0; i < 4; ++i)
        txtfraction[i] = entry(page, inputNames[i], 4, 100);
    const char *const commonNames[] = {"txtn1", "txtd1", "txtn2", "txtd2"};
    for (int i = 0; i < 4; ++i) {
        txtcommon[i] = entry(page, commonNames[i], 32767, 100);
        txtcommon[i]->setReadOnly(true);
    }
    txtfractionResult[0] = entry(page, "txtrn", 32767, 100);
    txtfractionResult[1] = entry(page, "txtrd", 32767, 100);
    for (QLineEdit *e : txtfractionResult)
        e->setReadOnly(true);

    auto *inputs = new QHBoxLayout;
    inputs->setSpacing(24);
    inputs->addStretch(1);
    inputs->addWidget(fraction(txtfraction[0], txtfraction[1]));
    cmboperator = choice(page, "cmboperator",
                         {QStringLiteral("＋"), QStringLiteral("－"), QStringLiteral("×"), QStringLiteral("÷")});
    cmboperator->setFixedWidth(80);
    auto *opSpace = new QWidget(page);
    opSpace->setFixedWidth(40);
    inputs->addWidget(cmboperator);
    inputs->addWidget(opSpace);
    inputs->addWidget(fraction(txtfraction[2], txtfraction[3]));

    // The result panel sits in the same row as the inputs and shows only in arithmetic mode.
    // pnlcommon below shows only in common-denominator mode; cmbfractionChange switches between
    // them.
    pnlarithmetic = new QWidget(page);
    auto *ar = new QHBoxLayout(pnlarithmetic);
    ar->setContentsMargins(20, 0, 0, 0);
    auto *equals = label(QStringLiteral("结果："), pnlarithmetic);
    equals->setProperty("heading", true);
    ar->addWidget(equals);
    ar->addWidget(fraction(txtfractionResult[0], txtfractionResult[1]));
    inputs->addWidget(pnlarithmetic);
    inputs->addStretch(1);
    v->addLayout(inputs);

    pnlcommon = new QWidget(page);
    auto *cm = new QHBoxLayout(pnlcommon);
    cm->setSpacing(24);
    cm->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        auto *col = new QVBoxLayout;
        auto *arrow = label(QStringLiteral("↓"), pnlcommon);
        arrow->setAlignment(Qt::AlignCenter);
        arrow->setObjectName(QStringLiteral("arrow"));
        col->addWidget(arrow);
        // txtcommon pairs numerator and denominator: 0 and 1 for the first fraction, 2 and 3 for
        // the second.
        col->addWidget(fraction(txtcommon[i * 2], txtcommon[i * 2 + 1]));
        cm->addLayout(col);
        if (i == 0) {
            auto *gap = new QWidget(pnlcommon);
            gap->setFixedWidth(184);
            cm->addWidget(gap);
        }
    }
    cm->addStretch(1);
    v->addWidget(pnlcommon);
    v->addStretch(1);

    connect(cmbfraction, &QComboBox::currentIndexChanged, this, [this] { cmbfractionChange(); });
    for (QLineEdit *e : txtfraction)
        connect(e, &QLineEdit::returnPressed, this, [this] { btnjsClick(); });
    // Sets the initial panel visibility for mode 0.
    cmbfractionChange();
    return page;
}

QWidget *MathToolsScreen::buildUnitsPage()
{
    QVBoxLayout *v = nullptr;
    QWidget *page = toolPage(&v, 14);
    cmbunit = choice(page, "cmbunit", UnitTables::familyNames());
    v->addLayout(captionedChoice(QStringLiteral("请选择要转化的单位种类："), cmbunit));
    lbl_showinfo = label(QStringLiteral("单位转化："), page, "lbl_showinfo");
    lbl_showinfo->setProperty("heading", true);
    lbl_showinfo->setAlignment(Qt::AlignCenter);
    v->addWidget(lbl_showinfo);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    const QString captions[] = {QStringLiteral("转化前的单位"), QStringLiteral("转化前的值"), QString(),
                                QStringLiteral("转化后的值"), QStringLiteral("转化后的单位")};
    for (int i = 0; i < 5; ++i) {
        auto *l = label(captions[i], page);
        l->setAlignment(Qt::AlignCenter);
        grid->addWidget(l, 0, i);
    }
    // Both unit lists start empty; cmbunitPropertiesChange fills them when the Units tool is
    // selected.
    cmb1 = choice(page, "cmb1", {});
    cmb1->setMinimumWidth(150);
    cmb2 = choice(page, "cmb2", {});
    cmb2->setMinimumWidth(150);
    txtold = entry(page, "txtold", 4, 110);
    txtnew = entry(page, "txtnew", 32767, 190);
    txtnew->setReadOnly(true);
    auto *arrow = label(QStringLiteral("－>>"), page);
    arrow->setAlignment(Qt::AlignCenter);
    grid->addWidget(cmb1, 1, 0);
    grid->addWidget(txtold, 1, 1, Qt::AlignCenter);
    grid->addWidget(arrow, 1, 2);
    grid->addWidget(txtnew, 1, 3, Qt::AlignCenter);
    grid->addWidget(cmb2, 1, 4);
    v->addLayout(grid);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    btnzh = new QPushButton(QStringLiteral("转化>>"), page);
    btnzh->setObjectName(QStringLiteral("btnzh"));
    btnzh->setCursor(Qt::PointingHandCursor);
    row->addWidget(btnzh);
    row->addStretch(1);
    v->addLayout(row);
    auto *note = label(QStringLiteral("单位转化中，货币的运算可能存在一定的误差(因时时汇率在变化)！"), page);
    note->setProperty("note", true);
    note->setWordWrap(true);
    v->addWidget(note);
    v->addStretch(1);

    connect(cmbunit, &QComboBox::currentIndexChanged, this, [this] { cmbunitPropertiesChange(); });
    // Picking another unit converts again at once if a value is present; unitListChanged ignores
    // the changes caused by refilling the lists.
    connect(cmb1, &QComboBox::currentIndexChanged, this, [this] { unitListChanged(); });
    connect(cmb2, &QComboBox::currentIndexChanged, this, [this] { unitListChanged(); });
    connect(btnzh, &QPushButton::clicked, this, [this] { btnzhClick(); });
    connect(txtold, &QLineEdit::returnPressed, this, [this] { btnzhClick(); });
    return page;
}

void MathToolsScreen::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    // Only a show requested by the program resets the page to the prime range mode. A show coming
    // from the window system, such as restoring a minimised window, keeps the user's state.
    if (!event->spontaneous())
        FormShow();
    // Buttons are placed after the show, when the column has its laid-out height.
    placeToolButtons();
}

void MathToolsScreen::FormShow()
{
    selectTool(Primes);
    // setCurrentIndex emits nothing when the index is already 1, so cmbprimeChange is called
    // explicitly to reset the page either way.
    cmbprime->setCurrentIndex(1);
    cmbprimeChange();
}

void MathToolsScreen::closeEvent(QCloseEvent *event)
{
    if (m_listing != Listing::None) {
        // Setting m_stop first makes a prime summary read as stopped by the user. finishListing
        // also halts the timer, so no slice runs after the close.
        m_stop = true;
        finishListing();
    }
    Shell::toggleMainWindow();
    event->accept();
}

void MathToolsScreen::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    // Type and boxes grow with the window, up to half as large again as at 1024 × 768.
    const double scale = qBound(1.0, qMin(width() / 1024.0, height() / 768.0), 1.5);
    // Changes under 0.01 skip re-applying the whole style sheet, which re-polishes every child.
    if (qAbs(scale - m_scale) > 0.01)
        applyScale(scale);
    placeToolButtons();
}

void MathToolsScreen::applyScale(double scale)
{
    m_scale = scale;
    // Every px value is rescaled from the unscaled sheet text, so repeated calls do not compound.
    setStyleSheet(scaled(screenStyle(), scale));
    // Any widget with a baseWidth property, whichever page it is on, gets its fixed width
    // recomputed.
    for (QWidget *w : findChildren<QWidget *>()) {
        const QVariant base = w->property("baseWidth");
        if (base.isValid())
            w->setFixedWidth(qRound(base.toInt() * scale));
    }
    // Tool buttons carry their own sheets, so they are rescaled separately; the selected look
    // follows m_tool.
    for (int i = 0; i < 5; ++i)
        if (m_toolButtons[i])
            m_toolButtons[i]->setStyleSheet(scaled(toolButtonStyle(i == m_tool), scale));
}

void MathToolsScreen::placeToolButtons()
{
    // The buttons stand at one seventh of the column minus 40, two sevenths minus 20, three
    // sevenths, four sevenths plus 20 and five sevenths plus 40.
    const int h = m_column->height();
    // The height is h / 9, at least 48 and at most 70 scaled: with h = 630 at scale 1 it is 70.
    const int buttonHeight = qBound(48, h / 9, qRound(70 * m_scale));
    for (int i = 0; i < 5; ++i) {
        // With h = 630 and height 70: button 0 is at 90 − 40 − 35 = 15, button 2 at 270 − 35 = 235
        // and button 4 at 450 + 40 − 35 = 455. The (i − 2) · 20 offset spreads the buttons outward
        // from the middle one.
        int y = h * (i + 1) / 7 + (i - 2) * 20 - buttonHeight / 2;
        // Clamped so a short column never pushes a button above the top or past the bottom.
        y = qBound(0, y, qMax(0, h - buttonHeight));
        m_toolButtons[i]->setGeometry(0, y, m_column->width(), buttonHeight);
    }
}

void MathToolsScreen::warn(const QString &title, const QString &text)
{
    Messages::warning(this, title, text);
}

void MathToolsScreen::selectTool(int tool)
{
    // Out-of-range tool numbers are ignored, leaving the current page.
    if (tool < Primes || tool > Units)
        return;
    m_tool = tool;
    for (int i = 0; i < 5; ++i) {
        m_toolButtons[i]->setChecked(i == tool);
        m_toolButtons[i]->setStyleSheet(scaled(toolButtonStyle(i == tool), m_scale));
    }
    btnjs->setToolTip(QString::number(tool));
    m_pages->setCurrentIndex(tool);
    // btntzClick ends only a prime search, so btntz is shown only on the primes page.
    btntz->setVisible(tool == Primes);
    lblinfo->setText(QString::fromUtf8(infoLines[tool]));
    // The unit lists are refilled on every visit to the Units page, which resets both to their
    // first unit.
    if (tool == Units)
        cmbunitPropertiesChange();
}

void MathToolsScreen::btnjsClick()
{
    switch (m_tool) {
    case Primes: calculatePrimes(); break;
    case Sequence: calculateSequence(); break;
    case Divisors: calculateDivisors(); break;
    case Fractions: calculateFractions(); break;
    // On the Units page the calculate button does the same as btnzh.
    case Units: btnzhClick(); break;
    }
}

void MathToolsScreen::btnqcClick()
{
    switch (m_tool) {
    case Primes:
        // A running search is ended before the list is cleared, so no later slice appends to the
        // emptied list.
        if (m_listing == Listing::Primes) {
            m_stop = true;
            finishListing();
        }
        txtprime1->clear();
        txtprime2->clear();
        lblprimeAnswer->clear();
        memprime->clear();
        break;
    case Sequence:
        for (QLineEdit *e : txtGiven)
            e->clear();
        txtresult->clear();
        break;
    // cmbdivMulChange clears the boxes and the list, ends any multiples listing and restores the
    // mode's captions.
    case Divisors: cmbdivMulChange(); break;
    case Fractions:
        for (QLineEdit *e : txtfraction)
            e->clear();
        for (QLineEdit *e : txtcommon)
            e->clear();
        for (QLineEdit *e : txtfractionResult)
            e->clear();
        break;
    case Units:
        txtold->clear();
        txtnew->clear();
        break;
    }
}

void MathToolsScreen::btntzClick()
{
    // m_stop is set even with nothing running; calculatePrimes and cmbprimeChange set it back to
    // false.
    m_stop = true;
    // A running prime search ends at once.
    if (m_listing == Listing::Primes)
        finishListing();
}

void MathToolsScreen::btntcClick()
{
    close();
}

void MathToolsScreen::cmbprimeChange()
{
    // Ending the search writes its summary, which showCaptions below then replaces with the mode's
    // caption.
    if (m_listing == Listing::Primes) {
        m_stop = true;
        finishListing();
    }
    // Cleared so the stop request just handled does not carry over to the next search.
    m_stop = false;
    txtprime1->clear();
    txtprime2->clear();
    lblprimeAnswer->clear();
    memprime->clear();
    // The index is clamped because currentIndex is -1 for an empty list.
    showCaptions(primeModes[qBound(0, cmbprime->currentIndex(), 2)], lblprime1, lblprime2, txtprime2, lblprimeResult);
    // Testing one number answers in the large label; the other modes write into the list.
    lblprimeAnswer->setVisible(cmbprime->currentIndex() == 0);
    memprime->setVisible(cmbprime->currentIndex() != 0);
}

void MathToolsScreen::calculatePrimes()
{
    if (m_listing != Listing::None)
        return;  // one listing at a time; " 停　止" ends it
    m_stop = false;
    double x = 0, y = 0;
    // Unreadable text counts as 0, so a bad first entry fails the check below and a bad second
    // entry fails the range check.
    if (!readDecimal(txtprime1->text(), &x))
        x = 0;
    if (!readDecimal(txtprime2->text(), &y))
        y = 0;
    // Only the first entry must be positive here; modes 0 and 2 read nothing else.
    if (txtprime1->text().trimmed().isEmpty() || x <= 0) {
        warn(QStringLiteral("输入错误"), badWholeEntry);
        txtprime1->clear();
        txtprime2->clear();
        return;
    }
    switch (cmbprime->currentIndex()) {
    case 0:
        lblprimeAnswer->setText(PrimeTools::testText(x));
        return;
    case 2:
        // The value is truncated to a whole number: 12.7 is factorised as 12.
        memprime->setPlainText(PrimeTools::factorise(qint64(x)));
        return;
    default: break;
    }
    if (x > y) {
        warn(QStringLiteral("输入范围错误"),
             QStringLiteral("请重新输入！\n\n数的下限不能大于数的上限,并且不能输入空值或非数值型数据！"));
        return;
    }
    memprime->clear();
    // A range of exactly 1 to 1 is answered without starting a search.
    if (x == 1 && y == 1) {
        lblprimeResult->setText(QStringLiteral("此范围内没有质数"));
        return;
    }
    // The search object holds the progress between slices; m_found counts the primes shown.
    m_search = PrimeRangeSearch(x, y);
    m_found = 0;
    // When startsWithTwo is true, "2" opens the list without leading spaces and counts as the
    // first prime found.
    if (m_search.startsWithTwo()) {
        memprime->setPlainText(QStringLiteral("2"));
        m_found = 1;
    }
    m_listing = Listing::Primes;
    lblprimeResult->setText(QStringLiteral("已找到") + QString::number(m_found) + QStringLiteral("个质数，请等待！"));
    // From here the timer drives the search; this method returns at once and the window stays
    // usable.
    m_sliceTimer->start();
}

void MathToolsScreen::sliceTimerTimeout()
{
    if (m_listing == Listing::Primes) {
        // Each tick asks the search for one budget of work and appends the primes it returned,
        // each after three spaces.
        const QList<qint64> primes = m_search.step(kPrimeBudget);
        for (qint64 p : primes) {
            // The stop flag is tested before each prime is appended; ending here shows the
            // user-stopped summary.
            if (m_stop) {
                finishListing();
                return;
            }
            appendToList(memprime, QStringLiteral("   ") + QString::number(p));
            ++m_found;
        }
        lblprimeResult->setText(QStringLiteral("已找到") + QString::number(m_found) + QStringLiteral("个质数，请等待！"));
        if (m_search.finished())
            finishListing();
    } else if (m_listing == Listing::Multiples) {
        // Each tick shows the next slice of the prepared list: 150 multiples appear as 60, 60 and
        // 30 over three ticks.
        const int end = qMin(int(m_pendingMultiples.size()), m_multiplesShown + kMultiplesPerSlice);
        QString chunk;
        for (; m_multiplesShown < end; ++m_multiplesShown)
            chunk += QStringLiteral("     ") + QString::number(m_pendingMultiples.at(m_multiplesShown));
        appendToList(memdiv, chunk);
        lbldivResult->setText(QStringLiteral("正在查找....请等待"));
        // After the last slice, the summary replaces the waiting text.
        if (m_multiplesShown >= m_pendingMultiples.size())
            finishListing();
    } else {
        // A tick with no listing running turns the timer off.
        m_sliceTimer->stop();
    }
}

void MathToolsScreen::finishListing()
{
    // The timer and state are reset before the summary, so a new calculation may start at once.
    // calculatePrimes and calculateDivisors refuse to start while m_listing is not None.
    m_sliceTimer->stop();
    const Listing was = m_listing;
    m_listing = Listing::None;
    if (was == Listing::Primes) {
        // Stopped takes precedence over the count, so a stopped search never reports how many it
        // found.
        if (m_stop)
            lblprimeResult->setText(QStringLiteral("用户停止查找！"));
        else if (m_found == 0)
            lblprimeResult->setText(QStringLiteral("此范围内没有质数！"));
        else
            lblprimeResult->setText(QStringLiteral("共查找到") + QString::number(m_found) + QStringLiteral("个质数！"));
    } else if (was == Listing::Multiples) {
        // Counts the multiples actually shown, which is the whole list unless the listing was
        // ended early.
        lbldivResult->setText(QStringLiteral("共有倍数") + QString::number(m_multiplesShown) + QStringLiteral("个"));
        // The prepared list is dropped once it is no longer shown.
        m_pendingMultiples.clear();
    }
}

void MathToolsScreen::calculateSequence()
{
    SequenceTools::Input in;
    for (int i = 0; i < 3; ++i) {
        // Each list index is cast straight to the enumeration.
        in.given[i] = SequenceTools::Quantity(dcGiven[i]->currentIndex());
        in.texts[i] = txtGiven[i]->text();
    }
    in.wanted = SequenceTools::Quantity(dcr->currentIndex());
    const SequenceTools::Outcome out = SequenceTools::solve(in);
    // Any message means no result, so the old result is cleared before the warning.
    if (!out.message.isEmpty()) {
        txtresult->clear();
        warn(out.message.title, out.message.text);
        return;
    }
    txtresult->setText(formatGeneral(out.value));
}

void MathToolsScreen::cmbdivMulChange()
{
    // No stop flag is needed: the multiples listing ignores m_stop and ends as soon as
    // finishListing stops the timer.
    if (m_listing == Listing::Multiples)
        finishListing();
    txtdiv1->clear();
    txtdiv2->clear();
    memdiv->clear();
    showCaptions(divisorModes[qBound(0, cmbdivMul->currentIndex(), 3)], lbldiv1, lbldiv2, txtdiv2, lbldivResult);
    // The second box takes four characters for the least common multiple and five otherwise.
    txtdiv2->setMaxLength(cmbdivMul->currentIndex() == 3 ? 4 : 5);
}

void MathToolsScreen::calculateDivisors()
{
    // Refused while any listing runs, primes included, because both share the one timer.
    if (m_listing != Listing::None)
        return;
    const int mode = cmbdivMul->currentIndex();
    qint64 a = 0, b = 0;
    if (!readWhole(txtdiv1->text(), &a))
        a = 0;
    if (!readWhole(txtdiv2->text(), &b))
        b = 0;
    // The first entry must be at least 1 in every mode; the second only in the modes that show it.
    if (txtdiv1->text().trimmed().isEmpty() || a < 1
        || (mode > 0 && (txtdiv2->text().trimmed().isEmpty() || b < 1))) {
        warn(QStringLiteral("输入错误"), badWholeEntry);
        txtdiv1->clear();
        txtdiv2->clear();
        memdiv->clear();
        return;
    }
    memdiv->clear();
    switch (mode) {
    case 0: {
        // Example: 12 lists 1, 2, 3, 4, 6 and 12, and the caption reports 6.
        const QList<qint64> list = DivisorTools::divisors(a);
        QString text;
        for (qint64 d : list)
            text += QStringLiteral("     ") + QString::number(d);
        memdiv->setPlainText(text);
        lbldivResult->setText(QStringLiteral("这个数的约数共有 ") + QString::number(list.size()) + QStringLiteral(" 个："));
        return;
    }
    case 1: {
        // checkMultiples guards the list size. Start 7 with maximum 50 passes, listing seven
        // multiples from 7 to 49. Start 3 with maximum 4000 is refused, since 4000 / 3 is 1333.
        const ToolMessage m = DivisorTools::checkMultiples(a, b);
        if (!m.isEmpty()) {
            warn(m.title, m.text);
            return;
        }
        // The whole list is built at once; only showing it is spread over timer ticks.
        m_pendingMultiples = DivisorTools::multiples(a, b);
        m_multiplesShown = 0;
        m_listing = Listing::Multiples;
        lbldivResult->setText(QStringLiteral("正在查找....请等待"));
        m_sliceTimer->start();
        return;
    }
    case 2: memdiv->setPlainText(QString::number(DivisorTools::greatestCommonDivisor(a, b))); return;
    // Example: 4 and 6 give a least common multiple of 12 here, and a greatest common divisor of 2
    // in mode 2.
    default: memdiv->setPlainText(QString::number(DivisorTools::leastCommonMultiple(a, b))); return;
    }
}

void MathToolsScreen::cmbfractionChange()
{
    // Switching mode clears the results of both modes but keeps the four entries.
    const bool common = cmbfraction->currentIndex() == 0;
    for (QLineEdit *e : txtcommon)
        e->clear();
    for (QLineEdit *e : txtfractionResult)
        e->clear();
    pnlcommon->setVisible(common);
    pnlarithmetic->setVisible(!common);
    cmboperator->setVisible(!common);
}

void MathToolsScreen::calculateFractions()
{
    // Stale common-denominator results are cleared before every calculation.
    for (QLineEdit *e : txtcommon)
        e->clear();
    const auto mode = cmbfraction->currentIndex() == 0 ? FractionTools::Mode::CommonDenominator
                                                       : FractionTools::Mode::Arithmetic;
    // The index is raised to 0 when no item is selected. The list order ＋ － × ÷ matches Add,
    // Subtract, Multiply, Divide.
    const auto op = FractionTools::Operation(qMax(0, cmboperator->currentIndex()));
    std::array<QString, 4> entries;
    for (int i = 0; i < 4; ++i)
        entries[i] = txtfraction[i]->text();
    const FractionTools::Outcome out = FractionTools::calculate(mode, op, entries);
    if (!out.message.isEmpty()) {
        for (QLineEdit *e : txtfractionResult)
            e->clear();
        // Clearing all entries takes precedence over clearing one box. clearBox is a
        // FractionTools::Box value, which indexes txtfraction in c, p, e, q order.
        if (out.clearAllInputs)
            for (QLineEdit *e : txtfraction)
                e->clear();
        else if (out.clearBox >= 0)
            txtfraction[out.clearBox]->clear();
        warn(out.message.title, out.message.text);
        return;
    }
    // Only the panel of the active mode receives results.
    if (mode == FractionTools::Mode::CommonDenominator) {
        txtcommon[0]->setText(out.numerator1);
        txtcommon[1]->setText(out.denominator1);
        txtcommon[2]->setText(out.numerator2);
        txtcommon[3]->setText(out.denominator2);
    } else {
        txtfractionResult[0]->setText(out.numerator1);
        txtfractionResult[1]->setText(out.denominator1);
    }
}

void MathToolsScreen::cmbunitPropertiesChange()
{
    const UnitFamily *family = UnitTables::family(cmbunit->currentText());
    // An unknown family name leaves the lists as they were.
    if (!family)
        return;
    lbl_showinfo->setText(QStringLiteral("【 ") + family->name + QStringLiteral(" 】间的换算"));
    // Clearing and refilling the lists emits currentIndexChanged several times; the flag keeps
    // unitListChanged from converting during that.
    m_fillingUnits = true;
    cmb1->clear();
    cmb2->clear();
    cmb1->addItems(family->unitNames());
    cmb2->addItems(family->unitNames());
    cmb1->setCurrentIndex(0);
    cmb2->setCurrentIndex(0);
    m_fillingUnits = false;
    // Once the lists are filled, a value already entered is converted with the new units.
    if (!txtold->text().trimmed().isEmpty())
        btnzhClick();
}

void MathToolsScreen::unitListChanged()
{
    // Conversion runs only outside a refill and only when a value has been typed.
    if (!m_fillingUnits && !txtold->text().trimmed().isEmpty())
        btnzhClick();
}

void MathToolsScreen::btnzhClick()
{
    double v = 0;
    std::optional<double> result;
    // convert is called only if the text reads as a number. An empty result from convert is
    // handled the same way as unreadable text.
    if (readDecimal(txtold->text(), &v))
        result = UnitTables::convert(cmbunit->currentText(), cmb1->currentText(), cmb2->currentText(), v);
    if (!result) {
        // Not a number: only the value box is offered again.
        txtold->setFocus();
        txtold->selectAll();
        return;
    }
    txtnew->setText(formatGeneral(*result));
}
