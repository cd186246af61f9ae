#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The shared look of the olympiad screens: a coloured title bar, a tool column with a soft
// gradient, and big rounded buttons, each in its own colour.
namespace olympiad::look {

QLabel *titleBar(QWidget *parent, const QColor &from, const QColor &to);
QWidget *toolColumn(QWidget *parent, int width, const QColor &top);
// Gives each button its colour (in order), a pointing hand and no focus.
void colourButtons(const QList<QPushButton *> &buttons, const QList<QColor> &colours);

}
