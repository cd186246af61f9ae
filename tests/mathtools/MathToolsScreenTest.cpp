// The maths tools screen driven through its handlers, and once from the main window's menu movie
// with real clicks and real message boxes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "MainWindow.h"
#include "MathToolsScreen.h"
#include "ModalBoxes.h"
#include "MovieClicks.h"
#include "ScreenRegistry.h"
#include "Shell.h"
#include "TestSupport.h"

using testsupport::ScopedRecorders;
using testsupport::TempDataRoot;

namespace {
// A static registration of MathToolsScreen under its class name, marked long-lived and built by
// the lambda. The road test finds the live instance under the same name.
ScreenRegistration mathTools{{QStringLiteral("MathToolsScreen"), ScreenLife::LongLived, [] { return new MathToolsScreen; }, {}}};

// Runs the slices of a listing until it ends (what the slice timer does between events).
int runListing(MathToolsScreen &s)
{
    // Stops after 10000 slices so a listing that never ends cannot hang a test. Returns the number
    // of slices run.
    int slices = 0;
    while (s.listingRunning() && slices < 10000) {
        s.sliceTimerTimeout();
        ++slices;
    }
    return slices;
}

class MathToolsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Shell::resetParked();
        screen.show();
    }
    TempDataRoot root;
    ScopedRecorders recorders;
    // Declared after root and recorders, so the screen is built after them and destroyed before
    // them.
    MathToolsScreen screen;
};
}

TEST_F(MathToolsTest, OpensOnThePrimeRangeWithItsLabels)
{
    EXPECT_EQ(screen.currentTool(), MathToolsScreen::Primes);
    EXPECT_EQ(screen.cmbprime->currentText(), QStringLiteral("输入质数范围"));
    EXPECT_TRUE(screen.toolButton(0)->isChecked());
    EXPECT_FALSE(screen.stopButton()->isHidden());
    EXPECT_EQ(screen.infoLabel()->text(), QStringLiteral("请不要输入特别大的数，否则查找将比较慢！"));
    EXPECT_EQ(screen.lblprime2->text(), QStringLiteral("请输入数的上限："));

    // Index 0 tests a single number, so the upper field is hidden.
    screen.cmbprime->setCurrentIndex(0);
    EXPECT_TRUE(screen.txtprime2->isHidden());
    EXPECT_EQ(screen.lblprime1->text(), QStringLiteral("在右侧输入要判断的数："));
    EXPECT_EQ(screen.lblprimeResult->text(), QStringLiteral("判断结果："));

    // Only the prime tool shows the stop button, and the calculate button's tooltip holds the tool
    // index.
    const struct { int tool; const char *info; bool stop; } tools[] = {
        {1, "如果数列的末项<首项，请在公差栏里输入负值！", false},
        {2, "请不要输入特别大的数，否则查找将比较慢！", false},
        {3, "请注意，如果运算比较慢，请等待一会！", false},
        {4, "在左侧输入要转化的值，点击“转化”按钮进行单位转化！", false},
        {0, "请不要输入特别大的数，否则查找将比较慢！", true},
    };
    for (const auto &t : tools) {
        screen.selectTool(t.tool);
        EXPECT_EQ(screen.pages()->currentIndex(), t.tool);
        EXPECT_EQ(screen.infoLabel()->text(), QString::fromUtf8(t.info));
        EXPECT_EQ(!screen.stopButton()->isHidden(), t.stop) << t.tool;
        EXPECT_EQ(screen.calculateButton()->toolTip(), QString::number(t.tool));
    }
}

TEST_F(MathToolsTest, PrimeRangeTestAndFactorising)
{
    screen.txtprime1->setText(QStringLiteral("1"));
    screen.txtprime2->setText(QStringLiteral("10"));
    // btnjsClick only starts a sliced listing; runListing then finishes it.
    screen.btnjsClick();
    EXPECT_TRUE(screen.listingRunning());
    runListing(screen);
    EXPECT_EQ(screen.memprime->toPlainText(), QStringLiteral("2   3   5   7"));
    EXPECT_EQ(screen.lblprimeResult->text(), QStringLiteral("共查找到4个质数！"));

    // Edge ranges: 3 to 3 lists one prime after three spaces, 4 to 4 lists none, and 1 to 1 also
    // lists none but its label has no exclamation mark.
    const struct { const char *lower, *upper, *list, *label; } ranges[] = {
        {"3", "3", "   3", "共查找到1个质数！"},
        {"4", "4", "", "此范围内没有质数！"},
        {"1", "1", "", "此范围内没有质数"},
    };
    for (const auto &r : ranges) {
        screen.txtprime1->setText(QString::fromUtf8(r.lower));
        screen.txtprime2->setText(QString::fromUtf8(r.upper));
        screen.btnjsClick();
        runListing(screen);
        EXPECT_EQ(screen.memprime->toPlainText(), QString::fromUtf8(r.list)) << r.lower;
        EXPECT_EQ(screen.lblprimeResult->text(), QString::fromUtf8(r.label)) << r.lower;
    }
    EXPECT_EQ(recorders.messages.count(), 0);

    // A lower bound above the upper bound gives a box and starts no listing.
    screen.txtprime1->setText(QStringLiteral("10"));
    screen.txtprime2->setText(QStringLiteral("5"));
    screen.btnjsClick();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("输入范围错误"));
    EXPECT_FALSE(screen.listingRunning());

    // Text that is not a number gives a box and clears both fields.
    screen.txtprime1->setText(QStringLiteral("abc"));
    screen.btnjsClick();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("输入错误"));
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("请重新输入！\n\n输入不能为空，而且必须是大于0的整数！"));
    EXPECT_TRUE(screen.txtprime1->text().isEmpty());
    EXPECT_TRUE(screen.txtprime2->text().isEmpty());

    screen.cmbprime->setCurrentIndex(0);
    screen.txtprime1->setText(QStringLiteral("9"));
    screen.btnjsClick();
    // 9 is reported as composite together with its smallest divisor, 3.
    EXPECT_EQ(screen.lblprimeAnswer->text(), QStringLiteral("9是合数---它至少能被3整除！"));
    screen.txtprime1->setText(QStringLiteral("1.5"));
    screen.btnjsClick();
    EXPECT_EQ(screen.lblprimeAnswer->text(), QStringLiteral("1.5不是整数，只有大于1的整数才能判断是质数还是合数！"));

    // Index 2 factorises: 12 gives 2×2×3.
    screen.cmbprime->setCurrentIndex(2);
    screen.txtprime1->setText(QStringLiteral("12"));
    screen.btnjsClick();
    EXPECT_EQ(screen.memprime->toPlainText(), QStringLiteral("2×2×3"));
}

TEST_F(MathToolsTest, StopEndsARunningSearchAtOnce)
{
    screen.txtprime1->setText(QStringLiteral("1"));
    screen.txtprime2->setText(QStringLiteral("99999"));
    screen.btnjsClick();
    // One slice of the range 1 to 99999 leaves the listing running with a partial count.
    screen.sliceTimerTimeout();
    ASSERT_TRUE(screen.listingRunning());
    const QString partial = screen.memprime->toPlainText();
    EXPECT_TRUE(screen.lblprimeResult->text().startsWith(QStringLiteral("已找到")));
    EXPECT_TRUE(screen.lblprimeResult->text().endsWith(QStringLiteral("个质数，请等待！")));

    screen.btntzClick();
    EXPECT_FALSE(screen.listingRunning());
    EXPECT_EQ(screen.lblprimeResult->text(), QStringLiteral("用户停止查找！"));
    // The stopped listing's list and label stay as they were, even when another slice fires.
    screen.sliceTimerTimeout();  // a late tick adds nothing
    EXPECT_EQ(screen.memprime->toPlainText(), partial);
    // Separators are three spaces, so this count is one less than the number of primes listed.
    // 9592 is the number of primes up to 99999, so the list is partial.
    EXPECT_LT(partial.count(QLatin1Char(' ')) / 3, 9592);

    // The next calculation starts afresh and runs to its end.
    screen.txtprime1->setText(QStringLiteral("1"));
    screen.txtprime2->setText(QStringLiteral("100"));
    screen.btnjsClick();
    runListing(screen);
    EXPECT_EQ(screen.lblprimeResult->text(), QStringLiteral("共查找到25个质数！"));
}

TEST_F(MathToolsTest, DivisorsMultiplesAndTheLeastCommonMultiple)
{
    screen.selectTool(MathToolsScreen::Divisors);
    screen.txtdiv1->setText(QStringLiteral("12"));
    screen.btnjsClick();
    // Each divisor is preceded by five spaces; 12 has six divisors.
    EXPECT_EQ(screen.memdiv->toPlainText(), QStringLiteral("     1     2     3     4     6     12"));
    EXPECT_EQ(screen.lbldivResult->text(), QStringLiteral("这个数的约数共有 6 个："));

    // Switching to multiples clears the list and resets the count label.
    screen.cmbdivMul->setCurrentIndex(1);
    EXPECT_TRUE(screen.memdiv->toPlainText().isEmpty());
    EXPECT_EQ(screen.lbldivResult->text(), QStringLiteral("倍数共有0个："));
    screen.txtdiv1->setText(QStringLiteral("7"));
    // Multiples of 7 up to 7000 number 1000, and the listing takes more than one slice.
    screen.txtdiv2->setText(QStringLiteral("7000"));
    screen.btnjsClick();
    EXPECT_EQ(screen.lbldivResult->text(), QStringLiteral("正在查找....请等待"));
    EXPECT_GT(runListing(screen), 1);
    EXPECT_EQ(screen.lbldivResult->text(), QStringLiteral("共有倍数1000个"));
    EXPECT_TRUE(screen.memdiv->toPlainText().endsWith(QStringLiteral("     6993     7000")));
    // 7007 / 7 = 1001, which is over the ratio of 1000, so the search is refused with a box.
    screen.txtdiv2->setText(QStringLiteral("7007"));
    screen.btnjsClick();
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("你指定的数查找起来费时太多，请将指定的两数之比不大于1000！"));

    screen.cmbdivMul->setCurrentIndex(3);
    // Mode 3 limits the second number to four characters. The expected 997210243 is 99991 × 9973.
    EXPECT_EQ(screen.txtdiv2->maxLength(), 4);
    screen.txtdiv1->setText(QStringLiteral("99991"));
    screen.txtdiv2->setText(QStringLiteral("9973"));
    screen.btnjsClick();
    EXPECT_EQ(screen.memdiv->toPlainText(), QStringLiteral("997210243"));

    // Mode 2 with an empty second field gives an input-error box and clears the first field.
    screen.cmbdivMul->setCurrentIndex(2);
    screen.txtdiv1->setText(QStringLiteral("12"));
    screen.txtdiv2->setText(QString());
    screen.btnjsClick();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("输入错误"));
    EXPECT_TRUE(screen.txtdiv1->text().isEmpty());
}

TEST_F(MathToolsTest, FractionsAndSequencesOnTheirPages)
{
    screen.selectTool(MathToolsScreen::Fractions);
    // 1/2 and 1/3 become 3/6 and 2/6 over the common denominator 6.
    const QStringList common{"1", "2", "1", "3"};
    for (int i = 0; i < 4; ++i)
        screen.txtfraction[i]->setText(common.at(i));
    screen.btnjsClick();
    EXPECT_EQ(screen.txtcommon[0]->text() + "/" + screen.txtcommon[1]->text(), QStringLiteral("3/6"));
    EXPECT_EQ(screen.txtcommon[2]->text() + "/" + screen.txtcommon[3]->text(), QStringLiteral("2/6"));

    // Mode 1 clears the common fields and shows the operator box. With the operator left as it is,
    // 1/2 and 1/2 give 1/1.
    screen.cmbfraction->setCurrentIndex(1);
    EXPECT_TRUE(screen.txtcommon[0]->text().isEmpty());
    EXPECT_FALSE(screen.cmboperator->isHidden());
    screen.txtfraction[2]->setText(QStringLiteral("1"));
    screen.txtfraction[3]->setText(QStringLiteral("2"));
    screen.btnjsClick();
    EXPECT_EQ(screen.txtfractionResult[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(screen.txtfractionResult[1]->text(), QStringLiteral("1"));
    // A zero denominator gives a box and clears only that field; the numerator stays.
    screen.txtfraction[1]->setText(QStringLiteral("0"));
    screen.btnjsClick();
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("你输入的分母没有意义，请重新输入！"));
    EXPECT_TRUE(screen.txtfraction[1]->text().isEmpty());
    EXPECT_EQ(screen.txtfraction[0]->text(), QStringLiteral("1"));
    screen.btnqcClick();
    for (QLineEdit *e : screen.txtfraction)
        EXPECT_TRUE(e->text().isEmpty());

    screen.selectTool(MathToolsScreen::Sequence);
    screen.txtGiven[0]->setText(QStringLiteral("1"));
    screen.txtGiven[1]->setText(QStringLiteral("10"));
    screen.dcGiven[2]->setCurrentIndex(3);  // 项数
    screen.txtGiven[2]->setText(QStringLiteral("10"));
    screen.btnjsClick();
    // Ten terms from 1 to 10 sum to (1 + 10) × 10 / 2 = 55.
    EXPECT_EQ(screen.txtresult->text(), QStringLiteral("55"));
    screen.txtGiven[0]->setText(QStringLiteral("0"));
    screen.txtGiven[1]->setText(QStringLiteral("0"));
    screen.dcGiven[2]->setCurrentIndex(4);  // 数列和 5 with 首项 + 末项 = 0: 项数 would be 10 / 0
    screen.txtGiven[2]->setText(QStringLiteral("5"));
    screen.dcr->setCurrentIndex(3);
    screen.btnjsClick();
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("根据你输入的数据，这样的数列不存在，请你重新输入数据！"));
    EXPECT_TRUE(screen.txtresult->text().isEmpty());
}

TEST_F(MathToolsTest, UnitConversionFollowsTheListsAndTheFamily)
{
    screen.selectTool(MathToolsScreen::Units);
    EXPECT_EQ(screen.lbl_showinfo->text(), QStringLiteral("【 长度 】间的换算"));
    // The length family opens first, with 12 units and input limited to four characters.
    EXPECT_EQ(screen.cmb1->count(), 12);
    EXPECT_EQ(screen.txtold->maxLength(), 4);
    screen.txtold->setText(QStringLiteral("1"));
    screen.cmb1->setCurrentIndex(screen.cmb1->findText(QStringLiteral("英里")));
    EXPECT_EQ(screen.txtnew->text(), QStringLiteral("1609.34398"));  // a list change converts at once

    screen.cmbunit->setCurrentIndex(screen.cmbunit->findText(QStringLiteral("温度")));
    EXPECT_EQ(screen.lbl_showinfo->text(), QStringLiteral("【 温度 】间的换算"));
    EXPECT_EQ(screen.txtnew->text(), QStringLiteral("1"));  // first unit to first unit repeats the value
    screen.txtold->setText(QStringLiteral("100"));
    screen.cmb2->setCurrentIndex(1);
    // Changing the second list converts at once: 100 in the first temperature unit gives 212 in
    // the second.
    EXPECT_EQ(screen.txtnew->text(), QStringLiteral("212"));

    screen.cmbunit->setCurrentIndex(screen.cmbunit->findText(QStringLiteral("热量")));
    screen.txtold->setText(QStringLiteral("1"));
    screen.cmb1->setCurrentIndex(3);
    EXPECT_EQ(screen.cmb1->currentText(), QStringLiteral("千瓦时"));
    // Unit 3 is 千瓦时; 1 of it converts to 3600000 when 计算 is clicked.
    screen.btnjsClick();
    EXPECT_EQ(screen.txtnew->text(), QStringLiteral("3600000"));

    screen.txtnew->clear();
    // Invalid input gives no result and no box; the bad text is selected instead.
    screen.txtold->setText(QStringLiteral("1a"));
    screen.btnzhClick();
    EXPECT_TRUE(screen.txtnew->text().isEmpty());
    EXPECT_EQ(screen.txtold->selectedText(), QStringLiteral("1a"));
    EXPECT_EQ(recorders.messages.count(), 0);
}

// From the main window: the puzzle menu's 数学工具 tile, the tool buttons and 计算 clicked with the
// mouse, a real warning box closed by its button, and 退出 bringing the main window back.
TEST(MathToolsRoad, FromTheMainWindowWithRealClicksAndBoxes)
{
    TempDataRoot root;
    // The main window's menus read the built systxt folder, so it is copied into the temporary
    // root.
    ASSERT_TRUE(testsupport::copyBuiltFolder(root, QStringLiteral("systxt")));
    Shell::resetParked();
    MainWindow main;
    // Turns off the edition question so no box appears while the window starts.
    main.setAskEdition(false);
    main.resize(1024, 768);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.toolButton(QStringLiteral("tb_wordStudy"))->click();
    ASSERT_EQ(main.currentMenu(), QStringLiteral("xxyd.dat"));
    // Clicks the movie item that sends btn_sxgj. The screen is created after this, so the next
    // lines wait up to 2 s for it.
    ASSERT_TRUE(testsupport::clickMovieCommand(main.movie(), QStringLiteral("btn_sxgj")));
    ASSERT_TRUE(QTest::qWaitFor([] { return ScreenRegistry::existing(QStringLiteral("MathToolsScreen")) != nullptr; }, 2000));
    auto *screen = qobject_cast<MathToolsScreen *>(ScreenRegistry::existing(QStringLiteral("MathToolsScreen")));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([] { return Shell::mainParked(); }, 2000));

    QTest::mouseClick(screen->toolButton(MathToolsScreen::Divisors), Qt::LeftButton);
    EXPECT_EQ(screen->currentTool(), MathToolsScreen::Divisors);
    {
        // While the closer is in scope it records and closes each modal box; the block ends it
        // before typing starts.
        testsupport::ModalBoxCloser closer;
        QTest::mouseClick(screen->calculateButton(), Qt::LeftButton);  // nothing entered
        ASSERT_EQ(closer.texts.size(), 1);
        EXPECT_EQ(closer.titles.first(), QStringLiteral("输入错误"));
        EXPECT_EQ(closer.texts.first(), QStringLiteral("请重新输入！\n\n输入不能为空，而且必须是大于0的整数！"));
    }
    // Focus first, so the key clicks type into the divisor field the way a keyboard would.
    screen->txtdiv1->setFocus();
    QTest::keyClicks(screen->txtdiv1, QStringLiteral("12"));
    QTest::mouseClick(screen->calculateButton(), Qt::LeftButton);
    EXPECT_EQ(screen->lbldivResult->text(), QStringLiteral("这个数的约数共有 6 个："));

    // A prime search runs on the slice timer while the screen takes clicks; 停止 ends it.
    QTest::mouseClick(screen->toolButton(MathToolsScreen::Primes), Qt::LeftButton);
    screen->txtprime1->setText(QStringLiteral("1"));
    screen->txtprime2->setText(QStringLiteral("99999"));
    // A large range keeps the listing on the slice timer between clicks, so the stop click can
    // reach it.
    QTest::mouseClick(screen->calculateButton(), Qt::LeftButton);
    EXPECT_TRUE(screen->listingRunning());
    QTest::mouseClick(screen->stopButton(), Qt::LeftButton);
    EXPECT_FALSE(screen->listingRunning());
    EXPECT_EQ(screen->lblprimeResult->text(), QStringLiteral("用户停止查找！"));
    screen->txtprime2->setText(QStringLiteral("100"));
    QTest::mouseClick(screen->calculateButton(), Qt::LeftButton);
    // qWaitFor keeps the event loop running, so the slice timer fires until the listing of 1 to
    // 100 ends.
    EXPECT_TRUE(QTest::qWaitFor([screen] { return !screen->listingRunning(); }, 5000));
    EXPECT_EQ(screen->lblprimeResult->text(), QStringLiteral("共查找到25个质数！"));

    QTest::mouseClick(screen->exitButton(), Qt::LeftButton);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(Shell::mainParked());
    // Deletes the registered long-lived screens so none outlives this test.
    ScreenRegistry::destroyAll();
}
