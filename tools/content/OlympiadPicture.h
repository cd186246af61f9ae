#pragma once

#include <QByteArray>
#include <QString>

// The pictures of olympiad problems, drawn by code from a short description (PNG bytes):
//
//   线段 5              a segment with 5 points A..E on it (counting segments)
//   方格 2 3            a grid of 2 rows and 3 columns of squares (counting squares, rectangles)
//   扇形 4              a triangle cut by lines from its top into 4 lines in all (counting triangles)
//   排列 ○ △ □ ○ ?      a row of shapes, numbers or "?" (patterns)
//   数阵 1,2,3;4,?,6    a grid of numbers, rows split by ";" ("?" is the one to find)
//   时钟 3 30           a clock face at 3:30
//   表格 a,b;1,2;3,4    a table, the first row its header
//   分数 8 3 [条]        a circle (or a bar) in 8 equal parts, 3 shaded
//   长方形 6厘米 4厘米 / 正方形 5厘米 / 三角形 6厘米 4厘米 / 图形 梯形
//
// An unknown or malformed description gives empty bytes and says why.
namespace olympiad {

QByteArray drawPicture(const QString &description, QString *why = nullptr);

}
