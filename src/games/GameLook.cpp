/*
 * Builds the style sheets and the shared widgets of the game screens: gradient buttons, coloured
 * board cells, the bold yellow combo box, the background movie and the translucent play area. Each
 * helper returns a new string or a new widget parented to the given screen.
 */
#include "GameLook.h"

#include <QWidget>

#include "Look.h"
#include "QmlMovie.h"

namespace gamelook {

QString buttonStyle(const QString &top, const QString &bottom, int px, int radius)
{
    // One arg call fills %1 and %2 with the gradient's top and bottom colours; px and radius then
    // fill the lowest remaining markers, %3 and %4. Pressing flattens the gradient to the bottom
    // colour and drops the text by 3 px.
    return QStringLiteral("QPushButton { color: white; font-weight: bold; font-size: %3px; border: none;"
                          " border-radius: %4px; padding: 2px 6px;"
                          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }"
                          "QPushButton:hover { border: 3px solid #ffffff; }"
                          "QPushButton:pressed { padding-top: 5px; background: %2; }")
        .arg(top, bottom)
        .arg(px)
        .arg(radius);
}

QString cellStyle(const QColor &colour)
{
    // name() writes the colour as #rrggbb; on hover every cell turns the same green whatever its
    // colour.
    return QStringLiteral("QPushButton { background: %1; color: black; border: 1px solid silver; border-radius: 0px; }"
                          "QPushButton:hover { background: rgb(55, 134, 83); }")
        .arg(colour.name());
}

// The game rule follows the shared sheet, so its border width, radius and bold type override the
// shared values.
QString comboStyle()
{
    // The shared list look brings the clear arrow; the games draw it bold in their yellow frame.
    return Look::comboStyle(0, QStringLiteral("#ffc857"))
        + QStringLiteral("QComboBox { border-width: 3px; border-radius: 10px; font-weight: bold; }");
}

QmlMovie *createMovie(QWidget *screen, const QString &name)
{
    auto *movie = new QmlMovie(screen);
    // Screens find their movie by this object name.
    movie->setObjectName(QStringLiteral("flashbg"));
    movie->loadDataMovie(name);
    return movie;
}

QWidget *createPlayArea(QWidget *screen, int alpha, bool bordered)
{
    auto *area = new QWidget(screen);
    area->setObjectName(QStringLiteral("pnlplay"));
    area->setAttribute(Qt::WA_StyledBackground);
    // alpha is the rgba alpha channel, from 0 transparent to 255 opaque; the #pnlplay selector
    // keeps the rule off the area's child widgets.
    area->setStyleSheet(QStringLiteral("#pnlplay { background: rgba(255, 255, 255, %1); border: %2; border-radius: 18px; }")
                            .arg(alpha)
                            .arg(bordered ? QStringLiteral("3px solid #d7ecfb") : QStringLiteral("none")));
    return area;
}

}
