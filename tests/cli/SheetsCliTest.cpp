/*
 * Runs the worksheet commands ("sheet", "drill", "puzzle", "pattern") in JSON lines, checking each
 * writes the expected number of objects with its key field. The same seed gives the same output
 * twice. PDF output is written to a temporary folder. Each bad argument set exits 2 with exactly
 * one non-empty line on standard error. The shipped question banks pass "bank check" and "bank
 * stats".
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include "CliSupport.h"

namespace {
// A line that fails to parse records a failure but still adds an empty object, so the count check
// that follows sees every line.
QList<QJsonObject> jsonLines(const QString &out)
{
    QList<QJsonObject> objects;
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        objects << doc.object();
    }
    return objects;
}
}

TEST(CliSheets, EachSheetCommandWritesItsJsonLines)
{
    // name labels the trace, lines is the expected object count and field is a key every object
    // must carry.
    struct Case { const char *name; QStringList args; int lines; const char *field; };
    const Case cases[] = {
        {"sheet", {"sheet", "--ops", "+-*/", "--brackets", "--range", "100", "--limit", "--count", "20", "--seed", "5"}, 20, "answer"},
        {"drill", {"drill", "--unit", "Grade2FirstTerm", "--count", "12", "--seed", "5", "--format", "jsonl"}, 12, "question"},
        {"puzzle", {"puzzle", "--count", "6", "--seed", "5", "--format", "jsonl"}, 6, "kind"},
        // A pattern group has five rows.
        {"pattern", {"pattern", "--range", "100", "--level", "hard", "--count", "2", "--seed", "5", "--format", "jsonl"}, 10, "terms"},
    };
    for (const Case &c : cases) {
        // Tags any failure inside the loop with the case's name.
        SCOPED_TRACE(c.name);
        QString out, err;
        ASSERT_EQ(runCli(c.args, &out, &err), 0) << err.toStdString();
        const QList<QJsonObject> objects = jsonLines(out);
        ASSERT_EQ(objects.size(), c.lines);
        for (const QJsonObject &o : objects)
            EXPECT_TRUE(o.contains(QLatin1String(c.field)));
        // The same seed writes the same sheet.
        QString again;
        // The same arguments, seed included, run again must print exactly the same text.
        ASSERT_EQ(runCli(c.args, &again), 0);
        EXPECT_EQ(again, out);
    }
}

TEST(CliSheets, PdfSheetsAreWritten)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(runCli({"sheet", "--ops", "+-*/", "--brackets", "--range", "100", "--limit", "--count", "100",
                      "--format", "pdf", "--out", pdf}), 0);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Checks the "%PDF" header, and that a hundred-question sheet gives more than 4000 bytes.
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    EXPECT_GT(file.size(), 4000);

    const QString card = dir.filePath(QStringLiteral("card.pdf"));
    // The drill card only has to exist.
    ASSERT_EQ(runCli({"drill", "--unit", "Grade2FirstTerm", "--count", "100", "--format", "pdf", "--out", card}), 0);
    EXPECT_TRUE(QFile::exists(card));
}

TEST(CliSheets, BadArgumentsGiveOneLineAndExitTwo)
{
    // Each entry must be refused; the first is an unknown operator and the rest bad ranges, units,
    // levels, counts or editions.
    const QList<QStringList> bad = {
        {"sheet", "--ops", "x", "--range", "20", "--count", "10"},
        {"sheet", "--ops", "+", "--range", "7", "--count", "10"},
        // Ranges the arithmetic engine cannot serve.
        {"sheet", "--ops", "/", "--range", "0", "--count", "10"},
        {"sheet", "--ops", "/", "--range", "-20", "--count", "10"},
        {"sheet", "--ops", "*", "--range", "300000000", "--count", "10"},
        {"drill", "--unit", "Grade9FirstTerm"},
        {"pattern", "--range", "30", "--level", "normal"},
        {"puzzle", "--count", "abc"},
        {"bank", "check", "--edition", "某出版社"},
    };
    for (const QStringList &args : bad) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        QString out, err;
        EXPECT_EQ(runCli(args, &out, &err), 2);
        // After trimming, no newline is left, so the message is exactly one line.
        EXPECT_EQ(err.trimmed().count(QLatin1Char('\n')), 0) << err.toStdString();
        EXPECT_FALSE(err.trimmed().isEmpty());
    }
}

// "bank check" shows standard output and error on failure; "bank stats" must name the 人民教育出版社
// edition.
TEST(CliBank, TheShippedBanksPassTheirChecks)
{
    QString out, err;
    EXPECT_EQ(runCli({"bank", "check"}, &out, &err), 0) << (out + err).toStdString();
    ASSERT_EQ(runCli({"bank", "stats"}, &out, &err), 0);
    EXPECT_TRUE(out.contains(QStringLiteral("人民教育出版社")));
}
