// The worksheet's screens: the worksheet itself is made for each use and frees itself on close;
// its header settings dialog lives for the whole run.

#include "ScreenRegistry.h"
#include "Tfrmznct.h"
#include "Tfrmznct_set.h"

namespace {
ScreenRegistration worksheetScreen{{QStringLiteral("Tfrmznct"), ScreenLife::PerUse, [] { return new Tfrmznct; }, {}}};
ScreenRegistration settingsScreen{{QStringLiteral("Tfrmznct_set"), ScreenLife::LongLived, [] { return new Tfrmznct_set; }, {}}};
}
