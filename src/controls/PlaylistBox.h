#pragma once

#include "PaintedListControl.h"
#include "StringListControl.h"

// A list box of texts: one line per row, vertically centred, ending in an ellipsis when too
// long. With AutoItemHeight the row height follows the font. An optional caption strip stands
// above the rows.
class PlaylistBox : public PaintedListControl
{
    Q_OBJECT

public:
    explicit PlaylistBox(QWidget *parent = nullptr);

    StringListControl &items() { return m_items; }
    const StringListControl &items() const { return m_items; }

    bool autoItemHeight() const { return m_autoItemHeight; }
    void setAutoItemHeight(bool on);
    // Setting a height by hand turns AutoItemHeight off.
    void setFixedItemHeight(int height);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int captionHeight() const { return m_caption.isEmpty() ? 0 : m_captionHeight; }
    void setCaptionHeight(int px) { m_captionHeight = qMax(0, px); relayout(); }

    // The text colour of a row in the current style and state.
    QColor textColour(ItemStates state) const;
    // The default drawing of a row (background and text), for item painters that add to it.
    void drawDefaultItem(QPainter &p, int index, const QRect &r, ItemStates state);

protected:
    QMargins styleInset() const override;
    void drawFrame(QPainter &p) override;
    void drawItem(QPainter &p, int index, const QRect &r, ItemStates state) override;
    void changeEvent(QEvent *event) override;

private:
    void fitItemHeight();

    StringListControl m_items;
    bool m_autoItemHeight = true;
    QString m_caption;
    int m_captionHeight = 44;
};
