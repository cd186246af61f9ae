/*
 * Drives the favourites screen, where three combo boxes narrow the favourites by volume, unit and
 * section. Each change cascades downward: grade refills the units, unit refills the sections, and
 * onSectionChanged reloads the list from the shared question query. Loading fills the tree in
 * batches while a progress panel covers the main panel, and m_loading keeps movie commands and a
 * second load out until it ends. Row n of the list stands for record n of the shared query, and
 * removal, hints, pictures and printing all rely on that. Starting a test reopens the query with
 * the test's rows and hands control to the test screen.
 */
#include "FavouritesScreen.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "AppFonts.h"
#include "Dataset.h"
#include "DbTransaction.h"
#include "GradeTerm.h"
#include "Messages.h"
#include "PaperReports.h"
#include "QmlMovie.h"
#include "QuestionView.h"
#include "Random.h"
#include "Report.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "DataModule.h"
#include "TestState.h"
#include "TestScreen.h"
#include "TextbookCatalogue.h"

namespace {
// Shown during every load and put back on the label after each one, since the loop overwrites it
// with progress text.
const QString loadingText = QStringLiteral("正在准备收藏夹列表,请等待……");
const QString testTitle = QStringLiteral("收藏夹题目测试说明！");
const QString deleteTitle = QStringLiteral("删除题目说明！");
const QString noneToDelete = QStringLiteral("当前没有可供删除的收藏题目！");
const QString removedText = QStringLiteral("本题已经成功从本年级收藏夹中删除！");
const QString removedTitle = QStringLiteral("删除收藏题目成功！");

// Columns of the list: the visible 题号 单元 小节 题目, then the hidden answer, options and type.
enum Column { ColNumber, ColUnit, ColSection, ColText, ColAnswer };
}

FavouritesScreen::FavouritesScreen(QWidget *parent)
    : QuestionListScreen(parent)
    , m_gradeBox(new QComboBox(this))
    , m_unitBox(new QComboBox(this))
    , m_sectionBox(new QComboBox(this))
    , m_toolPanel(new QWidget(this))
    , m_progressLabel(new QLabel(loadingText))
    , m_progressBar(new QProgressBar)
    , m_progressTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("FavouritesScreen"));
    setWindowTitle(QStringLiteral("收藏夹"));
    // Ten columns, of which the first four show. The hidden ones carry each row's answer (4), its
    // options A to D (5 to 8) and its type (9). QuestionListScreen reads the options at answer
    // column +1 to +4 and the type at +5.
    setupList({QStringLiteral("题号"), QStringLiteral("单元"), QStringLiteral("小节"), QStringLiteral("题目"),
               QStringLiteral("解答"), QStringLiteral("题目A"), QStringLiteral("题目B"), QStringLiteral("题目C"),
               QStringLiteral("题目D"), QStringLiteral("题目类型")},
              4, ColText, ColAnswer);
    m_questionList->setColumnWidth(ColNumber, 90);
    m_questionList->setColumnWidth(ColUnit, 150);
    m_questionList->setColumnWidth(ColSection, 150);

    m_gradeBox->setObjectName(QStringLiteral("cmbgrade"));
    m_unitBox->setObjectName(QStringLiteral("cmbchapter"));
    m_sectionBox->setObjectName(QStringLiteral("cmbsection"));
    m_gradeBox->addItems(GradeTerm::shortNames());
    m_gradeBox->setMaxVisibleItems(12);
    // The filter sends F2 and Delete pressed inside a combo to handleKey before the combo can use
    // them.
    for (QComboBox *combo : {m_gradeBox, m_unitBox, m_sectionBox})
        combo->installEventFilter(this);
    // Only user choices reach these slots, because every change made by code is wrapped in a
    // QSignalBlocker and followed by an explicit call to the next step.
    connect(m_gradeBox, &QComboBox::currentIndexChanged, this, [this] { onGradeChanged(); });
    connect(m_unitBox, &QComboBox::currentIndexChanged, this, [this] { onUnitChanged(); });
    connect(m_sectionBox, &QComboBox::currentIndexChanged, this, [this] { onSectionChanged(); });

    // The progress panel lies over the main panel while the list loads.
    m_toolPanel->setObjectName(QStringLiteral("pnltool"));
    m_toolPanel->setAttribute(Qt::WA_StyledBackground);
    m_toolPanel->setStyleSheet(QStringLiteral("QWidget#pnltool { background: #e6f7ff; border: 3px solid #3d9bff; }"
                                          "QProgressBar { border: 2px solid #3d9bff; border-radius: 8px;"
                                          " background: white; height: 22px; text-align: center; }"
                                          "QProgressBar::chunk { background: #4cc46a; border-radius: 6px; }"));
    auto *toolLayout = new QVBoxLayout(m_toolPanel);
    toolLayout->setContentsMargins(40, 20, 40, 20);
    toolLayout->addStretch();
    QFont perFont(AppFonts::sans());
    perFont.setPixelSize(20);
    perFont.setBold(true);
    m_progressLabel->setFont(perFont);
    m_progressLabel->setAlignment(Qt::AlignCenter);
    m_progressLabel->setStyleSheet(QStringLiteral("color: #2d3a4a;"));
    m_progressBar->setRange(0, 100);
    toolLayout->addWidget(m_progressLabel);
    toolLayout->addWidget(m_progressBar);
    toolLayout->addStretch();
    m_toolPanel->hide();

    m_deleteAction = m_listMenu->addAction(QStringLiteral("删除本题(&I)"), this, &FavouritesScreen::onDeleteTriggered);
    m_hintAction = m_listMenu->addAction(QStringLiteral("本题提示(&H)"), this, &FavouritesScreen::onHintTriggered);
    m_printQuestionsAction = m_listMenu->addAction(QStringLiteral("打印本收藏夹题目"), this, &FavouritesScreen::onPrintQuestionsTriggered);
    m_printAnswersAction = m_listMenu->addAction(QStringLiteral("打印本收藏夹答案"), this, &FavouritesScreen::onPrintAnswersTriggered);

    // Single-shot, so one show gives one load. The 10 ms delay lets showEvent return before the
    // long load starts.
    m_progressTimer->setSingleShot(true);
    m_progressTimer->setInterval(10);
    connect(m_progressTimer, &QTimer::timeout, this, &FavouritesScreen::onProgressTimer);
    // The movie's buttons arrive as fsCommand names such as btnexit or btndel.
    connect(m_movie, &QmlMovie::fsCommand, this, &FavouritesScreen::onMovieCommand);
}

void FavouritesScreen::openFromMenu(QObject *screen)
{
    auto *fav = qobject_cast<FavouritesScreen *>(screen);
    if (!fav)
        return;
    // Hiding first makes show() deliver a new non-spontaneous show event, so the list reloads even
    // when the screen was already visible.
    if (fav->isVisible())
        fav->hide();
    fav->show();
}

void FavouritesScreen::showEvent(QShowEvent *event)
{
    QuestionListScreen::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring the window.
    // Only a show made by the program resets and reloads.
    if (event->spontaneous())
        return;
    m_movie->loadDataMovie(QStringLiteral("TopicFav.txt"));
    placeControls();
    m_questionList->clear();
    setCount(0);
    resetQuestionArea();
    m_progressTimer->start();
}

void FavouritesScreen::placeControls()
{
    QuestionListScreen::placeControls();
    // Combo rectangles are in stage coordinates of the 768×480 movie and are scaled with the
    // window.
    placeCombo(m_gradeBox, QRect(108, 71, 73, 20));
    placeCombo(m_unitBox, QRect(219, 71, 88, 20));
    placeCombo(m_sectionBox, QRect(353, 71, 88, 20));
    // The tool panel takes the main panel's exact geometry, so during a load it covers the list
    // completely.
    m_toolPanel->setGeometry(m_mainPanel->geometry());
}

void FavouritesScreen::resetQuestionArea()
{
    m_questionView->reset();
    m_questionView->setQuestionText(FavouriteQueries::emptyText);
}

void FavouritesScreen::onProgressTimer()
{
    {
        // The index is set with signals blocked and onGradeChanged is then called directly. This
        // gives exactly one load, even when the index was already 0 and no signal would fire.
        const QSignalBlocker block(m_gradeBox);
        m_gradeBox->setCurrentIndex(0);
    }
    onGradeChanged();
}

void FavouritesScreen::onGradeChanged()
{
    // Volume is the grade index +1, so the first entry is volume 1. Unit and section start at 0
    // and are filled in by the cascade below.
    m_filter = {m_gradeBox->currentIndex() + 1, 0, 0};
    {
        const QSignalBlocker block(m_unitBox);
        m_unitBox->clear();
        const QStringList units =
            TextbookCatalogue::instance().units(SettingsStore::values().BanBen, m_filter.volume);
        m_unitBox->addItems(FavouriteQueries::unitEntries(units));
        // With signals blocked, filling the box fires nothing. onUnitChanged runs once,
        // explicitly.
        m_unitBox->setCurrentIndex(0);
    }
    onUnitChanged();
}

void FavouritesScreen::onUnitChanged()
{
    m_filter.unit = 0;
    m_filter.section = 0;
    const int k = m_unitBox->currentIndex();
    QStringList sections;
    // Combo index k ≥ 1 is unit k, so index 0 is the entry before the first unit. For it, unit
    // stays 0 and no sections are fetched.
    if (k >= 1) {
        m_filter.unit = k;
        sections = TextbookCatalogue::instance().sections(SettingsStore::values().BanBen, m_filter.volume, k);
    }
    {
        const QSignalBlocker block(m_sectionBox);
        m_sectionBox->clear();
        // sectionEntries is told whether no unit is chosen, so it can build the entries from an
        // empty section list.
        m_sectionBox->addItems(FavouriteQueries::sectionEntries(k < 1, sections));
        m_sectionBox->setCurrentIndex(0);
    }
    onSectionChanged();
}

void FavouritesScreen::onSectionChanged()
{
    // The section combo index is turned into the filter value by sectionFilterOf, not used
    // directly.
    m_filter.section = FavouriteQueries::sectionFilterOf(m_sectionBox->currentIndex());
    m_progressBar->setValue(0);
    loadFavouritesList();
    // The title is rebuilt after each load and is what print and startTest put on the report and
    // the test.
    m_title = FavouriteQueries::favouritesTitle(m_gradeBox->currentText(), m_unitBox->currentText());
}

void FavouritesScreen::setProgress(int value, const QString &text)
{
    m_progressBar->setValue(value);
    m_progressLabel->setText(text);
}

// The list shows the unit and section by name; a number without a name in the catalogue stays a number.
void FavouritesScreen::showUnitAndSectionNames(QStringList &texts) const
{
    // texts[0] holds the stored unit number and texts[1] the section number. Example: unit "3"
    // with five units in the catalogue becomes units[2]. A unit "7" stays "7".
    if (texts.size() < 2)
        return;
    bool unitOk = false, sectionOk = false;
    const int unit = texts[0].trimmed().toInt(&unitOk);
    const int section = texts[1].trimmed().toInt(&sectionOk);
    // Without a readable unit the section cannot be looked up either, so both stay as stored.
    if (!unitOk)
        return;
    const QString banBen = SettingsStore::values().BanBen;
    const QStringList units = TextbookCatalogue::instance().units(banBen, m_filter.volume);
    if (unit >= 1 && unit <= units.size())
        texts[0] = units[unit - 1];
    if (sectionOk) {
        const QStringList sections = TextbookCatalogue::instance().sections(banBen, m_filter.volume, unit);
        if (section >= 1 && section <= sections.size())
            texts[1] = sections[section - 1];
    }
}

void FavouritesScreen::loadFavouritesList()
{
    // A pending event of the load below must not start a second load inside it.
    if (m_loading)
        return;
    m_loading = true;
    // Disabled because processEvents runs during the load, and a filter change then would rebuild
    // m_filter under the running loop.
    for (QComboBox *combo : {m_gradeBox, m_unitBox, m_sectionBox})
        combo->setEnabled(false);
    resetQuestionArea();
    m_toolPanel->show();
    m_toolPanel->raise();
    m_questionList->clear();
    m_count = 0;

    Dataset *q = questions();
    const PaperQueries::Query query = FavouriteQueries::list(m_filter);
    QList<QTreeWidgetItem *> pending;
    try {
        // A missing dataset and a failed open both go to the catch, so the pupil sees the same
        // bank error for either.
        if (!q || !q->open(query.sql, query.bindings))
            throw DatasetError("open");
        const int total = q->recordCount();
        int shownPercent = -1;
        // Records are 1-based, so record i becomes list row i-1 captioned 第i题. Removal and the
        // base class depend on this one-to-one order.
        for (int i = 1; i <= total; ++i) {
            q->setRecNo(i);
            QStringList texts = FavouriteQueries::rowTexts(*q);
            showUnitAndSectionNames(texts);
            pending.append(addRow(QStringLiteral("第") + QString::number(i) + QStringLiteral("题"), texts));
            // Pending rows enter the tree only when the whole percent changes. With 1000 records
            // that happens every 10 rows, so the tree grows ten rows at a time. The last row
            // always flushes because its percent is 100.
            const int percent = i * 100 / total;
            if (percent != shownPercent || i == total) {
                shownPercent = percent;
                m_questionList->addTopLevelItems(pending);
                pending.clear();
                setProgress(percent, QStringLiteral("已经载入") + QString::number(i) + QStringLiteral("题，完成")
                                         + QString::number(percent) + QStringLiteral("%"));
                // Lets the bar and label repaint mid-load. Re-entry is held off by m_loading and
                // the disabled combos.
                QCoreApplication::processEvents();
            }
        }
    } catch (...) {
        // Rows read before the failure still appear, and the count below includes them.
        m_questionList->addTopLevelItems(pending);
        Messages::error(this, QStringLiteral("题库出错！"),
                        QStringLiteral("当前没有题库文件（或者是你的题库结构损坏）\n\n建议你重新导入题库！"));
    }

    // The count is taken from the tree, not from recordCount, so a load that broke off reports
    // only what is shown.
    m_count = m_questionList->topLevelItemCount();
    // Selecting a row fires currentItemChanged, which sets m_selected and shows the first question
    // and its picture.
    if (m_count > 0)
        selectRow(0);
    setCount(m_count);
    m_toolPanel->hide();
    m_progressLabel->setText(loadingText);
    for (QComboBox *combo : {m_gradeBox, m_unitBox, m_sectionBox})
        combo->setEnabled(true);
    m_loading = false;
}

void FavouritesScreen::onMovieCommand(const QString &command, const QString &args)
{
    // Leaving is allowed even mid-load, ahead of the m_loading check.
    if (command == QLatin1String("btnexit")) {
        close();
        return;
    }
    // While the list loads only leaving the screen is possible.
    if (m_loading)
        return;
    if (command == QLatin1String("btnkey"))
        showAnswer();
    else if (command == QLatin1String("btnczct"))
        startTest();
    else if (command == QLatin1String("btndel"))
        removeSelected(args);
    else if (command == QLatin1String("btndelall"))
        removeAll();
    else if (command == QLatin1String("btnprint"))
        print(false);
}

bool FavouritesScreen::handleKey(int key)
{
    // Keys go through onMovieCommand so they obey the same mid-load guard as the movie's buttons.
    if (key == Qt::Key_F2) {
        onMovieCommand(QStringLiteral("btnkey"), QStringLiteral("答案"));
        return true;
    }
    if (key == Qt::Key_Delete) {
        // The "del" argument marks a key or menu delete, which stays silent when nothing is
        // selected.
        onMovieCommand(QStringLiteral("btndel"), QStringLiteral("del"));
        return true;
    }
    return false;
}

void FavouritesScreen::removeSelected(const QString &args)
{
    // m_selected is 1-based and 0 means no current row. Only a button press from the movie, whose
    // args differ from "del", explains why nothing was removed.
    if (m_selected <= 0) {
        if (args != QLatin1String("del"))
            Messages::information(this, deleteTitle, noneToDelete);
        return;
    }
    const int removedRow = m_selected - 1;
    Dataset *q = questions();
    try {
        if (!q)
            return;
        q->setRecNo(m_selected);
        // Removal empties the record's 收藏 field. A field already empty means nothing to do, and no
        // message or reload follows.
        if (q->text(QStringLiteral("收藏")).isEmpty())
            return;
        q->edit();
        q->setField(QStringLiteral("收藏"), QString());
        q->post();
    } catch (...) {
        // Drops a half-made edit so the shared query is not left in edit state.
        if (q)
            q->cancel();
        return;
    }
    loadFavouritesList();
    // The reload selected row 0, and this moves the selection to the row that rowAfterRemoval
    // picks from the removed row's index and the new count.
    selectRow(FavouriteQueries::rowAfterRemoval(removedRow, m_count));
    setCount(m_count);
    Messages::information(this, removedTitle, removedText);
}

void FavouritesScreen::removeAll()
{
    // An empty list leaves m_selected at 0, so this also catches the case where there is nothing
    // to delete.
    if (m_selected <= 0) {
        Messages::information(this, deleteTitle, noneToDelete);
        return;
    }
    const Messages::Answer answer = Messages::question(
        this, QStringLiteral("列表中的题目全部删除？"),
        QStringLiteral("你要将当前列表中的全部题目从本收藏夹中删除吗？\n\n点击\"确定\"按钮将进行列表题目的全部删除！\n\n"
                       "否则请点击\"取消\"按钮。"),
        Messages::Buttons::OkCancel);
    if (answer != Messages::Answer::Ok)
        return;
    // The tree is emptied before writing. Success leaves it empty, and failure rebuilds it from
    // the query.
    m_questionList->clear();
    Dataset *q = questions();
    bool done = false;
    try {
        DataModule *dm = DataModule::instance();
        if (!q || !dm || !q->isOpen())
            throw DatasetError("closed");
        // One action, one transaction: either every listed question leaves the favourites or none.
        DbTransaction transaction(dm->bankDb);
        if (!transaction.active())
            throw DatasetError("no transaction");
        // Walks every record of the shared query, which holds exactly the rows the list shows.
        for (q->first(); !q->eof(); q->next()) {
            q->edit();
            q->setField(QStringLiteral("收藏"), QString());
            q->post();
        }
        // Success is only the commit's result, so a refused commit takes the warning path.
        done = transaction.commit();
    } catch (...) {
        if (q)
            q->cancel();
        done = false;
    }
    if (done) {
        m_count = 0;
        Messages::information(this, QStringLiteral("成功删除列表中收藏题目！"),
                              QStringLiteral("已经成功删除本列表中的全部收藏题目！"));
        setCount(0);
        resetQuestionArea();
    } else {
        Messages::warning(this, QStringLiteral("清除列表题目失败！"),
                          QStringLiteral("删除列表题目时出现错误，可能这些信息已经被清除或者库文件设置为只读！"));
        // Nothing was removed: show the list as it stands.
        loadFavouritesList();
    }
}

void FavouritesScreen::print(bool answers)
{
    Dataset *q = questions();
    if (m_questionList->topLevelItemCount() == 0 || !q || !q->isOpen()) {
        Messages::information(this, QStringLiteral("打印说明！"), QStringLiteral("没有可供打印的题目！"));
        return;
    }
    // Making a report may move the query's cursor, so the position is kept and put back if it is
    // still a valid record.
    const int keep = q->recNo();
    try {
        if (answers)
            ReportPreview::show(this, PaperReports::fr_ceshikey(*q, m_title + QStringLiteral("题目答案")));
        else
            ReportPreview::show(this, PaperReports::fr_ceshi(*q, m_title));
        if (keep >= 1 && keep <= q->recordCount())
            q->setRecNo(keep);
    } catch (...) {
        // A report that cannot be made leaves the screen as it was.
    }
}

void FavouritesScreen::onDeleteTriggered()
{
    removeSelected(QStringLiteral("del"));
}

void FavouritesScreen::onHintTriggered()
{
    showHint();
}

void FavouritesScreen::onPrintQuestionsTriggered()
{
    print(false);
}

void FavouritesScreen::onPrintAnswersTriggered()
{
    print(true);
}

void FavouritesScreen::startTest()
{
    const int listed = m_questionList->topLevelItemCount();
    // The size limit is checked before emptiness, so a list of more than testLimit questions never
    // starts a test.
    if (listed > FavouriteQueries::testLimit) {
        Messages::information(this, testTitle, QStringLiteral("题目数量大于100道了，请选择具体的小类进行测试！"));
        return;
    }
    if (listed == 0) {
        Messages::information(this, testTitle, QStringLiteral("当前选择的年级小节中，没有发现收藏的题目噢！"));
        return;
    }
    TestState &state = TestState::shared();
    state.paperTitle = m_title;
    state.table = GradeTerm::tableName(m_filter.volume);
    // A unit or section of 0 is passed on as an empty string rather than "0".
    state.unit = m_filter.unit > 0 ? QString::number(m_filter.unit) : QString();
    state.section = m_filter.section > 0 ? QString::number(m_filter.section) : QString();
    state.paperCode = QStringLiteral("0");
    int count = 0;
    Dataset *q = questions();
    DataModule *dm = DataModule::instance();
    if (q && dm) {
        // An injected generator takes precedence over the program's global one.
        Random &random = m_random ? *m_random : Random::global();
        const PaperQueries::Query query = FavouriteQueries::test(dm->bankDb, m_filter, random);
        // This reopens the shared query with the test's rows. If the open fails, or there is no
        // dataset, the paper is prepared with 0 questions.
        if (q->open(query.sql, query.bindings))
            count = q->recordCount();
    }
    state.preparePaper(count);
    state.showScore = false;

    // The list no longer matches the shared query: the review reloads it when it closes.
    auto *test = qobject_cast<TestScreen *>(ScreenRegistry::instance(QStringLiteral("TestScreen")));
    if (!test) {
        // No test screen to run it: put the list back on the shared query.
        loadFavouritesList();
        return;
    }
    // The jump list gets one entry per question drawn, matching preparePaper above.
    test->fillJumpList(count);
    // The caption puts the test screen in its favourites mode.
    test->setWindowTitle(TestScreen::favouritesCaption());
    test->setScoreLineShown(false);
    test->show();
    test->raise();
    // Out of view until the test hands in (the test screen brings it back).
    move(-width() - x(), y());
}
