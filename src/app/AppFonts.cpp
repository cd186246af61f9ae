/*
 * Picks CJK font families by checking short preference lists against the installed families, keeps
 * each choice for the life of the process, and installs them: the Chinese family names 宋体,
 * 仿宋_GB2312, 黑体 and 微软雅黑 are substituted by these, and the application font becomes the sans
 * family at 11 points.
 */
#include "AppFonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {
// Returns the first candidate present in any letter case, spelled as in the list; the fallback
// when none is.
QString firstAvailable(const QStringList &candidates, const QString &fallback)
{
    const QStringList families = QFontDatabase::families();
    for (const QString &c : candidates)
        if (families.contains(c, Qt::CaseInsensitive))
            return c;
    return fallback;
}
}

QString AppFonts::sans()
{
    // Worked out on the first call only; fonts added later are not seen.
    static const QString family = firstAvailable(
        {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans SC")},
        QStringLiteral("Sans Serif"));
    return family;
}

QString AppFonts::serif()
{
    // Falls back to the sans choice, which itself falls back to "Sans Serif".
    static const QString family = firstAvailable(
        {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans CJK SC")},
        sans());
    return family;
}

void AppFonts::install()
{
    if (!QGuiApplication::instance())
        return;
    // The serif is tried first and the sans second.
    QFont::insertSubstitutions(QStringLiteral("宋体"), {serif(), sans()});
    QFont::insertSubstitutions(QStringLiteral("仿宋_GB2312"), {serif(), sans()});
    QFont::insertSubstitutions(QStringLiteral("黑体"), {sans()});
    QFont::insertSubstitutions(QStringLiteral("微软雅黑"), {sans()});
    QFont font(sans());
    font.setPointSize(11);
    QGuiApplication::setFont(font);
}
