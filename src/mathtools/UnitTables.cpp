/*
 * Holds the unit tables of the conversion tool and converts a value between two units of one
 * family. buildFamilies creates the list once, on the first call to families(), which keeps it in
 * a function-local static. familyNames, family and convert all read that one list, so the pointers
 * family() returns stay valid for the program's life. convert finds the family by name and then
 * both units by name. It scales through the family's reference unit, except between the two
 * temperature units, which use their own formulas.
 */
#include "UnitTables.h"

// Names come in table order, so an index into this list matches an index into units.
QStringList UnitFamily::unitNames() const
{
    QStringList names;
    for (const Unit &u : units)
        names << u.name;
    return names;
}

namespace UnitTables {

namespace {
QList<UnitFamily> buildFamilies()
{
    // The tables are written as UTF-8 literals; the lambda turns each into a QString.
    auto s = [](const char *utf8) { return QString::fromUtf8(utf8); };
    // Units appear in the name lists in this order. A factor says how many reference units one
    // unit makes: 英尺 at 0.3048 means one 英尺 is 0.3048 米.
    return {
        {s("长度"),
         {{s("米"), 1}, {s("公里(千米)"), 1000}, {s("毫米"), 0.001}, {s("厘米"), 0.01}, {s("分米"), 0.1},
          {s("英里"), 1609.34398}, {s("海里"), 1852.000012}, {s("公厘"), 0.001}, {s("公分"), 0.01},
          {s("英寸"), 0.0254}, {s("英尺"), 0.3048}, {s("码"), 0.9144}}},
        {s("面积"),
         {{s("平方米"), 1}, {s("公顷"), 10000}, {s("平方公里"), 1000000}, {s("平方分米"), 0.01},
          {s("平方厘米"), 0.0001}, {s("平方毫米"), 0.000001}, {s("亩"), 666.666667}, {s("公亩"), 100},
          {s("平方英尺"), 0.09290304}, {s("平方英寸"), 0.00064516}, {s("平方英里"), 2589988.11},
          {s("英亩"), 4046.856422}}},
        {s("重量"),
         {{s("公斤"), 1}, {s("市斤"), 0.5}, {s("市两"), 0.05}, {s("吨"), 1000}, {s("毫克"), 0.000001},
          {s("克"), 0.001}, {s("千克"), 1}, {s("英磅"), 0.45359702}, {s("盎司"), 0.02834949},
          {s("喱"), 0.00006479}, {s("公吨"), 1000}}},
        {s("容积"),
         {{s("公升"), 1}, {s("毫升"), 0.001}, {s("立方米"), 1000}, {s("立方分米"), 1}, {s("立方厘米"), 0.001},
          {s("立方英寸"), 0.01638706}, {s("立方英尺"), 28.31684669}}},
        {s("角度"), {{s("度"), 3600}, {s("分"), 60}, {s("秒"), 1}, {s("弧度"), 206280}}},
        {s("时间"), {{s("小时"), 3600}, {s("分钟"), 60}, {s("秒"), 1}, {s("天"), 86400}, {s("周"), 604800}}},
        // Fixed rates in 人民币.
        {s("货币"),
         {{s("美元"), 6.4758}, {s("人民币"), 1}, {s("欧元"), 7.0923}, {s("英磅"), 9.6593}, {s("德国马克"), 3.629},
          {s("法国法郎"), 0.8889}, {s("瑞士法郎"), 6.5677}, {s("日元"), 0.0538}, {s("新台币"), 0.1976},
          {s("港元"), 0.8356}, {s("澳门元"), 0.8539}, {s("韩币"), 0.0062}, {s("新加坡元"), 4.8457},
          {s("马来西亚元"), 2.1359}, {s("澳大利亚元"), 6.3192}, {s("加拿大元"), 6.8184},
          {s("比利时法郎"), 0.2255}, {s("瑞典克朗"), 0.9452}, {s("荷兰盾"), 4.1268}, {s("南非兰特"), 0.9142},
          {s("意大利里拉"), 0.004699}, {s("奥地利先令"), 0.6609}, {s("丹麦克朗"), 1.2220},
          {s("挪威克朗"), 1.1512}, {s("菲律宾比索"), 0.1540}, {s("新西兰元"), 4.8455}, {s("泰国铢"), 0.2119}}},
        // Converted by formula; the factors are unused.
        {s("温度"), {{s("摄氏度"), 1}, {s("华氏度"), 1}}},
        // 1 千瓦时 = 1000 W × 3600 s.
        {s("热量"), {{s("焦耳"), 1}, {s("千克力米"), 9.8039}, {s("千卡"), 4186.8}, {s("千瓦时"), 3600000}}},
        {s("速率"),
         {{s("米/秒"), 1}, {s("千米/小时"), 0.27777778}, {s("英寸/秒"), 0.02540005}, {s("米/小时"), 0.00027778},
          {s("英尺/分"), 0.00508001}}},
        {s("功耗"),
         {{s("瓦"), 1}, {s("千克力米/秒"), 9.80392157}, {s("英马力"), 745.70103354}, {s("公马力"), 735.01848571}}},
        {s("压力"),
         {{s("牛顿"), 1}, {s("吨力"), 9960.15936255}, {s("千克力"), 9.80392157}, {s("磅力"), 4.44839858},
          {s("达因"), 0.00001}, {s("PDL"), 0.13825522}}},
    };
}
}

const QList<UnitFamily> &families()
{
    // Built only on first use; C++ runs the initialisation of a function-local static once, even
    // when threads reach it together.
    static const QList<UnitFamily> all = buildFamilies();
    return all;
}

QStringList familyNames()
{
    QStringList names;
    for (const UnitFamily &f : families())
        names << f.name;
    return names;
}

// Linear search by exact name: the first match wins, and the result is nullptr when none matches.
// The pointer points into the static list, which lives until the program ends.
const UnitFamily *family(const QString &name)
{
    for (const UnitFamily &f : families())
        if (f.name == name)
            return &f;
    return nullptr;
}

std::optional<double> convert(const QString &familyName, const QString &from, const QString &to, double value)
{
    const UnitFamily *f = family(familyName);
    if (!f)
        return std::nullopt;
    const Unit *source = nullptr;
    const Unit *target = nullptr;
    // Both names are found in one pass; if a name occurred twice, the last unit with it would win.
    for (const Unit &u : f->units) {
        if (u.name == from)
            source = &u;
        if (u.name == to)
            target = &u;
    }
    if (!source || !target)
        return std::nullopt;
    // The same unit returns the value as it is, before any formula or factor is applied.
    if (source == target)
        return value;
    // Temperatures are offset, not only scaled, so their factors of 1 are not used. 100 摄氏度 gives
    // 100 × 1.8 + 32 = 212 华氏度, and back (212 − 32) / 1.8 = 100.
    if (from == QStringLiteral("摄氏度") && to == QStringLiteral("华氏度"))
        return value * 1.8 + 32;
    if (from == QStringLiteral("华氏度") && to == QStringLiteral("摄氏度"))
        return (value - 32) / 1.8;
    // Goes through the reference unit: 3 码 to 英尺 is 3 × 0.9144 / 0.3048 = 9.
    return value * source->factor / target->factor;
}

}
