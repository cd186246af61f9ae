/*
 * Keeps one selection bit per list item in a QBitArray. Single-index calls ignore indexes outside
 * the set; range calls pass through range(), which orders and clamps both ends. insertAt, removeAt
 * and move shift bits the same way the item list shifts, so they must be called in step with each
 * change to the items.
 */
#include "SelectionSet.h"

#include <utility>

SelectionSet::SelectionSet(int count)
    : m_bits(qMax(0, count))
{
}

void SelectionSet::resize(int count)
{
    m_bits.resize(qMax(0, count));
}

bool SelectionSet::isSelected(int index) const
{
    return valid(index) && m_bits.testBit(index);
}

void SelectionSet::select(int index)
{
    if (valid(index))
        m_bits.setBit(index);
}

void SelectionSet::unSelect(int index)
{
    if (valid(index))
        m_bits.clearBit(index);
}

void SelectionSet::changeSelect(int index)
{
    if (valid(index))
        m_bits.toggleBit(index);
}

void SelectionSet::selectAll()
{
    m_bits.fill(true);
}

void SelectionSet::unSelectAll()
{
    m_bits.fill(false);
}

bool SelectionSet::range(int from, int to, int &first, int &last) const
{
    // Ends may come in either order; with 5 items, (7, 2) becomes 2..4, and (6, 9) misses the set
    // and returns false.
    if (from > to)
        std::swap(from, to);
    first = qMax(0, from);
    last = qMin(count() - 1, to);
    return first <= last;
}

void SelectionSet::selectSome(int from, int to)
{
    int first, last;
    // QBitArray::fill takes an exclusive end, hence last + 1.
    if (range(from, to, first, last))
        m_bits.fill(true, first, last + 1);
}

void SelectionSet::unSelectSome(int from, int to)
{
    int first, last;
    if (range(from, to, first, last))
        m_bits.fill(false, first, last + 1);
}

void SelectionSet::changeSelectSome(int from, int to)
{
    int first, last;
    if (range(from, to, first, last))
        for (int i = first; i <= last; ++i)
            m_bits.toggleBit(i);
}

QList<int> SelectionSet::selected() const
{
    QList<int> out;
    // Indexes come out in ascending order.
    for (int i = 0; i < count(); ++i)
        if (m_bits.testBit(i))
            out.append(i);
    return out;
}

void SelectionSet::insertAt(int index)
{
    const int n = count();
    // An index past the end appends; a negative one inserts at the front.
    index = qBound(0, index, n);
    m_bits.resize(n + 1);
    // Copies from the top down so that each bit is read before it is overwritten.
    for (int i = n; i > index; --i)
        m_bits.setBit(i, m_bits.testBit(i - 1));
    m_bits.clearBit(index);
}

void SelectionSet::removeAt(int index)
{
    if (!valid(index))
        return;
    const int n = count();
    for (int i = index; i < n - 1; ++i)
        m_bits.setBit(i, m_bits.testBit(i + 1));
    m_bits.resize(n - 1);
}

void SelectionSet::move(int from, int to)
{
    if (!valid(from) || !valid(to) || from == to)
        return;
    // The moving bit is saved before the shift overwrites it: bits [1,0,0,0] with move(0, 3)
    // become [0,0,0,1].
    const bool moved = m_bits.testBit(from);
    if (from < to)
        for (int i = from; i < to; ++i)
            m_bits.setBit(i, m_bits.testBit(i + 1));
    else
        for (int i = from; i > to; --i)
            m_bits.setBit(i, m_bits.testBit(i - 1));
    m_bits.setBit(to, moved);
}
