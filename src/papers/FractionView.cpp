/*
 * Draws a line of text in which each fraction token, "a÷b" or "n又a÷b", appears as a stacked
 * fraction. pieces splits the text, in order, into plain runs and fraction pieces; paintEvent
 * walks them left to right from x 10, drawing plain text and whole parts in the widget font, and
 * numerator and denominator in a smaller font above and below a bar on the vertical middle.
 * setText only stores the text and schedules a repaint.
 */
#include "FractionView.h"

#include <QPainter>
#include <QRegularExpression>

FractionView::FractionView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void FractionView::setText(const QString &text)
{
    m_text = text;
    update();
}

QList<FractionView::Piece> FractionView::pieces(const QString &text)
{
    // The captures give the whole part (empty when absent), the numerator and the denominator;
    // digits or a point on either side block a match.
    static const QRegularExpression fraction(QStringLiteral("(?<![\\d.])(?:(\\d+)又)?(\\d+)÷(\\d+)(?![\\d.])"));
    QList<Piece> out;
    qsizetype at = 0;
    auto it = fraction.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // The text before each match becomes a plain piece; empty runs between adjacent matches
        // are skipped.
        if (m.capturedStart() > at)
            out << Piece{text.mid(at, m.capturedStart() - at), {}, {}, {}};
        out << Piece{{}, m.captured(1), m.captured(2), m.captured(3)};
        at = m.capturedEnd();
    }
    if (at < text.size())
        out << Piece{text.mid(at), {}, {}, {}};
    return out;
}

void FractionView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont big = font();
    QFont small = big;
    // The small font is 78% of the widget font, so 18 pt gives 14.04 pt; a font sized in pixels
    // reports no point size and gets 14 pt.
    small.setPointSizeF(big.pointSizeF() > 0 ? big.pointSizeF() * 0.78 : 14);
    const QFontMetrics bm(big), sm(small);
    const int mid = height() / 2;
    int x = 10;
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(ink);
    for (const Piece &piece : pieces(m_text)) {
        if (!piece.isFraction()) {
            p.setFont(big);
            // Offsetting the baseline by half of ascent minus descent centres the text on the
            // middle line.
            p.drawText(QPoint(x, mid + (bm.ascent() - bm.descent()) / 2), piece.plain);
            x += bm.horizontalAdvance(piece.plain);
            continue;
        }
        if (!piece.whole.isEmpty()) {
            p.setFont(big);
            p.drawText(QPoint(x, mid + (bm.ascent() - bm.descent()) / 2), piece.whole);
            x += bm.horizontalAdvance(piece.whole) + 2;
        }
        p.setFont(small);
        // The column is the wider of numerator and denominator plus 8 pixels, and both are centred
        // in it: for "9÷28" the bar spans the width of "28" plus 8.
        const int w = qMax(sm.horizontalAdvance(piece.numerator), sm.horizontalAdvance(piece.denominator)) + 8;
        p.drawText(QRect(x, mid - sm.height() - 2, w, sm.height()), Qt::AlignCenter, piece.numerator);
        // The bar is drawn 2 pixels thick, then the 1-pixel pen is restored for the denominator.
        p.setPen(QPen(ink, 2));
        p.drawLine(x, mid, x + w, mid);
        p.setPen(ink);
        p.drawText(QRect(x, mid + 2, w, sm.height()), Qt::AlignCenter, piece.denominator);
        x += w + 4;
    }
}
