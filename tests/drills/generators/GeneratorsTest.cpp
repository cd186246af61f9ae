/*
 * Checks the drill units and their exercise generators by drawing many seeded exercises and
 * testing each one against the sentence checker. The case table gives, for each unit and generator
 * number, the question templates it may write (numbers as "#", the blank as "□"), a ceiling on the
 * answer, and whether a step may go below zero. The main test maps each question to its template
 * with shapeOf and requires every listed template to turn up. Other tests look for stated
 * sentences, check operand rules and quick-calculation hints against numbers parsed from
 * questions, call the decimal builders directly, and probe checkSentence with right and wrong
 * answers.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "DrillUnits.h"
#include "Random.h"
#include "SentenceCheck.h"
#include "Grade4SecondTerm.h"

namespace {

// Returns each run of digits in the text as a number, in order; signs and the blank yield nothing,
// so "12＋7＝(      )" gives [12, 7] and "3.5" gives two numbers, 3 and 5.
QList<long long> numbersIn(const QString &text)
{
    // Static so the pattern is compiled once and reused across the many calls.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QList<long long> out;
    for (auto it = number.globalMatch(text); it.hasNext();)
        out.append(it.next().captured().toLongLong());
    return out;
}

// Every template a generator may write, with numbers as "#" and the blank as "□".
struct GeneratorCase
{
    // Unit name as findDrillUnit accepts it.
    const char *unit;
    // Generator number passed to DrillUnit::run; numbering starts at 1 in the table.
    int generator;
    // Each answer, read as a double, must not exceed this.
    long long largestAnswer;  // from the operand rules
    // When false, any sentence whose evaluation passes below zero fails the test.
    bool negativeStepsAllowed;
    // Compared for exact equality with shapeOf's output; every entry must occur at least once.
    QStringList shapes;
};

// Expands each template once per unit, replacing every 'U' with that unit, units in the outer
// loop; t is a copy, so the shared template list is left unchanged. Two templates with {"厘米", "米"}
// give four shapes.
QStringList unitShapes(const QStringList &templates, const QStringList &units)
{
    QStringList out;
    for (const QString &u : units)
        for (QString t : templates)
            out.append(t.replace(QLatin1Char('U'), u));
    return out;
}

// Builds six add and subtract templates per unit pair, with the blank in the small or the large
// unit.
QStringList mixedUnitShapes()
{
    // Each row: small unit S, large unit B.
    const QList<QPair<QString, QString>> rows = {
        {"分米", "米"}, {"分米", "分米"}, {"厘米", "分米"}, {"厘米", "厘米"},
        {"米", "千米"}, {"千克", "吨"},   {"千克", "千克"}, {"吨", "吨"}};
    QStringList out;
    for (const auto &[s, b] : rows) {
        out << "#" + s + "＋#" + b + "＝□" + b << "#" + s + "＋#" + b + "＝□" + s
            << "#" + b + "－#" + s + "＝□" + b << "#" + b + "－#" + s + "＝□" + s
            << "#" + s + "－#" + b + "＝□" + b << "#" + s + "－#" + b + "＝□" + s;
    }
    // Rows with equal units, such as {"吨", "吨"}, produce the same template more than once, so one
    // copy of each is kept.
    out.removeDuplicates();
    return out;
}

// Two conversion templates per pair: blank in the small unit, and blank in the large unit.
QStringList conversionShapes()
{
    const QList<QPair<QString, QString>> rows = {
        {"分米", "米"}, {"厘米", "分米"}, {"厘米", "米"}, {"毫米", "米"},
        {"米", "千米"}, {"千克", "吨"},   {"分", "小时"}, {"秒", "分"}};
    QStringList out;
    for (const auto &[s, b] : rows)
        out << "□" + s + "＝#" + b << "#" + b + "＝□" + s;
    return out;
}

// Shared template groups; each generator's table entry combines some of them.
const QStringList kSums = {"#＋#＝□", "#＋□＝#", "□＋#＝#"};
const QStringList kDifferences = {"#－#＝□", "#－□＝#", "□－#＝#"};
const QStringList kChains = {"#＋#＋#＝□", "#－#－#＝□", "#＋#－#＝□", "#－#＋#＝□"};
const QStringList kBracketChains = {"#＋(#＋#)＝□", "#－(#＋#)＝□", "#＋(#－#)＝□", "(#－#)＋#＝□"};

// Built on the first call, after the template lists above already exist. Some ceilings are written
// as products: 98 * 989 is 96922 and 50 * 99 + 49 * 51 is 7449. Grade4SecondTerm 1 is the only
// entry that allows negative steps.
const QList<GeneratorCase> &cases()
{
    static const QList<GeneratorCase> all = {
        {"Grade1FirstTerm", 1, 19, false, kSums + kDifferences},
        {"Grade1FirstTerm", 2, 19, false, kChains},
        {"Grade1SecondTerm", 1, 99, false,
         {"□角＝#元", "#角＝□元", "□角＝#分", "#角＝□分", "#角#分＝□分", "#元#角＝□角"}},
        {"Grade1SecondTerm", 2, 149, false, kDifferences + kSums + QStringList{"#＋□＝#"}},
        {"Grade1SecondTerm", 3, 145, false,
         {"#＋#＋#＝□", "#＋□＋#＝#", "□＋#＋#＝#", "#－#－#＝□", "#－□－#＝#", "□－#－#＝#", "#＋#－#＝□",
          "#＋#－□＝#", "□ ＋ #－#＝#"}},
        {"Grade2FirstTerm", 1, 100, false,
         unitShapes({"#U＋#U＝□U", "#U＋□U＝#U", "□U＋#U＝#U", "#U－#U＝□U", "#U－□U＝#U", "□U－#U＝#U"},
                    {"厘米", "米"})
             + QStringList{"#米－#厘米＝□厘米"}},
        {"Grade2FirstTerm", 2, 900, false, {"□厘米＝#米", "#厘米＝□米", "□米＝#厘米", "#米＝□厘米"}},
        {"Grade2FirstTerm", 3, 100, false, kSums + kDifferences},
        {"Grade2FirstTerm", 4, 99, false, kChains},
        {"Grade2FirstTerm", 5, 81, false, {"□×#＝#", "#×#＝□", "#×□＝#"}},
        {"Grade2FirstTerm", 6, 89, false, {"#×#＋#＝□", "#×#－#＝□"}},
        {"Grade2SecondTerm", 1, 990, false,
         unitShapes({"#U＋#U＝□U", "#U＋□U＝#U", "□U＋#U＝#U", "#U－#U＝□U", "#U－□U＝#U", "□U－#U＝#U"},
                    {"克", "千克"})
             + QStringList{"#千克－#克＝□克"}},
        {"Grade2SecondTerm", 2, 9000, false, {"□克＝#千克", "#克＝□千克", "□千克＝#克", "#千克＝□克"}},
        {"Grade2SecondTerm", 3, 10000, false, kSums + kDifferences},
        {"Grade2SecondTerm", 4, 99, false, kChains + kBracketChains},
        {"Grade2SecondTerm", 5, 81, false, {"□÷#＝#", "#÷#＝□", "#÷□＝#"}},
        {"Grade2SecondTerm", 6, 89, false, {"#×#＋#＝□", "#×#－#＝□", "#×#÷#＝□", "#÷#×#＝□"}},
        {"Grade3FirstTerm", 1, 9050, false, mixedUnitShapes()},
        {"Grade3FirstTerm", 2, 9000, false, conversionShapes()},
        {"Grade3FirstTerm", 3, 1998, false, kSums + kDifferences},
        {"Grade3FirstTerm", 4, 1497, false, kChains + kBracketChains},
        {"Grade3FirstTerm", 5, 2796, false, {"#＋#＋#＋#＝□"}},
        {"Grade3FirstTerm", 6, 8991, false, {"□×#＝#", "#×#＝□", "#×□＝#"}},
        {"Grade3SecondTerm", 1, 599, false,
         {"#个月＝□年", "#年＝□个月", "#星期＝□天", "#天＝□星期", "#秒＝□分", "#年＝□季度", "#季度＝□年",
          "#小时＝□日", "#日＝□小时", "#小时#分＝□分", "□小时#分＝#分"}},
        {"Grade3SecondTerm", 2, 9702, false, {"#×#＝□", "#÷#＝□", "#÷#＝□…#", "#÷#＝#…□"}},
        {"Grade3SecondTerm", 3, 19502, false,
         {"(#＋#)÷#＝□", "(#＋#)×#＝□", "#－#÷#＋#＝□", "#－#÷#－#＝□", "#÷(#＋#)＝□", "#÷(#－#)＝□",
          "(#－#)×(#÷#)＝□", "(#＋#)×(#÷#)＝□"}},
        {"Grade4FirstTerm", 1, 98 * 989, false, {"#×#＝□", "#÷#＝□"}},
        {"Grade4FirstTerm", 2, 3594591, false,
         {"#＋#÷#＋#＝□", "#－#÷#＋#＝□", "(#－#÷#)×#＝□", "(#＋#÷#)×#＝□", "#×#＋#×#＝□", "#×#－#×#＝□",
          "#×#×#＝□"}},
        // The grouping trick c－b＋a－d may pass below zero on its way; the value never does.
        {"Grade4SecondTerm", 1, 247500, true,
         {"#＋#＋#＋#＝□", "#－#＋#－#＝□", "#×#×#＝□", "#×#＋#×#＝□", "#×#－#×#＝□", "#×#＋#×#＝□×#",
          "#×#－#×#＝□×#", "#＋#＋#＋#＝#×□"}},
        {"Grade4SecondTerm", 2, 50000, false, {"#＋#＝□", "#－#＝□", "#＋#＋#＝□", "#×#＝□"}},
        {"QuickCalculation", 1, 50 * 99 + 49 * 51, false, {"#×#＋#×#＝□", "#×#－#×#＝□"}},
        {"QuickCalculation", 2, 9999LL * 9999, false,
         {"#×#＝□", "#＋#＋#＋#＋……＋#＋#＝□", "#-#+#-#+……-#+#＝□", "#×#＋#×#＝□",
          "#×#＋#×#＋#×#＋……＋#×#＝□"}},
    };
    return all;
}

// Label for failure messages, for example "Grade2FirstTerm generator 3".
QString caseName(const GeneratorCase &c)
{
    return QStringLiteral("%1 generator %2").arg(QLatin1String(c.unit)).arg(c.generator);
}

}

// Checks the order and names of the nine units, each unit's generator count, name lookup, and an
// out-of-range generator number.
TEST(DrillUnits, NineUnitsWithTheirGeneratorCounts)
{
    const QList<QPair<QString, int>> expected = {
        {"Grade1FirstTerm", 2},   {"Grade1SecondTerm", 3}, {"Grade2FirstTerm", 6},
        {"Grade2SecondTerm", 6}, {"Grade3FirstTerm", 6},   {"Grade3SecondTerm", 3},
        {"Grade4FirstTerm", 2},   {"Grade4SecondTerm", 2}, {"QuickCalculation", 2}};
    // Asserted rather than expected, so that the loop never indexes past the end of either list.
    ASSERT_EQ(drillUnits().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(drillUnits().at(i).name, expected.at(i).first);
        EXPECT_EQ(drillUnits().at(i).generatorCount(), expected.at(i).second) << qPrintable(expected.at(i).first);
    }
    // The lookup ignores letter case and returns the address of the entry held in drillUnits(),
    // here the third unit.
    EXPECT_EQ(findDrillUnit(QStringLiteral("grade2firstTERM")), &drillUnits().at(2));
    EXPECT_EQ(findDrillUnit(QStringLiteral("Grade5FirstTerm")), nullptr);
    Random random(1);
    // Grade1FirstTerm has two generators, so asking for the third yields an exercise with an empty
    // question.
    EXPECT_TRUE(drillUnits().first().run(3, random).question.isEmpty());
}

// Many seeded draws of every generator: each sentence holds with its answer in the blank, comes
// from one of the generator's templates, and every template turns up.
TEST(DrillGenerators, EverySentenceHoldsAndEveryTemplateOccurs)
{
    for (const GeneratorCase &c : cases()) {
        const DrillUnit *unit = findDrillUnit(QLatin1String(c.unit));
        ASSERT_NE(unit, nullptr) << c.unit;
        // The seed depends only on the generator number, so two units with the same generator
        // number start from the same seed.
        Random random(9000 + c.generator);
        QSet<QString> seen;
        const QSet<QString> allowed(c.shapes.begin(), c.shapes.end());
        for (int i = 0; i < 4000; ++i) {
            // The same Random advances through all 4000 draws of a case, so each draw differs from
            // the last.
            const DrillExercise e = unit->run(c.generator, random);
            // checkSentence puts the answer into the blank and evaluates the sentence; its filled
            // text appears in the failure messages.
            const SentenceCheck check = checkSentence(e.question, e.answer);
            ASSERT_TRUE(check.ok) << qPrintable(caseName(c)) << ": " << qPrintable(check.why);
            // No division in any sentence may leave a remainder the sentence does not show.
            ASSERT_FALSE(check.inexactDivision) << qPrintable(caseName(c)) << ": " << qPrintable(check.filled);
            if (!c.negativeStepsAllowed) {
                ASSERT_FALSE(check.negativeStep) << qPrintable(caseName(c)) << ": " << qPrintable(check.filled);
            }
            ASSERT_LE(e.answer.toDouble(), double(c.largestAnswer)) << qPrintable(caseName(c)) << ": "
                                                                   << qPrintable(check.filled);
            // An answer longer than 12 characters would overflow the drill's answer box.
            ASSERT_LE(e.answer.size(), 12) << qPrintable(e.answer);  // the drill's answer box
            const QString shape = shapeOf(e.question);
            ASSERT_TRUE(allowed.contains(shape)) << qPrintable(caseName(c)) << ": unexpected " << qPrintable(shape);
            seen.insert(shape);
            // Only the quick-calculation unit gives hints; every other unit must leave the hint
            // empty.
            if (QLatin1String(c.unit) != QLatin1String("QuickCalculation")) {
                ASSERT_TRUE(e.hint.isEmpty()) << qPrintable(caseName(c));
            }
            // Full-width signs only; the alternating series is the one sentence with ASCII signs.
            if (!shape.contains(QStringLiteral("#-#+"))) {
                // Covers the ASCII forms of plus, minus, equals, multiply and divide.
                ASSERT_FALSE(e.question.contains(QLatin1Char('+')) || e.question.contains(QLatin1Char('-'))
                             || e.question.contains(QLatin1Char('=')) || e.question.contains(QLatin1Char('*'))
                             || e.question.contains(QLatin1Char('/')))
                    << qPrintable(e.question);
            }
        }
        // Coverage check: after 4000 draws, each template in the list must have appeared.
        for (const QString &shape : c.shapes)
            EXPECT_TRUE(seen.contains(shape)) << qPrintable(caseName(c)) << ": never wrote " << qPrintable(shape);
    }
}

// Sentences the rules spell out, each found among seeded draws.
TEST(DrillGenerators, StatedSentencesOccur)
{
    // A sentence the rules give, with the answer it must carry when drawn.
    struct Stated
    {
        const char *unit;
        int generator;
        QString question;
        QString answer;
    };
    const QList<Stated> stated = {
        {"Grade1FirstTerm", 2, "4＋6－0＝(      )", "10"},
        {"Grade1FirstTerm", 1, "3－3＝(      )", "0"},
        {"Grade2SecondTerm", 6, "3×4÷1＝(      )", "12"},
        {"Grade3SecondTerm", 1, "1年＝(      )季度", "4"},
        {"Grade3SecondTerm", 1, "4季度＝(      )年", "1"},
        {"QuickCalculation", 2, "1111×1111＝(      )", "1234321"},
        {"QuickCalculation", 2, "30×40＝(      )", "1200"},
    };
    for (const Stated &s : stated) {
        const DrillUnit *unit = findDrillUnit(QLatin1String(s.unit));
        // Reseeded for each row, so whether a row is found does not depend on the rows before it.
        Random random(77);
        bool found = false;
        // Stops at the first match, so only that occurrence's answer is checked; a row fails after
        // 40000 draws without a match.
        for (int i = 0; i < 40000 && !found; ++i) {
            const DrillExercise e = unit->run(s.generator, random);
            if (e.question == s.question) {
                EXPECT_EQ(e.answer, s.answer) << qPrintable(s.question);
                found = true;
            }
        }
        EXPECT_TRUE(found) << s.unit << ' ' << qPrintable(s.question);
    }
}

// Values the rules bound, checked on every draw that shows them.
TEST(DrillGenerators, StatedOperandRules)
{
    // One generator serves all five sections below, so each section's draws depend on how many
    // draws came before it.
    Random random(5);
    const DrillUnit *g1up = findDrillUnit(QStringLiteral("Grade1FirstTerm"));
    const DrillUnit *g2up = findDrillUnit(QStringLiteral("Grade2FirstTerm"));
    const DrillUnit *g2down = findDrillUnit(QStringLiteral("Grade2SecondTerm"));
    const DrillUnit *g3up = findDrillUnit(QStringLiteral("Grade3FirstTerm"));
    const DrillUnit *g3down = findDrillUnit(QStringLiteral("Grade3SecondTerm"));

    // a＋b－c within 20: when a + b is a whole ten, c is 0.
    int wholeTens = 0;
    for (int i = 0; i < 4000; ++i) {
        // Only the "#＋#－#＝□" template has its numbers read; the blank adds none, so there are
        // exactly three. In "4＋6－0" the first two sum to 10, so the third must be 0.
        const DrillExercise e = g1up->run(2, random);
        if (shapeOf(e.question) != QStringLiteral("#＋#－#＝□"))
            continue;
        const QList<long long> n = numbersIn(e.question);
        if ((n[0] + n[1]) % 10 == 0) {
            ++wholeTens;
            EXPECT_EQ(n[2], 0) << qPrintable(e.question);
        }
    }
    // Ensures the whole-ten case really occurred, so the check above was exercised.
    EXPECT_GT(wholeTens, 0);

    // Whole-ten subtrahends of lengths: b = 10·rnd(1, a div 10), so 15U－10U is the only one for 15.
    bool fifteen = false;
    for (int i = 0; i < 6000; ++i) {
        const DrillExercise e = g2up->run(1, random);
        // Skips additions and the mixed "1米－…厘米" sentence, whose numbers follow a different rule.
        if (!e.question.contains(QStringLiteral("－")) || e.question.startsWith(QStringLiteral("1米－")))
            continue;
        // Numbers come from the filled sentence, so a and b are the first two numbers wherever the
        // blank stood.
        const QList<long long> n = numbersIn(checkSentence(e.question, e.answer).filled);
        const long long a = n[0], b = n[1];
        if (b >= 10 && b % 10 == 0) {
            // For a = 15, a / 10 − 1 is 0, so the bound is max(10, 0) = 10 and only b = 10 passes;
            // for a = 47 it allows up to 30.
            EXPECT_LE(b, std::max(10LL, 10 * (a / 10 - 1))) << qPrintable(e.question);
            fifteen |= a == 15 && b == 10;
        }
    }
    EXPECT_TRUE(fifteen);

    // Whole hundreds and tens: equal draws give a difference of 0 (300－300 and the like).
    bool equal = false;
    // Stops at the first subtraction whose two numbers are equal and whose answer is "0".
    for (int i = 0; i < 6000 && !equal; ++i) {
        const DrillExercise e = g2down->run(3, random);
        const QList<long long> n = numbersIn(e.question);
        equal = shapeOf(e.question) == QStringLiteral("#－#＝□") && n[0] == n[1] && e.answer == QStringLiteral("0");
    }
    EXPECT_TRUE(equal);

    // Mixed units with k = y: a difference of 0.
    bool zero = false;
    for (int i = 0; i < 4000 && !zero; ++i)
        zero = g3up->run(1, random).answer == QStringLiteral("0");
    EXPECT_TRUE(zero);

    // a－d÷e－c: the third number lies between 50 and a − q − 1.
    for (int i = 0; i < 6000; ++i) {
        // Numbers in order are a, d, e, c. The quotient uses integer division, matching the exact
        // division the main test requires. For "200－84÷4－60", q is 21 and 60 must lie in [50,
        // 179).
        const DrillExercise e = g3down->run(3, random);
        if (shapeOf(e.question) != QStringLiteral("#－#÷#－#＝□"))
            continue;
        const QList<long long> n = numbersIn(e.question);
        const long long q = n[1] / n[2];
        EXPECT_GE(n[3], 50) << qPrintable(e.question);
        EXPECT_LT(n[3], n[0] - q) << qPrintable(e.question);
    }
}

// The decimal sentences from their parts.
TEST(DrillGenerators, DecimalSentences)
{
    // Exercise built by a decimal builder, and the question and answer it must produce.
    struct Row
    {
        const char *name;
        DrillExercise exercise;
        QString question;
        QString answer;
    };
    using namespace Grade4SecondTerm;
    // As the rows show, each builder takes add-or-subtract, then the whole and fractional parts of
    // both operands. A zero tenth drops the point ("7－3.5"). Tenths answers always keep one place
    // ("8.0"). Hundredths sums keep two places, but a whole hundredths difference is written
    // without a point ("3").
    const QList<Row> rows = {
        {"tenths adding up to a whole", oneDecimalPlace(true, 3, 5, 4, 5), "3.5＋4.5＝(      )", "8.0"},
        {"tenths with carry", oneDecimalPlace(true, 0, 7, 12, 6), "0.7＋12.6＝(      )", "13.3"},
        {"whole minus tenths", oneDecimalPlace(false, 7, 0, 3, 5), "7－3.5＝(      )", "3.5"},
        {"equal tenths keep .0", oneDecimalPlace(false, 9, 4, 2, 4), "9.4－2.4＝(      )", "7.0"},
        {"hundredths adding up to a whole", twoDecimalPlaces(true, 1, 50, 2, 50), "1.50＋2.50＝(      )", "4.00"},
        {"hundredths with a small rest", twoDecimalPlaces(true, 3, 55, 0, 48), "3.55＋0.48＝(      )", "4.03"},
        {"equal hundredths give a whole", twoDecimalPlaces(false, 5, 25, 2, 25), "5.25－2.25＝(      )", "3"},
        {"borrowing hundredths", twoDecimalPlaces(false, 5, 20, 2, 25), "5.20－2.25＝(      )", "2.95"},
        {"small hundredths difference", twoDecimalPlaces(false, 5, 30, 2, 25), "5.30－2.25＝(      )", "3.05"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(r.exercise.question, r.question) << r.name;
        EXPECT_EQ(r.exercise.answer, r.answer) << r.name;
        EXPECT_TRUE(checkSentence(r.exercise.question, r.exercise.answer).ok) << r.name;
    }
    // shortestDecimal takes a count of hundredths and drops trailing zeros: 570 gives "5.7", 800
    // gives "8", 5 gives "0.05".
    const QList<QPair<long long, QString>> shortest = {
        {570, "5.7"}, {800, "8"}, {35005, "350.05"}, {5, "0.05"}, {10, "0.1"}, {0, "0"}, {123456, "1234.56"}};
    for (const auto &[hundredths, text] : shortest)
        EXPECT_EQ(shortestDecimal(hundredths), text) << hundredths;
}

// Decimal answers keep the places the rules give them.
TEST(DrillGenerators, DecimalAnswerPlaces)
{
    const DrillUnit *unit = findDrillUnit(QStringLiteral("Grade4SecondTerm"));
    Random random(21);
    // Counts digits after the first point: "8.0" gives 1, "12" gives 0.
    auto places = [](const QString &n) {
        const qsizetype dot = n.indexOf(QLatin1Char('.'));
        return dot < 0 ? 0 : int(n.size() - dot - 1);
    };
    int whole = 0;
    for (int i = 0; i < 6000; ++i) {
        const DrillExercise e = unit->run(2, random);
        // Matches only two-operand sums and differences. Three-addend sentences fail because a "＋"
        // follows the third number instead of "＝", and products fail because "×" is not in the
        // sign group.
        static const QRegularExpression two(QStringLiteral("^([0-9.]+)([＋－])([0-9.]+)＝"));
        const auto m = two.match(e.question);
        if (m.hasMatch()) {
            // The number of places in the second operand sets the number of places the answer must
            // have.
            const int second = places(m.captured(3));
            if (second == 1) {
                // One decimal place: always one place in the answer, 8.0 included.
                EXPECT_EQ(places(e.answer), 1) << qPrintable(e.question) << ' ' << qPrintable(e.answer);
            } else {
                // Two places, or a whole difference without a point.
                const bool wholeDifference = m.captured(2) == QStringLiteral("－") && places(e.answer) == 0;
                // Counts whole differences written without a point; at least one must occur.
                whole += wholeDifference;
                EXPECT_TRUE(places(e.answer) == 2 || wholeDifference) << qPrintable(e.question);
            }
        } else {
            // Three addends and products: shortest form, no trailing zero.
            EXPECT_FALSE(e.answer.contains(QLatin1Char('.')) && e.answer.endsWith(QLatin1Char('0')))
                << qPrintable(e.answer);
        }
    }
    EXPECT_GT(whole, 0);
}

// The quick-calculation hints go with the tricks their sentences show.
TEST(DrillGenerators, TrickHintsMatchTheirSentences)
{
    const DrillUnit *unit = findDrillUnit(QStringLiteral("QuickCalculation"));
    Random random(3);
    // Hint for sentences where both products share a factor.
    const QString common = QStringLiteral("本题可把算式中相同的数提出来。");
    QHash<QString, int> hints;
    for (int i = 0; i < 4000; ++i) {
        const DrillExercise e = unit->run(1, random);
        const QList<long long> x = numbersIn(e.question);
        // Counts draws per distinct hint text; the final check requires exactly five hints.
        ++hints[e.hint];
        if (e.hint == common)
            EXPECT_TRUE(x[0] == x[2] || x[0] == x[3] || x[1] == x[2] || x[1] == x[3]) << qPrintable(e.question);
        else if (e.hint.startsWith(QStringLiteral("本题可将第4个数拆成第1个数与1之和")))
            EXPECT_EQ(x[3], x[0] + 1) << qPrintable(e.question);
        else if (e.hint.startsWith(QStringLiteral("本题可将第3个拆成第2个数与某较小数之和")))
            EXPECT_EQ(x[2], x[1] + 1) << qPrintable(e.question);
        else if (e.hint.startsWith(QStringLiteral("本题可将第3个拆成第1个数与1的差")))
            EXPECT_EQ(x[2], x[0] - 1) << qPrintable(e.question);
        else
            EXPECT_EQ(e.hint, QStringLiteral("本题可利用拆分法计算本题。")) << qPrintable(e.question);
    }
    EXPECT_EQ(hints.size(), 5);

    // repdigit is true when every digit equals the first one: 1111 is true, 1121 is false.
    auto digits = [](long long n) { return QString::number(n); };
    auto repdigit = [&](long long n) { const QString s = digits(n); return s.count(s.at(0)) == s.size(); };
    // The starting terms of the four arithmetic series the summation template may use.
    const QStringList seriesHeads = {"1＋2＋3＋4＋", "1＋3＋5＋7＋", "2＋5＋8＋11＋", "1＋5＋9＋13＋"};
    QSet<QString> seen;
    for (int i = 0; i < 4000; ++i) {
        const DrillExercise e = unit->run(2, random);
        const QString shape = shapeOf(e.question);
        const QList<long long> x = numbersIn(e.question);
        // seen collects hint texts and series heads in one set; the final count expects both.
        seen.insert(e.hint);
        ASSERT_FALSE(e.hint.isEmpty());
        if (shape.contains(QStringLiteral("……"))) {
            if (shape.contains(QStringLiteral("×"))) {
                EXPECT_TRUE(e.hint.contains(QStringLiteral("平方和"))) << qPrintable(e.question);
                // The sum-of-squares series must start from 1×1.
                EXPECT_TRUE(e.question.startsWith(QStringLiteral("1×1＋2×2＋3×3＋……＋"))) << qPrintable(e.question);
            } else if (shape.contains(QLatin1Char('-'))) {
                EXPECT_TRUE(e.hint.contains(QStringLiteral("相邻两数的差"))) << qPrintable(e.question);
            } else {
                EXPECT_TRUE(e.hint.contains(QStringLiteral("(首项+末项)"))) << qPrintable(e.question);
                // The head is the text before the ellipsis, for example "1＋3＋5＋7＋".
                const QString head = e.question.left(e.question.indexOf(QStringLiteral("……")));
                EXPECT_TRUE(seriesHeads.contains(head)) << qPrintable(e.question);
                seen.insert(head);
            }
        } else if (shape == QStringLiteral("#×#＋#×#＝□") || e.hint.contains(QStringLiteral("整十、整百"))) {
            EXPECT_TRUE(e.hint.contains(QStringLiteral("整十、整百"))) << qPrintable(e.question);
            // Either the sum of two products, or a product whose second factor is one less than
            // the first.
            EXPECT_TRUE(shape == QStringLiteral("#×#＋#×#＝□") || x[1] == x[0] - 1) << qPrintable(e.question);
        } else if (e.hint.contains(QStringLiteral("11×11＝121"))) {
            // Both factors are repdigits of equal length, as in 1111×1111.
            EXPECT_TRUE(repdigit(x[0]) && repdigit(x[1]) && digits(x[0]).size() == digits(x[1]).size())
                << qPrintable(e.question);
        } else if (e.hint.contains(QStringLiteral("个位数之和为10"))) {
            // Same tens digits with units adding to 10, as in 23×27 (2 = 2, 3 + 7 = 10). A
            // whole-ten first factor is also allowed: 30×40 gives 3 + 1 = 4 and 40 = 30 + 10.
            EXPECT_EQ(x[0] / 10 + (x[0] % 10 == 0), x[1] / 10) << qPrintable(e.question);
            EXPECT_TRUE(x[0] % 10 + x[1] % 10 == 10 || (x[0] % 10 == 0 && x[1] == x[0] + 10)) << qPrintable(e.question);
        } else if (e.hint.contains(QStringLiteral("十位数与个位数相同"))) {
            // A two-digit repdigit times a number whose digits sum to 10, as in 44×37.
            EXPECT_TRUE(repdigit(x[0]) && x[0] < 100) << qPrintable(e.question);
            EXPECT_EQ(x[1] / 10 + x[1] % 10, 10) << qPrintable(e.question);
        } else {
            // Same units digits with tens digits adding to 10, as in 34×74.
            EXPECT_TRUE(e.hint.contains(QStringLiteral("个位数相同，十位数字之和是10"))) << qPrintable(e.hint);
            EXPECT_EQ(x[0] % 10, x[1] % 10) << qPrintable(e.question);
            EXPECT_EQ(x[0] / 10 + x[1] / 10, 10) << qPrintable(e.question);
        }
    }
    // Twelve distinct entries in all: eight hint texts and four series heads.
    EXPECT_EQ(seen.size(), 8 + seriesHeads.size());  // eight hints and the four series
}

// The checker itself rejects what it must: a wrong answer, a zero remainder, a broken series.
TEST(SentenceCheck, RejectsFaultySentences)
{
    struct Row
    {
        QString question;
        QString answer;
        bool ok;
    };
    // Cases expected to fail include a wrong total (8 for 35), a remainder of zero, an inexact
    // division with no remainder shown, a broken series sum, and an answer with a leading zero
    // ("07").
    const QList<Row> rows = {
        {"3角5分＝(      )分", "35", true},
        {"3角5分＝(      )分", "8", false},
        {"2小时5分＝(      )分", "125", true},
        {"30分米－3米＝(      )米", "0", true},
        {"25分米＋4分米＝(      )分米", "29", true},
        {"1米－30厘米＝(      )厘米", "70", true},
        {"1米－30厘米＝(      )厘米", "970", false},
        {"47÷10＝4…(      )", "7", true},
        {"40÷10＝4…(      )", "0", false},
        {"1＋2＋3＋4＋……＋9＋10＝(      )", "55", true},
        {"1＋2＋3＋4＋……＋9＋10＝(      )", "54", false},
        {"1×1＋2×2＋3×3＋……＋10×10＝(      )", "385", true},
        {"47-46+45-44+……-28+27＝(      )", "37", true},
        {"7÷2＝(      )", "3", false},
        {"(      ) ＋ 23－17＝30", "24", true},
        {"1.5＋2.25＋3＝(      )", "6.75", true},
        {"3＋4＝(      )", "07", false},
    };
    for (const Row &r : rows)
        EXPECT_EQ(checkSentence(r.question, r.answer).ok, r.ok) << qPrintable(r.question) << ' ' << qPrintable(r.answer);
    // Inside the brackets 3－7 gives −4, a negative step, though the final value is 1.
    EXPECT_TRUE(checkSentence("5＋(3－7)＝(      )", "1").negativeStep);
    // Evaluated left to right, 5＋3 gives 8 and 8－7 gives 1, so no step goes below zero.
    EXPECT_FALSE(checkSentence("5＋3－7＝(      )", "1").negativeStep);
}
