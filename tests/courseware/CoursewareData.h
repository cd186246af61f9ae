#pragma once

#include <QDir>
#include <QDirIterator>

#include "TestSupport.h"

// Copies what the courseware reads from the built Data folder (movies and their pieces, the
// catalogue, the lesson lists and lessons) into a test's own program folder.
inline void copyBuiltCourseware(testsupport::TempDataRoot &root)
{
    const QDir built(testsupport::builtDataRoot());
    for (const QString &folder : {QStringLiteral("systxt"), QStringLiteral("XML"), QStringLiteral("Lesson")}) {
        QDirIterator it(built.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            root.copyFromBuilt(built.relativeFilePath(it.next()));
    }
}
