/*
 * Tests the two reading screens on copied built data. The examples screen lists a grade's lessons,
 * shows each one as a picture scaled to its scroll area, opens only the first three and pages
 * between them. The stored-papers screen lists a grade's paper archives and shows them in a web
 * view created on first show. It also toggles an answer pane and hands printing to a replaceable
 * preview opener. Further tests cover a missing lesson list, paper folder, paper file and web-view
 * library, and real message boxes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include "HtmlView.h"
#include "Messages.h"
#include "OlympiadExamplesScreen.h"
#include "OlympiadFixture.h"
#include "OlympiadStoredPapersScreen.h"
#include "TestSupport.h"

namespace {

class OlympiadReadingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Tests run as root, where Chromium's sandbox cannot start.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        ASSERT_TRUE(olympiadtest::copyOlympiadData(root.dataRoot()));
    }

    // Shows a screen of either kind, titled as the main window would title it; the caller takes
    // ownership, which is why closing must not delete it.
    template <typename Screen> Screen *open(const QString &caption)
    {
        auto *s = new Screen;
        s->setAttribute(Qt::WA_DeleteOnClose, false);
        s->setWindowTitle(caption);
        s->resize(1024, 768);
        s->show();
        QApplication::processEvents();
        return s;
    }

    testsupport::TempDataRoot root;
    testsupport::ScopedRecorders recorders;
};

}

TEST_F(OlympiadReadingTest, ExamplesListTheLessonsAndOpenOnlyTheFirstThree)
{
    std::unique_ptr<OlympiadExamplesScreen> screen(open<OlympiadExamplesScreen>(QStringLiteral("二年级奥数精品例题")));
    // The grade numeral in the title picks the lesson folder: 二 gives book2.
    EXPECT_EQ(screen->bookDir(), QStringLiteral("book2"));
    EXPECT_EQ(screen->lbltitle->text(), QStringLiteral("二年级奥数精品例题"));
    // The list holds more lessons than the three that open.
    ASSERT_GE(screen->lbtopic->count(), 8);
    EXPECT_EQ(screen->lbtopic->currentRow(), 0);
    // Opening selects and shows lesson 0.
    EXPECT_EQ(screen->shownLesson(), 0);
    ASSERT_FALSE(screen->Image1->pixmap().isNull());
    // Drawn about 1000 pixels wide, shown smaller to fit the area, never cut off at the side.
    EXPECT_LE(screen->Image1->width(), screen->ScrollBox1->viewport()->width());
    EXPECT_GE(screen->Image1->width(), 600);
    // Also after the window grows (the area is laid out after the window's resize) and with the
    // scroll bar a tall picture brings.
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(1024, 768)}) {
        screen->resize(size);
        QCoreApplication::processEvents();
        // Each size is checked only after its resize events have run.
        EXPECT_LE(screen->Image1->width(), screen->ScrollBox1->viewport()->width()) << size.width();
    }

    screen->lbtopic->setCurrentRow(2);
    // Rows 0 to 2 open without any message.
    EXPECT_EQ(screen->shownLesson(), 2);
    EXPECT_EQ(recorders.messages.count(), 0);

    // The fourth lesson is not there yet: the message, and back to lesson 1.
    screen->lbtopic->setCurrentRow(3);
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("操作说明！"));
    EXPECT_TRUE(recorders.messages.lastText().startsWith(QStringLiteral("后续内容正在持续增加中，请耐心等待！")));
    EXPECT_EQ(screen->lbtopic->currentRow(), 0);
    EXPECT_EQ(screen->shownLesson(), 0);

    // Paging stops at both ends.
    screen->btnpreClick();
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("已经是第一节了！"));
    // The title of the paging messages carries the window caption.
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("[ 二年级奥数精品例题 ] 说明！"));
    screen->btnnextClick();
    // Next from lesson 0 goes to lesson 1.
    EXPECT_EQ(screen->shownLesson(), 1);
    screen->lbtopic->setCurrentRow(screen->lbtopic->count() - 1);   // shows the message, goes to 1
    screen->btnnextClick();
    EXPECT_EQ(screen->shownLesson(), 1);
    // Nothing is ever written beside the pictures.
    EXPECT_FALSE(QDir(root.path(QStringLiteral("zstz"))).exists());
}

TEST_F(OlympiadReadingTest, ExamplesOfAGradeWithoutAListStayEmpty)
{
    // Without its lesson list, the grade shows no lessons, no picture and no message.
    QFile::remove(root.path(QStringLiteral("ASLiti/book4.dat")));
    std::unique_ptr<OlympiadExamplesScreen> screen(open<OlympiadExamplesScreen>(QStringLiteral("四年级奥数精品例题")));
    EXPECT_EQ(screen->lbtopic->count(), 0);
    EXPECT_TRUE(screen->Image1->pixmap().isNull());
    EXPECT_EQ(recorders.messages.count(), 0);
}

TEST_F(OlympiadReadingTest, StoredPapersListAGradesArchivesAndToggleTheAnswerPane)
{
    std::unique_ptr<OlympiadStoredPapersScreen> screen(new OlympiadStoredPapersScreen);
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    // No web view before the screen is first shown.
    EXPECT_EQ(screen->WebBrowser1, nullptr);
    EXPECT_TRUE(screen->findChildren<HtmlView *>().isEmpty());
    screen->setWindowTitle(QStringLiteral("三年级奥数试卷"));
    screen->resize(1024, 768);
    screen->show();
    ASSERT_NE(screen->WebBrowser1, nullptr);
    // The spy is made right after show, since the view exists only from then.
    QSignalSpy loaded(screen->WebBrowser1, &HtmlView::loadFinished);
    EXPECT_EQ(screen->lblgrade->text(), QStringLiteral("三年级奥数试卷列表"));
    ASSERT_GE(screen->paperNames().size(), 4);
    EXPECT_EQ(screen->cmbtype->currentRow(), 0);
    // The first paper is selected and loaded from its local file.
    EXPECT_EQ(screen->paperUrl(), QUrl::fromLocalFile(screen->paperPath(0)));
    EXPECT_TRUE(QFile::exists(screen->answerPath(0)));
    EXPECT_FALSE(screen->answerPaneOpen());
    // The web archive really renders.
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(60000));
    // The argument of loadFinished is true when the page loaded.
    EXPECT_TRUE(loaded.first().first().toBool());

    screen->btninfoClick();
    EXPECT_TRUE(screen->answerPaneOpen());
    // The answer view exists once the pane is open.
    ASSERT_NE(screen->WebBrowser2, nullptr);
    EXPECT_EQ(screen->answerUrl(), QUrl::fromLocalFile(screen->answerPath(0)));
    screen->btninfoClick();
    EXPECT_FALSE(screen->answerPaneOpen());

    // Choosing another paper closes the pane and shows that paper.
    screen->btninfoClick();
    screen->cmbtype->setCurrentRow(2);
    EXPECT_FALSE(screen->answerPaneOpen());
    EXPECT_EQ(screen->paperUrl(), QUrl::fromLocalFile(screen->paperPath(2)));
    EXPECT_EQ(recorders.messages.count(), 0);

    // The preview goes to the opener; a refusal gives the message.
    int previews = 0;
    // The opener receives the view to preview; returning true means the preview was given, so no
    // message appears.
    screen->setPreviewOpener([&](QWidget *, HtmlView *view) {
        ++previews;
        return view == screen->WebBrowser1;
    });
    screen->btnnextClick();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(recorders.messages.count(), 0);
    // A refusing opener leads to the print message.
    screen->setPreviewOpener([](QWidget *, HtmlView *) { return false; });
    screen->btnnextClick();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("打印提示！"));

    // While the pages are being made, 退出 and closing the window do nothing (closing freed the
    // screen under the waiting preview).
    bool closedWhilePrinting = true;
    screen->setPreviewOpener([&](QWidget *, HtmlView *) {
        QTest::mouseClick(screen->btnexit, Qt::LeftButton);
        // This is true if the close was accepted or the exit click had already hidden the window.
        closedWhilePrinting = screen->close() || !screen->isVisible();
        return true;
    });
    QTest::mouseClick(screen->btnnext, Qt::LeftButton);
    EXPECT_FALSE(closedWhilePrinting);
    // After the preview returns, exit is enabled and closing succeeds.
    EXPECT_TRUE(screen->btnexit->isEnabled());
    EXPECT_TRUE(screen->close());
}

TEST_F(OlympiadReadingTest, StoredPapersWithoutTheWebViewLibrarySaySoAndRefuseThePreview)
{
    // Restores the usual search paths when the test is left, including when an assertion returns
    // early.
    struct RestorePaths
    {
        QStringList usual = HtmlView::librarySearchPaths();
        ~RestorePaths() { HtmlView::setLibrarySearchPaths(usual); }
    } restore;
    // Pointing the search at a file that does not exist makes the web-view library unavailable.
    HtmlView::setLibrarySearchPaths({root.dataRoot() + QStringLiteral("/../no-such-folder/libqorivo-webview.so")});
    std::unique_ptr<OlympiadStoredPapersScreen> screen(open<OlympiadStoredPapersScreen>(QStringLiteral("三年级奥数试卷")));

    ASSERT_NE(screen->WebBrowser1, nullptr);
    EXPECT_FALSE(screen->WebBrowser1->isAvailable());
    auto *message = screen->WebBrowser1->findChild<QLabel *>(QStringLiteral("htmlViewMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), HtmlView::unavailableText());
    // The view shows its unavailable text in a label and loads nothing.
    EXPECT_TRUE(screen->WebBrowser1->url().isEmpty());
    // The list still works; the print preview cannot be given.
    EXPECT_EQ(screen->paperUrl(), QUrl::fromLocalFile(screen->paperPath(0)));
    EXPECT_EQ(recorders.messages.count(), 0);
    QTest::mouseClick(screen->btnnext, Qt::LeftButton);
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("打印提示！"));
}

TEST_F(OlympiadReadingTest, AGradeWithoutPapersGivesAnEmptyList)
{
    // Removing the grade's folder leaves it with no papers.
    QDir(root.path(QStringLiteral("ASTest/book5"))).removeRecursively();
    std::unique_ptr<OlympiadStoredPapersScreen> screen(open<OlympiadStoredPapersScreen>(QStringLiteral("五年级奥数试卷")));
    EXPECT_TRUE(screen->paperNames().isEmpty());
    // The list widget is empty too, and there is no paper URL.
    EXPECT_EQ(screen->cmbtype->count(), 0);
    EXPECT_TRUE(screen->paperUrl().isEmpty());
    // Previewing with no paper gives the browser message.
    screen->btnnextClick();
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("无法进行打印预览，可能是系统浏览器的问题。"));
}

TEST_F(OlympiadReadingTest, AMissingPaperGivesTheLoadMessage)
{
    std::unique_ptr<OlympiadStoredPapersScreen> screen(open<OlympiadStoredPapersScreen>(QStringLiteral("一年级奥数试卷")));
    ASSERT_GE(screen->paperNames().size(), 2);
    // The file is deleted after the list was read, so the row is still there to choose.
    QFile::remove(screen->paperPath(1));
    screen->cmbtype->setCurrentRow(1);
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("试卷载入出错！"));
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("没有找到当前的试卷，可能试卷丢失或文件损坏！"));
}

TEST_F(OlympiadReadingTest, RealClicksPageTheExamplesAndARealBoxSaysTheLastLesson)
{
    std::unique_ptr<OlympiadExamplesScreen> screen(open<OlympiadExamplesScreen>(QStringLiteral("六年级奥数精品例题")));
    QTest::mouseClick(screen->btnnext, Qt::LeftButton, Qt::NoModifier, screen->btnnext->rect().center());
    EXPECT_EQ(screen->shownLesson(), 1);
    QTest::mouseClick(screen->btnpre, Qt::LeftButton, Qt::NoModifier, screen->btnpre->rect().center());
    EXPECT_EQ(screen->shownLesson(), 0);
    // Real message boxes from here on; closingMessageBoxes presses the one that the third click
    // brings up.
    Messages::install(nullptr);
    const QStringList texts = olympiadtest::closingMessageBoxes([&] {
        QTest::mouseClick(screen->btnpre, Qt::LeftButton, Qt::NoModifier, screen->btnpre->rect().center());
    });
    Messages::install(&recorders.messages);
    // Exactly one box appeared, the first-lesson message, because btnpre was clicked at lesson 0.
    EXPECT_EQ(texts, QStringList{QStringLiteral("已经是第一节了！")});
}
