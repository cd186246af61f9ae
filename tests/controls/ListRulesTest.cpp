/*
 * Table-driven checks of the pure list rules: SelectionSet bit edits, ScrollBarGeometry layout and
 * hit testing, ScrollRange stepping and clamping, and the ListRules index, scroll and timing
 * helpers. Each test runs a table of named cases through one call and reports the case name when a
 * check fails. Selections are written as strings of '0' and '1', one character per index, through
 * bits and fromBits.
 */
#include <gtest/gtest.h>

#include "ListRules.h"
#include "ScrollBarGeometry.h"
#include "SelectionSet.h"

namespace {

QString bits(const SelectionSet &s)
{
    QString out;
    for (int i = 0; i < s.count(); ++i)
        out += s.isSelected(i) ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

SelectionSet fromBits(const QString &text)
{
    SelectionSet s(int(text.size()));
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('1'))
            s.select(i);
    return s;
}

}

TEST(SelectionSet, RangesInEitherOrderAreClampedAndStrayIndexesIgnored)
{
    // Worked cases: selectSome(-4, 1) clamps to 0..1 and selectSome(3, 99) clamps to 3..4, giving
    // 11011. move(0, 3) lifts bit 0 out of 10010, leaving 0010, and puts it back at index 3,
    // giving 00110.
    struct Case { const char *name; const char *start; std::function<void(SelectionSet &)> act; const char *expected; };
    const Case cases[] = {
        {"select one", "00000", [](SelectionSet &s) { s.select(2); }, "00100"},
        {"select outside", "00000", [](SelectionSet &s) { s.select(5); s.select(-1); }, "00000"},
        {"unselect outside", "11111", [](SelectionSet &s) { s.unSelect(7); }, "11111"},
        {"toggle twice", "00000", [](SelectionSet &s) { s.changeSelect(1); s.changeSelect(1); s.changeSelect(3); }, "00010"},
        {"range backwards", "00000", [](SelectionSet &s) { s.selectSome(3, 1); }, "01110"},
        {"range clamped", "00000", [](SelectionSet &s) { s.selectSome(-4, 1); s.selectSome(3, 99); }, "11011"},
        {"range wholly outside", "00000", [](SelectionSet &s) { s.selectSome(7, 9); }, "00000"},
        {"unselect range", "11111", [](SelectionSet &s) { s.unSelectSome(3, 1); }, "10001"},
        {"toggle range", "10100", [](SelectionSet &s) { s.changeSelectSome(0, 3); }, "01010"},
        {"all and none", "01000", [](SelectionSet &s) { s.selectAll(); s.unSelect(0); }, "01111"},
        {"insert shifts later bits down", "01101", [](SelectionSet &s) { s.insertAt(2); }, "010101"},
        {"insert at end", "11", [](SelectionSet &s) { s.insertAt(2); }, "110"},
        {"delete drops its bit", "01101", [](SelectionSet &s) { s.removeAt(1); }, "0101"},
        {"delete outside", "01101", [](SelectionSet &s) { s.removeAt(5); }, "01101"},
        {"move down keeps the moved bit", "10010", [](SelectionSet &s) { s.move(0, 3); }, "00110"},
        {"move up keeps the moved bit", "00011", [](SelectionSet &s) { s.move(4, 1); }, "01001"},
    };
    for (const Case &c : cases) {
        SelectionSet s = fromBits(QString::fromLatin1(c.start));
        c.act(s);
        EXPECT_EQ(bits(s).toStdString(), c.expected) << c.name;
    }
}

TEST(ScrollBarGeometry, PartsFollowLengthPageAndPosition)
{
    struct Case {
        const char *name;
        int length; ScrollRange range;
        int button, thumbStart, thumbLength;
    };
    // Buttons are 16 long (half the bar at 32 or less); the track lies between them.
    const Case cases[] = {
        {"no page: a 16-pixel thumb at the start", 121, {0, 100, 0, 0, true}, 16, 16, 16},
        {"no page: thumb at the end", 121, {0, 100, 0, 100, true}, 16, 16 + 73, 16},
        {"no page: halfway", 121, {0, 100, 0, 50, true}, 16, 16 + 37, 16},
        {"page of 10 of 101", 216, {0, 100, 10, 0, true}, 16, 16, 18},
        {"page at last position", 216, {0, 100, 10, 91, true}, 16, 16 + 166, 18},
        {"tiny page: at least 9", 216, {0, 1000, 2, 0, true}, 16, 16, 9},
        {"page covers the range: no thumb", 216, {0, 5, 6, 0, true}, 16, 0, 0},
        {"disabled: no thumb", 216, {0, 100, 0, 0, false}, 16, 0, 0},
        {"too short for a thumb", 40, {0, 100, 0, 0, true}, 16, 0, 0},
        {"short bar: buttons share it", 30, {0, 100, 0, 0, true}, 15, 0, 0},
    };
    // Worked numbers: at 121 pixels the track is 121 − 32 = 89, so a fixed 16-pixel thumb travels
    // 73 and position 50 lands 37 in. At 216 pixels the track is 184, and a page of 10 out of 101
    // positions gives an 18-pixel thumb (184 × 10 / 101, rounded) with a last position of 101 − 10
    // = 91. A page of 2 out of 1001 would be under a pixel, so the thumb is held at 9. A 30-pixel
    // bar gives each button 15.
    for (const Case &c : cases) {
        const ScrollBarGeometry g(c.length, c.range);
        EXPECT_EQ(g.leftButton().length, c.button) << c.name;
        EXPECT_EQ(g.rightButton().end(), c.length) << c.name;
        EXPECT_EQ(g.thumb().length, c.thumbLength) << c.name;
        // When there is a thumb, the four middle parts must tile the track with no gap or overlap;
        // without one, only the button lengths and the zero thumb length are checked.
        if (c.thumbLength > 0) {
            EXPECT_EQ(g.thumb().start, c.thumbStart) << c.name;
            EXPECT_EQ(g.leftSpace().end(), g.thumb().start) << c.name;
            EXPECT_EQ(g.rightSpace().start, g.thumb().end()) << c.name;
            EXPECT_EQ(g.rightSpace().end(), g.rightButton().start) << c.name;
        }
    }
}

TEST(ScrollBarGeometry, HitTestOrderAndThumbDragPositions)
{
    // On this 216-pixel bar the buttons cover 0..15 and 200..215 and the track covers 16..199; 216
    // lies outside the bar and hits nothing.
    const ScrollBarGeometry g(216, {0, 100, 10, 45, true});
    struct Hit { int at; ScrollBarPart part; };
    const Hit hits[] = {{0, ScrollBarPart::LeftButton}, {15, ScrollBarPart::LeftButton}, {16, ScrollBarPart::LeftSpace},
                        {g.thumb().start, ScrollBarPart::Thumb}, {g.thumb().end() - 1, ScrollBarPart::Thumb},
                        {g.thumb().end(), ScrollBarPart::RightSpace}, {199, ScrollBarPart::RightSpace},
                        {200, ScrollBarPart::RightButton}, {215, ScrollBarPart::RightButton}, {216, ScrollBarPart::None}};
    for (const Hit &h : hits)
        EXPECT_EQ(int(g.partAt(h.at)), int(h.part)) << "at " << h.at;

    // The thumb travels over 184 - 18 = 166 pixels for positions 0 .. 91.
    EXPECT_EQ(g.positionForThumbOffset(0), 0);
    // 83 is half of the 166-pixel travel, giving half of 91, which is 45.5 and is expected as 46.
    // Offsets beyond either end clamp to 0 and to 91.
    EXPECT_EQ(g.positionForThumbOffset(83), 46);
    EXPECT_EQ(g.positionForThumbOffset(166), 91);
    EXPECT_EQ(g.positionForThumbOffset(500), 91);
    EXPECT_EQ(g.positionForThumbOffset(-20), 0);
}

TEST(ScrollRange, StepsClampToMinAndTheLastFullPage)
{
    struct Case { const char *name; ScrollRange r; ScrollMode mode; int amount; int expected; };
    // In the page case 10 + 8 = 18 is cut to 20 + 1 − 6 = 15. Steps below min or past max stop at
    // that bound.
    const Case cases[] = {
        {"small step up", {0, 100, 0, 5, true}, ScrollMode::Add, 1, 6},
        {"step below min", {0, 100, 0, 2, true}, ScrollMode::Dec, 8, 0},
        {"step past max", {0, 100, 0, 97, true}, ScrollMode::Add, 8, 100},
        {"page keeps the last page full", {0, 20, 6, 10, true}, ScrollMode::Add, 8, 15},
        {"non-zero min", {5, 20, 0, 7, true}, ScrollMode::Dec, 8, 5},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.r.stepped(c.mode, c.amount), c.expected) << c.name;

    // Fields run min, max, page size, position, enabled. A page of 4 over 0..10 caps the position
    // at 10 + 1 − 4 = 7; with no page the cap is max itself.
    ScrollRange pulled{0, 10, 4, 20, true};
    EXPECT_EQ(pulled.clampedPosition(), 7) << "Max + 1 - PageSize";
    pulled.pageSize = 0;
    EXPECT_EQ(pulled.clampedPosition(), 10);
    // A page of 10 still leaves some of the 11 positions to scroll through, but a page of 11
    // covers all of them.
    EXPECT_TRUE((ScrollRange{0, 10, 10, 0, true}).scrollable());
    EXPECT_FALSE((ScrollRange{0, 10, 11, 0, true}).scrollable());
}

TEST(ListRules, KeysMoveTheItemIndexWithinTheList)
{
    using ListRules::Key;
    struct Case { const char *name; Key key; int from, count, rows, expected; };
    // Page down adds rows (3 + 5 = 8), while page up subtracts rows − 1 (10 − 5 + 1 = 6). Index −1
    // on a non-empty list goes to the first row, and an empty list stays at −1.
    const Case cases[] = {
        {"down", Key::Down, 3, 20, 5, 4},
        {"right is down", Key::Right, 3, 20, 5, 4},
        {"up", Key::Up, 3, 20, 5, 2},
        {"left is up", Key::Left, 3, 20, 5, 2},
        {"up at the top stays", Key::Up, 0, 20, 5, 0},
        {"down at the end stays", Key::Down, 19, 20, 5, 19},
        {"home", Key::Home, 12, 20, 5, 0},
        {"end", Key::End, 2, 20, 5, 19},
        {"page down: index + rows", Key::PageDown, 3, 20, 5, 8},
        {"page up: index - rows + 1", Key::PageUp, 10, 20, 5, 6},
        {"page up clamps", Key::PageUp, 2, 20, 5, 0},
        {"page down clamps", Key::PageDown, 17, 20, 5, 19},
        {"nothing selected, down", Key::Down, -1, 20, 5, 0},
        {"empty list", Key::Down, -1, 0, 5, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ListRules::keyTarget(c.key, c.from, c.count, c.rows), c.expected) << c.name;
}

TEST(ListRules, RowsTopIndexAndAutoScrollSpeeds)
{
    EXPECT_EQ(ListRules::visibleRows(640, 64), 10);
    // A partial row counts: 650 / 64 is about 10.2, so 11 rows.
    EXPECT_EQ(ListRules::visibleRows(650, 64), 11) << "a partial row counts";
    EXPECT_EQ(ListRules::visibleRows(0, 64), 0);
    // The expected tops follow count − rows + 1 (20 − 5 + 1 = 16; the negative result for 3 items
    // becomes 0). For an item below the view they follow index − rows + 2 (12 − 5 + 2 = 9), and an
    // item above the top becomes the top.
    EXPECT_EQ(ListRules::clampTopIndex(50, 20, 5), 16);
    EXPECT_EQ(ListRules::clampTopIndex(-3, 20, 5), 0);
    EXPECT_EQ(ListRules::clampTopIndex(4, 3, 5), 0);
    EXPECT_EQ(ListRules::topIndexToSee(12, 0, 20, 5), 9);
    EXPECT_EQ(ListRules::topIndexToSee(2, 6, 20, 5), 2);
    EXPECT_EQ(ListRules::topIndexToSee(7, 6, 20, 5), 6) << "visible already";

    using ListRules::AutoScroll;
    struct Case { int above, below; AutoScroll mode; int interval; };
    // The distance beyond an edge picks the band: 1..15 pixels is slow (100 ms), 16..30 is normal
    // (50 ms), and 31 or more is fast (10 ms). Distance above scrolls back (Dec), distance below
    // scrolls forward (Add), and no distance gives no mode and a zero interval.
    const Case cases[] = {
        {0, 1, AutoScroll::AddMin, 100}, {0, 15, AutoScroll::AddMin, 100}, {0, 16, AutoScroll::AddNormal, 50},
        {0, 30, AutoScroll::AddNormal, 50}, {0, 31, AutoScroll::AddMax, 10}, {1, 0, AutoScroll::DecMin, 100},
        {15, 0, AutoScroll::DecMin, 100}, {16, 0, AutoScroll::DecNormal, 50}, {30, 0, AutoScroll::DecNormal, 50},
        {31, 0, AutoScroll::DecMax, 10}, {0, 0, AutoScroll::None, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(int(ListRules::autoScrollFor(c.above, c.below)), int(c.mode)) << c.above << "/" << c.below;
        EXPECT_EQ(ListRules::autoScrollInterval(c.mode), c.interval);
    }
}

TEST(ListRules, WheelAcceleratesUntilReset)
{
    ListRules::WheelCounter w;
    // Each notch before a reset grows the step by 3, and the sign follows the direction, so a
    // reversed third notch gives −9. After reset the count starts from 3 again.
    EXPECT_EQ(w.notch(true), 3);
    EXPECT_EQ(w.notch(true), 6);
    EXPECT_EQ(w.notch(false), -9);
    w.reset();
    EXPECT_EQ(w.notch(false), -3);

    // The slide step count and pause are pinned only at these inputs: 3 steps for 3 and 20 for 50,
    // and a pause of 50 ms at 4 falling to 10 ms at 40.
    EXPECT_EQ(ListRules::slideSteps(3), 3);
    EXPECT_EQ(ListRules::slideSteps(50), 20);
    EXPECT_EQ(ListRules::slidePauseMs(4), 50);
    EXPECT_EQ(ListRules::slidePauseMs(40), 10);
}

TEST(ListRules, RowIndexesStayWithTheirItems)
{
    struct Case { const char *name; int index; char op; int a, b, newCount, expected; };
    // op 'i' inserts at a, 'd' deletes a and leaves newCount items, and 'm' moves a to b. An
    // insert at or before the current row shifts it down one. A delete at or before it shifts it
    // up one, except that deleting row 0 while on it keeps 0, and emptying the list gives −1. A
    // moved current row follows to b, and a row moved across it shifts it one toward the place the
    // moved row came from.
    const Case cases[] = {
        {"insert before", 4, 'i', 2, 0, 0, 5},
        {"insert at", 4, 'i', 4, 0, 0, 5},
        {"insert after", 4, 'i', 6, 0, 0, 4},
        {"insert, nothing current", -1, 'i', 0, 0, 0, -1},
        {"delete before", 4, 'd', 1, 0, 9, 3},
        {"delete the current row", 4, 'd', 4, 0, 9, 3},
        {"delete the first row while on it", 0, 'd', 0, 0, 9, 0},
        {"delete the first row, current later", 5, 'd', 0, 0, 9, 4},
        {"delete after", 4, 'd', 7, 0, 9, 4},
        {"delete the last item", 0, 'd', 0, 0, 0, -1},
        {"move the current row", 2, 'm', 2, 6, 0, 6},
        {"move past it downwards", 4, 'm', 2, 6, 0, 3},
        {"move past it upwards", 4, 'm', 6, 2, 0, 5},
        {"move elsewhere", 8, 'm', 2, 6, 0, 8},
    };
    for (const Case &c : cases) {
        int got = 0;
        switch (c.op) {
        case 'i': got = ListRules::indexAfterInsert(c.index, c.a); break;
        case 'd': got = ListRules::indexAfterDelete(c.index, c.a, c.newCount); break;
        default: got = ListRules::indexAfterMove(c.index, c.a, c.b); break;
        }
        EXPECT_EQ(got, c.expected) << c.name;
    }
}
