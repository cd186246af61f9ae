/*
 * Implements a scrolling list widget whose rows share one height and are painted into an
 * off-screen pixmap, then copied into the item area in one draw. The top index, the scroll bar
 * position and the slide offset are kept in step by relayout() and setTopIndexSliding(). While
 * these two move the bar themselves, they set m_updatingBar, and the bar's scrolled handler does
 * nothing during that time. Mouse, key and wheel handlers all work on the shared index fields
 * (current, focus, anchor, active, pressed, hovered) and the SelectionSet. The item-change hooks
 * remap those indexes so they stay on their items.
 */
#include "ListControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <stdexcept>

#include "ListScrollBar.h"

ListControl::ListControl(QWidget *parent)
    : QWidget(parent)
{
    resize(180, 180);
    setFocusPolicy(Qt::StrongFocus);
    // Opaque painting is allowed because paintEvent fills the whole widget before drawing. Mouse
    // tracking lets mouseMoveEvent follow the hovered row with no button held.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);

    m_bar = new ListScrollBar(Qt::Vertical, this);
    m_bar->setMinimum(0);
    // The bar starts with an empty range; the relayout() at the end of the constructor sets the
    // real maximum and page size.
    m_bar->setMaximum(0);
    m_bar->setAutoHide(true);
    m_bar->setWaitInterval(150);
    m_bar->setBarColour(palette().color(QPalette::Button));
    connect(m_bar, &ListScrollBar::scrolled, this, [this](bool, ScrollCode code, ScrollMode, int) {
        // Ignores any scrolled signal raised while the control itself is positioning the bar, so
        // that move does not become a second top-index change.
        if (m_updatingBar)
            return;
        // A step of the bar slides the rows; dragging the thumb moves them at once.
        setTopIndexSliding(m_bar->position(), code == ScrollCode::Small || code == ScrollCode::Large);
    });

    m_wheelTimer = new QTimer(this);
    // Single shot, and wheelEvent starts it only on the first notch of a burst. The acceleration
    // counter therefore resets 80 ms after that first notch, whatever follows.
    m_wheelTimer->setSingleShot(true);
    m_wheelTimer->setInterval(ListRules::WheelCounter::resetMs);
    connect(m_wheelTimer, &QTimer::timeout, this, &ListControl::wheelPause);

    m_autoTimer = new QTimer(this);
    // Fires autoScrollStep repeatedly while a drag sits past the item area; mouseMoveEvent sets
    // its interval for each mode.
    connect(m_autoTimer, &QTimer::timeout, this, &ListControl::autoScrollStep);

    m_slideTimer = new QTimer(this);
    connect(m_slideTimer, &QTimer::timeout, this, &ListControl::slideStep);
    relayout();
}

void ListControl::setItemHeight(int height)
{
    // A height of 0 would make itemAtY and autoScrollStep divide by zero.
    if (height < 1)
        throw std::invalid_argument("Can not Set ItemHeight < 1.");
    if (height == m_itemHeight)
        return;
    m_itemHeight = height;
    relayout();
}

int ListControl::visibleRows() const
{
    return ListRules::visibleRows(m_workRect.height(), m_itemHeight);
}

void ListControl::relayout()
{
    // Rows are counted from the full client height; only the width gives room to the vertical bar.
    const QRect client = rect().marginsRemoved(styleInset());
    const int rows = ListRules::visibleRows(client.height(), m_itemHeight);
    m_updatingBar = true;
    // The maximum is the item count and the page is the visible rows, partial row included. From
    // this range the bar decides whether it can scroll and, with auto-hide, whether it is shown.
    m_bar->setMaximum(m_count);
    m_bar->setPageSize(rows);
    m_bar->setLargeChange(qMax(1, rows));
    const bool barShown = m_bar->scrollEnabled();
    // The work area gives up the bar's width only while the bar is shown; the bar keeps its place
    // at the client's right edge either way.
    const int barWidth = barShown ? m_bar->width() : 0;
    m_workRect = QRect(client.left(), client.top(), qMax(0, client.width() - barWidth), client.height());
    m_bar->setGeometry(client.right() + 1 - m_bar->width(), client.top(), m_bar->width(), client.height());
    // With nothing to scroll the top goes back to 0. Otherwise clamping keeps the last item
    // reachable: 10 items and 4 rows allow tops 0 to 7.
    m_topIndex = barShown ? ListRules::clampTopIndex(m_topIndex, m_count, rows) : 0;
    m_bar->setPosition(m_topIndex);
    m_updatingBar = false;
    update();
}

void ListControl::setTopIndex(int top)
{
    setTopIndexSliding(top, false);
}

void ListControl::setTopIndexSliding(int top, bool slide)
{
    const int rows = visibleRows();
    top = m_bar->scrollEnabled() ? ListRules::clampTopIndex(top, m_count, rows) : 0;
    const int old = m_topIndex;
    m_topIndex = top;
    m_updatingBar = true;
    m_bar->setPosition(top);
    m_updatingBar = false;
    if (slide && top != old) {
        // The rows start where the old top showed them and slide into place.
        m_slideOffset += (top - old) * m_itemHeight;
        // Two rows give 2 steps 100 ms apart; 25 rows give 20 steps 10 ms apart.
        m_slideStep = ListRules::slideSteps(top - old);
        m_slideTimer->start(ListRules::slidePauseMs(top - old));
    } else if (!slide) {
        m_slideOffset = 0;
        m_slideTimer->stop();
    }
    update();
}

void ListControl::slideStep()
{
    // Each tick removes offset / steps of what is left, so the remaining steps share it evenly,
    // and the last step snaps to 0. With 28 pixels and 2 steps the offset goes 28, 14, 0.
    if (m_slideStep <= 1 || m_slideOffset == 0) {
        m_slideOffset = 0;
        m_slideTimer->stop();
    } else {
        m_slideOffset -= m_slideOffset / m_slideStep;
        --m_slideStep;
    }
    update();
}

void ListControl::wheelPause()
{
    // Ends the acceleration, so the next notch scrolls 3 rows again.
    m_wheelTimer->stop();
    m_wheel.reset();
}

void ListControl::toSeeItem(int index)
{
    if (!isItem(index))
        return;
    // Starts from the current top, so a row already in view leaves the view still.
    setTopIndex(ListRules::topIndexToSee(index, m_topIndex, m_count, visibleRows()));
}

void ListControl::setItemIndex(int index)
{
    // Any value out of range, including values below -1, becomes -1; that clears the selection and
    // leaves the view where it is.
    if (index < -1 || index >= m_count)
        index = -1;
    m_itemIndex = index;
    m_focusItem = index;
    m_selection.unSelectAll();
    if (index >= 0) {
        m_selection.select(index);
        // The new current row also becomes the anchor for later Shift selections.
        m_downItem = index;
        toSeeItem(index);
    }
    update();
}

void ListControl::setActiveItem(int index)
{
    m_activeItem = isItem(index) ? index : -1;
    update();
}

void ListControl::setMultiSelect(bool on)
{
    m_multiSelect = on;
    // Leaving multi-select keeps only the current row selected.
    if (!on) {
        m_selection.unSelectAll();
        m_selection.select(m_itemIndex);
    }
    update();
}

void ListControl::setSelected(int index, bool selected)
{
    // In single-select mode, selecting a row drops every other selection; deselecting leaves the
    // others alone.
    if (!m_multiSelect && selected)
        m_selection.unSelectAll();
    if (selected)
        m_selection.select(index);
    else
        m_selection.unSelect(index);
    update();
}

int ListControl::itemAtY(int y) const
{
    if (y < m_workRect.top() || y > m_workRect.bottom())
        return -1;
    // The row comes from the resting layout, without m_slideOffset, unlike itemRect. Example: work
    // area top 2, 14-pixel rows, top index 5: y = 30 gives 5 + 28 / 14 = 7.
    const int row = m_topIndex + (y - m_workRect.top()) / m_itemHeight;
    return row < m_count ? row : -1;
}

int ListControl::itemAtPoint(const QPoint &p) const
{
    if (p.x() < m_workRect.left() || p.x() > m_workRect.right())
        return -1;
    return itemAtY(p.y());
}

QRect ListControl::itemRect(int index) const
{
    // Rows above the top get negative positions, and the slide offset shifts every row together
    // while a slide runs.
    return QRect(m_workRect.left(), m_workRect.top() + (index - m_topIndex) * m_itemHeight + m_slideOffset,
                 m_workRect.width(), m_itemHeight);
}

ListControl::ItemStates ListControl::stateOf(int index) const
{
    ItemStates s;
    if (m_selection.isSelected(index))
        s |= Selected;
    if (index == m_activeItem)
        s |= Active;
    // Focus is shown only while the widget has keyboard focus, which is why focusInEvent and
    // focusOutEvent repaint.
    if (index == m_focusItem && hasFocus())
        s |= Focused;
    if (!isEnabled())
        s |= Disabled;
    // The hovered row is Down only while the left button is held on that same row, otherwise Up.
    // Rows that are not hovered get neither flag.
    if (index == m_mouseItem)
        s |= (m_leftDown && index == m_pressedRow) ? Down : Up;
    return s;
}

void ListControl::drawItem(QPainter &p, int, const QRect &r, ItemStates)
{
    p.fillRect(r, m_colour);
}

QPixmap ListControl::renderRows()
{
    const qreal dpr = devicePixelRatioF();
    // The buffer is sized in device pixels and reallocated only when that size changes; expandedTo
    // keeps it at least 1 x 1 when the work area is empty.
    const QSize size = m_workRect.size() * dpr;
    if (m_buffer.size() != size)
        m_buffer = QPixmap(size.expandedTo(QSize(1, 1)));
    m_buffer.setDevicePixelRatio(dpr);
    m_buffer.fill(m_colour);
    QPainter p(&m_buffer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Shifts the painter so rows can be drawn at the widget coordinates that itemRect returns.
    p.translate(-m_workRect.topLeft());
    if (m_count > 0) {
        // While a slide runs, extra rows come in from the side the offset opens, rounded up. With
        // 14-pixel rows, an offset of +20 needs 2 rows above the top, and -20 needs 2 below the
        // last visible row.
        const int above = m_slideOffset > 0 ? (m_slideOffset + m_itemHeight - 1) / m_itemHeight : 0;
        const int below = m_slideOffset < 0 ? (-m_slideOffset + m_itemHeight - 1) / m_itemHeight : 0;
        const int first = qMax(0, m_topIndex - above);
        const int last = qMin(m_count - 1, m_topIndex + visibleRows() + below);
        for (int i = first; i <= last; ++i) {
            const QRect r = itemRect(i);
            if (!r.intersects(m_workRect))
                continue;
            p.save();
            // Clipping to the row keeps the painter callback or drawItem from drawing over
            // neighbouring rows or outside the item area.
            p.setClipRect(r.intersected(m_workRect));
            // The callback is used only when owner drawing is on and a painter is set; otherwise
            // the virtual drawItem draws the row.
            if (m_ownerDraw && m_itemPainter)
                m_itemPainter(p, i, r, stateOf(i));
            else
                drawItem(p, i, r, stateOf(i));
            p.restore();
        }
    }
    return m_buffer;
}

void ListControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The full fill is what allows WA_OpaquePaintEvent. The frame hook draws over it, and then the
    // rows are copied in one step.
    p.fillRect(rect(), m_colour);
    drawFrame(p);
    if (!m_workRect.isEmpty())
        p.drawPixmap(m_workRect.topLeft(), renderRows());
}

void ListControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void ListControl::selectRangeFromAnchor(int row)
{
    m_selection.unSelectAll();
    // With no anchor the range is the row alone. The earlier selection is always replaced, so a
    // range never adds to it.
    m_selection.selectSome(m_downItem < 0 ? row : m_downItem, row);
}

void ListControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    const int row = itemAtPoint(event->position().toPoint());
    // A press outside every row still marks the button as down. Because m_pressedRow is -1,
    // mouseMoveEvent then treats later moves as hovering, not dragging.
    m_leftDown = true;
    m_pressedRow = row;
    m_mouseItem = row;
    m_ctrlDrag = false;
    if (row < 0) {
        update();
        return;
    }
    m_itemIndex = row;
    m_focusItem = row;
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Shift extends from the old anchor. Ctrl toggles the row and records whether it was turned
    // off, so the drag that follows clears instead of selecting. Any other press selects the row
    // alone.
    if (m_multiSelect && (mods & Qt::ShiftModifier)) {
        selectRangeFromAnchor(row);
    } else if (m_multiSelect && (mods & Qt::ControlModifier)) {
        m_selection.changeSelect(row);
        m_ctrlDrag = true;
        m_ctrlClears = !m_selection.isSelected(row);
    } else {
        m_selection.unSelectAll();
        m_selection.select(row);
    }
    // In every branch, Shift included, the pressed row then becomes the anchor.
    m_downItem = row;
    // The snapshot is taken after the Ctrl toggle. A Ctrl-drag restores it on every move, so
    // shrinking the drag also restores the rows it had passed.
    m_pressSelection = m_selection;
    update();
}

void ListControl::dragTo(int row)
{
    if (!isItem(row))
        return;
    m_itemIndex = row;
    m_focusItem = row;
    if (!m_multiSelect) {
        m_selection.unSelectAll();
        m_selection.select(row);
    } else if (m_ctrlDrag) {
        m_selection = m_pressSelection;
        if (m_ctrlClears)
            m_selection.unSelectSome(m_downItem, row);
        else
            m_selection.selectSome(m_downItem, row);
    } else {
        selectRangeFromAnchor(row);
    }
    update();
}

void ListControl::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Without a drag that started on a row, moves only track the hovered row and repaint when it
    // changes.
    if (!m_leftDown || m_pressedRow < 0) {
        const int hot = itemAtPoint(pos);
        if (hot != m_mouseItem) {
            m_mouseItem = hot;
            update();
        }
        return;
    }
    // These are the distances past each edge; the one on the inner side is negative and is clamped
    // to 0 before the mode is chosen.
    const int above = m_workRect.top() - pos.y();
    const int below = pos.y() - m_workRect.bottom();
    const ListRules::AutoScroll mode = ListRules::autoScrollFor(qMax(0, above), qMax(0, below));
    if (mode == ListRules::AutoScroll::None) {
        stopAutoScroll();
        const int row = itemAtY(pos.y());
        m_mouseItem = itemAtPoint(pos);
        // Inside the area, a point below the last item drags to the last item.
        dragTo(row >= 0 ? row : m_count - 1);
        return;
    }
    m_mouseItem = -1;
    // The timer restarts only when the mode changes, because restarting it on every move would
    // keep putting off its next tick. A new mode takes one step at once.
    if (mode != m_autoMode) {
        m_autoMode = mode;
        autoScrollStep();
        m_autoTimer->start(ListRules::autoScrollInterval(mode));
    }
}

void ListControl::autoScrollStep()
{
    if (m_autoMode == ListRules::AutoScroll::None || m_count == 0)
        return;
    const bool down = ListRules::autoScrollDown(m_autoMode);
    // Moves one row without sliding, then extends the drag to the edge row now in view.
    setTopIndex(m_topIndex + (down ? 1 : -1));
    // This counts the rows fully inside the area. 50 pixels of 14-pixel rows gives 3, so scrolling
    // down drags to top + 2, the last whole row.
    const int whole = qMax(1, qMin(visibleRows(), m_workRect.height() / m_itemHeight));
    dragTo(down ? qMin(m_count - 1, m_topIndex + whole - 1) : m_topIndex);
}

void ListControl::stopAutoScroll()
{
    m_autoMode = ListRules::AutoScroll::None;
    m_autoTimer->stop();
}

void ListControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    stopAutoScroll();
    const bool wasDown = m_leftDown;
    m_leftDown = false;
    const int row = itemAtPoint(event->position().toPoint());
    update();
    // A click is reported only when the press and the release land on the same row.
    if (wasDown && row >= 0 && row == m_pressedRow)
        emit itemClicked(row);
}

void ListControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The second press of a double click presses the row again.
    const int row = itemAtPoint(event->position().toPoint());
    // The button is marked down again on this row, so the release that follows also emits
    // itemClicked. The second press does not change the selection.
    m_leftDown = true;
    m_pressedRow = row;
    if (row >= 0)
        emit itemDoubleClicked(row);
}

void ListControl::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // During a drag the hovered row is kept, so the Down state survives leaving the widget.
    if (!m_leftDown) {
        m_mouseItem = -1;
        update();
    }
}

void ListControl::wheelEvent(QWheelEvent *event)
{
    // Only the vertical part counts, and each event is one notch whatever its size. A negative
    // delta scrolls towards the end.
    const int delta = event->angleDelta().y();
    if (delta == 0 || !m_bar->scrollEnabled())
        return;
    // Example: notches at 0, 30 and 60 ms scroll 3, 6 and 9 rows, and the count resets at 80 ms.
    const bool first = m_wheel.count() == 0;
    const int rows = m_wheel.notch(delta < 0);
    if (first)
        m_wheelTimer->start();
    // setTopIndex clamps, so a large accelerated jump stops at the last page.
    setTopIndex(m_topIndex + rows);
    event->accept();
}

void ListControl::keyPressEvent(QKeyEvent *event)
{
    using ListRules::Key;
    Key key = Key::None;
    switch (event->key()) {
    case Qt::Key_Up: key = Key::Up; break;
    case Qt::Key_Left: key = Key::Left; break;
    case Qt::Key_Down: key = Key::Down; break;
    case Qt::Key_Right: key = Key::Right; break;
    case Qt::Key_Home: key = Key::Home; break;
    case Qt::Key_End: key = Key::End; break;
    case Qt::Key_PageUp: key = Key::PageUp; break;
    case Qt::Key_PageDown: key = Key::PageDown; break;
    default: QWidget::keyPressEvent(event); return;
    }
    if (m_count == 0)
        return;
    // An auto-repeat, or the same key pressed again before its release, counts as held. It moves
    // without sliding, so repeated moves do not pile up slides.
    const bool held = m_keyPage == event->key() || event->isAutoRepeat();
    m_keyPage = event->key();
    const int from = m_itemIndex;
    // Examples with 4 visible rows: PageDown from 3 goes to 7 and PageUp from 3 goes to 0. With no
    // current row (-1), Up and Down both land on row 0.
    const int row = ListRules::keyTarget(key, m_itemIndex, m_count, visibleRows());
    m_itemIndex = row;
    m_focusItem = row;
    // Shift keeps the anchor and reselects the range. A plain move makes the new row both the
    // selection and the anchor.
    if (m_multiSelect && (event->modifiers() & Qt::ShiftModifier)) {
        selectRangeFromAnchor(row);
    } else {
        m_selection.unSelectAll();
        m_selection.select(row);
        m_downItem = row;
    }
    setTopIndexSliding(ListRules::topIndexToSee(row, m_topIndex, m_count, visibleRows()), !held);
    // Key moves report the new row through itemClicked, but only when the row changed.
    if (row != from)
        emit itemClicked(row);
}

void ListControl::keyReleaseEvent(QKeyEvent *event)
{
    // Only a real release clears the held key, so the next press slides again.
    if (!event->isAutoRepeat())
        m_keyPage = 0;
    QWidget::keyReleaseEvent(event);
}

void ListControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void ListControl::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void ListControl::itemsReset(int count)
{
    m_count = qMax(0, count);
    // The selection is rebuilt for the new count, every index is cleared and the view goes back to
    // the top.
    m_selection = SelectionSet(m_count);
    m_itemIndex = m_focusItem = m_downItem = m_activeItem = m_pressedRow = m_mouseItem = -1;
    m_topIndex = 0;
    relayout();
}

void ListControl::itemInserted(int at)
{
    // Indexes at or after the insert point move down by one so they stay on their items.
    ++m_count;
    m_selection.insertAt(at);
    m_downItem = ListRules::indexAfterInsert(m_downItem, at);
    m_itemIndex = ListRules::indexAfterInsert(m_itemIndex, at);
    m_focusItem = ListRules::indexAfterInsert(m_focusItem, at);
    m_activeItem = ListRules::indexAfterInsert(m_activeItem, at);
    relayout();
}

void ListControl::itemDeleted(int at)
{
    if (!isItem(at))
        return;
    --m_count;
    m_selection.removeAt(at);
    m_downItem = ListRules::indexAfterDelete(m_downItem, at, m_count);
    m_itemIndex = ListRules::indexAfterDelete(m_itemIndex, at, m_count);
    m_focusItem = ListRules::indexAfterDelete(m_focusItem, at, m_count);
    // A deleted active item is cleared, not moved to a neighbour.
    m_activeItem = m_activeItem == at ? -1 : ListRules::indexAfterDelete(m_activeItem, at, m_count);
    // In single-select mode the selection follows the remapped current row.
    if (!m_multiSelect) {
        m_selection.unSelectAll();
        m_selection.select(m_itemIndex);
    }
    // The pressed and hovered rows are dropped instead of remapped.
    m_pressedRow = m_mouseItem = -1;
    relayout();
}

void ListControl::itemMoved(int from, int to)
{
    if (!isItem(from) || !isItem(to) || from == to)
        return;
    m_selection.move(from, to);
    m_downItem = ListRules::indexAfterMove(m_downItem, from, to);
    m_itemIndex = ListRules::indexAfterMove(m_itemIndex, from, to);
    m_focusItem = ListRules::indexAfterMove(m_focusItem, from, to);
    m_activeItem = ListRules::indexAfterMove(m_activeItem, from, to);
    // The count is unchanged, so a repaint is enough and no relayout runs.
    update();
}
