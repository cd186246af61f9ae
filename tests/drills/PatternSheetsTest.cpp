/*
 * Tests the sheet option parser with good and bad argument lists, then the pattern sheet outputs
 * built from those options: JSON Lines with one object per row, plain text with blanks for the
 * hidden terms, and a paged banded report. Groups come from the options' seed, so the same options
 * give the same sheet.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "PuzzleSheets.h"
#include "Report.h"

namespace {

// Parses args that are expected to be valid and shows the parser's error text if they are not;
// pattern selects pattern-sheet rules over puzzle-sheet rules.
SheetOptions parsed(const QStringList &args, bool pattern = true)
{
    SheetOptions o;
    QString error;
    EXPECT_TRUE(parseSheetOptions(args, pattern, o, error)) << error.toStdString();
    return o;
}

TEST(SheetArguments, GoodAndBadArguments)
{
    const SheetOptions o = parsed({"--range", "100+", "--level", "hard", "--count", "3", "--seed", "9",
                                   "--format", "jsonl", "--out", "x.jsonl"});
    EXPECT_EQ(o.range, PatternRange::Over100);
    EXPECT_EQ(o.level, PatternLevel::Hard);
    EXPECT_EQ(o.count, 3);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.format, SheetFormat::Jsonl);
    EXPECT_EQ(o.out, QStringLiteral("x.jsonl"));
    // Without --format the format is Text.
    EXPECT_EQ(parsed({"--range", "20", "--level", "normal"}).format, SheetFormat::Text);
    // A puzzle sheet with no arguments gets a count of 10.
    EXPECT_EQ(parsed({}, false).count, 10);

    struct Bad { QStringList args; bool pattern; const char *mentions; };
    // Each bad case gives the option the error must name, for example pdf without --out names
    // --out and a trailing --count with no value names --count.
    const Bad bad[] = {
        {{"--level", "hard"}, true, "--range"},
        {{"--range", "20"}, true, "--level"},
        {{"--range", "50", "--level", "hard"}, true, "--range"},
        {{"--range", "20", "--level", "easy"}, true, "--level"},
        {{"--range", "20", "--level", "hard", "--count", "0"}, true, "--count"},
        {{"--range", "20", "--level", "hard", "--count", "many"}, true, "--count"},
        {{"--range", "20", "--level", "hard", "--seed", "-1"}, true, "--seed"},
        {{"--range", "20", "--level", "hard", "--format", "csv"}, true, "--format"},
        {{"--range", "20", "--level", "hard", "--format", "pdf"}, true, "--out"},
        {{"--range", "20", "--level", "hard", "--count"}, true, "--count"},
        {{"--range", "20"}, false, "--range"},   // puzzles take no range
        {{"--verbose"}, false, "--verbose"},
    };
    for (const Bad &b : bad) {
        SheetOptions o;
        QString error;
        EXPECT_FALSE(parseSheetOptions(b.args, b.pattern, o, error)) << b.args.join(' ').toStdString();
        EXPECT_TRUE(error.contains(QString::fromLatin1(b.mentions))) << error.toStdString();
        // Errors stay on a single line.
        EXPECT_FALSE(error.contains(QLatin1Char('\n')));
    }
}

TEST(PatternSheet, JsonLinesDescribeEveryRow)
{
    const SheetOptions o = parsed({"--range", "100", "--level", "hard", "--count", "3", "--seed", "5"});
    const QList<PatternGroup> groups = patternSheetGroups(o);
    ASSERT_EQ(groups.size(), 3);
    const QList<QByteArray> lines = patternSheetJsonl(groups).trimmed().split('\n');
    // Three groups of five rows give 15 lines.
    ASSERT_EQ(lines.size(), 15);
    for (int i = 0; i < lines.size(); ++i) {
        QJsonParseError error;
        const QJsonObject obj = QJsonDocument::fromJson(lines[i], &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i].toStdString();
        const int g = obj.value("group").toInt(), r = obj.value("row").toInt();
        // Lines run group by group, both numbers 1-based: line index 7 is group 2, row 3.
        EXPECT_EQ(g, i / 5 + 1);
        EXPECT_EQ(r, i % 5 + 1);
        const PatternRow &row = groups[g - 1].rows[r - 1];
        const QJsonArray terms = obj.value("terms").toArray();
        ASSERT_EQ(terms.size(), row.terms.size());
        for (int k = 0; k < terms.size(); ++k)
            EXPECT_EQ(terms[k].toInteger(), row.terms[k]);
        EXPECT_EQ(obj.value("hidden").toInt(), row.hidden);
        EXPECT_EQ(obj.value("answer").toString(), row.answer);
        // The answer text must equal the term at the 1-based hidden position.
        EXPECT_EQ(obj.value("answer").toString().toLongLong(), terms[row.hidden - 1].toInteger());
        EXPECT_EQ(obj.value("hint").toString(), row.hint);
        EXPECT_FALSE(row.hint.isEmpty());
    }
    // The same seed gives the same sheet.
    EXPECT_EQ(patternSheetJsonl(patternSheetGroups(o)), patternSheetJsonl(groups));
}

TEST(PatternSheet, TextAndReportLeaveTheHiddenTermsBlank)
{
    const SheetOptions o = parsed({"--range", "20", "--level", "normal", "--count", "2", "--seed", "1"});
    const QList<PatternGroup> groups = patternSheetGroups(o);
    const QString text = patternSheetText(groups, o);
    EXPECT_TRUE(text.startsWith(QStringLiteral("找规律练习（20以内 · 一般，编号 1）")));
    // Two groups of five rows leave ten blanks.
    EXPECT_EQ(text.count(QStringLiteral("（　　）")), 10);
    // The answers follow the questions, one group per line.
    EXPECT_TRUE(text.contains(QStringLiteral("第2组：1. ") + groups[1].rows[0].answer));

    const BandedReport report = patternSheetReport(groups, o);
    EXPECT_EQ(report.bands.size(), 3);   // two groups and the answers
    EXPECT_GE(report.pageCount(), 1);
    const QString pages = report.pageTexts().join(QLatin1Char('\n'));
    EXPECT_TRUE(pages.contains(QStringLiteral("找规律练习")));
    // Pages carry a page number.
    EXPECT_TRUE(pages.contains(QStringLiteral("第1页")));
}

}
