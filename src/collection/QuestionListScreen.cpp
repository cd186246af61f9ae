#include "QuestionListScreen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "AppFonts.h"
#include "Dataset.h"
#include "FavouriteQueries.h"
#include "Messages.h"
#include "QmlMovie.h"
#include "QuestionView.h"
#include "Shell.h"
#include "DataModule.h"

namespace {
constexpr int stageWidth = 768;
constexpr int stageHeight = 480;
constexpr int movieLift = 17;
const QRect mainPanelStage(57, 103, 563, 356);
}

QuestionListScreen::QuestionListScreen(QWidget *parent)
    : ScreenWindow(true, parent)
    , flashbg(new QmlMovie(this))
    , pnlmain(new QWidget(this))
    , LVtest(new QTreeWidget)
    , view(new QuestionView)
    , poplist(new QMenu(this))
{
    setFont(QFont(AppFonts::sans()));
    pnlmain->setObjectName(QStringLiteral("pnlmain"));
    pnlmain->setAutoFillBackground(true);
    pnlmain->setStyleSheet(QStringLiteral("QWidget#pnlmain { background: #ffffff; }"));
    auto *column = new QVBoxLayout(pnlmain);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(LVtest);
    column->addWidget(view, 1);

    LVtest->setObjectName(QStringLiteral("LVtest"));
    LVtest->setRootIsDecorated(false);
    LVtest->setUniformRowHeights(true);
    LVtest->setAllColumnsShowFocus(true);
    LVtest->setSelectionMode(QAbstractItemView::SingleSelection);
    LVtest->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVtest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVtest->setContextMenuPolicy(Qt::CustomContextMenu);
    LVtest->setAlternatingRowColors(true);
    QFont listFont(AppFonts::sans());
    listFont.setPixelSize(17);
    LVtest->setFont(listFont);
    // Grid lines between the cells, a friendly highlight for the chosen row.
    LVtest->setStyleSheet(QStringLiteral(
        "QTreeWidget { border: none; gridline-color: #d7ecfb; alternate-background-color: #f3faff; }"
        "QTreeWidget::item { border-right: 1px solid #d7ecfb; border-bottom: 1px solid #d7ecfb; padding: 3px; }"
        "QTreeWidget::item:selected { background: #3d9bff; color: white; }"
        "QHeaderView::section { background: #ffa63d; color: white; font-weight: bold; padding: 4px;"
        " border: none; border-right: 1px solid #ffffff; }"));
    connect(LVtest, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current, QTreeWidgetItem *) { onCurrentItemChanged(current); });
    connect(LVtest, &QWidget::customContextMenuRequested, this, &QuestionListScreen::onContextMenu);
    LVtest->installEventFilter(this);
    view->txttopic->installEventFilter(this);

    // Right-clicks never reach the movie; the movie sits behind every control.
    flashbg->lower();
}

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
    if (windowHeight < 800)
        return 9;
    return qMax(9, 8 * (windowHeight + movieLift) / stageHeight);
}

Dataset *QuestionListScreen::questions()
{
    DataModule *dm = DataModule::instance();
    return dm ? &dm->bankQuery : nullptr;
}

void QuestionListScreen::setupList(const QStringList &headers, int visibleColumns, int textColumn, int answerColumn)
{
    m_textColumn = textColumn;
    m_answerColumn = answerColumn;
    LVtest->setColumnCount(int(headers.size()));
    LVtest->setHeaderLabels(headers);
    for (int c = visibleColumns; c < headers.size(); ++c)
        LVtest->setColumnHidden(c, true);
    LVtest->header()->setStretchLastSection(false);
    LVtest->header()->setSectionResizeMode(textColumn, QHeaderView::Stretch);
    LVtest->header()->setDefaultAlignment(Qt::AlignCenter);
}

QTreeWidgetItem *QuestionListScreen::addRow(const QString &caption, const QStringList &texts)
{
    QStringList cells{caption};
    cells += texts;
    auto *item = new QTreeWidgetItem(cells);
    item->setTextAlignment(0, Qt::AlignCenter);
    return item;
}

void QuestionListScreen::placeControls()
{
    flashbg->setGeometry(0, -movieLift, width(), height() + movieLift);
    pnlmain->setGeometry(stageRect(size(), mainPanelStage));
    LVtest->setFixedHeight(pnlmain->height() / 2);
    // The type grows with the stage, so a large window is as easy to read as a small one.
    const double s = double(pnlmain->width()) / mainPanelStage.width();
    QFont listFont = LVtest->font();
    listFont.setPixelSize(qMax(15, qRound(12.5 * s)));
    LVtest->setFont(listFont);
    LVtest->header()->setFont(listFont);
    view->setTextPixelSize(qMax(20, qRound(16 * s)));
}

void QuestionListScreen::placeCombo(QComboBox *combo, const QRect &stage)
{
    QFont f = combo->font();
    f.setPointSize(comboPointSize(height()));
    combo->setFont(f);
    const QRect r = stageRect(size(), stage);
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
    if (event->isAccepted())
        Shell::toggleMainWindow();
}

void QuestionListScreen::keyPressEvent(QKeyEvent *event)
{
    if (!FormKeyDown(event->key()))
        ScreenWindow::keyPressEvent(event);
}

bool QuestionListScreen::FormKeyDown(int)
{
    return false;
}

bool QuestionListScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The screen sees the keys of its controls first.
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return ScreenWindow::eventFilter(watched, event);
}

void QuestionListScreen::setCount(int count)
{
    flashbg->setVariable(QStringLiteral("lbltal"), FavouriteQueries::countText(count));
}

void QuestionListScreen::selectRow(int index)
{
    QTreeWidgetItem *item = LVtest->topLevelItem(index);
    if (!item)
        return;
    LVtest->setCurrentItem(item);
    LVtest->scrollToItem(item);
}

void QuestionListScreen::onCurrentItemChanged(QTreeWidgetItem *current)
{
    if (!current) {
        m_selected = 0;
        return;
    }
    m_selected = LVtest->indexOfTopLevelItem(current) + 1;
    view->reset();
    showRecordPicture(m_selected);
    QStringList options;
    for (int i = 1; i <= 4; ++i)
        options.append(current->text(m_answerColumn + i));
    view->setQuestionText(FavouriteQueries::questionText(current->text(m_textColumn), options,
                                                         current->text(m_answerColumn + 5)));
}

void QuestionListScreen::showRecordPicture(int record)
{
    Dataset *q = questions();
    try {
        if (!q || !q->isOpen())
            throw DatasetError("closed");
        q->setRecNo(record);
        view->setPicture(q->picture(QStringLiteral("题目用图")));
    } catch (...) {
        view->hidePicture();
    }
}

void QuestionListScreen::showAnswer()
{
    if (LVtest->topLevelItemCount() > 0) {
        QTreeWidgetItem *item = LVtest->currentItem() ? LVtest->currentItem() : LVtest->topLevelItem(0);
        view->setAnswerText(QStringLiteral("本题答案为：") + item->text(m_answerColumn));
    }
    view->openAnswerPanel();
}

void QuestionListScreen::showHint()
{
    const QString title = QStringLiteral("题目提示说明！");
    Dataset *q = questions();
    QString hint;
    try {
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
    QTreeWidgetItem *item = LVtest->itemAt(pos);
    if (!item || !item->isSelected())
        return;
    poplist->popup(LVtest->viewport()->mapToGlobal(pos));
}
