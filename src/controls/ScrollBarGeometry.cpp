/*
 * Splits a scroll bar's length into two buttons, a thumb and the spaces beside it, and maps
 * between thumb pixels and scroll positions. ScrollRange holds the bounds and position; the
 * geometry copies it, so it must be rebuilt after any change. Worked case: length 232, min 0, max
 * 100, page 10, position 45.
 */
#include "ScrollBarGeometry.h"

#include <QtGlobal>

#include <cmath>

int ScrollRange::lastStepPosition() const
{
    // In the worked case 100 - 10 + 1 = 91; the result is kept between min and max.
    return qMax(min, qMin(max, max - pageSize + 1));
}

int ScrollRange::travel() const
{
    // The worked case gives 100 - 0 - 10 + 1 = 91, capped at max.
    return qMin(max, max - min - pageSize + 1);
}

int ScrollRange::stepped(ScrollMode mode, int amount) const
{
    const int next = mode == ScrollMode::Add ? position + amount : position - amount;
    return qBound(min, next, lastStepPosition());
}

int ScrollRange::clampedPosition() const
{
    // With no page size the last position is max itself.
    int last = max;
    if (pageSize > 0)
        last = max + 1 - pageSize;
    return qMax(min, qMin(position, last));
}

int ScrollBarGeometry::thumbLength(int trackLength, const ScrollRange &range)
{
    if (!range.enabled)
        return 0;
    // A page size of 0 gives a fixed 16 px thumb.
    if (range.pageSize == 0)
        return 16;
    const int span = range.max - range.min + 1;
    if (range.pageSize >= span)
        return 0;
    // Proportional to the visible share but at least 9 px: a 200 px track with page 10 over 101
    // positions gives 19.8, rounded to 20.
    return qMax(9, int(std::lround(double(trackLength) * range.pageSize / span)));
}

ScrollBarGeometry::ScrollBarGeometry(int length, const ScrollRange &range)
    : m_range(range)
    , m_length(qMax(0, length))
{
    // Buttons are 16 px, or half the length each when the bar is 32 px or shorter.
    const int button = m_length <= 32 ? m_length / 2 : 16;
    m_left = {0, button};
    m_right = {m_length - button, button};
    m_track = qMax(0, m_length - 2 * button);

    int thumb = thumbLength(m_track, range);
    // The thumb is dropped when it and 32 px would not fit within the length.
    if (thumb + 32 >= m_length)
        thumb = 0;
    int offset = 0;
    const int travel = range.travel();
    if (thumb > 0 && travel > 0) {
        const int along = qMin(travel, range.position - range.min);
        // Scales the position into the room left for the thumb: (200 - 20) * 45 / 91 = 89.01, so
        // the thumb starts 16 + 89 = 105 px from the bar's start.
        offset = int(std::lround(double(m_track - thumb) * along / travel));
        offset = qBound(0, offset, m_track - thumb);
    }
    if (thumb > 0) {
        m_thumb = {m_left.end() + offset, thumb};
        m_leftSpace = {m_left.end(), offset};
        m_rightSpace = {m_thumb.end(), m_right.start - m_thumb.end()};
    } else {
        // No thumb: the whole track is one space (shown as the first).
        m_leftSpace = {m_left.end(), m_track};
        m_rightSpace = {m_right.start, 0};
    }
}

ScrollBarPart ScrollBarGeometry::partAt(int at) const
{
    // Zero-length segments never match, so a hidden thumb or an empty space is skipped.
    if (m_left.contains(at))
        return ScrollBarPart::LeftButton;
    if (m_leftSpace.contains(at))
        return ScrollBarPart::LeftSpace;
    if (m_thumb.contains(at))
        return ScrollBarPart::Thumb;
    if (m_right.contains(at))
        return ScrollBarPart::RightButton;
    if (m_rightSpace.contains(at))
        return ScrollBarPart::RightSpace;
    return ScrollBarPart::None;
}

int ScrollBarGeometry::positionForThumbOffset(int offset) const
{
    const int room = m_track - m_thumb.length;
    const int travel = m_range.travel();
    if (room <= 0 || travel <= 0)
        return m_range.min;
    offset = qBound(0, offset, room);
    // Reverses the constructor's scaling: offset 89 gives 91 * 89 / 180 = 44.99, rounded back to
    // 45.
    return m_range.min + int(std::lround(double(travel) * offset / room));
}
