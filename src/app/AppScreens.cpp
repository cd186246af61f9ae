// The shell's own screens, found by the shell like every other screen.
#include "ScreenRegistry.h"
#include "Shell.h"
#include "Backdrop.h"
#include "EditionDialog.h"
#include "SettingsScreen.h"

// The lambda makes a new EditionDialog each time it is called, parented to the main window; the
// registration object itself is built during static initialisation.
static ScreenRegistration edition{{QStringLiteral("EditionDialog"), ScreenLife::LongLived,
                                   [] { return new EditionDialog(Shell::mainWindow()); }, {}}};
static ScreenRegistration settings{{QStringLiteral("SettingsScreen"), ScreenLife::LongLived,
                                    [] { return new SettingsScreen(Shell::mainWindow()); }, {}}};
// Nothing new is made here: the lambda hands back the backdrop that Shell::backdrop() already
// holds, as a QObject.
static ScreenRegistration backdrop{{QStringLiteral("Backdrop"), ScreenLife::LongLived,
                                    [] { return static_cast<QObject *>(Shell::backdrop()); }, {}}};
