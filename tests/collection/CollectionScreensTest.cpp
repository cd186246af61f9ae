// The favourites, search and favourites-review screens driven through their handlers and movie
// commands, on a small bank in a temporary Data folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include "CollectionFixture.h"
#include "Dataset.h"
#include "FavouriteQueries.h"
#include "PaperQueries.h"
#include "PapersRegistry.h"
#include "QmlMovie.h"
#include "QuestionPanel.h"
#include "QuestionSearch.h"
#include "QuestionView.h"
#include "Random.h"
#include "ScreenRegistry.h"
#include "Shell.h"
#include "TestState.h"
#include "TestScreen.h"
#include "PaperReview.h"
#include "FavouritesScreen.h"
#include "SearchScreen.h"
#include "FavouritesReview.h"

namespace {
// The synchronised-test screens (the test screen, the paper review, ...) as the program has them.
const bool papersRegistered = [] {
    // Runs during static initialisation, before any test, so TestScreen and PaperReview can be
    // looked up by name; the bool exists only to make the lambda run once.
    for (const ScreenType &type : papersScreenTypes())
        ScreenRegistry::add(type);
    return true;
}();
// Registers the favourites and review screens under the names that instanceAs is called with
// below, each with a factory that creates the widget.
ScreenRegistration favScreen{{QStringLiteral("FavouritesScreen"), ScreenLife::LongLived, [] { return new FavouritesScreen; }, {}}};
ScreenRegistration reviewScreen{{QStringLiteral("FavouritesReview"), ScreenLife::LongLived, [] { return new FavouritesReview; }, {}}};

const QString removedText = QStringLiteral("本题已经成功从本年级收藏夹中删除！");
const QString noneToDelete = QStringLiteral("当前没有可供删除的收藏题目！");

QStringList items(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// The screens write the count into the movie variable lbltal, for example "4道", and this reads it
// back from there.
QString countCaption(QuestionListScreen *screen)
{
    return screen->m_movie->variable(QStringLiteral("lbltal"));
}

// Returns -1 when there is no current item, so an emptied list can be told apart from row 0.
int currentRow(QTreeWidget *list)
{
    return list->currentItem() ? list->indexOfTopLevelItem(list->currentItem()) : -1;
}
}

class ScreensTest : public CollectionFixture
{
protected:
    FavouritesScreen *openFavourites()
    {
        auto *fav = ScreenRegistry::instanceAs<FavouritesScreen>(QStringLiteral("FavouritesScreen"));
        fav->resize(1024, 768);
        fav->show();
        // The timer is stopped and its handler called directly, so the first load finishes before
        // the test continues instead of on a later timer tick.
        fav->m_progressTimer->stop();  // its handler is called here instead
        fav->onProgressTimer();
        return fav;
    }

    SearchScreen *openSearch()
    {
        // The search screen is created afresh on each call and owned by the fixture, not by the
        // registry.
        find = std::make_unique<SearchScreen>();
        find->resize(1024, 768);
        find->show();
        return find.get();
    }

    void search(int volume, const QString &text)
    {
        // The grade box lists volumes from index 0, so volume n is at index n − 1.
        find->m_gradeBox->setCurrentIndex(volume - 1);
        find->m_searchBox->setEditText(text);
        find->m_movie->sendCommand(QStringLiteral("btnfind"), QStringLiteral("查找"));
    }

    std::unique_ptr<SearchScreen> find;
};

TEST_F(ScreensTest, FavouritesFollowTheCatalogueDownToASingleSectionUnit)
{
    add({.unit = 1, .section = 1, .text = "u1s1"});
    add({.unit = 1, .section = 2, .text = "u1s2"});
    add({.unit = 2, .section = 1, .text = "u2s1"});
    add({.unit = 3, .section = 2, .text = "u3s2"});
    FavouritesScreen *fav = openFavourites();

    // The unit box holds "all" plus the three units of volume 1. With every unit shown, the
    // section box offers only "all".
    EXPECT_EQ(items(fav->m_unitBox), (QStringList{"全部单元", "数一数", "位置", "认识图形"}));
    EXPECT_EQ(items(fav->m_sectionBox), QStringList{"全部小节"});
    EXPECT_EQ(fav->m_questionList->topLevelItemCount(), 4);
    EXPECT_EQ(countCaption(fav), "4道");
    // The first row is selected on load, so selectedQuestion is 1 and the view shows u1s1.
    EXPECT_EQ(fav->selectedQuestion(), 1);
    EXPECT_EQ(fav->m_questionView->questionText(), "u1s1");
    EXPECT_EQ(fav->m_questionList->topLevelItem(3)->text(0), "第4题");
    EXPECT_EQ(fav->favouritesTitle(), "《一年级上___全部单元》收藏夹题目");

    // A unit of one section: no "all" entry, and that section loads without a section filter.
    fav->m_unitBox->setCurrentIndex(2);
    EXPECT_EQ(items(fav->m_sectionBox), QStringList{"上下前后"});
    EXPECT_EQ(fav->filter().unit, 2);
    EXPECT_EQ(fav->filter().section, 0);
    EXPECT_EQ(fav->m_questionList->topLevelItemCount(), 1);
    EXPECT_EQ(fav->favouritesTitle(), "《一年级上___位置》收藏夹题目");

    fav->m_unitBox->setCurrentIndex(1);
    EXPECT_EQ(items(fav->m_sectionBox), (QStringList{"全部小节", "数一数", "比一比", "分一分"}));
    // Index 2 of {全部小节, 数一数, 比一比, 分一分} is 比一比, section 2.
    fav->m_sectionBox->setCurrentIndex(2);
    EXPECT_EQ(fav->filter().section, 2);
    ASSERT_EQ(fav->m_questionList->topLevelItemCount(), 1);
    EXPECT_EQ(fav->m_questionList->topLevelItem(0)->text(3), "u1s2");

    // Index 3 is 分一分, which has no favourites. Selection drops to 0 and the view shows the empty
    // text.
    fav->m_sectionBox->setCurrentIndex(3);
    EXPECT_EQ(fav->m_questionList->topLevelItemCount(), 0);
    EXPECT_EQ(countCaption(fav), "0道");
    EXPECT_EQ(fav->selectedQuestion(), 0);
    EXPECT_EQ(fav->m_questionView->questionText(), FavouriteQueries::emptyText);
}

TEST_F(ScreensTest, RemovingTheLastRowSelectsTheNewLastRowAndDeleteWithoutRowIsQuiet)
{
    const qint64 a = add({.text = "a"});
    const qint64 b = add({.text = "b"});
    const qint64 c = add({.text = "c"});
    FavouritesScreen *fav = openFavourites();
    fav->m_questionList->setCurrentItem(fav->m_questionList->topLevelItem(2));
    EXPECT_EQ(fav->m_questionView->questionText(), "c");

    // Removing index 2 of three leaves two rows, so rowAfterRemoval(2, 2) selects row 1, b.
    QTest::keyClick(fav->m_questionList, Qt::Key_Delete);
    EXPECT_EQ(favouriteOf(c), "");
    EXPECT_EQ(fav->m_questionList->topLevelItemCount(), 2);
    EXPECT_EQ(currentRow(fav->m_questionList), 1);
    EXPECT_EQ(fav->m_questionView->questionText(), "b");
    EXPECT_EQ(countCaption(fav), "2道");
    EXPECT_EQ(lastText(), removedText);

    // The pop-up menu's entry removes the row shown too, keeping the place in the list.
    fav->m_questionList->setCurrentItem(fav->m_questionList->topLevelItem(0));
    fav->onDeleteTriggered();
    EXPECT_EQ(favouriteOf(a), "");
    EXPECT_EQ(favouriteOf(b), "1");
    // Removing row 0 of two keeps index 0, now b.
    EXPECT_EQ(currentRow(fav->m_questionList), 0);

    fav->onMovieCommand(QStringLiteral("btndel"), QString());
    ASSERT_EQ(fav->m_questionList->topLevelItemCount(), 0);
    messages().clear();
    // With no current row, the key handler returns without any message, while the btndel command
    // below explains why nothing was removed.
    QTest::keyClick(fav->m_questionList, Qt::Key_Delete);  // no row: nothing at all
    EXPECT_EQ(messages().count(), 0);
    fav->onMovieCommand(QStringLiteral("btndel"), QString());  // the movie's button says why
    EXPECT_EQ(lastText(), noneToDelete);
    EXPECT_EQ(messages().lastTitle(), "删除题目说明！");
}

TEST_F(ScreensTest, RemovingAllAsksAndClearsOnlyTheListedQuestions)
{
    add({.unit = 1, .text = "a"});
    add({.unit = 1, .text = "b"});
    const qint64 other = add({.unit = 2, .text = "other unit"});
    FavouritesScreen *fav = openFavourites();
    fav->m_unitBox->setCurrentIndex(1);
    ASSERT_EQ(fav->m_questionList->topLevelItemCount(), 2);

    // The recorded messages answer from this queue. Cancel leaves all three favourites and both
    // rows.
    messages().answers = {Messages::Answer::Cancel};
    fav->onMovieCommand(QStringLiteral("btndelall"), QString());
    EXPECT_EQ(messages().lastTitle(), "列表中的题目全部删除？");
    EXPECT_EQ(favouriteCount(), 3);
    EXPECT_EQ(fav->m_questionList->topLevelItemCount(), 2);

    messages().answers = {Messages::Answer::Ok};
    fav->onMovieCommand(QStringLiteral("btndelall"), QString());
    EXPECT_EQ(lastText(), "已经成功删除本列表中的全部收藏题目！");
    // Only the two listed unit 1 rows are cleared; the unit 2 favourite survives.
    EXPECT_EQ(favouriteCount(), 1);
    EXPECT_EQ(favouriteOf(other), "1");
    EXPECT_EQ(fav->m_questionList->topLevelItemCount(), 0);
    EXPECT_EQ(countCaption(fav), "0道");
    EXPECT_FALSE(fav->m_questionView->answerPanelOpen());

    fav->onMovieCommand(QStringLiteral("btndelall"), QString());
    EXPECT_EQ(lastText(), noneToDelete);
}

TEST_F(ScreensTest, AnswerHintAndPrintingOfTheFavourites)
{
    add({.text = "7＋8＝", .answer = "15", .note = "先凑十"});
    // A note that holds only spaces counts as no hint, as the message checked further down shows.
    add({.text = "选一选", .answer = "B", .type = 1, .note = "  ", .options = {"(A):1", "(B):2", "", ""}});
    FavouritesScreen *fav = openFavourites();

    fav->onHintTriggered();
    EXPECT_EQ(lastText(), "先凑十");
    EXPECT_EQ(messages().lastTitle(), "题目提示说明！");
    EXPECT_FALSE(fav->m_questionView->answerPanelOpen());
    // F2 on the list opens the answer panel, which starts out closed.
    QTest::keyClick(fav->m_questionList, Qt::Key_F2);
    EXPECT_TRUE(fav->m_questionView->answerPanelOpen());
    EXPECT_EQ(fav->m_questionView->answerText(), "本题答案为：15");

    fav->m_questionList->setCurrentItem(fav->m_questionList->topLevelItem(1));
    EXPECT_EQ(fav->m_questionView->answerText(), "答案区");  // a new row closes the panel again
    EXPECT_EQ(fav->m_questionView->questionText(), "选一选\n(A):1\n(B):2");
    fav->onHintTriggered();
    EXPECT_EQ(lastText(), "本题没有相应的提示！");

    // Questions print through report fr_ceshi and answers through fr_ceshikey, which accounts for
    // the two shown reports.
    fav->onMovieCommand(QStringLiteral("btnprint"), QString());
    fav->onPrintAnswersTriggered();
    ASSERT_EQ(reports.shown.size(), 2);
    EXPECT_EQ(reports.shown[0].name, "fr_ceshi");
    EXPECT_TRUE(reports.shown[0].pageTexts().join('\n').contains("《一年级上___全部单元》收藏夹题目"));
    EXPECT_TRUE(reports.shown[0].pageTexts().join('\n').contains("7＋8＝"));
    EXPECT_EQ(reports.shown[1].name, "fr_ceshikey");
    EXPECT_TRUE(reports.shown[1].pageTexts().join('\n').contains("收藏夹题目题目答案"));
    // recNo 2 is the second row, the one selected earlier, so printing does not leave the dataset
    // on another row.
    EXPECT_EQ(dm->bankQuery.recNo(), 2);  // back on the row shown

    // Unit 3 lists nothing, so printing is refused and no third report is shown.
    fav->m_unitBox->setCurrentIndex(3);
    fav->onPrintQuestionsTriggered();
    EXPECT_EQ(lastText(), "没有可供打印的题目！");
    EXPECT_EQ(reports.shown.size(), 2);
}

TEST_F(ScreensTest, FavouritesTestTakesAtMostHundredAndLeavesOutClassZero)
{
    // 99 questions plus one classed "0" in section 1, and one in section 2, make 101 in unit 1,
    // one above the limit.
    addMany(99, 1);
    add({.section = 1, .text = "not for tests", .category = "0"});
    add({.section = 2, .text = "another section"});
    FavouritesScreen *fav = openFavourites();
    fav->m_unitBox->setCurrentIndex(1);
    ASSERT_EQ(fav->m_questionList->topLevelItemCount(), 101);
    auto *test = ScreenRegistry::instanceAs<TestScreen>(QStringLiteral("TestScreen"));
    test->resize(1024, 768);

    fav->onMovieCommand(QStringLiteral("btnczct"), QString());
    EXPECT_EQ(lastText(), "题目数量大于100道了，请选择具体的小类进行测试！");
    EXPECT_FALSE(test->isVisible());

    fav->m_sectionBox->setCurrentIndex(1);
    // Section 1 alone lists 100, which is allowed, but only 99 are testable.
    ASSERT_EQ(fav->m_questionList->topLevelItemCount(), 100);
    Random random(11);
    fav->setRandom(&random);
    fav->onMovieCommand(QStringLiteral("btnczct"), QString());
    EXPECT_TRUE(test->isVisible());
    EXPECT_EQ(test->windowTitle(), "收藏夹题目测试");
    EXPECT_FALSE(test->scoreLineShown());
    EXPECT_EQ(test->m_findBox->count(), 99);
    const TestState &state = TestState::shared();
    EXPECT_EQ(state.count, 99);  // the question classed "0" is left out
    // answers holds one more entry than count (100 for 99 questions), matching the unused index 0.
    EXPECT_EQ(state.answers.size(), 100);
    EXPECT_FALSE(state.showScore);
    EXPECT_EQ(state.paperTitle, "《一年级上___数一数》收藏夹题目");
    EXPECT_EQ(dm->bankQuery.recordCount(), 99);
    // The favourites are parked at x = −width while the test runs.
    EXPECT_EQ(fav->x(), -fav->width());  // out of view until the test hands in

    fav->move(0, 0);
    fav->m_unitBox->setCurrentIndex(3);
    // Unit 3 has no favourites, so the test is refused with its own title.
    fav->onMovieCommand(QStringLiteral("btnczct"), QString());
    EXPECT_EQ(lastText(), "当前选择的年级小节中，没有发现收藏的题目噢！");
    EXPECT_EQ(messages().lastTitle(), "收藏夹题目测试说明！");
}

TEST_F(ScreensTest, ReopenedAfterATestClosedWithoutHandingInTheListMatchesTheBankAgain)
{
    for (int i = 1; i <= 6; ++i)
        add({.text = "题" + QString::number(i)});
    FavouritesScreen *fav = openFavourites();
    Random random(3);
    fav->setRandom(&random);
    fav->onMovieCommand(QStringLiteral("btnczct"), QString());
    auto *test = ScreenRegistry::instanceAs<TestScreen>(QStringLiteral("TestScreen"));
    ASSERT_TRUE(test->isVisible());
    // Closing without handing in leaves the favourites parked off-screen.
    test->close();  // without handing in: the main window comes back, the favourites stay out of view
    EXPECT_EQ(fav->x(), -fav->width());

    // The main movie's "btn_tmsc" again: the list is read afresh, and removing row 2 removes 题2.
    FavouritesScreen::openFromMenu(fav);
    EXPECT_EQ(fav->x(), 0);
    ASSERT_TRUE(fav->m_progressTimer->isActive());  // shown afresh: its first load is on the way
    fav->m_progressTimer->stop();
    fav->onProgressTimer();
    fav->m_questionList->setCurrentItem(fav->m_questionList->topLevelItem(1));
    EXPECT_EQ(dm->bankQuery.text("题目"), "题2");
    fav->onMovieCommand(QStringLiteral("btndel"), QString());
    // Row 1 is 题2, the second question added, whose number is 2.
    EXPECT_EQ(favouriteOf(2), "");
    EXPECT_EQ(favouriteCount(), 5);
}

TEST_F(ScreensTest, ThousandsOfFavouritesLoadWithTheProgressBar)
{
    addMany(3000);
    FavouritesScreen *fav = openFavourites();
    EXPECT_EQ(fav->m_questionList->topLevelItemCount(), 3000);
    EXPECT_EQ(countCaption(fav), "3000道");
    // After a full load the bar reads 100, the tool panel is hidden and loading has finished.
    EXPECT_EQ(fav->m_progressBar->value(), 100);
    EXPECT_FALSE(fav->m_toolPanel->isVisible());
    EXPECT_EQ(fav->m_progressLabel->text(), "正在准备收藏夹列表,请等待……");
    EXPECT_EQ(fav->m_questionList->topLevelItem(2999)->text(3), "题3000");
    EXPECT_FALSE(fav->isLoading());
}

TEST_F(ScreensTest, SearchFindsLiterallyInTheChosenVolumeAndKeepsQuestions)
{
    // Unit 2, section 4 is outside the catalogue, yet the location message below still reports
    // those raw numbers.
    add({.volume = 3, .unit = 2, .section = 4, .text = "口算：20＋30＝", .answer = "50", .favourite = ""});
    add({.volume = 3, .text = "100%的把握", .answer = "对", .favourite = ""});
    add({.volume = 3, .text = "小明's 口算本", .answer = "12", .favourite = ""});
    add({.volume = 1, .text = "口算 第一册", .favourite = ""});
    SearchScreen *screen = openSearch();
    EXPECT_EQ(countCaption(screen), "0道");

    // Volume 3 is 二年级上. The volume 1 row that also contains 口算 must not be found.
    search(3, "口算");
    ASSERT_EQ(screen->resultCount(), 2);
    EXPECT_EQ(countCaption(screen), "2道");
    EXPECT_EQ(screen->m_questionList->topLevelItem(0)->text(0), "1");
    EXPECT_EQ(screen->m_questionView->questionText(), "口算：20＋30＝");
    EXPECT_EQ(screen->resultTitle(), "二年级上,包含\"口算\"的题目(或答案)");
    screen->m_movie->sendCommand(QStringLiteral("btnkey"));
    EXPECT_EQ(screen->m_questionView->answerText(), "本题答案为：50");

    screen->onLocationTriggered();
    const QString location = "本题在[二年级上]册，第2单元，第4节。\n\n你可以收藏本题，也可在同步测试中查看本题！";
    EXPECT_EQ(lastText(), location);
    // The location comes from the results row, not from the box, so choosing another volume does
    // not change it.
    screen->m_gradeBox->setCurrentIndex(4);  // another volume chosen, the results still are of 二年级上
    screen->onLocationTriggered();
    EXPECT_EQ(lastText(), location);

    screen->m_movie->sendCommand(QStringLiteral("btnfav"));
    screen->onFavouriteTriggered();  // keeping it again: the same flag, the same message
    EXPECT_EQ(favouriteCount(3), 1);
    // The four messages are the two location texts and the two favourite confirmations; keeping a
    // question twice still leaves one favourite.
    EXPECT_EQ(messages().count(), 4);
    EXPECT_EQ(messages().lastTitle(), "收藏题目成功！");

    // "%" matches 100% literally and "_" matches nothing because no text has an underscore; none
    // of these searches raises a message.
    const struct { QString text; int count; } literal[] = {{"'s", 1}, {"%", 1}, {"_", 0}, {"没有的题", 0}};
    for (const auto &c : literal) {
        messages().clear();
        search(3, c.text);
        EXPECT_EQ(screen->resultCount(), c.count) << c.text.toStdString();
        EXPECT_EQ(messages().count(), 0);  // never a failure
    }
    EXPECT_EQ(countCaption(screen), "0道");
    // Nothing found: the question area says so and what to try.
    EXPECT_TRUE(screen->m_questionView->questionText().contains(QStringLiteral("没有找到含有“")));
    screen->m_movie->sendCommand(QStringLiteral("btnprint"));
    EXPECT_EQ(lastText(), "没有可供打印的题目！");

    search(3, "口算");
    screen->m_movie->sendCommand(QStringLiteral("btnprint"));
    ASSERT_EQ(reports.shown.size(), 1);
    EXPECT_TRUE(reports.shown[0].pageTexts().join('\n').contains("二年级上,包含\"口算\"的题目(或答案)"));
}

TEST_F(ScreensTest, SearchRefusesAnEmptyTextAndEnterRefusesBlanks)
{
    add({.text = "甲", .favourite = ""});
    add({.text = "乙", .favourite = ""});
    SearchScreen *screen = openSearch();
    // An empty text typed into the box is refused with a prompt, before any search runs.
    search(1, QString());
    EXPECT_EQ(lastText(), "请在题目搜索框中输入1个以上的字符，然后点击“搜索”按钮！");
    EXPECT_EQ(messages().lastTitle(), "题目搜索提示！");

    messages().clear();
    screen->m_searchBox->setEditText(QStringLiteral("   "));
    // Enter on blanks does nothing and says nothing.
    QTest::keyClick(screen->m_searchBox->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(screen->resultCount(), 0);
    EXPECT_EQ(messages().count(), 0);

    // The movie's button takes it: spaces trim to nothing, which every question contains.
    screen->m_movie->sendCommand(QStringLiteral("btnfind"), QStringLiteral("查找"));
    EXPECT_EQ(screen->resultCount(), 2);
    EXPECT_EQ(screen->searchText(), "");

    screen->m_searchBox->setEditText(QStringLiteral("乙"));
    QTest::keyClick(screen->m_searchBox->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(screen->resultCount(), 1);
}

TEST_F(ScreensTest, ReviewWithNoRightAnswerKeepsEveryFavourite)
{
    add({.text = "a", .answer = "12"});
    add({.text = "b", .answer = "√", .type = 2});
    FavouritesScreen *fav = openFavourites();
    ASSERT_EQ(fav->m_questionList->topLevelItemCount(), 2);
    HandIn &handIn = HandIn::favourites();
    handIn.clear();
    handIn.title = fav->favouritesTitle();
    handIn.elapsed = "0 分 9 秒";
    handIn.count = 2;
    // "1 2" fails against 12 and "×" fails against "√", so nothing is right.
    handIn.answers = {"", "1 2", "×"};
    handIn.records = {0, 1, 2};
    auto *review = ScreenRegistry::instanceAs<FavouritesReview>(QStringLiteral("FavouritesReview"));
    review->show();
    EXPECT_EQ(review->m_resultsLabel->text(), "《一年级上___全部单元》收藏夹题目：共测试2道，做对0道，做错2道，用时：0 分 9 秒");
    EXPECT_EQ(review->m_reviewList->topLevelItem(0)->text(4), "×");
    // A wrong row's second column gets this background colour.
    EXPECT_EQ(review->m_reviewList->topLevelItem(0)->background(1).color(), QColor(118, 175, 222));

    // A No answer stops at the question dialog, leaving just that one message; Yes goes on to
    // report that nothing was right.
    messages().answers = {Messages::Answer::No};
    review->onDeleteClicked();
    EXPECT_EQ(messages().count(), 1);
    messages().answers = {Messages::Answer::Yes};
    review->onDeleteClicked();
    EXPECT_EQ(lastText(), "你本次的测试中，没有做对的题目噢~");
    EXPECT_EQ(messages().lastTitle(), "删除收藏夹题目说明！");
    EXPECT_EQ(favouriteCount(), 2);
    EXPECT_EQ(review->m_reviewList->topLevelItemCount(), 2);
}

// A pupil keeps the wrong questions of a section test, finds them by search and in the favourites,
// tests them again, removes the ones now answered right and sees the favourites shrink.
TEST_F(ScreensTest, KeepWrongQuestionsRetestAndRemoveTheRightOnes)
{
    add({.text = "3＋4＝", .answer = "7", .favourite = "", .difficulty = 1});
    add({.text = "9－5＝", .answer = "4", .favourite = "", .difficulty = 2});
    add({.text = "6＋6＝", .answer = "12", .favourite = "", .difficulty = 3});
    add({.text = "8＋7＝", .answer = "15", .favourite = "", .difficulty = 4});
    auto *test = ScreenRegistry::instanceAs<TestScreen>(QStringLiteral("TestScreen"));
    test->resize(1024, 768);
    // Types an answer for each question, worked out from the 题目 of the current bank row, then
    // moves to the next one; the count is the shared TestState's.
    const auto answerAll = [&](const std::function<QString(const QString &)> &typed) {
        for (int n = 1; n <= TestState::shared().count; ++n) {
            test->m_questionPanel->m_answerBox->setPlainText(typed(dm->bankQuery.text("题目")));
            test->onNextClicked();
        }
    };

    // The section test: three answered wrong, and all wrong ones kept from its review.
    TestState &state = TestState::shared();
    // The section test reads its table, unit, section and titles from the shared state, so they
    // are set before the paper is opened.
    state.table = "book1";
    state.unit = "1";
    state.section = "1";
    state.paperCode = "0";
    state.paperTitle = "《数一数》同步测试";
    state.lastSection = "一年级上——数一数";
    const PaperQueries::Query paper = PaperQueries::sectionPaper("book1", "1", "1", "0");
    ASSERT_TRUE(dm->bankQuery.open(paper.sql, paper.bindings));
    // The paper's answer slots are sized from the records the statement returned.
    state.preparePaper(dm->bankQuery.recordCount());
    test->fillJumpList(state.count);
    test->setWindowTitle(TestScreen::sectionCaption());
    test->show();
    // Only 3＋4 gets its right answer; the other three get "1" and are wrong.
    answerAll([](const QString &question) { return question == "3＋4＝" ? "7" : "1"; });
    // Two queued answers cover the dialogs that handing in raises.
    messages().answers = {Messages::Answer::Ok, Messages::Answer::Yes};
    test->handInPaper("2 分 0 秒");
    auto *paperReview = ScreenRegistry::instanceAs<PaperReview>(QStringLiteral("PaperReview"));
    ASSERT_TRUE(paperReview->isVisible());
    paperReview->keepAllWrong();
    EXPECT_EQ(lastText(), "你本次的测试中，共有3道错题加入到本年级的收藏夹中。");
    paperReview->close();
    ASSERT_EQ(favouriteCount(), 3);

    SearchScreen *screen = openSearch();
    // The full-width plus appears in 3＋4, 6＋6 and 8＋7 but not in 9－5, so three are found.
    search(1, "＋");
    EXPECT_EQ(screen->resultCount(), 3);
    screen->close();

    FavouritesScreen *fav = openFavourites();
    ASSERT_EQ(fav->m_questionList->topLevelItemCount(), 3);
    EXPECT_EQ(countCaption(fav), "3道");
    Random random(5);
    fav->setRandom(&random);
    fav->onMovieCommand(QStringLiteral("btnczct"), QString());
    ASSERT_TRUE(test->isVisible());
    ASSERT_EQ(state.count, 3);
    EXPECT_EQ(fav->x(), -fav->width());

    // Now two are answered right; 6＋6 still wrong, by a space too many.
    const QHash<QString, QString> retest = {{"9－5＝", "4"}, {"6＋6＝", "12 x"}, {"8＋7＝", "15"}};
    answerAll([&](const QString &question) { return retest.value(question); });
    messages().answers = {Messages::Answer::Ok};
    test->handInPaper("1 分 5 秒");
    // Handing in brings the favourites back to x 0 and shows the backdrop behind the review.
    EXPECT_EQ(fav->x(), 0);  // the test screen brought the favourites back
    EXPECT_TRUE(Shell::backdropVisible());
    auto *review = ScreenRegistry::instanceAs<FavouritesReview>(QStringLiteral("FavouritesReview"));
    ASSERT_TRUE(review->isVisible());
    EXPECT_EQ(review->resultsLine(), "《一年级上___全部单元》收藏夹题目：共测试3道，做对2道，做错1道，用时：1 分 5 秒");
    EXPECT_EQ(review->selectedQuestion(), 1);

    messages().answers = {Messages::Answer::Yes};
    // Yes removes the two right answers; the review list keeps only the wrong row, with the typed
    // answer in column 3.
    review->onDeleteClicked();
    EXPECT_EQ(lastText(), "共有2道做对的题目从本年级的收藏夹中删除。");
    ASSERT_EQ(review->m_reviewList->topLevelItemCount(), 1);
    EXPECT_EQ(review->m_reviewList->topLevelItem(0)->text(1), "6＋6＝");
    EXPECT_EQ(review->m_reviewList->topLevelItem(0)->text(3), "12 x");
    EXPECT_EQ(favouriteCount(), 1);
    // A second press finds the right answers already removed and says so instead of reporting a
    // count.
    review->onDeleteClicked();  // pressed again: nothing more to remove
    EXPECT_EQ(lastText(), "本次做对的题目已经从收藏夹中删除了！");

    // Going back hides the backdrop, and the favourites list now shows only the remaining
    // question.
    review->onBackClicked();
    EXPECT_FALSE(Shell::backdropVisible());
    ASSERT_EQ(fav->m_questionList->topLevelItemCount(), 1);
    EXPECT_EQ(fav->m_questionView->questionText(), "6＋6＝");
    EXPECT_EQ(countCaption(fav), "1道");
}
