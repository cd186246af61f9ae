#pragma once

#include <QList>

#include "ScreenRegistry.h"

// The synchronised-test screens as the shell creates them: all long-lived, shown as they are.
// The program registers them (PapersScreens.cpp); tests register them the same way.
QList<ScreenType> papersScreenTypes();
