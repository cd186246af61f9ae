#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

#include "ListRules.h"
#include "SelectionSet.h"

class ListScrollBar;
class QTimer;

// The base of the owner-drawn lists: rows of one height drawn by the program into a back
// buffer, a vertical scroll bar that hides itself when everything fits, single or multiple
// selection with Shift and Ctrl, keys, an accelerating wheel, auto-scroll while a selection is
// dragged past the edges, a smooth slide for key and scroll-bar steps, and a selection that
// stays with its items when they are inserted, deleted or moved.
//
// Rows are 0-based. The item list itself lives in a subclass, which reports its changes through
// itemsReset(), itemInserted(), itemDeleted() and itemMoved().
class ListControl : public QWidget
{
    Q_OBJECT

public:
    enum ItemState { Active = 0x1, Selected = 0x2, Down = 0x4, Up = 0x8, Disabled = 0x10, Focused = 0x20 };
    Q_DECLARE_FLAGS(ItemStates, ItemState)
    using ItemPainter = std::function<void(QPainter &, int index, const QRect &, ItemStates)>;

    explicit ListControl(QWidget *parent = nullptr);

    int count() const { return m_count; }
    bool isItem(int index) const { return index >= 0 && index < m_count; }

    int itemHeight() const { return m_itemHeight; }
    // Throws std::invalid_argument("Can not Set ItemHeight < 1.") for a value below 1.
    void setItemHeight(int height);
    int topIndex() const { return m_topIndex; }
    void setTopIndex(int top);
    int itemIndex() const { return m_itemIndex; }
    // Makes `index` the current row (selected alone, in view); -1 clears it.
    void setItemIndex(int index);
    int activeItem() const { return m_activeItem; }
    void setActiveItem(int index);
    int focusItem() const { return m_focusItem; }
    int anchorItem() const { return m_downItem; }

    bool multiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool on);
    bool isSelected(int index) const { return m_selection.isSelected(index); }
    void setSelected(int index, bool selected);
    const SelectionSet &selection() const { return m_selection; }

    bool ownerDraw() const { return m_ownerDraw; }
    void setOwnerDraw(bool on) { m_ownerDraw = on; update(); }
    void setItemPainter(ItemPainter painter) { m_itemPainter = std::move(painter); update(); }
    QColor colour() const { return m_colour; }
    void setColour(const QColor &c) { m_colour = c; update(); }

    // The row at a point or at a height of the widget; -1 outside the item area or past the last row.
    int itemAtPoint(const QPoint &p) const;
    int itemAtY(int y) const;
    QRect itemRect(int index) const;
    QRect workRect() const { return m_workRect; }
    int visibleRows() const;
    void toSeeItem(int index);

    ListScrollBar *scrollBar() const { return m_bar; }
    // Timers, for tests that run their handlers directly.
    QTimer *wheelTimer() const { return m_wheelTimer; }
    QTimer *autoScrollTimer() const { return m_autoTimer; }
    QTimer *slideTimer() const { return m_slideTimer; }
    ListRules::AutoScroll autoScrollMode() const { return m_autoMode; }
    int wheelCount() const { return m_wheel.count(); }
    // The slide still to run, in pixels (0 at rest).
    int slideOffset() const { return m_slideOffset; }
    void slideStep();
    void autoScrollStep();
    // The wheel timer's handler: the pause after fast wheeling ends the acceleration.
    void wheelPause();

    // The item list reports its changes.
    void itemsReset(int count);
    void itemInserted(int at);
    void itemDeleted(int at);
    void itemMoved(int from, int to);

    // The rows drawn into the back buffer and copied in one step (for tests and screenshots).
    QPixmap renderRows();

signals:
    void itemClicked(int index);
    void itemDoubleClicked(int index);

protected:
    // The area the style keeps for its frame (and a subclass for its caption).
    virtual QMargins styleInset() const { return {}; }
    virtual void drawFrame(QPainter &) {}
    // A row without OwnerDraw; the base fills it with the colour.
    virtual void drawItem(QPainter &p, int index, const QRect &r, ItemStates state);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    void relayout();
    ItemStates stateOf(int index) const;

private:
    void setTopIndexSliding(int top, bool slide);
    void selectRangeFromAnchor(int row);
    void dragTo(int row);
    void stopAutoScroll();

    ListScrollBar *m_bar = nullptr;
    SelectionSet m_selection;
    SelectionSet m_pressSelection;  // the selection when the button went down (for Ctrl-drags)
    QPixmap m_buffer;
    QRect m_workRect;
    QColor m_colour = Qt::white;
    ItemPainter m_itemPainter;

    int m_count = 0;
    int m_itemHeight = 14;
    int m_topIndex = 0;
    int m_itemIndex = -1;
    int m_activeItem = -1;
    int m_focusItem = -1;
    int m_downItem = -1;      // the anchor of range selections
    int m_pressedRow = -1;    // the row the left button went down on
    int m_mouseItem = -1;     // the row under the pointer
    bool m_leftDown = false;
    bool m_ctrlDrag = false;
    bool m_ctrlClears = false;  // a Ctrl-press cleared its row: the drag clears its range
    bool m_multiSelect = false;
    bool m_ownerDraw = false;
    bool m_updatingBar = false;

    int m_keyPage = 0;        // the key held down (0 none), to tell a first press from a repeat
    ListRules::WheelCounter m_wheel;
    QTimer *m_wheelTimer = nullptr;
    ListRules::AutoScroll m_autoMode = ListRules::AutoScroll::None;
    QTimer *m_autoTimer = nullptr;
    int m_slideOffset = 0;
    int m_slideStep = 0;
    QTimer *m_slideTimer = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ListControl::ItemStates)
