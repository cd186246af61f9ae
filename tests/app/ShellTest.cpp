/*
 * Checks the main window's command table, the shell that parks and restores the main window, and
 * how MainWindow turns movie commands into screens. MainDispatch maps each command to a screen
 * name and a mode that says whether the main window hides, stays, or keeps a backdrop. MainWindow
 * looks the screen up in ScreenRegistry, where these tests register plain widgets under those
 * names. Shell and registry state are global, so tests reset the parked flag first and clear the
 * main window, backdrop or registry at the end.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include "MainDispatch.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "Shell.h"
#include "TestSupport.h"
#include "MainWindow.h"
#include "QmlMovie.h"

using testsupport::TempDataRoot;

TEST(Dispatch, TableOfTheNineteenCommands)
{
    using MainDispatch::MainMode;
    struct Case { const char *command; const char *screen; MainMode mode; };
    const Case cases[] = {
        {"btn_tbkj", "CoursewareScreen", MainMode::Hide}, {"btn_tmcz", "SearchScreen", MainMode::Hide},
        {"btn_zgl", "PatternScreen", MainMode::Hide}, {"btn_aoshu", "OlympiadPaperScreen", MainMode::Hide},
        {"btn_aoshushijuan", "OlympiadStoredPapersScreen", MainMode::Hide}, {"btn_aoshuliti", "OlympiadExamplesScreen", MainMode::Hide},
        {"btn_fkss", "SpeedDrillScreen", MainMode::Hide}, {"btn_kcb", "TimetableScreen", MainMode::Stays},
        {"btn_qwss", "PuzzleScreen", MainMode::Hide}, {"btn_sys", "CountingScreen", MainMode::Hide},
        {"btn_cjpx", "SortingScreen", MainMode::Hide}, {"btn_sxyx", "NumberGamesScreen", MainMode::Hide},
        {"btn_sxgj", "MathToolsScreen", MainMode::Hide}, {"btn_tmsc", "FavouritesScreen", MainMode::Hide},
        {"btn_zstz", "KnowledgeScreen", MainMode::Hide}, {"btn_tbcs", "SectionChooser", MainMode::Backdrop},
        {"btn_tmdy", "SectionChooser", MainMode::Backdrop}, {"btn_zhcs", "FinalTestChooser", MainMode::Backdrop},
        {"btn_cjqx", "ScoreChart", MainMode::Hide},
    };
    // The table holds exactly the listed rows, so a command added to the table without a case here
    // makes this check fail.
    EXPECT_EQ(MainDispatch::table().size(), std::size(cases));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        const MainDispatch::Row *row = MainDispatch::find(QString::fromLatin1(c.command));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->screen, QString::fromLatin1(c.screen));
        EXPECT_EQ(row->mode, c.mode);
    }
    // Lookup is exact, so the same name in capitals finds no row.
    EXPECT_EQ(MainDispatch::find(QStringLiteral("BTN_ZGL")), nullptr);  // exact, case-sensitive
    EXPECT_EQ(MainDispatch::find(QStringLiteral("btn_unknown")), nullptr);
    // caption joins the grade, passed as text, to the words for the chosen preparation; for
    // example, 三 with OlympiadCaption gives 三年级奥数.
    EXPECT_EQ(MainDispatch::caption(MainDispatch::Preparation::OlympiadCaption, QStringLiteral("三")), QStringLiteral("三年级奥数"));
    EXPECT_EQ(MainDispatch::caption(MainDispatch::Preparation::OlympiadPapersCaption, QStringLiteral("六")), QStringLiteral("六年级奥数试卷"));
    EXPECT_EQ(MainDispatch::caption(MainDispatch::Preparation::OlympiadExamplesCaption, QStringLiteral("一")), QStringLiteral("一年级奥数精品例题"));
}

TEST(Shell, TwoTogglesReturnToTheStart)
{
    // The parked flag is global and may be left over from another test, so it is reset before the
    // toggles.
    Shell::resetParked();
    QWidget main;
    main.resize(800, 600);
    Shell::setMainWindow(&main);
    main.show();
    EXPECT_EQ(Shell::mainLeft(), 0);
    Shell::toggleMainWindow();
    EXPECT_TRUE(Shell::mainParked());
    // Parking moves the window left by its own width, so an 800-pixel-wide window goes to -800,
    // and it also hides the window.
    EXPECT_EQ(Shell::mainLeft(), -800);
    EXPECT_FALSE(main.isVisible());
    Shell::toggleMainWindow();
    EXPECT_FALSE(Shell::mainParked());
    EXPECT_EQ(Shell::mainLeft(), 0);
    EXPECT_TRUE(main.isVisible());
    Shell::setMainWindow(nullptr);
}

TEST(MainWindow, SettingsButtonMovesToTheEndOnNarrowScreens)
{
    // The order depends only on the width given. At 1280 the settings button is at index 5 and
    // quit is last; at 800 quit takes index 5 and settings goes last.
    const QStringList wide = MainWindow::toolbarOrder(1280);
    EXPECT_EQ(wide.indexOf(QStringLiteral("TB_Set")), 5);
    EXPECT_EQ(wide.last(), QStringLiteral("TB_Quit"));
    const QStringList narrow = MainWindow::toolbarOrder(800);
    EXPECT_EQ(narrow.last(), QStringLiteral("TB_Set"));
    EXPECT_EQ(narrow.indexOf(QStringLiteral("TB_Quit")), 5);
}

TEST(MainWindow, ToolbarStatusAndMenus)
{
    TempDataRoot root;
    ASSERT_TRUE(root.writeFile(QStringLiteral("self/Set.ini"), "[BasicSet]\nBanBen=江苏教育出版社\n"));
    MainWindow main;
    // This is turned off so that no edition prompt comes up during the test.
    main.setAskEdition(false);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Qorivo"));
    EXPECT_EQ(main.statusPanel(0), QStringLiteral("精心制作，无任何广告"));
    // The second panel shows the edition name read from the file written above.
    EXPECT_EQ(main.statusPanel(1), QStringLiteral("教材版本：《江苏教育出版社》"));
    QToolButton *first = main.toolButton(QStringLiteral("TB_kwxx"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isChecked());
    EXPECT_EQ(first->defaultAction()->text(), QStringLiteral("    同步课堂    "));
    EXPECT_EQ(main.currentMenu(), QStringLiteral("kczx.dat"));
    QToolButton *puzzles = main.toolButton(QStringLiteral("tb_wordStudy"));
    // The toolbar buttons form one exclusive group, and each button loads its own menu file.
    puzzles->click();
    EXPECT_EQ(main.currentMenu(), QStringLiteral("xxyd.dat"));
    EXPECT_TRUE(puzzles->isChecked());
    EXPECT_FALSE(first->isChecked());  // one pressed at a time
    main.toolButton(QStringLiteral("TB_Szb"))->click();
    EXPECT_EQ(main.currentMenu(), QStringLiteral("syszs.txt"));
}

TEST(MainWindow, MenuIsMadeAtItsShownSizeAndThePanelShowsWithoutIt)
{
    TempDataRoot root;
    MainWindow main;
    main.setAskEdition(false);
    // The menu covers its panel before the window shows, at the size it is shown.
    const QSize made = main.movie()->size();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const QWidget *panel = main.centralWidget();
    EXPECT_EQ(made, main.movie()->size());
    // The movie is shifted up by 17 pixels and made 17 pixels taller, so its top 17 pixels lie
    // above the panel.
    EXPECT_EQ(main.movie()->geometry(), QRect(0, -17, panel->width(), panel->height() + 17));
    // Under the menu the panel paints nothing; without it, the panel shows its own colour.
    main.movie()->hide();
    const QImage shot = main.grab().toImage();
    const QPoint middle = panel->mapTo(&main, panel->rect().center());
    EXPECT_EQ(shot.pixelColor(middle), QColor(0xea, 0xf6, 0xff));
}

TEST(MainWindow, DispatchOpensRegisteredScreensAndParksTheMainWindow)
{
    TempDataRoot root;
    Shell::resetParked();
    MainWindow main;
    main.setAskEdition(false);
    main.show();

    QWidget *opened = nullptr;
    int created = 0;
    // Screens are registered by name with a life and a factory. The factories here count their
    // calls in created and record the widget they make in opened.
    ScreenRegistry::add({QStringLiteral("PatternScreen"), ScreenLife::LongLived, [&] {
                             ++created;
                             opened = new QWidget;
                             return static_cast<QObject *>(opened);
                         }, {}});
    // The per-use screen deletes itself on close, so each command for it makes a new widget.
    ScreenRegistry::add({QStringLiteral("OlympiadPaperScreen"), ScreenLife::PerUse, [&] {
                             ++created;
                             auto *w = new QWidget;
                             w->setAttribute(Qt::WA_DeleteOnClose);
                             opened = w;
                             return static_cast<QObject *>(w);
                         }, {}});

    // A command whose screen is not there opens nothing and leaves the main window in view.
    main.onMovieCommand(QStringLiteral("btn_sys"), QString());
    main.onMovieCommand(QStringLiteral("btn_nothing"), QString());
    EXPECT_FALSE(Shell::mainParked());
    EXPECT_EQ(created, 0);

    main.onMovieCommand(QStringLiteral("btn_zgl"), QString());
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    // the 20 ms park timer runs on the event loop
    EXPECT_TRUE(QTest::qWaitFor([] { return Shell::mainParked(); }, 2000));
    Shell::toggleMainWindow();  // the screen's close handler brings it back
    EXPECT_FALSE(Shell::mainParked());

    // Per-use screens are created anew each time and get their caption from the args.
    main.onMovieCommand(QStringLiteral("btn_aoshu"), QStringLiteral("三"));
    EXPECT_EQ(opened->windowTitle(), QStringLiteral("三年级奥数"));
    QWidget *firstOlympiad = opened;
    main.onMovieCommand(QStringLiteral("btn_aoshu"), QStringLiteral("四"));
    EXPECT_NE(opened, firstOlympiad);
    // One call for the pattern screen plus two for the per-use screen gives 3.
    EXPECT_EQ(created, 3);
    firstOlympiad->close();
    opened->close();
    // The registry is global, so the registered screens are removed for the tests that follow.
    ScreenRegistry::destroyAll();
}

TEST(MainWindow, BackdropCommandsSetTheChooserModeAndKeepTheMainWindow)
{
    TempDataRoot root;
    Shell::resetParked();
    MainWindow main;
    main.setAskEdition(false);
    main.show();
    ScreenRegistry::add({QStringLiteral("SectionChooser"), ScreenLife::LongLived,
                         [] { return static_cast<QObject *>(new QWidget); }, {}});
    // btn_tmdy and btn_tbcs open the same chooser. Print mode is on for the first and off for the
    // second.
    main.onMovieCommand(QStringLiteral("btn_tmdy"), QString());
    EXPECT_TRUE(Shell::sectionChooserPrintMode);
    EXPECT_TRUE(Shell::backdropVisible());
    main.onMovieCommand(QStringLiteral("btn_tbcs"), QString());
    EXPECT_FALSE(Shell::sectionChooserPrintMode);
    // This waits past the park delay, so any park that had been scheduled would have happened
    // before the check.
    QTest::qWait(60);
    EXPECT_FALSE(Shell::mainParked());
    // The backdrop and the registry are shared state and are cleared before the next test.
    Shell::hideBackdrop();
    ScreenRegistry::destroyAll();
}
