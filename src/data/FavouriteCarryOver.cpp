/*
 * Carries question favourites from one question-bank file to another. carryFiles() opens the old
 * file read-only and the new one under connection names of their own, runs carry(), then closes
 * and removes both connections. carry() works inside one DbTransaction on the new bank and goes
 * through each fixed table. For each favourite it marks a new row with the exact same text,
 * options and picture, else the only row with the same text, options and answer, else it appends a
 * copy. Any error returns before commit, so the transaction's destructor rolls back every mark
 * made so far.
 */
#include "FavouriteCarryOver.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include "DbTransaction.h"
#include "Schema.h"

namespace FavouriteCarryOver {

namespace {

struct Row
{
    qint64 rowid = 0;
    QString text;
    QStringList options;
    QString answer;
    QByteArray picture;
    QString favourite;
    // The full record is needed by appendRow(), which copies its columns by name.
    QSqlRecord record;  // every column, for a row that is appended
};

// The rowid comes first under its own alias, so value(0) reads it whatever the table's columns
// are.
const char *const kSelect = "SELECT rowid AS carry_rowid, * FROM %1";

// On failure it sets *error and returns an empty list; callers test the error text rather than the
// list, so that text must be empty beforehand.
QList<Row> readRows(QSqlDatabase &db, const QString &table, const QString &where, QString *error)
{
    QList<Row> rows;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QString::fromLatin1(kSelect).arg(table) + where)) {
        if (error)
            *error = table + QStringLiteral(": ") + q.lastError().text();
        return rows;
    }
    while (q.next()) {
        Row r;
        const QSqlRecord rec = q.record();
        r.rowid = q.value(0).toLongLong();
        r.text = rec.value(Schema::Field::question).toString();
        for (const QString &f : {Schema::Field::optionA, Schema::Field::optionB, Schema::Field::optionC, Schema::Field::optionD})
            r.options << rec.value(f).toString();
        r.answer = rec.value(Schema::Field::answer).toString();
        r.picture = rec.value(Schema::Field::picture).toByteArray();
        r.favourite = rec.value(Schema::Field::favourite).toString();
        r.record = rec;
        rows << r;
    }
    return rows;
}

// Leaves the picture out and adds the answer, for matching a question whose picture bytes differ.
QString looseIdentity(const Row &r)
{
    return r.text + QChar(0x1f) + r.options.join(QChar(0x1f)) + QChar(0x1f) + r.answer;
}

bool tableExists(QSqlDatabase &db, const QString &table)
{
    // Case-insensitive, so the fixed names match however the file spells them.
    return db.tables().contains(table, Qt::CaseInsensitive);
}

bool setFavourite(QSqlDatabase &db, const QString &table, qint64 rowid, QString *error)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE %1 SET 收藏 = '1' WHERE rowid = ?").arg(table));
    q.addBindValue(rowid);
    if (!q.exec()) {
        if (error)
            *error = table + QStringLiteral(": ") + q.lastError().text();
        return false;
    }
    return true;
}

bool appendRow(QSqlDatabase &db, const QString &table, const QSqlRecord &old, QString *error)
{
    const QSqlRecord target = db.record(table);
    QSqlQuery next(db);
    // The new 编号 is the table's largest plus one, and 1 when the table is empty: with a largest 编号
    // of 57 the copy gets 58.
    if (!next.exec(QStringLiteral("SELECT COALESCE(MAX(编号), 0) + 1 FROM %1").arg(table)) || !next.next()) {
        if (error)
            *error = table + QStringLiteral(": ") + next.lastError().text();
        return false;
    }
    const qint64 number = next.value(0).toLongLong();
    QStringList columns, marks;
    QVariantList values;
    // Only columns the new table has are written. 编号 and 收藏 are overridden, other columns are
    // copied from the old record by name, and columns missing from the old record are left to
    // their defaults.
    for (int i = 0; i < target.count(); ++i) {
        const QString name = target.fieldName(i);
        if (name.compare(Schema::Field::number, Qt::CaseInsensitive) == 0) {
            values << number;
        } else if (name.compare(Schema::Field::favourite, Qt::CaseInsensitive) == 0) {
            values << QStringLiteral("1");
        } else if (old.indexOf(name) >= 0) {
            values << old.value(name);
        } else {
            continue;
        }
        columns << name;
        marks << QStringLiteral("?");
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (const QVariant &v : std::as_const(values))
        q.addBindValue(v);
    if (!q.exec()) {
        if (error)
            *error = table + QStringLiteral(": ") + q.lastError().text();
        return false;
    }
    return true;
}

}

// The picture enters as its MD5 in hex, so rows without a picture all share the same picture part.
QString identity(const QString &text, const QStringList &options, const QByteArray &picture)
{
    return text + QChar(0x1f) + options.join(QChar(0x1f)) + QChar(0x1f)
        + QString::fromLatin1(QCryptographicHash::hash(picture, QCryptographicHash::Md5).toHex());
}

Outcome carry(QSqlDatabase &oldBank, QSqlDatabase &newBank)
{
    Outcome out;
    // Every return before commit() leaves the transaction to roll back in its destructor.
    DbTransaction transaction(newBank);
    if (!transaction.active()) {
        out.error = QStringLiteral("cannot begin a transaction: ") + newBank.lastError().text();
        return out;
    }
    // Table names come from the fixed list only.
    for (const QString &table : Schema::questionBankTables()) {
        // A table missing from the old bank has nothing to carry.
        if (!tableExists(oldBank, table))
            continue;
        const QList<Row> favourites = readRows(oldBank, table, QStringLiteral(" WHERE 收藏 = '1' ORDER BY rowid"), &out.error);
        if (!out.error.isEmpty())
            return out;
        if (favourites.isEmpty())
            continue;
        if (!tableExists(newBank, table)) {
            out.error = table + QStringLiteral(": missing from the new bank");
            return out;
        }
        const QList<Row> current = readRows(newBank, table, QStringLiteral(" ORDER BY rowid"), &out.error);
        if (!out.error.isEmpty())
            return out;
        // Each identity maps to the new rows' indices in rowid order, since duplicates are
        // possible.
        QHash<QString, QList<int>> byIdentity, byText;
        for (int i = 0; i < current.size(); ++i) {
            byIdentity[identity(current[i].text, current[i].options, current[i].picture)] << i;
            byText[looseIdentity(current[i])] << i;
        }
        // A row that is already a favourite is taken, so no second old favourite is matched to it.
        QSet<int> taken;
        for (int i = 0; i < current.size(); ++i)
            if (current[i].favourite == QStringLiteral("1"))
                taken.insert(i);  // already a favourite: nothing to do, nothing to clear
        for (const Row &fav : favourites) {
            int match = -1;
            const QList<int> exact = byIdentity.value(identity(fav.text, fav.options, fav.picture));
            for (int i : exact)
                if (match < 0 && !taken.contains(i))
                    match = i;
            // An exact twin that is already a favourite holds this mark already.
            bool held = match < 0 && !exact.isEmpty();
            if (match < 0 && !held) {
                const QList<int> loose = byText.value(looseIdentity(fav));
                // A loose match counts only when it is unique; two or more candidates fall through
                // to appending a copy.
                if (loose.size() == 1) {
                    if (taken.contains(loose.first()))
                        held = true;
                    else
                        match = loose.first();
                }
            }
            if (match >= 0) {
                if (!setFavourite(newBank, table, current[match].rowid, &out.error))
                    return out;
                taken.insert(match);
                ++out.found;
            } else if (held) {
                // Counted as found without any write.
                ++out.found;
            } else {
                if (!appendRow(newBank, table, fav.record, &out.error))
                    return out;
                ++out.appended;
            }
        }
    }
    if (!transaction.commit()) {
        out.error = QStringLiteral("cannot commit: ") + newBank.lastError().text();
        return out;
    }
    out.ok = true;
    return out;
}

Outcome carryFiles(const QString &oldPath, const QString &newPath)
{
    Outcome out;
    // A missing old file means there is nothing to carry, which counts as success.
    if (!QFileInfo::exists(oldPath)) {
        out.ok = true;
        return out;
    }
    // A fresh suffix keeps these connection names from clashing with any other connection or with
    // another call.
    const QString suffix = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString oldName = QStringLiteral("carry-old-") + suffix, newName = QStringLiteral("carry-new-") + suffix;
    {
        QSqlDatabase oldDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), oldName);
        oldDb.setDatabaseName(oldPath);
        oldDb.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlDatabase newDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), newName);
        newDb.setDatabaseName(newPath);
        if (!oldDb.open())
            out.error = oldPath + QStringLiteral(": ") + oldDb.lastError().text();
        else if (!QFileInfo::exists(newPath) || !newDb.open() || !Schema::applyConnectionSettings(newDb))
            out.error = newPath + QStringLiteral(": ") + newDb.lastError().text();
        else
            out = carry(oldDb, newDb);
        oldDb.close();
        newDb.close();
    }
    QSqlDatabase::removeDatabase(oldName);
    QSqlDatabase::removeDatabase(newName);
    return out;
}

}
