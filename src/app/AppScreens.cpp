// The shell's own screens, found by the shell like every other screen.
#include "ScreenRegistry.h"
#include "Shell.h"
#include "Tfrmbg.h"
#include "Tfrmjcsz.h"
#include "Tfrmset.h"

static ScreenRegistration edition{{QStringLiteral("Tfrmjcsz"), ScreenLife::LongLived,
                                   [] { return new Tfrmjcsz(Shell::mainWindow()); }, {}}};
static ScreenRegistration settings{{QStringLiteral("Tfrmset"), ScreenLife::LongLived,
                                    [] { return new Tfrmset(Shell::mainWindow()); }, {}}};
static ScreenRegistration backdrop{{QStringLiteral("Tfrmbg"), ScreenLife::LongLived,
                                    [] { return static_cast<QObject *>(Shell::backdrop()); }, {}}};
