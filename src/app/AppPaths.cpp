/*
 * Resolves where the program's data lives and which folder holds the per-user "self" files. The
 * data root is the override from setDataRoot, else a Data folder beside the program in any letter
 * case, else an installed share/qorivo/Data, else programDir/Data. Files under it are looked up
 * exactly first, then part by part ignoring case. selfDir decides, once per data root, whether
 * Data/self can be used; if not it moves to a folder under the user's data location seeded with
 * the shipped files, and keeps the reason that selfRelocation reports.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString &rootOverride()
{
    static QString root;
    return root;
}

// Cache for selfDir: the root it was worked out for, the folder chosen and why; a different root
// makes selfDir work it out again.
struct SelfChoice
{
    QString forRoot;
    QString dir;
    AppPaths::Relocation relocation = AppPaths::Relocation::None;
};

SelfChoice &selfChoice()
{
    static SelfChoice choice;
    return choice;
}

// Creates the folder if needed, then tests it by creating and removing a probe file.
bool folderWritable(const QString &dir)
{
    if (!QDir().mkpath(dir))
        return false;
    QFile probe(dir + QStringLiteral("/.write-probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

// A file this user may not write, or one with every write permission taken away (which holds
// back even an administrator's copy of the program).
bool fileReadOnly(const QString &path)
{
    const QFileInfo info(path);
    // A missing database does not count as read-only, so a Data/self without one stays in place.
    if (!info.isFile())
        return false;
    const QFile::Permissions writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // A file with mode r--r--r-- counts as read-only even for a user whom isWritable allows.
    return !info.isWritable() || !(info.permissions() & writable);
}

}

QString AppPaths::programDir()
{
    // Without an application object, falls back to the working directory.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString AppPaths::dataRoot()
{
    if (!rootOverride().isEmpty())
        return rootOverride();
    const QString dir = programDir();
    // "data" or "DATA" beside the program is accepted too.
    const QString found = findCaseInsensitive(dir, QStringLiteral("Data"));
    if (!found.isEmpty())
        return found;
    // An installed program: <prefix>/bin/qorivo reads <prefix>/share/qorivo/Data.
    const QString installed = QDir::cleanPath(dir + QStringLiteral("/../share/qorivo/Data"));
    if (QFileInfo(installed).isDir())
        return installed;
    // When nothing is found, the default path is returned even though it does not exist.
    return dir + QStringLiteral("/Data");
}

void AppPaths::setDataRoot(const QString &path)
{
    rootOverride() = path;
}

QString AppPaths::dataFile(const QString &relative)
{
    QString rel = relative;
    // Backslashes become slashes, so "self\默认用户.mat" resolves like "self/默认用户.mat".
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString root = dataRoot();
    const QString natural = root + QLatin1Char('/') + rel;
    if (QFileInfo::exists(natural))
        return natural;
    const QString found = findCaseInsensitive(root, rel);
    // With no match at all, the exact path is returned so callers can create the file there.
    return found.isEmpty() ? natural : found;
}

// Walks one part at a time: an exact name is taken when it exists, else the first entry, hidden
// ones included, equal in any case; one unmatched part yields an empty string. With "Self/A.mat" a
// folder holding "self/a.MAT" matches; an empty relative path returns root.
QString AppPaths::findCaseInsensitive(const QString &root, const QString &relative)
{
    QString current = root;
    const QStringList parts = QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/'))
                                  .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString direct = current + QLatin1Char('/') + part;
        if (QFileInfo::exists(direct)) {
            current = direct;
            continue;
        }
        const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        bool matched = false;
        for (const QString &e : entries) {
            if (e.compare(part, Qt::CaseInsensitive) == 0) {
                current += QLatin1Char('/') + e;
                matched = true;
                break;
            }
        }
        if (!matched)
            return {};
    }
    return current;
}

QString AppPaths::selfDir()
{
    SelfChoice &choice = selfChoice();
    const QString root = dataRoot();
    if (choice.forRoot == root && !choice.dir.isEmpty())
        return choice.dir;

    const QString local = dataFile(QStringLiteral("self"));
    choice.forRoot = root;
    // The folder is checked before the database; a writable folder with a read-only 默认用户.mat still
    // moves.
    if (!folderWritable(local))
        choice.relocation = Relocation::ReadOnlyFolder;
    else if (fileReadOnly(findCaseInsensitive(local, QStringLiteral("默认用户.mat"))))
        choice.relocation = Relocation::ReadOnlyDatabase;
    else
        choice.relocation = Relocation::None;
    if (choice.relocation == Relocation::None) {
        choice.dir = local;
        return local;
    }
    const QString moved = userDataDir() + QStringLiteral("/self");
    QDir().mkpath(moved);
    // Seed the user's folder once with the files shipped under Data/self.
    const QFileInfoList shipped = QDir(local).entryInfoList(QDir::Files);
    for (const QFileInfo &f : shipped) {
        const QString target = moved + QLatin1Char('/') + f.fileName();
        // Files already in the user's folder are never overwritten; each copy gets owner read and
        // write, so a read-only shipped file becomes a writable copy.
        if (!QFileInfo::exists(target) && QFile::copy(f.absoluteFilePath(), target))
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    choice.dir = moved;
    return moved;
}

QString AppPaths::userDataDir()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    const QString dir = base + QStringLiteral("/Qorivo");
    // Builds that asked before the application name was set wrote to the lower-case folder.
    const QString older = base + QStringLiteral("/qorivo");
    // The lower-case folder is renamed only when the new one is absent and the old one is a
    // directory.
    if (!QFileInfo::exists(dir) && QFileInfo(older).isDir())
        QDir().rename(older, dir);
    return dir;
}

QString AppPaths::selfFile(const QString &name)
{
    const QString dir = selfDir();
    const QString found = findCaseInsensitive(dir, name);
    return found.isEmpty() ? dir + QLatin1Char('/') + name : found;
}

bool AppPaths::selfRelocated()
{
    return selfRelocation() != Relocation::None;
}

AppPaths::Relocation AppPaths::selfRelocation()
{
    // Called for its side effect of filling the cached choice.
    selfDir();
    return selfChoice().relocation;
}
