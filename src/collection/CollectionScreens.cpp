#include "ScreenRegistry.h"
#include "FavouritesScreen.h"
#include "SearchScreen.h"
#include "FavouritesReview.h"

// The favourites, its review and the search: long-lived, created when first opened and shown again
// and again (the dispatcher shows FavouritesScreen on "btn_tmsc" and SearchScreen on "btn_tmcz"; the favourites
// test shows FavouritesReview at hand-in).
static ScreenRegistration favourites{{QStringLiteral("FavouritesScreen"), ScreenLife::LongLived, [] { return new FavouritesScreen; },
                                       [](QObject *screen, const QString &, const QString &) { FavouritesScreen::openFromMenu(screen); }}};
static ScreenRegistration review{{QStringLiteral("FavouritesReview"), ScreenLife::LongLived, [] { return new FavouritesReview; }, {}}};
static ScreenRegistration search{{QStringLiteral("SearchScreen"), ScreenLife::LongLived, [] { return new SearchScreen; }, {}}};
