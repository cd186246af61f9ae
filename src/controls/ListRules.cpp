/*
 * Works out the list's index rules with no widget involved: the page size and top-index limits,
 * key targets, auto-scroll and slide timing, wheel acceleration, and remapping a row index across
 * an insert, delete or move.
 */
#include "ListRules.h"

#include <QtGlobal>

namespace ListRules {

int visibleRows(int height, int itemHeight)
{
    if (height <= 0 || itemHeight <= 0)
        return 0;
    // Rounds up: 50 pixels of 14-pixel rows give 3 whole rows plus a partial one, so 4.
    return height / itemHeight + (height % itemHeight ? 1 : 0);
}

int clampTopIndex(int top, int count, int rows)
{
    // Allows one past count - rows so the last item sits in a whole row: 10 items and 4 rows give
    // tops 0 to 7.
    const int last = qMax(0, count - rows + 1);
    return qBound(0, top, last);
}

int topIndexToSee(int index, int top, int count, int rows)
{
    if (index < 0 || index >= count || rows <= 0)
        return top;
    // The last row may be partial: a row is fully seen within the first rows - 1.
    const int whole = qMax(1, rows - 1);
    // Example: 4 rows (3 whole), top 0, index 5: the top becomes 3, which shows rows 3 to 5 whole.
    if (index < top)
        top = index;
    else if (index >= top + whole)
        top = index - whole + 1;
    return clampTopIndex(top, count, rows);
}

int keyTarget(Key key, int itemIndex, int count, int rows)
{
    if (count <= 0)
        return -1;
    int next = itemIndex;
    switch (key) {
    case Key::Up:
    case Key::Left: next = itemIndex - 1; break;
    case Key::Down:
    case Key::Right: next = itemIndex + 1; break;
    case Key::Home: next = 0; break;
    case Key::End: next = count - 1; break;
    // PageUp moves rows - 1 and PageDown moves rows; the clamp below keeps the result inside the
    // list.
    case Key::PageUp: next = itemIndex - rows + 1; break;
    case Key::PageDown: next = itemIndex + rows; break;
    case Key::None: break;
    }
    return qBound(0, next, count - 1);
}

AutoScroll autoScrollFor(int above, int below)
{
    // Below is checked before above. Up to 15 pixels gives the slow mode, 16 to 30 the normal one,
    // and beyond 30 the fast one.
    if (below > 0) {
        if (below < 16)
            return AutoScroll::AddMin;
        return below <= 30 ? AutoScroll::AddNormal : AutoScroll::AddMax;
    }
    if (above > 0) {
        if (above <= 15)
            return AutoScroll::DecMin;
        return above <= 30 ? AutoScroll::DecNormal : AutoScroll::DecMax;
    }
    return AutoScroll::None;
}

int autoScrollInterval(AutoScroll mode)
{
    switch (mode) {
    case AutoScroll::AddMin:
    case AutoScroll::DecMin: return 100;
    case AutoScroll::AddNormal:
    case AutoScroll::DecNormal: return 50;
    case AutoScroll::AddMax:
    case AutoScroll::DecMax: return 10;
    case AutoScroll::None: break;
    }
    return 0;
}

bool autoScrollDown(AutoScroll mode)
{
    return mode == AutoScroll::AddMin || mode == AutoScroll::AddNormal || mode == AutoScroll::AddMax;
}

int WheelCounter::notch(bool towardsEnd)
{
    ++m_count;
    // Notch 1 scrolls 3 rows, notch 2 scrolls 6, notch 3 scrolls 9.
    const int rows = 3 * m_count;
    return towardsEnd ? rows : -rows;
}

int slideSteps(int rows)
{
    return qBound(1, qAbs(rows), 20);
}

int slidePauseMs(int rows)
{
    rows = qAbs(rows);
    // 5 rows give 40 ms; 30 rows give 200 / 30 = 6, which is raised to 10.
    return rows <= 0 ? 10 : qMax(10, 200 / rows);
}

int indexAfterInsert(int index, int at)
{
    return index >= 0 && index >= at ? index + 1 : index;
}

int indexAfterDelete(int index, int at, int newCount)
{
    if (index < 0)
        return index;
    // Example: deleting row 3 moves index 3 to 2 and index 5 to 4. Index 0 stays 0 when row 0 is
    // deleted.
    if (index > at || (index == at && at > 0))
        --index;
    return newCount <= 0 ? -1 : qMin(index, newCount - 1);
}

int indexAfterMove(int index, int from, int to)
{
    if (index < 0 || from == to)
        return index;
    if (index == from)
        return to;
    // Moving 2 to 5: indexes 3 to 5 shift up one, and index 2 becomes 5.
    if (from < to && index > from && index <= to)
        return index - 1;
    if (from > to && index >= to && index < from)
        return index + 1;
    return index;
}

}
