/*
 * Draws and drives a scroll bar made of two buttons, two spaces and a thumb, laid out along its
 * length by a ScrollBarGeometry built fresh from the current length and range. A press on a button
 * or space steps the position once, then repeats from a timer, first after the wait interval and
 * then every 50 ms. A press on the thumb starts a drag that maps the pointer back to a position.
 * Every change goes through setPosition, which clamps and emits positionChanged; user moves also
 * emit scrolled, with a code that tells steps from drags. With auto-hide the widget is shown only
 * while the range is scrollable.
 */
#include "ListScrollBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QTimer>

ListScrollBar::ListScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_colour(palette().color(QPalette::Button))
{
    // Default size: 16 pixels thick and 121 long.
    resize(isVertical() ? QSize(16, 121) : QSize(121, 16));
    // Tracking keeps m_hot current with no button held; the hot look and button repeat both depend
    // on it.
    setMouseTracking(true);
    m_repeat = new QTimer(this);
    connect(m_repeat, &QTimer::timeout, this, &ListScrollBar::repeatStep);
}

ScrollBarGeometry ListScrollBar::geometryNow() const
{
    // Built anew on each call, so it always follows the current size and range.
    return ScrollBarGeometry(lengthNow(), m_range);
}

QRect ListScrollBar::partRect(ScrollBarPart part) const
{
    const ScrollBarGeometry g = geometryNow();
    Segment s;
    switch (part) {
    case ScrollBarPart::LeftButton: s = g.leftButton(); break;
    case ScrollBarPart::RightButton: s = g.rightButton(); break;
    case ScrollBarPart::Thumb: s = g.thumb(); break;
    case ScrollBarPart::LeftSpace: s = g.leftSpace(); break;
    case ScrollBarPart::RightSpace: s = g.rightSpace(); break;
    case ScrollBarPart::None: return {};
    }
    // The geometry gives only the span along the bar; the part covers the bar's full thickness.
    return isVertical() ? QRect(0, s.start, width(), s.length) : QRect(s.start, 0, s.length, height());
}

void ListScrollBar::setPosition(int position)
{
    // The position is clamped into min..max, and an unchanged position emits nothing.
    const int next = qBound(m_range.min, position, m_range.max);
    if (next == m_range.position)
        return;
    m_range.position = next;
    // During a thumb drag, mouseMoveEvent repaints after emitting scrolled.
    if (!m_dragging)
        update();
    emit positionChanged(next);
}

void ListScrollBar::setMinimum(int min)
{
    m_range.min = min;
    // Keeps max >= min whichever bound is set.
    m_range.max = qMax(m_range.max, min);
    rangeChanged();
}

void ListScrollBar::setMaximum(int max)
{
    m_range.max = qMax(max, m_range.min);
    rangeChanged();
}

void ListScrollBar::setPageSize(int pageSize)
{
    m_range.pageSize = qMax(0, pageSize);
    rangeChanged();
}

void ListScrollBar::setAutoHide(bool on)
{
    m_autoHide = on;
    rangeChanged();
}

void ListScrollBar::rangeChanged()
{
    // After any range change the position is pulled back inside, and positionChanged is emitted
    // before scrollEnabledChanged.
    const int pulled = m_range.clampedPosition();
    const bool wasEnabled = m_range.enabled;
    m_range.enabled = m_range.scrollable();
    // Repeating stops once nothing is left to scroll.
    if (!m_range.enabled)
        stopRepeat();
    if (m_autoHide)
        setVisible(m_range.enabled);
    if (pulled != m_range.position) {
        m_range.position = pulled;
        emit positionChanged(pulled);
    }
    if (wasEnabled != m_range.enabled)
        emit scrollEnabledChanged(m_range.enabled);
    update();
}

void ListScrollBar::doScroll(ScrollMode mode, bool startChange, int amount)
{
    const int next = m_range.stepped(mode, amount);
    if (next == m_range.position)
        return;
    // Reports the distance actually moved, which can be less than the amount at an end.
    const int moved = qAbs(next - m_range.position);
    setPosition(next);
    emit scrolled(startChange, ScrollCode::Custom, mode, moved);
}

void ListScrollBar::step(ScrollBarPart part, bool first)
{
    ScrollMode mode = ScrollMode::Add;
    int amount = m_smallChange;
    ScrollCode code = ScrollCode::Small;
    switch (part) {
    case ScrollBarPart::LeftButton: mode = ScrollMode::Dec; break;
    case ScrollBarPart::RightButton: break;
    // Buttons step by the small change and spaces by the large change; the left parts move towards
    // the minimum.
    case ScrollBarPart::LeftSpace: mode = ScrollMode::Dec; amount = m_largeChange; code = ScrollCode::Large; break;
    case ScrollBarPart::RightSpace: amount = m_largeChange; code = ScrollCode::Large; break;
    default: return;
    }
    const int next = m_range.stepped(mode, amount);
    // At an end nothing moves and no signal is sent.
    if (next == m_range.position)
        return;
    setPosition(next);
    // Reports the requested amount, not the distance moved.
    emit scrolled(first, code, mode, amount);
}

void ListScrollBar::repeatStep()
{
    // Steps only while the button stays down over the part it pressed.
    if (m_down == ScrollBarPart::None || m_down == ScrollBarPart::Thumb || m_hot != m_down)
        return;
    // The first tick comes after m_waitInterval and later ones every 50 ms. Moving off the part
    // pauses repeating without stopping the timer, so coming back resumes it.
    m_repeat->setInterval(50);
    step(m_down, false);
}

void ListScrollBar::stopRepeat()
{
    m_repeat->stop();
}

void ListScrollBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_range.enabled)
        return;
    const ScrollBarGeometry g = geometryNow();
    const int at = along(event->position().toPoint());
    m_down = g.partAt(at);
    m_hot = m_down;
    if (m_down == ScrollBarPart::Thumb) {
        // Recording where in the thumb it was grabbed keeps that point under the pointer while
        // dragging.
        m_grabOffset = at - g.thumb().start;
        m_dragging = true;
    } else if (m_down != ScrollBarPart::None) {
        step(m_down, true);
        m_repeat->start(m_waitInterval);
    }
    update();
}

void ListScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    const ScrollBarGeometry g = geometryNow();
    const int at = along(event->position().toPoint());
    if (m_dragging) {
        // The thumb's offset from the end of the first button, turned back into a position by the
        // geometry.
        const int offset = at - m_grabOffset - g.leftButton().end();
        const int next = g.positionForThumbOffset(offset);
        if (next != m_range.position) {
            const ScrollMode mode = next > m_range.position ? ScrollMode::Add : ScrollMode::Dec;
            const int moved = qAbs(next - m_range.position);
            setPosition(next);
            // TrackMove tells listeners the move came from a thumb drag.
            emit scrolled(false, ScrollCode::TrackMove, mode, moved);
            update();
        }
        return;
    }
    // Outside the widget no part is hot.
    const ScrollBarPart hot = rect().contains(event->position().toPoint()) ? g.partAt(at) : ScrollBarPart::None;
    if (hot != m_hot) {
        m_hot = hot;
        update();
    }
}

void ListScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    stopRepeat();
    m_down = ScrollBarPart::None;
    m_dragging = false;
    update();
}

void ListScrollBar::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // With no hot part, a held button stops repeating until the pointer returns.
    m_hot = ScrollBarPart::None;
    update();
}

void ListScrollBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Disabling the bar during a press cancels the repeat and any drag.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        stopRepeat();
        m_down = ScrollBarPart::None;
        m_dragging = false;
    }
}

ListScrollBar::PartState ListScrollBar::stateOf(ScrollBarPart part) const
{
    if (!isEnabled() || !m_range.enabled)
        return PartState::Disabled;
    // A button or space looks pressed only while the pointer stays on it; the thumb stays pressed
    // for the whole drag.
    if (m_down == part && (m_hot == part || m_dragging))
        return PartState::Pressed;
    if (m_hot == part)
        return PartState::Hot;
    return PartState::Normal;
}

void ListScrollBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ScrollBarPart parts[] = {ScrollBarPart::LeftButton, ScrollBarPart::RightButton, ScrollBarPart::Thumb,
                                   ScrollBarPart::LeftSpace, ScrollBarPart::RightSpace};
    p.fillRect(rect(), m_colour);
    for (ScrollBarPart part : parts) {
        const QRect r = partRect(part);
        if (r.isEmpty())
            continue;
        // A part painter, when set, takes the place of drawPart for every part.
        if (m_partPainter)
            m_partPainter(p, part, r, stateOf(part));
        else
            drawPart(p, part, r, stateOf(part));
    }
}

void ListScrollBar::drawPart(QPainter &p, ScrollBarPart part, const QRect &r, PartState state)
{
    const bool space = part == ScrollBarPart::LeftSpace || part == ScrollBarPart::RightSpace;
    if (space) {
        p.fillRect(r, state == PartState::Pressed ? QColor(Qt::black) : m_colour.darker(108));
        return;
    }
    // Buttons and the thumb: a rounded raised face, sunken while pressed.
    const bool pressed = state == PartState::Pressed;
    QColor face = m_colour;
    if (state == PartState::Hot)
        face = face.lighter(112);
    if (pressed)
        face = face.darker(115);
    const QRectF box = QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(pressed ? m_colour.darker(170) : m_colour.darker(135), 1));
    p.setBrush(face);
    p.drawRoundedRect(box, 4, 4);
    if (part == ScrollBarPart::Thumb)
        return;

    // A line-drawn arrow in one of three sizes, smaller while pressed; none on a tiny button.
    const bool towardsMin = part == ScrollBarPart::LeftButton;
    // Example: a 16-pixel button gives a half-width of 4.5, or 3.5 when pressed, since 16 - 3 =
    // 13.
    int size = qMin(r.width(), r.height());
    if (pressed)
        size -= 3;
    const int minW = isVertical() ? 6 : 7, minH = isVertical() ? 7 : 6;
    // Too small to hold an arrow, so only the face is drawn.
    if (r.width() < minW || r.height() < minH)
        return;
    const qreal a = size >= 14 ? 4.5 : (size >= 10 ? 3.5 : 2.5);
    const QPointF c = QRectF(r).center();
    QPainterPath path;
    if (isVertical()) {
        // d = -1 points the arrow towards the minimum end.
        const qreal d = towardsMin ? -1 : 1;
        path.moveTo(c.x() - a, c.y() - d * a / 2);
        path.lineTo(c.x(), c.y() + d * a / 2);
        path.lineTo(c.x() + a, c.y() - d * a / 2);
    } else {
        const qreal d = towardsMin ? -1 : 1;
        path.moveTo(c.x() - d * a / 2, c.y() - a);
        path.lineTo(c.x() + d * a / 2, c.y());
        path.lineTo(c.x() - d * a / 2, c.y() + a);
    }
    p.setPen(QPen(state == PartState::Disabled ? m_colour.darker(125) : m_colour.darker(260), 2, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}
