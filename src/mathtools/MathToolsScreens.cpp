#include "MathToolsScreen.h"
#include "ScreenRegistry.h"

static ScreenRegistration mathTools{{QStringLiteral("MathToolsScreen"), ScreenLife::LongLived, [] { return new MathToolsScreen; }, {}}};
