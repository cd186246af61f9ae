/*
 * Builds the shared pieces of the olympiad screens purely from style sheets: a gradient title
 * label, a fixed-width gradient column and colour-graded buttons. Each function only creates or
 * styles widgets; the callers lay them out.
 */
#include "OlympiadLook.h"

#include <QLabel>
#include <QPushButton>

namespace olympiad::look {

QLabel *titleBar(QWidget *parent, const QColor &from, const QColor &to)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lbltitle"));
    label->setFixedHeight(64);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2);"
                                        " color: white; font-size: 26pt; font-weight: bold;")
                             .arg(from.name(), to.name()));
    return label;
}

QWidget *toolColumn(QWidget *parent, int width, const QColor &top)
{
    auto *column = new QWidget(parent);
    column->setObjectName(QStringLiteral("pnlTool"));
    column->setAttribute(Qt::WA_StyledBackground);
    column->setFixedWidth(width);
    column->setStyleSheet(
        QStringLiteral("#pnlTool { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 #d9f5d0); }")
            .arg(top.name()));
    return column;
}

void colourButtons(const QList<QPushButton *> &buttons, const QList<QColor> &colours)
{
    for (int i = 0; i < buttons.size(); ++i) {
        // Buttons beyond the colour list get the default blue, which value() returns for an index
        // out of range.
        const QColor c = colours.value(i, QColor(0x3d, 0x9b, 0xff));
        buttons[i]->setStyleSheet(
            QStringLiteral("QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
                           " color: white; border: none; border-radius: 16px; font-size: 17pt; font-weight: bold;"
                           " padding: 4px 24px; }"
                           "QPushButton:hover { background: %1; }"
                           "QPushButton:pressed { background: %2; padding-top: 7px; }")
                .arg(c.lighter(115).name(), c.darker(112).name()));
        buttons[i]->setCursor(Qt::PointingHandCursor);
        buttons[i]->setFocusPolicy(Qt::NoFocus);
    }
}

}
