/*
 * Runs the search screen: the movie's fsCommand reaches onMovieCommand, which dispatches to
 * answer, search, print, favourite or close, and Enter in the search box and F2 take the same
 * path. search fills the list from the shared question query, one row per record, so a row's
 * 1-based number is also its record number in that query. addToFavourites and onLocationTriggered
 * move the query to the selected record number before reading or writing it. Each show that does
 * not come from the window system reloads the movie and clears the results.
 */
#include "SearchScreen.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QTreeWidget>

#include "Dataset.h"
#include "FavouriteQueries.h"
#include "GradeTerm.h"
#include "Messages.h"
#include "PaperReports.h"
#include "QmlMovie.h"
#include "QuestionSearch.h"
#include "QuestionView.h"
#include "Report.h"

namespace {
// Columns of the list: the visible 题号 and 题目, then the hidden answer, options and type.
enum Column { ColNumber, ColText, ColAnswer };
}

SearchScreen::SearchScreen(QWidget *parent)
    : QuestionListScreen(parent)
    , m_gradeBox(new QComboBox(this))
    , m_searchBox(new QComboBox(this))
{
    setObjectName(QStringLiteral("SearchScreen"));
    setWindowTitle(QStringLiteral("题目查找"));
    // Eight columns, of which the first two are visible.
    setupList({QStringLiteral("题号"), QStringLiteral("题目"), QStringLiteral("解答"), QStringLiteral("题目A"),
               QStringLiteral("题目B"), QStringLiteral("题目C"), QStringLiteral("题目D"), QStringLiteral("题目类型")},
              2, ColText, ColAnswer);
    m_questionList->setColumnWidth(ColNumber, 90);

    m_gradeBox->setObjectName(QStringLiteral("cmbgrade"));
    m_gradeBox->addItems(GradeTerm::shortNames());
    m_gradeBox->setMaxVisibleItems(12);
    m_searchBox->setObjectName(QStringLiteral("txtsearch"));
    m_searchBox->setEditable(true);
    m_searchBox->setInsertPolicy(QComboBox::NoInsert);
    m_searchBox->addItems(QuestionSearch::readyMadeEntries());
    m_searchBox->setToolTip(QStringLiteral("输入要搜索的题目或答案，按回车键也可直接搜索"));
    m_searchBox->lineEdit()->setPlaceholderText(QStringLiteral("题目或答案"));
    connect(m_searchBox->lineEdit(), &QLineEdit::returnPressed, this, &SearchScreen::onSearchEntered);

    m_favouriteAction = m_listMenu->addAction(QStringLiteral("收藏本题(&I)"), this, &SearchScreen::onFavouriteTriggered);
    m_hintAction = m_listMenu->addAction(QStringLiteral("本题提示(&H)"), this, &SearchScreen::onHintTriggered);
    m_listMenu->addSeparator();
    m_locationAction = m_listMenu->addAction(QStringLiteral("本题所在小节(&F)"), this, &SearchScreen::onLocationTriggered);

    connect(m_movie, &QmlMovie::fsCommand, this, &SearchScreen::onMovieCommand);
}

void SearchScreen::showEvent(QShowEvent *event)
{
    QuestionListScreen::showEvent(event);
    // A show from the window system, such as restoring a minimised window, keeps the current
    // results.
    if (event->spontaneous())
        return;
    m_movie->loadDataMovie(QStringLiteral("TopicFind.txt"));
    placeControls();
    m_questionList->clear();
    setCount(0);
    m_searchBox->setEditText(QString());
    m_questionView->reset();
    m_questionView->setQuestionText(QuestionSearch::noResultText);
}

void SearchScreen::placeControls()
{
    QuestionListScreen::placeControls();
    // Rectangles in the 768 x 480 stage's coordinates, which placeCombo maps into the window.
    placeCombo(m_gradeBox, QRect(142, 71, 73, 20));
    placeCombo(m_searchBox, QRect(378, 71, 88, 20));
}

int SearchScreen::resultCount() const
{
    return m_questionList->topLevelItemCount();
}

void SearchScreen::onMovieCommand(const QString &command, const QString &)
{
    if (command == QLatin1String("btnexit"))
        close();
    else if (command == QLatin1String("btnkey"))
        showAnswer();
    else if (command == QLatin1String("btnfind"))
        search();
    else if (command == QLatin1String("btnprint"))
        print();
    else if (command == QLatin1String("btnfav"))
        addToFavourites();
}

void SearchScreen::onSearchEntered()
{
    // Text of only spaces does nothing here and shows no message.
    if (!m_searchBox->currentText().trimmed().isEmpty())
        onMovieCommand(QStringLiteral("btnfind"), QStringLiteral("查找"));
}

bool SearchScreen::handleKey(int key)
{
    if (key == Qt::Key_F2) {
        onMovieCommand(QStringLiteral("btnkey"), QStringLiteral("答案"));
        return true;
    }
    return false;
}

void SearchScreen::clearResults()
{
    m_questionList->clear();
    setCount(0);
    m_questionView->reset();
}

void SearchScreen::search()
{
    m_questionView->m_picturePopup->hide();
    const QString typed = m_searchBox->currentText();
    // Only empty text is refused here; the view is reset after this check, so a refused search
    // leaves the current question shown.
    if (typed.isEmpty()) {
        Messages::information(this, QStringLiteral("题目搜索提示！"),
                              QStringLiteral("请在题目搜索框中输入1个以上的字符，然后点击“搜索”按钮！"));
        return;
    }
    m_questionView->reset();
    // The drop-down's index plus one: the first entry is volume 1.
    const int volume = m_gradeBox->currentIndex() + 1;
    m_search = typed.trimmed();
    // The title keeps the text as typed, while the query uses it trimmed.
    m_title = QuestionSearch::resultTitle(m_gradeBox->currentText(), typed);
    m_questionList->clear();
    m_questionView->setQuestionText(QString());

    Dataset *q = questions();
    const PaperQueries::Query query = QuestionSearch::search(volume, m_search);
    // When the query cannot be built or opened, the search box is emptied too.
    if (!q || !query.isValid() || !q->open(query.sql, query.bindings)) {
        // A database that cannot answer: nothing to show.
        clearResults();
        m_searchBox->setEditText(QString());
        m_questionView->setQuestionText(QuestionSearch::noResultText);
        return;
    }
    // Set only after a successful open, so the location message names the volume of the rows
    // listed.
    m_volume = volume;
    QList<QTreeWidgetItem *> rows;
    rows.reserve(q->recordCount());
    // Records are numbered from 1, so row caption i is record i.
    for (int i = 1; i <= q->recordCount(); ++i) {
        q->setRecNo(i);
        rows.append(addRow(QString::number(i), FavouriteQueries::searchRowTexts(*q)));
    }
    m_questionList->addTopLevelItems(rows);
    // Selecting the first row shows that question; with no rows, the message names the trimmed
    // text.
    if (!rows.isEmpty())
        selectRow(0);
    else
        m_questionView->setQuestionText(QStringLiteral("\n\n没有找到含有“") + m_search
                                        + QStringLiteral("”的题目。\n\n试试换一个更短的词（例如只输入一个字），"
                                                         "或者换一个年级再找一找！"));
    setCount(int(rows.size()));
}

void SearchScreen::addToFavourites()
{
    Dataset *q = questions();
    // m_selected is a record number of the query left open by the last search.
    if (m_selected <= 0 || !q || !q->isOpen())
        return;
    try {
        q->setRecNo(m_selected);
        q->edit();
        q->setField(QStringLiteral("收藏"), QStringLiteral("1"));
        q->post();
    } catch (...) {
        q->cancel();
        return;
    }
    Messages::information(this, QStringLiteral("收藏题目成功！"),
                          QStringLiteral("本题已经成功加入本年级收藏夹！\n\n请通过【同步课堂】中的〖收藏夹〗查看和管理收藏的题目！"));
}

void SearchScreen::print()
{
    Dataset *q = questions();
    if (resultCount() == 0 || !q || !q->isOpen()) {
        Messages::information(this, QStringLiteral("打印说明！"), QStringLiteral("没有可供打印的题目！"));
        return;
    }
    // The report may move the query; the record is put back only if its number is still within the
    // record count.
    const int keep = q->recNo();
    try {
        ReportPreview::show(this, PaperReports::fr_ceshi(*q, m_title));
        if (keep >= 1 && keep <= q->recordCount())
            q->setRecNo(keep);
    } catch (...) {
        // A report that cannot be made leaves the screen as it was.
    }
}

void SearchScreen::onFavouriteTriggered()
{
    addToFavourites();
}

void SearchScreen::onHintTriggered()
{
    showHint();
}

void SearchScreen::onLocationTriggered()
{
    Dataset *q = questions();
    if (m_selected <= 0 || !q || !q->isOpen())
        return;
    // Both stay empty if the record cannot be read, but then the method returns without a message.
    QString unit, section;
    try {
        q->setRecNo(m_selected);
        unit = q->text(QStringLiteral("第几章"));
        section = q->text(QStringLiteral("第几节"));
    } catch (...) {
        return;
    }
    // The volume the results came from, even when another has been chosen since.
    Messages::information(this, QStringLiteral("题目搜索说明！"),
                          QuestionSearch::locationMessage(GradeTerm::shortName(m_volume), unit, section));
}
