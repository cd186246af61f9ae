/*
 * Builds puzzle sheets from command-line style options and checks the JSON-lines, plain-text and
 * banded-report outputs against the puzzle list they were made from. A given count and seed
 * produce the puzzles that each output is compared with, entry by entry.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "PuzzleSheets.h"
#include "Report.h"

namespace {

TEST(PuzzleSheet, JsonLinesCarryEveryPuzzle)
{
    SheetOptions o;
    QString error;
    ASSERT_TRUE(parseSheetOptions({"--count", "60", "--seed", "3", "--format", "jsonl"}, false, o, error));
    const QList<Puzzle> puzzles = puzzleSheetPuzzles(o);
    // trimmed drops the final newline, so splitting yields exactly one line per puzzle, 60 here.
    const QList<QByteArray> lines = puzzleSheetJsonl(puzzles).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 60);
    QSet<QString> kinds;
    for (int i = 0; i < lines.size(); ++i) {
        QJsonParseError parseError;
        const QJsonObject obj = QJsonDocument::fromJson(lines[i], &parseError).object();
        ASSERT_EQ(parseError.error, QJsonParseError::NoError) << lines[i].toStdString();
        const Puzzle &p = puzzles[i];
        EXPECT_EQ(obj.value("kind").toString(), p.kind);
        EXPECT_EQ(obj.value("question").toString(), p.question);
        // The answer is written as a JSON number, not a string.
        EXPECT_TRUE(obj.value("answer").isDouble());
        EXPECT_EQ(obj.value("answer").toInt(), p.answer);
        EXPECT_EQ(obj.value("answerText").toString(), p.answerText);
        const bool table = p.kind == QStringLiteral("tablePuzzle");
        // Only table puzzles carry a table key, holding all 16 cells as strings in order.
        EXPECT_EQ(obj.contains("table"), table);
        if (table) {
            const QJsonArray cells = obj.value("table").toArray();
            ASSERT_EQ(cells.size(), 16);
            for (int c = 0; c < 16; ++c)
                EXPECT_EQ(cells[c].toString(), p.table[c]);
        }
        kinds.insert(p.kind);
    }
    // With seed 3, the 60 puzzles cover five distinct kinds.
    EXPECT_EQ(kinds.size(), 5);
}

TEST(PuzzleSheet, TextAndReportPutTheAnswersLast)
{
    SheetOptions o;
    QString error;
    ASSERT_TRUE(parseSheetOptions({"--count", "8", "--seed", "12"}, false, o, error));
    const QList<Puzzle> puzzles = puzzleSheetPuzzles(o);
    const QString text = puzzleSheetText(puzzles, o);
    // Every question heading must come before the answers heading, and every numbered answer line,
    // which joins the number with answerText, must come after it.
    const qsizetype answers = text.indexOf(QStringLiteral("\n答案\n"));
    ASSERT_GT(answers, 0);
    for (int i = 0; i < puzzles.size(); ++i) {
        EXPECT_LT(text.indexOf(QStringLiteral("第%1题\n").arg(i + 1)), answers);
        EXPECT_GT(text.indexOf(QStringLiteral("第%1题：%2").arg(i + 1).arg(puzzles[i].answerText)), answers);
    }
    const BandedReport report = puzzleSheetReport(puzzles, o);
    // The report has one band per puzzle plus one more.
    EXPECT_EQ(report.bands.size(), puzzles.size() + 1);
    EXPECT_TRUE(report.pageTexts().join(QLatin1Char('\n')).contains(QStringLiteral("趣味算式练习")));
}

}
