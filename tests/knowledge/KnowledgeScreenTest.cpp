/*
 * Drives KnowledgeScreen against two data sets: a small SQLite knowledge database written by the
 * fixture, and the articles made by the build. SetUp writes the database, picture files and
 * background into a temporary data root first, then creates DataModule and the screen, so the
 * screen finds all of them when it is shown. Most tests call the loading handler loadList
 * directly, then inspect the title list, the built HTML and the answer area. One test uses real
 * mouse clicks, a rendered web view and a real message box. Shell's parked state is reset before
 * and after every test.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

#include "AppPaths.h"
#include "DataModule.h"
#include "HtmlView.h"
#include "KnowledgeScreen.h"
#include "Schema.h"
#include "Shell.h"
#include "TestSupport.h"

namespace {

// A knowledge database of our own: 25 famous problems (five more than the list shows), three fun
// problems with answers, and three "why" articles whose pictures are named by 所用图形 — one
// picture file exists, one is missing, one article has no picture name.
class KnowledgeScreenTest : public ::testing::Test
{
protected:
    // Runs once before the suite's tests, so the variable is already set when a test creates the
    // screen's web view.
    static void SetUpTestSuite()
    {
        // Chromium's sandbox cannot start for the root user that runs the tests.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }

    void SetUp() override
    {
        // Clears any main-window parking left over from an earlier test, so the parked checks here
        // start from a known state.
        Shell::resetParked();
        writeDatabase();
        // Pictures exist only for 问-蜂巢 and for the title 名题03. 问-井盖.jpg is never written, so the
        // 井盖 article names a picture file that is missing.
        root.writeFile(QStringLiteral("zstz/问-蜂巢.jpg"), QByteArray("jpg"));
        root.writeFile(QStringLiteral("zstz/名题03.jpg"), QByteArray("jpg"));
        root.writeFile(QStringLiteral("bg/zstz1.jpg"), QByteArray("jpg"));
        // Created after the files are written, so both DataModule and the screen see the finished
        // data root.
        data = std::make_unique<DataModule>(DataModule::Startup::Deferred);
        screen = std::make_unique<KnowledgeScreen>();
        screen->resize(1024, 740);
    }

    void TearDown() override
    {
        // Torn down in reverse order of creation: the screen first, then DataModule.
        screen.reset();
        data.reset();
        Shell::resetParked();
    }

    void writeDatabase()
    {
        // Using its own connection name keeps the fixture apart from the default connection.
        const QString name = QStringLiteral("knowledge-fixture");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(root.path(QStringLiteral("zstz.mth")));
            ASSERT_TRUE(db.open());
            // createKnowledge makes the tables, so the rows below fill the same four columns the
            // screen reads.
            ASSERT_TRUE(Schema::createKnowledge(db));
            QSqlQuery q(db);
            // The table name is joined into the SQL text because placeholders cannot bind
            // identifiers; only the four column values are bound.
            auto add = [&q](const QString &table, const QString &title, const QString &body, const QString &note,
                            const QString &figure) {
                q.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (题目, 说明, 备注, 所用图形) VALUES (?, ?, ?, ?)"));
                q.addBindValue(title);
                q.addBindValue(body);
                q.addBindValue(note);
                q.addBindValue(figure);
                // Inside a lambda, ASSERT only returns from the lambda. A failed insert is
                // recorded, but the loops go on.
                ASSERT_TRUE(q.exec());
            };
            // 25 rows, so the list limit of 20 shows. Titles run 名题01 to 名题25, padded to two
            // digits, and each body has a bold number.
            for (int i = 1; i <= 25; ++i)
                add(QStringLiteral("sxmt"), QStringLiteral("名题%1").arg(i, 2, 10, QLatin1Char('0')),
                    QStringLiteral("名题正文<b>%1</b>").arg(i), QString(), QString());
            // Each answer has a CRLF, so the answer area's handling of line breaks is exercised.
            for (int i = 1; i <= 3; ++i)
                add(QStringLiteral("sxqt"), QStringLiteral("趣题%1").arg(i), QStringLiteral("趣题正文%1").arg(i),
                    QStringLiteral("答案是%1。\r\n第二行").arg(i), QString());
            add(QStringLiteral("awwsm"), QStringLiteral("蜂巢"), QStringLiteral("蜂巢正文"), QString(), QStringLiteral("问-蜂巢"));
            add(QStringLiteral("awwsm"), QStringLiteral("井盖"), QStringLiteral("井盖正文"), QString(), QStringLiteral("问-井盖"));
            // This title matches the picture 名题03.jpg, but the picture field is empty; the test
            // expects no fallback to the title.
            add(QStringLiteral("awwsm"), QStringLiteral("名题03"), QStringLiteral("没有图名"), QString(), QString());
            db.close();
        }
        // The QSqlDatabase handle went out of scope at the closing brace, so the connection is no
        // longer in use when it is removed.
        QSqlDatabase::removeDatabase(name);
    }

    // Shows the screen for a category and runs the loading timer's handler.
    void open(const QString &caption)
    {
        // The caption picks the category. show() starts the load timer, and loadList then runs the
        // timer's handler at once instead of waiting for it.
        screen->setWindowTitle(caption);
        screen->show();
        ASSERT_TRUE(screen->loadTimer()->isActive());
        EXPECT_TRUE(screen->bottomBar()->isHidden());
        EXPECT_FALSE(screen->loadingPanel()->isHidden());
        screen->loadList();
    }

    // row counts from 0, like the list widget.
    QString listedTitle(int row) const { return screen->titleList()->item(row)->text(); }

    testsupport::TempDataRoot root;
    std::unique_ptr<DataModule> data;
    std::unique_ptr<KnowledgeScreen> screen;
};

TEST_F(KnowledgeScreenTest, ListsOnlyTheFirstTwentyRowsAndShowsTheFirst)
{
    testsupport::ScopedRecorders recorders;
    EXPECT_EQ(screen->viewer(), nullptr);   // no web view before the screen is first shown
    open(QStringLiteral("数学名题"));
    ASSERT_NE(screen->viewer(), nullptr);
    EXPECT_EQ(screen->titleLabel()->text(), QStringLiteral("数学名题"));
    // Only 20 of the 25 rows are listed.
    ASSERT_EQ(screen->titleList()->count(), 20);
    EXPECT_EQ(listedTitle(0), QStringLiteral("名题01"));
    EXPECT_EQ(listedTitle(19), QStringLiteral("名题20"));
    EXPECT_EQ(screen->titleList()->width(), 180);
    EXPECT_EQ(screen->titleList()->currentRow(), 0);
    // The screen's currentRow counts from 1, while the list widget counts from 0.
    EXPECT_EQ(screen->currentRow(), 1);
    EXPECT_TRUE(screen->currentPage().contains(QStringLiteral("名题正文<b>1</b>\r\n</span>")));
    EXPECT_TRUE(screen->loadingPanel()->isHidden());
    EXPECT_FALSE(screen->bottomBar()->isHidden());
    EXPECT_TRUE(screen->answerButton()->isHidden());
    // After loading, the panel's label is back to its waiting text and the bar is back at 0, ready
    // for the next load.
    EXPECT_EQ(screen->loadingLabel()->text(), QStringLiteral("正在准备生成列表,请等待……"));
    EXPECT_EQ(screen->loadingBar()->value(), 0);

    // Showing again reloads the category named by the caption.
    screen->hide();
    // open() asserts that the load timer is active again, so hiding and showing restarts loading
    // for the new caption.
    open(QStringLiteral("爱问为什么"));
    EXPECT_EQ(screen->titleList()->count(), 3);
}

TEST_F(KnowledgeScreenTest, PictureOnlyWhenItsFileExists)
{
    testsupport::ScopedRecorders recorders;
    open(QStringLiteral("爱问为什么"));
    // 蜂巢: its picture 问-蜂巢.jpg exists.
    EXPECT_TRUE(screen->currentPage().contains(
        QStringLiteral("<img \r\nsrc=\"") + QUrl::fromLocalFile(root.path(QStringLiteral("zstz/问-蜂巢.jpg"))).toString() + QLatin1Char('"')));
    // 井盖: 问-井盖.jpg is missing, so the page has no image tag at all.
    screen->titleList()->setCurrentRow(1);
    EXPECT_TRUE(screen->currentPage().contains(QStringLiteral("井盖正文")));
    EXPECT_FALSE(screen->currentPage().contains(QStringLiteral("<img")));
    // With no picture, the span follows the header straight after a CRLF.
    EXPECT_TRUE(screen->currentPage().contains(QStringLiteral("\r\n<span class=\"STYLE1\">&nbsp;")));
    // An empty picture name names no file, even where a picture shares the article's title.
    screen->titleList()->setCurrentRow(2);
    EXPECT_TRUE(screen->currentPage().contains(QStringLiteral("没有图名")));
    EXPECT_FALSE(screen->currentPage().contains(QStringLiteral("<img")));

    // Other categories name the picture by the title.
    screen->hide();
    open(QStringLiteral("数学名题"));
    // Row 2 is 名题03, whose title names the picture written in SetUp.
    screen->titleList()->setCurrentRow(2);
    EXPECT_TRUE(screen->currentPage().contains(QStringLiteral("zstz/名题03.jpg\"; align=left")));
    // The background is a proper file URL of the built picture.
    EXPECT_TRUE(screen->pageHeader().contains(
        QStringLiteral("background-image: url(") + QUrl::fromLocalFile(root.path(QStringLiteral("bg/zstz1.jpg"))).toString() + QStringLiteral(");")));
}

TEST_F(KnowledgeScreenTest, FunProblemAnswerClosesWhenAnotherArticleIsShown)
{
    testsupport::ScopedRecorders recorders;
    open(QStringLiteral("数学趣题"));
    EXPECT_FALSE(screen->answerButton()->isHidden());
    EXPECT_TRUE(screen->answerArea()->isHidden());
    // btnkeyClick opens the answer area for the current fun problem.
    screen->btnkeyClick();
    EXPECT_FALSE(screen->answerArea()->isHidden());
    EXPECT_EQ(screen->answerArea()->height(), 195);
    // The answer is prefixed with 本题解答如下: and its stored CRLF becomes a single line break.
    EXPECT_EQ(screen->answerArea()->toPlainText(), QStringLiteral("本题解答如下:\n答案是1。\n第二行"));
    EXPECT_TRUE(screen->answerArea()->toHtml().contains(QStringLiteral("#d0021b")));

    // Going to the next article closes the answer. A click in the list and a font change close it
    // too, as shown below.
    screen->btnnextClick();
    EXPECT_TRUE(screen->answerArea()->isHidden());
    screen->btnkeyClick();
    EXPECT_TRUE(screen->answerArea()->toPlainText().contains(QStringLiteral("答案是2。")));
    screen->titleList()->setCurrentRow(0);
    EXPECT_TRUE(screen->answerArea()->isHidden());
    screen->btnkeyClick();
    screen->fontButtonClick(1);
    EXPECT_TRUE(screen->answerArea()->isHidden());

    // Elsewhere the answer button does nothing.
    screen->hide();
    open(QStringLiteral("数学名题"));
    EXPECT_TRUE(screen->answerArea()->isHidden());
    screen->btnkeyClick();
    EXPECT_TRUE(screen->answerArea()->isHidden());
}

TEST_F(KnowledgeScreenTest, PagingStopsAtBothEnds)
{
    testsupport::ScopedRecorders recorders;
    open(QStringLiteral("数学趣题"));
    // At the first article, 上一个 shows one information box and the row stays at 1.
    screen->btnpreClick();
    ASSERT_EQ(recorders.messages.count(), 1);
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("已经是第一个了！"));
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("[ 数学趣题 ] 说明！"));
    EXPECT_EQ(recorders.messages.shown.last().icon, Messages::Icon::Information);
    EXPECT_EQ(screen->currentRow(), 1);

    // Three articles: next goes to 2, then 3, then stays at 3. The message count is still 1 below,
    // so the last article shows no box.
    for (int row : {2, 3, 3}) {
        screen->btnnextClick();
        EXPECT_EQ(screen->currentRow(), row);
        EXPECT_EQ(screen->titleList()->currentRow(), row - 1);
        EXPECT_TRUE(screen->currentPage().contains(QStringLiteral("趣题正文%1").arg(row)));
    }
    screen->btnpreClick();
    EXPECT_EQ(screen->currentRow(), 2);
    EXPECT_TRUE(screen->currentPage().contains(QStringLiteral("趣题正文2")));
    EXPECT_EQ(recorders.messages.count(), 1);
}

TEST_F(KnowledgeScreenTest, FontButtonsRebuildThePage)
{
    testsupport::ScopedRecorders recorders;
    open(QStringLiteral("数学名题"));
    EXPECT_EQ(screen->fontSize(), QStringLiteral("23"));
    EXPECT_TRUE(screen->currentPage().contains(QStringLiteral("body {\tbackground-color:#F3F3F3;}")));
    // Moving to article 2 first shows that each font change rebuilds the same article.
    screen->btnnextClick();
    const struct
    {
        int button;
        const char *size;
    } cases[] = {{2, "41"}, {1, "31"}, {0, "23"}};
    for (const auto &c : cases) {
        screen->fontButtonClick(c.button);
        EXPECT_EQ(screen->fontSize(), QString::fromLatin1(c.size));
        EXPECT_TRUE(screen->fontButton(c.button)->isChecked());
        EXPECT_TRUE(screen->currentPage().contains(QStringLiteral(".STYLE1 {font-size: %1px;}").arg(QLatin1String(c.size))));
        // Once a font button has been pressed, the body rule keeps its spaced form, even when the
        // size is back at 23.
        EXPECT_TRUE(screen->currentPage().contains(QStringLiteral("body {\tbackground-color: #F3F3F3;}")));
        EXPECT_TRUE(screen->currentPage().contains(QStringLiteral("名题正文<b>2</b>")));   // the same article again
    }
}

TEST_F(KnowledgeScreenTest, UnknownCaptionOrMissingDatabaseLeavesTheListEmpty)
{
    testsupport::ScopedRecorders recorders;
    // An unknown caption gives an empty list but a visible bottom bar. Paging and the answer
    // button then show no box and leave the page empty.
    open(QStringLiteral("生活中的数学"));
    EXPECT_EQ(screen->titleList()->count(), 0);
    EXPECT_FALSE(screen->bottomBar()->isHidden());
    screen->btnnextClick();
    screen->btnpreClick();
    screen->btnkeyClick();
    EXPECT_EQ(recorders.messages.count(), 0);
    EXPECT_TRUE(screen->currentPage().isEmpty());

    // A file that is not a database: the screen opens quietly with an empty list.
    screen.reset();
    data.reset();
    ASSERT_TRUE(root.writeFile(QStringLiteral("zstz.mth"), QByteArray("not a database")));
    data = std::make_unique<DataModule>(DataModule::Startup::Deferred);
    screen = std::make_unique<KnowledgeScreen>();
    open(QStringLiteral("数学名题"));
    EXPECT_EQ(screen->titleList()->count(), 0);
    EXPECT_EQ(recorders.messages.count(), 0);
}

// The real path: the web view renders the page, the pupil clicks titles and buttons with the mouse,
// and the first-article message is a real message box, closed by clicking its button.
TEST_F(KnowledgeScreenTest, RealClicksAndARealMessageBox)
{
    // Shown without open(). The timer is stopped and loadList called directly, so the spy below is
    // connected before the one load starts.
    screen->setWindowTitle(QStringLiteral("数学趣题"));
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    // The viewer exists only after the first show, so the spy is made here.
    QSignalSpy loaded(screen->viewer(), &HtmlView::loadFinished);
    screen->loadTimer()->stop();
    screen->loadList();
    ASSERT_EQ(screen->titleList()->count(), 3);
    // wait() returns false if the signal arrived before waiting began; checking the count accepts
    // that case.
    ASSERT_TRUE(loaded.wait(60000) || loaded.count() > 0);

    // A click on the third title shows it; the rendered page carries the article's text.
    QListWidget *list = screen->titleList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    // The third title in the list is row 3 of the screen.
    EXPECT_EQ(screen->currentRow(), 3);
    loaded.clear();
    ASSERT_TRUE(loaded.wait(60000) || loaded.count() > 0);
    QString text;
    bool read = false;
    // The web view hands over its text through a callback; qWaitFor keeps the event loop running
    // until the callback has set read.
    screen->viewer()->toPlainText([&](const QString &t) {
        text = t;
        read = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return read; }, 30000));
    EXPECT_TRUE(text.contains(QStringLiteral("趣题正文3")));

    QTest::mouseClick(screen->answerButton(), Qt::LeftButton);
    EXPECT_TRUE(screen->answerArea()->toPlainText().contains(QStringLiteral("答案是3。")));
    QTest::mouseClick(screen->previousButton(), Qt::LeftButton);
    EXPECT_EQ(screen->currentRow(), 2);
    EXPECT_TRUE(screen->answerArea()->isHidden());
    // Font button 2 sets size 41; the next 上一个 click still moves from row 2 to row 1.
    QTest::mouseClick(screen->fontButton(2), Qt::LeftButton);
    EXPECT_EQ(screen->fontSize(), QStringLiteral("41"));
    QTest::mouseClick(screen->previousButton(), Qt::LeftButton);
    EXPECT_EQ(screen->currentRow(), 1);

    // On the first article 上一个 shows the real message box; a timer presses its button.
    QString boxText, boxTitle;
    // The box is modal and blocks inside the click below. Every 20 ms the timer looks for the
    // active modal widget, records its title and text, stops itself so it fires once, and clicks
    // the first button, which lets the click return.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxText = box->text();
        boxTitle = box->windowTitle();
        closer.stop();
        QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    });
    closer.start();
    QTest::mouseClick(screen->previousButton(), Qt::LeftButton);
    EXPECT_EQ(boxText, QStringLiteral("已经是第一个了！"));
    EXPECT_EQ(boxTitle, QStringLiteral("[ 数学趣题 ] 说明！"));
    EXPECT_EQ(screen->currentRow(), 1);

    Shell::toggleMainWindow();   // the main window was parked when the screen opened
    QTest::mouseClick(screen->quitButton(), Qt::LeftButton);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(Shell::mainParked());   // closing brings the main window back
}

// The articles the build wrote: every category lists its twenty titles, and every page is whole.
class BuiltKnowledgeTest : public ::testing::Test
{
protected:
    // Set once before the suite's tests, as in the fixture above.
    static void SetUpTestSuite() { qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); }
    void SetUp() override
    {
        Shell::resetParked();
        // Points the data root at the folder the build wrote; TearDown sets it back to empty.
        AppPaths::setDataRoot(testsupport::builtDataRoot());
        data = std::make_unique<DataModule>(DataModule::Startup::Deferred);
        screen = std::make_unique<KnowledgeScreen>();
    }
    void TearDown() override
    {
        screen.reset();
        data.reset();
        AppPaths::setDataRoot(QString());
        Shell::resetParked();
    }
    void open(const QString &caption)
    {
        // Hiding first makes each show start a fresh load for the new caption, and loadList runs
        // that load at once.
        screen->hide();
        screen->setWindowTitle(caption);
        screen->show();
        screen->loadList();
    }

    testsupport::ScopedRecorders recorders;
    std::unique_ptr<DataModule> data;
    std::unique_ptr<KnowledgeScreen> screen;
};

TEST_F(BuiltKnowledgeTest, EveryCategoryShowsTwentyArticles)
{
    // The eight known captions; 8 × 20 gives the 160 pages checked below.
    const QStringList captions = {QStringLiteral("数学名题"), QStringLiteral("数学趣题"), QStringLiteral("事物认知"),
                                  QStringLiteral("生活与数学"), QStringLiteral("图形天地"), QStringLiteral("数学字典"),
                                  QStringLiteral("爱问为什么"), QStringLiteral("数学名家")};
    int pictures = 0;
    for (const QString &caption : captions) {
        SCOPED_TRACE(caption.toStdString());
        open(caption);
        ASSERT_EQ(screen->titleList()->count(), 20);
        for (int row = 0; row < 20; ++row) {
            screen->titleList()->setCurrentRow(row);
            const QString page = screen->currentPage();
            // A whole page ends with the closing tags that articlePage adds.
            EXPECT_TRUE(page.endsWith(QStringLiteral("\r\n</span></p>\r\n</div>\r\n</body>\r\n</html>")));
            // More than 300 characters beyond the header, so no article body is empty.
            EXPECT_GT(page.size(), screen->pageHeader().size() + 300);
            if (page.contains(QStringLiteral("<img")))
                ++pictures;
            if (caption == QStringLiteral("数学趣题")) {
                screen->btnkeyClick();
                // The answer must be more than ten characters longer than its prefix, so no fun
                // problem lacks an answer.
                EXPECT_GT(screen->answerArea()->toPlainText().size(), QStringLiteral("本题解答如下:").size() + 10);
            }
        }
    }
    // At least 40 of the 160 pages must carry a picture.
    EXPECT_GE(pictures, 40);
    EXPECT_TRUE(QFileInfo(AppPaths::dataFile(QStringLiteral("bg/zstz1.jpg"))).isFile());
    EXPECT_EQ(recorders.messages.count(), 0);
}

// Screenshots for the documentation, run by hand:
//   QORIVO_SHOTS=docs/screenshots test_knowledge --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
TEST_F(BuiltKnowledgeTest, DISABLED_Screenshots)
{
    // Pictures go to QORIVO_SHOTS, or to the temporary folder when it is unset.
    const QString folder = qEnvironmentVariable("QORIVO_SHOTS", QDir::tempPath());
    const struct
    {
        const char *caption;
        int font;
        int width, height;
        int row;
        bool answer;
        const char *file;
    } shots[] = {
        {"数学名题", 0, 1024, 768, 2, false, "knowledge-famous-problems-1024.png"},
        {"数学名题", 2, 1920, 1080, 2, false, "knowledge-famous-problems-large-1920.png"},
        {"数学趣题", 0, 1024, 768, 3, true, "knowledge-fun-problems-1024.png"},
        {"数学趣题", 1, 1920, 1080, 3, true, "knowledge-fun-problems-middle-1920.png"},
        {"数学名家", 0, 1024, 768, 0, false, "knowledge-mathematicians-1024.png"},
        {"数学名家", 2, 1920, 1080, 0, false, "knowledge-mathematicians-large-1920.png"},
    };
    for (const auto &shot : shots) {
        screen->resize(shot.width, shot.height);
        open(QString::fromUtf8(shot.caption));
        ASSERT_NE(screen->viewer(), nullptr);
        // The spy is made after open() because the viewer only exists once the screen has been
        // shown.
        QSignalSpy loaded(screen->viewer(), &HtmlView::loadFinished);
        screen->fontButtonClick(shot.font);
        screen->titleList()->setCurrentRow(shot.row);
        if (shot.answer)
            screen->btnkeyClick();
        // Setting the font and the row each rebuild the page, so any one loadFinished signal is
        // enough to go on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() >= 1; }, 60000));
        QTest::qWait(1500);   // the web view paints after it has loaded
        EXPECT_TRUE(screen->grab().save(folder + QLatin1Char('/') + QLatin1String(shot.file)));
    }
}

}
