#include <gtest/gtest.h>

#include <QTest>

#include "GamesTestSupport.h"
#include "MainWindow.h"
#include "NumberGamesScreen.h"
#include "ScreenRegistry.h"
#include "Shell.h"
#include "TestSupport.h"

// The three games open from the main window's menu commands, park the main window, and bring it
// back when they close.
TEST(GamesFromMainWindow, MenuCommandsOpenEachGameAndClosingBringsTheMainWindowBack)
{
    gamestest::BuiltData data;
    testsupport::ScopedRecorders recorders;
    Shell::resetParked();
    MainWindow main;
    main.setAskEdition(false);
    main.show();
    const struct { const char *command, *screen; } games[] = {
        {"btn_sxyx", "NumberGamesScreen"}, {"btn_sys", "CountingScreen"}, {"btn_cjpx", "SortingScreen"}};
    for (const auto &g : games) {
        SCOPED_TRACE(g.screen);
        main.onMovieCommand(QString::fromLatin1(g.command), QString());
        auto *screen = qobject_cast<QWidget *>(ScreenRegistry::existing(QString::fromLatin1(g.screen)));
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(screen->metaObject()->className(), QByteArray(g.screen));
        // The 20 ms park timer runs on the event loop; a busy machine may need a few rounds.
        for (int round = 0; round < 200 && !Shell::mainParked(); ++round)
            QTest::qWait(10);
        EXPECT_TRUE(Shell::mainParked());
        EXPECT_FALSE(main.isVisible());
        screen->close();
        EXPECT_FALSE(Shell::mainParked());
        EXPECT_TRUE(main.isVisible());
    }
    // Shown again, the number games start over at game 0.
    main.onMovieCommand(QStringLiteral("btn_sxyx"), QString());
    auto *numbers = ScreenRegistry::instanceAs<NumberGamesScreen>(QStringLiteral("NumberGamesScreen"));
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->gameMode(), 0);
    numbers->close();
    ScreenRegistry::destroyAll();
    Shell::resetParked();
}
