/*
 * Grabs the courseware screen at two window sizes and on four lesson pages, and checks that each
 * grab has the widget's own size. When the screenshots environment variable names a folder, each
 * grab is also saved there as a PNG. The screen comes from the screen registry after a settings
 * file with remember on, volume 1 and edition "rj" is loaded. Each lesson page is reached by
 * choosing a volume, clicking the lesson's list entry and calling goTo on the lesson's "book"
 * object.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QQuickItem>
#include <QTest>

#include "CoursewareData.h"
#include "CoursewareScreen.h"
#include "LessonList.h"
#include "PlaylistBox.h"
#include "QmlMovie.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "Shell.h"
#include "TestSupport.h"

namespace {

// Saves grabs into $QORIVO_SCREENSHOTS when it is set (after letting the pictures move).
void shoot(QWidget *w, const QString &name, int settleMs = 2800)
{
    // The settle wait only happens when pictures are saved, so ordinary runs stay fast while saved
    // shots show the animations at rest.
    const QString folder = qEnvironmentVariable("QORIVO_SCREENSHOTS");
    if (!folder.isEmpty())
        QTest::qWait(settleMs);
    QCoreApplication::processEvents();
    const QPixmap shot = w->grab();
    // The size check runs whether or not anything is saved, so a grab of a wrongly sized or empty
    // widget fails every run.
    EXPECT_EQ(shot.size(), w->size()) << name.toStdString();
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

int entryNamed(const CoursewareScreen *s, const QString &name)
{
    // Entry 0 is never searched, because the loop starts at 1. Unit headings that contain the name
    // are passed over, so a unit titled like its lesson is not chosen. With no match the result is
    // -1, which the page loop's ASSERT_GT stops on.
    const QStringList entries = s->lbList->items().strings();
    for (int i = 1; i < entries.size(); ++i)
        if (entries.at(i).contains(name) && !LessonList::isGroupHeading(entries.at(i)))
            return i;
    return -1;
}

}

TEST(CoursewareLook, ScreenWithItsListAndLessonPagesOfThreeTopics)
{
    testsupport::TempDataRoot root;
    testsupport::ScopedRecorders recorders;
    copyBuiltCourseware(root);
    // Remember on, volume 1 and edition "rj". The loaded values decide what the screen shows when
    // it first opens.
    root.writeFile(QStringLiteral("self/Set.ini"), "[UserSet]\nbRemkejian=1\n[TongbuSet]\nikejian_book=1\n[BasicSet]\n_kejian=rj\n");
    SettingsStore::loadFrom(root.path(QStringLiteral("self/Set.ini")));
    Shell::resetParked();
    // The factory registered here is what instanceAs below uses to build the screen reused for
    // every size and page.
    ScreenRegistry::add({QStringLiteral("CoursewareScreen"), ScreenLife::LongLived, [] { return new CoursewareScreen; }, {}});
    auto *s = ScreenRegistry::instanceAs<CoursewareScreen>(QStringLiteral("CoursewareScreen"));

    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        s->resize(size);
        s->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
        // A lesson is played first, so the list shot shows the list over a playing lesson rather
        // than over an empty stage.
        s->lbListItemClick(entryNamed(s, QStringLiteral("9加几")));
        // "btnmulu" opens the list, and the next check confirms it is visible before the shot.
        s->FlashbgFSCommand(QStringLiteral("btnmulu"), {});
        EXPECT_TRUE(s->lbList->isVisible());
        shoot(s, size.width() == 1024 ? QStringLiteral("courseware-list") : QStringLiteral("courseware-list-1920"), 1200);
        s->close();
    }

    // Lesson pages of three topics: making ten, a fraction bar being cut, a box unfolding.
    struct Page { int volume; const char *section; int page; const char *shot; const char *picture; };
    // Each row gives the volume, the section to find in that volume's list, the page for goTo, the
    // shot name and the picture the page must show. An empty picture marks the worked example
    // page.
    const Page pages[] = {
        {1, "9加几", 1, "courseware-lesson-tenframe", "tenframe"},
        {5, "几分之几", 1, "courseware-lesson-fraction", "fraction"},
        {10, "长方体", 1, "courseware-lesson-unfold", "unfold"},
        {1, "9加几", 3, "courseware-lesson-example", ""},
    };
    // Only 1024×768 is used for lesson pages; the two sizes were covered by the list shots above.
    s->resize(1024, 768);
    s->show();
    for (const Page &p : pages) {
        SCOPED_TRACE(p.shot);
        // The volume is chosen before searching, because the list holds only the current volume's
        // entries.
        s->FlashbgFSCommand(QStringLiteral("choicebook"), QString::number(p.volume));
        const int entry = entryNamed(s, QString::fromUtf8(p.section));
        ASSERT_GT(entry, 0);
        s->lbListItemClick(entry);
        // The list is hidden so the grab shows the lesson page rather than the list lying over it.
        s->lbList->hide();
        QObject *book = s->lessonPlayer()->rootItem()->findChild<QObject *>(QStringLiteral("book"));
        ASSERT_NE(book, nullptr);
        QMetaObject::invokeMethod(book, "goTo", Q_ARG(QVariant, p.page));
        // "current" is read as a map describing the page now shown; its "picture" or "kind" key
        // says which page was reached.
        const QVariantMap current = book->property("current").toMap();
        // For pages with a picture the key must match exactly. The example page is checked by its
        // kind instead and advanced once before the grab.
        if (*p.picture) {
            EXPECT_EQ(current.value(QStringLiteral("picture")).toString(), QString::fromUtf8(p.picture));
        } else {
            EXPECT_EQ(current.value(QStringLiteral("kind")).toString(), QStringLiteral("example"));
            QMetaObject::invokeMethod(book, "advance");  // the second step
        }
        shoot(s, QString::fromUtf8(p.shot));
    }
    s->close();
    ScreenRegistry::destroyAll();
}
