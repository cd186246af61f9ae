/*
 * Runs the olympiad test paper of one grade. The constructor builds the title bar, a host area
 * showing instructions, and a tool column with the draw, hand-in, print and exit buttons, a set
 * chooser and a keypad toggle; formShow fills the chooser on the first show. Drawing a paper
 * queries up to twenty problems. For each one it builds a text label with blanks, an answer
 * button, an optional picture and one AnswerBox per blank, and layoutPaper places them in a scroll
 * area. Handing in marks and counts every box and unlocks the answers. m_paperState goes from 未抽卷
 * to 未交卷 on each draw and to 已经交卷 on hand-in, and it gates hand-in, printing, answers and the
 * keypad.
 */
#include "OlympiadPaperScreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "AnswerBox.h"
#include "AppFonts.h"
#include "AppPaths.h"
#include "DataModule.h"
#include "Messages.h"
#include "NumberKeypad.h"
#include "OlympiadLook.h"
#include "OlympiadProblem.h"
#include "ProblemTextLabel.h"
#include "Random.h"
#include "Report.h"
#include "Schema.h"
#include "Shell.h"
#include "SoundPlayer.h"

using namespace olympiad;

namespace {
constexpr int kToolWidth = 230;
constexpr int kTitleHeight = 64;
constexpr int kButtonSize = 30;
constexpr int kTextLeft = 40;       // the problem text starts right of the answer button
constexpr int kMaxPictureHeight = 380;
const QColor kPaperColour(0xfd, 0xfb, 0xf2);

// The three paper states, compared as text throughout the screen.
const QString kNotDrawn = QStringLiteral("未抽卷");
const QString kDrawn = QStringLiteral("未交卷");
const QString kHandedIn = QStringLiteral("已经交卷");

// The answer button's picture: a yellow bulb with a question mark.
QIcon answerIcon()
{
    QPixmap pix(60, 60);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xe0, 0x9a, 0x00), 3));
    p.setBrush(QColor(0xff, 0xd3, 0x3d));
    p.drawEllipse(QRectF(6, 6, 48, 48));
    QFont f(AppFonts::sans());
    f.setPixelSize(36);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x8a, 0x4b, 0x00));
    p.drawText(QRectF(6, 4, 48, 48), Qt::AlignCenter, QStringLiteral("?"));
    p.end();
    return QIcon(pix);
}

QPixmap markPicture(bool right)
{
    // A picture from the data folder is preferred; the shell's marks are used when the file does
    // not load. Either is scaled to fit 30 by 30 with its aspect kept.
    QPixmap pix(AppPaths::dataFile(right ? QStringLiteral("dsmall.png") : QStringLiteral("csmall.png")));
    if (pix.isNull())
        pix = right ? Shell::rightMark() : Shell::wrongMark();
    return pix.scaled(30, 30, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
}

QString OlympiadPaperScreen::Problem::answerText() const
{
    // answers holds the 说明 field and hint the 备注 field, as buildPaper reads them.
    return QStringLiteral("【本题答案】：") + answers + QStringLiteral("\n\n【解题提示】：\n") + hint;
}

QString OlympiadPaperScreen::infoText()
{
    return QStringLiteral(
        "1、试卷“随机抽取”，将在当前年级的奥赛题库中抽取，每次抽取的题目不重复。\n\n"
        "2、试卷选择具体某一套，题目将是固定的，适合按顺序做训练的小朋友。　　　\n\n"
        "3、所有的奥赛试卷，都可以较完美的实现打印，还可以保存成多种格式。　　　\n\n"
        "【说明】：在题目上双击鼠标，就能看到解答提示（每个题目均有）　　　　　　");
}

QFont OlympiadPaperScreen::problemFont(int areaWidth)
{
    QFont f(QStringLiteral("宋体"));
    // 27 pixels on the smallest window, a little larger where there is room.
    f.setPixelSize(qBound(27, areaWidth / 36, 34));
    return f;
}

OlympiadPaperScreen::OlympiadPaperScreen()
    : ScreenWindow(true)
{
    setObjectName(QStringLiteral("OlympiadPaperScreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("OlympiadPaperScreen { background: #fdfbf2; }"));
    resize(1024, 768);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    lbltitle = olympiad::look::titleBar(this, QColor(0xff, 0x9a, 0x4d), QColor(0xff, 0xcc, 0x4d));
    outer->addWidget(lbltitle);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    outer->addLayout(row, 1);

    m_paperHost = new QWidget(this);
    auto *hostLayout = new QVBoxLayout(m_paperHost);
    hostLayout->setContentsMargins(0, 0, 0, 4);
    lblinfo = new QLabel(infoText(), m_paperHost);
    lblinfo->setWordWrap(true);
    lblinfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblinfo->setStyleSheet(QStringLiteral("font-size: 19pt; color: #3b4a5a; line-height: 150%;"
                                          " background: #fff6dc; border: 3px dashed #ffcc4d; border-radius: 20px;"
                                          " padding: 30px; margin: 40px;"));
    hostLayout->addWidget(lblinfo, 1);
    row->addWidget(m_paperHost, 1);

    // The column is a fixed kToolWidth wide. Its children are placed by hand, here and in
    // resizeEvent, not by a layout.
    m_toolColumn = olympiad::look::toolColumn(this, kToolWidth, QColor(0xbf, 0xe9, 0xff));
    row->addWidget(m_toolColumn);

    auto *paperLabel = new QLabel(QStringLiteral("试卷："), m_toolColumn);
    paperLabel->setObjectName(QStringLiteral("lblpaper"));
    paperLabel->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold; color: #2d3a4a;"));
    paperLabel->setGeometry(16, 14, 200, 32);
    cmbtype = new QComboBox(m_toolColumn);
    cmbtype->setStyleSheet(QStringLiteral("QComboBox { font-size: 16pt; min-height: 36px; padding-left: 8px; }"
                                          "QComboBox QAbstractItemView { font-size: 16pt; }"));
    cmbtype->setGeometry(16, 50, kToolWidth - 32, 40);

    btninfo = new QPushButton(QStringLiteral("抽取试卷"), m_toolColumn);
    btnkey = new QPushButton(QStringLiteral("交　卷"), m_toolColumn);
    btnnext = new QPushButton(QStringLiteral("打　印"), m_toolColumn);
    btnexit = new QPushButton(QStringLiteral("退　出"), m_toolColumn);
    olympiad::look::colourButtons({btninfo, btnkey, btnnext, btnexit},
                                  {QColor(0xff, 0x7a, 0x6b), QColor(0x4c, 0xc4, 0x6a), QColor(0x3d, 0x9b, 0xff), QColor(0x9a, 0x74, 0xf0)});
    connect(btninfo, &QPushButton::clicked, this, &OlympiadPaperScreen::btninfoClick);
    connect(btnkey, &QPushButton::clicked, this, &OlympiadPaperScreen::btnkeyClick);
    connect(btnnext, &QPushButton::clicked, this, &OlympiadPaperScreen::btnnextClick);
    connect(btnexit, &QPushButton::clicked, this, &OlympiadPaperScreen::btnexitClick);

    CnSpeedButton2 = new QPushButton(QStringLiteral("数字键盘"), m_toolColumn);
    CnSpeedButton2->setToolTip(QStringLiteral("数字键盘(开/关)"));
    CnSpeedButton2->setCursor(Qt::PointingHandCursor);
    CnSpeedButton2->setFocusPolicy(Qt::NoFocus);
    CnSpeedButton2->setStyleSheet(QStringLiteral(
        "QPushButton { background: #ffffff; color: #3d9bff; border: 2px solid #3d9bff; border-radius: 14px;"
        " font-size: 14pt; font-weight: bold; }"
        "QPushButton:pressed { background: #d9eeff; }"));
    connect(CnSpeedButton2, &QPushButton::clicked, this, &OlympiadPaperScreen::CnSpeedButton2Click);

    // The keypad is a child of the whole screen rather than of the paper, so it floats over both
    // the paper and the column and outlives each new draw.
    pnl_find = new NumberKeypad(this);
    pnl_find->hide();
    connect(pnl_find, &NumberKeypad::key, this, &OlympiadPaperScreen::keypadKey);

    m_paperState = kNotDrawn;
    // Opened in the constructor so that a missing database is reported at once; the screen still
    // opens.
    openDatabase();
}

OlympiadPaperScreen::~OlympiadPaperScreen() = default;

bool OlympiadPaperScreen::openDatabase()
{
    DataModule *dm = DataModule::instance();
    if (dm && dm->openOlympiad())
        return true;
    Messages::error(this, QStringLiteral("奥赛数学题库文件丢失或损坏"),
                    QStringLiteral("【提示】：没有找到对应的奥赛数学题库文件（或者是奥赛数学题库结构已经损坏）！\n\n"
                                   "建议重新安装本软件的完整版。"));
    return false;
}

void OlympiadPaperScreen::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    if (!event->spontaneous() && !m_shownOnce) {
        m_shownOnce = true;
        formShow();
    }
}

void OlympiadPaperScreen::formShow()
{
    // Resets the state and the instruction panel. The title gets 综合训练 appended at most once, and
    // the grade number read from it chooses which sets the chooser lists.
    m_paperState = kNotDrawn;
    pnl_find->hide();
    lblinfo->show();
    QString title = windowTitle();
    if (!title.endsWith(QStringLiteral("综合训练")))
        title += QStringLiteral("综合训练");
    setWindowTitle(title);
    lbltitle->setText(title);
    m_gradeNo = gradeForTitle(title);
    cmbtype->clear();
    cmbtype->addItem(QStringLiteral("随机抽取"));
    // Entry 0 is the random draw and entry k is the k-th fixed set, so the chooser's index is the
    // set number that setFirst and setLast take.
    for (const GradeSets &g : gradeSets())
        if (g.grade == m_gradeNo)
            for (int k = 1; k <= g.sets; ++k)
                cmbtype->addItem(QStringLiteral("第%1套").arg(k));
    cmbtype->setCurrentIndex(0);
}

void OlympiadPaperScreen::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    // The four tool buttons stand at 1/10, 3/10, 1/2 and 7/10 of the column below its top panel.
    const int top = 100;
    // At 768 pixels high, h = 704 − 100 = 604 and the buttons are 60 high (604 / 9 = 67, capped).
    // They stand at y = 160, 281, 402 and 522, and the keypad toggle at 631.
    const int h = qMax(300, height() - kTitleHeight) - top;
    const int bw = kToolWidth - 40;
    const int bh = qBound(44, h / 9, 60);
    const double marks[] = {0.1, 0.3, 0.5, 0.7};
    int i = 0;
    for (QPushButton *b : {btninfo, btnkey, btnnext, btnexit})
        b->setGeometry(20, top + int(h * marks[i++]), bw, bh);
    CnSpeedButton2->setGeometry(30, top + int(h * 0.88), kToolWidth - 60, 40);
    // The paper is laid out again only when the viewport width changed; a change of height alone
    // keeps the current layout.
    if (paperBox && m_laidOutWidth != paperBox->viewport()->width())
        layoutPaper();
    // Keeps the open keypad at the paper area's bottom right.
    if (pnl_find->isVisible())
        placeKeypad();
}

int OlympiadPaperScreen::areaWidth() const
{
    // Before the scroll area exists, or while its viewport is still narrow, the width is estimated
    // as the window minus the tool column, at least 400.
    return paperBox && paperBox->viewport()->width() > 100 ? paperBox->viewport()->width() : qMax(400, width() - kToolWidth - 20);
}

bool OlympiadPaperScreen::runQuery()
{
    DataModule *dm = DataModule::instance();
    const QString table = Schema::olympiadTable(m_gradeNo);
    // With no open database or no table for the grade, the old query result is closed and false
    // tells the caller not to build a paper.
    if (!dm || !dm->olympiadOpen() || table.isEmpty()) {
        if (dm)
            dm->olympiadQuery.close();
        return false;
    }
    Dataset &q = dm->olympiadQuery;
    const int choice = cmbtype->currentIndex();
    // Index 0, or −1 for an empty chooser, means a random draw.
    if (choice <= 0) {
        // A random draw of twenty different problems; shown in the order of their numbers, so
        // the paper still runs from easier to harder.
        QList<int> numbers;
        QSqlQuery all(dm->olympiadDb);
        if (all.exec(QStringLiteral("select 编号 from %1 order by 编号").arg(table)))
            while (all.next())
                numbers.append(all.value(0).toInt());
        // A Random of the screen's own, when set, is used instead of the global one.
        Random &random = m_random ? *m_random : Random::global();
        const int take = qMin(20, int(numbers.size()));
        // A partial Fisher–Yates shuffle: step i swaps position i with a random position from i
        // onward, so the first take positions hold distinct drawn numbers.
        for (int i = 0; i < take; ++i)
            numbers.swapItemsAt(i, i + random.below(int(numbers.size()) - i));
        numbers = numbers.mid(0, take);
        std::sort(numbers.begin(), numbers.end());
        QStringList marks;
        QVariantList bindings;
        for (int n : std::as_const(numbers)) {
            marks << QStringLiteral("?");
            bindings << n;
        }
        // With no numbers, the IN list gets a literal 0 so the SQL stays valid.
        if (numbers.isEmpty())
            marks << QStringLiteral("0");
        // The numbers are bound as parameters, one ? each; only the table name is pasted into the
        // text.
        return q.open(QStringLiteral("select * from %1 where 编号 in (%2) order by 编号").arg(table, marks.join(QLatin1Char(','))),
                      bindings);
    }
    // A fixed set reads the number range from setFirst to setLast for its index.
    return q.open(QStringLiteral("select * from %1 where 编号 between ? and ? order by 编号").arg(table),
                  {setFirst(choice), setLast(choice)});
}

void OlympiadPaperScreen::btninfoClick()
{
    lblinfo->hide();
    m_paperState = kDrawn;
    // Each draw resets the counts and builds a fresh paper. The old area is hidden at once and
    // freed by deleteLater once control returns to the event loop, taking its problem widgets with
    // it, so the lists here only need clearing.
    m_right = 0;
    m_wrong = 0;
    if (paperBox) {
        paperBox->hide();
        paperBox->deleteLater();
    }
    m_problems.clear();
    m_marks.clear();
    paperBox = new QScrollArea(m_paperHost);
    paperBox->setObjectName(QStringLiteral("paperBox"));
    paperBox->setFrameShape(QFrame::NoFrame);
    paperBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    paperBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    paperBox->setStyleSheet(QStringLiteral("QScrollArea { background: %1; }").arg(kPaperColour.name()));
    paperBox->hide();
    m_paperHost->layout()->addWidget(paperBox);
    // Created without a parent until setWidget makes the scroll area its owner.
    m_paper = new QWidget;
    m_paper->setObjectName(QStringLiteral("paper"));
    m_paper->setAttribute(Qt::WA_StyledBackground);
    m_paper->setStyleSheet(QStringLiteral("#paper { background: %1; }").arg(kPaperColour.name()));
    paperBox->setWidget(m_paper);
    paperBox->verticalScrollBar()->setSingleStep(27);

    SoundPlayer::play(QStringLiteral("shijuan.WAV"));
    // A failed query still shows an empty paper, and the state is 未交卷 either way.
    if (runQuery())
        buildPaper();
    paperBox->show();
    // The area has its size once the layout has run.
    m_paperHost->layout()->activate();
    layoutPaper();
    if (pnl_find->isVisible())
        pnl_find->raise();
}

void OlympiadPaperScreen::buildPaper()
{
    Dataset &q = DataModule::instance()->olympiadQuery;
    // Answer boxes use a font 3 pixels smaller than the problem font, which is sized for the
    // current area width.
    const QFont font = problemFont(areaWidth());
    QFont boxFont(QStringLiteral("宋体"));
    boxFont.setPixelSize(font.pixelSize() - 3);
    // W is the width of an ideographic space in the problem font. Each box is as wide as its
    // trimmed answer plus 1.5 W.
    const double W = QFontMetricsF(font).horizontalAdvance(QChar(0x3000));
    const QIcon icon = answerIcon();
    // At most twenty records are read, even from a fixed set that holds more.
    const int count = qMin(20, q.recordCount());
    for (int k = 1; k <= count; ++k) {
        try {
            q.setRecNo(k);
        } catch (...) {
            break;   // a failure ends the paper quietly with what was built
        }
        Problem p;
        p.number = q.integer(QStringLiteral("编号"));
        p.text = q.text(QStringLiteral("题目"));
        p.answers = q.text(QStringLiteral("说明"));
        p.hint = q.text(QStringLiteral("备注"));
        p.image = q.picture(QStringLiteral("题目用图"));

        // Each blank in the text pairs with one answer. When the counts differ, a notice shows and
        // the problem gets no boxes, so it adds to neither score.
        const QStringList answers = splitAnswers(p.answers);
        const int blanks = blankCount(p.text);
        QList<int> widths;
        const bool matched = blanks == answers.size();
        if (!matched) {
            Messages::information(this, QStringLiteral("特别说明！"),
                                  QStringLiteral("题目的答案数量和括号数量不匹配，请核实一下！"));
        } else {
            for (const QString &a : answers)
                widths.append(qRound(QFontMetricsF(boxFont).horizontalAdvance(a.trimmed()) + 1.5 * W));
        }

        p.answerButton = new QToolButton(m_paper);
        p.answerButton->setIcon(icon);
        p.answerButton->setIconSize(QSize(kButtonSize - 4, kButtonSize - 4));
        p.answerButton->setFixedSize(kButtonSize, kButtonSize);
        p.answerButton->setAutoRaise(true);
        p.answerButton->setCursor(Qt::PointingHandCursor);
        p.answerButton->setToolTip(QStringLiteral("本题答案"));
        // The problem's position in m_problems, captured so that each button and label reports its
        // own problem.
        const int index = m_problems.size();
        connect(p.answerButton, &QToolButton::clicked, this, [this, index] { answerButtonClick(index); });

        p.label = new ProblemTextLabel(QStringLiteral("　〈%1〉：").arg(k), p.text, widths, font, m_paper);
        p.label->setToolTip(QStringLiteral("双击看解题提示"));
        connect(p.label, &ProblemTextLabel::doubleClicked, this, [this, index] { labelDoubleClick(index); });
        if (!p.image.isNull()) {
            p.picture = new QLabel(m_paper);
            p.picture->setScaledContents(true);
            // The picture label is sized in layoutPaper and scales the image to that size.
            p.picture->setPixmap(QPixmap::fromImage(p.image));
        }
        if (matched) {
            for (const QString &a : answers) {
                auto *box = new AnswerBox(a, m_paper);
                box->setFont(boxFont);
                p.boxes.append(box);
            }
        }
        // Problem holds plain pointers to widgets owned by m_paper.
        m_problems.append(p);
    }
}

void OlympiadPaperScreen::layoutPaper()
{
    if (!paperBox || !m_paper)
        return;
    const int area = paperBox->viewport()->width();
    // Remembered so that resizeEvent can skip a layout at the same width.
    m_laidOutWidth = area;
    int nextTop = 10;
    for (Problem &p : m_problems) {
        const int top = nextTop;
        int pictureWidth = 0;
        int pictureBottom = 0;
        if (p.picture) {
            QSize s = p.image.size();
            // Pictures are capped at kMaxPictureHeight high and two fifths of the area wide, with
            // the aspect kept. A 600 × 500 image in an area 800 wide becomes 456 × 380 and then
            // 320 × 266.
            if (s.height() > kMaxPictureHeight)
                s = s.scaled(s.width(), kMaxPictureHeight, Qt::KeepAspectRatio);
            if (s.width() > area * 2 / 5)
                s = s.scaled(area * 2 / 5, s.height(), Qt::KeepAspectRatio);
            pictureWidth = s.width();
            // Pictures sit 26 pixels in from the right edge, level with the top of their problem.
            p.picture->setGeometry(area - s.width() - 26, top, s.width(), s.height());
            pictureBottom = top + s.height();
        }
        // The text keeps at least 200 pixels and leaves the picture's width plus 36 pixels free
        // beside it.
        const int labelWidth = qMax(200, area - kTextLeft - 20 - (pictureWidth ? pictureWidth + 36 : 0));
        p.label->layoutAt(labelWidth);
        p.label->move(kTextLeft, top);
        // The bulb button is centred on the text's first line.
        p.answerButton->move(4, top + (p.label->lineHeight() - kButtonSize) / 2);
        placeAnswerBoxes(p);
        // The next problem starts below whichever is lower: the picture plus 10, or the label's
        // bottom less 35.
        nextTop = qMax(pictureBottom + 10, top + p.label->height() + 15 - 50);
    }
    // The paper gets 40 pixels below the last problem.
    m_paper->resize(area, nextTop + 40);
    // Marks follow their boxes.
    int i = 0;
    // Marks were created in answerBoxes() order, so the running index i pairs each mark with its
    // box.
    for (const Problem &p : std::as_const(m_problems))
        for (AnswerBox *box : p.boxes) {
            if (i < m_marks.size() && m_marks.at(i)) {
                QLabel *mark = m_marks.at(i);
                const bool right = mark->property("right").toBool();
                // A right mark sits higher on its box, and a wrong one straddles the box's bottom
                // edge. Both start a third of their width left of the box's right end.
                const int y = right ? box->y() + box->height() * 2 / 3 - mark->height() + 6 : box->y() + box->height() - mark->height() / 2 - 4;
                mark->move(box->geometry().right() - mark->width() / 3, y);
                mark->raise();
            }
            ++i;
        }
}

void OlympiadPaperScreen::placeAnswerBoxes(Problem &problem)
{
    // The blank rectangles are in the label's coordinates; translating them by the label's
    // position gives paper coordinates.
    const QList<QRect> &rects = problem.label->blankRects();
    const int line = problem.label->lineHeight();
    // Only as many boxes are placed as both lists cover.
    for (int i = 0; i < problem.boxes.size() && i < rects.size(); ++i) {
        const QRect r = rects.at(i).translated(problem.label->pos());
        // Boxes are at most 34 pixels high and centred on their line.
        const int h = qMin(line, 34);
        problem.boxes[i]->setGeometry(r.x(), r.y() + (line - h) / 2 + 1, r.width(), h);
        problem.boxes[i]->raise();
    }
}

QList<AnswerBox *> OlympiadPaperScreen::answerBoxes() const
{
    QList<AnswerBox *> all;
    // Collects all boxes in paper order, problem by problem. Marking and the keypad's 下一题 rely on
    // this order.
    for (const Problem &p : m_problems)
        all += p.boxes;
    return all;
}

void OlympiadPaperScreen::btnkeyClick()
{
    // Handing in needs a drawn, visible paper, and a second hand-in is refused until the next
    // draw.
    if (m_paperState == kNotDrawn || !paperBox || !paperBox->isVisible()) {
        Messages::information(this, QStringLiteral("奥赛数学说明！"), QStringLiteral("请先抽取试卷，然后才能交卷！"));
        return;
    }
    if (m_paperState == kHandedIn) {
        Messages::information(this, QStringLiteral("奥赛数学说明！"),
                              QStringLiteral("本测试你已经交过卷，请重新抽卷进行测试！"));
        return;
    }
    pnl_find->hide();
    SoundPlayer::play(QStringLiteral("jiaojuan.WAV"));
    // markPaper sets the state to 已经交卷 before the result is shown.
    markPaper();
    Messages::information(this, QStringLiteral("交卷说明！"),
                          QStringLiteral("本次奥数测试，共做对 %1 题，做错 %2 题！").arg(m_right).arg(m_wrong));
}

void OlympiadPaperScreen::markPaper()
{
    // The counts come from the boxes, one per box, so a problem without boxes counts as neither
    // right nor wrong.
    m_paperState = kHandedIn;
    m_right = 0;
    m_wrong = 0;
    const QPixmap right = markPicture(true);
    const QPixmap wrong = markPicture(false);
    for (AnswerBox *box : answerBoxes()) {
        auto *mark = new QLabel(m_paper);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A box counts by its latest isRight(), which was updated on every edit.
        mark->setPixmap(box->isRight() ? right : wrong);
        mark->setProperty("right", box->isRight());
        // Each mark is sized to the right-mark picture.
        mark->resize(right.size());
        mark->show();
        m_marks.append(mark);
        if (box->isRight())
            ++m_right;
        else
            ++m_wrong;
    }
    // The new layout moves the marks beside their boxes.
    layoutPaper();
}

void OlympiadPaperScreen::answerButtonClick(int index)
{
    if (index < 0 || index >= m_problems.size())
        return;
    if (m_paperState != kHandedIn) {
        Messages::information(this, QStringLiteral("答案说明！"), QStringLiteral("交卷后才能看到本题的答案噢！"));
        return;
    }
    // The title numbers problems from 1, as the 〈k〉 labels do.
    Messages::information(this, QStringLiteral("第%1题答案").arg(index + 1), m_problems.at(index).answerText());
}

void OlympiadPaperScreen::labelDoubleClick(int index)
{
    // Hints show in any state, even before hand-in; a problem without a hint ignores the
    // double-click.
    if (index < 0 || index >= m_problems.size() || m_problems.at(index).hint.isEmpty())
        return;
    Messages::information(this, QStringLiteral("解题提示"), m_problems.at(index).hint);
}

BandedReport OlympiadPaperScreen::paperReport() const
{
    // The printable report holds the title, then one band per problem with its numbered,
    // HTML-escaped text and its picture beside it.
    BandedReport report;
    report.name = lbltitle->text();
    report.titleHtml = QStringLiteral("<div align='center' style='font-size:20pt; font-weight:bold;'>%1</div>")
                           .arg(BandedReport::escape(lbltitle->text()));
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(13);
    report.font = font;
    int line = 0;
    for (const Problem &p : m_problems) {
        ReportBand band;
        band.html = QStringLiteral("<p>%1.%2</p>").arg(++line).arg(BandedReport::escape(p.text));
        band.image = p.image;
        band.imageBeside = true;
        report.bands.append(band);
    }
    return report;
}

void OlympiadPaperScreen::btnnextClick()
{
    // Printing needs a drawn paper, whether it has been handed in or not.
    if (m_paperState == kNotDrawn) {
        Messages::information(this, QStringLiteral("打印试卷说明！"),
                              QStringLiteral("请先点击\"抽取试卷\"按钮，生成相应的试卷，然后才能对试卷进行打印！"));
        return;
    }
    ReportPreview::show(this, paperReport());
}

void OlympiadPaperScreen::btnexitClick()
{
    close();
}

void OlympiadPaperScreen::closeEvent(QCloseEvent *event)
{
    if (paperBox)
        paperBox->hide();
    Shell::toggleMainWindow();
    ScreenWindow::closeEvent(event);
}

void OlympiadPaperScreen::CnSpeedButton2Click()
{
    if (pnl_find->isVisible()) {
        pnl_find->hide();
        return;
    }
    // When the keypad is opened again, it is first moved to the paper area's bottom right.
    placeKeypad();
    pnl_find->show();
    pnl_find->raise();
}

void OlympiadPaperScreen::placeKeypad()
{
    pnl_find->adjustSize();
    const QRect area(m_paperHost->mapTo(this, QPoint(0, 0)), m_paperHost->size());
    // Placed 30 pixels in from the right and 20 from the bottom, never beyond the window's top
    // left.
    pnl_find->move(qMax(0, area.right() - pnl_find->width() - 30), qMax(0, area.bottom() - pnl_find->height() - 20));
}

void OlympiadPaperScreen::keypadKey(const QString &caption)
{
    // Keys act only while a drawn paper is being answered and the set chooser does not hold the
    // focus.
    if (m_paperState != kDrawn || cmbtype->hasFocus())
        return;
    // The application's focus widget is tried first, then this window's own focus child; either
    // must be one of the current paper's boxes.
    auto *box = qobject_cast<AnswerBox *>(QApplication::focusWidget());
    if (!box)
        box = qobject_cast<AnswerBox *>(focusWidget());
    const QList<AnswerBox *> boxes = answerBoxes();
    if (!box || !boxes.contains(box))
        return;
    if (caption == QStringLiteral("下一题")) {
        const int at = boxes.indexOf(box);
        // 下一题 wraps from the last box to the first and scrolls it into view with margins of 40 and
        // 80 pixels.
        AnswerBox *next = boxes.value(at + 1 < boxes.size() ? at + 1 : 0);
        next->setFocus(Qt::TabFocusReason);
        paperBox->ensureWidgetVisible(next, 40, 80);
        return;
    }
    const bool erase = caption == QStringLiteral("删除");
    // Other keys reach the box as a real press and release, so it edits at its cursor, keeps its
    // maximum length and fires textChanged. 删除 becomes Backspace with no text, "." becomes Period,
    // and a digit d becomes Key_0 + d.
    const int code = erase ? Qt::Key_Backspace : caption == QStringLiteral(".") ? Qt::Key_Period : Qt::Key_0 + caption.toInt();
    const QString text = erase ? QString() : caption;
    QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &down);
    QCoreApplication::sendEvent(box, &up);
}
