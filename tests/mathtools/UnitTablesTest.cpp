// The unit families of the conversion tool and conversions across them.
#include <gtest/gtest.h>

#include "NumberFormat.h"
#include "UnitTables.h"

TEST(UnitTables, TwelveFamiliesWithTheirUnitsInListOrder)
{
    // The names must come in this exact order.
    EXPECT_EQ(UnitTables::familyNames(),
              (QStringList{"长度", "面积", "重量", "容积", "角度", "时间", "货币", "温度", "热量", "速率", "功耗", "压力"}));
    // Each family is pinned by its unit count and its first and last names, so an insertion or
    // removal at either end changes a case.
    const struct { const char *family; int units; const char *first; const char *last; } cases[] = {
        {"长度", 12, "米", "码"},       {"面积", 12, "平方米", "英亩"}, {"重量", 11, "公斤", "公吨"},
        {"容积", 7, "公升", "立方英尺"}, {"角度", 4, "度", "弧度"},     {"时间", 5, "小时", "周"},
        {"货币", 27, "美元", "泰国铢"},  {"温度", 2, "摄氏度", "华氏度"}, {"热量", 4, "焦耳", "千瓦时"},
        {"速率", 5, "米/秒", "英尺/分"}, {"功耗", 4, "瓦", "公马力"},   {"压力", 6, "牛顿", "PDL"},
    };
    for (const auto &c : cases) {
        const UnitFamily *f = UnitTables::family(QString::fromUtf8(c.family));
        ASSERT_NE(f, nullptr) << c.family;
        EXPECT_EQ(f->units.size(), c.units) << c.family;
        EXPECT_EQ(f->units.first().name, QString::fromUtf8(c.first)) << c.family;
        EXPECT_EQ(f->units.last().name, QString::fromUtf8(c.last)) << c.family;
    }
    // The currency list runs down the left column of rates, then down the right one.
    const QStringList currency = UnitTables::family(QStringLiteral("货币"))->unitNames();
    // These two neighbouring indexes fix where one column of the currency list ends and the next
    // begins.
    EXPECT_EQ(currency.indexOf(QStringLiteral("澳大利亚元")), 14);
    EXPECT_EQ(currency.indexOf(QStringLiteral("加拿大元")), 15);
}

TEST(UnitTables, ConversionsPrintInTheGeneralFormat)
{
    // Results go through formatGeneral, so up to 15 significant digits show. One mu prints as
    // 666.666667, not 2000/3 in 15 digits, so the converted value itself carries that rounding.
    // −40 is the same on both temperature scales, and converting a unit to itself returns the
    // value unchanged.
    const struct { const char *family, *from, *to; double value; const char *result; } cases[] = {
        {"长度", "英里", "米", 1, "1609.34398"},
        {"长度", "米", "英里", 1, "0.000621371199959377"},
        {"长度", "公里(千米)", "厘米", 3, "300000"},
        {"长度", "米", "米", 7.5, "7.5"},
        {"面积", "亩", "平方米", 1, "666.666667"},
        {"面积", "公顷", "亩", 1, "14.9999999925"},
        {"重量", "吨", "市斤", 2, "4000"},
        {"容积", "立方米", "毫升", 1, "1000000"},
        {"角度", "度", "弧度", 1, "0.0174520069808028"},
        {"时间", "周", "小时", 1, "168"},
        {"时间", "天", "分钟", 0.5, "720"},
        {"货币", "美元", "人民币", 100, "647.58"},
        {"温度", "摄氏度", "华氏度", 100, "212"},
        {"温度", "华氏度", "摄氏度", 212, "100"},
        {"温度", "摄氏度", "华氏度", -40, "-40"},
        {"温度", "摄氏度", "摄氏度", 37, "37"},
        {"热量", "千瓦时", "焦耳", 1, "3600000"},
        {"热量", "千瓦时", "千卡", 1, "859.845227858985"},
        {"速率", "米/秒", "千米/小时", 1, "3.5999999712"},
        {"功耗", "英马力", "瓦", 2, "1491.40206708"},
        {"压力", "达因", "牛顿", 100000, "1"},
    };
    for (const auto &c : cases) {
        const auto r = UnitTables::convert(QString::fromUtf8(c.family), QString::fromUtf8(c.from), QString::fromUtf8(c.to), c.value);
        ASSERT_TRUE(r.has_value()) << c.from << " -> " << c.to;
        EXPECT_EQ(formatGeneral(*r), QString::fromUtf8(c.result)) << c.from << " -> " << c.to;
    }
    // The degree factor is exactly 3600/206280, which is about 0.0174520; π/180 is about
    // 0.0174533.
    EXPECT_DOUBLE_EQ(*UnitTables::convert(QStringLiteral("角度"), QStringLiteral("度"), QStringLiteral("弧度"), 1), 3600.0 / 206280.0);
    // A unit of another family converts nothing.
    EXPECT_FALSE(UnitTables::convert(QStringLiteral("长度"), QStringLiteral("米"), QStringLiteral("公斤"), 1).has_value());
    // An unknown family also yields no value.
    EXPECT_FALSE(UnitTables::convert(QStringLiteral("星星"), QStringLiteral("米"), QStringLiteral("米"), 1).has_value());
}
