/*
 * A fixed table of three editions, built on the first call and kept for the run. find and indexOf
 * search it by exact, case-sensitive name: find returns a pointer into that static list, and
 * indexOf falls back to 0.
 */
#include "EditionProfile.h"

const QList<EditionProfile> &EditionProfile::all()
{
    static const QList<EditionProfile> editions = {
        {QStringLiteral("人民教育出版社"), QStringLiteral("rj"), QStringLiteral("PEPMath"), QStringLiteral("RJMath")},
        {QStringLiteral("江苏教育出版社"), QStringLiteral("sj"), QStringLiteral("sj"), QStringLiteral("SJMath")},
        {QStringLiteral("北京师范大学出版社"), QStringLiteral("bsd"), QStringLiteral("bsd"), QStringLiteral("bsdMath")},
    };
    return editions;
}

const EditionProfile *EditionProfile::find(const QString &name)
{
    // The pointer returned stays valid for the whole run, because the list is a function-local
    // static that nothing changes.
    for (const EditionProfile &e : all())
        if (e.name == name)
            return &e;
    return nullptr;
}

int EditionProfile::indexOf(const QString &name)
{
    const QList<EditionProfile> &list = all();
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).name == name)
            return i;
    return 0;
}
