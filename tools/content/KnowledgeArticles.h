#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The articles of the knowledge browser, one source file per category under content/knowledge/:
//
//     分类: 数学名题
//
//     题目: 鸡兔同笼
//     图: 鸡兔                  (optional) how the builder draws the article's picture
//     图形: 笼子               (optional) the 所用图形 field: the picture's file name
//     说明:
//     one paragraph a line; simple inline HTML (<b>, <sup>, <sub>) is allowed
//     备注:                     (optional) the worked answer, one line a line
//
// A picture is written as Data/zstz/<name>.jpg, where name is 图形 when given, else the title.
namespace content::knowledge {

struct Article
{
    QString title;
    QStringList paragraphs;
    QStringList answer;     // 备注, line by line
    QString figure;         // 所用图形
    QString drawing;        // 图: the drawing recipe, empty for none
    int line = 0;           // where the article starts in its file
    QString pictureName() const { return figure.isEmpty() ? title : figure; }
};

struct CategoryFile
{
    QString path;
    QString category;
    QList<Article> articles;
};

// Reads one category file; problems are added as "file:line: reason".
CategoryFile readCategoryFile(const QString &path, QStringList *problems);
// Reads every *.txt under `folder`, in name order.
QList<CategoryFile> readFolder(const QString &folder, QStringList *problems);

// The 说明 field: the paragraphs joined by a line break and the same indent the page gives the first.
QString bodyHtml(const Article &article);
// The 备注 field: the lines joined by CR LF.
QString answerText(const Article &article);

// The characters a reader reads: the text without tags, an entity counted as one character,
// spaces (&nbsp; too) left out.
int readableCharacters(const QString &html);

// The faults of a category: not one of the eight categories, not twenty articles, a title twice,
// an article shorter than 300 or longer than 900 characters, mark-up that would break the page,
// a fun problem without its answer, a drawing recipe the builder does not know.
QStringList check(const CategoryFile &file);

}
