/*
 * Holds a SELECT's rows in memory and lets screens walk, edit, append and delete them by rowid.
 * open() hands the statement to run(), which uses sourceOf() and withRowid() to add the table's
 * rowid as a hidden first column when the FROM clause names one plain table; otherwise the rows
 * open read-only. Navigation only moves m_current and the eof/bof flags over the cached rows.
 * Changes gather in m_pending until post() writes one UPDATE or INSERT by rowid and then patches
 * the cached row, and any move away from a row in edit or insert mode posts it first.
 */
#include "Dataset.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace {
// The column that carries each row's rowid; never shown among the fields.
const QString rowidColumn = QStringLiteral("__dataset_rowid");

// Doubles every inner double quote and wraps the result in double quotes, so a"b becomes "a""b"
// and can be used as an SQL identifier.
QString quoted(const QString &identifier)
{
    QString q = identifier;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Strips exactly one pair of matching delimiters ("x", [x] or `x`); a name shorter than two
// characters or with unmatched ends comes back unchanged.
QString unquoted(QString name)
{
    if (name.size() >= 2
        && ((name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
            || (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
            || (name.startsWith(QLatin1Char('`')) && name.endsWith(QLatin1Char('`')))))
        name = name.mid(1, name.size() - 2);
    return name;
}

// What the SELECT reads from: its one table and the name to qualify rowid with. Empty when the
// statement joins, unites or groups rows, which leaves the set read-only.
struct Source
{
    QString table;
    QString qualifier;
};

// Uses the first FROM match only, and a join, union, intersect, except or group by anywhere in the
// text empties the result. For "select * from book3 q where …" the table is book3 and the
// qualifier is q.
Source sourceOf(const QString &sql)
{
    static const QRegularExpression from(
        QStringLiteral(R"(\bfrom\s+("[^"]+"|\[[^\]]+\]|`[^`]+`|[^\s,;()]+)(?:\s+(?:as\s+)?([^\s,;()]+))?)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression multi(
        QStringLiteral(R"(\b(join|union|intersect|except|group\s+by)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    // Words that may follow the table name and would otherwise be captured as its alias: with
    // "from book3 where x" the capture is "where", so the qualifier stays book3.
    static const QStringList keywords = {
        QStringLiteral("where"), QStringLiteral("order"), QStringLiteral("group"), QStringLiteral("limit"),
        QStringLiteral("having"), QStringLiteral("join"), QStringLiteral("left"), QStringLiteral("inner"),
        QStringLiteral("cross"), QStringLiteral("natural"), QStringLiteral("union"), QStringLiteral("window")};

    const QRegularExpressionMatch m = from.match(sql);
    if (!m.hasMatch() || multi.match(sql).hasMatch())
        return {};
    Source s;
    s.table = unquoted(m.captured(1));
    s.qualifier = s.table;
    const QString alias = m.captured(2);
    if (!alias.isEmpty() && !keywords.contains(alias.toLower()))
        s.qualifier = unquoted(alias);
    // A second table after a comma: a join in disguise.
    const int after = m.capturedEnd(0);
    // For "from a, b" the optional alias group cannot start at the comma, so the match ends after
    // "a" and the rest begins with a comma.
    if (after < sql.size() && sql.mid(after).trimmed().startsWith(QLatin1Char(',')))
        return {};
    return s;
}

// "select ..." becomes "select <q>.rowid AS __dataset_rowid, ..."; empty when the statement does
// not start with a plain SELECT.
QString withRowid(const QString &sql, const QString &qualifier)
{
    // The lookahead refuses SELECT DISTINCT and SELECT ALL, because adding rowid to a DISTINCT
    // select would make every row count as distinct.
    static const QRegularExpression head(QStringLiteral(R"(^\s*select\s+(?!distinct\b|all\b))"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = head.match(sql);
    if (!m.hasMatch())
        return {};
    // For "select * from book3" with qualifier book3 this gives: select "book3".rowid AS
    // __dataset_rowid, * from book3.
    return sql.left(m.capturedEnd(0)) + quoted(qualifier) + QStringLiteral(".rowid AS ") + rowidColumn
        + QStringLiteral(", ") + sql.mid(m.capturedEnd(0));
}

// Forward-only because every row is read once, in order. Bindings fill the ? marks by position,
// and the error text comes from whichever of prepare or exec failed.
bool execute(QSqlQuery &q, const QString &sql, const QVariantList &bindings, QString &error)
{
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        error = q.lastError().text();
        return false;
    }
    for (const QVariant &v : bindings)
        q.addBindValue(v);
    if (!q.exec()) {
        error = q.lastError().text();
        return false;
    }
    return true;
}
}

Dataset::Dataset(const QSqlDatabase &db)
    : m_db(db)
{
}

void Dataset::setDatabase(const QSqlDatabase &db)
{
    // Closing first drops rows cached from the previous connection, so they cannot be edited
    // against the new one.
    close();
    m_db = db;
}

// Tries the statement tagged with rowid first and falls back to the plain statement when tagging
// is impossible or fails. An error from the tagged attempt is overwritten by the fallback, and it
// is cleared on success.
bool Dataset::run(QList<Row> &rows, QStringList &fields, QString &error, bool &withIds) const
{
    rows.clear();
    fields.clear();
    withIds = false;
    if (!m_db.isValid() || !m_db.isOpen()) {
        error = QStringLiteral("the database is not open");
        return false;
    }
    QSqlQuery q(m_db);
    const Source source = sourceOf(m_sql);
    if (!source.table.isEmpty()) {
        const QString tagged = withRowid(m_sql, source.qualifier);
        // A view or a statement the rewrite does not fit still opens, read-only.
        withIds = !tagged.isEmpty() && execute(q, tagged, m_bindings, error);
    }
    if (!withIds) {
        // A fresh query, so the failed tagged statement leaves no state behind.
        q = QSqlQuery(m_db);
        if (!execute(q, m_sql, m_bindings, error))
            return false;
    }
    const QSqlRecord record = q.record();
    // With ids, column 0 is the rowid and is kept out of fields and values.
    const int first = withIds ? 1 : 0;
    for (int i = first; i < record.count(); ++i)
        fields << record.fieldName(i);
    const int width = record.count();
    while (q.next()) {
        Row row;
        // Untagged rows get rowid 0; they are never written, because such a set is not editable.
        row.rowid = withIds ? q.value(0).toLongLong() : 0;
        row.values.reserve(width - first);
        for (int i = first; i < width; ++i)
            row.values << q.value(i);
        rows << std::move(row);
    }
    // Catches an error raised while stepping through the rows, after exec() itself succeeded.
    if (q.lastError().isValid()) {
        error = q.lastError().text();
        return false;
    }
    error.clear();
    return true;
}

// close() runs first, so a failed open leaves the set closed and empty, and m_error holds run()'s
// message.
bool Dataset::open(const QString &sql, const QVariantList &bindings)
{
    close();
    m_sql = sql;
    m_bindings = bindings;
    const Source source = sourceOf(sql);
    QList<Row> rows;
    QStringList fields;
    bool withIds = false;
    if (!run(rows, fields, m_error, withIds)) {
        m_sql.clear();
        m_bindings.clear();
        return false;
    }
    // The table name is kept even when the set is read-only, for example over a view.
    m_table = source.table;
    // Only rows that carry their rowid can be edited; a join, a view or a grouped statement opens read-only.
    m_editable = withIds;
    m_fields = fields;
    m_rows = std::move(rows);
    m_open = true;
    setCurrent(m_rows.isEmpty() ? -1 : 0);
    m_bof = true;
    m_eof = m_rows.isEmpty();
    return true;
}

void Dataset::close()
{
    m_open = false;
    m_rows.clear();
    m_fields.clear();
    m_table.clear();
    m_current = -1;
    m_eof = m_bof = true;
    m_editable = false;
    m_mode = Mode::Browse;
    m_pending.clear();
}

int Dataset::recordCount() const
{
    return m_open ? static_cast<int>(m_rows.size()) : 0;
}

int Dataset::recNo() const
{
    return m_open && m_current >= 0 ? m_current + 1 : 0;
}

void Dataset::setCurrent(int index)
{
    m_current = index;
}

void Dataset::setRecNo(int n)
{
    // Setting the current number again returns at once, without posting and without touching eof
    // or bof.
    if (n == recNo() && n > 0)
        return;
    if (!m_open || n < 1 || n > m_rows.size())
        throw DatasetError("record number " + std::to_string(n) + " is outside the rows");
    if (m_mode != Mode::Browse)
        post();
    setCurrent(n - 1);
    // Unlike first(), this clears bof even for row 1.
    m_eof = m_bof = false;
}

void Dataset::first()
{
    if (m_mode != Mode::Browse)
        post();
    // When posting throws, the cursor does not move.
    setCurrent(m_rows.isEmpty() ? -1 : 0);
    m_bof = true;
    m_eof = m_rows.isEmpty();
}

void Dataset::next()
{
    if (m_mode != Mode::Browse)
        post();
    // With three rows and index 2, next() only sets eof and recNo() stays 3; on an empty set
    // m_current is -1 and eof is set.
    if (m_current >= 0 && m_current + 1 < m_rows.size()) {
        setCurrent(m_current + 1);
        m_bof = false;
    } else {
        m_eof = true;
    }
}

void Dataset::prior()
{
    if (m_mode != Mode::Browse)
        post();
    if (m_current > 0) {
        setCurrent(m_current - 1);
        m_eof = false;
    } else {
        m_bof = true;
    }
}

void Dataset::last()
{
    if (m_mode != Mode::Browse)
        post();
    setCurrent(m_rows.isEmpty() ? -1 : static_cast<int>(m_rows.size()) - 1);
    // eof is true at once on the last row, while bof is set only when there are no rows.
    m_eof = true;
    m_bof = m_rows.isEmpty();
}

bool Dataset::eof() const
{
    // A closed set reads as being at both ends.
    return !m_open || m_eof;
}

bool Dataset::bof() const
{
    return !m_open || m_bof;
}

// Case-insensitive linear search; when names repeat, the first match wins.
int Dataset::fieldIndex(const QString &field) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool Dataset::hasField(const QString &field) const
{
    return fieldIndex(field) >= 0;
}

QStringList Dataset::fieldNames() const
{
    return m_fields;
}

QVariant Dataset::value(const QString &field) const
{
    // Pending values win, matched case-insensitively. In insert mode a field that has not been set
    // reads as null, because the row is not on disk yet; in edit mode it falls back to the cached
    // row.
    if (m_mode != Mode::Browse) {
        for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
            if (it.key().compare(field, Qt::CaseInsensitive) == 0)
                return it.value();
        if (m_mode == Mode::Insert)
            return {};
    }
    const int i = fieldIndex(field);
    if (i < 0 || m_current < 0 || m_current >= m_rows.size())
        return {};
    // values.value(i) gives a null QVariant when a row is narrower than the fields.
    return m_rows.at(m_current).values.value(i);
}

QString Dataset::text(const QString &field) const
{
    const QVariant v = value(field);
    return v.isNull() ? QString() : v.toString();
}

int Dataset::integer(const QString &field) const
{
    const QVariant v = value(field);
    if (v.isNull())
        return 0;
    bool ok = false;
    const int i = v.toInt(&ok);
    if (ok)
        return i;
    // When the value is not an int, its text is parsed as a double and rounded half away from
    // zero: "2.5" becomes 3, while "abc", infinity and NaN become 0.
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? static_cast<int>(std::lround(d)) : 0;
}

QByteArray Dataset::bytes(const QString &field) const
{
    const QVariant v = value(field);
    return v.isNull() ? QByteArray() : v.toByteArray();
}

QImage Dataset::picture(const QString &field) const
{
    const QByteArray data = bytes(field);
    // QImage::fromData returns a null image for bytes it cannot decode.
    return data.isEmpty() ? QImage() : QImage::fromData(data);
}

void Dataset::requireTable(const char *what) const
{
    if (!m_open)
        throw DatasetError(std::string(what) + ": the set is not open");
    if (!m_editable)
        throw DatasetError(std::string(what) + ": the set cannot be changed (not one table's rows)");
}

void Dataset::edit()
{
    requireTable("edit");
    if (m_mode == Mode::Edit)
        return;
    // Switching from insert to edit writes the pending insert first, and that insert makes the new
    // row current.
    if (m_mode == Mode::Insert)
        post();
    // Checked after the post, since that post may have supplied the current row.
    if (m_current < 0)
        throw DatasetError("edit: there is no current row");
    m_pending.clear();
    m_mode = Mode::Edit;
}

// Any edit or insert in progress is posted first; the new row exists only in m_pending until
// post().
void Dataset::append()
{
    requireTable("append");
    if (m_mode != Mode::Browse)
        post();
    m_pending.clear();
    m_mode = Mode::Insert;
}

void Dataset::setField(const QString &field, const QVariant &value)
{
    if (m_mode == Mode::Browse)
        throw DatasetError("setField: the set is neither being edited nor appended to");
    // An existing key is overwritten in its first spelling, and post() uses the key spelling as
    // the column name.
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if (it.key().compare(field, Qt::CaseInsensitive) == 0) {
            it.value() = value;
            return;
        }
    }
    m_pending.insert(field, value);
}

// Nothing has to be undone in the cache, because cached rows change only after a successful write.
void Dataset::cancel()
{
    m_pending.clear();
    m_mode = Mode::Browse;
}

void Dataset::post()
{
    if (m_mode == Mode::Browse)
        return;
    QSqlQuery q(m_db);
    QVariantList bindings;
    QStringList names;
    // m_pending is a sorted map, so names and bindings are built in the same key order.
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        names << it.key();
        bindings << it.value();
    }
    QString sql;
    if (m_mode == Mode::Edit) {
        if (m_current < 0 || m_current >= m_rows.size()) {
            cancel();
            throw DatasetError("post: there is no current row");
        }
        // An edit with no fields set writes nothing and just leaves edit mode.
        if (names.isEmpty()) {
            m_mode = Mode::Browse;
            return;
        }
        QStringList sets;
        for (const QString &n : names)
            sets << quoted(n) + QStringLiteral("=?");
        sql = QStringLiteral("UPDATE ") + quoted(m_table) + QStringLiteral(" SET ") + sets.join(QLatin1Char(','))
            + QStringLiteral(" WHERE rowid=?");
        // The rowid is appended last to fill the WHERE placeholder after the SET values.
        bindings << m_rows.at(m_current).rowid;
    } else if (names.isEmpty()) {
        // An append with no fields inserts a row made only of the table's defaults.
        sql = QStringLiteral("INSERT INTO ") + quoted(m_table) + QStringLiteral(" DEFAULT VALUES");
    } else {
        QStringList cols;
        for (const QString &n : names)
            cols << quoted(n);
        sql = QStringLiteral("INSERT INTO ") + quoted(m_table) + QStringLiteral(" (") + cols.join(QLatin1Char(','))
            + QStringLiteral(") VALUES (") + QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))
            + QLatin1Char(')');
    }
    // A refused write drops the changes, so the set is never stuck in edit mode.
    QString error;
    if (!execute(q, sql, bindings, error)) {
        cancel();
        throw DatasetError("post: " + error.toStdString());
    }

    if (m_mode == Mode::Edit) {
        // Zero affected rows means no row with that rowid is left in the table.
        if (q.numRowsAffected() == 0) {
            cancel();
            throw DatasetError("post: the row is no longer in the table");
        }
        // Only fields present in the set are patched, matched case-insensitively; pending names
        // that are not among the fields are written but not cached.
        Row &row = m_rows[m_current];
        for (int i = 0; i < names.size(); ++i)
            if (const int f = fieldIndex(names.at(i)); f >= 0)
                row.values[f] = bindings.at(i);
    } else {
        // Read the stored row back so the key the database assigned (序号) and defaults show.
        Row row;
        // For SQLite, lastInsertId is the new row's rowid.
        row.rowid = q.lastInsertId().toLongLong();
        QSqlQuery back(m_db);
        QString backError;
        const bool reread = execute(back,
                                    QStringLiteral("SELECT * FROM ") + quoted(m_table) + QStringLiteral(" WHERE rowid=?"),
                                    {row.rowid}, backError)
            && back.next();
        // The new row follows m_fields order, taking each column from the reread when it has one,
        // else from m_pending by exact key, else null. A failed reread does not throw, because the
        // insert is already written.
        for (const QString &f : std::as_const(m_fields)) {
            QVariant v;
            if (reread && back.record().indexOf(f) >= 0)
                v = back.value(f);
            else if (m_pending.contains(f))
                v = m_pending.value(f);
            row.values << v;
        }
        // The new row goes last whatever the ORDER BY says, and stays there until requery().
        m_rows << row;
        setCurrent(static_cast<int>(m_rows.size()) - 1);
        m_eof = m_bof = false;
    }
    m_pending.clear();
    m_mode = Mode::Browse;
}

void Dataset::deleteCurrent()
{
    requireTable("delete");
    // Unposted changes to the row are dropped, not written.
    if (m_mode != Mode::Browse)
        cancel();
    if (m_current < 0 || m_current >= m_rows.size())
        throw DatasetError("delete: there is no current row");
    QSqlQuery q(m_db);
    QString error;
    if (!execute(q, QStringLiteral("DELETE FROM ") + quoted(m_table) + QStringLiteral(" WHERE rowid=?"),
                 {m_rows.at(m_current).rowid}, error))
        throw DatasetError("delete: " + error.toStdString());
    // The index stays where it was, so the following row slides into place; deleting the last row
    // makes the new last row current with eof set.
    m_rows.removeAt(m_current);
    if (m_rows.isEmpty()) {
        setCurrent(-1);
        m_eof = m_bof = true;
    } else if (m_current >= m_rows.size()) {
        setCurrent(static_cast<int>(m_rows.size()) - 1);
        m_eof = true;
    }
}

bool Dataset::requery()
{
    if (!m_open)
        return false;
    // open() calls close(), so unposted changes are discarded and the position is restored from
    // this number.
    const int keep = recNo();
    const QString sql = m_sql;
    const QVariantList bindings = m_bindings;
    if (!open(sql, bindings))
        return false;
    if (keep > 0 && !m_rows.isEmpty()) {
        // The old number is clamped to the new count: keep 5 with 3 rows gives index 2, and bof is
        // set only for the first row.
        setCurrent(std::min(keep, static_cast<int>(m_rows.size())) - 1);
        m_bof = m_current == 0;
    }
    return true;
}
