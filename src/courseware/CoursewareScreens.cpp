/*
 * Registers the courseware screen as long-lived, built on demand.
 */
#include "CoursewareScreen.h"
#include "ScreenRegistry.h"

static ScreenRegistration coursewareScreen{
    {QStringLiteral("CoursewareScreen"), ScreenLife::LongLived, [] { return new CoursewareScreen; }, {}}};
