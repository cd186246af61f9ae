#pragma once

#include <QString>
#include <QStringList>

class ListControl;

// The texts of a list box. Every change (add, insert, delete, move, put, clear, the whole text)
// tells the owning list so that its count and selection stay with the items.
class StringListControl
{
public:
    explicit StringListControl(ListControl *owner);

    int count() const { return int(m_items.size()); }
    QString at(int index) const { return m_items.value(index); }
    const QStringList &strings() const { return m_items; }

    int add(const QString &text);
    void insert(int index, const QString &text);
    void removeAt(int index);
    void move(int from, int to);
    void put(int index, const QString &text);
    void clear();
    // Replaces every item (the lines of `text`, or the list given).
    void setText(const QString &text);
    void setStrings(const QStringList &items);
    QString text() const { return m_items.join(QLatin1Char('\n')); }

private:
    ListControl *m_owner;
    QStringList m_items;
};
