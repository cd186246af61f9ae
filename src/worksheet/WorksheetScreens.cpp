// The worksheet's screens: the worksheet itself is made for each use and frees itself on close;
// its header settings dialog lives for the whole run.

#include "ScreenRegistry.h"
#include "WorksheetScreen.h"
#include "WorksheetHeaderDialog.h"

namespace {
ScreenRegistration worksheetScreen{{QStringLiteral("WorksheetScreen"), ScreenLife::PerUse, [] { return new WorksheetScreen; }, {}}};
ScreenRegistration settingsScreen{{QStringLiteral("WorksheetHeaderDialog"), ScreenLife::LongLived, [] { return new WorksheetHeaderDialog; }, {}}};
}
