#pragma once

#include <QList>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QString>

class QImage;

// A figure drawing as straight segments between points. Everything a pupil is asked to count in
// it follows from this geometry alone:
//   - marked points: the segment ends and every crossing of two drawn segments;
//   - a segment (线段): two marked points on one drawn line with the whole stretch between them drawn;
//   - a triangle: three marked points, not on one line, joined pairwise by drawn stretches;
//   - a quadrilateral: four marked points forming a strictly convex polygon whose four sides are
//     drawn; rectangles count squares, parallelograms count rectangles, a trapezium has exactly
//     one pair of parallel sides;
//   - an angle below 180°: at a marked point, a pair of drawn rays from it that are not opposite.
struct LineFigure
{
    QList<QPointF> points;
    QList<QPair<int, int>> segments;   // indexes into points

    bool isEmpty() const { return segments.isEmpty(); }
    // Adds a segment between two new or existing points (existing when equal within 1e-9).
    void addSegment(QPointF a, QPointF b);
    // Appends another figure moved by `offset`.
    void append(const LineFigure &other, QPointF offset);
    QRectF bounds() const;
};

struct FigureCounts
{
    int markedPoints = 0;
    int segments = 0;
    int triangles = 0;
    int squares = 0;
    int rectangles = 0;       // squares included
    int parallelograms = 0;   // rectangles and squares included
    int trapezia = 0;
    int angles = 0;
};

FigureCounts countFigures(const LineFigure &figure);

// A stack of small cubes as column heights: heights[row][column], row 0 at the back, column 0 on
// the left. Every cube stands on the table or on another cube, so the count is the sum.
using CubeStack = QList<QList<int>>;
int countCubes(const CubeStack &stack);

// Draws a figure large with thin clean lines into `image` (transparent parts become white).
void paintLineFigure(QImage &image, const LineFigure &figure);
// Draws the cube stack in a cabinet view: front, top and right faces, the tallest columns at the
// back on the left so every column's top shows.
void paintCubeStack(QImage &image, const CubeStack &stack);
