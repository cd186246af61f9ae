/*
 * Drives the courseware screen through its movie commands, list clicks and real mouse input. It
 * checks which volume and entries are shown, which lesson file plays, what the movie's variables
 * and the title tab hold, and what reaches the settings. Each test builds a CoursewareFixture,
 * which copies the built data into a temporary program folder, writes and loads a settings file
 * with the remember switch, volume and edition, and registers the screen's factory; open() then
 * fetches, sizes and shows the screen. settle() pumps events so commands queued by clicks take
 * effect. The last test starts from the main window, with real message boxes, for each of three
 * editions.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>
#include <QTimer>

#include "CoursewareData.h"
#include "CoursewareScreen.h"
#include "GradeTerm.h"
#include "LessonList.h"
#include "MainWindow.h"
#include "PlaylistBox.h"
#include "QmlMovie.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "Shell.h"
#include "TestSupport.h"
#include "TextbookCatalogue.h"

namespace {

// A program folder with the built movies, catalogue, lesson lists and lessons, and a settings file
// of the test's own.
struct CoursewareFixture
{
    // Only "sj" and "bsd" change the edition's full name written to BanBen. Any other code keeps
    // the first name, while the code itself is always written to _kejian as given.
    CoursewareFixture(bool remember, int book, const QString &code = QStringLiteral("rj"))
    {
        copyBuiltCourseware(root);
        QString edition = QStringLiteral("人民教育出版社");
        if (code == QLatin1String("sj"))
            edition = QStringLiteral("江苏教育出版社");
        else if (code == QLatin1String("bsd"))
            edition = QStringLiteral("北京师范大学出版社");
        // For example, (false, 7, "rj") gives bRemkejian=0, ikejian_book=7, the first full name
        // and _kejian=rj.
        const QString ini = QStringLiteral("[UserSet]\nbRemkejian=%1\n[TongbuSet]\nikejian_book=%2\n"
                                           "[BasicSet]\nBanBen=%3\n_kejian=%4\n")
                                .arg(remember ? 1 : 0).arg(book).arg(edition, code);
        root.writeFile(QStringLiteral("self/Set.ini"), ini.toUtf8());
        SettingsStore::loadFrom(root.path(QStringLiteral("self/Set.ini")));
        Shell::resetParked();
        ScreenRegistry::add({QStringLiteral("CoursewareScreen"), ScreenLife::LongLived,
                             [] { return new CoursewareScreen; }, {}});
    }
    // Destroying the registered screens when the fixture ends keeps one test's screen, and its
    // state, from carrying into the next test.
    ~CoursewareFixture() { ScreenRegistry::destroyAll(); }

    CoursewareScreen *open()
    {
        auto *screen = ScreenRegistry::instanceAs<CoursewareScreen>(QStringLiteral("CoursewareScreen"));
        screen->resize(1024, 768);
        screen->show();
        return screen;
    }
    // Gives the entries the catalogue yields for a code and volume, which is what the screen's
    // list must hold. An unknown code gives an empty list.
    QStringList catalogueEntries(const QString &code, int volume) const
    {
        for (const CatalogueEdition &e : TextbookCatalogue::instance().editions())
            if (e.code == code)
                return LessonList::entriesFor(e, volume);
        return {};
    }

    testsupport::TempDataRoot root;
    testsupport::ScopedRecorders recorders;
};

// Runs the queued movie commands.
void settle()
{
    // Three rounds are run so that a command posted while an earlier event was being handled is
    // also carried out before the checks.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Searches depth first and returns the first visible item whose "command" property equals the
// command. Hidden items are skipped, so an invisible button with the same command is never
// clicked. A null root gives null.
QQuickItem *commandItem(QQuickItem *item, const QString &command)
{
    if (!item)
        return nullptr;
    if (item->property("command").toString() == command && item->isVisible())
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = commandItem(child, command))
            return found;
    return nullptr;
}

// A real left click on the centre of a movie's item.
void clickItem(QmlMovie *movie, QQuickItem *item)
{
    // ASSERT inside a void helper only ends the helper. The caller continues, but the test is
    // already marked failed.
    ASSERT_NE(item, nullptr);
    auto *view = movie->findChild<QQuickWidget *>();
    ASSERT_NE(view, nullptr);
    // The item's centre is mapped to scene coordinates, which for a QQuickWidget are the widget's
    // own coordinates used by the click.
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(view, Qt::LeftButton, {}, at);
}

QString lessonName(const CoursewareScreen *screen)
{
    // Gives only the lesson's file name, such as rj1_3.less, or an empty string while nothing
    // plays.
    return screen->lessonPlayer() ? QFileInfo(screen->lessonPlayer()->moviePath()).fileName() : QString();
}

}

TEST(CoursewareScreen, WithRememberOffItOpensOnVolumeOneWhateverTheSettingSays)
{
    // Remember is off while the setting says volume 7, so everything below must show volume 1.
    CoursewareFixture f(false, 7);
    CoursewareScreen *s = f.open();
    EXPECT_EQ(s->volume(), 1);
    EXPECT_FALSE(s->rememberOn());
    EXPECT_EQ(s->lbList->items().strings(), f.catalogueEntries(QStringLiteral("rj"), 1));
    // The screen passes its state to the movie as strings: the switch as "0"/"1" and the volume as
    // a number.
    EXPECT_EQ(s->flashbg->variable(QStringLiteral("bRemkejian")), QStringLiteral("0"));
    EXPECT_EQ(s->flashbg->variable(QStringLiteral("kejian_book")), QStringLiteral("1"));
    EXPECT_EQ(s->flashbg->variable(QStringLiteral("chkRem")), QStringLiteral("0"));
    EXPECT_EQ(s->flashbg->movieProperty(QStringLiteral("strbook")), QStringLiteral("当前课件范围：一年级上册"));
    EXPECT_EQ(s->pnl_title->text(), QStringLiteral("一年级上册"));
    EXPECT_EQ(s->currentIndex(), 1);
    EXPECT_EQ(s->lbList->itemIndex(), 1);
    // Entry 1 is the first unit's heading: nothing plays until the pupil moves on.
    EXPECT_EQ(s->lessonPlayer(), nullptr);
    // From the heading at entry 1, "btnnext" moves to entry 2. The file number is the entry index
    // plus one, so entry 2 plays rj1_3.less.
    s->FlashbgFSCommand(QStringLiteral("btnnext"), {});
    EXPECT_EQ(lessonName(s), QStringLiteral("rj1_3.less"));
    EXPECT_TRUE(s->lessonPlayer()->isLoaded());
    EXPECT_EQ(s->flashbg->movieProperty(QStringLiteral("str_biaoti")), s->lbList->items().at(2));
    s->close();

    // With remember on the remembered volume opens.
    SettingsStore::values().bRemkejian = true;
    SettingsStore::values().ikejian_book = 7;
    s->show();
    EXPECT_EQ(s->volume(), 7);
    EXPECT_TRUE(s->rememberOn());
    EXPECT_EQ(s->lbList->items().strings(), f.catalogueEntries(QStringLiteral("rj"), 7));
    EXPECT_EQ(s->flashbg->variable(QStringLiteral("chkRem")), QStringLiteral("1"));
    EXPECT_EQ(s->flashbg->variable(QStringLiteral("kejian_book")), QStringLiteral("7"));
}

TEST(CoursewareScreen, ChoosingVolumeSevenWithRememberOffLeavesTheRememberedVolumeAlone)
{
    // Remember starts on with volume 3, which opens first. Turning it off and choosing volume 7
    // must change only what is shown.
    CoursewareFixture f(true, 3);
    CoursewareScreen *s = f.open();
    EXPECT_EQ(s->volume(), 3);
    s->FlashbgFSCommand(QStringLiteral("chkRem"), QStringLiteral("0"));
    s->FlashbgFSCommand(QStringLiteral("choicebook"), QStringLiteral("7"));
    EXPECT_EQ(s->volume(), 7);
    EXPECT_EQ(s->lbList->items().strings(), f.catalogueEntries(QStringLiteral("rj"), 7));
    EXPECT_EQ(s->pnl_title->text(), QStringLiteral("四年级上册"));
    s->FlashbgFSCommand(QStringLiteral("btnnext"), {});
    EXPECT_EQ(lessonName(s), QStringLiteral("rj7_3.less"));
    // Read back from the settings store: the stored volume stays 3 and the switch is stored as
    // off, both on disk and in memory.
    EXPECT_EQ(SettingsStore::readInt(QStringLiteral("TongbuSet"), QStringLiteral("ikejian_book")), 3);
    EXPECT_EQ(SettingsStore::readBool(QStringLiteral("UserSet"), QStringLiteral("bRemkejian")), false);
    EXPECT_EQ(SettingsStore::values().ikejian_book, 3);

    // With the switch on, the choice is kept; a volume outside 1..12 changes nothing.
    s->FlashbgFSCommand(QStringLiteral("chkRem"), QStringLiteral("1"));
    // With the switch on, choosing volume 11 is stored at once, together with the switch.
    s->FlashbgFSCommand(QStringLiteral("choicebook"), QStringLiteral("11"));
    EXPECT_EQ(SettingsStore::readInt(QStringLiteral("TongbuSet"), QStringLiteral("ikejian_book")), 11);
    EXPECT_EQ(SettingsStore::readBool(QStringLiteral("UserSet"), QStringLiteral("bRemkejian")), true);
    // 13 is outside 1..12 and the second value is not a number. Both are ignored, so neither the
    // shown nor the stored volume leaves 11.
    s->FlashbgFSCommand(QStringLiteral("choicebook"), QStringLiteral("13"));
    s->FlashbgFSCommand(QStringLiteral("choicebook"), QStringLiteral("七"));
    EXPECT_EQ(s->volume(), 11);
    EXPECT_EQ(SettingsStore::readInt(QStringLiteral("TongbuSet"), QStringLiteral("ikejian_book")), 11);
}

TEST(CoursewareScreen, AnotherBookNamesNoLessonOfTheFormerOneAndItsListStaysAboveTheTab)
{
    CoursewareFixture f(false, 1);
    CoursewareScreen *s = f.open();
    s->FlashbgFSCommand(QStringLiteral("btnnext"), {});
    ASSERT_NE(s->lessonPlayer(), nullptr);
    EXPECT_EQ(s->flashbg->movieProperty(QStringLiteral("str_biaoti")), s->lbList->items().at(2));

    // While the books are chosen the lesson and its volume tab are out of the way.
    s->FlashbgFSCommand(QStringLiteral("btnmulu"), {});
    // "btn_book" starts choosing a book. The list and the volume tab are hidden so they do not
    // cover the choice.
    s->FlashbgFSCommand(QStringLiteral("btn_book"), {});
    EXPECT_FALSE(s->lbList->isVisible());
    EXPECT_FALSE(s->pnl_title->isVisible());

    // Volume 7 opens on a unit heading: nothing plays, so nothing of volume 1 is named.
    s->FlashbgFSCommand(QStringLiteral("choicebook"), QStringLiteral("7"));
    // The test relies on volume 7's entry 1 being a heading. Otherwise an empty str_biaoti would
    // not show that the old title was cleared.
    ASSERT_TRUE(LessonList::isGroupHeading(s->lbList->items().at(1)));
    EXPECT_EQ(s->flashbg->movieProperty(QStringLiteral("str_biaoti")), QString());
    EXPECT_TRUE(s->pnl_title->isVisible());
    EXPECT_EQ(s->pnl_title->text(), QStringLiteral("四年级上册"));
    // Children are listed in stacking order, so a later index means the list is drawn above the
    // tab.
    const auto listAboveTab = [s] {
        const QObjectList &stack = s->children();
        return stack.indexOf(s->lbList) > stack.indexOf(s->pnl_title);
    };
    ASSERT_TRUE(s->lbList->isVisible());
    EXPECT_TRUE(listAboveTab());
    s->FlashbgFSCommand(QStringLiteral("btnnext"), {});
    EXPECT_EQ(lessonName(s), QStringLiteral("rj7_3.less"));
    EXPECT_EQ(s->flashbg->movieProperty(QStringLiteral("str_biaoti")), s->lbList->items().at(2));
    // The tab sits at the top-left corner of the lesson player once a lesson plays.
    EXPECT_EQ(s->pnl_title->pos(), s->lessonPlayer()->pos());
    ASSERT_TRUE(s->lbList->isVisible());
    EXPECT_TRUE(listAboveTab());
}

TEST(CoursewareScreen, PriorAndNextStopAtTheEndsWithAWarning)
{
    CoursewareFixture f(false, 1);
    CoursewareScreen *s = f.open();
    const QString title = QStringLiteral("[ 同步课件 ] 说明！");
    // The screen opens on entry 1, the first reachable entry, so moving back warns at once without
    // moving.
    s->FlashbgFSCommand(QStringLiteral("btnprev"), {});
    ASSERT_EQ(f.recorders.messages.shown.size(), 1);
    EXPECT_EQ(f.recorders.messages.shown.at(0).title, title);
    EXPECT_EQ(f.recorders.messages.shown.at(0).text, QStringLiteral("已经是第一个学习内容！"));
    EXPECT_EQ(s->currentIndex(), 1);

    s->FlashbgFSCommand(QStringLiteral("btnnext"), {});
    s->FlashbgFSCommand(QStringLiteral("btnprev"), {});
    EXPECT_EQ(s->currentIndex(), 1);
    s->FlashbgFSCommand(QStringLiteral("btnprev"), {});
    // Entry 0 is never selected. A second step back from entry 1 warns again instead of moving,
    // making two messages in all.
    EXPECT_EQ(s->currentIndex(), 1) << "entry 0 is never reached";
    EXPECT_EQ(f.recorders.messages.shown.size(), 2);

    // Walking to the end passes unit headings and warns at the last lesson.
    const int count = s->lbList->count();
    // Two presses more than the list has entries overrun the end. The index stops at count - 1,
    // whose file number is count.
    for (int i = 0; i < count + 2; ++i)
        s->FlashbgFSCommand(QStringLiteral("btnnext"), {});
    EXPECT_EQ(s->currentIndex(), count - 1);
    EXPECT_EQ(lessonName(s), QStringLiteral("rj1_%1.less").arg(count));
    EXPECT_EQ(f.recorders.messages.shown.last().text,
              QStringLiteral("已经是最后一个学习内容！\n\n你可以通过右上方的［目录］按钮进行浏览学习！"));
}

TEST(CoursewareScreen, AUnitHeadingPlaysNothing)
{
    CoursewareFixture f(false, 1);
    CoursewareScreen *s = f.open();
    s->lbListItemClick(2);
    QmlMovie *playing = s->lessonPlayer();
    ASSERT_NE(playing, nullptr);
    // Searches from entry 3 for the first heading after the playing lesson. The ASSERT makes sure
    // one exists.
    int heading = 3;
    while (heading < s->lbList->count() && !LessonList::isGroupHeading(s->lbList->items().at(heading)))
        ++heading;
    ASSERT_LT(heading, s->lbList->count());
    s->lbListItemClick(heading);
    settle();
    // Clicking a heading keeps the same player object, the same index and the same file. The
    // settle first lets any queued reaction run.
    EXPECT_EQ(s->lessonPlayer(), playing);
    EXPECT_EQ(s->currentIndex(), 2);
    EXPECT_EQ(lessonName(s), QStringLiteral("rj1_3.less"));
}

TEST(CoursewareScreen, DoubleClickMaximisesAndTheExitButtonRestoresTheExactBounds)
{
    CoursewareFixture f(false, 1);
    CoursewareScreen *s = f.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    s->lbListItemClick(2);
    QmlMovie *player = s->lessonPlayer();
    ASSERT_NE(player, nullptr);
    const QRect before = player->geometry();
    // Before maximising, the player fills the screen's lesson stage and the tab is pinned to its
    // corner.
    EXPECT_EQ(before, s->lessonStageRect());
    EXPECT_EQ(s->pnl_title->pos(), before.topLeft());

    auto *view = player->findChild<QQuickWidget *>();
    ASSERT_NE(view, nullptr);
    // A real double click inside the lesson's view, not a command, maximises the player over the
    // whole screen.
    QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(40, 200));
    EXPECT_TRUE(s->lessonMaximised());
    EXPECT_EQ(player->geometry(), s->rect());
    EXPECT_TRUE(s->btnnotfull->isVisible());
    // The restore button sits 6 pixels from the right edge and 5 from the top while the lesson
    // fills the screen.
    EXPECT_EQ(s->btnnotfull->geometry().right(), s->width() - 6);
    EXPECT_EQ(s->btnnotfull->y(), 5);

    QTest::mouseClick(s->btnnotfull, Qt::LeftButton);
    EXPECT_FALSE(s->lessonMaximised());
    EXPECT_EQ(player->geometry(), before);
    // The exact earlier rectangle comes back, and the tab returns to its corner.
    EXPECT_EQ(s->pnl_title->pos(), before.topLeft());
}

TEST(CoursewareScreen, TheListOpensAtTheLeftEdgeAndClosesOnAClickOutside)
{
    CoursewareFixture f(false, 1);
    CoursewareScreen *s = f.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    auto *view = s->flashbg->findChild<QQuickWidget *>();
    QTest::mouseMove(view, QPoint(400, 300));
    EXPECT_FALSE(s->lbList->isVisible());
    // Moving the pointer to the left edge shows the list for a moment; moving away hides it again.
    QTest::mouseMove(view, QPoint(5, 300));
    EXPECT_TRUE(s->lbList->isVisible());
    QTest::mouseMove(view, QPoint(500, 300));
    EXPECT_FALSE(s->lbList->isVisible());

    s->FlashbgFSCommand(QStringLiteral("btnmulu"), {});
    EXPECT_TRUE(s->listOpened());
    EXPECT_TRUE(s->lbList->isVisible());
    // An opened list spans the full height from the top-left corner.
    EXPECT_EQ(s->lbList->geometry(), QRect(0, 0, s->lbList->width(), s->height()));
    QTest::mouseMove(view, QPoint(500, 300));
    EXPECT_TRUE(s->lbList->isVisible()) << "an opened list stays while the pointer moves";
    // A click on a lesson row plays it; a click outside the list closes it.
    const int lesson = 4;
    ASSERT_FALSE(LessonList::isGroupHeading(s->lbList->items().at(lesson)));
    QTest::mouseClick(s->lbList, Qt::LeftButton, {}, s->lbList->itemRect(lesson).center());
    EXPECT_EQ(s->currentIndex(), lesson);
    // A click in the movie outside the list, well right of it, closes the opened list.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(700, 20));
    EXPECT_FALSE(s->listOpened());
    EXPECT_FALSE(s->lbList->isVisible());
}

// The pupil's road: the menu tile of the main window opens the courseware; the movie's buttons
// play lessons and turn their pages; a real warning box is closed by its button.
TEST(CoursewareScreen, RealPathFromTheMainWindowForEachEdition)
{
    for (const QString &code : {QStringLiteral("rj"), QStringLiteral("sj"), QStringLiteral("bsd")}) {
        SCOPED_TRACE(code.toStdString());
        CoursewareFixture f(false, 1, code);
        Messages::install(nullptr);  // real message boxes
        MainWindow main;
        main.setAskEdition(false);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        // The menu tile's command "btn_tbkj" is found in the main window's movie and clicked like
        // a pupil would.
        clickItem(main.movie(), commandItem(main.movie()->rootItem(), QStringLiteral("btn_tbkj")));
        settle();
        auto *s = qobject_cast<CoursewareScreen *>(ScreenRegistry::existing(QStringLiteral("CoursewareScreen")));
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
        // The edition from the fixture decides the list: each code shows its own volume 1.
        EXPECT_EQ(s->lbList->items().strings(), f.catalogueEntries(code, 1));

        clickItem(s->flashbg, commandItem(s->flashbg->rootItem(), QStringLiteral("btnnext")));
        settle();
        EXPECT_EQ(lessonName(s), code + QStringLiteral("1_3.less"));
        QmlMovie *lesson = s->lessonPlayer();
        ASSERT_TRUE(lesson && lesson->isLoaded());
        QObject *book = lesson->rootItem()->findChild<QObject *>(QStringLiteral("book"));
        ASSERT_NE(book, nullptr);
        // The lesson's book title equals the list entry that was played.
        EXPECT_EQ(book->property("title").toString(), s->lbList->items().at(2));
        auto *next = lesson->rootItem()->findChild<QQuickItem *>(QStringLiteral("lessonNext"));
        clickItem(lesson, next);
        EXPECT_EQ(book->property("page").toInt(), 1) << "the title page turns to the first idea";

        // Back to the first lesson, then one more "上一个" reaches the heading: a real warning.
        QStringList boxes;
        // A real modal box blocks the click that opens it. A timer polling every 20 ms records the
        // box text and closes it so the click returns.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes << box->text();
                // Clicks OK when the box has one, and otherwise its first button.
                box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->buttons().first()->click();
            }
        });
        closer.start(20);
        QQuickItem *prev = commandItem(s->flashbg->rootItem(), QStringLiteral("btnprev"));
        // The first "btnprev" moves from entry 2 to entry 1 without a box. The second meets the
        // start and warns.
        clickItem(s->flashbg, prev);
        settle();
        EXPECT_EQ(s->currentIndex(), 1);
        clickItem(s->flashbg, prev);
        settle();
        closer.stop();
        // Exactly one box shows that only the second press warned, and with the expected text.
        EXPECT_EQ(boxes, QStringList{QStringLiteral("已经是第一个学习内容！")});
        EXPECT_EQ(s->currentIndex(), 1);

        // The movie's exit button hides the screen.
        clickItem(s->flashbg, commandItem(s->flashbg->rootItem(), QStringLiteral("btnexit")));
        settle();
        EXPECT_FALSE(s->isVisible());
    }
}
