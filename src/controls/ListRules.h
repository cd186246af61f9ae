#pragma once

// The rules of the owner-drawn list that need no widget: rows on a page, the top index, keys,
// wheel acceleration, auto-scroll speed while dragging past the edges, the smooth slide, and
// keeping a row index on its item when items are inserted, deleted or moved.
namespace ListRules {

// Rows shown in an item area `height` pixels high: whole rows plus one partial row.
int visibleRows(int height, int itemHeight);
// The top index kept in range so that the last page stays full: 0 .. count - rows + 1.
int clampTopIndex(int top, int count, int visibleRows);
// The top index that brings `index` into view (unchanged when it is visible already).
int topIndexToSee(int index, int top, int count, int visibleRows);

enum class Key { None, Up, Down, Left, Right, Home, End, PageUp, PageDown };
// The row a key moves the item index to, clamped to the list (-1 for an empty list).
int keyTarget(Key key, int itemIndex, int count, int visibleRows);

// Auto-scroll while a selection is dragged above or below the item area.
enum class AutoScroll { None, AddMin, AddNormal, AddMax, DecMin, DecNormal, DecMax };
// `below` pixels under the area's bottom (or `above` over its top; pass 0 for the other).
AutoScroll autoScrollFor(int above, int below);
// Milliseconds between the rows an auto-scroll mode moves: 100, 50 or 10.
int autoScrollInterval(AutoScroll mode);
bool autoScrollDown(AutoScroll mode);

// Fast wheeling accelerates: each notch within the 80 ms window adds one to the counter and
// scrolls 3 x counter rows.
class WheelCounter
{
public:
    static constexpr int resetMs = 80;
    // Rows to scroll for one notch (positive = towards the end).
    int notch(bool towardsEnd);
    void reset() { m_count = 0; }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

// The slide between two top indexes: at most 20 steps, 200 / rows ms apart (at least 10 ms).
int slideSteps(int rows);
int slidePauseMs(int rows);

// A row index (item index, anchor, focus) kept on its item.
int indexAfterInsert(int index, int at);
// Deleting at `at`: rows after it move up one; the row at `at` moves to the one before it (or
// stays at 0); `newCount` bounds the result (-1 when the list is empty).
int indexAfterDelete(int index, int at, int newCount);
int indexAfterMove(int index, int from, int to);

}
