/*
 * Runs the "olympiad" command: "check" must report 580 problems and no faults. Grade 3 in JSON
 * lines must give 120 problems, numbered from 1 in order, each with a hint, a picture flag and one
 * answer per blank. Grades outside 1 to 6 and unknown formats exit 2.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "CliSupport.h"

TEST(OlympiadCli, CheckPassesOnTheBuiltProblems)
{
    QString out, err;
    EXPECT_EQ(runCli({QStringLiteral("olympiad"), QStringLiteral("check")}, &out, &err), 0) << err.toStdString();
    // The report opens with the problem count and must contain " 0 faults" somewhere.
    EXPECT_TRUE(out.startsWith(QStringLiteral("580 problems, "))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral(" 0 faults"))) << out.toStdString();
}

TEST(OlympiadCli, ListsOneJsonLinePerProblemOfAGrade)
{
    QString out, err;
    ASSERT_EQ(runCli({QStringLiteral("olympiad"), QStringLiteral("--grade"), QStringLiteral("3"), QStringLiteral("--format"),
                      QStringLiteral("jsonl")}, &out, &err), 0) << err.toStdString();
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 120);
    int pictures = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QJsonObject o = QJsonDocument::fromJson(lines.at(i).toUtf8()).object();
        EXPECT_EQ(o.value(QStringLiteral("grade")).toInt(), 3);
        // Problems are numbered from 1 in output order, so line i holds problem i + 1.
        EXPECT_EQ(o.value(QStringLiteral("number")).toInt(), i + 1);
        const QString question = o.value(QStringLiteral("question")).toString();
        // Each blank in the question is a full-width opening bracket followed by two spaces, and
        // the answers array holds one entry per blank.
        EXPECT_EQ(question.count(QStringLiteral("（  ")), o.value(QStringLiteral("answers")).toArray().size()) << i + 1;
        EXPECT_FALSE(o.value(QStringLiteral("hint")).toString().isEmpty());
        ASSERT_TRUE(o.value(QStringLiteral("picture")).isBool());
        pictures += o.value(QStringLiteral("picture")).toBool() ? 1 : 0;
    }
    // At least one grade 3 problem has a picture.
    EXPECT_GT(pictures, 0);
}

TEST(OlympiadCli, RefusesBadArguments)
{
    QString err;
    EXPECT_EQ(runCli({QStringLiteral("olympiad"), QStringLiteral("--grade"), QStringLiteral("7")}, nullptr, &err), 2);
    // Grade 7 is refused with exit code 2 and the range in the message.
    EXPECT_TRUE(err.contains(QStringLiteral("--grade must be 1..6")));
    EXPECT_EQ(runCli({QStringLiteral("olympiad"), QStringLiteral("--format"), QStringLiteral("xml")}), 2);
}
