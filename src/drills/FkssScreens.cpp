/*
 * Registers Tfrmfkss under its class name as a long-lived screen.
 */
#include "ScreenRegistry.h"
#include "Tfrmfkss.h"

static ScreenRegistration reg{{QStringLiteral("Tfrmfkss"), ScreenLife::LongLived, [] { return new Tfrmfkss; }, {}}};
