#pragma once

#include <QImage>
#include <QString>

// The pictures of the knowledge articles, drawn by code from a short recipe (the 图: line of an
// article), and the calm paper background of the article pages. Every drawing is a pure function
// of its recipe.
//
//   七桥                 the seven bridges of Königsberg, the four parts of the town lettered
//   鸡兔                 chickens and rabbits in one cage
//   汉诺塔               three pegs with four discs
//   幻方                 the 3 x 3 magic square
//   七巧板               the seven pieces of the tangram in their square
//   图形 <name>          a plane shape or a solid (三角形 ... 六边形, 长方体 ... 圆锥)
//   钟 <h>:<mm>          a clock face
//   钱 <v>,<v>,...       banknotes and coins ("5元", "1角")
//   徽章 <sign> <name>   a medal with a large sign and a name on a ribbon (for a mathematician)
//   卡片 <text> <note>   a card with a large text and a note under it
namespace content::knowledge::pictures {

bool knows(const QString &recipe);
// A white picture of about 300 x 240 pixels; a null image for an unknown recipe.
QImage draw(const QString &recipe);
// A 256 x 256 tile of pale paper with faint squares: text on it reads as on white.
QImage background();

}
