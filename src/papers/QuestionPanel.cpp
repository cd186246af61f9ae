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
const QColor kInk(0x2d, 0x3a, 0x4a);
const QColor kHot(0x1e, 0x6f, 0xe8);
const QColor kChecked(0xff, 0xf4, 0xc2);
const QColor kCheckedBorder(0xff, 0xa6, 0x3d);
constexpr int kMargin = 8;

QString colourName(const QColor &c)
{
    return c.name(QColor::HexRgb);
}
}

OptionRow::OptionRow(const QString &letter, QWidget *parent)
    : QFrame(parent)
    , m_letter(new QLabel(letter, this))
    , m_option(new QLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 8, 0);
    layout->setSpacing(4);
    m_letter->setFixedWidth(56);
    m_letter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_option->setWordWrap(true);
    m_option->setTextFormat(Qt::PlainText);
    m_option->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_letter);
    layout->addWidget(m_option, 1);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    restyle();
}

void OptionRow::setText(const QString &text)
{
    m_option->setText(text);
    fitText();
}

void OptionRow::fitText()
{
    QFont f = m_font;
    const int lines = int(m_option->text().count(QLatin1Char('\n'))) + 1;
    const int room = height() - 8;
    while (room > 0 && f.pointSize() > 9 && QFontMetrics(f).lineSpacing() * lines > room)
        f.setPointSize(f.pointSize() - 1);
    m_option->setFont(f);
}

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
    if (m_checked == checked)
        return;
    m_checked = checked;
    restyle();
    update();
}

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

void OptionRow::setOptionFont(const QFont &font)
{
    m_font = font;
    m_option->setFont(font);
    fitText();
    QFont bold = font;
    bold.setBold(true);
    m_letter->setFont(bold);
}

void OptionRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_enabled)
        emit chosen();
    QFrame::mousePressEvent(event);
}

void OptionRow::enterEvent(QEnterEvent *event)
{
    if (m_enabled) {
        m_hot = true;
        restyle();
    }
    QFrame::enterEvent(event);
}

void OptionRow::leaveEvent(QEvent *event)
{
    m_hot = false;
    restyle();
    QFrame::leaveEvent(event);
}

void OptionRow::restyle()
{
    const QColor ink = !m_enabled ? QColor(0xa0, 0xa8, 0xb2) : (m_hot ? kHot : kInk);
    const QString sheet = QStringLiteral("color: %1; background: transparent;").arg(colourName(ink));
    m_option->setStyleSheet(sheet);
    m_letter->setStyleSheet(sheet);
}

void OptionRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    QPainterPath path;
    path.addRoundedRect(r, 12, 12);
    QColor fill = m_checked ? kChecked : (m_hot ? QColor(0xe8, 0xf3, 0xff) : QColor(0xf7, 0xfb, 0xff));
    p.fillPath(path, fill);
    p.setPen(QPen(m_checked ? kCheckedBorder : QColor(0xcf, 0xe3, 0xf5), m_checked ? 3 : 1.5));
    p.drawPath(path);
    // The round mark in front of the letter.
    const double d = qMin(22.0, height() - 10.0);
    if (d > 6) {
        const QRectF mark(10, (height() - d) / 2, d, d);
        p.setPen(QPen(m_enabled ? QColor(0x3d, 0x9b, 0xff) : QColor(0xb0, 0xb8, 0xc0), 2));
        p.setBrush(Qt::white);
        p.drawEllipse(mark);
        if (m_checked) {
            p.setPen(Qt::NoPen);
            p.setBrush(kCheckedBorder);
            p.drawEllipse(mark.adjusted(d / 4, d / 4, -d / 4, -d / 4));
        }
    }
}

QuestionPanel::QuestionPanel(QuestionPresentation::Variant variant, QWidget *parent)
    : QFrame(parent)
    , m_variant(variant)
{
    setObjectName(QStringLiteral("pnl_main"));
    setStyleSheet(QStringLiteral("#pnl_main { background: #ffffff; border: 3px solid #bfe3ff; border-radius: 16px; }"));

    textArea = new QScrollArea(this);
    textArea->setFrameShape(QFrame::NoFrame);
    textArea->setWidgetResizable(true);
    textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textArea->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    txttopic = new QLabel;
    txttopic->setObjectName(QStringLiteral("txttopic"));
    txttopic->setWordWrap(true);
    txttopic->setTextFormat(Qt::PlainText);
    txttopic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txttopic->setMargin(6);
    txttopic->setStyleSheet(QStringLiteral("color: #2d3a4a; background: transparent;"));
    txttopic->installEventFilter(this);
    textArea->setWidget(txttopic);

    LabelShow = new QLabel(this);
    LabelShow->setStyleSheet(QStringLiteral("color: #e0672b; background: transparent;"));
    LabelShow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    splimg = new QFrame(this);
    splimg->setStyleSheet(QStringLiteral("background: #d7ecfb;"));
    dbimg = new QLabel(this);
    dbimg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dbimg->setMouseTracking(true);
    dbimg->installEventFilter(this);
    magnifier = new QLabel(this);
    magnifier->setStyleSheet(QStringLiteral("background: white; border: 2px solid #3d9bff;"));
    magnifier->setAlignment(Qt::AlignCenter);
    magnifier->hide();

    pnlbottom = new QWidget(this);
    pnlbottom->setObjectName(QStringLiteral("pnlbottom"));

    const char *letters[4] = {"A:", "B:", "C:", "D:"};
    OptionRow **rows[4] = {&pnlA, &pnlb, &pnlc, &pnld};
    for (int i = 0; i < 4; ++i) {
        *rows[i] = new OptionRow(QString::fromLatin1(letters[i]), pnlbottom);
        connect(*rows[i], &OptionRow::chosen, this, [this, i] { choose(i); });
    }

    pnljudge = new QFrame(pnlbottom);
    pnljudge->setObjectName(QStringLiteral("pnljudge"));
    rbright = new OptionRow(QString(), pnljudge);
    rbwrong = new OptionRow(QString(), pnljudge);
    for (OptionRow *r : {rbright, rbwrong}) {
        r->letterLabel()->hide();
        r->setCentred(true);
    }
    rbright->setText(QStringLiteral("√"));
    rbwrong->setText(QStringLiteral("×"));
    connect(rbright, &OptionRow::chosen, this, [this] { chooseJudge(true); });
    connect(rbwrong, &OptionRow::chosen, this, [this] { chooseJudge(false); });

    pnltiankong = new QFrame(pnlbottom);
    pnltiankong->setObjectName(QStringLiteral("pnltiankong"));
    lbltiankong = new QLabel(QStringLiteral("请在下方直接写出最终的结果："), pnltiankong);
    lbltiankong->setStyleSheet(QStringLiteral("color: #2d3a4a;"));
    txtkey = new QPlainTextEdit(pnltiankong);
    txtkey->setObjectName(QStringLiteral("txtkey"));
    txtkey->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { background: #fffef5; border: 3px solid #ffa63d; border-radius: 10px; color: #1b2a3a; }"));
    // A one-line answer fits the box without a scroll bar; longer answers still scroll.
    txtkey->document()->setDocumentMargin(1);
    auto makeTool = [this](const QString &text, const QString &tip, const QString &colour) {
        auto *b = new QToolButton(pnltiankong);
        b->setText(text);
        b->setToolTip(tip);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: white; border-radius: 10px; font-weight: bold; }"
                                        "QToolButton:hover { background: #1e6fe8; }").arg(colour));
        return b;
    };
    btnclean = makeTool(QStringLiteral("清除"), QStringLiteral("清除输入框内容"), QStringLiteral("#ff7a6b"));
    btninfo = makeTool(QStringLiteral("说明"), QStringLiteral("点击查看答案说明"), QStringLiteral("#25b9b0"));
    CnSpeedButton2 = makeTool(QStringLiteral("手写板"), QStringLiteral("打开手写板"), QStringLiteral("#9a74f0"));
    connect(btnclean, &QToolButton::clicked, this, [this] {
        txtkey->clear();
        txtkey->setFocus();
    });
    connect(btninfo, &QToolButton::clicked, this, &QuestionPanel::infoRequested);
    connect(CnSpeedButton2, &QToolButton::clicked, this, &QuestionPanel::handwritingRequested);

    btnfraction = makeTool(QStringLiteral("分数"), QStringLiteral("用分数线写分数"), QStringLiteral("#3aa0ff"));
    connect(btnfraction, &QToolButton::clicked, this, [this] { showFractionEntry(pnlfraction->isHidden()); });

    GridChar = new QTableWidget(2, 16, pnltiankong);
    GridChar->horizontalHeader()->hide();
    GridChar->verticalHeader()->hide();
    GridChar->horizontalHeader()->setMinimumSectionSize(10);
    GridChar->verticalHeader()->setMinimumSectionSize(10);
    GridChar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridChar->setSelectionMode(QAbstractItemView::NoSelection);
    GridChar->setFocusPolicy(Qt::NoFocus);
    GridChar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridChar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridChar->setStyleSheet(QStringLiteral("QTableWidget { background: #f2f9ff; gridline-color: #bfe3ff; border: 1px solid #8fc9f5; color: #2d3a4a; }"));
    const QStringList cells = gridCharacters();
    for (int i = 0; i < 32; ++i) {
        auto *item = new QTableWidgetItem(cells.value(i));
        item->setTextAlignment(Qt::AlignCenter);
        GridChar->setItem(i / 16, i % 16, item);
    }
    for (int c = 0; c < 16; ++c)
        GridChar->setColumnWidth(c, 35);
    for (int r = 0; r < 2; ++r)
        GridChar->setRowHeight(r, 35);
    connect(GridChar, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (QTableWidgetItem *item = GridChar->item(row, column))
            insertGridText(item->text());
    });

    // The fraction entry: a whole number, then the numerator over the bar over the denominator.
    pnlfraction = new QFrame(pnltiankong);
    pnlfraction->setObjectName(QStringLiteral("pnlfraction"));
    pnlfraction->setStyleSheet(QStringLiteral(
        "QFrame#pnlfraction { background: #f2f9ff; border: 2px solid #3aa0ff; border-radius: 10px; }"
        "QLineEdit { background: #fffef5; border: 2px solid #ffa63d; border-radius: 6px; color: #1b2a3a; }"
        "QLabel { color: #2d3a4a; }"));
    auto makeNumberBox = [this](const QString &name) {
        auto *box = new QLineEdit(pnlfraction);
        box->setObjectName(name);
        box->setAlignment(Qt::AlignCenter);
        box->setValidator(new QIntValidator(0, 99999, box));
        box->setMaxLength(5);
        return box;
    };
    txtwhole = makeNumberBox(QStringLiteral("txtwhole"));
    txtwhole->setToolTip(QStringLiteral("带分数的整数部分，没有就空着"));
    txtnumerator = makeNumberBox(QStringLiteral("txtnumerator"));
    txtnumerator->setToolTip(QStringLiteral("分子"));
    txtdenominator = makeNumberBox(QStringLiteral("txtdenominator"));
    txtdenominator->setToolTip(QStringLiteral("分母"));
    auto *wholeLabel = new QLabel(QStringLiteral("整数部分\n(可不填)"), pnlfraction);
    wholeLabel->setObjectName(QStringLiteral("fractionWholeLabel"));
    wholeLabel->setAlignment(Qt::AlignCenter);
    auto *bar = new QFrame(pnlfraction);
    bar->setObjectName(QStringLiteral("fractionBar"));
    bar->setStyleSheet(QStringLiteral("background: #1b2a3a; border: none;"));
    btnfractionok = makeTool(QStringLiteral("填入"), QStringLiteral("把分数写进答案框"), QStringLiteral("#2fb85a"));
    btnfractionok->setParent(pnlfraction);
    btnfractionclose = makeTool(QStringLiteral("收起"), QStringLiteral("收起分数输入"), QStringLiteral("#8a97a8"));
    btnfractionclose->setParent(pnlfraction);
    connect(btnfractionok, &QToolButton::clicked, this, [this] {
        if (insertFraction())
            showFractionEntry(false);
    });
    connect(btnfractionclose, &QToolButton::clicked, this, [this] { showFractionEntry(false); });
    connect(txtdenominator, &QLineEdit::returnPressed, btnfractionok, &QToolButton::click);
    pnlfraction->hide();

    answerView = new FractionView(pnltiankong);
    answerView->setObjectName(QStringLiteral("answerView"));
    answerView->setStyleSheet(QStringLiteral("background: #fffef5; border: 3px solid #ffa63d; border-radius: 10px;"));
    answerView->setAutoFillBackground(true);
    {
        QPalette pal = answerView->palette();
        pal.setColor(QPalette::Window, QColor(0xff, 0xfe, 0xf5));
        pal.setColor(QPalette::WindowText, QColor(0x1b, 0x2a, 0x3a));
        answerView->setPalette(pal);
    }
    answerView->hide();

    // A review shows the correct result only: no tools to write with.
    if (variant == QuestionPresentation::Variant::Review) {
        lbltiankong->setText(QStringLiteral("正确答案："));
        for (QWidget *tool : std::initializer_list<QWidget *>{btnclean, btninfo, GridChar, CnSpeedButton2, btnfraction})
            tool->hide();
    }

    setFontSizes(20, 20);
    reset();
}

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
    if (m_variant == QuestionPresentation::Variant::Review)
        shown = false;
    pnlfraction->setVisible(shown);
    if (shown) {
        pnlfraction->raise();
        txtnumerator->setFocus();
    }
}

bool QuestionPanel::insertFraction()
{
    const QString whole = txtwhole->text().trimmed();
    const QString numerator = txtnumerator->text().trimmed();
    const QString denominator = txtdenominator->text().trimmed();
    if (numerator.isEmpty() || denominator.isEmpty() || denominator.toLongLong() == 0) {
        (denominator.isEmpty() || denominator.toLongLong() == 0 ? txtdenominator : txtnumerator)->setFocus();
        return false;
    }
    QString text = numerator + QLatin1Char('/') + denominator;
    if (!whole.isEmpty() && whole.toLongLong() != 0)
        text = whole + QStringLiteral("又") + text;
    insertGridText(text);
    txtwhole->clear();
    txtnumerator->clear();
    txtdenominator->clear();
    return true;
}

void QuestionPanel::insertGridText(const QString &text)
{
    QTextCursor cursor = txtkey->textCursor();
    cursor.insertText(text);
    txtkey->setTextCursor(cursor);
    txtkey->setFocus();
}

OptionRow *QuestionPanel::option(int index) const
{
    switch (index) {
    case 0: return pnlA;
    case 1: return pnlb;
    case 2: return pnlc;
    case 3: return pnld;
    default: return nullptr;
    }
}

void QuestionPanel::setFontSizes(int questionSize, int optionSize)
{
    m_optionFontSize = optionSize;
    QFont q(AppFonts::sans());
    q.setPointSize(qMax(8, questionSize));
    txttopic->setFont(q);
    QFont o(AppFonts::sans());
    o.setPointSize(qMax(8, optionSize));
    for (int i = 0; i < 4; ++i)
        option(i)->setOptionFont(o);
    QFont judge(AppFonts::sans());
    judge.setPointSize(qMax(8, optionSize + 6));
    judge.setBold(true);
    rbright->setOptionFont(judge);
    rbwrong->setOptionFont(judge);
    QFont small(AppFonts::sans());
    small.setPointSize(13);
    LabelShow->setFont(small);
    lbltiankong->setFont(small);
    QFont box(AppFonts::sans());
    box.setPointSize(20);
    txtkey->setFont(box);
    QFont grid(AppFonts::sans());
    grid.setPointSize(14);
    GridChar->setFont(grid);
    QFont tool(AppFonts::sans());
    tool.setPointSize(11);
    for (QToolButton *b : {btnclean, btninfo, CnSpeedButton2, btnfraction, btnfractionok, btnfractionclose})
        b->setFont(tool);
    for (QLineEdit *e : {txtwhole, txtnumerator, txtdenominator})
        e->setFont(grid);
    answerView->setFont(box);
}

void QuestionPanel::setCompact(bool compact)
{
    m_compact = compact;
    layoutFillInPanel();
    layoutAnswerArea();
}

void QuestionPanel::setAnswerAreaHeight(int height)
{
    m_answerHeight = qMax(60, height);
    relayout();
}

void QuestionPanel::hideAnswerPanels()
{
    for (int i = 0; i < 4; ++i)
        option(i)->hide();
    pnljudge->hide();
    pnltiankong->hide();
}

void QuestionPanel::reset()
{
    m_picture = QImage();
    m_box = {};
    dbimg->clear();
    dbimg->hide();
    splimg->hide();
    magnifier->hide();
    magnifier->clear();
    hideAnswerPanels();
    LabelShow->clear();
    for (int i = 0; i < 4; ++i) {
        option(i)->setChecked(false);
        option(i)->setOptionEnabled(true);
    }
    rbright->setChecked(false);
    rbwrong->setChecked(false);
    rbright->setOptionEnabled(true);
    rbwrong->setOptionEnabled(true);
    txtkey->clear();
    txtkey->setReadOnly(false);
    txtkey->show();
    answerView->hide();
    answerView->setText(QString());
    pnlfraction->hide();
    m_fractionAnswer = false;
    m_kind = Kind::None;
    m_optionCount = 0;
    relayout();
}

void QuestionPanel::hidePicture()
{
    m_picture = QImage();
    m_box = {};
    dbimg->clear();
    dbimg->hide();
    splimg->hide();
    magnifier->hide();
    relayout();
}

QStringList QuestionPanel::beginQuestion(const Question &question, const QImage &picture)
{
    reset();
    m_picture = picture;
    m_box = QuestionPresentation::pictureBox(picture);
    txttopic->setText(question.text);
    LabelShow->setText(QStringLiteral("本题分数：") + QString::number(question.points) + QStringLiteral("分"));
    const QStringList cleaned = QuestionPresentation::cleanOptions(question.options);
    m_kind = QuestionPresentation::kindOf(question.type, cleaned);
    m_fractionAnswer = m_kind == Kind::FillIn && AnswerMarking::isFractionAnswer(question.text, question.answer);
    return cleaned;
}

void QuestionPanel::showQuestion(const Question &question, const QImage &picture, const QString &stored)
{
    const QStringList cleaned = beginQuestion(question, picture);
    switch (m_kind) {
    case Kind::FillIn:
        txtkey->setPlainText(stored);
        txtkey->moveCursor(QTextCursor::End);
        break;
    case Kind::GeneralChoice:
    case Kind::FractionChoice: {
        m_optionCount = QuestionPresentation::optionCount(question.options);
        for (int i = 0; i < 4; ++i) {
            option(i)->setText(cleaned.at(i));
            option(i)->setCentred(m_kind == Kind::FractionChoice);
        }
        const int checked = AnswerMarking::choiceIndex(stored);
        if (checked >= 0)
            option(checked)->setChecked(true);
        break;
    }
    case Kind::TrueFalse:
        rbright->setChecked(stored == QStringLiteral("√"));
        rbwrong->setChecked(stored == QStringLiteral("×"));
        break;
    case Kind::None:
        break;
    }
    placePicture();
    relayout();
    if (m_kind == Kind::FillIn)
        txtkey->setFocus();
}

void QuestionPanel::showReview(const Question &question, const QImage &picture)
{
    const QStringList cleaned = beginQuestion(question, picture);
    switch (m_kind) {
    case Kind::FillIn:
        txtkey->setPlainText(question.answer);
        txtkey->setReadOnly(true);
        if (m_fractionAnswer) {
            answerView->setText(question.answer);
            answerView->show();
            txtkey->hide();
        }
        break;
    case Kind::GeneralChoice:
    case Kind::FractionChoice: {
        m_optionCount = QuestionPresentation::optionCount(question.options);
        const int right = AnswerMarking::choiceIndex(question.answer);
        for (int i = 0; i < 4; ++i) {
            option(i)->setText(cleaned.at(i));
            option(i)->setCentred(m_kind == Kind::FractionChoice);
            option(i)->setOptionEnabled(right < 0 || i == right);
            option(i)->setChecked(i == right);
        }
        if (right < 0)
            for (int i = 0; i < 4; ++i)
                option(i)->setOptionEnabled(false);
        break;
    }
    case Kind::TrueFalse: {
        const bool right = question.answer == QStringLiteral("√");
        const bool wrong = question.answer == QStringLiteral("×");
        rbright->setChecked(right);
        rbwrong->setChecked(wrong);
        rbright->setOptionEnabled(right);
        rbwrong->setOptionEnabled(wrong);
        break;
    }
    case Kind::None:
        break;
    }
    if (!m_picture.isNull() && m_box.width > 0) {
        QPixmap pix = QPixmap::fromImage(m_picture);
        magnifier->setPixmap(pix);
        magnifier->resize(qMax(158, pix.width() + 4), qMax(118, pix.height() + 4));
    }
    placePicture();
    relayout();
}

void QuestionPanel::choose(int index)
{
    if (m_variant == QuestionPresentation::Variant::Review)
        return;
    for (int i = 0; i < 4; ++i)
        option(i)->setChecked(i == index);
}

void QuestionPanel::chooseJudge(bool right)
{
    if (m_variant == QuestionPresentation::Variant::Review)
        return;
    rbright->setChecked(right);
    rbwrong->setChecked(!right);
}

std::optional<QString> QuestionPanel::captureAnswer() const
{
    if (!pnltiankong->isHidden())
        return AnswerMarking::canonicalFillIn(txtkey->toPlainText());
    if (!pnljudge->isHidden())
        return AnswerMarking::trueFalseAnswer(rbright->isChecked(), rbwrong->isChecked());
    if (!pnlA->isHidden()) {
        for (int i = 0; i < 4; ++i)
            if (option(i)->isChecked())
                return AnswerMarking::choiceAnswer(i);
        return QString();
    }
    return std::nullopt;
}

void QuestionPanel::setScoreLine(const QString &text)
{
    LabelShow->setText(text);
}

void QuestionPanel::setScoreLineVisible(bool visible)
{
    LabelShow->setVisible(visible);
    relayout();
}

void QuestionPanel::placePicture()
{
    if (m_box.width <= 0) {
        dbimg->hide();
        splimg->hide();
        return;
    }
    dbimg->show();
    splimg->show();
}

QSize QuestionPanel::fillInSize() const
{
    return pnltiankong->size();
}

void QuestionPanel::layoutFillInPanel()
{
    if (m_variant == QuestionPresentation::Variant::Review) {
        lbltiankong->setGeometry(10, 4, 400, 26);
        txtkey->setGeometry(10, 32, 400, 64);
        answerView->setGeometry(10, 32, 400, 84);
        pnltiankong->resize(420, 124);
        return;
    }
    // Text box with its two buttons, then the character grid with the handwriting button.
    const int boxHeight = m_compact ? 54 : 64;
    const int labelHeight = 26;
    const int gridWidth = 16 * 35 + 2, gridHeight = 2 * 35 + 2;
    lbltiankong->setGeometry(10, 4, gridWidth, labelHeight);
    // Fraction answers add the 分数 button beside the box.
    const int tools = m_fractionAnswer ? 3 : 2;
    btnfraction->setVisible(m_fractionAnswer);
    txtkey->setGeometry(10, 4 + labelHeight, gridWidth - tools * 56, boxHeight);
    if (m_fractionAnswer)
        btnfraction->setGeometry(10 + gridWidth - 3 * 56 + 6, 4 + labelHeight, 50, boxHeight);
    btnclean->setGeometry(10 + gridWidth - 2 * 56 + 6, 4 + labelHeight, 50, boxHeight);
    btninfo->setGeometry(10 + gridWidth - 56 + 6, 4 + labelHeight, 50, boxHeight);
    const int gridTop = 4 + labelHeight + boxHeight + 8;
    GridChar->setGeometry(10, gridTop, gridWidth, gridHeight);
    // The fraction entry covers the grid: whole number, numerator over denominator, two buttons.
    pnlfraction->setGeometry(10, gridTop - 4, gridWidth, gridHeight + 8);
    {
        const int h = pnlfraction->height();
        const int boxH = (h - 14) / 2;
        auto *label = pnlfraction->findChild<QFrame *>(QStringLiteral("fractionBar"));
        if (auto *wholeLabel = pnlfraction->findChild<QLabel *>(QStringLiteral("fractionWholeLabel")))
            wholeLabel->setGeometry(6, 4, 108, h - 8);
        txtwhole->setGeometry(120, (h - boxH) / 2, 70, boxH);
        txtnumerator->setGeometry(200, 4, 90, boxH);
        if (label)
            label->setGeometry(196, h / 2 - 1, 98, 3);
        txtdenominator->setGeometry(200, h - 4 - boxH, 90, boxH);
        btnfractionok->setGeometry(gridWidth - 2 * 86, 10, 80, h - 20);
        btnfractionclose->setGeometry(gridWidth - 86, 10, 80, h - 20);
    }
    CnSpeedButton2->setGeometry(10 + gridWidth + 8, gridTop, 64, gridHeight);
    pnltiankong->resize(10 + gridWidth + 8 + 64 + 10, gridTop + gridHeight + 6);
}

void QuestionPanel::layoutAnswerArea()
{
    using namespace QuestionPresentation;
    layoutFillInPanel();
    pnljudge->resize(qMin(420, qMax(200, pnlbottom->width() - 20)), qMin(100, qMax(50, pnlbottom->height() - 10)));
    const int half = pnljudge->width() / 2;
    rbright->setGeometry(0, 0, half - 6, pnljudge->height());
    rbwrong->setGeometry(half + 6, 0, pnljudge->width() - half - 6, pnljudge->height());

    hideAnswerPanels();
    const AnswerLayout l = QuestionPresentation::layoutAnswerArea(m_kind, m_optionCount, pnlbottom->size(), m_variant,
                                                                  pnljudge->size(), fillInSize());
    switch (m_kind) {
    case Kind::GeneralChoice:
    case Kind::FractionChoice:
        for (int i = 0; i < l.options.size(); ++i) {
            option(i)->setGeometry(l.options.at(i));
            option(i)->show();
        }
        break;
    case Kind::TrueFalse:
        pnljudge->setGeometry(l.judge);
        pnljudge->show();
        break;
    case Kind::FillIn:
        pnltiankong->setGeometry(l.fillIn);
        pnltiankong->show();
        break;
    case Kind::None:
        break;
    }
}

void QuestionPanel::relayout()
{
    const int w = width(), h = height();
    const int inner = w - 2 * kMargin;
    const int answer = qMin(m_answerHeight, qMax(0, h - 2 * kMargin - 40));
    pnlbottom->setGeometry(kMargin, h - kMargin - answer, inner, answer);
    const int topHeight = qMax(20, h - 3 * kMargin - answer);

    // The picture box: its width by the picture rule, but the question text keeps at least 40 %.
    int boxWidth = 0;
    if (m_box.width > 0)
        boxWidth = qMin(m_box.width, inner * 6 / 10);
    const int textWidth = inner - (boxWidth > 0 ? boxWidth + 2 : 0);
    const int scoreHeight = LabelShow->isHidden() ? 0 : 26;
    textArea->setGeometry(kMargin, kMargin, textWidth, topHeight - scoreHeight);
    LabelShow->setGeometry(kMargin, kMargin + topHeight - scoreHeight, textWidth - 6, scoreHeight);
    if (boxWidth > 0) {
        splimg->setGeometry(kMargin + textWidth, kMargin, 2, topHeight);
        dbimg->setGeometry(kMargin + textWidth + 2, kMargin, boxWidth, topHeight);
        const QPixmap pix = QPixmap::fromImage(m_picture);
        dbimg->setScaledContents(false);
        if (m_box.stretch)
            dbimg->setPixmap(pix.scaled(dbimg->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        else
            dbimg->setPixmap(pix);
    }
    if (!magnifier->pixmap().isNull())
        magnifier->move(w - kMargin - magnifier->width(), kMargin + topHeight - magnifier->height());
    layoutAnswerArea();
}

void QuestionPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    relayout();
}

bool QuestionPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txttopic && event->type() == QEvent::MouseButtonDblClick)
        emit questionDoubleClicked();
    if (watched == dbimg && m_variant == QuestionPresentation::Variant::Review) {
        if (event->type() == QEvent::MouseMove && !m_picture.isNull()) {
            const bool shrunk = dbimg->width() < m_picture.width() || dbimg->height() < m_picture.height();
            if (shrunk) {
                magnifier->raise();
                magnifier->show();
            }
        } else if (event->type() == QEvent::Leave) {
            magnifier->hide();
        }
    }
    return QFrame::eventFilter(watched, event);
}
