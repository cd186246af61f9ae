#include "PapersRegistry.h"

#include "TFrmUnitTest.h"
#include "Tfrm_LessonTest.h"
#include "Tfrmceshigo.h"
#include "Tfrmstudychart.h"
#include "Tfrmtestchoice.h"

QList<ScreenType> papersScreenTypes()
{
    return {
        {QStringLiteral("Tfrm_LessonTest"), ScreenLife::LongLived, [] { return static_cast<QObject *>(new Tfrm_LessonTest); }, {}},
        {QStringLiteral("Tfrmceshigo"), ScreenLife::LongLived, [] { return static_cast<QObject *>(new Tfrmceshigo); }, {}},
        {QStringLiteral("Tfrmtestchoice"), ScreenLife::LongLived, [] { return static_cast<QObject *>(new Tfrmtestchoice); }, {}},
        {QStringLiteral("Tfrmstudychart"), ScreenLife::LongLived, [] { return static_cast<QObject *>(new Tfrmstudychart); }, {}},
        {QStringLiteral("TFrmUnitTest"), ScreenLife::LongLived, [] { return static_cast<QObject *>(new TFrmUnitTest); }, {}},
    };
}
