/*
 * Builds the pieces the knowledge pages need: a caption's table and look, a bounded listing query,
 * an article's picture file and the HTML page an article is shown in. pageHeader stops inside an
 * open paragraph, and articlePage appends the picture, the indented body and every closing tag, so
 * the header must come first. The loading helpers turn a row count into a percentage and a
 * progress line.
 */
#include "KnowledgePage.h"

#include <QUrl>

#include "AppPaths.h"
#include "Schema.h"

namespace KnowledgePage {

Category categoryFor(const QString &caption)
{
    Category c;
    c.table = Schema::knowledgeTableFor(caption);
    // Only 数学趣题 shows an answer. 数学字典 gets a teal header, and every other caption gets purple.
    c.showsAnswer = caption == QStringLiteral("数学趣题");
    c.headerColour = caption == QStringLiteral("数学字典") ? QColor(10, 118, 113) : QColor(129, 56, 122);
    return c;
}

QString listSql(const QString &table)
{
    // The table name is spliced into the SQL, so only names listed in Schema::knowledgeTables
    // pass, and anything else gives an empty query. At most 20 rows come back.
    if (table.isEmpty() || !Schema::knowledgeTables().contains(table))
        return {};
    return QStringLiteral("select * from ") + table + QStringLiteral(" limit 20");
}

bool picturesByField(const QString &caption)
{
    // The rule was written for a caption "生活中的数学" that no category carries; the category
    // meant is "生活与数学", whose articles name their pictures the same way.
    return caption == QStringLiteral("爱问为什么") || caption == QStringLiteral("生活与数学")
        || caption == QStringLiteral("生活中的数学") || caption == QStringLiteral("数学字典");
}

QString picturePath(const QString &caption, const QString &title, const QString *figureField)
{
    // The figure field is used only when the caption's rule applies and a field is given.
    // Otherwise the title names the picture, so title "x" gives Data's zstz/x.jpg.
    const QString name = picturesByField(caption) && figureField ? *figureField : title;
    return AppPaths::dataFile(QStringLiteral("zstz/") + name + QStringLiteral(".jpg"));
}

QString fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

QString pageHeader(const QString &fontSize, const QString &backgroundPath, bool afterFontChange)
{
    const QString crlf = QStringLiteral("\r\n");
    // The page declares gb2312 as its charset.
    QString page = QStringLiteral("<html>\r\n<head>\r\n<meta http-equiv=Content-Type content=\"text/html; charset=gb2312\">\r\n"
                                  "<style type=\"text/css\">\r\n<!--\r\n.STYLE1 {font-size: ");
    page += fontSize + QStringLiteral("px;}") + crlf;
    // The two forms differ only by the space after the colon, and both set the same background
    // colour.
    page += afterFontChange ? QStringLiteral("body {\tbackground-color: #F3F3F3;}") : QStringLiteral("body {\tbackground-color:#F3F3F3;}");
    page += crlf;
    page += QStringLiteral("-->") + crlf + QStringLiteral("</style>") + crlf + QStringLiteral("</head>") + crlf
        + QStringLiteral("<body>");
    page += QStringLiteral("<Style type=\"text/css\"><!--"
                           "Body {scrollbar-face-color:#C00;scrollbar-highlight-color:#FF0000;"
                           "scrollbar-3dlight-color:#C00;scrollbar-darkshadow-color:#C00;"
                           "scrollbar-Shadow-color:#FFFFFF;scrollbar-arrow-color:#000000;"
                           "scrollbar-track-color:#1870F5;");
    // The background image is given as a file URL so the HTML view can load it from disk.
    page += QStringLiteral("background-image: url(") + fileUrl(backgroundPath) + QStringLiteral(");");
    page += QStringLiteral("background-position: center;background-repeat: repeat;background-attachment: fixed;}--></Style>")
        + crlf;
    page += QStringLiteral("<div class=Section1>") + crlf + QStringLiteral("  <p style='line-height:350%'>");
    return page;
}

QString articlePage(const QString &header, const QString &picturePath, const QString &body)
{
    QString page = header;
    // With no picture the body starts on a new line. Either way, the STYLE1 span carries the font
    // size set in the header.
    if (!picturePath.isEmpty())
        page += QStringLiteral("<img \r\nsrc=\"") + fileUrl(picturePath)
            + QStringLiteral("\"; align=left hspace=12 u1:shapes=\"_x0000_s1026\"\r\nv:shapes=\"_x0000_s1026\"><span class=\"STYLE1\">");
    else
        page += QStringLiteral("\r\n<span class=\"STYLE1\">");
    // Eight non-breaking spaces indent the body's first line.
    page += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") + body;
    page += QStringLiteral("\r\n</span></p>\r\n</div>\r\n</body>\r\n</html>");
    return page;
}

int loadingPercent(int row, int count)
{
    // Integer division rounds down, so row 7 of 20 gives 35. A count of zero or less gives 0
    // instead of dividing.
    return count > 0 ? row * 100 / count : 0;
}

QString loadingText(int row, int count)
{
    // Row 7 of 20 reads "已经载入7个条目，完成35%".
    return QStringLiteral("已经载入%1个条目，完成%2%").arg(row).arg(loadingPercent(row, count));
}

}
