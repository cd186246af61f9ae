/*
 * Holds a list box's texts and tells the owning ListControl after each change, always once m_items
 * already has its new contents, so the owner sees the new count. Inserts, deletes and moves name
 * the affected index; clear and whole-list replacement report the new count; put only repaints.
 */
#include "StringListControl.h"

#include "ListControl.h"

StringListControl::StringListControl(ListControl *owner)
    : m_owner(owner)
{
}

int StringListControl::add(const QString &text)
{
    insert(count(), text);
    // The appended item's index, which is the last one.
    return count() - 1;
}

void StringListControl::insert(int index, const QString &text)
{
    // An index past the end appends; a negative one inserts at the front.
    index = qBound(0, index, count());
    m_items.insert(index, text);
    m_owner->itemInserted(index);
}

void StringListControl::removeAt(int index)
{
    if (index < 0 || index >= count())
        return;
    m_items.removeAt(index);
    m_owner->itemDeleted(index);
}

void StringListControl::move(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to)
        return;
    m_items.move(from, to);
    m_owner->itemMoved(from, to);
}

void StringListControl::put(int index, const QString &text)
{
    if (index < 0 || index >= count())
        return;
    m_items[index] = text;
    m_owner->update();
}

void StringListControl::clear()
{
    m_items.clear();
    m_owner->itemsReset(0);
}

void StringListControl::setText(const QString &text)
{
    // An empty text gives no items, not one blank item.
    setStrings(text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
}

void StringListControl::setStrings(const QStringList &items)
{
    m_items = items;
    m_owner->itemsReset(count());
}
