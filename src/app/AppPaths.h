#pragma once

#include <QString>

// Where the program's files are: the program folder, the Data root beside it, and the folder of
// the pupil's own files (Data/self, or the user's data folder when the program folder is not
// writable). File names under Data are matched without regard to letter case.
class AppPaths
{
public:
    static QString programDir();
    static QString dataRoot();
    // Tests point the Data root at a temporary folder through code; an empty path restores the default.
    static void setDataRoot(const QString &path);

    // The file at `relative` under the Data root ("systxt/ST.txt", "bgsnd/right.WAV"), matched
    // case-insensitively part by part. When nothing matches, the path as written is returned.
    static QString dataFile(const QString &relative);

    // The folder holding Set.ini and the pupil's database. Data/self when it and the pupil's
    // database in it can be written; otherwise userDataDir()/self, seeded once with copies of the
    // files under Data/self (the pupil's records come along).
    static QString selfDir();
    static QString selfFile(const QString &name);
    // True when selfDir() is the user's data folder rather than Data/self.
    static bool selfRelocated();
    enum class Relocation { None, ReadOnlyFolder, ReadOnlyDatabase };
    static Relocation selfRelocation();

    // The user's own data folder, ~/.local/share/Qorivo (under $XDG_DATA_HOME when set), whatever
    // the application name is. A folder an older build wrote as ~/.local/share/qorivo is moved
    // there the first time, unless a Qorivo folder exists already.
    static QString userDataDir();

    // Case-insensitive lookup of `relative` under `root`; empty when nothing matches.
    static QString findCaseInsensitive(const QString &root, const QString &relative);
};
