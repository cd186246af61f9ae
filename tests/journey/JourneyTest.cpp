// A pupil's whole journey through the real program: the main window and every long-lived screen
// created in start-up order, the real movies clicked with the mouse, real modal boxes answered
// by a timer, the real sound player. At the end the pupil's database holds exactly what the
// journey did.
#include <gtest/gtest.h>


#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "AppPaths.h"
#include "DataModule.h"
#include "MainWindow.h"
#include "ProgramDriver.h"
#include "QuestionPanel.h"
#include "Random.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "Startup.h"
#include "TestState.h"
#include "TestSupport.h"

using namespace journey;

namespace {

// The built Data folder copied into a private program folder, so the journey writes its own
// pupil's database and settings.
class ProgramFolder
{
public:
    ProgramFolder()
    {
        const QString from = testsupport::builtDataRoot();
        const QString to = m_dir.path() + QStringLiteral("/Data");
        QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = to + file.mid(from.size());
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        }
        m_previous = AppPaths::dataRoot();
        AppPaths::setDataRoot(to);
    }
    ~ProgramFolder() { AppPaths::setDataRoot(m_previous); }
    QString data(const QString &relative) const { return m_dir.path() + QStringLiteral("/Data/") + relative; }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// With QORIVO_SCREENSHOTS set to a folder, the journey leaves pictures of what the pupil sees
// there: each screen at 1024 x 768 (name.png) and 1920 x 1080 (name-1920.png), a dialog at its
// own size. Without it nothing is taken and nothing waits.
QString shotFolder()
{
    return qEnvironmentVariable("QORIVO_SCREENSHOTS");
}

void settle()
{
    // The movies fade their buttons in; give them their time.
    for (int i = 0; i < 12; ++i)
        QTest::qWait(60);
}

void shotDialog(QWidget *dialog, const QString &name)
{
    if (shotFolder().isEmpty() || !dialog)
        return;
    settle();
    dialog->grab().save(shotFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void shot(QWidget *screen, const QString &name)
{
    if (shotFolder().isEmpty() || !screen)
        return;
    QWidget *window = screen->window();
    const QSize before = window->size();
    const QList<std::pair<QSize, QString>> sizes = {{QSize(1024, 768), QString()},
                                                    {QSize(1920, 1080), QStringLiteral("-1920")}};
    for (const auto &[size, suffix] : sizes) {
        window->resize(size);
        settle();
        window->grab().save(shotFolder() + QLatin1Char('/') + name + suffix + QStringLiteral(".png"));
    }
    window->resize(before);
    settle();
}

QToolButton *toolButton(QWidget *main, const QString &caption)
{
    for (QToolButton *b : main->findChildren<QToolButton *>()) {
        QString text = b->text();
        text.remove(QLatin1Char(' ')).remove(QChar(0x3000));
        if (text == caption && b->isVisible())
            return b;
    }
    return nullptr;
}

// Types as a pupil does: plain keys for ASCII, and what a Chinese input method commits for the
// rest ("÷", "，", "钟").
void typeText(QWidget *box, const QString &text)
{
    box->setFocus();
    for (const QChar c : text) {
        if (c.unicode() < 0x7f && c.isPrint()) {
            QTest::keyClicks(box, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(box, &commit);
        }
    }
}

QString bankAnswer(int record)
{
    Dataset &bank = DataModule::instance()->bankQuery;
    bank.setRecNo(record);
    return bank.text(QStringLiteral("解答"));
}

QuestionPanel *visiblePanel(QWidget *screen)
{
    for (QuestionPanel *p : screen->findChildren<QuestionPanel *>())
        if (p->isVisible())
            return p;
    return nullptr;
}

// Answers the question the test screen shows: right with the bank's answer, or wrong by
// leaving it empty.
void answerCurrent(QWidget *test, bool right)
{
    if (!right)
        return;
    QuestionPanel *panel = visiblePanel(test);
    ASSERT_NE(panel, nullptr);
    const TestState &state = TestState::shared();
    const QString answer = bankAnswer(state.recordOf(state.current));
    const auto kind = panel->kind();
    using Kind = QuestionPresentation::Kind;
    if (kind == Kind::FillIn) {
        QPlainTextEdit *box = panel->findChild<QPlainTextEdit *>();
        ASSERT_NE(box, nullptr);
        typeText(box, answer);
        return;
    }
    const bool isTrue = answer == QStringLiteral("√") || answer == QStringLiteral("对");
    for (OptionRow *row : panel->findChildren<OptionRow *>()) {
        if (!row->isVisible())
            continue;
        const QString letter = row->letterLabel()->text();
        const QString text = row->text();
        const bool match = kind == Kind::TrueFalse
                               ? (isTrue ? (text.contains(QChar(0x221A)) || text.contains(QChar(0x2713)) || text.contains(QChar(0x2714)))
                                         : (text.contains(QChar(0x00D7)) || text.contains(QChar(0x2717))))
                               : letter.startsWith(answer.left(1));
        if (match) {
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
            return;
        }
    }
    ADD_FAILURE() << "no option for the answer " << answer.toStdString();
}

// Answers every question of the paper on the test screen: right where `right(i)` holds.
int answerPaper(QWidget *test, const std::function<bool(int)> &right)
{
    TestState &state = TestState::shared();
    const int count = state.count;
    int rightCount = 0;
    for (int i = 1; i <= count; ++i) {
        EXPECT_TRUE(waitUntil([&] { return state.current == i; })) << "question " << i;
        answerCurrent(test, right(i));
        rightCount += right(i) ? 1 : 0;
        if (i < count) {
            clickMovieButton(test, QStringLiteral("btnnext"));
            EXPECT_TRUE(waitUntil([&] { return state.current == i + 1; })) << "next after " << i;
        }
    }
    return rightCount;
}

int pupilCount(const QString &path, const QString &sql)
{
    const QString name = QStringLiteral("journey-check");
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                n = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return n;
}

}  // namespace

TEST(Journey, APupilsWholePathThroughTheRealProgram)
{
    ProgramFolder folder;
    Random::global().seed(20261213);
    ModalAnswerer answerer;

    // Start-up as the program does it: the main window, then every long-lived screen in order.
    auto *main = new MainWindow;
    main->setAttribute(Qt::WA_DeleteOnClose);
    for (const Startup::Step &step : Startup::creationOrder())
        ScreenRegistry::instance(step.screen);

    // The edition prompt opens by itself 100 ms after the main window shows.
    bool editionChosen = false;
    answerer.expect([&](QWidget *modal) {
        if (!modal->inherits("EditionDialog"))
            return false;
        shotDialog(modal, QStringLiteral("start-edition-prompt"));
        auto *editions = modal->findChild<QComboBox *>();
        const int pep = editions->findText(QStringLiteral("人民教育出版社"), Qt::MatchContains);
        editions->setCurrentIndex(pep >= 0 ? pep : 0);
        editionChosen = clickButtonByText(modal, QStringLiteral("开始学习"));
        return editionChosen;
    });
    main->resize(1280, 800);
    main->show();
    ASSERT_TRUE(waitUntil([&] { return editionChosen && !QApplication::activeModalWidget(); }));
    ASSERT_TRUE(DataModule::instance()->questionBankOpen());
    ASSERT_TRUE(DataModule::instance()->selfOpen());
    const QString pupilDb = folder.data(QStringLiteral("self/默认用户.mat"));

    // 同步课堂 → 同步测试 → the section chooser over the dimmed main window → 开始测试.
    QTest::mouseClick(toolButton(main, QStringLiteral("同步课堂")), Qt::LeftButton);
    clickMovieButton(main, QStringLiteral("btn_tbcs"));
    QWidget *chooser = waitForScreen("SectionChooser");
    ASSERT_NE(chooser, nullptr);
    shot(main, QStringLiteral("main-window"));
    shotDialog(chooser, QStringLiteral("papers-chooser"));
    clickMovieButton(chooser, QStringLiteral("btnok"));
    QWidget *test = waitForScreen("TestScreen");
    ASSERT_NE(test, nullptr);
    const QString table = TestState::shared().table;
    const int count = TestState::shared().count;
    ASSERT_GE(count, 3);
    shot(test, QStringLiteral("papers-test"));

    // Two wrong (left empty), the rest right; 交卷 asks first, then the review opens.
    if (!shotFolder().isEmpty()) {
        // The first question and the first piece of information as the pupil sees them, then
        // answered with their accepting button.
        for (const bool question : {true, false})
            answerer.expect([question](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                if (!box || (box->buttons().size() > 1) != question)
                    return false;
                shotDialog(modal, question ? QStringLiteral("message-question") : QStringLiteral("message-information"));
                return clickBoxButton(box, true);
            });
    }
    const int right = answerPaper(test, [](int i) { return i != 2 && i != 3; });
    clickMovieButton(test, QStringLiteral("btnjiaojuan"));
    QWidget *review = waitForScreen("PaperReview");
    ASSERT_NE(review, nullptr);
    shot(review, QStringLiteral("papers-review"));
    EXPECT_TRUE(answerer.sawBox(QStringLiteral("我要交卷")));
    EXPECT_FALSE(isShown("TestScreen"));
    EXPECT_EQ(pupilCount(pupilDb, QStringLiteral("select count(*) from ceshi")), 1);

    // Keep the wrong questions: the question and the confirmation.
    clickMovieButton(review, QStringLiteral("btnfavall"));
    ASSERT_TRUE(waitUntil([&] { return answerer.sawBox(QStringLiteral("错题收藏说明")); }));
    const QString favouritesSql = QStringLiteral("select count(*) from %1 where 收藏='1'").arg(table);
    const QString bankPath = folder.data(QStringLiteral("PEPMath.mth"));
    EXPECT_EQ(pupilCount(bankPath, favouritesSql), count - right);

    // 成绩曲线 from the review shows the new point, then back.
    clickMovieButton(review, QStringLiteral("btncjqx"));
    QWidget *chart = waitForScreen("ScoreChart");
    ASSERT_NE(chart, nullptr);
    shot(chart, QStringLiteral("papers-chart"));
    clickMovieButton(chart, QStringLiteral("btnexit"));
    ASSERT_TRUE(waitUntil([] { return !isShown("ScoreChart"); }));
    if (isShown("PaperReview"))
        clickMovieButton(findScreen("PaperReview"), QStringLiteral("btnexit"));
    ASSERT_TRUE(waitUntil([] { return !isShown("PaperReview"); }));
    ASSERT_TRUE(waitUntil([&] { return main->isVisible(); }));

    // 题目收藏 lists the kept questions of that volume; 再测试 answers one right, one wrong.
    QTest::mouseClick(toolButton(main, QStringLiteral("同步课堂")), Qt::LeftButton);
    clickMovieButton(main, QStringLiteral("btn_tmsc"));
    QWidget *favourites = waitForScreen("FavouritesScreen");
    ASSERT_NE(favourites, nullptr);
    const int volume = table.mid(4).toInt() - 1;
    const QList<QComboBox *> lists = favourites->findChildren<QComboBox *>();
    ASSERT_FALSE(lists.isEmpty());
    for (QComboBox *list : lists)
        if (list->count() >= 12 && list->currentIndex() != volume)
            list->setCurrentIndex(volume);
    QTreeWidget *favouriteList = favourites->findChild<QTreeWidget *>();
    ASSERT_TRUE(waitUntil([&] { return favouriteList->topLevelItemCount() == count - right; }));
    shot(favourites, QStringLiteral("collection-favourites"));
    clickMovieButton(favourites, QStringLiteral("btnczct"));
    QWidget *retest = waitForScreen("TestScreen");
    ASSERT_NE(retest, nullptr);
    answerPaper(retest, [](int i) { return i == 1; });
    clickMovieButton(retest, QStringLiteral("btnjiaojuan"));
    QWidget *favouritesReview = waitForScreen("FavouritesReview");
    ASSERT_NE(favouritesReview, nullptr);
    // 删除做对的题目 drops the question answered right this time (its question: yes), then back.
    ASSERT_TRUE(clickButtonByText(favouritesReview, QStringLiteral("删除做对的题目")));
    ASSERT_TRUE(waitUntil([&] { return pupilCount(bankPath, favouritesSql) == count - right - 1; }))
        << pupilCount(bankPath, favouritesSql) << " kept; boxes: " << answerer.seen.join(QStringLiteral(" / ")).toStdString();
    ASSERT_TRUE(waitUntil([&] { return answerer.sawBox(QStringLiteral("删除收藏夹题目说明")); }));
    ASSERT_TRUE(clickButtonByText(favouritesReview, QStringLiteral("返回收藏夹")));
    ASSERT_TRUE(waitUntil([] { return !isShown("FavouritesReview"); }));
    if (QWidget *f = findScreen("FavouritesScreen"); f && f->isVisible())
        clickMovieButton(f, QStringLiteral("btnexit"));
    ASSERT_TRUE(waitUntil([&] { return main->isVisible() && !isShown("FavouritesScreen"); }));

    // 题目查找 finds a question by a word of its text.
    QTest::mouseClick(toolButton(main, QStringLiteral("同步课堂")), Qt::LeftButton);
    clickMovieButton(main, QStringLiteral("btn_tmcz"));
    QWidget *search = waitForScreen("SearchScreen");
    ASSERT_NE(search, nullptr);
    QLineEdit *words = nullptr;
    for (QLineEdit *e : search->findChildren<QLineEdit *>())
        if (e->isVisible())
            words = e;
    ASSERT_NE(words, nullptr);
    typeText(words, QStringLiteral("钟"));
    clickMovieButton(search, QStringLiteral("btnfind"));
    QTreeWidget *found = search->findChild<QTreeWidget *>();
    ASSERT_TRUE(waitUntil([&] { return found->topLevelItemCount() > 0; }));
    shot(search, QStringLiteral("collection-search"));
    clickMovieButton(search, QStringLiteral("btnexit"));
    ASSERT_TRUE(waitUntil([&] { return main->isVisible() && !isShown("SearchScreen"); }));

    // 综合测试: the final paper of the remembered volume, handed in with nothing answered.
    QTest::mouseClick(toolButton(main, QStringLiteral("同步课堂")), Qt::LeftButton);
    clickMovieButton(main, QStringLiteral("btn_zhcs"));
    QWidget *finalChooser = waitForScreen("FinalTestChooser");
    ASSERT_NE(finalChooser, nullptr);
    clickMovieButton(finalChooser, QStringLiteral("btnok"));
    QWidget *finalTest = waitForScreen("TestScreen");
    ASSERT_NE(finalTest, nullptr);
    ASSERT_TRUE(waitUntil([] { return TestState::shared().count > 0; }));
    clickMovieButton(finalTest, QStringLiteral("btnjiaojuan"));
    QWidget *finalReview = waitForScreen("PaperReview");
    ASSERT_NE(finalReview, nullptr);
    EXPECT_EQ(pupilCount(pupilDb, QStringLiteral("select count(*) from Unitceshi")), 1);
    clickMovieButton(finalReview, QStringLiteral("btnexit"));
    ASSERT_TRUE(waitUntil([&] { return main->isVisible() && !isShown("PaperReview"); }));

    // 智能出题: addition, 出题, 交卷 (its box), 退出.
    QTest::mouseClick(toolButton(main, QStringLiteral("智能出题")), Qt::LeftButton);
    QWidget *worksheet = waitForScreen("WorksheetScreen");
    ASSERT_NE(worksheet, nullptr);
    shot(worksheet, QStringLiteral("worksheet-start"));
    for (QCheckBox *box : worksheet->findChildren<QCheckBox *>())
        if (box->text().remove(QChar(0x3000)) == QStringLiteral("加法") && !box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton);
    const int boxesBefore = int(answerer.seen.size());
    ASSERT_TRUE(clickButtonByText(worksheet, QStringLiteral("出题")));
    shot(worksheet, QStringLiteral("worksheet-composed"));
    ASSERT_TRUE(clickButtonByText(worksheet, QStringLiteral("交卷")));
    ASSERT_TRUE(waitUntil([&] { return answerer.seen.size() > boxesBefore; }));
    shot(worksheet, QStringLiteral("worksheet-marked"));
    ASSERT_TRUE(clickButtonByText(worksheet, QStringLiteral("退出")));
    ASSERT_TRUE(waitUntil([&] { return main->isVisible() && !isShown("WorksheetScreen"); }));

    // 益智训练: the speed drill, find the pattern and fun equations, each opened and left.
    const struct { const char *command; const char *screen; const char *shot; } drills[] = {
        {"btn_fkss", "SpeedDrillScreen", "drill-open"}, {"btn_zgl", "PatternScreen", "pattern-open"},
        {"btn_qwss", "PuzzleScreen", "puzzle-open"}};
    for (const auto &drill : drills) {
        QTest::mouseClick(toolButton(main, QStringLiteral("益智训练")), Qt::LeftButton);
        clickMovieButton(main, QString::fromLatin1(drill.command));
        QWidget *screen = waitForScreen(drill.screen);
        ASSERT_NE(screen, nullptr) << drill.screen;
        shot(screen, QString::fromLatin1(drill.shot));
        ASSERT_TRUE(clickButtonByText(screen, QStringLiteral("退出"))) << drill.screen;
        ASSERT_TRUE(waitUntil([&] { return main->isVisible() && !isShown(drill.screen); })) << drill.screen;
    }

    // The two settings windows, shown without their modal loop for the pictures.
    if (!shotFolder().isEmpty()) {
        for (const char *name : {"SettingsScreen", "WorksheetHeaderDialog"}) {
            auto *dialog = qobject_cast<QWidget *>(ScreenRegistry::instance(QString::fromLatin1(name)));
            ASSERT_NE(dialog, nullptr) << name;
            dialog->show();
            shotDialog(dialog, QString::fromLatin1(name) == QLatin1String("SettingsScreen")
                                   ? QStringLiteral("settings-centre") : QStringLiteral("worksheet-settings"));
            dialog->hide();
        }
    }

    // 退 出 ends the run: the main window closes and frees itself.
    QPointer<MainWindow> alive(main);
    QTest::mouseClick(toolButton(main, QStringLiteral("退出")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return alive.isNull(); }));
    ScreenRegistry::destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The pupil's database holds exactly the journey: one section result, one final result, and
    // of the kept questions the one the re-test still got wrong.
    EXPECT_EQ(pupilCount(pupilDb, QStringLiteral("select count(*) from ceshi")), 1);
    EXPECT_EQ(pupilCount(pupilDb, QStringLiteral("select count(*) from Unitceshi")), 1);
    const int score = pupilCount(pupilDb, QStringLiteral("select 本节得分 from ceshi"));
    EXPECT_GT(score, 0);
    EXPECT_LT(score, 100);
    EXPECT_EQ(pupilCount(bankPath, favouritesSql), count - right - 1);
    EXPECT_EQ(answerer.pendingHandlers(), 0);
}
