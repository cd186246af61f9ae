#include "ScreenRegistry.h"
#include "TfrmFav.h"
#include "TfrmFind.h"
#include "Tfrmfavgo.h"

// The favourites, its review and the search: long-lived, created at start-up and shown again and
// again (the dispatcher shows TfrmFav on "btn_tmsc" and TfrmFind on "btn_tmcz"; the favourites
// test shows Tfrmfavgo at hand-in).
static ScreenRegistration favourites{{QStringLiteral("TfrmFav"), ScreenLife::LongLived, [] { return new TfrmFav; },
                                       [](QObject *screen, const QString &, const QString &) { TfrmFav::openFromMenu(screen); }}};
static ScreenRegistration review{{QStringLiteral("Tfrmfavgo"), ScreenLife::LongLived, [] { return new Tfrmfavgo; }, {}}};
static ScreenRegistration search{{QStringLiteral("TfrmFind"), ScreenLife::LongLived, [] { return new TfrmFind; }, {}}};
