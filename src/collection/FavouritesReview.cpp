/*
 * Shows the results window after a favourites test is handed in: a results line, a list of the
 * handed-in questions with their marks, a question panel for the selected row, and two buttons.
 * Each non-spontaneous show rebuilds everything from HandIn::favourites through
 * FavouriteReview::buildRows. m_rows is kept index-parallel to the list's top-level items, which
 * both the selection handler and the delete handler rely on. Deleting clears the right answers in
 * the database, then drops the same indices from m_rows and from the list. Closing hides the
 * backdrop and asks an existing FavouritesScreen to reload.
 */
#include "FavouritesReview.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "AnswerMarking.h"
#include "AppFonts.h"
#include "Dataset.h"
#include "Messages.h"
#include "QuestionPanel.h"
#include "ScreenRegistry.h"
#include "Shell.h"
#include "DataModule.h"
#include "TestState.h"
#include "FavouritesScreen.h"

namespace {
// The order matches the header labels and the per-row text list built in showHandIn. ColScore
// through ColType are hidden.
enum Column { ColNumber, ColText, ColAnswer, ColTyped, ColMark, ColScore, ColA, ColB, ColC, ColD, ColType };
const QString messageTitle = QStringLiteral("删除收藏夹题目说明！");

// Draws each row on its own background colour (the wrong answers' blue) with grid lines.
class GridRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The row colour is filled by hand only when the row is not selected, so selection colouring
    // still shows. The option's own brush is then cleared so the base paint does not cover the
    // fill, and bottom and right grid lines are drawn over the result.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.isValid() && !(option.state & QStyle::State_Selected))
            painter->fillRect(option.rect, background.value<QBrush>());
        QStyleOptionViewItem plain = option;
        plain.backgroundBrush = QBrush();
        QStyledItemDelegate::paint(painter, plain, index);
        painter->save();
        painter->setPen(QColor(0xd7, 0xec, 0xfb));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }
};

// Returns the DataModule's shared bank query, or null when no DataModule instance exists; every
// caller checks for null.
Dataset *questions()
{
    DataModule *dm = DataModule::instance();
    return dm ? &dm->bankQuery : nullptr;
}

// The hover colour is the base colour at 115% brightness, and the pressed state moves the text
// down by 3 extra pixels of top padding.
QPushButton *makeButton(const QString &text, const QString &colour)
{
    auto *button = new QPushButton(text);
    QFont f(AppFonts::sans());
    f.setPixelSize(20);
    f.setBold(true);
    button->setFont(f);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(48);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 20px;"
                                         " padding: 6px 26px; }"
                                         "QPushButton:hover { background: %2; }"
                                         "QPushButton:pressed { padding-top: 9px; }")
                              .arg(colour, QColor(colour).lighter(115).name()));
    return button;
}
}

FavouritesReview::FavouritesReview(QWidget *parent)
    : ScreenWindow(false, parent)
    , m_resultsLabel(new QLabel)
    , m_reviewList(new QTreeWidget)
    , m_questionPanel(new QuestionPanel(QuestionPresentation::Variant::Review))
    , m_backButton(makeButton(QStringLiteral(" 返回收藏夹"), QStringLiteral("#3d9bff")))
    , m_deleteButton(makeButton(QStringLiteral(" 删除做对的题目"), QStringLiteral("#ff7a6b")))
{
    setObjectName(QStringLiteral("FavouritesReview"));
    setWindowTitle(QStringLiteral("收藏夹题目评测"));
    setFont(QFont(AppFonts::sans()));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("FavouritesReview { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                 " stop:0 #7fd3ff, stop:1 #e6f7ff); }"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);

    m_resultsLabel->setObjectName(QStringLiteral("pnl_top"));
    m_resultsLabel->setWordWrap(true);
    m_resultsLabel->setAlignment(Qt::AlignCenter);
    QFont topFont(AppFonts::sans());
    topFont.setPixelSize(20);
    topFont.setBold(true);
    m_resultsLabel->setFont(topFont);
    m_resultsLabel->setStyleSheet(QStringLiteral("QLabel { background: #ffa63d; color: white; border-radius: 14px;"
                                          " padding: 8px 14px; }"));
    column->addWidget(m_resultsLabel);

    m_reviewList->setObjectName(QStringLiteral("LVtest"));
    // Eleven columns, one for each Column value.
    m_reviewList->setColumnCount(11);
    m_reviewList->setHeaderLabels({QStringLiteral("题号"), QStringLiteral("题目"), QStringLiteral("正确答案"),
                             QStringLiteral("你的答案"), QStringLiteral("判断"), QStringLiteral("分数"),
                             QStringLiteral("题目A"), QStringLiteral("题目B"), QStringLiteral("题目C"),
                             QStringLiteral("题目D"), QStringLiteral("类型")});
    // The hidden columns hold a row's options and type in the list itself; only the visible
    // columns are shown.
    for (int c = ColScore; c <= ColType; ++c)
        m_reviewList->setColumnHidden(c, true);
    m_reviewList->setRootIsDecorated(false);
    m_reviewList->setUniformRowHeights(true);
    m_reviewList->setAllColumnsShowFocus(true);
    m_reviewList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_reviewList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_reviewList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_reviewList->header()->setStretchLastSection(false);
    m_reviewList->header()->setDefaultAlignment(Qt::AlignCenter);
    QFont listFont(AppFonts::sans());
    listFont.setPixelSize(17);
    m_reviewList->setFont(listFont);
    m_reviewList->setStyleSheet(QStringLiteral(
        "QTreeWidget { background: white; border: 3px solid #d7ecfb; border-radius: 8px;"
        " selection-background-color: #3d9bff; selection-color: white; }"
        "QHeaderView::section { background: #4cc46a; color: white; font-weight: bold; padding: 4px;"
        " border: none; border-right: 1px solid #ffffff; }"));
    m_reviewList->setItemDelegate(new GridRowDelegate(m_reviewList));
    // The question column stretches to take the remaining width; the other visible columns get
    // fixed widths in sizePanels.
    m_reviewList->header()->setSectionResizeMode(ColText, QHeaderView::Stretch);
    // Every change of current item, including the programmatic one in showHandIn, refreshes the
    // question panel.
    connect(m_reviewList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current, QTreeWidgetItem *) { onReviewItemSelected(current); });
    column->addWidget(m_reviewList);

    m_questionPanel->setObjectName(QStringLiteral("pnl_main"));
    // A favourites test has no points.
    m_questionPanel->setScoreLineVisible(false);
    column->addWidget(m_questionPanel, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_deleteButton);
    buttons->addSpacing(24);
    buttons->addWidget(m_backButton);
    buttons->addStretch();
    column->addLayout(buttons);
    connect(m_deleteButton, &QPushButton::clicked, this, &FavouritesReview::onDeleteClicked);
    connect(m_backButton, &QPushButton::clicked, this, &FavouritesReview::onBackClicked);
}

QColor FavouritesReview::wrongRowColour()
{
    return QColor(118, 175, 222);
}

void FavouritesReview::placeWindow()
{
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Without any screen, a 1024×768 area is assumed.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // Example: on a 1920×1080 screen the window is 1344×945 at x 288, y 47 (centred, then raised
    // 20 pixels).
    const QSize size(area.width() * 7 / 10, area.height() * 7 / 8);
    setGeometry(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2 - 20,
                size.width(), size.height());
}

void FavouritesReview::sizePanels()
{
    // The list takes a third of the panel below the results line, less 30; the answer area 30 more.
    const int panel = height() - m_resultsLabel->sizeHint().height() - m_backButton->sizeHint().height() - 60;
    // Example: height 945 with a 50-pixel label and a 48-pixel button gives panel 787 and list
    // 232, so the answer area gets 262. The list never drops below 80.
    const int list = qMax(80, panel / 3 - 30);
    m_reviewList->setFixedHeight(list);
    m_questionPanel->setAnswerAreaHeight(list + 30);
    m_reviewList->setColumnWidth(ColNumber, 64);
    m_reviewList->setColumnWidth(ColAnswer, 110);
    m_reviewList->setColumnWidth(ColTyped, 110);
    m_reviewList->setColumnWidth(ColMark, 70);
}

void FavouritesReview::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    // Only programmatic shows rebuild the list; a show event sent by the window system leaves the
    // current review as it is.
    if (!event->spontaneous())
        showHandIn();
}

void FavouritesReview::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    // The list and answer-area heights follow the window height on every resize.
    sizePanels();
}

void FavouritesReview::showHandIn()
{
    placeWindow();
    sizePanels();
    m_reviewList->clear();
    m_rows.clear();
    // m_selected is 1-based, and 0 means nothing is selected.
    m_selected = 0;
    // Cleared for each new hand-in, so the "already deleted" message on the delete button applies
    // only to this review.
    m_rightRemoved = false;
    const HandIn &handIn = HandIn::favourites();
    // Without a DataModule the list stays empty, but the results line still shows the hand-in's
    // count.
    if (Dataset *q = questions())
        m_rows = FavouriteReview::buildRows(*q, handIn);

    QList<QTreeWidgetItem *> items;
    for (const FavouriteReview::Row &row : std::as_const(m_rows)) {
        // The list shows displayAnswer instead of the raw answer, and "✔" in place of "√".
        // row.mark itself is unchanged, so isRight still works.
        auto *item = new QTreeWidgetItem(QStringList{QString::number(row.number), row.text, AnswerMarking::displayAnswer(row.text, row.answer), row.typed,
                                                     row.mark == QStringLiteral("√") ? QStringLiteral("✔") : row.mark,
                                                     QString()}
                                         + row.options + QStringList{row.type});
        for (int c : {ColNumber, ColAnswer, ColTyped, ColMark})
            item->setTextAlignment(c, Qt::AlignCenter);
        // A wrong row gets the colour in every column; GridRowDelegate paints it.
        if (!row.isRight())
            for (int c = 0; c < m_reviewList->columnCount(); ++c)
                item->setBackground(c, wrongRowColour());
        items.append(item);
    }
    m_reviewList->addTopLevelItems(items);
    // Making the first item current fires currentItemChanged, which fills the question panel.
    if (!items.isEmpty())
        m_reviewList->setCurrentItem(items.first());
    m_resultsLabel->setText(resultsLine());
}

QString FavouritesReview::resultsLine() const
{
    const HandIn &handIn = HandIn::favourites();
    // The count comes from the hand-in and the right answers from m_rows, so questions that
    // buildRows did not reach count as wrong.
    return FavouriteReview::resultsLine(handIn.title, handIn.count, FavouriteReview::rightCount(m_rows), handIn.elapsed);
}

void FavouritesReview::onReviewItemSelected(QTreeWidgetItem *item)
{
    if (!item) {
        m_selected = 0;
        return;
    }
    // The item's position is also its index in m_rows, because both are kept in the same order.
    const int index = m_reviewList->indexOfTopLevelItem(item);
    m_selected = index + 1;
    const FavouriteReview::Row &row = m_rows.at(index);
    QuestionPresentation::Question shown;
    shown.text = row.text;
    shown.options = row.options;
    shown.answer = row.answer;
    // A non-numeric type becomes 0.
    shown.type = row.type.trimmed().toInt();
    QImage picture;
    if (Dataset *q = questions()) {
        // The shared dataset is moved to the row's record only to read the picture. Any exception
        // leaves the panel without a picture.
        try {
            q->setRecNo(row.record);
            picture = q->picture(QStringLiteral("题目用图"));
        } catch (...) {
            picture = QImage();
        }
    }
    m_questionPanel->showReview(shown, picture);
}

void FavouritesReview::onDeleteClicked()
{
    // The "already deleted" message appears only when an earlier press cleared something and no
    // right rows are still listed.
    const bool anyRightListed = FavouriteReview::rightCount(m_rows) > 0;
    if (m_rightRemoved && !anyRightListed) {
        // A second press: the right ones left the favourites and the list already.
        Messages::information(this, messageTitle, QStringLiteral("本次做对的题目已经从收藏夹中删除了！"));
        return;
    }
    const Messages::Answer answer =
        Messages::question(this, QStringLiteral("删除收藏夹题目？"),
                           QStringLiteral("确定要删除收藏夹中本次做对的题目吗？\n\n删除后，收藏夹中的题目将同时删除！"));
    if (answer != Messages::Answer::Yes)
        return;
    Dataset *q = questions();
    // Without an open dataset, nothing happens even after the user confirmed.
    if (!q || !q->isOpen())
        return;
    const FavouriteReview::Removal removal = FavouriteReview::clearRightAnswers(*q, m_rows);
    // The cleared rows leave the list, from the last to the first; the row shown is read again after.
    {
        // Signals are blocked so that removing items does not run the selection handler while
        // m_rows and the list are out of step. Removing from the highest index first keeps the
        // lower indices valid; for example, with cleared [1, 3], removing 1 first would shift 3 to
        // 2.
        const QSignalBlocker block(m_reviewList);
        for (auto it = removal.cleared.crbegin(); it != removal.cleared.crend(); ++it) {
            m_rows.removeAt(*it);
            delete m_reviewList->takeTopLevelItem(*it);
        }
    }
    // The current item may have changed silently while signals were blocked. If it is null,
    // m_selected becomes 0.
    onReviewItemSelected(m_reviewList->currentItem());
    if (!removal.cleared.isEmpty())
        m_rightRemoved = true;
    // On failure, cleared is empty, so the list is unchanged when the warning appears.
    if (removal.failed) {
        Messages::warning(this, QStringLiteral("清除列表题目失败！"),
                          QStringLiteral("删除列表题目时出现错误，可能这些信息已经被清除或者库文件设置为只读！"));
        return;
    }
    Messages::information(this, messageTitle, FavouriteReview::removalMessage(int(removal.cleared.size())));
}

void FavouritesReview::onBackClicked()
{
    // Closing goes through closeEvent, which refreshes the favourites list.
    close();
}

void FavouritesReview::closeEvent(QCloseEvent *event)
{
    ScreenWindow::closeEvent(event);
    // If the close was refused, the backdrop and the favourites list are left untouched.
    if (!event->isAccepted())
        return;
    Shell::hideBackdrop();
    // The favourites list shows what is left in the favourites now.
    if (auto *fav = qobject_cast<FavouritesScreen *>(ScreenRegistry::existing(QStringLiteral("FavouritesScreen"))))
        fav->onSectionChanged();
}
