/*
 * Paints the frame and row backgrounds of a list in one of three styles chosen by m_style.
 * setGuiStyle stores the style and calls relayout(), so styleInset(), which gives the intaglio
 * frame 2 px and the others 1 px, is read again. drawFrame and drawItemBackground both branch on
 * the style, and both take their base colour from colour(). drawItem only draws the background,
 * leaving text to subclasses.
 */
#include "PaintedListControl.h"

#include <QLinearGradient>
#include <QPainter>

PaintedListControl::PaintedListControl(QWidget *parent)
    : ListControl(parent)
{
}

void PaintedListControl::setGuiStyle(GuiStyle style)
{
    m_style = style;
    relayout();
}

QMargins PaintedListControl::styleInset() const
{
    return m_style == GuiStyle::Intaglio ? QMargins(2, 2, 2, 2) : QMargins(1, 1, 1, 1);
}

void PaintedListControl::drawFrame(QPainter &p)
{
    // Shrunk by one pixel on the right and bottom so that a 1 px outline drawn on its edges stays
    // inside the widget.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    switch (m_style) {
    case GuiStyle::Lowered:
        p.setPen(QColor(31, 31, 31));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        break;
    case GuiStyle::Flat:
        p.setPen(QColor(128, 128, 142));
        // Only the flat style fills the inside with the list colour; lowered leaves it unfilled.
        p.setBrush(colour());
        p.drawRect(r);
        break;
    case GuiStyle::Intaglio:
        // A sunken edge: dark above and left, light below and right.
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        // A third line, one pixel in from the top and left, deepens the sunken look.
        p.setPen(palette().color(QPalette::Shadow));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
        break;
    }
}

void PaintedListControl::drawItemBackground(QPainter &p, const QRect &r, ItemStates state)
{
    // Each style first covers the row with the list colour, so earlier paint never shows through.
    p.fillRect(r, colour());
    if (m_style == GuiStyle::Intaglio) {
        if (state & Selected)
            p.fillRect(r, palette().color(state & Disabled ? QPalette::Inactive : QPalette::Active,
                                          QPalette::Highlight));
        // Intaglio rows return here and get no band and no rule.
        return;
    }
    // Lowered and flat: a soft band for the selected row, a faint one under the pointer.
    const QColor base = colour();
    // Picks lighter bands on dark colours and warm fixed colours on light ones; white, with
    // lightness 255, takes the warm gradient and a rule darkened by 8 percent.
    const bool dark = base.lightness() < 128;
    if (state & (Selected | Down)) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, dark ? base.lighter(185) : QColor(255, 236, 190));
        g.setColorAt(1, dark ? base.lighter(140) : QColor(255, 214, 140));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // Inset 3 px at the sides and 2 px at the top and bottom, so bands on neighbouring rows
        // stay apart.
        p.drawRoundedRect(QRectF(r).adjusted(3, 2, -3, -2), 8, 8);
    } else if (state & Up) {
        p.setPen(Qt::NoPen);
        p.setBrush(dark ? base.lighter(130) : base.darker(104));
        p.drawRoundedRect(QRectF(r).adjusted(3, 2, -3, -2), 8, 8);
    }
    // A thin rule between rows.
    p.setPen(dark ? base.lighter(120) : base.darker(108));
    // The rule stops 8 px short of each end of the row.
    p.drawLine(r.left() + 8, r.bottom(), r.right() - 8, r.bottom());
}

void PaintedListControl::drawItem(QPainter &p, int, const QRect &r, ItemStates state)
{
    drawItemBackground(p, r, state);
}
