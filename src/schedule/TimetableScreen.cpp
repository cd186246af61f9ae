/*
 * Lays 64 line edits over a grid that paintEvent draws itself, fills them from the single Mylesson
 * row the first time the window is shown, and writes them back or blanks them through the shared
 * pupil query. Saving and clearing each ask for confirmation before writeRow edits fields
 * txt1..txt64. Printing reads the stored row again rather than the boxes and hands it to
 * Timetable::report. lessonRow reopens the shared query whenever its SQL is not this screen's,
 * because other screens reuse the same query.
 */
#include "TimetableScreen.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "DataModule.h"
#include "Messages.h"
#include "Report.h"
#include "TimetableReport.h"

namespace {
// Also serves as a marker: lessonRow compares the shared query's SQL with it to tell whether the
// query still holds the timetable row.
const QString lessonSql = QStringLiteral("select * from Mylesson");

// The grid: the 上午/下午 marks, the period numbers, then eight columns of boxes.
constexpr int kLeft = 14;
constexpr int kMarkWidth = 34;
constexpr int kNumberWidth = 40;
constexpr int kColumnWidth = 88;
constexpr int kTop = 62;
constexpr int kHeadingHeight = 42;
constexpr int kRowHeight = 46;
// Boxes start to the right of the mark and number columns: 14 + 34 + 40 = 88 pixels from the left.
constexpr int kGridLeft = kLeft + kMarkWidth + kNumberWidth;
// 62 + 42 = 104: the first period row starts right under the heading row.
constexpr int kGridTop = kTop + kHeadingHeight;
// Matches the constructor's 21-pixel cell font; fitText starts from this size on every call, so an
// entry that gets shorter grows back.
constexpr int kCellPixels = 21;
constexpr int kSmallestPixels = 11;

// A longer entry is drawn smaller so the whole of it stays in view, down to a legible size.
void fitText(QLineEdit *box)
{
    QFont f = box->font();
    int px = kCellPixels;
    f.setPixelSize(px);
    const int room = box->contentsRect().width() - 6;
    // Shrinks one pixel at a time until the text fits in the box's content width less 6 pixels,
    // stopping at 11 pixels even if it still overflows.
    while (px > kSmallestPixels && QFontMetrics(f).horizontalAdvance(box->text()) > room)
        f.setPixelSize(--px);
    if (f.pixelSize() != box->font().pixelSize())
        box->setFont(f);
}
}

TimetableScreen::TimetableScreen(QWidget *parent)
    : ScreenWindow(false, parent)
{
    setWindowTitle(QStringLiteral("课程表"));
    setObjectName(QStringLiteral("TimetableScreen"));
    // Each close frees the window, which matches the registry building a new screen for each use.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // The grid ends at 88 + 8 × 88 = 792 pixels across, and the buttons end at 488 + 44 = 532
    // down, both inside 800 × 554.
    setFixedSize(800, 554);

    QFont cellFont(QStringLiteral("宋体"));
    cellFont.setPixelSize(21);
    for (int period = 1; period <= Timetable::kPeriods; ++period)
        for (int column = 1; column <= Timetable::kColumns; ++column) {
            auto *e = new QLineEdit(this);
            // Naming each box txt<n> with the same fieldName as the database keeps box n and field
            // n aligned.
            e->setObjectName(Timetable::fieldName(period, column));
            // Limits entry to the 12 characters a cell holds.
            e->setMaxLength(Timetable::kCellLength);
            e->setAlignment(Qt::AlignCenter);
            e->setFrame(false);
            e->setFont(cellFont);
            e->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: rgb(221, 255, 221); border: none; }"
                                            "QLineEdit:focus { background: #fffbd6; }"));
            // Insets each box 2 pixels at top left and 1 pixel at bottom right, so the painted
            // grid lines stay visible around it.
            e->setGeometry(cellRect(period, column).adjusted(2, 2, -1, -1));
            // Runs on every change, including setText in FormShow and clear in btndelClick, so
            // loaded text is fitted too.
            connect(e, &QLineEdit::textChanged, this, [e] { fitText(e); });
            // Period 2, column 3 lands at 8 × 1 + 3 − 1 = 10, which box(11) and field txt11 also
            // address.
            m_boxes[Timetable::kColumns * (period - 1) + column - 1] = e;
        }

    auto button = [this](const QString &caption, const char *name, const char *colour) {
        // The captions' leading pad made room for a glyph these buttons do not draw.
        auto *b = new QPushButton(caption.trimmed(), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QPushButton { color: white; font-size: 20px; font-weight: bold; border: none;"
                                        " border-radius: 18px; background: %1; }"
                                        "QPushButton:hover { border: 3px solid #ffffff; }"
                                        "QPushButton:pressed { padding-top: 3px; }")
                             .arg(QString::fromLatin1(colour)));
        return b;
    };
    btnprint = button(QStringLiteral(" 打印"), "btnprint", "#4a90d9");
    btndel = button(QStringLiteral(" 清空"), "btndel", "#e67e50");
    btnsave = button(QStringLiteral(" 保存"), "btnsave", "rgb(36, 153, 113)");
    btnback = button(QStringLiteral(" 返回"), "btnback", "#8e7cc3");
    // 104 + 8 × 46 + 16 = 488: 16 pixels under the grid's bottom edge.
    const int buttonTop = kGridTop + Timetable::kPeriods * kRowHeight + 16;
    // Right-aligns the row: 800 − 528 − 16 = 256, so the four 120-pixel buttons sit at 256, 388,
    // 520 and 652 with 12-pixel gaps, and the last ends at 772.
    int x = width() - 4 * 132 - 16;
    for (QPushButton *b : {btnprint, btndel, btnsave, btnback}) {
        b->setGeometry(x, buttonTop, 120, 44);
        x += 132;
    }
    connect(btnprint, &QPushButton::clicked, this, [this] { btnprintClick(); });
    connect(btndel, &QPushButton::clicked, this, [this] { btndelClick(); });
    connect(btnsave, &QPushButton::clicked, this, [this] { btnsaveClick(); });
    connect(btnback, &QPushButton::clicked, this, [this] { btnbackClick(); });
}

QRect TimetableScreen::cellRect(int period, int column) const
{
    // Period 1, column 1 gives (88, 104, 88, 46); each step moves one column width right or one
    // row height down.
    return QRect(kGridLeft + (column - 1) * kColumnWidth, kGridTop + (period - 1) * kRowHeight, kColumnWidth,
                 kRowHeight);
}

QLineEdit *TimetableScreen::box(int period, int column) const
{
    // Same row-major index as the constructor and box(cell).
    return m_boxes.at(Timetable::kColumns * (period - 1) + column - 1);
}

void TimetableScreen::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    // Spontaneous shows (for instance a restore by the window system) and every show after the
    // first skip the centring and loading, so a re-shown window keeps its place and unsaved edits.
    if (event->spontaneous() || m_shown)
        return;
    m_shown = true;
    // Uses the window's own screen and falls back to the primary screen when it has none yet.
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    // Loads only after m_shown is set, so any re-entrant show cannot load twice.
    FormShow();
}

void TimetableScreen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, height());
    ground.setColorAt(0, QColor(0xfff7e3));
    ground.setColorAt(1, QColor(0xe6f4ff));
    p.fillRect(rect(), ground);

    QFont title(QStringLiteral("黑体"));
    title.setPixelSize(34);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(36, 153, 113));
    p.drawText(QRect(0, 8, width(), 50), Qt::AlignCenter, QStringLiteral("课 程 表"));

    const int gridRight = kGridLeft + Timetable::kColumns * kColumnWidth;
    const int gridBottom = kGridTop + Timetable::kPeriods * kRowHeight;
    // Heading row and the left columns.
    p.fillRect(QRect(kLeft, kTop, gridRight - kLeft, kHeadingHeight), QColor(0xffd98a));
    // The left columns are shaded in two halves of four rows each, one colour for the morning and
    // one for the afternoon.
    p.fillRect(QRect(kLeft, kGridTop, kMarkWidth + kNumberWidth, 4 * kRowHeight), QColor(0xffeec2));
    p.fillRect(QRect(kLeft, kGridTop + 4 * kRowHeight, kMarkWidth + kNumberWidth, 4 * kRowHeight), QColor(0xdcefff));

    QFont heading(QStringLiteral("黑体"));
    heading.setPixelSize(19);
    heading.setBold(true);
    p.setFont(heading);
    p.setPen(QColor(0x5a3d00));
    const QStringList headings = Timetable::columnHeadings();
    // There are 8 headings, one per column, with 上课时间 above column 1.
    for (int c = 0; c < headings.size(); ++c)
        p.drawText(QRect(kGridLeft + c * kColumnWidth, kTop, kColumnWidth, kHeadingHeight), Qt::AlignCenter, headings.at(c));
    QFont small(QStringLiteral("黑体"));
    small.setPixelSize(14);
    p.setFont(small);
    // The corner covers the mark and number columns (74 pixels) by the heading height (42), split
    // by the diagonal drawn below.
    const QRect corner(kLeft, kTop, kMarkWidth + kNumberWidth, kHeadingHeight);
    p.drawText(corner.adjusted(4, 2, -4, -2), Qt::AlignRight | Qt::AlignTop, QStringLiteral("星期"));
    p.drawText(corner.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("节次"));

    p.setFont(heading);
    for (int r = 1; r <= Timetable::kPeriods; ++r)
        p.drawText(QRect(kLeft + kMarkWidth, kGridTop + (r - 1) * kRowHeight, kNumberWidth, kRowHeight), Qt::AlignCenter,
                   QString::number(r));
    p.setPen(QColor(0x9a5b00));
    p.drawText(QRect(kLeft, kGridTop, kMarkWidth, 4 * kRowHeight), Qt::AlignCenter, QStringLiteral("上\n\n午"));
    p.setPen(QColor(0x2a5f9e));
    p.drawText(QRect(kLeft, kGridTop + 4 * kRowHeight, kMarkWidth, 4 * kRowHeight), Qt::AlignCenter,
               QStringLiteral("下\n\n午"));

    // Grid lines; a strong rule between morning and afternoon.
    p.setPen(QPen(QColor(0x6e8b74), 1));
    for (int r = 0; r <= Timetable::kPeriods; ++r) {
        const int y = kGridTop + r * kRowHeight;
        // Lines at r = 0, 4 and 8 (the top, the middle and the bottom) also cross the mark column;
        // the others start right of it, so the 上午 and 下午 marks are not cut.
        p.drawLine(r % 4 == 0 ? kLeft : kLeft + kMarkWidth, y, gridRight, y);
    }
    p.drawLine(kLeft, kTop, gridRight, kTop);
    p.drawLine(kLeft, kTop, kLeft, gridBottom);
    p.drawLine(kLeft + kMarkWidth, kGridTop, kLeft + kMarkWidth, gridBottom);
    p.drawLine(kLeft, kTop, kGridLeft, kGridTop);  // the corner's diagonal
    for (int c = 0; c <= Timetable::kColumns; ++c) {
        const int x = kGridLeft + c * kColumnWidth;
        p.drawLine(x, kTop, x, gridBottom);
    }
    // The 3-pixel pen redraws the line after period 4 over the thin one, and then the outer frame.
    p.setPen(QPen(QColor(0x2f5d3a), 3));
    p.drawLine(kLeft, kGridTop + 4 * kRowHeight, gridRight, kGridTop + 4 * kRowHeight);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(kLeft, kTop, gridRight - kLeft, gridBottom - kTop));
}

Dataset *TimetableScreen::lessonRow(bool reopen)
{
    DataModule *dm = DataModule::instance();
    // Returns null when there is no data module, when the pupil's database is not open, when the
    // open fails or when the table has no row.
    if (!dm || !dm->selfOpen())
        return nullptr;
    Dataset &q = dm->pupilQuery;
    // The query is shared: another screen may have put its own rows in it meanwhile.
    if (reopen || !q.isOpen() || q.sql() != lessonSql) {
        q.close();
        if (!q.open(lessonSql))
            return nullptr;
    }
    if (q.recordCount() < 1)
        return nullptr;
    // Only the first row is used; the timetable is kept as one row.
    q.first();
    return &q;
}

QStringList TimetableScreen::storedCells()
{
    QStringList cells;
    // Does not force a reopen: the query already open on lessonSql is reused, otherwise it is
    // reopened.
    Dataset *q = lessonRow(false);
    for (int cell = 1; cell <= Timetable::kCells; ++cell)
        cells << (q ? q->text(Timetable::fieldName(cell)) : QString());
    return cells;
}

void TimetableScreen::FormShow()
{
    try {
        // Forces a reopen so the boxes show what is stored now, not rows cached in the shared
        // query.
        Dataset *q = lessonRow(true);
        for (int cell = 1; cell <= Timetable::kCells; ++cell)
            box(cell)->setText(q ? q->text(Timetable::fieldName(cell)) : QString());
    } catch (...) {
        // An unreadable row leaves the boxes empty; saving reports the damage.
    }
}

bool TimetableScreen::writeRow(const QStringList &cells)
{
    try {
        Dataset *q = lessonRow(false);
        // Throwing sends a missing row through the same catch as database errors, so every failure
        // returns false.
        if (!q)
            throw DatasetError("the timetable row cannot be read");
        q->edit();
        for (int cell = 1; cell <= Timetable::kCells; ++cell)
            q->setField(Timetable::fieldName(cell), cells.value(cell - 1));
        // All 64 fields are set in one edit and written by a single post.
        q->post();
        return true;
    } catch (...) {
        return false;
    }
}

void TimetableScreen::btnsaveClick()
{
    if (Messages::question(this, QStringLiteral("保存课程表？"),
                           QStringLiteral("你确定课程表的内容填写正确吗？\n\n确认填写正确后将进行保存！\n\n你也可以对保存的课程表打印！"),
                           Messages::Buttons::OkCancel)
        != Messages::Answer::Ok)
        return;
    QStringList typed;
    // m_boxes is in field order, so typed[i] goes to txt<i + 1>.
    for (QLineEdit *e : m_boxes)
        typed << e->text();
    if (!writeRow(typed)) {
        Messages::error(this, QStringLiteral("保存课程表出错！"),
                        QStringLiteral("修改课程表出错，可能是数据表信息被破坏所致！"));
        return;
    }
    Messages::information(this, QStringLiteral("保存成功！"), QStringLiteral("课程表的内容已经成功保存！"));
}

void TimetableScreen::btndelClick()
{
    if (Messages::question(this, QStringLiteral("初始化课程表？"),
                           QStringLiteral("本操作将把您的课程表的各项内容置成初始值？\n您真的要继续吗？"),
                           Messages::Buttons::OkCancel)
        != Messages::Answer::Ok)
        return;
    // The boxes are cleared only after the write succeeds, so a failed clear leaves them showing
    // their text.
    if (!writeRow(QStringList(Timetable::kCells, QString()))) {
        Messages::error(this, QStringLiteral("清空课程表出错！"),
                        QStringLiteral("初始化数据时出错，可能是数据表信息被破坏所致！"));
        return;
    }
    for (QLineEdit *e : m_boxes)
        e->clear();
    Messages::information(this, QStringLiteral("清空课程表成功！"), QStringLiteral("课程表的内容已经成功清除！"));
}

void TimetableScreen::btnprintClick()
{
    // Reads the database, not the boxes, so unsaved edits are not printed.
    const QStringList stored = storedCells();
    // Only the first cell is compared: printing always shows what was saved.
    if (stored.value(0) != box(1)->text())
        Messages::information(this, QStringLiteral("打印提示！"), QStringLiteral("打印功能，是对保存过的课程表内容进行打印的噢！"));
    ReportPreview::show(this, Timetable::report(stored));
}

void TimetableScreen::btnbackClick()
{
    // With WA_DeleteOnClose set, closing also deletes the window.
    close();
}
