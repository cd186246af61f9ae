#pragma once

#include <QList>
#include <QString>

#include "DrillExercise.h"

class Random;

using DrillGenerator = DrillExercise (*)(Random &random);

// One generator unit: its name ("Grade2FirstTerm") and its generators, numbered from 1.
struct DrillUnit
{
    QString name;
    QString range;       // the speed drill's range: "一年级", ..., "趣味速算"
    QString difficulty;  // "一般", "稍难", or empty when the unit serves either
    QList<DrillGenerator> generators;

    int generatorCount() const { return int(generators.size()); }
    // Runs generator `number` (1-based); an empty exercise when there is no such generator.
    DrillExercise run(int number, Random &random) const;
};

// The nine units, in the order of the drill's ranges and difficulties.
const QList<DrillUnit> &drillUnits();
// The unit of that name, matched without regard to letter case; nullptr when there is none.
const DrillUnit *findDrillUnit(const QString &name);
