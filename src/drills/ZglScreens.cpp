/*
 * Registers the screen Tfrmzgl as long-lived, with a lambda that creates it.
 */
#include "ScreenRegistry.h"
#include "Tfrmzgl.h"

static ScreenRegistration zglScreen{{QStringLiteral("Tfrmzgl"), ScreenLife::LongLived, [] { return new Tfrmzgl; }, {}}};
