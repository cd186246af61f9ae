#pragma once

#include <QList>
#include <QString>

// A textbook edition and the file codes derived from its name.
struct EditionProfile
{
    QString name;    // BanBen
    QString kejian;  // courseware code
    QString tiku;    // question-bank file Data/<tiku>.mth
    QString xml;     // stored edition code

    // The three editions in the order of the edition prompt.
    static const QList<EditionProfile> &all();
    // The edition of that name, or nullptr.
    static const EditionProfile *find(const QString &name);
    // Index in all() of the edition named, 0 for any other text.
    static int indexOf(const QString &name);
};
