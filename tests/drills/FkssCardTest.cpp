/*
 * Checks the fkss card path from arguments to output. parseCardOptions fills CardOptions, and
 * drawCard draws the items with a Random that the caller seeds. cardJsonl writes the items as JSON
 * lines, cardText as plain text, and cardReport as a paged BandedReport that can be written as a
 * PDF. Two Randoms with the same seed must give the same card.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "DrillUnits.h"
#include "FkssCard.h"
#include "FkssRules.h"
#include "Random.h"
#include "Report.h"

namespace {
// Parses args expecting success, adds the parser's error to the failure message, and returns the
// options even when parsing failed.
fkss::CardOptions parsed(const QStringList &args)
{
    fkss::CardOptions o;
    QString error;
    EXPECT_TRUE(fkss::parseCardOptions(args, &o, &error)) << error.toStdString();
    return o;
}
}

TEST(FkssCard, ArgumentsAndTheirErrors)
{
    // Every option is given: the unit is matched by name, --seed sets seed and seeded, and pdf
    // passes because --out names the file.
    const fkss::CardOptions o = parsed({"--unit", "UMath_Grade2_up", "--generator", "5", "--count", "100", "--seed",
                                        "7", "--format", "pdf", "--out", "card.pdf"});
    ASSERT_NE(o.unit, nullptr);
    EXPECT_EQ(o.unit->name.toStdString(), "UMath_Grade2_up");
    EXPECT_EQ(o.generator, 5);
    EXPECT_EQ(o.count, 100);
    EXPECT_TRUE(o.seeded);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.format, fkss::CardFormat::Pdf);

    // Only the unit is given, in lower case, and it is still found; the generator defaults to 0,
    // the count to 40 and the format to text, with no seed.
    const fkss::CardOptions d = parsed({"--unit", "umath_grade_all_qwss"});
    EXPECT_EQ(d.generator, 0);
    EXPECT_EQ(d.count, 40);
    EXPECT_EQ(d.format, fkss::CardFormat::Text);
    EXPECT_FALSE(d.seeded);

    // Each argument list has one fault: none given, a missing unit value, an unknown unit,
    // generator 3 or an explicit 0 for this unit, counts 0 and 1001, a non-numeric count, a
    // negative seed, an unknown format, pdf without --out, or an unknown option.
    const QList<QStringList> bad = {
        {},
        {"--unit"},
        {"--unit", "UMath_Grade9_up"},
        {"--unit", "UMath_Grade1_up", "--generator", "3"},
        {"--unit", "UMath_Grade1_up", "--generator", "0"},
        {"--unit", "UMath_Grade1_up", "--count", "0"},
        {"--unit", "UMath_Grade1_up", "--count", "1001"},
        {"--unit", "UMath_Grade1_up", "--count", "ten"},
        {"--unit", "UMath_Grade1_up", "--seed", "-3"},
        {"--unit", "UMath_Grade1_up", "--format", "html"},
        {"--unit", "UMath_Grade1_up", "--format", "pdf"},
        {"--unit", "UMath_Grade1_up", "--colour", "red"},
    };
    for (const QStringList &args : bad) {
        fkss::CardOptions o;
        QString error;
        EXPECT_FALSE(fkss::parseCardOptions(args, &o, &error)) << args.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
        // A rejected list must leave a single-line, non-empty error.
        EXPECT_FALSE(error.contains(QLatin1Char('\n')));
    }
}

// Over 300 items with generator 0, UMath_Grade1_down must draw from generators 1, 2 and 3 and no
// other; once generator is set to 3, every item comes from it.
TEST(FkssCard, SameSeedSameCardAndTheDrillsDraw)
{
    fkss::CardOptions o = parsed({"--unit", "UMath_Grade1_down", "--count", "300", "--seed", "5"});
    // Both Randoms start from seed 5, so the two draws must match question by question.
    Random a(o.seed), b(o.seed);
    const QList<fkss::CardItem> first = fkss::drawCard(o, a);
    const QList<fkss::CardItem> second = fkss::drawCard(o, b);
    ASSERT_EQ(first.size(), 300);
    QSet<int> generators;
    for (int i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].exercise.question, second[i].exercise.question);
        generators.insert(first[i].generator);
    }
    EXPECT_EQ(generators, (QSet<int>{1, 2, 3}));

    o.generator = 3;
    Random c(1);
    for (const fkss::CardItem &item : fkss::drawCard(o, c))
        EXPECT_EQ(item.generator, 3);
}

// cardJsonl ends every object with a newline, so 12 items split into 13 parts with an empty last
// part. Each object holds exactly five keys, and each line begins with the unit key followed by a
// colon and a space.
TEST(FkssCard, JsonlOneObjectPerExercise)
{
    const fkss::CardOptions o = parsed({"--unit", "UMath_Grade_ALL_qwss", "--count", "12", "--seed", "3"});
    Random random(o.seed);
    const QList<fkss::CardItem> items = fkss::drawCard(o, random);
    const QList<QByteArray> lines = fkss::cardJsonl(*o.unit, items).split('\n');
    ASSERT_EQ(lines.size(), 13);
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < 12; ++i) {
        QJsonParseError error;
        const QJsonObject obj = QJsonDocument::fromJson(lines[i], &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i].toStdString();
        EXPECT_EQ(obj.keys().size(), 5);
        EXPECT_EQ(obj.value("unit").toString().toStdString(), "UMath_Grade_ALL_qwss");
        EXPECT_EQ(obj.value("generator").toInt(), items[i].generator);
        EXPECT_EQ(obj.value("question").toString(), items[i].exercise.question);
        EXPECT_EQ(obj.value("answer").toString(), items[i].exercise.answer);
        EXPECT_EQ(obj.value("hint").toString(), items[i].exercise.hint);
        EXPECT_FALSE(obj.value("hint").toString().isEmpty());
        EXPECT_TRUE(lines[i].startsWith("{\"unit\": "));
    }
}

// The text card begins with the unit's display title and item count, then the numbered questions,
// then a 答案 line with the numbered answers. The report's first page holds the title and the name
// and score fields.
TEST(FkssCard, TextAndPdfCard)
{
    const fkss::CardOptions o = parsed({"--unit", "UMath_Grade2_up", "--count", "100", "--seed", "9"});
    Random random(o.seed);
    const QList<fkss::CardItem> items = fkss::drawCard(o, random);

    const QString text = fkss::cardText(*o.unit, items);
    EXPECT_TRUE(text.startsWith(QStringLiteral("口算题卡  二年级 · 一般  共100题\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n100. ") + items.last().exercise.question + QLatin1Char('\n')));
    const QString answers = text.mid(text.indexOf(QStringLiteral("\n答案\n")));
    EXPECT_TRUE(answers.contains(QStringLiteral("\n1. ") + items.first().exercise.answer + QLatin1Char('\n')));

    const BandedReport report = fkss::cardReport(*o.unit, items);
    const QStringList pages = report.pageTexts();
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("二年级 · 一般")));
    EXPECT_TRUE(pages.first().contains(QStringLiteral("姓名：")));
    EXPECT_TRUE(pages.first().contains(QStringLiteral("得分：")));
    // The blank keeps its six spaces in the printed card.
    EXPECT_TRUE(pages.first().contains(QStringLiteral("1. ") + items.first().exercise.question + QLatin1Char('\n')));
    // The answer key starts a page of its own and holds no exercise.
    int keyPage = -1;
    // Keeps the last page whose text starts with 答案. It must come after page 0, and the page
    // before it must end the questions with item 100.
    for (int p = 0; p < pages.size(); ++p)
        if (pages[p].startsWith(QStringLiteral("答案")))
            keyPage = p;
    ASSERT_GT(keyPage, 0);
    EXPECT_FALSE(pages[keyPage].contains(QStringLiteral("(")));
    EXPECT_TRUE(pages[keyPage - 1].contains(QStringLiteral("100.")));
    // The last page's text ends with its own number, which equals the page count.
    EXPECT_TRUE(pages.last().endsWith(QStringLiteral("第%1页").arg(pages.size())));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
    ASSERT_TRUE(report.writePdf(pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counts one "/Type /Page" object in the written PDF for each page of the report.
    EXPECT_EQ(bytes.count("/Type /Page\n"), report.pageCount());
}
