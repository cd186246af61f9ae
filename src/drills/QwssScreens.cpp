/*
 * Registers the long-lived screen named Tfrmqwss, whose lambda creates it with new.
 */
#include "ScreenRegistry.h"
#include "Tfrmqwss.h"

static ScreenRegistration qwssScreen{{QStringLiteral("Tfrmqwss"), ScreenLife::LongLived, [] { return new Tfrmqwss; }, {}}};
