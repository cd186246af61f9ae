// The synchronised-test screens, found by the shell by their class names.
#include "PapersRegistry.h"

static ScreenRegistration lessonTest{papersScreenTypes().at(0)};
static ScreenRegistration review{papersScreenTypes().at(1)};
static ScreenRegistration chooser{papersScreenTypes().at(2)};
static ScreenRegistration chart{papersScreenTypes().at(3)};
static ScreenRegistration finalChooser{papersScreenTypes().at(4)};
