/*
 * Loads a library on first need and keeps its entry point. usualPaths builds the candidate files,
 * setPaths replaces them and clears the kept result, and resolve tries each existing candidate in
 * turn.
 */
#include "LibraryEntry.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "AppPaths.h"

QStringList LibraryEntry::usualPaths(const char *fileName, const char *installDir)
{
    const QString name = QString::fromLatin1(fileName);
    const QString program = AppPaths::programDir();
    // With program folder /opt/app/bin and installDir ../lib/qorivo, cleanPath turns the second
    // candidate into /opt/app/lib/qorivo/<name>.
    return {program + QLatin1Char('/') + name,
            QDir::cleanPath(program + QLatin1Char('/') + QString::fromLatin1(installDir) + QLatin1Char('/') + name)};
}

void LibraryEntry::setPaths(const QStringList &paths)
{
    m_paths = paths;
    m_tried = false;
    m_entry = nullptr;
}

QFunctionPointer LibraryEntry::resolve(const QStringList &paths, const std::function<void()> &beforeLoad)
{
    // The search runs only once. Later calls return the kept pointer, even a null one, until
    // setPaths resets m_tried.
    if (m_tried)
        return m_entry;
    m_tried = true;
    for (const QString &path : paths) {
        if (!QFileInfo(path).isFile())
            continue;
        if (beforeLoad)
            beforeLoad();
        // The QLibrary object goes, the library stays loaded.
        QLibrary library(path);
        if (!library.load()) {
            qWarning("%s: %s", m_owner, qPrintable(library.errorString()));
            continue;
        }
        m_entry = library.resolve(m_entryName);
        if (m_entry)
            break;
        qWarning("%s: %s", m_owner, qPrintable(library.errorString()));
    }
    return m_entry;
}
