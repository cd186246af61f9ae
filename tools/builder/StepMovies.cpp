/*
 * Copies every file under content/movies into Data/systxt at the same relative path, replacing any
 * existing copy, and stops at the first copy that fails.
 */
#include "BuildStep.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

// Copies the movies (QML text kept under each screen's movie name) and their shared pieces
// from content/movies/ to Data/systxt/, keeping sub-folders.
static bool buildMovies(const BuildContext &ctx)
{
    const QString from = ctx.contentDir + QStringLiteral("/movies");
    const QString to = ctx.dataDir + QStringLiteral("/systxt");
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(from).relativeFilePath(source);
        const QString target = to + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy does not overwrite an existing file, so the old copy is removed first.
        QFile::remove(target);
        if (!QFile::copy(source, target)) {
            QTextStream(stderr) << "cannot copy movie " << relative << '\n';
            return false;
        }
        // Gives the owner read and write access and everyone else read access, whatever the source
        // file's mode.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return true;
}

static BuildStepRegistration registration{{QStringLiteral("movies"), 10, &buildMovies}};
