/*
 * Holds the speed drill's choice rules: a range and difficulty pick one of the drill units, kDraws
 * turns a random draw into a generator number for that unit's name, and the unit runs the
 * generator to make the exercise. It also gives the progress timer's interval and label, and
 * compares answers as numbers.
 */
#include "SpeedDrillRules.h"

#include <QRegularExpression>

#include "DrillUnits.h"
#include "Random.h"

namespace speeddrill {

namespace {
// Unit name, the draw rnd(first, last + 1), and the generator for each r from first to last.
struct UnitDraw
{
    const char *unit;
    GeneratorDraw draw;
};

// Entries first .. last of `generators` are used. E.g. Grade1SecondTerm: a draw r of 7 stands for
// generators[6], which is 1.
const UnitDraw kDraws[] = {
    {"Grade1FirstTerm", {1, 2, {1, 2}}},
    {"Grade1SecondTerm", {1, 7, {2, 2, 2, 3, 3, 3, 1}}},
    {"Grade2FirstTerm", {1, 18, {1, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6}}},
    {"Grade2SecondTerm", {1, 18, {1, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6}}},
    {"Grade3FirstTerm", {1, 6, {1, 2, 4, 6, 3, 5}}},
    {"Grade3SecondTerm", {1, 6, {1, 2, 2, 2, 3, 3}}},
    {"Grade4FirstTerm", {1, 2, {1, 2}}},
    {"Grade4SecondTerm", {1, 2, {1, 2}}},
    {"QuickCalculation", {1, 5, {1, 2, 2, 2, 2}}},
};
}

QString rangeName(int range)
{
    static const QString names[kRangeCount] = {QStringLiteral("一年级"), QStringLiteral("二年级"),
                                               QStringLiteral("三年级"), QStringLiteral("高年级"),
                                               QStringLiteral("趣味速算")};
    // A range outside 0 .. 4 gives an empty name.
    return range >= 0 && range < kRangeCount ? names[range] : QString();
}

const DrillUnit &unitFor(int range, int difficulty)
{
    const QList<DrillUnit> &units = drillUnits();
    // The range is clamped. Tricks takes unit 8 whatever the difficulty. Other ranges take unit
    // 2r, or 2r + 1 at difficulty 2; e.g. range 2 at difficulty 2 gives unit 5. At least nine
    // units are needed.
    const int r = qBound(0, range, kRangeCount - 1);
    if (r == Tricks)
        return units.at(8);
    return units.at(2 * r + (difficulty == 2 ? 1 : 0));
}

int GeneratorDraw::generatorFor(int r) const
{
    // A draw outside first .. last gives generator 0.
    return r >= first && r <= last ? generators[r - first] : 0;
}

const GeneratorDraw *drawFor(const QString &unitName)
{
    // The name is compared without regard to case, and the first match wins.
    for (const UnitDraw &d : kDraws)
        if (unitName.compare(QLatin1String(d.unit), Qt::CaseInsensitive) == 0)
            return &d.draw;
    return nullptr;
}

int drawGenerator(const DrillUnit &unit, Random &random)
{
    const GeneratorDraw *draw = drawFor(unit.name);
    // A unit without a draw runs generator 1 and takes nothing from the generator.
    if (!draw)
        return 1;
    return draw->generatorFor(random.rnd(draw->first, draw->last + 1));
}

Choice drawExercise(int range, int difficulty, Random &random)
{
    const DrillUnit &unit = unitFor(range, difficulty);
    const int generator = drawGenerator(unit, random);
    return {&unit, generator, unit.run(generator, random)};
}

int progressInterval(int range, int difficulty)
{
    // E.g. range Upper (3) at difficulty 2: 200 × 4 × 2 = 1600 ms per step.
    return 200 * (qBound(0, range, kRangeCount - 1) + 1) * (difficulty == 2 ? 2 : 1);
}

QString progressLabel(int progress)
{
    // Progress 1 shows "0%" and 101 shows "100%".
    return QString::number(progress - 1) + QLatin1Char('%');
}

bool readNumber(const QString &text, double *value)
{
    // The pattern allows an optional sign and digits with an optional fraction, or a fraction
    // after a leading point. "3.", ".5" and "-2" pass; "1e3", "1,5" and empty text fail.
    // Surrounding spaces are trimmed first.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok && value)
        *value = v;
    return ok;
}

bool answerRight(const QString &typed, const QString &stored)
{
    double answer = 0;
    if (!readNumber(stored, &answer))
        return false;
    double given = -1;
    if (!readNumber(typed, &given))
        given = -1;
    // The comparison is exact on doubles, so "0.50" and ".5" both read 0.5 and match.
    return given == answer;
}

}
