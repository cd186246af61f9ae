#pragma once

#include <QColor>
#include <QString>

// The shared look of the game screens' own controls: rounded, bright, large type.
namespace gamelook {

QString buttonStyle(const QString &top, const QString &bottom, int px, int radius = 18);
// A board cell of the number games in its selection colour.
QString cellStyle(const QColor &colour);
QString comboStyle();

}
