#pragma once

#include "ListControl.h"

// A list with one of three looks: lowered (a dark frame, for lists on dark panels), flat (a
// grey-blue frame) or intaglio (a sunken edge with the system's selection colours).
class PaintedListControl : public ListControl
{
    Q_OBJECT

public:
    enum class GuiStyle { Lowered, Flat, Intaglio };

    explicit PaintedListControl(QWidget *parent = nullptr);

    GuiStyle guiStyle() const { return m_style; }
    void setGuiStyle(GuiStyle style);

protected:
    QMargins styleInset() const override;
    void drawFrame(QPainter &p) override;
    void drawItem(QPainter &p, int index, const QRect &r, ItemStates state) override;
    // The row's background in the current style.
    void drawItemBackground(QPainter &p, const QRect &r, ItemStates state);

private:
    GuiStyle m_style = GuiStyle::Lowered;
};
