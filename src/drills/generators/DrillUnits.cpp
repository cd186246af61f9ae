#include "DrillUnits.h"

#include "UMath_Grade1_down.h"
#include "UMath_Grade1_up.h"
#include "UMath_Grade2_down.h"
#include "UMath_Grade2_up.h"
#include "UMath_Grade3_down.h"
#include "UMath_Grade3_up.h"
#include "UMath_Grade4_down.h"
#include "UMath_Grade4_up.h"
#include "UMath_Grade_ALL_qwss.h"

DrillExercise DrillUnit::run(int number, Random &random) const
{
    if (number < 1 || number > generators.size())
        return {};
    return generators.at(number - 1)(random);
}

const QList<DrillUnit> &drillUnits()
{
    static const QList<DrillUnit> units = {
        {QStringLiteral("UMath_Grade1_up"), QStringLiteral("一年级"), QStringLiteral("一般"),
         {&UMath_Grade1_up::generator1, &UMath_Grade1_up::generator2}},
        {QStringLiteral("UMath_Grade1_down"), QStringLiteral("一年级"), QStringLiteral("稍难"),
         {&UMath_Grade1_down::generator1, &UMath_Grade1_down::generator2, &UMath_Grade1_down::generator3}},
        {QStringLiteral("UMath_Grade2_up"), QStringLiteral("二年级"), QStringLiteral("一般"),
         {&UMath_Grade2_up::generator1, &UMath_Grade2_up::generator2, &UMath_Grade2_up::generator3,
          &UMath_Grade2_up::generator4, &UMath_Grade2_up::generator5, &UMath_Grade2_up::generator6}},
        {QStringLiteral("UMath_Grade2_down"), QStringLiteral("二年级"), QStringLiteral("稍难"),
         {&UMath_Grade2_down::generator1, &UMath_Grade2_down::generator2, &UMath_Grade2_down::generator3,
          &UMath_Grade2_down::generator4, &UMath_Grade2_down::generator5, &UMath_Grade2_down::generator6}},
        {QStringLiteral("UMath_Grade3_up"), QStringLiteral("三年级"), QStringLiteral("一般"),
         {&UMath_Grade3_up::generator1, &UMath_Grade3_up::generator2, &UMath_Grade3_up::generator3,
          &UMath_Grade3_up::generator4, &UMath_Grade3_up::generator5, &UMath_Grade3_up::generator6}},
        {QStringLiteral("UMath_Grade3_down"), QStringLiteral("三年级"), QStringLiteral("稍难"),
         {&UMath_Grade3_down::generator1, &UMath_Grade3_down::generator2, &UMath_Grade3_down::generator3}},
        {QStringLiteral("UMath_Grade4_up"), QStringLiteral("高年级"), QStringLiteral("一般"),
         {&UMath_Grade4_up::generator1, &UMath_Grade4_up::generator2}},
        {QStringLiteral("UMath_Grade4_down"), QStringLiteral("高年级"), QStringLiteral("稍难"),
         {&UMath_Grade4_down::generator1, &UMath_Grade4_down::generator2}},
        {QStringLiteral("UMath_Grade_ALL_qwss"), QStringLiteral("趣味速算"), QString(),
         {&UMath_Grade_ALL_qwss::generator1, &UMath_Grade_ALL_qwss::generator2}},
    };
    return units;
}

const DrillUnit *findDrillUnit(const QString &name)
{
    for (const DrillUnit &unit : drillUnits())
        if (unit.name.compare(name, Qt::CaseInsensitive) == 0)
            return &unit;
    return nullptr;
}
