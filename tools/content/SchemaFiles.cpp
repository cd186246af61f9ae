/*
 * Opens SQLite files through short-lived named connections and builds new databases by
 * replacement. writeDatabase fills a ".building" file through withDatabase and swaps it over the
 * target only once both the schema and the filler succeed. ensureSelfDatabase upgrades an existing
 * self database in place. When that upgrade fails, it moves the file to ".damaged" and builds a
 * fresh one.
 */
#include "SchemaFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QUuid>

#include "Schema.h"

namespace content {

bool withDatabase(const QString &path, const DatabaseFiller &body, QString *error)
{
    // A unique name keeps this connection apart from any other open at the same time, including
    // one opened inside body.
    const QString name = QStringLiteral("content-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open() || !Schema::applyConnectionSettings(db)) {
            if (error)
                *error = path + QStringLiteral(": ") + db.lastError().text();
        } else {
            ok = body(db, error);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool writeDatabase(const QString &path, const DatabaseFiller &schema, const DatabaseFiller &fill, QString *error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString temporary = path + QStringLiteral(".building");
    // Clears a leftover from an interrupted build so the schema starts on an empty file.
    QFile::remove(temporary);
    const bool built = withDatabase(temporary, [&](QSqlDatabase &db, QString *err) {
        // An empty fill is allowed and skipped, leaving only the schema.
        return schema(db, err) && (!fill || fill(db, err));
    }, error);
    if (!built) {
        QFile::remove(temporary);
        return false;
    }
    // The old file is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(path);
    if (!QFile::rename(temporary, path)) {
        if (error)
            *error = path + QStringLiteral(": cannot be replaced");
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool ensureSelfDatabase(const QString &path, QString *error)
{
    if (!QFileInfo::exists(path))
        return writeDatabase(path, &Schema::createOrUpgradeSelf, {}, error);
    if (withDatabase(path, &Schema::createOrUpgradeSelf, error))
        return true;
    // Not a database at all: keep it for inspection and start afresh.
    const QString aside = path + QStringLiteral(".damaged");
    // Any older ".damaged" file is dropped so the rename can take its name.
    QFile::remove(aside);
    if (!QFile::rename(path, aside)) {
        if (error)
            *error = path + QStringLiteral(": damaged and cannot be set aside");
        return false;
    }
    return writeDatabase(path, &Schema::createOrUpgradeSelf, {}, error);
}

}
