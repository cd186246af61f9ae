#include "Startup.h"

namespace Startup {
const QList<Step> &creationOrder()
{
    static const QList<Step> steps = {
        {QStringLiteral("Tfrmjcsz"), 20},
        {QStringLiteral("Tfrmset"), 0}, {QStringLiteral("Tfrm_tbkj"), 30},
        {QStringLiteral("Tfrm_LessonTest"), 0}, {QStringLiteral("TDMMath"), 0}, {QStringLiteral("Tfrmceshigo"), 38},
        {QStringLiteral("Tfrmtestchoice"), 0}, {QStringLiteral("Tfrmstudychart"), 0}, {QStringLiteral("TFrmUnitTest"), 48},
        {QStringLiteral("Tfrmbg"), 0}, {QStringLiteral("TfrmFind"), 55},
        {QStringLiteral("TfrmFav"), 0}, {QStringLiteral("Tfrmfavgo"), 62},
        {QStringLiteral("Tfrmzstz"), 0}, {QStringLiteral("Tfrmmathtool"), 68},
        {QStringLiteral("TfrmNumGames"), 0}, {QStringLiteral("Tfrm_sys"), 72},
        {QStringLiteral("Tfrmcjpx"), 80},
        {QStringLiteral("Tfrmzgl"), 90},
        {QStringLiteral("Tfrmqwss"), 0}, {QStringLiteral("Tfrmfkss"), 95},
        {QStringLiteral("Tfrmznct_set"), 100},
    };
    return steps;
}
}
