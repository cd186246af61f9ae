/*
 * Checks that the games' data movies load and declare the variables their screens set, that the
 * picture archives hold every picture the screens can ask for, and that each game screen renders
 * at two window sizes. Each test points the program at the built data through gamestest::BuiltData
 * for its whole scope. The screen test seeds the global random source so boards repeat, drives
 * each screen through its handler methods into a known state, then captures it with ScreenShots.
 * Shell::resetParked runs before and after that test so parked main-window state does not carry
 * over.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QQuickItem>
#include <QTest>

#include "CountingRules.h"
#include "CountingScreen.h"
#include "FigureDrawings.h"
#include "GamesTestSupport.h"
#include "NumberGamesScreen.h"
#include "PictureArchive.h"
#include "QmlMovie.h"
#include "Random.h"
#include "Shell.h"
#include "SortingRules.h"
#include "SortingScreen.h"
#include "TestSupport.h"

namespace {

// Renders screens and pictures. With QORIVO_SCREENSHOTS set to a folder they are written there
// (after the movies' opening animations have run).
class ScreenShots
{
public:
    // The folder is read once; when it is empty, images are still checked but nothing is written
    // and no time is spent waiting.
    ScreenShots() : m_folder(qEnvironmentVariable("QORIVO_SCREENSHOTS")) {}

    // The 900 ms wait runs only when shots are saved, so ordinary runs stay fast. The widget is
    // grabbed twice: once for the saved image and once for the size check.
    void take(QWidget *w, const QString &name)
    {
        if (!m_folder.isEmpty())
            QTest::qWait(900);
        QCoreApplication::processEvents();
        save(w->grab().toImage(), name);
        // A screen that does not fill its resized area at either window size fails here, reported
        // with the shot's name.
        EXPECT_EQ(w->grab().size(), w->size()) << name.toStdString();
    }
    void save(const QImage &image, const QString &name)
    {
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        if (!m_folder.isEmpty()) {
            QDir().mkpath(m_folder);
            image.save(m_folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
    }

private:
    QString m_folder;
};

}

// Every movie must load and report a 768x480 stage. Each listed variable must be a property of the
// movie's root item; indexOfProperty returns -1 for a missing one, which fails with the movie and
// variable named.
TEST(GamesMovies, LoadAndDeclareTheirVariables)
{
    gamestest::BuiltData data;
    const struct { const char *movie; QStringList variables; } movies[] = {
        {"numgames.dat", {"game", "form", "lblstate", "lbltime", "lblinfo"}},
        {"counting.dat", {"level", "lblcount", "lblabout", "btna", "btnb", "btnc", "btnd"}},
        {"sorting.dat", {"lbltime", "lblcount", "lblright", "lblwrong", "lbltopic"}},
    };
    for (const auto &m : movies) {
        QmlMovie movie;
        ASSERT_TRUE(movie.loadDataMovie(QString::fromLatin1(m.movie))) << m.movie;
        EXPECT_EQ(movie.stageSize(), QSize(768, 480)) << m.movie;
        for (const QString &name : m.variables)
            EXPECT_GE(movie.rootItem()->metaObject()->indexOfProperty(name.toUtf8().constData()), 0) << m.movie << ' ' << name.toStdString();
    }
}

TEST(GamesPictures, ArchivesHoldEveryPictureTheScreensAskFor)
{
    gamestest::BuiltData data;
    PictureArchive boards(QStringLiteral("bgshow.dll"));
    ASSERT_TRUE(boards.isOpen());
    for (int i = 1; i <= 15; ++i)
        EXPECT_FALSE(boards.picture(QStringLiteral("bg%1").arg(i), QStringLiteral("JPG")).isNull()) << i;
    // Every figure kind's drawings must exist in each of the three level archives. The 30 NP
    // pictures are checked only in the level-1 archive.
    for (int level = 1; level <= 3; ++level) {
        PictureArchive sys(QStringLiteral("sys%1.dll").arg(level));
        ASSERT_TRUE(sys.isOpen());
        for (const FigureKind &k : figureKinds())
            for (int j = 1; j <= k.drawings; ++j)
                EXPECT_FALSE(sys.picture(k.prefix + QString::number(j), QStringLiteral("png")).isNull()) << level << ' ' << j;
        if (level == 1) {
            for (int n = 1; n <= 30; ++n)
                EXPECT_FALSE(sys.picture(QStringLiteral("NP%1").arg(n), QStringLiteral("png")).isNull()) << n;
        }
    }
    PictureArchive cards(QStringLiteral("cjpx.dll"));
    ASSERT_TRUE(cards.isOpen());
    // Every picture a task can draw: rnd(1, n) for each family.
    const QList<QPair<QString, int>> families{{QStringLiteral("daxiao"), 26}, {QStringLiteral("cuxi"), 11}, {QStringLiteral("kuanzhai"), 8},
                                              {QStringLiteral("gaoai"), 15}, {QStringLiteral("changduan"), 11}};
    for (const auto &f : families)
        for (int i = 1; i <= f.second; ++i)
            EXPECT_FALSE(cards.picture(f.first + QString::number(i), QStringLiteral("JPG")).isNull()) << f.first.toStdString() << i;
    // One past the daxiao family's count must be missing, so 26 is that family's exact upper
    // bound.
    EXPECT_TRUE(cards.picture(QStringLiteral("daxiao27"), QStringLiteral("JPG")).isNull());
    // A missing archive reports itself closed and hands back null pictures instead of failing.
    PictureArchive missing(QStringLiteral("nothing.dll"));
    EXPECT_FALSE(missing.isOpen());
    EXPECT_TRUE(missing.picture(QStringLiteral("bg1"), QStringLiteral("JPG")).isNull());
}

TEST(GamesLook, ScreensRenderAtBothSizes)
{
    gamestest::BuiltData data;
    testsupport::ScopedRecorders recorders;
    Random::global().seed(8);
    Shell::resetParked();
    ScreenShots shots;
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        // Only the 1920-wide size passes the 1500 test, so the 1024x768 shots keep their plain
        // names.
        const QString suffix = size.width() > 1500 ? QStringLiteral("-1920") : QString();
        {
            NumberGamesScreen s;
            s.resize(size);
            s.show();
            s.btnjsClick();
            // Starts the sum game and selects one cell, so the shot shows a selection.
            s.btnclick(NumberGamesScreen::index(1, 1));
            shots.take(&s, QStringLiteral("games-numbers") + suffix);
            s.btnfsClick();
            s.btnbeginClick();
            // With the code fixed at 3816, guess 1234 has no digit in place and holds 3 and 1
            // elsewhere, giving 0A2B. Guess 3861 has 3 and 8 in place and 6 and 1 swapped, giving
            // 2A2B. The shot therefore shows two known history lines.
            s.setCode({3, 8, 1, 6});
            s.lblaClick(1);
            for (int d : {1, 2, 3, 4})
                s.imgoneClick(d);
            s.imgokClick();
            s.lblaClick(1);
            for (int d : {3, 8, 6, 1})
                s.imgoneClick(d);
            s.imgokClick();
            shots.take(&s, QStringLiteral("games-guess") + suffix);
        }
        {
            CountingScreen s;
            s.resize(size);
            s.show();
            counting::Question q;
            q.kind = 3;
            q.answer = 7;
            q.prompt = counting::objectPrompt(3);
            // Seed 4 fixes the object slots and answer buttons of this hand-built kind-3 question
            // with answer 7. Clicking its right button shows the answered state.
            Random r(4);
            counting::fillObjectSlots(q, r);
            counting::fillObjectAnswers(q, r);
            s.presentQuestion(q);
            s.btnaClick(q.rightButton);
            shots.take(&s, QStringLiteral("games-counting") + suffix);
            s.Timer1Timer();
        }
        {
            SortingScreen s;
            s.resize(size);
            s.show();
            Random r(3);
            sorting::Task picture;
            // Tasks are drawn from one generator until the wanted kind appears, so the shot does
            // not depend on which kind the seed yields first. The Speed task below continues from
            // the same generator state.
            do
                picture = sorting::newTask(r);
            while (picture.kind != sorting::Height);
            s.presentTask(picture);
            shots.take(&s, QStringLiteral("games-sorting") + suffix);
            sorting::Task speed;
            do
                speed = sorting::newTask(r);
            while (speed.kind != sorting::Speed);
            s.presentTask(speed);
            // Two cards already placed.
            for (int k : {0, 1}) {
                // Drags card k onto slot k by pressing on the card, moving to the slot frame's
                // position and releasing.
                s.spic1MouseDown(k, s.card(k)->pos());
                s.dragMove(s.slotFrame(k)->pos());
                s.dragRelease();
            }
            shots.take(&s, QStringLiteral("games-sorting-speed") + suffix);
        }
    }
    Shell::resetParked();
}

TEST(GamesLook, OneFigureDrawingPerKindAndLevel)
{
    gamestest::BuiltData data;
    ScreenShots shots;
    for (int level = 1; level <= 3; ++level) {
        PictureArchive sys(QStringLiteral("sys%1.dll").arg(level));
        // The sheet is a 4-by-2 grid of 480x330 cells, with room for eight figure kinds.
        QImage sheet(4 * 480, 2 * 330, QImage::Format_RGB32);
        sheet.fill(QColor(0xe6, 0xf7, 0xff));
        QPainter p(&sheet);
        QFont f(QStringLiteral("Noto Sans CJK SC"));
        f.setPixelSize(22);
        p.setFont(f);
        int i = 0;
        for (const FigureKind &k : figureKinds()) {
            // Picks a drawing in 1..drawings that shifts with the level and the kind's index. For
            // example, at level 2, kind index 1 with 5 drawings gives 1 + 7 % 5 = 3.
            const int j = 1 + (level * 3 + i) % k.drawings;
            const QImage picture = sys.image(k.prefix + QString::number(j), QStringLiteral("png"));
            ASSERT_FALSE(picture.isNull());
            // Column is i % 4 and row is i / 4. Each image is inset 6 px from the left and starts
            // 36 px down, leaving a label band above it. For example, i = 5 gives x = 486 and y =
            // 366.
            const QRect cell((i % 4) * 480 + 6, (i / 4) * 330 + 36, 468, 288);
            p.drawImage(cell, picture);
            p.setPen(QColor(0x2d, 0x3a, 0x4a));
            // The answer is looked up by level, then by drawing, both converted to zero-based
            // indexes.
            p.drawText(QRect(cell.x(), cell.y() - 34, cell.width(), 32), Qt::AlignCenter,
                       QStringLiteral("%1%2  %3  答案 %4").arg(k.prefix).arg(j).arg(k.prompt).arg(k.answers[level - 1].at(j - 1)));
            ++i;
        }
        // The painter must end before the sheet is saved, so the finished image is written.
        p.end();
        shots.save(sheet, QStringLiteral("games-figures-level%1").arg(level));
    }
}
