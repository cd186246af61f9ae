#include <QPointer>

#include "EditionChange.h"
#include "ScreenRegistry.h"
#include "DataModule.h"

// The data module is created at start-up once the main window (which loads the settings) has
// painted; from then on it answers the edition prompt's notification by reopening the
// question bank of the chosen edition.
static ScreenRegistration reg{{QStringLiteral("DataModule"), ScreenLife::LongLived,
                               [] {
                                   auto *dm = new DataModule;
                                   QPointer<DataModule> module(dm);
                                   EditionChange::setListener([module](const QString &tiku) {
                                       return module ? module->onEditionChanged(tiku) : true;
                                   });
                                   return static_cast<QObject *>(dm);
                               },
                               {}}};
