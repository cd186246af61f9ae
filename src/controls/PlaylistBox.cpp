/*
 * A list box of one-line texts with an optional caption strip, built on the painted list styles.
 * The texts live in m_items, whose changes are reported back to this list, and drawItem draws each
 * row from them. The row height can follow the font: fitItemHeight runs at construction and on
 * each font change while AutoItemHeight is on. The caption adds its height to the top inset and is
 * drawn inside the frame.
 */
#include "PlaylistBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

PlaylistBox::PlaylistBox(QWidget *parent)
    : PaintedListControl(parent)
    , m_items(this)
{
    setColour(Qt::white);
    // Needs to run after the colour is set but only changes anything while AutoItemHeight is on,
    // as it is by default.
    fitItemHeight();
}

void PlaylistBox::setAutoItemHeight(bool on)
{
    m_autoItemHeight = on;
    fitItemHeight();
}

void PlaylistBox::setFixedItemHeight(int height)
{
    m_autoItemHeight = false;
    setItemHeight(height);
}

void PlaylistBox::fitItemHeight()
{
    if (!m_autoItemHeight)
        return;
    // The height of a capital H plus 4 px of padding, or no padding in the intaglio style.
    const int pad = guiStyle() == GuiStyle::Intaglio ? 0 : 4;
    setItemHeight(QFontMetrics(font()).boundingRect(QStringLiteral("H")).height() + pad);
}

void PlaylistBox::changeEvent(QEvent *event)
{
    // The base class handles the event first; a font change then refits the row height.
    PaintedListControl::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitItemHeight();
}

void PlaylistBox::setCaption(const QString &caption)
{
    m_caption = caption;
    relayout();
}

QMargins PlaylistBox::styleInset() const
{
    // Rows start below the caption; captionHeight() is 0 while the caption is empty, so then only
    // the frame's own inset applies.
    return PaintedListControl::styleInset() + QMargins(0, captionHeight(), 0, 0);
}

void PlaylistBox::drawFrame(QPainter &p)
{
    PaintedListControl::drawFrame(p);
    if (captionHeight() == 0)
        return;
    const QMargins frame = PaintedListControl::styleInset();
    // The strip sits just inside the frame and spans its inner width; it uses m_captionHeight
    // directly, which matches captionHeight() because an empty caption returned above.
    const QRect strip(frame.left(), frame.top(), width() - frame.left() - frame.right(), m_captionHeight);
    QLinearGradient g(strip.topLeft(), strip.bottomLeft());
    const QColor base = colour();
    g.setColorAt(0, base.lightness() < 128 ? base.lighter(170) : base.darker(110));
    g.setColorAt(1, base.lightness() < 128 ? base.lighter(125) : base.darker(120));
    p.fillRect(strip, g);
    QFont f = font();
    f.setBold(true);
    // Scales with the strip: the default 44 px gives 44 * 11 / 20 = 24 px, and no strip gives less
    // than 12 px.
    f.setPixelSize(qMax(12, m_captionHeight * 11 / 20));
    p.setFont(f);
    p.setPen(base.lightness() < 128 ? QColor(255, 214, 90) : QColor(60, 60, 60));
    p.drawText(strip.adjusted(14, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
}

QColor PlaylistBox::textColour(ItemStates state) const
{
    // Disabled wins over every style and every other state.
    if (state & Disabled)
        return palette().color(QPalette::Disabled, QPalette::WindowText);
    switch (guiStyle()) {
    case GuiStyle::Lowered:
        // In the lowered style focus is tested before active or selected, so a focused selected
        // row takes the brighter colour.
        if (state & Focused)
            return QColor(255, 200, 0);
        if (state & (Active | Selected))
            return QColor(255, 158, 60);
        return QColor(196, 187, 181);
    case GuiStyle::Intaglio:
        if (state & Selected)
            return palette().color(QPalette::HighlightedText);
        break;
    case GuiStyle::Flat:
        break;
    }
    // Flat rows, and unselected intaglio rows, use the palette's text colour.
    return palette().color(QPalette::Text);
}

void PlaylistBox::drawDefaultItem(QPainter &p, int index, const QRect &r, ItemStates state)
{
    drawItemBackground(p, r, state);
    const int inset = guiStyle() == GuiStyle::Intaglio ? 0 : 1;
    // Text is kept 8 px from the left and 6 px from the right edge, plus 1 px more on each side
    // outside the intaglio style.
    const QRect textRect = r.adjusted(inset + 8, inset, -inset - 6, -inset);
    const QFontMetrics fm(font());
    p.setFont(font());
    p.setPen(textColour(state));
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               fm.elidedText(m_items.at(index), Qt::ElideRight, textRect.width()));
    // Only the intaglio style marks the focused row, with a dotted outline in the text colour.
    if (guiStyle() == GuiStyle::Intaglio && (state & Focused)) {
        p.setPen(QPen(textColour(state), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void PlaylistBox::drawItem(QPainter &p, int index, const QRect &r, ItemStates state)
{
    drawDefaultItem(p, index, r, state);
}
