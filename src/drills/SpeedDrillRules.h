#pragma once

#include <QString>

#include "DrillExercise.h"

class Random;
struct DrillUnit;

// The speed drill's rules apart from its widgets: which unit and generator serve a range and a
// difficulty, how fast the progress bar runs, and how a typed answer is compared.
namespace speeddrill {

// The five ranges of the drill, by their index in the range box.
enum Range { Grade1 = 0, Grade2 = 1, Grade3 = 2, Upper = 3, Tricks = 4 };
inline constexpr int kRangeCount = 5;
QString rangeName(int range);

// The unit of a range at a difficulty factor (1 "一般", 2 "稍难"); the tricks serve either.
const DrillUnit &unitFor(int range, int difficulty);

// The drill's draw for a unit: r = rnd(first, last + 1), then the generator number r stands for.
struct GeneratorDraw
{
    int first;  // the draw is rnd(first, last + 1)
    int last;
    int generatorFor(int r) const;
    int generators[18];  // generator number for r = first .. last
};
// The draw of the unit named `unitName` (any of the nine); nullptr for an unknown name.
const GeneratorDraw *drawFor(const QString &unitName);
// Draws r and returns the generator number it stands for.
int drawGenerator(const DrillUnit &unit, Random &random);

struct Choice
{
    const DrillUnit *unit;
    int generator;
    DrillExercise exercise;
};
// Chooses the unit and generator for a range and difficulty and runs the generator.
Choice drawExercise(int range, int difficulty, Random &random);

// The progress timer's interval in milliseconds: 200 × (range + 1) × difficulty.
int progressInterval(int range, int difficulty);
// The progress bar runs from 0 to 101; its label shows progress − 1 ("0%" .. "100%").
inline constexpr int kProgressMaximum = 101;
QString progressLabel(int progress);

// A decimal number with the point "." and nothing else but spaces around it; false otherwise.
bool readNumber(const QString &text, double *value);
// The typed text read as a number (−1 when it is not one) equals the stored answer read as a
// number; a stored answer that is not a number is never matched.
bool answerRight(const QString &typed, const QString &stored);

}
