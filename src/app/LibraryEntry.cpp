#include "LibraryEntry.h"

#include <QFileInfo>
#include <QLibrary>

void LibraryEntry::setPaths(const QStringList &paths)
{
    m_paths = paths;
    m_tried = false;
    m_entry = nullptr;
}

QFunctionPointer LibraryEntry::resolve(const QStringList &paths, const std::function<void()> &beforeLoad)
{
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
