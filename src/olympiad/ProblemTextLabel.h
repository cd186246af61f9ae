#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QTextLayout;

// One problem of a training paper: its text word-wrapped at the widget's width and painted
// with the problem font, blue under the mouse. Each blank "（    ）" is widened to hold an answer
// box of the width asked for and kept on one line, so blankRects() gives, at any width, the
// exact place between its parentheses where that box goes.
class ProblemTextLabel : public QWidget
{
    Q_OBJECT

public:
    // `prefix` goes before the text ("　〈3〉："); `boxWidths` holds one width per blank.
    ProblemTextLabel(const QString &prefix, const QString &text, const QList<int> &boxWidths, const QFont &font,
                     QWidget *parent = nullptr);
    ~ProblemTextLabel() override;

    // Lays the text out at `width`; the widget takes that width and the height of its lines + 60.
    void layoutAt(int width);
    int lineCount() const { return m_lineCount; }
    int lineHeight() const;
    // The blanks' inner rectangles, in this widget's coordinates, in text order.
    const QList<QRect> &blankRects() const { return m_blankRects; }
    QString shownText() const { return m_shown; }
    // The index in shownText() of the character under `point` (widget coordinates); -1 off the text.
    int positionAt(const QPoint &point) const;
    bool hovered() const { return m_hovered; }

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_shown;                 // the text with widened blanks
    QList<QPair<int, int>> m_blanks; // [start, end) of each blank's inner run in m_shown
    QFont m_font;
    QTextLayout *m_layout = nullptr;
    QList<QRect> m_blankRects;
    int m_lineCount = 0;
    bool m_hovered = false;
};
