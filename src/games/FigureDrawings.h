#pragma once

#include <QList>
#include <QString>

#include "FigureGeometry.h"

// The figure questions of 数一数: eight kinds, each with numbered drawings per level. Drawing j of
// a kind is the picture prefix + j in the level's archive, and its answer is entry j of the
// level's list. Every drawing is built from geometry whose count is that answer.
struct FigureKind
{
    int kind = 0;               // question kind 12..19
    QString prefix;             // picture name prefix, "NPbox" .. "NPTixing"
    QString prompt;
    int drawings = 0;           // drawings per level
    QList<int> answers[3];      // per level, drawing 1..drawings
    int bound[3] = {0, 0, 0};   // exclusive upper limit of the random wrong answers, per level
};

const QList<FigureKind> &figureKinds();
const FigureKind *figureKind(int kind);

struct FigureDrawing
{
    int level = 1;
    int kind = 12;
    QString prefix;
    int index = 1;              // 1-based
    int answer = 0;             // the answer the screen uses
    bool cubes = false;
    LineFigure lines;           // every kind but the small cubes
    CubeStack stack;            // the small cubes

    QString pictureName() const { return prefix + QString::number(index); }
};

// All drawings of all levels (70 per level), built once.
const QList<FigureDrawing> &figureDrawings();
const FigureDrawing *figureDrawing(int level, const QString &prefix, int index);

// What the drawing's own geometry gives for its kind.
int countedAnswer(const FigureDrawing &drawing);

// One JSON line: {"level":..,"prefix":..,"index":..,"answer":..,"points":[[x,y],..],"segments":[[i,j],..]}
// or, for the small cubes, "heights" in place of points and segments.
QByteArray figureDrawingJson(const FigureDrawing &drawing);
