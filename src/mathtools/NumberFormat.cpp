#include "NumberFormat.h"

#include <QRegularExpression>

#include <cmath>

QString formatGeneral(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (value == 0)
        return QStringLiteral("0");  // also for -0
    // Round to 15 significant digits first so 0.1 + 0.2 prints as 0.3.
    const double rounded = QString::number(value, 'g', 15).toDouble();
    QString text = QString::number(rounded, 'g', 15);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    // 1e+20 -> 1E+20, 1.5e-07 -> 1.5E-7
    QString mantissa = text.left(e);
    QString exponent = text.mid(e + 1);
    const QChar sign = exponent.at(0);
    exponent = exponent.mid(1);
    while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
        exponent.remove(0, 1);
    return mantissa + QLatin1Char('E') + (sign == QLatin1Char('-') ? QStringLiteral("-") : QStringLiteral("+"))
         + exponent;
}

bool readDecimal(const QString &text, double *value)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

bool readWhole(const QString &text, qint64 *value)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?\\d{1,15}$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch())
        return false;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok)
        return false;
    *value = v;
    return true;
}
