/*
 * Writes question banks into SQLite files, reads them back and lists a catalogue edition's
 * sections. writeBank hands content::writeDatabase the question-bank schema and a fill step. That
 * step inserts every row in one transaction, commits, then calls carryFavourites to move the
 * favourites of the file already at `path` onto the new rows. readBank and carryFavourites each
 * open their own read-only connection under a UUID-made name and remove it afterwards, so they
 * never share a connection name with the caller's or each other's.
 */
#include "BankStore.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "FavouriteCarryOver.h"
#include "Schema.h"
#include "SchemaFiles.h"
#include "TextbookCatalogue.h"

namespace bank {

bool carryFavourites(const QString &oldPath, QSqlDatabase &db, int *carried, QString *why)
{
    if (carried)
        *carried = 0;
    // A missing old file is not an error: the call returns true with 0 carried.
    if (!QFileInfo::exists(oldPath))
        return true;
    const QString name = QStringLiteral("bank-old-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    FavouriteCarryOver::Outcome outcome;
    {
        QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        old.setDatabaseName(oldPath);
        // Read-only, so the old bank stays untouched whatever the carry does.
        old.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (old.open())
            outcome = FavouriteCarryOver::carry(old, db);
        else
            outcome.error = old.lastError().text();
        old.close();
    }
    // removeDatabase runs after the inner block, so no QSqlDatabase handle to the connection is
    // still alive; the outcome was taken out before that.
    QSqlDatabase::removeDatabase(name);
    // A failure to open the old file and a failure to carry are reported the same way, through
    // outcome.error.
    if (!outcome.ok) {
        if (why)
            *why = QStringLiteral("the favourites of the existing bank cannot be carried over (it is kept): ") + outcome.error;
        return false;
    }
    if (carried)
        *carried = outcome.carried();
    return true;
}

bool writeBank(const QString &path, const Bank &bank, QString *error, int *carried)
{
    // fill returns false on the first failed step. Favourites are carried only after the commit,
    // onto rows that are already committed in `db`.
    const auto fill = [&bank, &path, carried](QSqlDatabase &db, QString *why) {
        if (!db.transaction()) {
            if (why)
                *why = db.lastError().text();
            return false;
        }
        for (const BankTable &t : bank.tables) {
            // The table name comes from the fixed list, never from the content.
            const QString table = Schema::questionBankTables().value(t.volume - 1);
            // value() gives an empty name for a volume outside 1..12, and such a table is skipped
            // without an error.
            if (table.isEmpty())
                continue;
            QSqlQuery q(db);
            // One prepared statement serves each row of the table. The bind values below are
            // positional and must follow this 18-column list; the four options fill 题目A..题目D in
            // order.
            q.prepare(QStringLiteral("INSERT INTO %1 (编号, 第几章, 第几节, 题目, 题目A, 题目B, 题目C, 题目D, 解答, 其他解答, "
                                     "题目类型, 题目分数, 题目用图, 归类, 试卷范围, 难度, 收藏, 备注) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(table));
            for (const BankRow &row : t.rows) {
                q.addBindValue(row.number);
                q.addBindValue(row.unit);
                q.addBindValue(row.section);
                q.addBindValue(row.text);
                for (const QString &o : row.options)
                    q.addBindValue(o);
                q.addBindValue(row.answer);
                q.addBindValue(row.alternatives);
                q.addBindValue(row.type);
                q.addBindValue(row.points);
                // An empty picture is bound as a null byte-array value, so 题目用图 holds NULL rather
                // than an empty blob.
                q.addBindValue(row.picture.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(row.picture));
                q.addBindValue(row.category);
                q.addBindValue(row.paper);
                q.addBindValue(row.difficulty);
                q.addBindValue(row.favourite);
                q.addBindValue(row.note);
                // The first failing row rolls back the whole transaction and puts its table and 编号
                // in `why`.
                if (!q.exec()) {
                    if (why)
                        *why = table + QStringLiteral(" 编号 ") + QString::number(row.number) + QStringLiteral(": ") + q.lastError().text();
                    db.rollback();
                    return false;
                }
            }
        }
        if (!db.commit()) {
            if (why)
                *why = db.lastError().text();
            return false;
        }
        return carryFavourites(path, db, carried, why);
    };
    return content::writeDatabase(path, &Schema::createQuestionBank, fill, error);
}

bool readBank(const QString &path, Bank &bank, QString *error)
{
    if (!QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("no such file");
        return false;
    }
    // Clearing first means that after a failure `bank` holds only the volumes read before the
    // failing one.
    bank.tables.clear();
    const QString name = QStringLiteral("bank-read-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            if (error)
                *error = db.lastError().text();
            ok = false;
        }
        // ok guards the loop: a failed open or a failed SELECT on any volume stops the reading.
        // ORDER BY rowid returns the rows in the order writeBank inserted them.
        for (int v = 1; ok && v <= 12; ++v) {
            BankTable t{v, {}};
            QSqlQuery q(db);
            q.setForwardOnly(true);
            // 其他解答 comes last in this SELECT, unlike its place in the INSERT, so it is read at
            // index 17.
            if (!q.exec(QStringLiteral("SELECT 编号, 第几章, 第几节, 题目, 题目A, 题目B, 题目C, 题目D, 解答, 题目类型, 题目分数, "
                                       "题目用图, 归类, 试卷范围, 难度, 收藏, 备注, 其他解答 FROM %1 ORDER BY rowid")
                            .arg(Schema::questionBankTables().at(v - 1)))) {
                if (error)
                    *error = q.lastError().text();
                ok = false;
                break;
            }
            while (q.next()) {
                BankRow row;
                row.number = q.value(0).toInt();
                row.unit = q.value(1).toString();
                row.section = q.value(2).toString();
                row.text = q.value(3).toString();
                for (int i = 0; i < 4; ++i)
                    row.options[i] = q.value(4 + i).toString();
                row.answer = q.value(8).toString();
                row.type = q.value(9).toInt();
                row.points = q.value(10).toInt();
                row.picture = q.value(11).toByteArray();
                row.category = q.value(12).toString();
                row.paper = q.value(13).toString();
                row.difficulty = q.value(14).toInt();
                row.favourite = q.value(15).toString();
                row.note = q.value(16).toString();
                row.alternatives = q.value(17).toString();
                t.rows << row;
            }
            bank.tables << t;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Volume, unit and section numbers are 1-based positions in the catalogue lists: the second
// section of the third unit of the first volume gets 1, 3, 2. Topics are split at ASCII commas and
// trimmed, so "a, b" gives a and b.
EditionSections sectionsOf(const CatalogueEdition &edition, const QString &tiku)
{
    EditionSections out;
    out.edition = edition.name;
    out.tiku = tiku;
    for (int v = 0; v < edition.volumes.size(); ++v) {
        const QList<CatalogueUnit> &units = edition.volumes[v];
        for (int u = 0; u < units.size(); ++u)
            for (int s = 0; s < units[u].sections.size(); ++s)
            {
                const CatalogueSection &c = units[u].sections[s];
                QStringList topics;
                for (const QString &t : c.topics.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    topics << t.trimmed();
                out.sections << SectionInfo{v + 1, u + 1, s + 1, units[u].name, c.name, c.papers, topics, c.idea};
            }
    }
    return out;
}

}
