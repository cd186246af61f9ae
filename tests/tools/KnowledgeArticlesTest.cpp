/*
 * Tests the knowledge-article tools: readCategoryFile turns a category text file into a category
 * name and a list of articles, bodyHtml, answerText and readableCharacters format and measure an
 * article, check lists content faults, and the pictures module draws named recipes and a
 * background paper. Each parse test first writes its text into a temporary folder, so
 * readCategoryFile always reads a real file. Parse problems go into their own list, apart from the
 * faults that check reports, so a file can parse cleanly and still fail check.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "KnowledgeArticles.h"
#include "KnowledgePictures.h"

namespace {

using namespace content::knowledge;

// Writes the text as UTF-8 under one fixed file name in the given folder and returns its path;
// Truncate means each call replaces whatever text was there before.
QString writeFile(const QTemporaryDir &dir, const QString &text)
{
    const QString path = dir.filePath(QStringLiteral("2-数学趣题.txt"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text.toUtf8());
    return path;
}

TEST(KnowledgeArticlesTest, ReadsFieldsAndJoinsParagraphs)
{
    QTemporaryDir dir;
    QStringList problems;
    // The leading # line is skipped, and the blank line after the category closes the header
    // before the first article starts.
    const CategoryFile file = readCategoryFile(writeFile(dir, QStringLiteral(
        "# 注释\n分类: 数学趣题\n\n题目: 烙饼\n图形: 饼\n图: 卡片 3分钟\n说明:\n第一段\n第二段<b>粗</b>\n备注:\n答案一\n答案二\n")), &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(file.category, QStringLiteral("数学趣题"));
    ASSERT_EQ(file.articles.size(), 1);
    const Article &a = file.articles.first();
    EXPECT_EQ(a.title, QStringLiteral("烙饼"));
    EXPECT_EQ(a.pictureName(), QStringLiteral("饼"));
    EXPECT_EQ(a.drawing, QStringLiteral("卡片 3分钟"));
    // The paragraphs are joined with a br tag and CR LF, and every paragraph after the first is
    // indented with eight &nbsp; entities; inline tags such as b pass through unchanged.
    EXPECT_EQ(bodyHtml(a), QStringLiteral("第一段<br>\r\n&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;第二段<b>粗</b>"));
    // Answer lines are joined with CR LF only, with no HTML and no indent.
    EXPECT_EQ(answerText(a), QStringLiteral("答案一\r\n答案二"));
    // Tags and spaces are not read; an entity is one character.
    EXPECT_EQ(readableCharacters(bodyHtml(a)), 7);
    // The body above counts 7: 第一段, 第二段 and 粗, with the tags, CR LF and &nbsp; run all skipped.
    // Here 3, the &lt; entity, 5, 是, 对 and 的 make 6, and the two spaces are not counted.
    EXPECT_EQ(readableCharacters(QStringLiteral("3&lt;5 是 对的")), 6);
}

TEST(KnowledgeArticlesTest, CheckFindsEveryKindOfFault)
{
    QTemporaryDir dir;
    QStringList problems;
    // 320 characters is inside the 300 to 900 length window, so the long articles fail only for
    // the fault each one was built to show.
    const QString longEnough = QString(320, QChar(u'数'));
    const CategoryFile file = readCategoryFile(writeFile(dir, QStringLiteral(
        "分类: 数学趣题\n"
        "题目: 太短\n说明:\n短\n备注:\n有答案\n"
        "题目: 没答案\n说明:\n%1\n"
        "题目: 坏标记\n说明:\n%1<p>段落</p>\n备注:\n有\n"
        "题目: 坏图\n图: 卡片 一 二 三\n说明:\n%1\n备注:\n有\n"
        "题目: 坏图\n说明:\n%1 3 < 5\n备注:\n有\n").arg(longEnough)), &problems);
    // Every one of these articles is well formed as text, so all the faults below come from check
    // and none from the parser.
    EXPECT_TRUE(problems.isEmpty());
    const QString faults = check(file).join(QLatin1Char('\n'));
    // The file holds 5 articles and check expects 20.
    EXPECT_TRUE(faults.contains(QStringLiteral("5 articles, not 20")));
    EXPECT_TRUE(faults.contains(QStringLiteral("太短: 1 characters, not 300 to 900")));
    EXPECT_TRUE(faults.contains(QStringLiteral("没答案: no worked answer")));
    EXPECT_TRUE(faults.contains(QStringLiteral("坏标记: mark-up")));
    EXPECT_TRUE(faults.contains(QStringLiteral("坏图: unknown drawing")));
    // The fifth article reuses the title 坏图 from the fourth, and that repeat is reported as its
    // own fault.
    EXPECT_TRUE(faults.contains(QStringLiteral("坏图: title twice")));
    // Two articles are flagged for mark-up: the one with the p element and the one whose plain
    // text contains a bare < in "3 < 5".
    EXPECT_EQ(check(file).filter(QStringLiteral("mark-up")).size(), 2);   // the bare < as well

    // A copy with a category name that check does not accept shows that an unknown category is
    // caught on top of the article faults.
    CategoryFile unknown = file;
    unknown.category = QStringLiteral("生活中的数学");
    EXPECT_TRUE(check(unknown).join(QLatin1Char('\n')).contains(QStringLiteral("unknown category")));
}

TEST(KnowledgeArticlesTest, DrawingRecipes)
{
    // Every recipe here must yield a non-null image no wider than 320 pixels; the loop covers each
    // drawing kind, including ones that take one or two extra words.
    for (const char *recipe : {"七桥", "鸡兔", "汉诺塔", "幻方", "七巧板", "图形 六边形", "图形 圆锥", "钟 10:10",
                               "钱 1元,5角", "徽章 π 祖冲之", "卡片 0.618 黄金比", "卡片 24"}) {
        SCOPED_TRACE(recipe);
        const QImage image = pictures::draw(QString::fromUtf8(recipe));
        ASSERT_FALSE(image.isNull());
        EXPECT_LE(image.width(), 320);
    }
    // Each of these recipes is rejected by knows: the empty recipe, a recipe with a word it does
    // not take, an unknown shape, hour 13, a clock given only "3", a badge missing its second
    // word, a card with no text and an unknown name.
    for (const char *recipe : {"", "七桥 多余", "图形 星形", "钟 13:00", "钟 3", "徽章 π", "卡片", "彩虹"})
        EXPECT_FALSE(pictures::knows(QString::fromUtf8(recipe))) << recipe;
    const QImage paper = pictures::background();
    // The background is a fixed 256 by 256 image.
    EXPECT_EQ(paper.size(), QSize(256, 256));
    // Calm enough to read on: no pixel darker than a pale tint.
    int darkest = 255;
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 0; x < paper.width(); ++x)
            darkest = qMin(darkest, qGray(paper.pixel(x, y)));
    // qGray of at least 200 for every pixel keeps the paper light enough for text to stay readable
    // on top of it.
    EXPECT_GE(darkest, 200);
}

}
