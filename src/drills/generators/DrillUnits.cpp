/*
 * Holds the fixed table of drill units and looks them up: drillUnits builds the list once on its
 * first call, findDrillUnit scans it by name, and DrillUnit::run maps a 1-based generator number
 * to its function and calls it with the caller's Random.
 */
#include "DrillUnits.h"

#include "Grade1SecondTerm.h"
#include "Grade1FirstTerm.h"
#include "Grade2SecondTerm.h"
#include "Grade2FirstTerm.h"
#include "Grade3SecondTerm.h"
#include "Grade3FirstTerm.h"
#include "Grade4SecondTerm.h"
#include "Grade4FirstTerm.h"
#include "QuickCalculation.h"

DrillExercise DrillUnit::run(int number, Random &random) const
{
    // A number outside 1..generatorCount() gives a default-constructed exercise whose question,
    // answer and hint are all empty; for example 0, or 3 on a unit with two generators.
    if (number < 1 || number > generators.size())
        return {};
    // Number 1 is the first entry of the list, hence the shift by one.
    return generators.at(number - 1)(random);
}

const QList<DrillUnit> &drillUnits()
{
    // A function-local static, built once on the first call and shared by every later caller; the
    // entries run grade by grade, 一般 before 稍难, and the quick-calculation unit comes last with an
    // empty difficulty.
    static const QList<DrillUnit> units = {
        {QStringLiteral("Grade1FirstTerm"), QStringLiteral("一年级"), QStringLiteral("一般"),
         {&Grade1FirstTerm::generator1, &Grade1FirstTerm::generator2}},
        {QStringLiteral("Grade1SecondTerm"), QStringLiteral("一年级"), QStringLiteral("稍难"),
         {&Grade1SecondTerm::generator1, &Grade1SecondTerm::generator2, &Grade1SecondTerm::generator3}},
        {QStringLiteral("Grade2FirstTerm"), QStringLiteral("二年级"), QStringLiteral("一般"),
         {&Grade2FirstTerm::generator1, &Grade2FirstTerm::generator2, &Grade2FirstTerm::generator3,
          &Grade2FirstTerm::generator4, &Grade2FirstTerm::generator5, &Grade2FirstTerm::generator6}},
        {QStringLiteral("Grade2SecondTerm"), QStringLiteral("二年级"), QStringLiteral("稍难"),
         {&Grade2SecondTerm::generator1, &Grade2SecondTerm::generator2, &Grade2SecondTerm::generator3,
          &Grade2SecondTerm::generator4, &Grade2SecondTerm::generator5, &Grade2SecondTerm::generator6}},
        {QStringLiteral("Grade3FirstTerm"), QStringLiteral("三年级"), QStringLiteral("一般"),
         {&Grade3FirstTerm::generator1, &Grade3FirstTerm::generator2, &Grade3FirstTerm::generator3,
          &Grade3FirstTerm::generator4, &Grade3FirstTerm::generator5, &Grade3FirstTerm::generator6}},
        {QStringLiteral("Grade3SecondTerm"), QStringLiteral("三年级"), QStringLiteral("稍难"),
         {&Grade3SecondTerm::generator1, &Grade3SecondTerm::generator2, &Grade3SecondTerm::generator3}},
        {QStringLiteral("Grade4FirstTerm"), QStringLiteral("高年级"), QStringLiteral("一般"),
         {&Grade4FirstTerm::generator1, &Grade4FirstTerm::generator2}},
        {QStringLiteral("Grade4SecondTerm"), QStringLiteral("高年级"), QStringLiteral("稍难"),
         {&Grade4SecondTerm::generator1, &Grade4SecondTerm::generator2}},
        {QStringLiteral("QuickCalculation"), QStringLiteral("趣味速算"), QString(),
         {&QuickCalculation::generator1, &QuickCalculation::generator2}},
    };
    return units;
}

const DrillUnit *findDrillUnit(const QString &name)
{
    // The scan stops at the first match, and the case-insensitive compare lets "grade2firstterm"
    // find Grade2FirstTerm; the returned pointer refers into the static list, so it stays valid
    // for the rest of the program.
    for (const DrillUnit &unit : drillUnits())
        if (unit.name.compare(name, Qt::CaseInsensitive) == 0)
            return &unit;
    return nullptr;
}
