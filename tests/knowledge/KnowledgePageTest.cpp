/*
 * Checks the KnowledgePage helpers with no window at all: how a caption picks its table, answer
 * button and header colour, how a picture file is chosen, how the HTML page is built from a header
 * and an article, and how the loading text and percentage are worked out. Each test calls the
 * helpers with fixed inputs and compares the results with literal strings. Any change to the page
 * template has to be made here too, character for character.
 */
#include <gtest/gtest.h>

#include "AppPaths.h"
#include "KnowledgePage.h"
#include "TestSupport.h"

namespace {

// Eleven cases: the eight known captions, then three that match none of them (a caption close to a
// known one, an empty caption, and a table name given as a caption). All three unknown ones expect
// an empty table, no answer button and the purple header.
TEST(KnowledgePageTest, CaptionChoosesTableAnswerButtonAndHeaderColour)
{
    struct Case
    {
        const char *caption;
        const char *table;
        bool answer;
        QColor header;
    };
    // Only 数学字典 expects teal; every other caption, known or unknown, expects purple.
    const QColor purple(129, 56, 122), teal(10, 118, 113);
    const Case cases[] = {
        {"数学名题", "sxmt", false, purple},   {"数学趣题", "sxqt", true, purple},  {"事物认知", "swrz", false, purple},
        {"生活与数学", "shzdsx", false, purple}, {"图形天地", "txtd", false, purple}, {"数学字典", "MathGS", false, teal},
        {"爱问为什么", "awwsm", false, purple}, {"数学名家", "sxmj", false, purple},
        {"生活中的数学", "", false, purple},   {"", "", false, purple},           {"sxmt", "", false, purple},
    };
    for (const Case &c : cases) {
        const KnowledgePage::Category category = KnowledgePage::categoryFor(QString::fromUtf8(c.caption));
        // The trace makes a failed expectation report the caption of the case it came from.
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(category.table, QString::fromUtf8(c.table));
        EXPECT_EQ(category.showsAnswer, c.answer);
        EXPECT_EQ(category.headerColour, c.header);
        // Only a table of the fixed list ever reaches the SQL.
        EXPECT_EQ(KnowledgePage::listSql(category.table),
                  category.table.isEmpty() ? QString() : QStringLiteral("select * from %1 limit 20").arg(category.table));
    }
    // A table name with a second statement added is not in the fixed list, so listSql is expected
    // to return an empty string instead of a query.
    EXPECT_TRUE(KnowledgePage::listSql(QStringLiteral("sxmt; drop table sxmt")).isEmpty());
}

TEST(KnowledgePageTest, PictureNamedByFieldOnlyForThreeCategories)
{
    // TempDataRoot gives a fresh data folder, and root.path builds the absolute file names under
    // it where picturePath is expected to point.
    testsupport::TempDataRoot root;
    const QString figure = QStringLiteral("问-蜂巢");
    const QString byFigure = root.path(QStringLiteral("zstz/问-蜂巢.jpg"));
    const QString byTitle = root.path(QStringLiteral("zstz/蜂巢.jpg"));
    // For 爱问为什么 the file is named by the field (问-蜂巢.jpg), not by the title (蜂巢.jpg).
    EXPECT_EQ(KnowledgePage::picturePath(QStringLiteral("爱问为什么"), QStringLiteral("蜂巢"), &figure), byFigure);
    EXPECT_EQ(KnowledgePage::picturePath(QStringLiteral("数学字典"), QStringLiteral("蜂巢"), &figure), byFigure);
    // The rule's "生活中的数学" is the category "生活与数学".
    EXPECT_EQ(KnowledgePage::picturePath(QStringLiteral("生活与数学"), QStringLiteral("蜂巢"), &figure), byFigure);
    // 数学名题 is not one of the three categories, so the field is ignored and the title names the
    // file, even though a field is passed.
    EXPECT_EQ(KnowledgePage::picturePath(QStringLiteral("数学名题"), QStringLiteral("蜂巢"), &figure), byTitle);
    // A field that cannot be read falls back to the title.
    EXPECT_EQ(KnowledgePage::picturePath(QStringLiteral("爱问为什么"), QStringLiteral("蜂巢"), nullptr), byTitle);
}

TEST(KnowledgePageTest, PageMatchesTheTemplate)
{
    const QString header = KnowledgePage::pageHeader(QStringLiteral("23"), QStringLiteral("/opt/qorivo/Data/bg/zstz1.jpg"), false);
    const QString expectedHeader = QStringLiteral(
        "<html>\r\n<head>\r\n<meta http-equiv=Content-Type content=\"text/html; charset=gb2312\">\r\n<style type=\"text/css\">\r\n"
        "<!--\r\n.STYLE1 {font-size: 23px;}\r\n"
        "body {\tbackground-color:#F3F3F3;}\r\n"
        "-->\r\n</style>\r\n</head>\r\n<body>"
        "<Style type=\"text/css\"><!--Body {scrollbar-face-color:#C00;scrollbar-highlight-color:#FF0000;"
        "scrollbar-3dlight-color:#C00;scrollbar-darkshadow-color:#C00;scrollbar-Shadow-color:#FFFFFF;scrollbar-arrow-color:#000000;"
        "scrollbar-track-color:#1870F5;background-image: url(file:///opt/qorivo/Data/bg/zstz1.jpg);"
        "background-position: center;background-repeat: repeat;background-attachment: fixed;}--></Style>\r\n"
        "<div class=Section1>\r\n  <p style='line-height:350%'>");
    EXPECT_EQ(header, expectedHeader);

    // Both page variants end with this tail: eight non-breaking spaces, the article body, then the
    // closing tags.
    const QString tail = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;正文<b>一</b>\r\n</span></p>\r\n</div>\r\n</body>\r\n</html>");
    // With a picture, a left-aligned img tag carrying the file URL sits between the header and the
    // STYLE1 span.
    EXPECT_EQ(KnowledgePage::articlePage(header, QStringLiteral("/opt/qorivo/Data/zstz/七桥.jpg"), QStringLiteral("正文<b>一</b>")),
              header + QStringLiteral("<img \r\nsrc=\"file:///opt/qorivo/Data/zstz/七桥.jpg\"; align=left hspace=12 "
                                      "u1:shapes=\"_x0000_s1026\"\r\nv:shapes=\"_x0000_s1026\"><span class=\"STYLE1\">")
                  + tail);
    // An empty picture path drops the img tag and puts a CRLF before the span.
    const QString plain = KnowledgePage::articlePage(header, QString(), QStringLiteral("正文<b>一</b>"));
    EXPECT_EQ(plain, header + QStringLiteral("\r\n<span class=\"STYLE1\">") + tail);
    EXPECT_FALSE(plain.contains(QStringLiteral("<img")));
}

TEST(KnowledgePageTest, FontChangeRewritesSizeAndBodyRule)
{
    // With the flag set, the size is 41px and the body rule gets a space after the colon. Checking
    // that the compact form is gone shows the rule is replaced, not added alongside.
    const QString header = KnowledgePage::pageHeader(QStringLiteral("41"), QStringLiteral("/d/Data/bg/zstz1.jpg"), true);
    EXPECT_TRUE(header.contains(QStringLiteral(".STYLE1 {font-size: 41px;}\r\n")));
    EXPECT_TRUE(header.contains(QStringLiteral("body {\tbackground-color: #F3F3F3;}\r\n")));
    EXPECT_FALSE(header.contains(QStringLiteral("background-color:#F3F3F3")));
}

TEST(KnowledgePageTest, LoadingText)
{
    // 1 of 3 gives 33% and 20 of 20 gives 100%; loadingPercent(7, 20) gives 35.
    EXPECT_EQ(KnowledgePage::loadingText(1, 3), QStringLiteral("已经载入1个条目，完成33%"));
    EXPECT_EQ(KnowledgePage::loadingText(20, 20), QStringLiteral("已经载入20个条目，完成100%"));
    EXPECT_EQ(KnowledgePage::loadingPercent(7, 20), 35);
    // Zero of zero gives 0 instead of a division by zero.
    EXPECT_EQ(KnowledgePage::loadingPercent(0, 0), 0);
}

}
