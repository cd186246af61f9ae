#pragma once

// The parts of a scroll bar along its length and the position arithmetic behind them, in pixels
// measured from the bar's start (its left or top edge). No widget: the bar paints and hit-tests
// with these numbers.
enum class ScrollBarPart { None, LeftButton, RightButton, Thumb, LeftSpace, RightSpace };
enum class ScrollMode { Add, Dec };  // towards Max, towards Min
enum class ScrollCode { Large, Small, TrackMove, Custom };

struct ScrollRange
{
    int min = 0;
    int max = 100;
    int pageSize = 0;
    int position = 0;
    bool enabled = true;

    // Min <= the range of positions a step may reach <= this.
    int lastStepPosition() const;
    // The range the thumb travels over: min(Max, Max - Min - PageSize + 1).
    int travel() const;
    // Whether Min, Max and PageSize leave anything to scroll: Max - Min >= PageSize.
    bool scrollable() const { return max - min >= pageSize; }
    // Position moved by `amount` in `mode`, clamped to Min and lastStepPosition().
    int stepped(ScrollMode mode, int amount) const;
    // Position after Max or PageSize changed: pulled in to Max, or to Max + 1 - PageSize when
    // PageSize > 0; never below Min.
    int clampedPosition() const;
};

struct Segment
{
    int start = 0;
    int length = 0;
    int end() const { return start + length; }
    bool contains(int at) const { return length > 0 && at >= start && at < end(); }
};

class ScrollBarGeometry
{
public:
    ScrollBarGeometry(int length, const ScrollRange &range);

    Segment leftButton() const { return m_left; }
    Segment rightButton() const { return m_right; }
    Segment thumb() const { return m_thumb; }
    Segment leftSpace() const { return m_leftSpace; }
    Segment rightSpace() const { return m_rightSpace; }
    int trackLength() const { return m_track; }
    bool thumbShown() const { return m_thumb.length > 0; }

    // The part at `at`: first button, first space, thumb, second button, second space.
    ScrollBarPart partAt(int at) const;
    // The position for the thumb dragged so that it starts `offset` pixels into the track.
    int positionForThumbOffset(int offset) const;

    static int thumbLength(int trackLength, const ScrollRange &range);

private:
    ScrollRange m_range;
    int m_length = 0;
    int m_track = 0;
    Segment m_left, m_right, m_thumb, m_leftSpace, m_rightSpace;
};
