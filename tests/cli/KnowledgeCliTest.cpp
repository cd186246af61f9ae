/*
 * Runs the "knowledge" command in its JSON-lines and TSV formats against the built database. The
 * JSON test counts articles per category and checks each article's title, character count, picture
 * flag and answer flag. The TSV test checks the header row and the first article of one category.
 * Unknown formats and categories exit 2.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include "CliSupport.h"

// The built knowledge database: eight categories of twenty articles, each 300 to 900 characters,
// every fun problem with its worked answer.
TEST(CliKnowledge, ListsEveryArticleOfTheBuiltDatabase)
{
    QString out;
    ASSERT_EQ(runCli({QStringLiteral("knowledge"), QStringLiteral("--format"), QStringLiteral("jsonl")}, &out), 0);
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 160);
    QMap<QString, int> perCategory;
    int pictures = 0;
    for (const QString &line : lines) {
        // No parse error is checked: a bad line gives an empty object, which fails the title check
        // below.
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        const QString category = o.value(QStringLiteral("category")).toString();
        ++perCategory[category];
        EXPECT_FALSE(o.value(QStringLiteral("title")).toString().isEmpty()) << line.toStdString();
        const int characters = o.value(QStringLiteral("characters")).toInt();
        EXPECT_GE(characters, 300) << line.toStdString();
        EXPECT_LE(characters, 900) << line.toStdString();
        EXPECT_TRUE(o.value(QStringLiteral("picture")).isBool());
        // The answer flag is true for the "数学趣题" category alone and false everywhere else.
        EXPECT_EQ(o.value(QStringLiteral("answer")).toBool(), category == QStringLiteral("数学趣题")) << line.toStdString();
        pictures += o.value(QStringLiteral("picture")).toBool() ? 1 : 0;
    }
    EXPECT_EQ(perCategory.size(), 8);
    for (auto it = perCategory.cbegin(); it != perCategory.cend(); ++it)
        EXPECT_EQ(it.value(), 20) << it.key().toStdString();
    // Every mathematician has an emblem; the seven bridges and the cage have their drawings.
    EXPECT_GE(pictures, 20 + 2);
    // QJsonObject keeps keys sorted, so a compact line always starts with answer, category,
    // characters, in that order.
    EXPECT_TRUE(out.contains(QStringLiteral("{\"answer\":false,\"category\":\"数学名题\",\"characters\":")));

    ASSERT_EQ(runCli({QStringLiteral("knowledge"), QStringLiteral("--format"), QStringLiteral("tsv"), QStringLiteral("--category"),
                      QStringLiteral("数学名家")}, &out), 0);
    const QStringList rows = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One header row plus the category's 20 articles.
    ASSERT_EQ(rows.size(), 21);
    EXPECT_EQ(rows.first(), QStringLiteral("category\ttitle\tcharacters\tpicture\tanswer"));
    EXPECT_TRUE(rows.at(1).startsWith(QStringLiteral("数学名家\t祖冲之\t")));
    // The first row's picture is "true" and its answer is "false", the last two columns of the
    // header.
    EXPECT_TRUE(rows.at(1).endsWith(QStringLiteral("\ttrue\tfalse")));
}

TEST(CliKnowledge, BadArgumentsExitWithTwo)
{
    QString err;
    EXPECT_EQ(runCli({QStringLiteral("knowledge"), QStringLiteral("--format"), QStringLiteral("xml")}, nullptr, &err), 2);
    EXPECT_FALSE(err.trimmed().isEmpty());
    // A category outside the eight in the database is refused with exit code 2.
    EXPECT_EQ(runCli({QStringLiteral("knowledge"), QStringLiteral("--category"), QStringLiteral("生活中的数学")}, nullptr, &err), 2);
}
