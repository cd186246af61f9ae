/*
 * Runs a test one question at a time over the rows already loaded into the data module's shared
 * question query. TestState::shared holds the question count, the current 1-based question number,
 * each question's answer and the mapping from question to query record. Every move first captures
 * the shown answer, then changes the current number, updates the movie's counter (writeCurrent)
 * and repositions and redraws the question (showCurrent). Hand-in copies the answers and record
 * numbers into a HandIn store and shows a review screen. m_hint records how the screen is being
 * closed, and closeEvent uses it to decide which window comes back.
 */
#include "TestScreen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include "AppFonts.h"
#include "Look.h"
#include "AppPaths.h"
#include "Dataset.h"
#include "Messages.h"
#include "PaperReports.h"
#include "QmlMovie.h"
#include "QuestionPanel.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "Shell.h"
#include "DataModule.h"
#include "TestState.h"

namespace {
// The three close states. closeEvent compares m_hint against them, so they must match exactly the
// values that handInPaper and showEvent assign.
const QString kStarted = QStringLiteral("开始做题");
const QString kHandedIn = QStringLiteral("已经交卷");
const QString kFavouritesHandedIn = QStringLiteral("收藏夹交卷");
}

TestScreen::TestScreen(QWidget *parent)
    : ScreenWindow(true, parent)
{
    setWindowTitle(sectionCaption());
    resize(1024, 768);
    m_movie = new QmlMovie(this);
    connect(m_movie, &QmlMovie::fsCommand, this, &TestScreen::onMovieCommand);

    m_questionPanel = new QuestionPanel(QuestionPresentation::Variant::Test, this);
    connect(m_questionPanel, &QuestionPanel::questionDoubleClicked, this, &TestScreen::onFindClicked);
    connect(m_questionPanel, &QuestionPanel::infoRequested, this, &TestScreen::onInfoClicked);
    connect(m_questionPanel, &QuestionPanel::handwritingRequested, this, &TestScreen::onHandwritingClicked);

    // The find panel is a child of the question panel, so placeControls positions it in the
    // panel's coordinates.
    m_findPanel = new QFrame(m_questionPanel);
    m_findPanel->setObjectName(QStringLiteral("pnl_find"));
    m_findPanel->setStyleSheet(QStringLiteral(
        "#pnl_find { background: #3d9bff; border-radius: 12px; }"
        "QLabel { color: white; }")
        + Look::comboStyle(17, QStringLiteral("#ffffff")) + QStringLiteral(
        "QPushButton { background: #ffa63d; color: white; border-radius: 8px; padding: 4px 10px; font-weight: bold; }"
        "QPushButton:hover { background: #ff7a6b; }"));
    QFont findFont(AppFonts::sans());
    findFont.setPointSize(13);
    m_findPanel->setFont(findFont);
    auto *findLabel = new QLabel(QStringLiteral("选择要查找的题号："), m_findPanel);
    findLabel->setGeometry(12, 10, 190, 28);
    m_findBox = new QComboBox(m_findPanel);
    m_findBox->setGeometry(12, 44, 110, 34);
    m_findBox->setMaxVisibleItems(12);
    m_findBox->setView(new QListView(m_findBox));
    m_startFindButton = new QPushButton(QStringLiteral("开始查找"), m_findPanel);
    m_startFindButton->setGeometry(132, 44, 100, 34);
    m_startFindButton->setCursor(Qt::PointingHandCursor);
    connect(m_startFindButton, &QPushButton::clicked, this, &TestScreen::onStartFindClicked);
    m_closeFindLabel = new QLabel(QStringLiteral("×"), m_findPanel);
    m_closeFindLabel->setGeometry(214, 4, 24, 24);
    m_closeFindLabel->setAlignment(Qt::AlignCenter);
    m_closeFindLabel->setCursor(Qt::PointingHandCursor);
    // The × label acts as the find panel's close button through eventFilter, which handles hover
    // colour and release.
    m_closeFindLabel->installEventFilter(this);
    m_findPanel->resize(244, 90);
    m_findPanel->hide();
}

std::function<void(TestScreen *)> &TestScreen::favouritesHandInHook()
{
    // A function-local static, shared by every TestScreen and empty until something assigns it;
    // when it is empty, the callers fall back to screens from the registry.
    static std::function<void(TestScreen *)> hook;
    return hook;
}

std::function<void()> &TestScreen::favouritesRestoreHook()
{
    static std::function<void()> hook;
    return hook;
}

QString TestScreen::handwritingProgram()
{
#ifdef Q_OS_WIN
    return AppPaths::dataFile(QStringLiteral("hand/HandWrite.exe"));
#else
    return AppPaths::dataFile(QStringLiteral("hand/HandWrite"));
#endif
}

bool TestScreen::handwritingAvailable()
{
    const QFileInfo info(handwritingProgram());
    // A path that exists but cannot be executed counts as unavailable.
    return info.isFile() && info.isExecutable();
}

Dataset *TestScreen::questions() const
{
    DataModule *dm = DataModule::instance();
    // nullptr without a data module; every caller checks for it before using the query.
    return dm ? &dm->bankQuery : nullptr;
}

QString TestScreen::boxTitle() const
{
    // For a section test this gives "[ 同步测试 ] 说明！".
    return QStringLiteral("[ ") + windowTitle() + QStringLiteral(" ] 说明！");
}

bool TestScreen::scoreLineShown() const
{
    return m_scoreShown;
}

void TestScreen::setScoreLineShown(bool shown)
{
    m_scoreShown = shown;
    // Also stored in the shared state, so screens other than this one can read whether scores were
    // shown.
    TestState::shared().showScore = shown;
    m_questionPanel->setScoreLineVisible(shown);
}

void TestScreen::fillJumpList(int count)
{
    m_findBox->clear();
    // Items "1" to "count"; a count of zero or less leaves the list empty.
    for (int i = 1; i <= count; ++i)
        m_findBox->addItem(QString::number(i));
}

void TestScreen::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    if (event->spontaneous())
        return;
    TestState &state = TestState::shared();
    // Reset to "started", so a plain close restores the main window unless a hand-in changes this.
    m_hint = kStarted;
    m_questionPanel->m_answerBox->clear();
    m_findPanel->hide();
    m_questionPanel->m_handwritingButton->setVisible(handwritingAvailable());

    m_movie->loadDataMovie(windowTitle() == favouritesCaption() ? QStringLiteral("sysall.dat")
                                                                : QStringLiteral("sysbasic.dat"));
    // Windows shorter than 800 pixels use the compact layout, which applyFontSizes also reads.
    const bool compact = height() < 800;
    m_questionPanel->setCompact(compact);
    applyFontSizes();
    placeControls();
    // Refilled only when the count differs, which covers openers that did not fill the list.
    if (m_findBox->count() != state.count)
        fillJumpList(state.count);

    state.current = 1;
    showCurrent();

    QString title = state.paperTitle;
    // For the final test only, a title containing 《 loses its first six characters before it goes
    // to the movie.
    if (windowTitle() != sectionCaption() && windowTitle() != favouritesCaption() && title.contains(QStringLiteral("《")))
        title = title.mid(6);
    m_movie->setVariable(QStringLiteral("txt_title"), title);
    // The movie's clock starts again from zero on every show.
    m_movie->setVariable(QStringLiteral("txt_time"), QStringLiteral("0 分 0 秒"));
    m_movie->setVariable(QStringLiteral("str_second"), QStringLiteral("0"));
    m_movie->setVariable(QStringLiteral("str_minute"), QStringLiteral("0"));
    m_movie->setVariable(QStringLiteral("txt_total"), QString::number(state.count));
    m_movie->setVariable(QStringLiteral("txt_cur"), QString::number(state.current));
    m_movie->callFrame();
}

void TestScreen::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    applyFontSizes();
    placeControls();
}

void TestScreen::applyFontSizes()
{
    const Settings &settings = SettingsStore::values();
    const bool compact = m_questionPanel->isCompact();
    // Pupils of grades 1 and 2 (volumes 1..4) read large type: questions at least 24 pt (32 px)
    // and options at least 20 pt at 768 pixels, growing with a taller window.
    const int volume = TestState::shared().table.mid(4).toInt();
    const bool young = volume >= 1 && volume <= 4;
    // Height 900 gives question 24·900/768 = 28 and option 20·900/768 = 23; any height up to 768
    // gives 24 and 20, and 1080 or more gives 33 and 28.
    const int grow = qBound(768, height(), 1080);
    const int question = young ? 24 * grow / 768 : 0;
    const int option = young ? 20 * grow / 768 : 0;
    // The larger of the floor and the setting wins. Compact mode lowers the question size by 2 and
    // caps options at 17 before the floor applies.
    m_questionPanel->setFontSizes(qMax(question, compact ? settings.i_TestFontsize - 2 : settings.i_TestFontsize),
                                  qMax(option, compact ? 17 : settings.i_TestFontsize));
}

void TestScreen::placeControls()
{
    // The movie's top 17-pixel strip stays out of view.
    m_movie->setGeometry(0, -17, width(), height() + 17);
    QRect area = QuestionPresentation::testQuestionArea(m_movie->size());
    // Under the stage's question frame the window shows only bare ground: the panel reaches down
    // into it, so that the question and its options get the room (options at least 48 pixels).
    area.setBottom(qMax(area.bottom(), height() - 21));
    m_questionPanel->setGeometry(area);
    // The answer area gets half the panel's height less 40 pixels.
    m_questionPanel->setAnswerAreaHeight(area.height() / 2 - 40);
    // Places the find panel 10 pixels from the panel's right edge and 20 pixels above the answer
    // area, clamped so it never leaves the panel's top-left.
    m_findPanel->move(qMax(0, m_questionPanel->width() - m_findPanel->width() - 10),
                   qMax(0, m_questionPanel->height() - m_questionPanel->answerAreaHeight() - m_findPanel->height() - 20));
}

void TestScreen::showCurrent()
{
    TestState &state = TestState::shared();
    Dataset *q = questions();
    m_questionPanel->setScoreLineVisible(m_scoreShown);
    // With no questions or no open query, the panel is blanked rather than left showing an old
    // question.
    if (state.count <= 0 || !q || !q->isOpen()) {
        m_questionPanel->reset();
        m_questionPanel->m_questionText->clear();
        return;
    }
    try {
        // recordOf maps the question number to its record in the query, and setRecNo moves the
        // query there.
        q->setRecNo(state.recordOf(state.current));
        QImage picture;
        // A missing or unreadable picture only drops the image; the question is still shown.
        try {
            picture = q->picture(QStringLiteral("题目用图"));
        } catch (...) {
            picture = QImage();
        }
        m_questionPanel->showQuestion(QuestionPresentation::Question::fromRecord(*q), picture, state.answer(state.current));
    } catch (...) {
        m_questionPanel->hidePicture();
    }
    m_findPanel->hide();
}

void TestScreen::writeCurrent()
{
    m_movie->setVariable(QStringLiteral("txt_cur"), QString::number(TestState::shared().current));
}

void TestScreen::captureCurrent()
{
    TestState &state = TestState::shared();
    // Out of range (for example with count 0), so there is no question whose answer could be
    // stored.
    if (state.current < 1 || state.current > state.count)
        return;
    // An empty result from captureAnswer leaves the stored answer unchanged.
    if (const std::optional<QString> answer = m_questionPanel->captureAnswer())
        state.setAnswer(state.current, *answer);
}

void TestScreen::onPreviousClicked()
{
    TestState &state = TestState::shared();
    if (state.current <= 1) {
        Messages::information(this, boxTitle(), QStringLiteral("已经是第一题了！"));
        return;
    }
    captureCurrent();
    --state.current;
    writeCurrent();
    showCurrent();
}

void TestScreen::onNextClicked()
{
    TestState &state = TestState::shared();
    if (state.current >= state.count) {
        Messages::information(this, boxTitle(),
                              QStringLiteral("已经是最后一题了！\n\n检查无误后，点击“交卷”看看你的成绩吧！"));
        return;
    }
    captureCurrent();
    ++state.current;
    writeCurrent();
    showCurrent();
}

void TestScreen::onFindClicked()
{
    placeControls();
    m_findPanel->raise();
    m_findPanel->show();
}

void TestScreen::onStartFindClicked()
{
    TestState &state = TestState::shared();
    bool ok = false;
    const int number = m_findBox->currentText().toInt(&ok);
    // Ignored when the list is empty, the text is not a number, or the number lies outside
    // 1..count.
    if (!ok || number < 1 || number > state.count)
        return;
    captureCurrent();
    state.current = number;
    writeCurrent();
    showCurrent();
}

void TestScreen::onInfoClicked()
{
    Messages::information(this, boxTitle(), QStringLiteral("请在答案区写最终的结果。\n\n请不要写计算的过程！"));
}

void TestScreen::onHandwritingClicked()
{
    const QString program = handwritingProgram();
    const QFileInfo info(program);
    bool started = false;
    if (info.isFile() && info.isExecutable())
        started = QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
    if (!started)
        Messages::error(this, QStringLiteral("手写板启动失败！"),
                        QStringLiteral("没有找到软件中的鼠标手写板！\n\n可能是软件安装不完整或手写板被删除的原因"));
}

void TestScreen::onMovieCommand(const QString &command, const QString &args)
{
    try {
        if (command == QLatin1String("btnexit"))
            close();
        else if (command == QLatin1String("btnprev"))
            onPreviousClicked();
        else if (command == QLatin1String("btnnext"))
            onNextClicked();
        else if (command == QLatin1String("btnfind"))
            onFindClicked();
        else if (command == QLatin1String("btnjiaojuan"))
            handInPaper(args);
        else if (command == QLatin1String("btnhint"))
            showHint();
        else if (command == QLatin1String("btnprint"))
            printPaper();
        else if (command == QLatin1String("btnfav"))
            keepQuestion();
    } catch (...) {
        // The screen stays usable.
    }
}

void TestScreen::showHint()
{
    Dataset *q = questions();
    // A hint is read only while the query is open and positioned on a record.
    const QString note = q && q->isOpen() && q->recNo() > 0 ? q->text(QStringLiteral("备注")) : QString();
    if (!note.isEmpty())
        Messages::information(this, QStringLiteral("本题提示！"), note);
    else
        Messages::information(this, QStringLiteral("提示说明！"), QStringLiteral("本题没有提示！\n\n不建议在测试时使用本功能！"));
}

void TestScreen::keepQuestion()
{
    if (Messages::question(this, QStringLiteral("收藏题目？"), QStringLiteral("你真的要收藏本题至本年级的收藏夹吗？"))
        != Messages::Answer::Yes)
        return;
    try {
        Dataset *q = questions();
        if (!q || !q->isOpen() || q->recNo() < 1)
            return;
        // Sets the keep flag on the current record; if edit or post throws, the edit is cancelled.
        q->edit();
        q->setField(QStringLiteral("收藏"), QStringLiteral("1"));
        q->post();
        Messages::information(this, QStringLiteral("收藏题目成功！"),
                              QStringLiteral("本题已经成功加入本年级收藏夹！\n\n你可通过【 同步课堂 】中的〖收藏夹〗查看和管理你收藏的题目！"));
    } catch (...) {
        if (Dataset *q = questions())
            q->cancel();
    }
}

void TestScreen::printPaper()
{
    TestState &state = TestState::shared();
    Dataset *q = questions();
    if (state.count <= 0 || !q || !q->isOpen()) {
        Messages::information(this, QStringLiteral("打印说明！"), QStringLiteral("当前没有可供打印的题目！"));
        return;
    }
    // Building the report may move the query's cursor, so the record position is put back if it is
    // still valid.
    const int keep = q->recNo();
    const BandedReport report = PaperReports::fr_ceshi(*q, state.paperTitle);
    if (keep >= 1 && keep <= q->recordCount())
        q->setRecNo(keep);
    ReportPreview::show(this, report);
}

void TestScreen::handInPaper(const QString &elapsed)
{
    TestState &state = TestState::shared();
    if (state.count <= 0) {
        Messages::show(nullptr, {Messages::Icon::Question, QStringLiteral("测试信息"), QStringLiteral("没有测试的题目！"),
                                 Messages::Buttons::Ok});
        return;
    }
    if (Messages::question(nullptr, QStringLiteral("我要交卷！"),
                           QStringLiteral("你现在要交卷吗？\n\n点击\"确定\"按钮将结束测试，同时给你打分！\n\n"
                                          "若你想检查一下自己的答案，请点击\"取消\"按钮。"),
                           Messages::Buttons::OkCancel)
        != Messages::Answer::Ok)
        return;
    // The answer on screen has not been captured yet; without this step the last question's answer
    // would be lost.
    captureCurrent();

    const bool favourites = windowTitle() == favouritesCaption();
    HandIn &store = favourites ? HandIn::favourites() : HandIn::review();
    store.clear();
    store.elapsed = elapsed;
    store.title = state.paperTitle;
    store.count = state.count;
    // True for the final test and the favourites test alike.
    store.finalTest = windowTitle() != sectionCaption();
    // Both lists have count + 1 entries, with index 0 unused, so index i is question i: count 10
    // gives 11 entries, filled from 1 to 10.
    store.answers = QStringList(state.count + 1);
    store.records = QList<int>(state.count + 1, 0);
    for (int i = 1; i <= state.count; ++i) {
        store.answers[i] = state.answer(i);
        store.records[i] = state.recordOf(i);
    }

    if (favourites) {
        // Set before close(), so closeEvent brings back the favourites window instead of the main
        // window.
        m_hint = kFavouritesHandedIn;
        Shell::showBackdrop(this);
        close();
        if (auto &hook = favouritesHandInHook())
            hook(this);
        else if (auto *review = qobject_cast<QWidget *>(ScreenRegistry::instance(QStringLiteral("FavouritesReview"))))
            review->show();
        return;
    }
    m_hint = kHandedIn;
    close();
    if (auto *review = qobject_cast<QWidget *>(ScreenRegistry::instance(QStringLiteral("PaperReview"))))
        review->show();
}

void TestScreen::closeEvent(QCloseEvent *event)
{
    // After a favourites hand-in, the favourites window is restored.
    if (m_hint == kFavouritesHandedIn) {
        if (auto &hook = favouritesRestoreHook()) {
            hook();
        } else if (auto *fav = qobject_cast<QWidget *>(ScreenRegistry::existing(QStringLiteral("FavouritesScreen")))) {
            // Mirrors the window's x about the left edge: at x = -1124 with width 1024, it moves
            // to x = 100.
            fav->move(-fav->x() - fav->width(), fav->y());
        }
    } else if (m_hint != kHandedIn) {
        // On a close without a hand-in, Shell::toggleMainWindow is called, as SectionChooser does
        // before showing this screen.
        Shell::toggleMainWindow();
    }
    // Replacing the movie stops the test movie and its clock.
    m_movie->loadDataMovie(QStringLiteral("key.swf"));
    m_findPanel->hide();
    ScreenWindow::closeEvent(event);
}

bool TestScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_closeFindLabel) {
        if (event->type() == QEvent::Enter)
            m_closeFindLabel->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        else if (event->type() == QEvent::Leave)
            m_closeFindLabel->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
        else if (event->type() == QEvent::MouseButtonRelease)
            m_findPanel->hide();
    }
    // Events on the label are only observed, never consumed, and go on to the base filter.
    return ScreenWindow::eventFilter(watched, event);
}
