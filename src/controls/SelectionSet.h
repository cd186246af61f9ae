#pragma once

#include <QBitArray>
#include <QList>

// The selected rows of a list as one bit per item. Indexes outside the set are ignored; ranges
// are given by two indexes in either order and clamped to the set.
class SelectionSet
{
public:
    explicit SelectionSet(int count = 0);

    int count() const { return int(m_bits.size()); }
    // Grows (new items unselected) or shrinks the set.
    void resize(int count);

    bool isSelected(int index) const;
    void select(int index);
    void unSelect(int index);
    void changeSelect(int index);
    void selectAll();
    void unSelectAll();
    void selectSome(int from, int to);
    void unSelectSome(int from, int to);
    void changeSelectSome(int from, int to);

    QList<int> selected() const;
    int selectedCount() const { return int(m_bits.count(true)); }

    // Keeping the bits with their items: an item inserted at `index` (unselected), deleted at
    // `index` (its bit dropped), moved from `from` to `to` (it keeps its bit; the items between
    // shift one place towards `from`).
    void insertAt(int index);
    void removeAt(int index);
    void move(int from, int to);

private:
    bool valid(int index) const { return index >= 0 && index < m_bits.size(); }
    // The clamped inclusive range, or false when it misses the set.
    bool range(int from, int to, int &first, int &last) const;

    QBitArray m_bits;
};
