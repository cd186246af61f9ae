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
    , cmbgrade(new QComboBox(this))
    , cmbchapter(new QComboBox(this))
    , cmbsection(new QComboBox(this))
    , pnltool(new QWidget(this))
    , lblper(new QLabel(loadingText))
    , pbper(new QProgressBar)
    , Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("FavouritesScreen"));
    setWindowTitle(QStringLiteral("收藏夹"));
    setupList({QStringLiteral("题号"), QStringLiteral("单元"), QStringLiteral("小节"), QStringLiteral("题目"),
               QStringLiteral("解答"), QStringLiteral("题目A"), QStringLiteral("题目B"), QStringLiteral("题目C"),
               QStringLiteral("题目D"), QStringLiteral("题目类型")},
              4, ColText, ColAnswer);
    LVtest->setColumnWidth(ColNumber, 90);
    LVtest->setColumnWidth(ColUnit, 60);
    LVtest->setColumnWidth(ColSection, 60);

    cmbgrade->setObjectName(QStringLiteral("cmbgrade"));
    cmbchapter->setObjectName(QStringLiteral("cmbchapter"));
    cmbsection->setObjectName(QStringLiteral("cmbsection"));
    cmbgrade->addItems(GradeTerm::shortNames());
    cmbgrade->setMaxVisibleItems(12);
    for (QComboBox *combo : {cmbgrade, cmbchapter, cmbsection})
        combo->installEventFilter(this);
    connect(cmbgrade, &QComboBox::currentIndexChanged, this, [this] { cmbgradeClick(); });
    connect(cmbchapter, &QComboBox::currentIndexChanged, this, [this] { cmbchapterClick(); });
    connect(cmbsection, &QComboBox::currentIndexChanged, this, [this] { cmbsectionClick(); });

    // The progress panel lies over the main panel while the list loads.
    pnltool->setObjectName(QStringLiteral("pnltool"));
    pnltool->setAttribute(Qt::WA_StyledBackground);
    pnltool->setStyleSheet(QStringLiteral("QWidget#pnltool { background: #e6f7ff; border: 3px solid #3d9bff; }"
                                          "QProgressBar { border: 2px solid #3d9bff; border-radius: 8px;"
                                          " background: white; height: 22px; text-align: center; }"
                                          "QProgressBar::chunk { background: #4cc46a; border-radius: 6px; }"));
    auto *toolLayout = new QVBoxLayout(pnltool);
    toolLayout->setContentsMargins(40, 20, 40, 20);
    toolLayout->addStretch();
    QFont perFont(AppFonts::sans());
    perFont.setPixelSize(20);
    perFont.setBold(true);
    lblper->setFont(perFont);
    lblper->setAlignment(Qt::AlignCenter);
    lblper->setStyleSheet(QStringLiteral("color: #2d3a4a;"));
    pbper->setRange(0, 100);
    toolLayout->addWidget(lblper);
    toolLayout->addWidget(pbper);
    toolLayout->addStretch();
    pnltool->hide();

    miDelete = poplist->addAction(QStringLiteral("删除本题(&I)"), this, &FavouritesScreen::miDeleteClick);
    miHint = poplist->addAction(QStringLiteral("本题提示(&H)"), this, &FavouritesScreen::miHintClick);
    miPrintQuestions = poplist->addAction(QStringLiteral("打印本收藏夹题目"), this, &FavouritesScreen::miPrintQuestionsClick);
    miPrintAnswers = poplist->addAction(QStringLiteral("打印本收藏夹答案"), this, &FavouritesScreen::miPrintAnswersClick);

    Timer1->setSingleShot(true);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &FavouritesScreen::Timer1Timer);
    connect(flashbg, &QmlMovie::fsCommand, this, &FavouritesScreen::FlashbgFSCommand);
}

void FavouritesScreen::openFromMenu(QObject *screen)
{
    auto *fav = qobject_cast<FavouritesScreen *>(screen);
    if (!fav)
        return;
    if (fav->isVisible())
        fav->hide();
    fav->show();
}

void FavouritesScreen::showEvent(QShowEvent *event)
{
    QuestionListScreen::showEvent(event);
    if (event->spontaneous())
        return;
    flashbg->loadDataMovie(QStringLiteral("TopicFav.txt"));
    placeControls();
    LVtest->clear();
    setCount(0);
    resetQuestionArea();
    Timer1->start();
}

void FavouritesScreen::placeControls()
{
    QuestionListScreen::placeControls();
    placeCombo(cmbgrade, QRect(108, 71, 73, 20));
    placeCombo(cmbchapter, QRect(219, 71, 88, 20));
    placeCombo(cmbsection, QRect(353, 71, 88, 20));
    pnltool->setGeometry(pnlmain->geometry());
}

void FavouritesScreen::resetQuestionArea()
{
    view->reset();
    view->setQuestionText(FavouriteQueries::emptyText);
}

void FavouritesScreen::Timer1Timer()
{
    {
        const QSignalBlocker block(cmbgrade);
        cmbgrade->setCurrentIndex(0);
    }
    cmbgradeClick();
}

void FavouritesScreen::cmbgradeClick()
{
    m_filter = {cmbgrade->currentIndex() + 1, 0, 0};
    {
        const QSignalBlocker block(cmbchapter);
        cmbchapter->clear();
        const QStringList units =
            TextbookCatalogue::instance().units(SettingsStore::values().BanBen, m_filter.volume);
        cmbchapter->addItems(FavouriteQueries::unitEntries(units));
        cmbchapter->setCurrentIndex(0);
    }
    cmbchapterClick();
}

void FavouritesScreen::cmbchapterClick()
{
    m_filter.unit = 0;
    m_filter.section = 0;
    const int k = cmbchapter->currentIndex();
    QStringList sections;
    if (k >= 1) {
        m_filter.unit = k;
        sections = TextbookCatalogue::instance().sections(SettingsStore::values().BanBen, m_filter.volume, k);
    }
    {
        const QSignalBlocker block(cmbsection);
        cmbsection->clear();
        cmbsection->addItems(FavouriteQueries::sectionEntries(k < 1, sections));
        cmbsection->setCurrentIndex(0);
    }
    cmbsectionClick();
}

void FavouritesScreen::cmbsectionClick()
{
    m_filter.section = FavouriteQueries::sectionFilterOf(cmbsection->currentIndex());
    pbper->setValue(0);
    LoadFavouritesList();
    m_title = FavouriteQueries::favouritesTitle(cmbgrade->currentText(), cmbchapter->currentText());
}

void FavouritesScreen::setProgress(int value, const QString &text)
{
    pbper->setValue(value);
    lblper->setText(text);
}

void FavouritesScreen::LoadFavouritesList()
{
    // A pending event of the load below must not start a second load inside it.
    if (m_loading)
        return;
    m_loading = true;
    for (QComboBox *combo : {cmbgrade, cmbchapter, cmbsection})
        combo->setEnabled(false);
    resetQuestionArea();
    pnltool->show();
    pnltool->raise();
    LVtest->clear();
    m_count = 0;

    Dataset *q = questions();
    const PaperQueries::Query query = FavouriteQueries::list(m_filter);
    QList<QTreeWidgetItem *> pending;
    try {
        if (!q || !q->open(query.sql, query.bindings))
            throw DatasetError("open");
        const int total = q->recordCount();
        int shownPercent = -1;
        for (int i = 1; i <= total; ++i) {
            q->setRecNo(i);
            pending.append(addRow(QStringLiteral("第") + QString::number(i) + QStringLiteral("题"),
                                  FavouriteQueries::rowTexts(*q)));
            const int percent = i * 100 / total;
            if (percent != shownPercent || i == total) {
                shownPercent = percent;
                LVtest->addTopLevelItems(pending);
                pending.clear();
                setProgress(percent, QStringLiteral("已经载入") + QString::number(i) + QStringLiteral("题，完成")
                                         + QString::number(percent) + QStringLiteral("%"));
                QCoreApplication::processEvents();
            }
        }
    } catch (...) {
        LVtest->addTopLevelItems(pending);
        Messages::error(this, QStringLiteral("题库出错！"),
                        QStringLiteral("当前没有题库文件（或者是你的题库结构损坏）\n\n建议你重新导入题库！"));
    }

    m_count = LVtest->topLevelItemCount();
    if (m_count > 0)
        selectRow(0);
    setCount(m_count);
    pnltool->hide();
    lblper->setText(loadingText);
    for (QComboBox *combo : {cmbgrade, cmbchapter, cmbsection})
        combo->setEnabled(true);
    m_loading = false;
}

void FavouritesScreen::FlashbgFSCommand(const QString &command, const QString &args)
{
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

bool FavouritesScreen::FormKeyDown(int key)
{
    if (key == Qt::Key_F2) {
        FlashbgFSCommand(QStringLiteral("btnkey"), QStringLiteral("答案"));
        return true;
    }
    if (key == Qt::Key_Delete) {
        FlashbgFSCommand(QStringLiteral("btndel"), QStringLiteral("del"));
        return true;
    }
    return false;
}

void FavouritesScreen::removeSelected(const QString &args)
{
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
        if (q->text(QStringLiteral("收藏")).isEmpty())
            return;
        q->edit();
        q->setField(QStringLiteral("收藏"), QString());
        q->post();
    } catch (...) {
        if (q)
            q->cancel();
        return;
    }
    LoadFavouritesList();
    selectRow(FavouriteQueries::rowAfterRemoval(removedRow, m_count));
    setCount(m_count);
    Messages::information(this, removedTitle, removedText);
}

void FavouritesScreen::removeAll()
{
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
    LVtest->clear();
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
        for (q->first(); !q->eof(); q->next()) {
            q->edit();
            q->setField(QStringLiteral("收藏"), QString());
            q->post();
        }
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
        LoadFavouritesList();
    }
}

void FavouritesScreen::print(bool answers)
{
    Dataset *q = questions();
    if (LVtest->topLevelItemCount() == 0 || !q || !q->isOpen()) {
        Messages::information(this, QStringLiteral("打印说明！"), QStringLiteral("没有可供打印的题目！"));
        return;
    }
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

void FavouritesScreen::miDeleteClick()
{
    removeSelected(QStringLiteral("del"));
}

void FavouritesScreen::miHintClick()
{
    showHint();
}

void FavouritesScreen::miPrintQuestionsClick()
{
    print(false);
}

void FavouritesScreen::miPrintAnswersClick()
{
    print(true);
}

void FavouritesScreen::startTest()
{
    const int listed = LVtest->topLevelItemCount();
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
    state.unit = m_filter.unit > 0 ? QString::number(m_filter.unit) : QString();
    state.section = m_filter.section > 0 ? QString::number(m_filter.section) : QString();
    state.paperCode = QStringLiteral("0");
    int count = 0;
    Dataset *q = questions();
    DataModule *dm = DataModule::instance();
    if (q && dm) {
        Random &random = m_random ? *m_random : Random::global();
        const PaperQueries::Query query = FavouriteQueries::test(dm->bankDb, m_filter, random);
        if (q->open(query.sql, query.bindings))
            count = q->recordCount();
    }
    state.preparePaper(count);
    state.showScore = false;

    // The list no longer matches the shared query: the review reloads it when it closes.
    auto *test = qobject_cast<TestScreen *>(ScreenRegistry::instance(QStringLiteral("TestScreen")));
    if (!test) {
        // No test screen to run it: put the list back on the shared query.
        LoadFavouritesList();
        return;
    }
    test->fillJumpList(count);
    // The caption puts the test screen in its favourites mode.
    test->setWindowTitle(TestScreen::favouritesCaption());
    test->setScoreLineShown(false);
    test->show();
    test->raise();
    // Out of view until the test hands in (the test screen brings it back).
    move(-width() - x(), y());
}
