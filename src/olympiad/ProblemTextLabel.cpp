/*
 * Builds and paints one problem's text as a single QTextLayout in which each blank marker is
 * replaced by a parenthesised run of no-break spaces wide enough for the requested answer box. The
 * constructor builds the shown string once and records each blank's inner range in it. layoutAt
 * must then be called with a width before blankRects, lineCount or positionAt mean anything, and
 * it redoes the line breaking and the blank rectangles on every call. Painting draws the same
 * layout and only swaps the pen by the hover flag that the enter and leave events keep.
 */
#include "ProblemTextLabel.h"

#include <QFontMetricsF>
#include <QtMath>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include "OlympiadProblem.h"

namespace {
// No-break spaces inside the parentheses: the line breaker never splits a blank, and their
// number sets the blank's width.
constexpr QChar kGlue(0x00A0);
}

ProblemTextLabel::ProblemTextLabel(const QString &prefix, const QString &text, const QList<int> &boxWidths,
                                   const QFont &font, QWidget *parent)
    : QWidget(parent), m_font(font)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    const QString marker = olympiad::blankMarker();
    // The advance of one no-break space in this font, floored at 1 so the division below never
    // divides by zero or by a tiny width.
    const double glue = qMax(1.0, QFontMetricsF(font).horizontalAdvance(kGlue));
    m_shown = prefix;
    int from = 0;
    int blank = 0;
    while (true) {
        const int at = text.indexOf(marker, from);
        if (at < 0)
            break;
        int close = text.indexOf(QChar(0xFF09), at + 1);
        // With no closing parenthesis after the marker, the blank ends at the marker's last
        // character, so `from` skips just the marker.
        if (close < 0)
            close = at + marker.size() - 1;
        m_shown += text.mid(from, at - from) + QChar(0xFF08);
        // Blanks beyond the end of boxWidths get width 0, which still yields the minimum of four
        // glue characters. Example: width 50 with a glue of 4.5 gives ceil(11.1) = 12 glues; width
        // 10 gives 3, raised to 4.
        const int width = boxWidths.value(blank, 0);
        const int glues = qMax(4, int(qCeil(width / glue)));
        const int start = m_shown.size();
        m_shown += QString(glues, kGlue);
        // start is taken before the glue and end after it, so the pair covers only the inner run
        // and excludes both parentheses.
        m_blanks.append({start, m_shown.size()});
        m_shown += QChar(0xFF09);
        from = close + 1;
        ++blank;
    }
    m_shown += text.mid(from);
    m_layout = new QTextLayout(m_shown, m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(option);
}

ProblemTextLabel::~ProblemTextLabel()
{
    delete m_layout;
}

int ProblemTextLabel::lineHeight() const
{
    return qCeil(QFontMetricsF(m_font).lineSpacing());
}

void ProblemTextLabel::layoutAt(int width)
{
    m_layout->beginLayout();
    double y = 0;
    // Every line is placed exactly one step below the previous one (line i at y = i * step),
    // whatever its own ascent; positionAt and the blank rectangles rely on the same step.
    const int step = lineHeight();
    // Reset because layoutAt runs again on each new width.
    m_lineCount = 0;
    while (true) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += step;
        ++m_lineCount;
    }
    m_layout->endLayout();
    // Rebuilt on each layout, one entry per blank in text order; a blank with no valid line gets
    // an empty QRect so the indices still match the blanks.
    m_blankRects.clear();
    for (const auto &[start, end] : std::as_const(m_blanks)) {
        const QTextLine line = m_layout->lineForTextPosition(start);
        if (!line.isValid()) {
            m_blankRects.append(QRect());
            continue;
        }
        const int left = qRound(line.cursorToX(start));
        const int right = qRound(line.cursorToX(end));
        m_blankRects.append(QRect(left, qRound(line.y()), right - left, step));
    }
    // Example: 3 lines at a step of 22 give a fixed height of 3 * 22 + 60 = 126, so surrounding
    // layouts cannot stretch or shrink the widget.
    setFixedSize(width, m_lineCount * step + 60);
    update();
}

int ProblemTextLabel::positionAt(const QPoint &point) const
{
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        // A point belongs to a line when it lies in that line's band [y, y + lineHeight); above
        // the first line or below the last, the loop ends and -1 is returned.
        if (point.y() < line.y() || point.y() >= line.y() + lineHeight())
            continue;
        if (point.x() < 0 || point.x() > line.naturalTextWidth())
            return -1;
        // The character whose left edge is the nearest at or before the point.
        int at = line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
        // When the returned cursor lies right of the point, step back one, but never before the
        // line's first character.
        if (line.cursorToX(at) > point.x() && at > line.textStart())
            --at;
        return at;
    }
    return -1;
}

void ProblemTextLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(m_hovered ? QColor(0x1e, 0x5b, 0xd8) : QColor(0x22, 0x22, 0x22));
    m_layout->draw(&p, QPointF(0, 0));
}

void ProblemTextLabel::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void ProblemTextLabel::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void ProblemTextLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}
