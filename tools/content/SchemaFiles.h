#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

// Writing the database files of the Data folder. A file is built under a temporary name beside
// its place and moved there only when complete, so a failed build never leaves half a database.
namespace content {

using DatabaseFiller = std::function<bool(QSqlDatabase &db, QString *error)>;

// Creates `path` afresh: an empty database, `schema` (e.g. Schema::createQuestionBank), then
// `fill` (may be empty). Replaces an existing file only on success.
bool writeDatabase(const QString &path, const DatabaseFiller &schema, const DatabaseFiller &fill, QString *error);

// The pupil's database: created when `path` does not exist, otherwise brought up to the current
// schema version in place, keeping its rows. A file that is not a database is set aside as
// "<name>.damaged" and a fresh one is written.
bool ensureSelfDatabase(const QString &path, QString *error);

// Runs `body` on a connection of its own to `path` (journal and sync settings applied).
bool withDatabase(const QString &path, const DatabaseFiller &body, QString *error);

}
