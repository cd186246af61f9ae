#pragma once

#include <QImage>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <stdexcept>

// A failure the caller must expect (no current row, the database refused a write...).
class DatasetError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The result set the screens walk: open a SELECT, the exact record count at once, 1-based
// record numbers, fields by name, edit-and-post and append-and-post written to the file at
// once, delete the current row. The rows are read when the set opens and keep their order until
// it is reopened; each row remembers its table's rowid so edits address the right row.
//
//     Dataset q(db);
//     q.open("select * from book3 where 第几章=? and 第几节=? order by 难度", {"2", "1"});
//     for (q.first(); !q.eof(); q.next()) ... q.text("题目") ...
//
// Values are always bound as parameters; table names come from fixed lists only.
class Dataset
{
public:
    Dataset() = default;
    explicit Dataset(const QSqlDatabase &db);

    void setDatabase(const QSqlDatabase &db);
    QSqlDatabase database() const { return m_db; }

    // Runs the SELECT (one table in its FROM clause, whose rows are edited and deleted) with the
    // values bound in order. After opening, record 1 is current when there are rows.
    // False on a database error (lastError() says why); the set is then closed and empty.
    bool open(const QString &sql, const QVariantList &bindings = {});
    void close();
    bool isOpen() const { return m_open; }
    QString sql() const { return m_sql; }
    QString tableName() const { return m_table; }
    QString lastError() const { return m_error; }

    int recordCount() const;
    // 1-based; 0 when there is no current row.
    int recNo() const;
    // Makes row n current (1..recordCount()); setting the current number again does nothing;
    // a number outside the rows throws DatasetError. Moving away from a row being edited or
    // appended posts it first.
    void setRecNo(int n);

    // first() makes record 1 current; next() moves on, and past the last row sets eof() while the
    // last row stays current. On an empty or closed set eof() and bof() are both true.
    void first();
    void next();
    void prior();
    void last();
    bool eof() const;
    bool bof() const;

    bool hasField(const QString &field) const;
    QStringList fieldNames() const;
    QVariant value(const QString &field) const;
    // A missing value (NULL) or a field the set lacks reads as empty text / 0 / a null image.
    QString text(const QString &field) const;
    int integer(const QString &field) const;
    QImage picture(const QString &field) const;
    QByteArray bytes(const QString &field) const;

    // edit(); setField(...); post();  updates the current row on disk when post() returns.
    // append(); setField(...); post(); inserts a row (an INTEGER PRIMARY KEY such as 序号 is
    // assigned by the database) and makes it the current, last row.
    // post() throws DatasetError when the database refuses the write, and the changes are dropped;
    // cancel() drops them without writing.
    void edit();
    void append();
    void setField(const QString &field, const QVariant &value);
    void post();
    void cancel();

    // Removes the current row from the file; the next row becomes current (or the new last one).
    // Throws DatasetError when there is no current row.
    void deleteCurrent();

    // Reads the open set again with the same SQL and bindings, keeping the record number where possible.
    bool requery();

private:
    struct Row
    {
        qint64 rowid = 0;
        QVariantList values;
    };

    int fieldIndex(const QString &field) const;
    bool run(QList<Row> &rows, QStringList &fields, QString &error, bool &withIds) const;
    void requireTable(const char *what) const;
    void setCurrent(int index);

    QSqlDatabase m_db;
    QString m_sql;
    QVariantList m_bindings;
    QString m_table;
    QString m_error;
    QStringList m_fields;
    QList<Row> m_rows;
    int m_current = -1;  // 0-based index of the current row
    bool m_open = false;
    bool m_eof = true;
    bool m_bof = true;
    bool m_editable = false;  // the rows carry their rowid
    enum class Mode { Browse, Edit, Insert } m_mode = Mode::Browse;
    QVariantMap m_pending;
};
