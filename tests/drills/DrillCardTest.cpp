/*
 * Checks the speeddrill card path from arguments to output. parseCardOptions fills CardOptions,
 * and drawCard draws the items with a Random that the caller seeds. The items are then rendered as
 * JSON lines by cardJsonl, as plain text by cardText, and as a paged BandedReport by cardReport,
 * which can write a PDF. Equal seeds must give equal cards.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "DrillUnits.h"
#include "DrillCard.h"
#include "SpeedDrillRules.h"
#include "Random.h"
#include "Report.h"

namespace {
// Parses args expecting success, shows the parser's error on failure, and returns the options
// either way.
speeddrill::CardOptions parsed(const QStringList &args)
{
    speeddrill::CardOptions o;
    QString error;
    EXPECT_TRUE(speeddrill::parseCardOptions(args, &o, &error)) << error.toStdString();
    return o;
}
}

TEST(DrillCard, ArgumentsAndTheirErrors)
{
    // Every option is given at once: the unit is found by name, --seed sets both seed and seeded,
    // and pdf is accepted because --out names the file.
    const speeddrill::CardOptions o = parsed({"--unit", "Grade2FirstTerm", "--generator", "5", "--count", "100", "--seed",
                                        "7", "--format", "pdf", "--out", "card.pdf"});
    ASSERT_NE(o.unit, nullptr);
    EXPECT_EQ(o.unit->name.toStdString(), "Grade2FirstTerm");
    EXPECT_EQ(o.generator, 5);
    EXPECT_EQ(o.count, 100);
    EXPECT_TRUE(o.seeded);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.format, speeddrill::CardFormat::Pdf);

    // With only --unit given, generator 0, count 40 and text format are the defaults, and no seed
    // is set; the lower-case unit name is accepted.
    const speeddrill::CardOptions d = parsed({"--unit", "quickcalculation"});
    EXPECT_EQ(d.generator, 0);
    EXPECT_EQ(d.count, 40);
    EXPECT_EQ(d.format, speeddrill::CardFormat::Text);
    EXPECT_FALSE(d.seeded);

    // Each list fails for one reason: no arguments, --unit without a value, an unknown unit, or
    // generator 3 or an explicit 0 for this unit. Counts of 0 and 1001 fail, as do a count that is
    // not a number, a negative seed, an unknown format, pdf with no --out, and an unknown option.
    const QList<QStringList> bad = {
        {},
        {"--unit"},
        {"--unit", "Grade9FirstTerm"},
        {"--unit", "Grade1FirstTerm", "--generator", "3"},
        {"--unit", "Grade1FirstTerm", "--generator", "0"},
        {"--unit", "Grade1FirstTerm", "--count", "0"},
        {"--unit", "Grade1FirstTerm", "--count", "1001"},
        {"--unit", "Grade1FirstTerm", "--count", "ten"},
        {"--unit", "Grade1FirstTerm", "--seed", "-3"},
        {"--unit", "Grade1FirstTerm", "--format", "html"},
        {"--unit", "Grade1FirstTerm", "--format", "pdf"},
        {"--unit", "Grade1FirstTerm", "--colour", "red"},
    };
    for (const QStringList &args : bad) {
        speeddrill::CardOptions o;
        QString error;
        EXPECT_FALSE(speeddrill::parseCardOptions(args, &o, &error)) << args.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
        // Every error message must fit on one line.
        EXPECT_FALSE(error.contains(QLatin1Char('\n')));
    }
}

// With generator 0, 300 items from Grade1SecondTerm must use each of generators 1, 2 and 3 and no
// other. Setting generator to 3 then restricts every item to it.
TEST(DrillCard, SameSeedSameCardAndTheDrillsDraw)
{
    speeddrill::CardOptions o = parsed({"--unit", "Grade1SecondTerm", "--count", "300", "--seed", "5"});
    // Two Randoms with seed 5 must yield the same questions in the same order.
    Random a(o.seed), b(o.seed);
    const QList<speeddrill::CardItem> first = speeddrill::drawCard(o, a);
    const QList<speeddrill::CardItem> second = speeddrill::drawCard(o, b);
    ASSERT_EQ(first.size(), 300);
    QSet<int> generators;
    for (int i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].exercise.question, second[i].exercise.question);
        generators.insert(first[i].generator);
    }
    EXPECT_EQ(generators, (QSet<int>{1, 2, 3}));

    o.generator = 3;
    Random c(1);
    for (const speeddrill::CardItem &item : speeddrill::drawCard(o, c))
        EXPECT_EQ(item.generator, 3);
}

// The output ends with a newline, so splitting 12 objects on newlines gives 13 parts, the last one
// empty. Each object has exactly the keys unit, generator, question, answer and hint. Each line
// starts with the unit key, written with a space after the colon.
TEST(DrillCard, JsonlOneObjectPerExercise)
{
    const speeddrill::CardOptions o = parsed({"--unit", "QuickCalculation", "--count", "12", "--seed", "3"});
    Random random(o.seed);
    const QList<speeddrill::CardItem> items = speeddrill::drawCard(o, random);
    const QList<QByteArray> lines = speeddrill::cardJsonl(*o.unit, items).split('\n');
    ASSERT_EQ(lines.size(), 13);
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < 12; ++i) {
        QJsonParseError error;
        const QJsonObject obj = QJsonDocument::fromJson(lines[i], &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i].toStdString();
        EXPECT_EQ(obj.keys().size(), 5);
        EXPECT_EQ(obj.value("unit").toString().toStdString(), "QuickCalculation");
        EXPECT_EQ(obj.value("generator").toInt(), items[i].generator);
        EXPECT_EQ(obj.value("question").toString(), items[i].exercise.question);
        EXPECT_EQ(obj.value("answer").toString(), items[i].exercise.answer);
        EXPECT_EQ(obj.value("hint").toString(), items[i].exercise.hint);
        EXPECT_FALSE(obj.value("hint").toString().isEmpty());
        EXPECT_TRUE(lines[i].startsWith("{\"unit\": "));
    }
}

// The text card opens with a title line holding the unit's display name and the item count. It
// numbers each question and lists the numbered answers after a 答案 line. The report's first page
// carries the title and the 姓名 and 得分 fields.
TEST(DrillCard, TextAndPdfCard)
{
    const speeddrill::CardOptions o = parsed({"--unit", "Grade2FirstTerm", "--count", "100", "--seed", "9"});
    Random random(o.seed);
    const QList<speeddrill::CardItem> items = speeddrill::drawCard(o, random);

    const QString text = speeddrill::cardText(*o.unit, items);
    EXPECT_TRUE(text.startsWith(QStringLiteral("口算题卡  二年级 · 一般  共100题\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n100. ") + items.last().exercise.question + QLatin1Char('\n')));
    const QString answers = text.mid(text.indexOf(QStringLiteral("\n答案\n")));
    EXPECT_TRUE(answers.contains(QStringLiteral("\n1. ") + items.first().exercise.answer + QLatin1Char('\n')));

    const BandedReport report = speeddrill::cardReport(*o.unit, items);
    const QStringList pages = report.pageTexts();
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("二年级 · 一般")));
    EXPECT_TRUE(pages.first().contains(QStringLiteral("姓名：")));
    EXPECT_TRUE(pages.first().contains(QStringLiteral("得分：")));
    // The blank keeps its six spaces in the printed card.
    EXPECT_TRUE(pages.first().contains(QStringLiteral("1. ") + items.first().exercise.question + QLatin1Char('\n')));
    // The answer key starts a page of its own and holds no exercise.
    int keyPage = -1;
    // Keeps the last page that starts with the page header followed by 答案. That page must not be
    // page 0, and the page before it must hold item 100.
    for (int p = 0; p < pages.size(); ++p)
        if (pages[p].startsWith(report.pageHeaderText() + QStringLiteral("\n答案")))
            keyPage = p;
    ASSERT_GT(keyPage, 0);
    EXPECT_FALSE(pages[keyPage].contains(QStringLiteral("(")));
    EXPECT_TRUE(pages[keyPage - 1].contains(QStringLiteral("100.")));
    // Each page ends with its page number, so the last page ends with the page count.
    EXPECT_TRUE(pages.last().endsWith(QStringLiteral("第%1页").arg(pages.size())));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
    ASSERT_TRUE(report.writePdf(pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The PDF must hold one "/Type /Page" object per report page.
    EXPECT_EQ(bytes.count("/Type /Page\n"), report.pageCount());
}
