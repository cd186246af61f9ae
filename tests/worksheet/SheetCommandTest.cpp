/*
 * Tests the command-line worksheet path. parseSheetArguments turns a space-split argument list
 * into a request with the choices, seed, format and output path, or refuses it with one error
 * line. composeSheet builds a paper from that request, and sheetJsonl, sheetText, sheetReport and
 * sheetPdf render it. Each question that comes out is evaluated again by checkQuestion, so the
 * stated answers are checked by separate code. BandedReport is also driven directly to check that
 * a forced page break works after either column.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "ExpressionCheck.h"
#include "Report.h"
#include "SheetCommand.h"
#include "WorksheetPrint.h"

using namespace worksheet;

namespace {
// Splits on single spaces and drops empty pieces, so "" gives an empty list and doubled spaces add
// no empty arguments; no argument in these tests can contain a space.
QStringList split(const char *args)
{
    return QString::fromUtf8(args).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
}

TEST(SheetCommand, ArgumentsMapLikeTheScreen)
{
    QString error;
    // --limit takes no value, so it is followed straight by --count; --range 100 is expected to
    // come back as rangeValue 99, and the four operations with --brackets as family 115.
    const auto request = parseSheetArguments(split("--ops +-*/ --brackets --range 100 --limit --count 100 --seed 7 --format pdf --out s.pdf"), &error);
    ASSERT_TRUE(request) << qPrintable(error);
    EXPECT_EQ(familyCode(request->choices), 115);
    EXPECT_EQ(rangeValue(request->choices.rangeIndex), 99);
    EXPECT_TRUE(request->choices.limited);
    EXPECT_EQ(request->choices.count, 100);
    EXPECT_EQ(request->seed, 7u);
    EXPECT_EQ(request->format, QStringLiteral("pdf"));
    EXPECT_EQ(request->out, QStringLiteral("s.pdf"));

    // With --range none the limit must be -1. With no --format the request must fall back to
    // "jsonl", and one operation with --single-step must give family 8.
    const auto unlimited = parseSheetArguments(split("--ops / --range none --count 10 --single-step"), &error);
    ASSERT_TRUE(unlimited) << qPrintable(error);
    EXPECT_EQ(familyCode(unlimited->choices), 8);
    EXPECT_EQ(limitValue(unlimited->choices.rangeIndex, unlimited->choices.limited), -1);
    EXPECT_EQ(unlimited->format, QStringLiteral("jsonl"));
}

TEST(SheetCommand, BadArgumentsAreRefusedWithOneLine)
{
    // Each list must fail on its own fault; the others carry every required option so that only
    // the named fault is tested.
    const char *bad[] = {
        "",                                                   // nothing
        "--range 20 --count 10",                              // no operations
        "--ops +x --range 20 --count 10",                     // unknown operation
        "--ops + --range 30 --count 10",                      // no such range
        "--ops + --range 20 --count 15",                      // no such count
        "--ops + --range 20",                                 // no count
        "--ops + --range none --limit --count 10",            // nothing to limit to
        "--ops +- --range 20 --count 10 --single-step",       // single step needs one operation
        "--ops * --brackets --range 20 --count 10 --single-step",
        "--ops + --range 20 --count 10 --format doc",
        "--ops + --range 20 --count 10 --seed abc",
        "--ops + --range 20 --count 10 --colour red",
        "--ops + --range 20 --count 10 --out",
    };
    // A refusal must leave a non-empty error with no newline, so the command can print it as a
    // single line.
    for (const char *args : bad) {
        QString error;
        EXPECT_FALSE(parseSheetArguments(split(args), &error)) << args;
        EXPECT_FALSE(error.isEmpty()) << args;
        EXPECT_FALSE(error.contains(QLatin1Char('\n'))) << args;
    }
}

TEST(SheetCommand, JsonlHasOneCheckedQuestionPerLine)
{
    QString error;
    // Thirty questions of "+*" at range 50 with a limit; the checks below expect family 5, with
    // the first 18 in section 1 as type 0 and the last 12 in section 2 as type 1.
    const auto request = parseSheetArguments(split("--ops +* --range 50 --limit --count 30 --seed 3"), &error);
    ASSERT_TRUE(request);
    const WorksheetPaper paper = composeSheet(*request);
    // The output ends with a newline, so 30 lines split into 31 pieces and the last piece is
    // empty.
    const QList<QByteArray> lines = sheetJsonl(paper).split('\n');
    ASSERT_EQ(lines.size(), 31);
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < 30; ++i) {
        QJsonParseError parseError;
        const QJsonObject o = QJsonDocument::fromJson(lines.at(i), &parseError).object();
        ASSERT_EQ(parseError.error, QJsonParseError::NoError) << lines.at(i).constData();
        // Exactly eight keys: the n, section, type, family, range, limit, question and answer read
        // below, with nothing extra.
        EXPECT_EQ(o.keys().size(), 8);
        EXPECT_EQ(o.value(QStringLiteral("n")).toInt(), i + 1);
        EXPECT_EQ(o.value(QStringLiteral("section")).toInt(), i < 18 ? 1 : 2);
        EXPECT_EQ(o.value(QStringLiteral("type")).toInt(), i < 18 ? 0 : 1);
        EXPECT_EQ(o.value(QStringLiteral("family")).toInt(), 5);
        EXPECT_EQ(o.value(QStringLiteral("range")).toInt(), 50);
        EXPECT_EQ(o.value(QStringLiteral("limit")).toInt(), 50);
        const QString question = o.value(QStringLiteral("question")).toString();
        // The JSON question is the bare expression, without the "(n)" label that labelText
        // carries.
        EXPECT_FALSE(question.startsWith(QLatin1Char('(') + QString::number(i + 1)));   // no numbering
        const ExpressionCheck check = checkQuestion(question);
        ASSERT_TRUE(check.ok) << qPrintable(question);
        // The answer is read with toInteger so 64-bit answers compare whole.
        EXPECT_EQ(check.value, o.value(QStringLiteral("answer")).toInteger());
    }
    // The same seed gives the same sheet.
    EXPECT_EQ(sheetJsonl(composeSheet(*request)), sheetJsonl(paper));
}

TEST(SheetCommand, TextIsTheSaveCopy)
{
    QString error;
    // Subtraction only, at range index 0, ten questions, written as plain text.
    const auto request = parseSheetArguments(split("--ops - --range 20 --count 10 --seed 9 --format text"), &error);
    ASSERT_TRUE(request);
    const WorksheetPaper paper = composeSheet(*request);
    // Splitting on '\n' leaves one empty piece after the final newline, which mid(0, size-1) drops
    // before comparing with saveCopy.
    const QStringList lines = QString::fromUtf8(sheetText(paper)).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.mid(0, lines.size() - 1), paper.saveCopy);
    EXPECT_EQ(lines.at(0), QStringLiteral("20以内的减法"));
    // The same header line that headerLine(7) gives in the paper tests.
    EXPECT_EQ(lines.at(2), QStringLiteral("班级：____  姓名：____  得分：____"));
    EXPECT_EQ(lines.at(4), QStringLiteral("一、单步计算"));
}

TEST(SheetCommand, PdfHasTheSheetThenTheAnswerKeyOnItsOwnPage)
{
    QString error;
    const auto request = parseSheetArguments(split("--ops +-*/ --brackets --range 100 --limit --count 100 --seed 11 --format pdf"), &error);
    ASSERT_TRUE(request);
    const WorksheetPaper paper = composeSheet(*request);
    // A 100-question paper with all four operations; the report must lay it out in two columns.
    const BandedReport report = sheetReport(paper);
    EXPECT_EQ(report.columns, 2);
    const QStringList pages = report.pageTexts();
    ASSERT_GE(pages.size(), 2);
    // find_if returns the index of the first page that holds the key heading, or pages.size() when
    // none does, which the next assertion rules out.
    const int keyPage = static_cast<int>(std::find_if(pages.begin(), pages.end(),
                                                      [](const QString &p) { return p.contains(QStringLiteral("参考答案")); })
                                         - pages.begin());
    ASSERT_LT(keyPage, pages.size());
    // The key starts its page under the page header (the paper's title) and no question follows it.
    EXPECT_EQ(report.pageHeaderText(), paper.title);
    EXPECT_TRUE(pages.at(keyPage).startsWith(paper.title + QStringLiteral("\n参考答案")));
    // Non-breaking spaces in the page text are turned into plain spaces so that labels and "(n)
    // answer" strings match.
    const QString sheetPages = pages.mid(0, keyPage).join(QLatin1Char('\n')).replace(QChar(0x00A0), QLatin1Char(' '));
    EXPECT_TRUE(sheetPages.contains(QStringLiteral("100以内的加法、减法、乘法、除法混合运算（带括号）")));
    for (const WorksheetQuestion &q : paper.questions)
        EXPECT_TRUE(sheetPages.contains(q.labelText)) << qPrintable(q.labelText);
    const QString key = pages.mid(keyPage).join(QLatin1Char('\n')).replace(QChar(0x00A0), QLatin1Char(' '));
    // Samples the first, the 58th and the last question; the key uses the in-section number, so
    // the same number can appear in both sections.
    for (const WorksheetQuestion &q : {paper.questions.first(), paper.questions.at(57), paper.questions.last()})
        EXPECT_TRUE(key.contains(QStringLiteral("(%1) %2").arg(q.numberInSection).arg(q.answer)));

    const QByteArray pdf = sheetPdf(paper);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // Page objects are counted by "/Type /Page" followed by a newline, carriage return or space;
    // this leaves out "/Type /Pages", where the next character is 's'.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), pages.size());
}

// A page break works wherever the bands ended: in the first or last column.
TEST(SheetCommand, NewPageAfterEitherColumn)
{
    // The band counts 1, 30, 45 and 70 make the last ordinary band end in different places on a
    // page and in different columns.
    for (int columns : {1, 2}) {
        for (int bands : {1, 30, 45, 70}) {
            BandedReport report;
            report.columns = columns;
            for (int i = 0; i < bands; ++i)
                report.addBand(QStringLiteral("<div>band %1</div>").arg(i));
            // The page count is taken before the breaking band is added, so exactly one new page
            // is expected.
            const int before = report.pageCount();
            report.addBand(QStringLiteral("<div>NEXT</div>"));
            // The flag is set after addBand, so the test relies on the layout being worked out
            // when pageTexts is called.
            report.bands.last().pageBreakBefore = true;
            const QStringList pages = report.pageTexts();
            EXPECT_EQ(pages.size(), before + 1) << columns << " " << bands;
            EXPECT_TRUE(pages.last().trimmed().startsWith(QStringLiteral("NEXT"))) << columns << " " << bands;
        }
    }
}
