/*
 * Widget tests of PlaylistBox and ListScrollBar, driven through real mouse, key and wheel events.
 * The Box fixture builds a shown box with a known row count, and the tests read back the
 * selection, item index, top index and emitted signals. Timer-driven behaviour (wheel
 * acceleration, key slides, drag auto-scroll and button repeat) is advanced by calling the step
 * methods directly rather than waiting for the timers.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <stdexcept>

#include "ListScrollBar.h"
#include "PlaylistBox.h"

namespace {

// A box 200 x 202 with rows 20 high: a one-pixel frame leaves 200 pixels, ten rows.
struct Box
{
    // Item i gets the text with number i + 1, so each text shows where its item ended up after
    // moves and deletes.
    explicit Box(int count, bool multi = false)
    {
        box.resize(200, 202);
        box.setFixedItemHeight(20);
        box.setMultiSelect(multi);
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << QStringLiteral("第%1课").arg(i + 1);
        box.items().setStrings(texts);
        box.show();
    }
    // itemRect gives the row's current rectangle, so a click lands on that row whatever the scroll
    // position.
    QPoint rowCentre(int row) const
    {
        const QRect r = box.itemRect(row);
        return r.center();
    }
    QString selected() const
    {
        QStringList out;
        for (int i : box.selection().selected())
            out << QString::number(i);
        return out.join(QLatin1Char(','));
    }
    // Sends a vertical wheel event at the box centre; −120 is one notch down and 120 is one notch
    // up.
    void wheel(int delta)
    {
        const QPointF at = box.rect().center();
        QWheelEvent e(at, box.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&box, &e);
    }
    PlaylistBox box;
};

}

TEST(PlaylistBox, ItemHeightBelowOneIsRefused)
{
    PlaylistBox box;
    try {
        // setItemHeight(0) must throw std::invalid_argument with exactly this text and must leave
        // the height at 1 or more.
        box.setItemHeight(0);
        FAIL() << "no error";
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "Can not Set ItemHeight < 1.");
    }
    EXPECT_GE(box.itemHeight(), 1);
}

TEST(PlaylistBox, AShortListHidesItsBarAndUsesTheFullWidth)
{
    Box few(6);
    EXPECT_FALSE(few.box.scrollBar()->isVisible());
    // 198 is the 200-pixel width less the two frame pixels, and a visible bar takes its own width
    // off that as well. A list of 6 fits in the box, so the top index cannot leave 0.
    EXPECT_EQ(few.box.workRect().width(), 198);
    few.box.setTopIndex(3);
    EXPECT_EQ(few.box.topIndex(), 0);

    Box many(40);
    EXPECT_TRUE(many.box.scrollBar()->isVisible());
    EXPECT_EQ(many.box.workRect().width(), 198 - many.box.scrollBar()->width());
    many.box.setTopIndex(100);
    // With 40 items and 10 rows the top stops at 40 − 10 + 1 = 31, and the bar position mirrors
    // it. y = 1 hits that top row, while y = 500 lies past the box and gives −1.
    EXPECT_EQ(many.box.topIndex(), 31) << "the last page stays full";
    EXPECT_EQ(many.box.scrollBar()->position(), 31);
    EXPECT_EQ(many.box.itemAtY(1), 31);
    EXPECT_EQ(many.box.itemAtY(500), -1);

    // Deleting down to a short list hides the bar again and pulls the top back.
    while (many.box.count() > 5)
        many.box.items().removeAt(0);
    EXPECT_FALSE(many.box.scrollBar()->isVisible());
    EXPECT_EQ(many.box.topIndex(), 0);
}

TEST(PlaylistBox, ClicksSelectWithShiftAndCtrl)
{
    Box b(8, true);
    QSignalSpy clicks(&b.box, &ListControl::itemClicked);
    struct Step { const char *name; int row; Qt::KeyboardModifiers mods; const char *expected; };
    // Shift selects from the anchor set by the last plain click to the clicked row. Ctrl toggles
    // one row and keeps the rest. Every click moves the item index and emits itemClicked once.
    const Step steps[] = {
        {"plain click", 2, Qt::NoModifier, "2"},
        {"shift extends from the anchor", 5, Qt::ShiftModifier, "2,3,4,5"},
        {"ctrl adds a row", 7, Qt::ControlModifier, "2,3,4,5,7"},
        {"ctrl on a selected row clears it", 3, Qt::ControlModifier, "2,4,5,7"},
        {"plain click selects alone", 6, Qt::NoModifier, "6"},
    };
    for (const Step &s : steps) {
        QTest::mouseClick(&b.box, Qt::LeftButton, s.mods, b.rowCentre(s.row));
        EXPECT_EQ(b.selected().toStdString(), s.expected) << s.name;
        EXPECT_EQ(b.box.itemIndex(), s.row) << s.name;
    }
    EXPECT_EQ(clicks.count(), 5);

    // A Ctrl-press on a selected row, dragged down, clears the whole dragged range.
    b.box.setSelected(0, true);
    b.box.setSelected(1, true);
    b.box.setSelected(2, true);
    b.box.setSelected(3, true);
    // Before the drag, rows 0..3 and 6 are selected. The Ctrl-press on the selected row 1 makes
    // the drag clear rows 1..3, which leaves 0 and 6.
    QTest::mousePress(&b.box, Qt::LeftButton, Qt::ControlModifier, b.rowCentre(1));
    QTest::mouseMove(&b.box, b.rowCentre(3));
    QTest::mouseRelease(&b.box, Qt::LeftButton, Qt::ControlModifier, b.rowCentre(3));
    EXPECT_EQ(b.selected().toStdString(), "0,6");
}

TEST(PlaylistBox, SingleSelectionKeepsOneRowAndClickNeedsTheSameRow)
{
    Box b(8);
    QSignalSpy clicks(&b.box, &ListControl::itemClicked);
    // In single selection Shift and Ctrl act like plain clicks, so only the last clicked row stays
    // selected.
    QTest::mouseClick(&b.box, Qt::LeftButton, Qt::ShiftModifier, b.rowCentre(4));
    QTest::mouseClick(&b.box, Qt::LeftButton, Qt::ControlModifier, b.rowCentre(6));
    EXPECT_EQ(b.selected().toStdString(), "6");
    // Pressed on one row and released on another: no click.
    QTest::mousePress(&b.box, Qt::LeftButton, {}, b.rowCentre(1));
    QTest::mouseRelease(&b.box, Qt::LeftButton, {}, b.rowCentre(2));
    EXPECT_EQ(clicks.count(), 2);
    QSignalSpy doubles(&b.box, &ListControl::itemDoubleClicked);
    // A double-click reports the row under the pointer as the signal's first argument.
    QTest::mouseDClick(&b.box, Qt::LeftButton, {}, b.rowCentre(2));
    ASSERT_EQ(doubles.count(), 1);
    EXPECT_EQ(doubles.at(0).at(0).toInt(), 2);
}

TEST(PlaylistBox, WheelNotchesAccelerateThenReset)
{
    Box b(60);
    // Quick notches of 3 and then 6 move the top from 0 to 3 to 9. wheelPause then resets the
    // count, so the upward notch moves 3, from 9 to 6.
    b.wheel(-120);
    EXPECT_EQ(b.box.topIndex(), 3);
    b.wheel(-120);
    EXPECT_EQ(b.box.topIndex(), 9) << "the second quick notch scrolls 6";
    EXPECT_TRUE(b.box.wheelTimer()->isActive());
    EXPECT_EQ(b.box.wheelTimer()->interval(), 80);
    b.box.wheelPause();
    b.wheel(120);
    EXPECT_EQ(b.box.topIndex(), 6) << "after the pause it starts at 3 again";
}

TEST(PlaylistBox, KeysMoveSelectAndScroll)
{
    Box b(30, true);
    b.box.setFocus();
    b.box.setItemIndex(0);
    QSignalSpy clicks(&b.box, &ListControl::itemClicked);
    struct Step { const char *name; Qt::Key key; Qt::KeyboardModifiers mods; int index; int top; const char *selected; };
    // With 30 rows and 10 visible, page down goes to 1 + 10 = 11 and the top becomes 11 − 10 + 2 =
    // 3. Shift+Up keeps the anchor at 11 and selects 10..11. End gives a top of 30 − 10 + 1 = 21.
    // Page up gives 29 − 10 + 1 = 20, which lies above that top, so the top follows it to 20.
    const Step steps[] = {
        {"down", Qt::Key_Down, Qt::NoModifier, 1, 0, "1"},
        {"page down", Qt::Key_PageDown, Qt::NoModifier, 11, 3, "11"},
        {"shift up keeps the anchor", Qt::Key_Up, Qt::ShiftModifier, 10, 3, "10,11"},
        {"end", Qt::Key_End, Qt::NoModifier, 29, 21, "29"},
        {"page up", Qt::Key_PageUp, Qt::NoModifier, 20, 20, "20"},
        {"home", Qt::Key_Home, Qt::NoModifier, 0, 0, "0"},
        {"up at the top", Qt::Key_Up, Qt::NoModifier, 0, 0, "0"},
    };
    for (const Step &s : steps) {
        QTest::keyClick(&b.box, s.key, s.mods);
        EXPECT_EQ(b.box.itemIndex(), s.index) << s.name;
        EXPECT_EQ(b.box.topIndex(), s.top) << s.name;
        EXPECT_EQ(b.selected().toStdString(), s.selected) << s.name;
    }
    // Six steps changed the index; the final Up at row 0 changed nothing and emitted no click.
    EXPECT_EQ(clicks.count(), 6) << "only a changed index raises the click";

    // A first key press slides the rows into place; the slide ends within its steps.
    QTest::keyClick(&b.box, Qt::Key_End);
    EXPECT_NE(b.box.slideOffset(), 0);
    // slideStep is called directly up to 25 times; within those steps the slide must reach offset
    // 0 and stop its timer.
    for (int i = 0; i < 25 && b.box.slideOffset() != 0; ++i)
        b.box.slideStep();
    EXPECT_EQ(b.box.slideOffset(), 0);
    EXPECT_FALSE(b.box.slideTimer()->isActive());
}

TEST(PlaylistBox, SelectionStaysWithItemsOnInsertDeleteAndMove)
{
    Box b(6, true);
    b.box.setSelected(1, true);
    b.box.setSelected(4, true);
    b.box.items().insert(0, QStringLiteral("新的一课"));
    // Selected rows 1 and 4 follow their items. An insert at 0 makes them 2 and 5, and deleting
    // row 3 turns 5 into 4. Moving row 2 to 5 carries its selection to 5, while the row at 4
    // slides up to 3.
    EXPECT_EQ(b.selected().toStdString(), "2,5");
    b.box.items().removeAt(3);
    EXPECT_EQ(b.selected().toStdString(), "2,4");
    b.box.items().move(2, 5);
    EXPECT_EQ(b.selected().toStdString(), "3,5");
    EXPECT_EQ(b.box.items().at(5), QStringLiteral("第2课"));

    // Without multiple selection a delete leaves only the item index selected.
    Box single(6);
    single.box.setItemIndex(4);
    single.box.items().removeAt(1);
    // Deleting row 1, which lies above the current row 4, moves the index to 3; that row still
    // holds the item numbered 5.
    EXPECT_EQ(single.box.itemIndex(), 3);
    EXPECT_EQ(single.selected().toStdString(), "3");
    EXPECT_EQ(single.box.items().at(3), QStringLiteral("第5课"));
}

TEST(PlaylistBox, DraggingBelowTheRowsAutoScrolls)
{
    Box b(40);
    QTest::mousePress(&b.box, Qt::LeftButton, {}, b.rowCentre(2));
    // The move lands 40 pixels below the 202-pixel box, past the 30-pixel band, so the fast 10 ms
    // mode starts. The top is already 1 before any step is called.
    QTest::mouseMove(&b.box, QPoint(50, 202 + 40));
    EXPECT_EQ(b.box.autoScrollMode(), ListRules::AutoScroll::AddMax);
    EXPECT_EQ(b.box.autoScrollTimer()->interval(), 10);
    EXPECT_EQ(b.box.topIndex(), 1);
    b.box.autoScrollStep();
    EXPECT_EQ(b.box.topIndex(), 2);
    // With a top of 2 and 10 rows, the bottom row is 2 + 10 − 1 = 11.
    EXPECT_EQ(b.box.itemIndex(), 11) << "the item index follows the bottom row";
    QTest::mouseRelease(&b.box, Qt::LeftButton, {}, QPoint(50, 202 + 40));
    EXPECT_FALSE(b.box.autoScrollTimer()->isActive());
}

TEST(ListScrollBar, ButtonsStepAtOnceThenRepeatWhileHeld)
{
    ListScrollBar bar(Qt::Vertical);
    bar.resize(16, 200);
    bar.setMaximum(50);
    bar.setPageSize(10);
    bar.setLargeChange(10);
    bar.show();
    QSignalSpy scrolls(&bar, &ListScrollBar::scrolled);
    // Pressing the down button steps once at once and arms the repeat timer at 500 ms; each repeat
    // step after that runs at 50 ms. The scrolled signal carries true only on the first step of
    // the change.
    const QPoint down = bar.partRect(ScrollBarPart::RightButton).center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, down);
    EXPECT_EQ(bar.position(), 1);
    EXPECT_TRUE(bar.repeatTimer()->isActive());
    EXPECT_EQ(bar.repeatTimer()->interval(), 500);
    bar.repeatStep();
    EXPECT_EQ(bar.position(), 2);
    EXPECT_EQ(bar.repeatTimer()->interval(), 50);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, down);
    EXPECT_FALSE(bar.repeatTimer()->isActive());
    ASSERT_EQ(scrolls.count(), 2);
    EXPECT_TRUE(scrolls.at(0).at(0).toBool()) << "the first step starts the change";
    EXPECT_FALSE(scrolls.at(1).at(0).toBool());

    // The space below the thumb pages; the last position keeps a full page.
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.partRect(ScrollBarPart::RightSpace).center());
    // Each click in the space below the thumb pages by 10 from 2: 12, 22, 32, then 41 (50 + 1 −
    // 10), where further clicks stay.
    EXPECT_EQ(bar.position(), 41);

    // A range the page covers disables the bar; with AutoHide it hides.
    bar.setAutoHide(true);
    EXPECT_TRUE(bar.isVisible());
    // A page of 10 over 0..5 covers the whole range, so the bar disables, hides under AutoHide and
    // resets its position to 0.
    bar.setMaximum(5);
    EXPECT_FALSE(bar.scrollEnabled());
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(bar.position(), 0);
}
