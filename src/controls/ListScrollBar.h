#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

#include "ScrollBarGeometry.h"

class QTimer;

// The list's own scroll bar: two arrow buttons, a thumb and the spaces beside it, all drawn by
// the program. Pressing a button or a space steps at once, again after the repeat delay and then
// every 50 ms while the button is held over that part; the thumb can be dragged.
class ListScrollBar : public QWidget
{
    Q_OBJECT

public:
    enum class PartState { Normal, Hot, Pressed, Disabled };
    using DrawPart = std::function<void(QPainter &, ScrollBarPart, const QRect &, PartState)>;

    explicit ListScrollBar(Qt::Orientation orientation = Qt::Horizontal, QWidget *parent = nullptr);

    int position() const { return m_range.position; }
    void setPosition(int position);
    int minimum() const { return m_range.min; }
    void setMinimum(int min);
    int maximum() const { return m_range.max; }
    void setMaximum(int max);
    int pageSize() const { return m_range.pageSize; }
    void setPageSize(int pageSize);
    int smallChange() const { return m_smallChange; }
    void setSmallChange(int step) { m_smallChange = qMax(1, step); }
    int largeChange() const { return m_largeChange; }
    void setLargeChange(int step) { m_largeChange = qMax(1, step); }
    bool autoHide() const { return m_autoHide; }
    void setAutoHide(bool on);
    int waitInterval() const { return m_waitInterval; }
    void setWaitInterval(int ms) { m_waitInterval = qMax(0, ms); }
    bool isVertical() const { return m_orientation == Qt::Vertical; }
    bool scrollEnabled() const { return m_range.enabled; }
    // Replaces the drawing of all five parts (OwnerDraw with OnDrawControl).
    void setPartPainter(DrawPart painter) { m_partPainter = std::move(painter); update(); }
    void setBarColour(const QColor &c) { m_colour = c; update(); }

    // A programmatic scroll (code Custom).
    void doScroll(ScrollMode mode, bool startChange, int amount);

    ScrollBarGeometry geometryNow() const;
    QRect partRect(ScrollBarPart part) const;
    ScrollBarPart hotPart() const { return m_hot; }
    ScrollBarPart pressedPart() const { return m_down; }
    QTimer *repeatTimer() const { return m_repeat; }
    // The repeat timer's handler: one more step of the pressed part.
    void repeatStep();

signals:
    void scrolled(bool startChange, ScrollCode code, ScrollMode mode, int amount);
    void positionChanged(int position);
    void scrollEnabledChanged(bool enabled);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int along(const QPoint &p) const { return isVertical() ? p.y() : p.x(); }
    int lengthNow() const { return isVertical() ? height() : width(); }
    void rangeChanged();
    void step(ScrollBarPart part, bool first);
    void stopRepeat();
    void drawPart(QPainter &p, ScrollBarPart part, const QRect &r, PartState state);
    PartState stateOf(ScrollBarPart part) const;

    Qt::Orientation m_orientation;
    ScrollRange m_range;
    int m_smallChange = 1;
    int m_largeChange = 8;
    bool m_autoHide = false;
    int m_waitInterval = 500;
    ScrollBarPart m_hot = ScrollBarPart::None;
    ScrollBarPart m_down = ScrollBarPart::None;
    int m_grabOffset = 0;    // where the thumb was grabbed, from its start
    bool m_dragging = false;
    QTimer *m_repeat = nullptr;
    QColor m_colour;
    DrawPart m_partPainter;
};
