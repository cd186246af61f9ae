#pragma once

#include <QStringList>

#include <functional>

// A library the program loads the first time it is needed (the web view, the sound): its entry
// point, looked up once and kept. The library stays loaded for the rest of the run.
class LibraryEntry
{
public:
    LibraryEntry(const char *entryName, const char *owner) : m_entryName(entryName), m_owner(owner) {}

    // The usual places of a library file: beside the program, else in the installed library folder
    // (`installDir`, relative to the program's folder).
    static QStringList usualPaths(const char *fileName, const char *installDir);
    // The places set by setPaths, else `usual`.
    QStringList paths(const QStringList &usual) const { return m_paths.isEmpty() ? usual : m_paths; }
    // A library loaded already stays loaded; only the next lookup uses the new places.
    void setPaths(const QStringList &paths);
    // The entry point of the first of `paths` that loads; null when none does. `beforeLoad` runs
    // when a library file is found, before it is loaded.
    QFunctionPointer resolve(const QStringList &paths, const std::function<void()> &beforeLoad = {});

private:
    const char *m_entryName;
    const char *m_owner;  // names the warnings
    bool m_tried = false;
    QFunctionPointer m_entry = nullptr;
    QStringList m_paths;  // empty: the usual places
};
