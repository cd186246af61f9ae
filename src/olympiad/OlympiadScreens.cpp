// The olympiad centre's screens: each is made anew for every opening and frees itself on close.

#include "OlympiadExamplesScreen.h"
#include "OlympiadPaperScreen.h"
#include "OlympiadStoredPapersScreen.h"
#include "ScreenRegistry.h"

namespace {
ScreenRegistration paperScreen{{QStringLiteral("OlympiadPaperScreen"), ScreenLife::PerUse, [] { return new OlympiadPaperScreen; }, {}}};
ScreenRegistration examplesScreen{{QStringLiteral("OlympiadExamplesScreen"), ScreenLife::PerUse, [] { return new OlympiadExamplesScreen; }, {}}};
ScreenRegistration papersScreen{{QStringLiteral("OlympiadStoredPapersScreen"), ScreenLife::PerUse, [] { return new OlympiadStoredPapersScreen; }, {}}};
}
