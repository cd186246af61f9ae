#pragma once

#include <QColor>
#include <QString>

class QmlMovie;
class QWidget;

// The shared look of the game screens' own controls: rounded, bright, large type.
namespace gamelook {

QString buttonStyle(const QString &top, const QString &bottom, int px, int radius = 18);
// A board cell of the number games in its selection colour.
QString cellStyle(const QColor &colour);
QString comboStyle();

// The screen's movie (Data/systxt/<name>) filling the screen, named flashbg like every screen's.
QmlMovie *createMovie(QWidget *screen, const QString &name);
// The rounded, half-transparent white area the program's own controls stand in over the movie.
QWidget *createPlayArea(QWidget *screen, int alpha, bool bordered);

}
