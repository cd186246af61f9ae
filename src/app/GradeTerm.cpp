/*
 * Maps a volume number 1..12 to its grade, its term, its table name and its Chinese names, each
 * derived from the number alone.
 */
#include "GradeTerm.h"

namespace GradeTerm {

bool isValid(int volume)
{
    return volume >= 1 && volume <= count;
}

int grade(int volume)
{
    // Integer division pairs the volumes: 1 and 2 give grade 1, 7 and 8 give grade 4, 11 and 12
    // give grade 6.
    return (volume + 1) / 2;
}

bool firstTerm(int volume)
{
    return volume % 2 == 1;
}

QString tableName(int volume)
{
    return QStringLiteral("book") + QString::number(volume);
}

QString gradeDigit(int g)
{
    static const QStringList digits = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                       QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六")};
    return g >= 1 && g <= 6 ? digits.at(g - 1) : QString();
}

QString shortName(int volume)
{
    if (!isValid(volume))
        return {};
    // Volume 7 gives grade (7+1)/2 = 4 and is odd, so the result is 四年级上; longName then adds 册.
    return gradeDigit(grade(volume)) + QStringLiteral("年级") + (firstTerm(volume) ? QStringLiteral("上") : QStringLiteral("下"));
}

QString longName(int volume)
{
    return isValid(volume) ? shortName(volume) + QStringLiteral("册") : QString();
}

QStringList longNames()
{
    QStringList names;
    // Volume v lands at index v - 1, which callers use to turn a list position back into a volume.
    for (int v = 1; v <= count; ++v)
        names << longName(v);
    return names;
}

QStringList shortNames()
{
    QStringList names;
    for (int v = 1; v <= count; ++v)
        names << shortName(v);
    return names;
}

int fromTableName(const QString &table)
{
    // Compares against each built name in turn, with case mattering, so "Book7" or "book07" give
    // 0.
    for (int v = 1; v <= count; ++v)
        if (table == tableName(v))
            return v;
    return 0;
}

}
