/*
 * Registers the three game screens by name during static initialisation, each long-lived and
 * created by its own factory lambda.
 */
#include "CountingScreen.h"
#include "NumberGamesScreen.h"
#include "ScreenRegistry.h"
#include "SortingScreen.h"

static ScreenRegistration numberGames{{QStringLiteral("NumberGamesScreen"), ScreenLife::LongLived, [] { return new NumberGamesScreen; }, {}}};
static ScreenRegistration countingScreen{{QStringLiteral("CountingScreen"), ScreenLife::LongLived, [] { return new CountingScreen; }, {}}};
static ScreenRegistration sortingScreen{{QStringLiteral("SortingScreen"), ScreenLife::LongLived, [] { return new SortingScreen; }, {}}};
