/*
 * Runs "counting --figures" and parses each output line as one JSON drawing. It checks that every
 * drawing has a positive answer and a unique level/prefix/index name. An "NPbox" drawing's heights
 * must add up to its answer; any other drawing needs segments whose two endpoints index into its
 * points. It also checks the "--level" filter and that a missing "--figures" or a bad level exits
 * 2.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "CliSupport.h"

TEST(CountingCli, FiguresPrintsEveryDrawingAsOneJsonLine)
{
    QString out, err;
    ASSERT_EQ(runCli({QStringLiteral("counting"), QStringLiteral("--figures")}, &out, &err), 0) << err.toStdString();
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 210);
    QSet<QString> names;
    for (const QString &line : lines) {
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        const QString prefix = o.value(QStringLiteral("prefix")).toString();
        // The name is level, slash, prefix and index, such as "1/NPbox1"; 210 distinct names
        // against 210 lines means no drawing repeats.
        names.insert(QStringLiteral("%1/%2%3").arg(o.value(QStringLiteral("level")).toInt()).arg(prefix).arg(o.value(QStringLiteral("index")).toInt()));
        EXPECT_GT(o.value(QStringLiteral("answer")).toInt(), 0);
        if (prefix == QStringLiteral("NPbox")) {
            int sum = 0;
            // Heights come as rows of numbers, and every number in every row is added up.
            for (const QJsonValue row : o.value(QStringLiteral("heights")).toArray())
                for (const QJsonValue h : row.toArray())
                    sum += h.toInt();
            EXPECT_EQ(sum, o.value(QStringLiteral("answer")).toInt()) << line.toStdString();
        } else {
            const int points = int(o.value(QStringLiteral("points")).toArray().size());
            const QJsonArray segments = o.value(QStringLiteral("segments")).toArray();
            EXPECT_FALSE(segments.isEmpty());
            for (const QJsonValue s : segments) {
                // Both endpoints of a segment are indices into the points array, so each must be
                // below its length.
                EXPECT_LT(s.toArray().at(0).toInt(), points);
                EXPECT_LT(s.toArray().at(1).toInt(), points);
            }
        }
    }
    EXPECT_EQ(names.size(), 210);
    // Pins the first drawing and the key order of the compact JSON it is written as.
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("{\"level\":1,\"prefix\":\"NPbox\",\"index\":1,\"answer\":4,")));

    ASSERT_EQ(runCli({QStringLiteral("counting"), QStringLiteral("--figures"), QStringLiteral("--level"), QStringLiteral("2")}, &out), 0);
    EXPECT_EQ(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 70);
    // With no "--figures" the command exits 2 and its message names the missing option.
    EXPECT_EQ(runCli({QStringLiteral("counting")}, nullptr, &err), 2);
    EXPECT_TRUE(err.contains(QStringLiteral("--figures")));
    // Level 4 is refused with exit code 2.
    EXPECT_EQ(runCli({QStringLiteral("counting"), QStringLiteral("--figures"), QStringLiteral("--level"), QStringLiteral("4")}), 2);
}
