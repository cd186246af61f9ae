/*
 * Loads a small QML movie from a temporary data root, shows it and reads the tab-separated "movie"
 * lines that UiMap::snapshot reports for its items that carry a command. The test checks the field
 * order (command, x, y, window class, args), that each button's own args travel with it, that
 * lines come in the order of x for the two buttons sharing "btnzs", and that the item at half
 * opacity is never listed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include "QmlMovie.h"
#include "TestSupport.h"
#include "UiMap.h"

using testsupport::TempDataRoot;

namespace {

// Two buttons with one command told apart by their args, one without args, and a faded one.
const QByteArray kButtonsMovie = R"(
import QtQuick
Item {
    width: 400; height: 300
    signal fsCommand(string command, string args)
    Item { x: 10; y: 10; width: 80; height: 40; property string command: "btnzs"; property string args: "0" }
    Item { x: 110; y: 10; width: 80; height: 40; property string command: "btnzs"; property string args: "1" }
    Item { x: 210; y: 10; width: 80; height: 40; property string command: "btnback" }
    Item { x: 310; y: 10; width: 80; height: 40; opacity: 0.5; property string command: "faded" }
}
)";

// The map's movie lines as their fields after "movie".
QList<QStringList> movieLines(const QString &map)
{
    // Keeps only lines that begin with "movie" and a tab, and drops that first field, so
    // "movie\tbtnzs\t10\t…" becomes ["btnzs", "10", …].
    QList<QStringList> lines;
    for (const QString &line : map.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("movie\t")))
            lines << line.split(QLatin1Char('\t')).mid(1);
    return lines;
}

}

TEST(UiMap, MovieButtonsCarryTheirArgsAndOnlySettledOnesAreListed)
{
    TempDataRoot root;
    ASSERT_TRUE(root.writeFile(QStringLiteral("systxt/buttons.dat"), kButtonsMovie));
    QmlMovie movie;
    ASSERT_TRUE(movie.loadDataMovie(QStringLiteral("buttons.dat")));
    movie.resize(400, 300);
    movie.show();
    // Lets the window handle its pending events after show, so the snapshot sees the items placed.
    QCoreApplication::processEvents();

    const QList<QStringList> lines = movieLines(UiMap::snapshot());
    // Checked over every line before the size assertion, so a listed faded item fails even when
    // fewer than three lines came back.
    for (const QStringList &line : lines)
        EXPECT_NE(line.at(0), QStringLiteral("faded"));
    ASSERT_GE(lines.size(), 3);
    // command, x, y, window class, args
    EXPECT_EQ(lines.at(0).at(0), QStringLiteral("btnzs"));
    EXPECT_EQ(lines.at(0).at(3), QStringLiteral("QmlMovie"));
    EXPECT_EQ(lines.at(0).at(4), QStringLiteral("0"));
    EXPECT_EQ(lines.at(1).at(4), QStringLiteral("1"));
    // The two "btnzs" items sit at x 10 and x 110 in the movie, so the first line's x must be the
    // smaller.
    EXPECT_LT(lines.at(0).at(1).toInt(), lines.at(1).at(1).toInt());
    EXPECT_EQ(lines.at(2).at(0), QStringLiteral("btnback"));
    // The "btnback" item has no args property, yet its line still has all five fields, the last
    // one empty.
    EXPECT_EQ(lines.at(2).size(), 5);
    EXPECT_EQ(lines.at(2).at(4), QString());
}
