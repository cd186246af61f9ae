#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The twelve unit families of the conversion tool. Each unit's factor is its size in the family's
// reference unit (the one whose factor is 1); temperature converts by its own formulas.
struct Unit
{
    QString name;
    double factor = 1;
};

struct UnitFamily
{
    QString name;
    QList<Unit> units;
    QStringList unitNames() const;
};

namespace UnitTables {

// "长度", "面积", "重量", "容积", "角度", "时间", "货币", "温度", "热量", "速率", "功耗", "压力".
const QList<UnitFamily> &families();
QStringList familyNames();
const UnitFamily *family(const QString &name);

// value × factor(from) / factor(to); 摄氏度 ↔ 华氏度 by formula; the same unit returns the value.
// Nothing for units the family lacks.
std::optional<double> convert(const QString &family, const QString &from, const QString &to, double value);

}
