/*
 * Base for the question-list screens. A movie fills the window behind a white main panel, which
 * holds the question tree above a QuestionView, and every control is placed by mapping a rectangle
 * on a fixed 768×480 stage onto the window. Selecting row n reads record n of the shared bank
 * query for its picture and hint. The text, options and answer come from the row's hidden columns
 * set up by setupList. Keys pressed in the window or in filtered controls reach the virtual
 * handleKey first, and m_listMenu pops up only over a selected row.
 */
#include "QuestionListScreen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QListView>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "AppFonts.h"
#include "Dataset.h"
#include "FavouriteQueries.h"
#include "Look.h"
#include "Messages.h"
#include "QmlMovie.h"
#include "QuestionView.h"
#include "Shell.h"
#include "DataModule.h"

namespace {
constexpr int stageWidth = 768;
constexpr int stageHeight = 480;
// The movie is drawn this many pixels above the window's top and that much taller, and the stage
// maths uses the same lift.
constexpr int movieLift = 17;
const QRect mainPanelStage(57, 103, 563, 356);
}

QuestionListScreen::QuestionListScreen(QWidget *parent)
    : ScreenWindow(true, parent)
    , m_movie(new QmlMovie(this))
    , m_mainPanel(new QWidget(this))
    , m_questionList(new QTreeWidget)
    , m_questionView(new QuestionView)
    , m_listMenu(new QMenu(this))
{
    setFont(QFont(AppFonts::sans()));
    m_mainPanel->setObjectName(QStringLiteral("pnlmain"));
    m_mainPanel->setAutoFillBackground(true);
    m_mainPanel->setStyleSheet(QStringLiteral("QWidget#pnlmain { background: #ffffff; }"));
    auto *column = new QVBoxLayout(m_mainPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_questionList);
    column->addWidget(m_questionView, 1);

    m_questionList->setObjectName(QStringLiteral("LVtest"));
    m_questionList->setRootIsDecorated(false);
    m_questionList->setUniformRowHeights(true);
    m_questionList->setAllColumnsShowFocus(true);
    m_questionList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_questionList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_questionList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_questionList->setContextMenuPolicy(Qt::CustomContextMenu);
    m_questionList->setAlternatingRowColors(true);
    QFont listFont(AppFonts::sans());
    listFont.setPixelSize(17);
    m_questionList->setFont(listFont);
    // Grid lines between the cells, a friendly highlight for the chosen row.
    m_questionList->setStyleSheet(QStringLiteral(
        "QTreeWidget { border: none; gridline-color: #d7ecfb; alternate-background-color: #f3faff; }"
        "QTreeWidget::item { border-right: 1px solid #d7ecfb; border-bottom: 1px solid #d7ecfb; padding: 3px; }"
        "QTreeWidget::item:selected { background: #3d9bff; color: white; }"
        "QHeaderView::section { background: #ffa63d; color: white; font-weight: bold; padding: 4px;"
        " border: none; border-right: 1px solid #ffffff; }"));
    connect(m_questionList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current, QTreeWidgetItem *) { onCurrentItemChanged(current); });
    connect(m_questionList, &QWidget::customContextMenuRequested, this, &QuestionListScreen::onContextMenu);
    m_questionList->installEventFilter(this);
    m_questionView->m_questionText->installEventFilter(this);

    // Right-clicks never reach the movie; the movie sits behind every control.
    m_movie->lower();
}

// Uses one scale for both axes, so the stage keeps its shape and is centred. Example: a 1536×943
// window gives a movie height of 960 and a scale of 2, so the main panel (57,103,563,356) maps to
// (114,189,1126,712).
QRect QuestionListScreen::stageRect(QSize window, const QRect &stage)
{
    const int movieHeight = window.height() + movieLift;
    const double s = qMin(double(window.width()) / stageWidth, double(movieHeight) / stageHeight);
    const double left = (window.width() - stageWidth * s) / 2.0;
    const double top = (movieHeight - stageHeight * s) / 2.0 - movieLift;
    return QRectF(left + stage.x() * s, top + stage.y() * s, stage.width() * s, stage.height() * s).toRect();
}

int QuestionListScreen::comboPointSize(int windowHeight)
{
    // Above 800 the size grows with the stage. For example, a height of 943 gives 8·960/480 = 16
    // points.
    if (windowHeight < 800)
        return 9;
    return qMax(9, 8 * (windowHeight + movieLift) / stageHeight);
}

Dataset *QuestionListScreen::questions()
{
    DataModule *dm = DataModule::instance();
    // The one query shared by every screen. It is null only when there is no data module, and
    // callers check for that.
    return dm ? &dm->bankQuery : nullptr;
}

void QuestionListScreen::setupList(const QStringList &headers, int visibleColumns, int textColumn, int answerColumn)
{
    m_textColumn = textColumn;
    m_answerColumn = answerColumn;
    m_questionList->setColumnCount(int(headers.size()));
    m_questionList->setHeaderLabels(headers);
    // Columns from visibleColumns onward are hidden but keep their text for the selected-row
    // display.
    for (int c = visibleColumns; c < headers.size(); ++c)
        m_questionList->setColumnHidden(c, true);
    // With the last section not stretching, the question text column alone takes the spare width.
    m_questionList->header()->setStretchLastSection(false);
    m_questionList->header()->setSectionResizeMode(textColumn, QHeaderView::Stretch);
    m_questionList->header()->setDefaultAlignment(Qt::AlignCenter);
}

QTreeWidgetItem *QuestionListScreen::addRow(const QString &caption, const QStringList &texts)
{
    // The caption becomes column 0, so texts[0] lands in column 1. The item is returned
    // unattached, and the caller adds it to the tree.
    QStringList cells{caption};
    cells += texts;
    auto *item = new QTreeWidgetItem(cells);
    item->setTextAlignment(0, Qt::AlignCenter);
    return item;
}

void QuestionListScreen::placeControls()
{
    m_movie->setGeometry(0, -movieLift, width(), height() + movieLift);
    m_mainPanel->setGeometry(stageRect(size(), mainPanelStage));
    // The list takes half the panel's height. The view gets the rest through its stretch factor of
    // 1.
    m_questionList->setFixedHeight(m_mainPanel->height() / 2);
    // The type grows with the stage, so a large window is as easy to read as a small one.
    const double s = double(m_mainPanel->width()) / mainPanelStage.width();
    QFont listFont = m_questionList->font();
    listFont.setPixelSize(qMax(15, qRound(12.5 * s)));
    m_questionList->setFont(listFont);
    m_questionList->header()->setFont(listFont);
    m_questionView->setTextPixelSize(qMax(20, qRound(16 * s)));
}

void QuestionListScreen::placeCombo(QComboBox *combo, const QRect &stage)
{
    // A QListView popup is installed once so that the style sheet reaches the items. The check
    // stops a new view being made on every resize.
    if (!qobject_cast<QListView *>(combo->view())) {
        combo->setView(new QListView(combo));
        combo->setStyleSheet(Look::comboStyle(0));
    }
    QFont f = combo->font();
    f.setPointSize(comboPointSize(height()));
    combo->setFont(f);
    const QRect r = stageRect(size(), stage);
    // The height is never less than the size hint, so the text still fits when the stage is scaled
    // small.
    combo->setGeometry(r.x(), r.y(), r.width(), qMax(r.height(), combo->sizeHint().height()));
    combo->raise();
}

void QuestionListScreen::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    placeControls();
}

void QuestionListScreen::closeEvent(QCloseEvent *event)
{
    ScreenWindow::closeEvent(event);
    // The main window is toggled only when the close was really accepted.
    if (event->isAccepted())
        Shell::toggleMainWindow();
}

void QuestionListScreen::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event->key()))
        ScreenWindow::keyPressEvent(event);
}

bool QuestionListScreen::handleKey(int)
{
    return false;
}

bool QuestionListScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The screen sees the keys of its controls first.
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return ScreenWindow::eventFilter(watched, event);
}

void QuestionListScreen::setCount(int count)
{
    m_movie->setVariable(QStringLiteral("lbltal"), FavouriteQueries::countText(count));
}

void QuestionListScreen::selectRow(int index)
{
    QTreeWidgetItem *item = m_questionList->topLevelItem(index);
    // An out-of-range index, including any index on an empty list, changes nothing.
    if (!item)
        return;
    m_questionList->setCurrentItem(item);
    m_questionList->scrollToItem(item);
}

void QuestionListScreen::onCurrentItemChanged(QTreeWidgetItem *current)
{
    if (!current) {
        m_selected = 0;
        return;
    }
    // m_selected is 1-based, and the same number is used as the record number in the shared query.
    m_selected = m_questionList->indexOfTopLevelItem(current) + 1;
    m_questionView->reset();
    showRecordPicture(m_selected);
    QStringList options;
    for (int i = 1; i <= 4; ++i)
        options.append(current->text(m_answerColumn + i));
    m_questionView->setQuestionText(FavouriteQueries::questionText(current->text(m_textColumn), options,
                                                         current->text(m_answerColumn + 5)));
}

void QuestionListScreen::showRecordPicture(int record)
{
    Dataset *q = questions();
    try {
        if (!q || !q->isOpen())
            throw DatasetError("closed");
        q->setRecNo(record);
        m_questionView->setPicture(q->picture(QStringLiteral("题目用图")));
    } catch (...) {
        m_questionView->hidePicture();
    }
}

void QuestionListScreen::showAnswer()
{
    if (m_questionList->topLevelItemCount() > 0) {
        // Falls back to the first row when none is current.
        QTreeWidgetItem *item = m_questionList->currentItem() ? m_questionList->currentItem() : m_questionList->topLevelItem(0);
        m_questionView->setAnswerText(QStringLiteral("本题答案为：") + item->text(m_answerColumn));
    }
    // The panel opens even for an empty list, with whatever answer text it last had.
    m_questionView->openAnswerPanel();
}

void QuestionListScreen::showHint()
{
    const QString title = QStringLiteral("题目提示说明！");
    Dataset *q = questions();
    QString hint;
    try {
        // The hint is read only when a row is current, from the matching record's 备注 field.
        if (q && q->isOpen() && m_selected > 0) {
            q->setRecNo(m_selected);
            hint = q->text(QStringLiteral("备注"));
        }
    } catch (...) {
        hint.clear();
    }
    if (!hint.trimmed().isEmpty())
        Messages::information(this, title, hint);
    else
        Messages::information(this, title, QStringLiteral("本题没有相应的提示！"));
}

void QuestionListScreen::onContextMenu(const QPoint &pos)
{
    QTreeWidgetItem *item = m_questionList->itemAt(pos);
    // The menu appears only over a row that is already selected, so its actions always refer to
    // m_selected.
    if (!item || !item->isSelected())
        return;
    m_listMenu->popup(m_questionList->viewport()->mapToGlobal(pos));
}
