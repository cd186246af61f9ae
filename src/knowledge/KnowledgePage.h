#pragma once

#include <QColor>
#include <QString>

// The rules of the knowledge browser that need no widget: which table a category caption reads,
// what the category adds to the screen, which picture an article shows, and the text of the
// generated article page.
namespace KnowledgePage {

// The font sizes of the three font buttons, in pixels, as the page's STYLE1 class uses them.
inline const QString smallFont = QStringLiteral("23");
inline const QString middleFont = QStringLiteral("31");
inline const QString largeFont = QStringLiteral("41");

struct Category
{
    QString table;             // the knowledge table; empty for a caption that names no category
    bool showsAnswer = false;  // "数学趣题": the 答案 button and the answer area
    QColor headerColour;
};

Category categoryFor(const QString &caption);

// The article query of a category: the first twenty rows in table order; empty for no table.
// `table` must come from categoryFor() (the fixed list of knowledge tables).
QString listSql(const QString &table);

// True for the categories whose picture is named by the article's 所用图形 field.
bool picturesByField(const QString &caption);

// The picture file an article would show: Data/zstz/<所用图形>.jpg for the categories above (when
// the field can be read), Data/zstz/<title>.jpg otherwise. The file need not exist.
QString picturePath(const QString &caption, const QString &title, const QString *figureField);

// The page up to the article: style with `fontSize` pixels for STYLE1, the background picture as a
// file URL, and the opening of the article's paragraph. After a font change the body rule is
// written with a space after the colon, as the font buttons rebuild it.
QString pageHeader(const QString &fontSize, const QString &backgroundPath, bool afterFontChange);

// A whole article page: `header`, the picture beside the text when `picturePath` is not empty,
// then the article body as stored (HTML).
QString articlePage(const QString &header, const QString &picturePath, const QString &body);

// A local file as the URL a page refers to it by (file:///...).
QString fileUrl(const QString &path);

// The loading panel's text after row `row` of `count`, and its percentage.
int loadingPercent(int row, int count);
QString loadingText(int row, int count);

}
