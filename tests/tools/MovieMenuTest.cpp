/*
 * Tests QmlMovie, the widget that loads a QML movie file and relays its fsCommand signal to the
 * host. It checks that each built movie loads at a 768 by 480 stage with the expected root signal
 * and frame0 method and prints no Qt or QML warnings. Command items are found by walking the item
 * tree for a non-empty command property. They are then pressed either by invoking clicked directly
 * or by real mouse clicks on the embedded QQuickWidget, while a QSignalSpy records what reaches
 * the host. The sent commands are compared with each menu's expected list and with MainDispatch's
 * table, and the shared QML pieces are tested through a movie written inline.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "MainDispatch.h"
#include "QmlMovie.h"
#include "TestSupport.h"

namespace {

// Movies are read from the systxt folder of the built data root.
QString builtMovie(const QString &name)
{
    return testsupport::builtDataRoot() + QStringLiteral("/systxt/") + name;
}

// Every item of the movie that carries a command (buttons, tiles), in tree order.
void collectCommandItems(QQuickItem *item, QList<QQuickItem *> &out)
{
    // Recursion can pass null, and a null item has no children to visit.
    if (!item)
        return;
    // Whether an item counts depends only on its command property being non-empty, not on its
    // type, so any piece that sets command is collected.
    if (!item->property("command").toString().isEmpty())
        out.append(item);
    for (QQuickItem *child : item->childItems())
        collectCommandItems(child, out);
}

using Sent = QList<std::pair<QString, QString>>;

// Presses every command item of a loaded movie through its clicked signal and returns what the
// movie sent to the host.
Sent pressEverything(QmlMovie &movie)
{
    // The spy must exist before the first click, or commands sent during the presses would be
    // missed.
    QSignalSpy spy(&movie, &QmlMovie::fsCommand);
    QList<QQuickItem *> items;
    collectCommandItems(movie.rootItem(), items);
    for (QQuickItem *item : items)
        QMetaObject::invokeMethod(item, "clicked");
    // Commands reach the host after the QML handlers have returned.
    QCoreApplication::processEvents();
    Sent sent;
    for (const QList<QVariant> &args : spy)
        sent.append({args.at(0).toString(), args.at(1).toString()});
    return sent;
}

// "a, b, c" in sorted order, for readable comparisons.
std::string listed(const QSet<QString> &set)
{
    // QSet iteration order is not defined, so the items are sorted before joining; that way two
    // equal sets always print the same text.
    QStringList items(set.begin(), set.end());
    items.sort();
    return items.join(QStringLiteral(", ")).toStdString();
}

// Collects the warnings Qt and QML print while it lives (binding errors, missing types ...).
class WarningCapture
{
public:
    // Only the most recently constructed capture collects messages, and the destructor clears
    // s_current to null, so captures must not overlap. The handler that was in place before is
    // kept so it can be restored.
    WarningCapture() { s_current = this; m_previous = qInstallMessageHandler(&WarningCapture::handle); }
    // The previous handler is put back before s_current is cleared.
    ~WarningCapture() { qInstallMessageHandler(m_previous); s_current = nullptr; }
    QStringList warnings;

private:
    // Debug and info messages are ignored, so only warnings, critical and fatal messages reach the
    // list.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (s_current && type != QtDebugMsg && type != QtInfoMsg)
            s_current->warnings.append(text);
    }
    // The static pointer lets the plain function installed as the handler reach the live instance.
    static inline WarningCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};

// The six grade names that each olympiad command must send as its argument.
const QStringList kGrades{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                          QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六")};

}

TEST(Movies, EveryMovieLoadsWithTheMovieProtocol)
{
    // Each file is loaded through loadMovie whatever its extension.
    const char *names[] = {"ST.txt", "kczx.dat", "xxyd.dat", "sysas.txt", "syszs.txt", "key.swf"};
    for (const char *name : names) {
        SCOPED_TRACE(name);
        WarningCapture capture;
        QmlMovie movie;
        // The widget is made larger than the stage, yet stageSize must still report 768 by 480.
        movie.resize(1024, 640);
        movie.show();
        ASSERT_TRUE(movie.loadMovie(builtMovie(QString::fromLatin1(name))));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&movie));
        EXPECT_TRUE(movie.isLoaded());
        EXPECT_EQ(movie.stageSize(), QSize(768, 480));
        // The root item must declare fsCommand with two strings and a frame0 method, the protocol
        // the host relies on.
        const QMetaObject *meta = movie.rootItem()->metaObject();
        EXPECT_GE(meta->indexOfSignal("fsCommand(QString,QString)"), 0);
        EXPECT_GE(meta->indexOfMethod("frame0()"), 0);
        movie.callFrame();
        // grab renders the scene, so warnings raised only while drawing are also caught before the
        // capture is checked.
        movie.grab();  // draws every piece once
        EXPECT_EQ(capture.warnings.join(QLatin1Char('\n')).toStdString(), "");
    }
}

TEST(Movies, EachMenuSendsItsOwnCommands)
{
    struct Menu { const char *file; QStringList commands; };
    // Each menu must send exactly its own set of commands: 8, 7, 3 and 1 of them, 19 in all.
    const Menu menus[] = {
        {"kczx.dat", {"btn_tbkj", "btn_tbcs", "btn_zhcs", "btn_tmdy", "btn_cjqx", "btn_tmsc", "btn_tmcz", "btn_kcb"}},
        {"xxyd.dat", {"btn_fkss", "btn_zgl", "btn_qwss", "btn_sxyx", "btn_sys", "btn_cjpx", "btn_sxgj"}},
        {"sysas.txt", {"btn_aoshu", "btn_aoshushijuan", "btn_aoshuliti"}},
        {"syszs.txt", {"btn_zstz"}},
    };
    QSet<QString> everySent;
    for (const Menu &menu : menus) {
        SCOPED_TRACE(menu.file);
        QmlMovie movie;
        ASSERT_TRUE(movie.loadMovie(builtMovie(QString::fromLatin1(menu.file))));
        const Sent sent = pressEverything(movie);
        QSet<QString> commands;
        for (const auto &[command, args] : sent)
            commands.insert(command);
        EXPECT_EQ(listed(commands), listed(QSet<QString>(menu.commands.begin(), menu.commands.end())));
        everySent.unite(commands);
    }

    // Between them the menus cover the dispatcher's whole vocabulary and nothing else.
    QSet<QString> vocabulary;
    for (const MainDispatch::Row &row : MainDispatch::table())
        vocabulary.insert(row.command);
    // The 19 dispatcher commands match the 19 the menus send between them, so no command is
    // unreachable and no menu command lacks a row.
    EXPECT_EQ(vocabulary.size(), 19);
    EXPECT_EQ(listed(everySent), listed(vocabulary));
}

TEST(Movies, OlympiadMenuSendsEveryGradeForEachKind)
{
    QmlMovie movie;
    ASSERT_TRUE(movie.loadMovie(builtMovie(QStringLiteral("sysas.txt"))));
    const Sent sent = pressEverything(movie);
    // 18 is 3 olympiad commands times 6 grades.
    EXPECT_EQ(sent.size(), 18);
    for (const QString &command : {QStringLiteral("btn_aoshu"), QStringLiteral("btn_aoshushijuan"),
                                  QStringLiteral("btn_aoshuliti")}) {
        QStringList grades;
        for (const auto &[c, args] : sent)
            if (c == command)
                grades.append(args);
        grades.sort();
        QStringList expected = kGrades;
        expected.sort();
        // Both sides are sorted, so only the grade set is compared here, not the order the items
        // appear in the tree.
        EXPECT_EQ(grades.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString())
            << command.toStdString();
    }
}

TEST(Movies, KnowledgeMenuSendsTheEightCategoryNames)
{
    QmlMovie movie;
    ASSERT_TRUE(movie.loadMovie(builtMovie(QStringLiteral("syszs.txt"))));
    const Sent sent = pressEverything(movie);
    QStringList categories;
    for (const auto &[command, args] : sent) {
        EXPECT_EQ(command, QStringLiteral("btn_zstz"));
        categories.append(args);
    }
    const QStringList expected{"数学名题", "数学趣题", "事物认知", "生活与数学",
                               "图形天地", "数学字典", "爱问为什么", "数学名家"};
    // The category names are compared in tree order, unsorted, so the order of the menu items is
    // part of the test.
    EXPECT_EQ(categories.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
}

TEST(Movies, ALeftClickOnATileSendsItsCommandAndARightClickNothing)
{
    QmlMovie movie;
    movie.resize(1024, 640);
    ASSERT_TRUE(movie.loadMovie(builtMovie(QStringLiteral("kczx.dat"))));
    movie.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&movie));

    QList<QQuickItem *> items;
    collectCommandItems(movie.rootItem(), items);
    QQuickItem *tile = nullptr;
    // If several items carried btn_tbcs, the last one in tree order would be used.
    for (QQuickItem *item : items)
        if (item->property("command").toString() == QStringLiteral("btn_tbcs"))
            tile = item;
    ASSERT_NE(tile, nullptr);
    auto *view = movie.findChild<QQuickWidget *>();
    ASSERT_NE(view, nullptr);
    // Scene coordinates are used directly as positions in the QQuickWidget.
    const QPoint centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint();

    QSignalSpy spy(&movie, &QmlMovie::fsCommand);
    QTest::mouseClick(view, Qt::RightButton, {}, centre);
    // A right click must not emit anything; it is checked straight away, before the left click is
    // sent.
    EXPECT_EQ(spy.count(), 0);
    QTest::mouseClick(view, Qt::LeftButton, {}, centre);
    // The command arrives after the QML handler returns, so the test waits up to 2000 ms for
    // exactly one emission.
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, 2000));
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("btn_tbcs"));
    // A tile sends its command with an empty argument string.
    EXPECT_EQ(spy.at(0).at(1).toString(), QString());
}

TEST(Movies, SharedPiecesDrawAndReportTheirClicks)
{
    // A screen's movie built from the shared pieces, as the feature screens use them.
    const QByteArray source = R"(
import QtQuick
import "qml"
Item {
    id: root
    width: 768; height: 480
    signal fsCommand(string command, string args)
    property string txtscore
    property string txtmark
    function frame0() {}
    MovieBackground { animated: false }
    MovieTitle { x: 24; y: 24; text: "疯狂算术" }
    MoviePanel { x: 24; y: 100; width: 260; height: 120
        MovieLabel { text: "3 ＋ 4 ＝ ？"; fontSize: 32; bold: true } }
    MovieValueBox { objectName: "score"; x: 320; y: 100; caption: "得分"; value: root.txtscore }
    MovieFeedback { objectName: "mark"; x: 320; y: 230; kind: root.txtmark }
    MovieButton { objectName: "ok"; x: 24; y: 380; text: "确定"; command: "btnok"; onClicked: root.fsCommand(command, args) }
    MovieRoundButton { objectName: "close"; x: 680; y: 390; text: "关闭"; command: "btnclose"; onClicked: root.fsCommand(command, args) }
    MovieTile { x: 470; y: 100; text: "下一题"; glyph: "下"; command: "btnnext"; onClicked: root.fsCommand(command, args) }
    MovieMascot { x: 470; y: 280; size: 60; say: "加油！"; animated: false }
    MovieKeypad { objectName: "pad"; x: 300; y: 250; keySize: 40; spacing: 4; onKeyPressed: (key) => root.fsCommand("key", key) }
}
)";
    // The inline movie imports the "qml" folder, so every built piece, qmldir included, is copied
    // beside the temporary systxt/pieces.dat before loading.
    testsupport::TempDataRoot root;
    const QStringList pieces = QDir(testsupport::builtDataRoot() + QStringLiteral("/systxt/qml")).entryList(QDir::Files);
    ASSERT_TRUE(pieces.contains(QStringLiteral("qmldir")));
    for (const QString &piece : pieces)
        ASSERT_TRUE(root.copyFromBuilt(QStringLiteral("systxt/qml/") + piece));
    ASSERT_TRUE(root.writeFile(QStringLiteral("systxt/pieces.dat"), source));

    WarningCapture capture;
    QmlMovie movie;
    movie.resize(768, 480);
    movie.show();
    // loadDataMovie is given only the file name, and the file sits in systxt under the temporary
    // root.
    ASSERT_TRUE(movie.loadDataMovie(QStringLiteral("pieces.dat")));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&movie));
    movie.setVariable(QStringLiteral("txtscore"), QStringLiteral("95"));
    // Setting the root properties drives the bindings: the score box shows 95, and the feedback
    // piece is visible while kind is non-empty.
    movie.setVariable(QStringLiteral("txtmark"), QStringLiteral("right"));
    movie.callFrame();
    movie.grab();
    EXPECT_EQ(capture.warnings.join(QLatin1Char('\n')).toStdString(), "");

    QQuickItem *top = movie.rootItem();
    auto *score = top->findChild<QQuickItem *>(QStringLiteral("score"));
    auto *mark = top->findChild<QQuickItem *>(QStringLiteral("mark"));
    ASSERT_TRUE(score && mark);
    EXPECT_EQ(score->property("value").toString(), QStringLiteral("95"));
    EXPECT_TRUE(mark->isVisible());
    movie.setVariable(QStringLiteral("txtmark"), QString());
    // Clearing txtmark to an empty string hides the feedback piece again.
    EXPECT_FALSE(mark->isVisible());

    // Real clicks: the button, the round button, and the keypad's first key ("7") and last ("back").
    auto *view = movie.findChild<QQuickWidget *>();
    ASSERT_NE(view, nullptr);
    auto centreOf = [](QQuickItem *item, QPointF at) { return item->mapToScene(at).toPoint(); };
    auto *ok = top->findChild<QQuickItem *>(QStringLiteral("ok"));
    auto *close = top->findChild<QQuickItem *>(QStringLiteral("close"));
    auto *pad = top->findChild<QQuickItem *>(QStringLiteral("pad"));
    ASSERT_TRUE(ok && close && pad);
    QSignalSpy spy(&movie, &QmlMovie::fsCommand);
    QTest::mouseClick(view, Qt::LeftButton, {}, centreOf(ok, {ok->width() / 2, ok->height() / 2}));
    QTest::mouseClick(view, Qt::LeftButton, {}, centreOf(close, {close->width() / 2, close->height() / 2}));
    // Offsets of 20 pixels inside the keypad's corners land on its first key and its last key.
    QTest::mouseClick(view, Qt::LeftButton, {}, centreOf(pad, {20, 20}));
    QTest::mouseClick(view, Qt::LeftButton, {}, centreOf(pad, {pad->width() - 20, pad->height() - 20}));
    QCoreApplication::processEvents();
    QStringList sent;
    for (const QList<QVariant> &args : spy)
        sent.append(args.at(0).toString() + QLatin1Char(':') + args.at(1).toString());
    // The button and the round button pass their empty args, so they print as "btnok:" and
    // "btnclose:", while the keypad sends "key" with the key's label.
    EXPECT_EQ(sent.join(QLatin1Char(' ')).toStdString(), "btnok: btnclose: key:7 key:back");
}
