/*
 * Registers the speed drill, puzzle and pattern screens under their class names as long-lived
 * screens, each built by its lambda. Static construction runs before main.
 */
#include "PatternScreen.h"
#include "PuzzleScreen.h"
#include "ScreenRegistry.h"
#include "SpeedDrillScreen.h"

static ScreenRegistration speedDrill{{QStringLiteral("SpeedDrillScreen"), ScreenLife::LongLived, [] { return new SpeedDrillScreen; }, {}}};
static ScreenRegistration puzzleScreen{{QStringLiteral("PuzzleScreen"), ScreenLife::LongLived, [] { return new PuzzleScreen; }, {}}};
static ScreenRegistration patternScreen{{QStringLiteral("PatternScreen"), ScreenLife::LongLived, [] { return new PatternScreen; }, {}}};
