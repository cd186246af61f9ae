/*
 * Registers TimetableScreen by name; each use builds a new one.
 */
#include "ScreenRegistry.h"
#include "TimetableScreen.h"

static ScreenRegistration timetable{{QStringLiteral("TimetableScreen"), ScreenLife::PerUse, [] { return new TimetableScreen; }, {}}};
