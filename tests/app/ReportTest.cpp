#include <gtest/gtest.h>

#include <QImage>

#include "Report.h"

namespace {
BandedReport numberedLines(int count)
{
    BandedReport report;
    report.titleHtml = QStringLiteral("<p align=\"center\">《认识钟表》同步测试</p>");
    for (int i = 1; i <= count; ++i)
        report.addBand(QStringLiteral("<p>第%1行</p>").arg(i));
    return report;
}

// The page (0-based) whose text holds `line` as a whole line; -1 when none does.
int pageOf(const QStringList &pages, const QString &line)
{
    for (int p = 0; p < pages.size(); ++p)
        if (pages.at(p).split(QLatin1Char('\n')).contains(line))
            return p;
    return -1;
}
}

TEST(BandedReport, LaterPagesRepeatTheTitleInTheirHeader)
{
    const BandedReport report = numberedLines(150);
    const QStringList pages = report.pageTexts();
    ASSERT_GE(pages.size(), 3);
    EXPECT_EQ(report.pageHeaderText(), QStringLiteral("《认识钟表》同步测试"));
    EXPECT_EQ(pages.first().count(QStringLiteral("《认识钟表》同步测试")), 1);
    for (int p = 1; p < pages.size(); ++p)
        EXPECT_TRUE(pages.at(p).startsWith(QStringLiteral("《认识钟表》同步测试\n"))) << p;

    BandedReport plain = numberedLines(150);
    plain.repeatTitle = false;
    EXPECT_FALSE(plain.pageTexts().at(1).contains(QStringLiteral("同步测试")));
}

TEST(BandedReport, AHeadingKeptWithTheNextBandNeverEndsAColumn)
{
    // Find the last line of the first page, then put a heading in its place: the heading has to
    // move to the next page together with the line after it.
    const BandedReport lines = numberedLines(80);
    const QStringList pages = lines.pageTexts();
    int lastOnFirst = 1;
    while (pageOf(pages, QStringLiteral("第%1行").arg(lastOnFirst + 1)) == 0)
        ++lastOnFirst;
    ASSERT_GT(lastOnFirst, 5);

    for (bool keep : {false, true}) {
        BandedReport report = numberedLines(80);
        report.bands[lastOnFirst - 1].html = QStringLiteral("<p>二、连加运算</p>");
        report.bands[lastOnFirst - 1].keepWithNext = keep;
        const QStringList laid = report.pageTexts();
        const int heading = pageOf(laid, QStringLiteral("二、连加运算"));
        EXPECT_EQ(heading, keep ? 1 : 0);
        EXPECT_EQ(pageOf(laid, QStringLiteral("第%1行").arg(lastOnFirst + 1)), 1);
    }

    // A chain longer than a page is not moved on for ever: it starts where it is.
    BandedReport chain = numberedLines(120);
    for (ReportBand &band : chain.bands)
        band.keepWithNext = true;
    EXPECT_EQ(pageOf(chain.pageTexts(), QStringLiteral("第1行")), 0);
}

TEST(BandedReport, TallPicturesAreShrunkSoThatAPageHoldsSeveralQuestions)
{
    QImage tall(700, 900, QImage::Format_RGB32);
    tall.fill(Qt::white);
    BandedReport report;
    for (int i = 1; i <= 8; ++i) {
        report.addBand(QStringLiteral("<p>%1. 钟面上是几时？</p>").arg(i), tall);
        report.bands.last().imageBeside = true;
    }
    // 200 units a picture at most: four questions a page.
    EXPECT_EQ(report.pageCount(), 2);
    report.maxPictureHeight = 0;   // no limit: half a column wide, two pictures a page
    EXPECT_EQ(report.pageCount(), 4);
}
